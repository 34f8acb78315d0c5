#include "server/http/server.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/basic_stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "server/http/analytics.h"
#include "server/http/form.h"
#include "server/http/leaderboard_page.h"
#include "server/http/operations.h"
#include "server/http/rate_limit.h"
#include "server/http/reply_cache.h"
#include "server/http/static_files.h"

namespace qs {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;
using Strand = asio::strand<asio::io_context::executor_type>;
using Socket = asio::basic_stream_socket<tcp, Strand>;  // a connection's socket, on its own strand
using Stream = beast::basic_stream<tcp, Strand, beast::unlimited_rate_policy>;

const char kText[] = "text/plain; charset=utf-8";
const char kHtml[] = "text/html; charset=utf-8";
const char kJson[] = "application/json";
const char kAnalyticsPath[] = "/analytics/v1/events";
const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";

// How long a connection may take: to send its first request, to send the next one while kept
// alive, to send the rest of a request once it has begun, and to take a reply.
constexpr auto kFirstRequest = std::chrono::seconds(5);
constexpr auto kKeptAlive = std::chrono::seconds(2);
constexpr auto kRequest = std::chrono::seconds(5);
constexpr auto kReply = std::chrono::seconds(5);
// What a connection closed on an unread request may still send before it is cut off: draining it
// lets the reply reach the client instead of being lost to a reset.
constexpr auto kDrain = std::chrono::seconds(1);
constexpr std::size_t kDrainBytes = 64 * 1024;

// The request path with %XX escapes decoded and the query left off.
std::string path_of(beast::string_view whole) {
  std::string_view target(whole.data(), whole.size());
  target = target.substr(0, target.find('?'));
  auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(c | 32);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  std::string out;
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] == '%' && i + 2 < target.size() && hex(target[i + 1]) >= 0 && hex(target[i + 2]) >= 0) {
      out += char(hex(target[i + 1]) * 16 + hex(target[i + 2]));
      i += 2;
    } else {
      out += target[i];
    }
  }
  return out;
}

}  // namespace

struct HttpServer::Core {
  // Out — one reply before it is put on the wire.
  struct Out {
    int status = 200;
    std::string body;
    const char* type = kText;
    bool page = false;  // the leaderboard page: browsers may keep it a few seconds
    std::vector<std::pair<std::string, std::string>> headers = {};  // more header fields (the web game's files)
  };

  Core(Store& s, const Settings& set, RequestLog& l, ServeTuning t)
      : store(s),
        settings(set),
        log(l),
        operations(s, set.leaderboard_size),
        analytics(s, set.analytics_key),
        limit(set.rate, set.burst),
        rows_cache(t.leaderboard_cache),
        page_cache(t.leaderboard_cache),
        pool(std::size_t(std::max(1, t.store_threads))) {
    if (!set.web.empty()) web.emplace(set.web);
  }

  // The client's address: the peer, or the last X-Forwarded-For hop when the peer is a trusted proxy.
  std::string client_of(const std::string& peer, boost::beast::string_view forwarded) const;
  // The leaderboard rows kept for a well-formed xzphb form; nothing when the form must be answered
  // by the operations.
  std::optional<std::string> cached_rows(std::string_view body);
  // Store work, run on a store thread: a store failure is answered 503.
  Out form(const std::string& body, const std::string& cz);
  Out events(const std::string& body);
  Out health();
  Out page();
  Out web_file(const WebRequest& request) const;
  template <class F>
  Out guarded(F f);

  void accept();
  void stop_connections();

  Store& store;
  Settings settings;
  RequestLog& log;
  Operations operations;
  Analytics analytics;
  RateLimit limit;
  ReplyCache rows_cache;           // the xzphb reply
  ReplyCache page_cache;           // the /leaderboard page
  std::optional<StaticFiles> web;  // the web game under /play/, when the settings name its folder
  std::atomic<bool> stopping{false};

  class Connection;
  std::mutex connections_mutex;  // guards connections; outlives the connections io may still hold
  std::unordered_map<Connection*, std::weak_ptr<Connection>> connections;

  asio::io_context io{std::max(1, settings.threads)};
  Strand accept_strand = asio::make_strand(io);  // the acceptor and its retry timer
  tcp::acceptor acceptor{accept_strand};
  asio::steady_timer retry{accept_strand};  // waits out a failed accept (out of file descriptors)
  asio::thread_pool pool;                   // the store threads; after io: joined before io goes
};

