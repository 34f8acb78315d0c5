#include "server/http/server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "server/http/leaderboard_page.h"

namespace qs {
namespace {

using SteadyClock = std::chrono::steady_clock;

// When the request this thread is answering arrived (each request is answered on one thread).
thread_local SteadyClock::time_point request_start{};

const char kText[] = "text/plain; charset=utf-8";

}  // namespace

HttpServer::HttpServer(Store& store, const Settings& settings, RequestLog& log)
    : store_(store),
      settings_(settings),
      log_(log),
      operations_(store, settings.leaderboard_size),
      limit_(settings.rate, settings.burst),
      http_(std::make_unique<httplib::Server>()) {
  install();
}

HttpServer::~HttpServer() = default;

std::string HttpServer::client_of(const httplib::Request& req) const {
  const auto& proxies = settings_.trusted_proxies;
  if (std::find(proxies.begin(), proxies.end(), req.remote_addr) == proxies.end()) return req.remote_addr;
  std::string hops = req.get_header_value("X-Forwarded-For");
  std::string last = hops.substr(hops.rfind(',') == std::string::npos ? 0 : hops.rfind(',') + 1);
  last.erase(0, last.find_first_not_of(' '));
  last.erase(last.find_last_not_of(' ') + 1);
  return last.empty() ? req.remote_addr : last;
}

void HttpServer::install() {
  int threads = settings_.threads;
  http_->new_task_queue = [threads] { return new httplib::ThreadPool(std::size_t(threads)); };
  http_->set_payload_max_length(settings_.body_limit);
  // Quick restarts reuse the address, but a second server on a taken port fails instead of sharing it.
  http_->set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  http_->set_keep_alive_timeout(2);
  // Headers and body leave in separate writes: without this each reply waits out a delayed ACK.
  http_->set_tcp_nodelay(true);

  http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    request_start = SteadyClock::now();
    if (limit_.allow(client_of(req))) return httplib::Server::HandlerResponse::Unhandled;
    res.status = 429;
    res.set_header("Retry-After", "1");
    res.set_content("too many requests", kText);
    return httplib::Server::HandlerResponse::Handled;
  });

  http_->Post(kFormPath, [this](const httplib::Request& req, httplib::Response& res) {
    Reply r = operations_.handle(req.body);
    res.status = r.status;
    res.set_content(r.body, kText);
  });

  http_->Get("/healthz", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content("ok schema " + std::to_string(store_.schema_version()), kText);
  });

  http_->Get("/leaderboard", [this](const httplib::Request&, httplib::Response& res) {
    res.set_header("Cache-Control", "max-age=5");
    res.set_content(leaderboard_page(store_.top(settings_.leaderboard_size)), "text/html; charset=utf-8");
  });

  http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
    std::string what = "unknown error";
    try {
      std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    std::fprintf(stderr, "quillaby-server: request failed: %s\n", what.c_str());
    res.status = 503;
    res.set_content("store unavailable", kText);
  });

  http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) res.set_content(res.status == 413 ? "body too large" : "not found", kText);
  });

  http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    LogEntry e;
    e.when = std::chrono::system_clock::now();
    e.client = client_of(req);
    e.method = req.method;
    e.path = req.path;
    e.cz = req.path == kFormPath ? Operations::operation_of(req.body) : "-";
    e.status = res.status;
    if (request_start != SteadyClock::time_point{})
      e.ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - request_start).count();
    request_start = {};
    log_.write(e);
  });
}

int HttpServer::bind() {
  int port = settings_.port == 0 ? http_->bind_to_any_port(settings_.host)
                                 : (http_->bind_to_port(settings_.host, settings_.port) ? settings_.port : -1);
  if (port <= 0) throw std::runtime_error("cannot listen on " + settings_.host + ":" + std::to_string(settings_.port));
  return port;
}

void HttpServer::run() {
  running_ = true;
  if (!stopping_) http_->listen_after_bind();
  running_ = false;
}

void HttpServer::stop() {
  stopping_ = true;
  // A run() that has begun but not yet started listening would miss the stop: wait for either.
  while (running_ && !http_->is_running()) std::this_thread::yield();
  http_->stop();
}

}  // namespace qs
