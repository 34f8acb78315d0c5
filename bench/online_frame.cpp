// Cost of a game frame on the main menu while score server requests are in flight, against none:
// the HTTP seam polls libcurl once per frame and never waits on a socket.
//   BM_MenuFrameWithRequests/0: no request in flight (the baseline).
//   BM_MenuFrameWithRequests/N: N leaderboard downloads sent over libcurl to a loopback listener
//   that accepts and never answers, so they stay in flight for the whole measurement.
// Goal: the frame costs the same (within noise) with requests in flight.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "bench/shipped_scene.h"
#include "core/xt.h"
#include "online/net/curl_http.h"
#include "online/php_sql.h"

namespace {

// A loopback TCP port whose connections the kernel accepts into the backlog and nobody answers.
struct SilentListener {
  int fd = -1;
  int port = 0;
  SilentListener() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd, 1024);
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
  }
  ~SilentListener() { ::close(fd); }
};

void BM_MenuFrameWithRequests(benchmark::State& state) {
  SilentListener server;
  game::php_sql::pz({"http://127.0.0.1:" + std::to_string(server.port) + "/tesselar/php_sql.php", 600});
  game::php_sql::use_http(std::make_shared<game::net::CurlHttp>());
  bench::MenuScene menu("online_frame");
  game::php_sql& php = *game::xt::php;
  for (int i = 0; i < state.range(0); ++i) php.start_routine(php.phpxzphb());
  for (int i = 0; i < 30; ++i) menu.frame();  // connections made, requests sent
  for (auto _ : state) menu.frame();
  state.counters["in_flight_at_end"] = static_cast<double>(php.phxzjs ? 0 : state.range(0));
  game::php_sql::reset_settings();
}
BENCHMARK(BM_MenuFrameWithRequests)->Arg(0)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
