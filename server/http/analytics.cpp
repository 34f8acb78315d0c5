/*
 * Turns the raw body of a batch into checked events and hands them to the store in one call.
 * handle() relies on parse(), which checks size, JSON form, key and list, then each event in turn,
 * and stops at the first fault with the reply already filled in. The store is called only after
 * the last event has passed, so a refused batch writes nothing. The small helpers judge single
 * texts and keep no state.
 */
#include "server/http/analytics.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "server/secret.h"

namespace qs {
namespace {

using nlohmann::json;

// Characters (UTF-8 code points) of a text the JSON parser has already found well-formed.
std::size_t characters(const std::string& s) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a code point counts once,
  // by its lead byte: the two bytes C3 A9 give 1.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

bool hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether s is a UUID in its text form, 8-4-4-4-12 hexadecimal digits.
bool uuid(const std::string& s) {
  if (s.size() != 36) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Groups of 8, 4, 4 and 4 digits, each followed by a dash, put the dashes at 8, 13, 18 and 23.
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? s[i] != '-' : !hex(s[i])) return false;
  }
  return true;
}

// Whether s is a local time "YYYY-MM-DD HH:MM:SS" with each part in its range.
bool local_time(const std::string& s) {
  static const char kForm[] = "dddd-dd-dd dd:dd:dd";
  // sizeof also counts the terminating NUL, hence the minus one: the text must have 19 characters.
  if (s.size() != sizeof kForm - 1) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (kForm[i] == 'd' ? s[i] < '0' || s[i] > '9' : s[i] != kForm[i]) return false;
  // Used only after the form check, so both characters are digits: "07" at offset 5 gives 7.
  auto part = [&](std::size_t at) { return (s[at] - '0') * 10 + (s[at + 1] - '0'); };
  int month = part(5), day = part(8);
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 && part(11) < 24 && part(14) < 60 && part(17) < 60;
}

// A text field fit to store: the database keeps no NUL characters.
bool storable(const std::string& s) {
  return s.find('\0') == std::string::npos;
}

// The event's refusal reason, empty when every field is sound; fills e.
std::string check_event(const json& j, Event& e) {
  if (!j.is_object()) return "not an object";
  for (const auto& [field, value] : j.items())
    if (field != "id" && field != "name" && field != "attrs" && field != "time" && field != "player")
      return "unknown field " + field;
  auto id = j.find("id");
  if (id == j.end() || !id->is_string() || !uuid(id->get_ref<const std::string&>())) return "id is not a UUID";
  e.id = id->get<std::string>();
  for (char& c : e.id) c = char(std::tolower(static_cast<unsigned char>(c)));  // one id, one spelling
  auto name = j.find("name");
  if (name == j.end() || !name->is_string()) return "name is not a text";
  e.name = name->get<std::string>();
  if (e.name.empty() || characters(e.name) > Analytics::kMaxName || !storable(e.name))
    return "name must be 1 to 64 characters";
  auto attrs = j.find("attrs");
  if (attrs == j.end() || !attrs->is_array()) return "attrs is not an array";
  if (attrs->size() > Analytics::kMaxAttrs) return "more than 32 attrs";
  for (const json& pair : *attrs) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
      return "attrs holds something other than [key, value] texts";
    for (const json& text : pair) {
      const auto& s = text.get_ref<const std::string&>();
      if (characters(s) > Analytics::kMaxAttrText || !storable(s)) return "an attr is over 256 characters";
    }
  }
  // Serialized back to JSON text only after each pair has passed the checks above.
  e.attrs_json = attrs->dump();
  auto time = j.find("time");
  if (time == j.end() || !time->is_string() || !local_time(time->get_ref<const std::string&>()))
    return "time is not YYYY-MM-DD HH:MM:SS";
  e.time = time->get<std::string>();
  auto player = j.find("player");
  if (player == j.end() || !player->is_number_integer()) return "player is not an integer";
  auto p = player->get<std::int64_t>();
  if (p != 0 && (p < Operations::kMinId || p > Operations::kMaxId)) return "player is not 0 or a player id";
  // The range check leaves at most 999999, so the narrowing loses nothing.
  e.player = std::int32_t(p);
  return {};
}

}  // namespace

bool Analytics::parse(std::string_view body, const std::string& key, std::vector<Event>& events, Reply& reply) {
  if (body.size() > kBodyLimit) {
    reply = {413, "body over 1 MiB"};
    return false;
  }
  // With exceptions turned off, malformed JSON comes back as a discarded value, tested next,
  // instead of throwing.
  json doc = json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    reply = {400, "body is not a JSON object"};
    return false;
  }
  auto k = doc.find("key");
  // The key is checked before the events, so a wrong key gets 403 whatever the list holds.
  if (k == doc.end() || !k->is_string() || !equal_constant_time(k->get_ref<const std::string&>(), key)) {
    reply = {403, "key does not match"};
    return false;
  }
  auto list = doc.find("events");
  if (list == doc.end() || !list->is_array()) {
    reply = {400, "events is not an array"};
    return false;
  }
  if (list->size() > kMaxEvents) {
    reply = {413, "more than 500 events"};
    return false;
  }
  // Sized up front so that check_event fills each slot in place. After a refusal the earlier slots
  // stay filled, so callers must go by the return value.
  events.assign(list->size(), Event{});
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string why = check_event((*list)[i], events[i]);
    if (!why.empty()) {
      reply = {400, "event " + std::to_string(i) + ": " + why};
      return false;
    }
  }
  return true;
}

Reply Analytics::handle(std::string_view body) {
  std::vector<Event> events;
  Reply reply;
  if (!parse(body, key_, events, reply)) return reply;
  // An empty batch is accepted without a store call. Otherwise the events the store did not count
  // as stored are reported as duplicates: 5 sent and 3 stored give 2.
  std::int64_t stored = events.empty() ? 0 : store_.add_events(events);
  return {200, "{\"stored\": " + std::to_string(stored) +
                   ", \"duplicates\": " + std::to_string(std::int64_t(events.size()) - stored) + "}"};
}

}  // namespace qs
