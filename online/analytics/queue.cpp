#include "online/analytics/queue.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

#include "engine/log.h"
#include "engine/storage.h"

namespace game::analytics {

using json = nlohmann::ordered_json;

std::string to_line(const Event& e) {
  json attrs = json::array();
  for (const auto& [k, v] : e.attrs) attrs.push_back({k, v});
  const json j = {{"id", e.id}, {"name", e.name}, {"attrs", attrs}, {"time", e.time}, {"player", e.player}};
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool from_line(const std::string& line, Event& out) {
  const json j = json::parse(line, nullptr, false);
  if (!j.is_object() || !j.contains("id") || !j["id"].is_string() || !j.contains("name") || !j["name"].is_string() ||
      !j.contains("attrs") || !j["attrs"].is_array() || !j.contains("time") || !j["time"].is_string() ||
      !j.contains("player") || !j["player"].is_number_integer())
    return false;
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
  max_ = std::max<std::size_t>(max, 1);
  events_.clear();
  unflushed_ = 0;
  dirty_ = false;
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
  }
  if (bad) {
    eng::Log::warn("analytics: " + std::to_string(bad) + " unreadable line(s) of the queue file dropped");
    dirty_ = true;
  }
  bound();
  if (dirty_) rewrite();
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
  unflushed_ = std::min(unflushed_, events_.size());
  dirty_ = true;
  eng::Log::warn("analytics: queue full (" + std::to_string(max_) + " events), dropped the " + std::to_string(drop) +
                 " oldest");
}

void EventQueue::flush() {
  if (dirty_) return rewrite();
  if (!unflushed_) return;
  std::string text;
  for (auto it = events_.end() - static_cast<std::ptrdiff_t>(unflushed_); it != events_.end(); ++it)
    text += to_line(*it) + "\n";
  const eng::Storage::Place place = eng::Storage::locate(kFile);
  if (place.kind == eng::Storage::Place::Kind::Absent) return rewrite();  // creates the folder and the file
  if (place.kind == eng::Storage::Place::Kind::Unreachable) return;
  std::ofstream out(place.path, std::ios::binary | std::ios::app);
  out << text;
  out.flush();
  if (out)
    unflushed_ = 0;
  else
    eng::Log::warn("analytics: could not append to " + place.path);
}

void EventQueue::remove(const std::vector<std::string>& ids) {
  const std::unordered_set<std::string> gone(ids.begin(), ids.end());
  const std::size_t before = events_.size();
  // Events still unflushed keep their count: only flushed ones can have been sent.
  events_.erase(std::remove_if(events_.begin(), events_.end(), [&](const Event& e) { return gone.count(e.id) > 0; }),
                events_.end());
  if (events_.size() == before) return;
  unflushed_ = std::min(unflushed_, events_.size());
  rewrite();
}

void EventQueue::rewrite() {
  std::string text;
  for (const Event& e : events_) text += to_line(e) + "\n";
  if (eng::Storage::write(kFile, text)) {
    unflushed_ = 0;
    dirty_ = false;
  } else {
    eng::Log::warn("analytics: could not write the queue file");
  }
}

}  // namespace game::analytics
