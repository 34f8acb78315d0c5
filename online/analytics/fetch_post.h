// FetchPost — the browser backend of the analytics sender (the web build): the game's HTTP seam
// in the browser (FetchHttp) posting JSON bodies. Only the web app includes it.
#pragma once
#include "online/analytics/transport.h"
#include "online/net/fetch_http.h"

namespace game::analytics {

using FetchPost = BodyPost<net::FetchHttp>;

}  // namespace game::analytics