// Connection — one client connection: reads a request, answers it (the store's part on a store
// thread), writes the reply, logs it, and waits for the next while kept alive.
class HttpServer::Core::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Core& core, Socket socket) : core_(core), stream_(std::move(socket)) {
    beast::error_code ec;
    peer_ = stream_.socket().remote_endpoint(ec).address().to_string();
  }
  ~Connection() {
    std::lock_guard lock(core_.connections_mutex);
    core_.connections.erase(this);
  }

  void start() {
    {
      std::lock_guard lock(core_.connections_mutex);
      core_.connections.emplace(this, weak_from_this());
    }
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->wait_for_request(); });
  }
  // On stop: a connection waiting for its next request is closed; one in a request finishes it.
  void stop_if_idle() {
    asio::post(stream_.get_executor(), [self = shared_from_this()] {
      if (self->idle_) self->stream_.cancel();
    });
  }

 private:
  void wait_for_request() {
    if (core_.stopping) return close();
    if (buffer_.size() > 0) return begin_request();
    idle_ = true;
    stream_.expires_after(answered_ ? kKeptAlive : kFirstRequest);
    stream_.async_read_some(buffer_.prepare(4096), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
      self->idle_ = false;
      if (ec) return self->close();
      self->buffer_.commit(n);
      self->begin_request();
    });
  }

  // Parses what has arrived; a request that came whole (the usual case) is answered without
  // another trip through the network threads' queue.
  void begin_request() {
    parser_.emplace();
    // The largest body any route takes until the header names the route (limit_body).
    parser_->body_limit(std::max(core_.settings.body_limit, Analytics::kBodyLimit));
    limited_ = false;
    stream_.expires_after(kRequest);
    beast::error_code ec;
    while (!parser_->is_done() && buffer_.size() > 0) {
      std::size_t used = parser_->put(buffer_.data(), ec);
      buffer_.consume(used);
      if (ec == http::error::need_more) ec = {};
      if (ec) return refuse(ec);
      if (!limit_body()) return refuse(http::error::body_limit);
      if (used == 0) break;
    }
    if (parser_->is_done()) return answer();
    if (parser_->is_header_done()) return on_header({});
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code read_ec, std::size_t) { self->on_header(read_ec); });
  }

  // Once the header is read: the route's own body limit (the analytics batches' 1 MiB, the
  // setting elsewhere); false when the announced length is over it.
  bool limit_body() {
    if (limited_ || !parser_->is_header_done()) return true;
    limited_ = true;
    std::size_t limit =
        path_of(parser_->get().target()) == kAnalyticsPath ? Analytics::kBodyLimit : core_.settings.body_limit;
    if (auto length = parser_->content_length(); length && *length > limit) return false;
    if (!parser_->is_done()) parser_->body_limit(limit);
    return true;
  }

  void on_header(beast::error_code ec) {
    if (ec) return refuse(ec);
    if (!limit_body()) return refuse(http::error::body_limit);
    auto& req = parser_->get();
    if (beast::iequals(req[http::field::expect], "100-continue") && !parser_->is_done()) {
      asio::async_write(stream_, asio::buffer(kContinue, sizeof kContinue - 1),
                        [self = shared_from_this()](beast::error_code ec2, std::size_t) {
                          if (ec2) return self->close();
                          self->read_body();
                        });
      return;
    }
    read_body();
  }

  void read_body() {
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->refuse(ec);
      self->answer();
    });
  }

  // A request that cannot be read: too large a body 413, anything else malformed 400, then the
  // connection closes. A client that went away or fell silent gets nothing.
  void refuse(beast::error_code ec) {
    bool malformed = ec.category() == make_error_code(http::error::bad_target).category() &&
                     ec != http::error::end_of_stream && ec != http::error::partial_message;
    if (!malformed) return close();
    start_ = SteadyClock::now();
    client_ = peer_;
    keep_alive_ = false;
    drain_ = true;
    if (ec == http::error::body_limit) return send({413, "body too large"});
    send({400, "bad request"});
  }

  void answer() {
    start_ = SteadyClock::now();
    auto& req = parser_->get();
    path_ = path_of(req.target());
    client_ = core_.client_of(peer_, req["X-Forwarded-For"]);
    keep_alive_ = req.keep_alive();
    head_ = req.method() == http::verb::head;
    cz_ = path_ == kFormPath ? Operations::operation_of(req.body()) : "-";
    if (!core_.limit.allow(client_)) {
      retry_after_ = true;
      return send({429, "too many requests"});
    }
    bool get = req.method() == http::verb::get || head_;
    if (req.method() == http::verb::post && path_ == kFormPath) {
      if (cz_ == "xzphb")
        if (auto rows = core_.cached_rows(req.body())) return send({200, std::move(*rows)});
      return on_store([body = std::move(req.body()), cz = cz_](Core& c) { return c.form(body, cz); });
    }
    if (req.method() == http::verb::post && path_ == kAnalyticsPath)
      return on_store([body = std::move(req.body())](Core& c) { return c.events(body); });
    if (get && path_ == "/healthz") return on_store([](Core& c) { return c.health(); });
    if (get && path_ == "/leaderboard") {
      if (auto page = core_.page_cache.get()) return send({200, std::move(*page), kHtml, true});
      return on_store([](Core& c) { return c.page(); });
    }
    // The web game's files are read on a store thread too: a large file never holds a network thread.
    if (core_.web && StaticFiles::routes(path_))
      return on_store([request = WebRequest{path_, get, std::string(req[http::field::accept_encoding]),
                                            std::string(req[http::field::if_none_match])}](Core& c) {
        return c.web_file(request);
      });
    send({404, "not found"});
  }

  // Runs the store work on a store thread and sends its reply from this connection's strand; the
  // network threads never wait for the store.
  template <class F>
  void on_store(F work) {
    // The connection's executor, counted as work: run() does not return while the store works.
    auto home = asio::prefer(stream_.get_executor(), asio::execution::outstanding_work.tracked);
    asio::post(core_.pool, [self = shared_from_this(), work = std::move(work), home]() mutable {
      Out out = work(self->core_);
      asio::post(home, [self, out = std::move(out)]() mutable { self->send(std::move(out)); });
    });
  }

  void send(Out out) {
    res_ = {};
    res_.version(parser_ && parser_->get().version() == 10 ? 10 : 11);
    res_.result(unsigned(out.status));
    res_.set(http::field::content_type, out.type);
    if (retry_after_) res_.set(http::field::retry_after, "1");
    if (out.page && out.status == 200) res_.set(http::field::cache_control, "max-age=5");
    for (auto& [name, value] : out.headers) res_.set(name, value);
    res_.body() = std::move(out.body);
    res_.keep_alive(keep_alive_ && !core_.stopping);
    if (out.status != 304) res_.prepare_payload();  // a 304 has no body and names no length
    if (head_) res_.body().clear();                 // the length stays that of the body left out
    stream_.expires_after(kReply);
    http::async_write(stream_, res_,
                      [self = shared_from_this()](beast::error_code ec, std::size_t) { self->written(ec); });
  }

  void written(beast::error_code ec) {
    LogEntry e;
    e.when = std::chrono::system_clock::now();
    e.client = client_;
    e.method = parser_ ? std::string(parser_->get().method_string()) : "-";
    e.path = path_.empty() && parser_ ? path_of(parser_->get().target()) : path_;
    e.cz = cz_;
    e.status = int(res_.result_int());
    e.ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - start_).count();
    core_.log.write(e);
    answered_ = true;
    bool again = !ec && res_.keep_alive();
    path_.clear();
    cz_ = "-";
    head_ = retry_after_ = false;
    if (again) return wait_for_request();
    close();
  }

  // Sends the end of the connection; a client whose request was left unread may finish sending it.
  void close() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    if (!drain_) return stream_.close();
    drain_ = false;
    stream_.expires_after(kDrain);
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(4096), [self = shared_from_this()](beast::error_code ec2, std::size_t n) {
      self->drained_ += n;
      self->drain_ = !ec2 && self->drained_ < kDrainBytes;
      self->close();
    });
  }

  Core& core_;
  Stream stream_;  // bound to this connection's strand
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> res_;
  std::string peer_;    // the connected address
  std::string client_;  // the address the request is counted and logged for
  std::string path_;
  std::string cz_ = "-";
  SteadyClock::time_point start_{};  // when the request had been read
  bool idle_ = false;                // waiting for the next request
  bool answered_ = false;            // a reply has been sent on this connection
  bool keep_alive_ = false;
  bool head_ = false;
  bool retry_after_ = false;
  bool drain_ = false;    // the connection closes with unread data
  bool limited_ = false;  // the request's route limit is set
  std::size_t drained_ = 0;
};

