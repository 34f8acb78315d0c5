// CurlPost — the libcurl backend of the analytics sender: the game's HTTP seam (CurlHttp, libcurl's
// multi interface polled once per frame) posting JSON bodies. Only the app, which links the curl
// library, includes it.
#pragma once
#include "online/analytics/transport.h"
#include "online/net/curl_http.h"

namespace game::analytics {

using CurlPost = BodyPost<net::CurlHttp>;

}  // namespace game::analytics
