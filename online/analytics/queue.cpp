/*
 * Turns usage events into JSON lines and back, and keeps the in-memory queue and its file in step.
 * New events wait at the back, counted by unflushed_, until flush appends just that tail; bound
 * and remove take events out of memory and leave their lines on file, marked by stale_. When
 * appending would no longer be right, dirty_ makes the next flush go through rewrite, which writes
 * the whole queue and resets the counters.
 */
#include "online/analytics/queue.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

#include "engine/log.h"
#include "engine/storage.h"

namespace game::analytics {

using json = nlohmann::ordered_json;

namespace {

// Appends v as a JSON string (the frame pays for every event, so no JSON tree is built).
void put_string(std::string& out, const std::string& v) {
  out += '"';
  for (const char c : v) {
    // Plain char may be signed: without the cast, UTF-8 bytes from 0x80 up would be negative and
    // pass the control-character test below.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

std::string to_line(const Event& e) {
  std::string out;
  out.reserve(128 + 32 * e.attrs.size());
  out += "{\"id\":";
  put_string(out, e.id);
  out += ",\"name\":";
  put_string(out, e.name);
  // Attributes go out as an array of pairs, not an object, which keeps their order and any
  // repeated name.
  out += ",\"attrs\":[";
  for (std::size_t i = 0; i < e.attrs.size(); ++i) {
    out += i ? ",[" : "[";
    put_string(out, e.attrs[i].first);
    out += ',';
    put_string(out, e.attrs[i].second);
    out += ']';
  }
  out += "],\"time\":";
  put_string(out, e.time);
  out += ",\"player\":" + std::to_string(e.player) + "}";
  return out;
}

bool from_line(const std::string& line, Event& out) {
  // With exceptions off, a syntax error yields a discarded value, which is_object() then refuses.
  const json j = json::parse(line, nullptr, false);
  if (!j.is_object() || !j.contains("id") || !j["id"].is_string() || !j.contains("name") || !j["name"].is_string() ||
      !j.contains("attrs") || !j["attrs"].is_array() || !j.contains("time") || !j["time"].is_string() ||
      !j.contains("player") || !j["player"].is_number_integer())
    return false;
  // Filled apart from out, so a bad attribute further on leaves the caller's event untouched.
  Event e;
  e.id = j["id"];
  e.name = j["name"];
  e.time = j["time"];
  e.player = j["player"];
  for (const auto& a : j["attrs"]) {
    if (!a.is_array() || a.size() != 2 || !a[0].is_string() || !a[1].is_string()) return false;
    e.attrs.emplace_back(a[0], a[1]);
  }
  out = std::move(e);
  return true;
}

void EventQueue::load(std::size_t max) {
  // A bound of 0 is raised to 1, so the newest event is always kept.
  max_ = std::max<std::size_t>(max, 1);
  events_.clear();
  append_.reset();
  unflushed_ = 0;
  dirty_ = false;
  stale_ = false;
  on_file_ = 0;
  dropped_ = 0;
  const auto text = eng::Storage::read(kFile);
  if (!text) return;
  std::istringstream in(*text);
  std::size_t bad = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    Event e;
    if (from_line(line, e))
      events_.push_back(std::move(e));
    else
      ++bad;
    // Unreadable lines count too, since they take up room in the file until it is rewritten.
    ++on_file_;
  }
  if (bad) {
    eng::Log::warn("analytics: " + std::to_string(bad) + " unreadable line(s) of the queue file dropped");
    // A torn last line may lack its line feed, and an append would run the next event into it.
    dirty_ = true;
  }
  bound();
  report_drops();
  if (dirty_ || stale_) rewrite();
}

void EventQueue::push(Event e) {
  events_.push_back(std::move(e));
  ++unflushed_;
  bound();
}

void EventQueue::bound() {
  if (events_.size() <= max_) return;
  const std::size_t drop = events_.size() - max_;
  events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(drop));
  // Drops come from the front, so unflushed events go last: with max_ 3 and five events, four of
  // them unflushed, two are dropped and the count becomes 3.
  unflushed_ = std::min(unflushed_, events_.size());
  dropped_ += drop;
  stale_ = true;
}

void EventQueue::report_drops() {
  if (!dropped_) return;
  eng::Log::warn("analytics: queue full (" + std::to_string(max_) + " events), dropped the " +
                 std::to_string(dropped_) + " oldest");
  dropped_ = 0;
}

// With max_ 10000, 19990 lines on file and 20 waiting events exceed 20000 and cause a rewrite. The
// early returns on failure leave unflushed_ as it is, so a later flush tries the same events
// again.
void EventQueue::flush() {
  report_drops();
  // The file may keep dropped and acknowledged events for a while; twice the bound is enough.
  if (dirty_ || on_file_ + unflushed_ > 2 * max_) return rewrite();
  if (!unflushed_) return;
  std::string text;
  for (auto it = events_.end() - static_cast<std::ptrdiff_t>(unflushed_); it != events_.end(); ++it)
    text += to_line(*it) + "\n";
  if (!append_) {
    const eng::Storage::Place place = eng::Storage::locate(kFile);
    if (place.kind == eng::Storage::Place::Kind::Absent) return rewrite();  // creates the folder and the file
    if (place.kind == eng::Storage::Place::Kind::Unreachable) return;
    append_.reset(std::fopen(place.path.c_str(), "ab"));
    if (!append_) return eng::Log::warn("analytics: could not open " + place.path);
  }
  // Written through to the system at once: a kill after this loses nothing.
  if (std::fwrite(text.data(), 1, text.size(), append_.get()) == text.size() && std::fflush(append_.get()) == 0) {
    on_file_ += unflushed_;
    unflushed_ = 0;
  } else {
    eng::Log::warn("analytics: could not append to the queue file");
    // Closing the handle here makes the rewrite start from a new file; unflushed_ stays, as the
    // events are still in memory.
    append_.reset();
    dirty_ = true;  // the file may hold part of a line: written anew next time
  }
}

void EventQueue::remove(const std::vector<std::string>& ids) {
  const std::unordered_set<std::string> gone(ids.begin(), ids.end());
  const std::size_t before = events_.size();
  // Events still unflushed keep their count: only flushed ones can have been sent.
  events_.erase(std::remove_if(events_.begin(), events_.end(), [&](const Event& e) { return gone.count(e.id) > 0; }),
                events_.end());
  if (events_.size() == before) return;
  unflushed_ = std::min(unflushed_, events_.size());
  stale_ = true;
  if (events_.empty()) rewrite();
}

void EventQueue::compact() {
  if (stale_ || dirty_) rewrite();
}

void EventQueue::rewrite() {
  std::string text;
  for (const Event& e : events_) text += to_line(e) + "\n";
  // A handle kept open would go on appending to the replaced file.
  append_.reset();  // the write puts a new file in the old one's place
  if (eng::Storage::write(kFile, text)) {
    on_file_ = events_.size();
    unflushed_ = 0;
    dirty_ = false;
    stale_ = false;
  } else {
    // Flags and counters stay unchanged, so the pending work is still known to the next flush or
    // compact.
    eng::Log::warn("analytics: could not write the queue file");
  }
}

}  // namespace game::analytics
