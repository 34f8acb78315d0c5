/*
 * Counts analytics events into the report's tables and writes them as CSV. add() puts wins, props,
 * advertisements and shop grants straight into their maps, but only collects event times and
 * classic starts per player, because sessions and repeated starts can be judged only in time
 * order. finish() sorts those lists and fills in the rest, so the order is add() for the events,
 * finish() once, then write_csvs().
 */
#include "server/report/tally.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace qs {
namespace {

using Attrs = std::map<std::string, std::string>;

// The attributes of an event: stored as [[key, value], …] (an object is read too).
bool read_attrs(const std::string& text, Attrs& out) {
  // With exceptions off, bad JSON yields a discarded value that is neither array nor object and so
  // reaches the final false.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_array()) {
    for (const auto& kv : j) {
      if (!kv.is_array() || kv.size() != 2 || !kv[0].is_string() || !kv[1].is_string()) return false;
      out[kv[0].get<std::string>()] = kv[1].get<std::string>();
    }
    return true;
  }
  if (j.is_object()) {
    for (const auto& [k, v] : j.items()) {
      if (!v.is_string()) return false;
      out[k] = v.get<std::string>();
    }
    return true;
  }
  return false;
}

// A decimal attribute; fallback when it is missing or not a number.
std::int64_t number(const Attrs& a, const char* key, std::int64_t fallback) {
  auto it = a.find(key);
  if (it == a.end()) return fallback;
  std::int64_t v = 0;
  const char* b = it->second.data();
  const char* e = b + it->second.size();
  // The whole text must be consumed: "12" gives 12, while "12x" or an overflowing number gives the
  // fallback.
  auto r = std::from_chars(b, e, v);
  return r.ec == std::errc() && r.ptr == e ? v : fallback;
}

std::string text(const Attrs& a, const char* key) {
  auto it = a.find(key);
  return it == a.end() ? std::string() : it->second;
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string field(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

bool write_file(const std::string& path, const std::string& body) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << body;
  f.close();
  return static_cast<bool>(f);
}

}  // namespace

std::int64_t event_seconds(const std::string& time) {
  std::tm t{};
  // Filled only when something follows the seconds; sscanf then returns 7 instead of 6 and the
  // time is refused.
  char tail = 0;
  if (time.size() != 19 || std::sscanf(time.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.tm_year, &t.tm_mon, &t.tm_mday,
                                       &t.tm_hour, &t.tm_min, &t.tm_sec, &tail) != 6)
    return -1;
  if (t.tm_mon < 1 || t.tm_mon > 12 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59 ||
      t.tm_sec > 60)
    return -1;
  // tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  return static_cast<std::int64_t>(timegm(&t));
}

void Tally::add(const Event& e) {
  ++events_;
  Attrs a;
  std::int64_t when = event_seconds(e.time);
  // A skipped event stays in events() but enters no table; times before 1970 come out negative and
  // are skipped too.
  if (when < 0 || !read_attrs(e.attrs_json, a)) {
    ++skipped_;
    return;
  }
  std::string day = e.time.substr(0, 10);
  seen_.insert(e.player);
  times_[e.player].push_back(when);
  ++days_[day].events;
  day_players_[day].insert(e.player);

  if (e.name == "Level") {
    std::string type = text(a, "LevelType");
    std::string state = text(a, "LevelState");
    std::int64_t id = number(a, "LevelId", -1);
    if (type == "无尽模式") {
      if (state == "Start") ++endless_starts_;
    } else if (type == "普通关卡" && id > 0) {
      if (state == "Start") starts_[e.player].push_back({when, id});
      // A win is sent once the level has been advanced: LevelId names the level after the one won.
      if (state == "Finish" && id > 1) ++levels_[id - 1].wins;
    }
  } else if (e.name == "UseItem") {
    // Here LevelType is read as a number and becomes the level column, -1 when absent; a use
    // without a readable ItemNumber counts as one item.
    CountRow& r = props_[{number(a, "LevelType", -1), text(a, "ItemType")}];
    ++r.events;
    r.items += number(a, "ItemNumber", 1);
  } else if (e.name == "ShowAD") {
    ++ads_[text(a, "AdType")];
  } else if (e.name == "ShopInfo") {
    CountRow& r = shop_[text(a, "ItemType")];
    ++r.events;
    // Unlike a prop use, a grant without a readable ItemNumber adds no items.
    r.items += number(a, "ItemNumber", 0);
  }
}

