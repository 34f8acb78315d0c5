// The analytics collector storing batches of 100 events: at the store (SQLite on a file in a
// temporary folder; PostgreSQL on the database QUILLABY_BENCH_POSTGRESQL names, skipped when
// unset) and through HTTP on loopback to an in-process server over SQLite. items_per_second is
// events stored per second.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "server/config.h"
#include "server/http/request_log.h"
#include "server/http/server.h"
#include "server/store/store.h"

namespace {

constexpr int kBatch = 100;
std::atomic<long> next_event{0};  // event ids are unique across every run and thread

std::string uuid(long n) {
  char id[40];
  std::snprintf(id, sizeof id, "5b1c9d2e-7a4f-4c3b-8e6d-%012ld", n);
  return id;
}

std::vector<qs::Event> batch() {
  std::vector<qs::Event> events;
  for (int i = 0; i < kBatch; ++i)
    events.push_back({uuid(next_event++), "Level",
                      R"([["UserId","123456"],["LevelType","普通关卡"],["LevelState","Start"],["LevelId","7"]])",
                      "2026-12-23 10:00:00", 123456});
  return events;
}

// The same batch as the game's request body.
std::string body(const std::vector<qs::Event>& events) {
  std::string b = R"({"key":"a3f9e1b07d5c28e4b6f0a91d","events":[)";
  for (const qs::Event& e : events) {
    if (b.back() != '[') b += ',';
    b += R"({"id":")" + e.id + R"(","name":")" + e.name + R"(","attrs":)" + e.attrs_json + R"(,"time":")" + e.time +
         R"(","player":123456})";
  }
  return b + "]}";
}

// Store — the bench's store for a --db value, removed at exit when it is a file of its own.
struct Bench {
  std::filesystem::path file;
  std::unique_ptr<qs::Store> store;

  static Bench& sqlite() {
    static Bench b = [] {
      Bench s;
      s.file = std::filesystem::temp_directory_path() / ("quillaby-bench-events-" + std::to_string(getpid()) + ".db");
      s.store = qs::open_store("sqlite:" + s.file.string());
      return s;
    }();
    return b;
  }
  Bench() = default;
  Bench(Bench&&) = default;
  ~Bench() {
    store.reset();
    if (!file.empty())
      for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + end);
  }
};

void run_store(benchmark::State& state, qs::Store& store) {
  for (auto _ : state) {
    state.PauseTiming();
    auto events = batch();
    state.ResumeTiming();
    if (store.add_events(events) != kBatch) state.SkipWithError("a batch was not stored whole");
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void StoreSqlite(benchmark::State& state) {
  run_store(state, *Bench::sqlite().store);
}
BENCHMARK(StoreSqlite)->Threads(1)->Threads(8)->UseRealTime();

void StorePostgresql(benchmark::State& state) {
  static std::unique_ptr<qs::Store> store = [] {
    const char* uri = std::getenv("QUILLABY_BENCH_POSTGRESQL");
    return uri ? qs::open_store(uri) : nullptr;
  }();
  if (!store) {
    state.SkipWithError("QUILLABY_BENCH_POSTGRESQL is not set");
    return;
  }
  run_store(state, *store);
}
BENCHMARK(StorePostgresql)->Threads(1)->Threads(8)->UseRealTime();

// Server — quillaby-server's transport on a free loopback port over the SQLite bench store.
struct Server {
  std::FILE* log_file = std::fopen("/dev/null", "w");
  qs::RequestLog log{log_file};
  std::unique_ptr<qs::HttpServer> http;
  std::thread thread;
  int port = 0;

  Server() {
    qs::Settings s;
    s.port = 0;
    s.rate = 0;
    http = std::make_unique<qs::HttpServer>(*Bench::sqlite().store, s, log);
    port = http->bind();
    thread = std::thread([this] { http->run(); });
  }
  ~Server() {
    http->stop();
    thread.join();
    std::fclose(log_file);
  }
};

// Posts the body on a kept-alive connection; the reply's status (0 when the connection failed).
int post(int fd, const std::string& payload) {
  std::string req =
      "POST /analytics/v1/events HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\n"
      "Content-Length: " +
      std::to_string(payload.size()) + "\r\n\r\n" + payload;
  if (send(fd, req.data(), req.size(), MSG_NOSIGNAL) != ssize_t(req.size())) return 0;
  std::string reply;
  char buf[4096];
  for (;;) {
    auto head_end = reply.find("\r\n\r\n");
    if (head_end != std::string::npos) {
      auto cl = reply.find("Content-Length: ");
      std::size_t length = cl == std::string::npos ? 0 : std::stoul(reply.substr(cl + 16));
      if (reply.size() >= head_end + 4 + length) return std::atoi(reply.c_str() + 9);
    }
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return 0;
    reply.append(buf, std::size_t(n));
  }
}

void Http(benchmark::State& state) {
  static Server server;
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(std::uint16_t(server.port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) state.SkipWithError("cannot connect");
  for (auto _ : state) {
    state.PauseTiming();
    std::string payload = body(batch());
    state.ResumeTiming();
    if (post(fd, payload) != 200) {
      state.SkipWithError("the collector did not answer 200");
      break;
    }
  }
  close(fd);
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(Http)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
