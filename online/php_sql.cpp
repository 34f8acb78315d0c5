#include "online/php_sql.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <vector>

#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage.h"

namespace game {

namespace {

online::ServerSettings g_settings;
std::shared_ptr<net::Http> g_http;

// A run without a network (a test scene) fails every request quietly.
constexpr const char* kNoBackend = "no HTTP backend";
constexpr double kFirstRetry = 1;  // seconds before a failed mode-1 check is repeated
constexpr double kLastRetry = 60;  // the longest wait between repeated checks

// Waits until the request has completed (answered, failed or timed out).
eng::WaitUntil completion(std::shared_ptr<net::Request> r) {
  return eng::wait_until([r = std::move(r)] { return r->done; });
}

int player_id() {
  return yxsj::jd ? yxsj::jd->id : 0;
}

std::vector<std::string> fields_of(const std::string& text) {
  std::vector<std::string> f(1);
  for (char c : text) {
    if (c == ',')
      f.emplace_back();
    else
      f.back() += c;
  }
  return f;
}

// A 32-bit decimal integer with optional white space around it and a leading sign.
bool parse_int(const std::string& s, int& out) {
  std::size_t i = 0, end = s.size();
  while (i < end && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  while (end > i && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
  bool negative = false;
  if (i < end && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == end) return false;
  long long v = 0;
  for (; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    v = v * 10 + (s[i] - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  v = negative ? -v : v;
  if (v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// Field i of the reply as an integer; logs why not.
bool field(const std::vector<std::string>& f, std::size_t i, int& out, const char* cz) {
  if (i < f.size() && parse_int(f[i], out)) return true;
  eng::Log::error(std::string("score server: ") + cz + ": field " + std::to_string(i) +
                  (i < f.size() ? " is not a whole number" : " is missing"));
  return false;
}

bool is_key(const std::string& s) {
  return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
         });
}

std::string trimmed(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t\r\n");
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string stored_key() {
  const std::optional<std::string> k = eng::Storage::read(php_sql::kKeyFile);
  return k ? trimmed(*k) : "";
}

}  // namespace

void php_sql::pz(online::ServerSettings s) {
  g_settings = std::move(s);
}

const online::ServerSettings& php_sql::settings() {
  return g_settings;
}

void php_sql::use_http(std::shared_ptr<net::Http> http) {
  g_http = std::move(http);
}

void php_sql::reset_settings() {
  g_settings = {};
  g_http.reset();
}

std::shared_ptr<net::Request> php_sql::send(net::Form form) {
  if (g_http) return g_http->post(g_settings.server_url, form, g_settings.timeout_s);
  auto r = std::make_shared<net::Request>();
  r->error = kNoBackend;
  net::settle_status(*r);
  return r;
}

std::string php_sql::reply_of(const net::Request& r, const char* cz) {
  if (r.ok()) return r.body;
  // The server's refusals are one-line reasons; a reply that succeeded is never logged (it may
  // hold the key).
  std::string reason = trimmed(r.body.substr(0, 200));
  // No answer (offline, the server down, a time-out) is an ordinary turn for a game on a phone;
  // an answer that refuses is a fault to see.
  const eng::LogLevel level = r.error == kNoBackend ? eng::LogLevel::Debug
                              : r.status == 0       ? eng::LogLevel::Warn
                                                    : eng::LogLevel::Error;
  eng::Log::write(level, std::string("score server: ") + cz + ": " + r.error + (reason.empty() ? "" : ": " + reason));
  return "";
}

void php_sql::idsc() {
  if (yxsj::jd) yxsj::jd->id = eng::Random::range_int(100000, 999999);
  idzt = 1;
  start_routine(czid());
}

void php_sql::xzsj() {
  idzt = 2;
  start_routine(czid());
}

void php_sql::scggcs() {
  start_routine(phpscggcs());
}

void php_sql::xzzgf() {
  start_routine(phpxzzgf());
}

void php_sql::check_done(bool failed) {
  check_failed_ = failed;
  if (!failed) {
    retry_wait_ = kFirstRetry;
    return;
  }
  retry_at_ = eng::Time::time() + retry_wait_;
  retry_wait_ = std::min(retry_wait_ * 2, kLastRetry);
}

bool php_sql::key_ready() const {
  const bool checking = check_ && (!check_->done || idky == 0);  // answered, not yet read
  const bool creating = idky == 1 || creating_;
  return !checking && !creating;
}

eng::WaitUntil php_sql::key_settled() {
  return eng::wait_until([this] { return key_ready(); });
}

eng::Routine php_sql::czid() {
  idky = 0;
  auto r = check_ = send({{"cz", "czid"}, {"id", std::to_string(player_id())}});
  co_await completion(r);
  const std::string reply = reply_of(*r, "czid");
  check_done(!r->ok());
  idky = reply.find("无") != std::string::npos ? 1 : 2;
  co_await eng::next_frame();
}

eng::Routine php_sql::phpxjsj() {
  yxsj::wj.id = player_id();
  creating_ = true;
  auto r = send({{"cz", "xjsj"},
                 {"id", std::to_string(yxsj::wj.id)},
                 {"fs", std::to_string(yxsj::wj.fs)},
                 {"sj", std::to_string(yxsj::wj.sj)},
                 {"kpggcs", std::to_string(yxsj::kpggcs)},
                 {"cpggcs", std::to_string(yxsj::cpggcs)},
                 {"jlggcs", std::to_string(yxsj::jlggcs)},
                 {"dbggcs", std::to_string(yxsj::dbggcs)}});
  co_await completion(r);
  creating_ = false;  // the key, if any, is written below before anything else runs
  if (r->status == 409) {
    // Another player took the id between its check and this create: start over with a new one.
    eng::Log::info("score server: xjsj: the id was taken meanwhile; drawing a new one");
    idsc();
    co_return;
  }
  const std::string reply = trimmed(reply_of(*r, "xjsj"));
  if (!r->ok()) co_return;
  if (!is_key(reply))
    eng::Log::error("score server: xjsj: the reply is not a key; uploads will be refused");
  else if (!eng::Storage::write(kKeyFile, reply))
    eng::Log::error(std::string("score server: cannot write ") + kKeyFile + "; uploads will be refused");
}

eng::Routine php_sql::phpscsj() {
  yxsj::wj.id = player_id();
  if (yxsj::wj.fs >= xt::dqfs) co_return;
  yxsj::wj.fs = xt::dqfs;
  yxsj::wj.sj = xt::sj;
  co_await key_settled();
  auto r = upload_ = send({{"cz", "scsj"},
                           {"id", std::to_string(yxsj::wj.id)},
                           {"fs", std::to_string(yxsj::wj.fs)},
                           {"sj", std::to_string(yxsj::wj.sj)},
                           {"key", stored_key()}});
  co_await completion(r);
  reply_of(*r, "scsj");
}

eng::Routine php_sql::phpscggcs() {
  co_await key_settled();
  auto r = send({{"cz", "scggcs"},
                 {"id", std::to_string(player_id())},
                 {"kpggcs", std::to_string(yxsj::kpggcs)},
                 {"cpggcs", std::to_string(yxsj::cpggcs)},
                 {"jlggcs", std::to_string(yxsj::jlggcs)},
                 {"dbggcs", std::to_string(yxsj::dbggcs)},
                 {"key", stored_key()}});
  co_await completion(r);
  reply_of(*r, "scggcs");
}

eng::Routine php_sql::phpxzsj() {
  auto r = send({{"cz", "xzsj"}, {"id", std::to_string(player_id())}});
  co_await completion(r);
  const std::string reply = reply_of(*r, "xzsj");
  if (!r->ok()) co_return;  // logged; no fields to read
  const std::vector<std::string> f = fields_of(reply);
  // Each value takes effect as soon as its field is read; a bad field ends the restore there.
  int* const into[] = {&yxsj::wj.fs, &yxsj::wj.sj, &yxsj::kpggcs, &yxsj::cpggcs, &yxsj::jlggcs};
  for (std::size_t i = 0; i < std::size(into); ++i)
    if (!field(f, i, *into[i], "xzsj")) co_return;
}

eng::Routine php_sql::phpxzphb() {
  phxzjs = false;
  yxsj::phb.clear();
  // Opening the leaderboard uploads a new best and downloads at once: asked before the upload's
  // answer, the ranking would lack that best.
  if (!key_ready()) {
    // An upload waiting for the key as well goes out in the frame it is settled.
    co_await key_settled();
    co_await eng::next_frame();
  }
  if (upload_ && !upload_->done) co_await completion(upload_);
  auto r = send({{"cz", "xzphb"}, {"id", std::to_string(player_id())}});
  co_await completion(r);
  const std::vector<std::string> f = fields_of(reply_of(*r, "xzphb"));
  const std::size_t n = f.size();
  for (std::size_t i = 0; i + 1 < n; i += 3) {
    WJ w;
    w.mc = std::to_string(i / 3 + 1);
    if (!field(f, i, w.id, "xzphb") || !field(f, i + 1, w.fs, "xzphb")) co_return;
    if (i + 2 < n && !field(f, i + 2, w.sj, "xzphb")) co_return;
    yxsj::phb.push_back(std::move(w));
  }
  co_await eng::next_frame();
  phxzjs = true;
}

eng::Routine php_sql::phpxzzgf() {
  auto r = send({{"cz", "xzzgf"}, {"id", std::to_string(player_id())}});
  co_await completion(r);
  const std::string reply = reply_of(*r, "xzzgf");
  if (!r->ok()) co_return;
  const std::vector<std::string> f = fields_of(reply);
  int top = 0;
  if (field(f, 1, top, "xzzgf")) xt::qqzgf = top;
}

void php_sql::update() {
  if (g_http) g_http->poll();
  if (idzt == 2 && idky == 2) {
    idky = 4;
    start_routine(phpxzsj());
  } else if (idzt == 2 && idky == 1) {
    idky = 3;
    start_routine(phpxjsj());
  } else if (idzt == 1 && idky == 2) {
    // A taken id is drawn again at once; a check that failed waits its back-off first.
    if (!check_failed_ || eng::Time::time() >= retry_at_) idsc();
  } else if (idzt == 1 && idky == 1) {
    idzt = 2;
    idky = 3;
    yxsj::bcjd();  // the free id is the player's from now on: keep it on disk
  }
}

}  // namespace game