// Sessions, starts and level players are added to, not set, so a second call would count them
// twice.
void Tally::finish() {
  for (auto& [day, players] : day_players_) days_[day].players = static_cast<std::int64_t>(players.size());
  for (auto& [player, times] : times_) {
    std::sort(times.begin(), times.end());
    for (std::size_t i = 0; i < times.size(); ++i) {
      // A gap of exactly 1800 s opens a session: times 0, 1000, 2799 and 4599 have gaps of 1000,
      // 1799 and 1800, giving two sessions. Each counts on the day of its first event, even when
      // it runs past midnight.
      if (i > 0 && times[i] - times[i - 1] < kSessionGapSeconds) continue;
      ++sessions_;
      std::time_t t = static_cast<std::time_t>(times[i]);
      std::tm tm{};
      gmtime_r(&t, &tm);
      char day[16];
      std::strftime(day, sizeof day, "%Y-%m-%d", &tm);
      ++days_[day].sessions;
    }
  }
  for (auto& [player, starts] : starts_) {
    std::stable_sort(starts.begin(), starts.end(), [](const Start& x, const Start& y) { return x.when < y.when; });
    std::map<std::int64_t, std::int64_t> last;  // level → time of its last counted start
    for (const Start& s : starts) {
      auto it = last.find(s.level);
      bool repeat = it != last.end() && s.when - it->second < kRestartSeconds;
      // The time moves forward on a repeat as well, so starts at 0, 8 and 16 s count as one game,
      // and one at 26 s, 10 s after the last, counts again.
      last[s.level] = s.when;
      if (repeat) continue;
      ++levels_[s.level].starts;
    }
    // The map has one entry per level this player started, so the player is counted once for each.
    for (const auto& [level, when] : last) ++levels_[level].players;
  }
}

std::string Tally::write_csvs(const std::string& dir) const {
  std::ostringstream daily, funnel, props, ads, shop;
  daily << "day,players,sessions,events\n";
  for (const auto& [day, r] : days_) daily << day << ',' << r.players << ',' << r.sessions << ',' << r.events << '\n';
  funnel << "level,players,starts,wins,win_rate\n";
  for (const auto& [level, r] : levels_) {
    char rate[16];
    // A level with wins but no counted start gets 0.000 instead of a division by zero; 3 wins in 4
    // starts give 0.750.
    std::snprintf(rate, sizeof rate, "%.3f", r.starts ? static_cast<double>(r.wins) / r.starts : 0.0);
    funnel << level << ',' << r.players << ',' << r.starts << ',' << r.wins << ',' << rate << '\n';
  }
  props << "level,item_type,uses,items\n";
  for (const auto& [key, r] : props_)
    props << key.first << ',' << field(key.second) << ',' << r.events << ',' << r.items << '\n';
  // Advertisements most shown first.
  std::vector<std::pair<std::string, std::int64_t>> by_count(ads_.begin(), ads_.end());
  // The list begins in key order and the sort is stable, so kinds with equal counts keep that
  // order.
  std::stable_sort(by_count.begin(), by_count.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  ads << "ad_type,shown\n";
  for (const auto& [kind, n] : by_count) ads << field(kind) << ',' << n << '\n';
  shop << "item_type,grants,items\n";
  for (const auto& [kind, r] : shop_) shop << field(kind) << ',' << r.events << ',' << r.items << '\n';

  const std::pair<const char*, std::string> files[] = {{"daily.csv", daily.str()},
                                                       {"level_funnel.csv", funnel.str()},
                                                       {"props_by_level.csv", props.str()},
                                                       {"ads_by_kind.csv", ads.str()},
                                                       {"shop_purchases.csv", shop.str()}};
  // The first failure ends the loop; files written before it stay in the folder.
  for (const auto& [name, body] : files)
    if (!write_file(dir + "/" + name, body)) return "cannot write " + dir + "/" + name;
  return {};
}

}  // namespace qs
