// The "ads" settings: placement codes and the stand-in network's behaviour (keys in ads/README.md).
// A faulty key is logged with its place and keeps its default; the game starts either way.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "ads/sdkkz.h"
#include "engine/log.h"

namespace game {
namespace {

using json = nlohmann::json;

// The value lives inside the function, so it is built on first use. Callers of settings() hold a
// reference to this one object and see whatever reset_settings or pz assigns later.
ad::Settings& current() {
  static ad::Settings s;
  return s;
}

void fault(const std::string& where, const std::string& what) {
  eng::Log::error("settings /ads" + where + ": " + what + " (the default stays)");
}

// A missing key is no fault and returns without a log line. out is written only after the check
// passes, so a refused code leaves what was there.
void read_code(const json& j, const char* key, std::string& out) {
  if (!j.contains(key)) return;
  const json& v = j[key];
  // is_string comes first because get<std::string> throws on other types; nine digits written as a
  // bare number are refused too.
  const bool digits = v.is_string() && v.get<std::string>().size() == 9 &&
                      v.get<std::string>().find_first_not_of("0123456789") == std::string::npos;
  if (!digits) return fault(std::string("/placements/") + key, "expected a text of nine digits");
  out = v.get<std::string>();
}

// Both limits are allowed: with 0.1 to 300, a value of 300 is taken, while 0 is logged and out
// keeps its value.
void read_number(const json& j, const char* key, float lo, float hi, float& out) {
  if (!j.contains(key)) return;
  const json& v = j[key];
  // Compared as floats: the limits are floats, and 0.1 written in the file must pass 0.1f.
  if (!v.is_number() || v.get<float>() < lo || v.get<float>() > hi) {
    std::ostringstream range;
    range << "expected a number from " << lo << " to " << hi;
    return fault(std::string("/standin/") + key, range.str());
  }
  out = v.get<float>();
}

void check_keys(const json& j, const std::string& where, std::initializer_list<const char*> known) {
  for (auto& [key, v] : j.items()) {
    bool ok = false;
    for (const char* k : known) ok = ok || key == k;
    if (!ok) fault(where + "/" + key, "unknown key");
  }
}

}  // namespace

const ad::Settings& sdkkz::settings() {
  return current();
}

void sdkkz::reset_settings() {
  current() = ad::Settings{};
  use_network(nullptr);
}

// Everything is read into a fresh Settings and assigned in one step at the end, so keys set by an
// earlier call do not linger. headless comes from the caller; no key in the text sets it.
void sdkkz::pz(const std::string& text, bool headless) {
  ad::Settings s;
  s.standin.headless = headless;
  json j = json::object();
  // With exceptions off, bad syntax yields a discarded value, which is not an object and so ends
  // in the branch below. Empty text skips the parse and counts as an empty object.
  if (!text.empty()) j = json::parse(text, nullptr, false);
  if (!j.is_object()) {
    fault("", "expected an object");
    j = json::object();
  }
  check_keys(j, "", {"placements", "standin"});
  if (j.contains("placements") && j["placements"].is_object()) {
    const json& p = j["placements"];
    check_keys(p, "/placements", {"splash", "banner", "interstitial", "rewarded"});
    read_code(p, "splash", s.placements.splash);
    read_code(p, "banner", s.placements.banner);
    read_code(p, "interstitial", s.placements.interstitial);
    read_code(p, "rewarded", s.placements.rewarded);
  }
  if (j.contains("standin") && j["standin"].is_object()) {
    const json& n = j["standin"];
    check_keys(n, "/standin",
               {"fill_rate", "load_delay", "video_length", "interstitial_length", "splash_length", "seed"});
    read_number(n, "fill_rate", 0, 1, s.standin.fill_rate);
    read_number(n, "load_delay", 0, 60, s.standin.load_delay);
    read_number(n, "video_length", 0.1f, 300, s.standin.video_length);
    read_number(n, "interstitial_length", 0.1f, 300, s.standin.interstitial_length);
    read_number(n, "splash_length", 0.1f, 60, s.standin.splash_length);
    if (n.contains("seed")) {
      // 7 passes; -7 and 7.5 are not unsigned numbers to the library and keep the default seed.
      if (n["seed"].is_number_unsigned())
        s.standin.seed = n["seed"].get<std::uint64_t>();
      else
        fault("/standin/seed", "expected a whole number from 0 up");
    }
  }
  current() = s;
}

}  // namespace game
