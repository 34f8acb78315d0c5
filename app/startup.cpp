/*
 * Builds a run's settings from layered sources, then pushes them into the engine's and the game's
 * shared state. resolve_settings only returns a value and prepare_engine only consumes one, so a
 * caller can settle the resource folder in between. The network backends are picked at compile
 * time: fetch under Emscripten, curl elsewhere.
 */
#include "app/startup.h"

#include <cstdlib>
#include <random>

#include "ads/sdkkz.h"
#include "app/resource_root.h"
#include "core/game_analytics.h"
#include "core/xt.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene_loader.h"
#include "engine/storage.h"
#include "game/compose.h"
#include "online/analytics/sdk.h"
#include "online/php_sql.h"
#ifdef __EMSCRIPTEN__
#include "online/analytics/fetch_post.h"
#include "online/net/fetch_http.h"
#else
#include "online/analytics/curl_post.h"
#include "online/net/curl_http.h"
#endif

namespace app {

Settings resolve_settings(const AppOptions& o) {
  Settings s = o.settings_file ? load_settings_file(*o.settings_file) : default_settings();
  // A variable that is set but empty counts as not given.
  if (const char* env = std::getenv(kResourcesVariable); env && *env) s.resources_dir = env;
  // Later assignments win. The flags are tested for presence, not content, so an empty value here
  // still replaces the earlier one.
  if (o.resources_dir) s.resources_dir = *o.resources_dir;
  if (o.data_dir) s.data_dir = *o.data_dir;
  if (o.window_width) {
    s.window_width = *o.window_width;
    s.window_height = *o.window_height;
  }
  return s;
}

std::string platform_data_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/quillaby/quillaby";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/quillaby/quillaby";
  // This last resort is a relative path, so the data then depends on the working directory.
  eng::Log::warn("neither XDG_DATA_HOME nor HOME is set: keeping the data in ./quillaby-data");
  return "quillaby-data";
}

// An empty data_dir is replaced by the platform folder, but resources_dir is used as it stands.
// Without a given seed, two 32-bit random draws fill the halves of a 64-bit one; the first is
// widened before the shift, since shifting a 32-bit value by 32 is undefined.
void prepare_engine(const AppOptions& o, const Settings& s) {
  eng::register_engine_components();
  game::compose();
  game::xt::kfzms = s.developer_keys;
  game::sdkkz::pz(s.ads_json, o.headless);  // placement codes and the stand-in network's behaviour
  game::php_sql::pz({s.server_url, static_cast<double>(s.server_timeout)});
#ifdef __EMSCRIPTEN__
  // In the browser: the fetch of the page's own origin.
  using HttpBackend = game::net::FetchHttp;
  using JsonBackend = game::analytics::FetchPost;
#else
  using HttpBackend = game::net::CurlHttp;
  using JsonBackend = game::analytics::CurlPost;
#endif
  game::php_sql::use_http(std::make_shared<HttpBackend>());
  // Analytics uses the same server address and timeout as the score requests.
  game::analytics::sdk().configure({s.analytics_key, s.server_url, static_cast<std::size_t>(s.analytics_queue_max),
                                    static_cast<double>(s.server_timeout)});
  game::analytics::sdk().use_transport(std::make_shared<JsonBackend>());
  game::GameAnalytics::set_sdk(&game::analytics::sdk(), s.analytics_key);
  // This tests whether a level was given, so 0 would be stored too.
  if (o.play_level) game::xt::zlgk = *o.play_level;
  game::xt::zlwj = o.play_endless;
  eng::Resources::set_root(s.resources_dir);
  eng::Storage::set_root(s.data_dir.empty() ? platform_data_dir() : s.data_dir);
  // Without --seed every run plays differently, as a player expects.
  eng::Random::seed(o.seed ? *o.seed
                           : (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());
  if (o.clock)
    eng::Clock::set(*o.clock);
  else
    eng::Clock::use_system();
  eng::Time::reset();  // fixed 1/60 s frames from frame 0
}

}  // namespace app
