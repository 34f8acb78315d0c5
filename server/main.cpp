// quillaby-server: the game's score server. Reads its settings, opens the store (creating or
// migrating its schema), serves until SIGTERM or SIGINT, then finishes the requests in flight,
// closes the store and exits 0. Bad flags exit 2, a store or address that cannot be opened 1.
// `quillaby-server report …` writes the play report from the store's analytics events instead.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <thread>

#include "server/config.h"
#include "server/http/server.h"
#include "server/report/report.h"
#include "server/store/store.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "report")
    return qs::report_main(std::vector<std::string>(argv + 2, argv + argc));
  qs::CommandLine cl = qs::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (cl.help) {
    std::fputs(qs::usage().c_str(), stdout);
    return 0;
  }
  if (!cl.error.empty()) {
    std::fprintf(stderr, "quillaby-server: %s\n", cl.error.c_str());
    return 2;
  }
  const qs::Settings& s = cl.settings;

  // SIGTERM and SIGINT are taken by sigwait below, never by a handler in some request thread.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  std::FILE* log_out = stderr;
  if (!s.log_file.empty() && !(log_out = std::fopen(s.log_file.c_str(), "a"))) {
    std::fprintf(stderr, "quillaby-server: cannot open log file '%s': %s\n", s.log_file.c_str(), std::strerror(errno));
    return 1;
  }
  try {
    auto store = qs::open_store(s.db);
    qs::RequestLog log(log_out);
    qs::HttpServer server(*store, s, log,
                          qs::ServeTuning{s.store_threads, std::chrono::milliseconds(s.leaderboard_cache_ms)});
    int port = server.bind();
    std::fprintf(stderr, "quillaby-server: listening on %s:%d (schema %d, %d threads)\n", s.host.c_str(), port,
                 store->schema_version(), s.threads);
    std::thread serving([&] {
      server.run();
      kill(getpid(), SIGTERM);  // should serving end by itself, wake the wait below
    });
    int sig = 0;
    sigwait(&stop_signals, &sig);
    std::fprintf(stderr, "quillaby-server: stopping (%s)\n", sig == SIGINT ? "SIGINT" : "SIGTERM");
    server.stop();
    serving.join();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quillaby-server: %s\n", e.what());
    return 1;
  }
  if (log_out != stderr) std::fclose(log_out);
  std::fprintf(stderr, "quillaby-server: stopped\n");
  return 0;
}