std::string HttpServer::Core::client_of(const std::string& peer, beast::string_view forwarded) const {
  const auto& proxies = settings.trusted_proxies;
  if (std::find(proxies.begin(), proxies.end(), peer) == proxies.end()) return peer;
  std::string hops(forwarded.data(), forwarded.size());
  std::string last = hops.substr(hops.rfind(',') == std::string::npos ? 0 : hops.rfind(',') + 1);
  last.erase(0, last.find_first_not_of(' '));
  last.erase(last.find_last_not_of(' ') + 1);
  return last.empty() ? peer : last;
}

std::optional<std::string> HttpServer::Core::cached_rows(std::string_view body) {
  std::string error;
  auto f = Form::parse(body, error);
  if (!f || !f->number("id", Operations::kMinId, Operations::kMaxId, error)) return std::nullopt;
  return rows_cache.get();
}

template <class F>
HttpServer::Core::Out HttpServer::Core::guarded(F f) {
  std::string what = "unknown error";
  try {
    return f();
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::fprintf(stderr, "quillaby-server: request failed: %s\n", what.c_str());
  return {503, "store unavailable"};
}

HttpServer::Core::Out HttpServer::Core::form(const std::string& body, const std::string& cz) {
  return guarded([&] {
    std::uint64_t generation = rows_cache.generation();
    Reply r = operations.handle(body);
    if (r.status == 200 && cz == "xzphb") rows_cache.put(r.body, generation);
    if (r.status == 200 && (cz == "scsj" || cz == "xjsj")) {
      rows_cache.invalidate();
      page_cache.invalidate();
    }
    return Out{r.status, std::move(r.body)};
  });
}

HttpServer::Core::Out HttpServer::Core::events(const std::string& body) {
  return guarded([&] {
    Reply r = analytics.handle(body);
    return Out{r.status, std::move(r.body), r.status == 200 ? kJson : kText};
  });
}

HttpServer::Core::Out HttpServer::Core::health() {
  return guarded([&] { return Out{200, "ok schema " + std::to_string(store.schema_version())}; });
}

HttpServer::Core::Out HttpServer::Core::web_file(const WebRequest& request) const {
  WebReply r = web->answer(request);
  return Out{r.status, std::move(r.body), r.type, false, std::move(r.headers)};
}

HttpServer::Core::Out HttpServer::Core::page() {
  return guarded([&] {
    std::uint64_t generation = page_cache.generation();
    std::string html = leaderboard_page(store.top(settings.leaderboard_size));
    page_cache.put(html, generation);
    return Out{200, std::move(html), kHtml, true};
  });
}

void HttpServer::Core::accept() {
  if (stopping) return;
  acceptor.async_accept(
      asio::make_strand(io), asio::bind_executor(accept_strand, [this](beast::error_code ec, Socket socket) {
        if (stopping || ec == asio::error::operation_aborted) return;
        if (ec) {
          std::fprintf(stderr, "quillaby-server: cannot accept a connection: %s\n", ec.message().c_str());
          retry.expires_after(std::chrono::milliseconds(100));
          retry.async_wait([this](beast::error_code wait_ec) {
            if (!wait_ec) accept();
          });
          return;
        }
        socket.set_option(tcp::no_delay(true), ec);  // a reply leaves without waiting for a delayed ACK
        std::make_shared<Connection>(*this, std::move(socket))->start();
        accept();
      }));
}

void HttpServer::Core::stop_connections() {
  // Taken out under the lock, told outside it: the last owner of one may be this loop, and its
  // destructor takes the lock.
  std::vector<std::shared_ptr<Connection>> open;
  {
    std::lock_guard lock(connections_mutex);
    for (auto& [raw, weak] : connections)
      if (auto c = weak.lock()) open.push_back(std::move(c));
  }
  for (auto& c : open) c->stop_if_idle();
}

HttpServer::HttpServer(Store& store, const Settings& settings, RequestLog& log, ServeTuning tuning)
    : core_(std::make_unique<Core>(store, settings, log, tuning)) {}

HttpServer::~HttpServer() = default;

int HttpServer::bind() {
  const Settings& s = core_->settings;
  beast::error_code ec;
  tcp::resolver resolver(core_->io);
  auto endpoints =
      resolver.resolve(s.host, std::to_string(s.port), tcp::resolver::passive | tcp::resolver::numeric_service, ec);
  tcp::acceptor& a = core_->acceptor;
  for (const auto& entry : endpoints) {
    a.close(ec);
    // Quick restarts reuse the address; a second server on a port someone listens on still fails.
    a.open(entry.endpoint().protocol(), ec);
    if (!ec) a.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) a.bind(entry.endpoint(), ec);
    if (!ec) a.listen(asio::socket_base::max_listen_connections, ec);
    if (!ec) return a.local_endpoint().port();
  }
  a.close();
  throw std::runtime_error("cannot listen on " + s.host + ":" + std::to_string(s.port) + ": " + ec.message());
}

void HttpServer::run() {
  asio::dispatch(core_->accept_strand, [this] { core_->accept(); });
  std::vector<std::thread> more;
  for (int i = 1; i < core_->settings.threads; ++i) more.emplace_back([this] { core_->io.run(); });
  core_->io.run();
  for (auto& t : more) t.join();
}

void HttpServer::stop() {
  core_->stopping = true;
  asio::post(core_->accept_strand, [core = core_.get()] {
    beast::error_code ec;
    core->acceptor.close(ec);
    core->retry.cancel();
  });
  core_->stop_connections();
}

}  // namespace qs
