/*
 * Turns one line of JSON into an action on the scene and one line of JSON in reply. Driver::handle
 * parses the line, lets command_of pick the single command it holds, and then runs that command's
 * branch, whose helpers check the arguments. A bad argument throws Refusal, which handle catches
 * along with other standard exceptions and answers as ok:false. Frames run only through
 * run_frame_, from "step" and "drag", and both hold them back while paused_ is set or a quit is
 * requested. Driver::run repeats this for a whole stream.
 */
#include "app/driver.h"

#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

#include "app/object_path.h"
#include "app/snapshot.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/sdl/backend.h"
#include "engine/widgets.h"

namespace app {
namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// A line that cannot be carried out; what() is the answer's "error".
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr std::uint64_t kMaxStep = 10'000'000;  // about 46 hours of game time in one command

// A row needs a matching branch in Driver::handle: a name without one would pass command_of and be
// answered with a bare ok:true.
struct Command {
  const char* name;
  const char* extra;  // the one further key it takes, or null
};
const Command kCommands[] = {{"step", nullptr},       {"tap", nullptr},      {"tap_at", nullptr}, {"find", nullptr},
                             {"state", nullptr},      {"clock", nullptr},    {"pause", nullptr},  {"key", "down"},
                             {"screenshot", nullptr}, {"children", nullptr}, {"drag", "frames"},  {"wheel", "notches"}};
constexpr std::int64_t kMaxDragFrames = 600;  // ten seconds of a finger on the glass
constexpr std::int64_t kMaxNotches = 1000;

// [x, y] in reference units.
eng::Vec2 point_of(const json& v, const std::string& what) {
  // The order matters: the size is checked before the elements are read, because indexing a const
  // array past its end is undefined.
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() || !std::isfinite(v[0].get<double>()) ||
      !std::isfinite(v[1].get<double>()))
    throw Refusal(what + " needs [x, y] in reference units");
  return {v[0].get<float>(), v[1].get<float>()};
}

// A whole number within [low, high] under key, or fallback when the key is absent.
std::int64_t whole_arg(const json& cmd, const char* key, std::int64_t fallback, std::int64_t low, std::int64_t high) {
  // An absent key is settled here because operator[] on a const object requires the key to exist.
  // The fallback is returned without a range check, so callers must pass one that is within range.
  if (!cmd.contains(key)) return fallback;
  const json& v = cmd[key];
  const std::string range = std::to_string(low) + " to " + std::to_string(high);
  // A number written with a fraction, such as 2.0, is stored as floating point and is refused even
  // though its value is whole.
  if (!v.is_number_integer()) throw Refusal(std::string("\"") + key + "\" needs a whole number from " + range);
  // A number beyond high may not fit an int64: compare it unsigned first.
  const bool fits = (!v.is_number_unsigned() || v.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)) &&
                    v.get<std::int64_t>() >= low && v.get<std::int64_t>() <= high;
  // For example, 18446744073709551615 would read as -1 in an int64 and pass the -1000 to 1000
  // range of "notches"; the unsigned comparison catches it.
  if (!fits) throw Refusal(std::string("\"") + key + "\" needs a whole number from " + range);
  return v.get<std::int64_t>();
}

// Indent -1 keeps the answer on one line, and line breaks inside strings come out escaped. The
// replace handler swaps invalid UTF-8 for a substitute character; the default would throw, and
// handle calls this outside its try block.
std::string text(const ojson& j) {
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The result refers into cmd, so it lives only as long as cmd does. The key must be present, which
// command_of ensures for the command's own name.
const std::string& string_arg(const json& cmd, const char* key) {
  const json& v = cmd[key];
  if (!v.is_string()) throw Refusal(std::string("\"") + key + "\" needs a text");
  return v.get_ref<const std::string&>();
}

// Checks for presence itself, because command_of permits an extra key such as "down" but does not
// require it.
bool bool_arg(const json& cmd, const char* key) {
  if (!cmd.contains(key)) throw Refusal(std::string("needs \"") + key + "\": true or false");
  const json& v = cmd[key];
  if (!v.is_boolean()) throw Refusal(std::string("\"") + key + "\" needs true or false");
  return v.get<bool>();
}

// Scans the whole table rather than stopping at the first match, so a second command on the line
// is noticed. {"down": true} alone is an unknown command, since "down" counts only beside "key".
const Command& command_of(const json& cmd) {
  const Command* found = nullptr;
  for (const Command& c : kCommands) {
    if (!cmd.contains(c.name)) continue;
    if (found) throw Refusal(std::string("one command per line, got \"") + found->name + "\" and \"" + c.name + "\"");
    found = &c;
  }
  if (!found) {
    // Must come before begin().key(), which needs at least one entry.
    if (cmd.empty()) throw Refusal("empty command");
    throw Refusal("unknown command \"" + cmd.begin().key() + "\"");
  }
  // Misspelt or misplaced keys are refused rather than ignored: {"drag": ..., "frame": 5} fails
  // instead of quietly using the default frame count.
  for (auto& [k, v] : cmd.items())
    if (k != found->name && !(found->extra && k == found->extra))
      throw Refusal("unexpected key \"" + k + "\" for \"" + found->name + "\"");
  return *found;
}

eng::GameObject& object_at(eng::Scene& scene, const std::string& path) {
  PathLookup found = find_by_path(scene, path);
  if (!found.object) throw Refusal(found.error);
  return *found.object;
}

// Sets "ok" itself because "find" replaces the whole prepared answer with this object. Text,
// colour, fill and sprite keys appear only when the object has them, so a reader must allow for
// their absence.
ojson describe(eng::GameObject& o) {
  ojson a;
  a["ok"] = true;
  a["path"] = o.path();
  a["active"] = o.active_in_hierarchy();
  if (auto* t = o.get_component<eng::Text>()) a["text"] = t->text;
  const eng::Vec2 p = o.transform().position();
  a["pos"] = {p.x, p.y};
  if (auto* img = o.get_component<eng::Image>()) {
    a["color"] = {img->color.r, img->color.g, img->color.b, img->color.a};
    a["fill"] = img->fill_amount;
    if (img->sprite) a["sprite"] = img->sprite->path;
  }
  return a;
}

}  // namespace

Driver::Driver(eng::Scene& scene, eng::Backend& backend, std::function<void()> run_frame)
    : scene_(scene), backend_(backend), run_frame_(std::move(run_frame)) {}

std::optional<std::string> Driver::handle(std::string_view line) {
  if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  ojson answer;
  answer["ok"] = true;
  try {
    json cmd;
    try {
      cmd = json::parse(line);
    } catch (const json::exception&) {  // bad syntax, or a number beyond a double's range
      throw Refusal("not a JSON line");
    }
    if (!cmd.is_object()) throw Refusal("expected a JSON object such as {\"step\": 1}");
    // Held as a std::string so that the comparisons below compare text, not pointers.
    const std::string name = command_of(cmd).name;

    if (name == "step") {
      const json& v = cmd["step"];
      // JSON numbers from 0 up without a fraction are "unsigned"; negatives and fractions are not.
      if (!v.is_number_unsigned()) throw Refusal("\"step\" needs a whole number from 0 up");
      if (v.get<std::uint64_t>() > kMaxStep)
        throw Refusal("\"step\" takes at most " + std::to_string(kMaxStep) + " frames at once");
      const std::uint64_t n = v.get<std::uint64_t>();
      for (std::uint64_t i = 0; i < n && !paused_ && !eng::Application::quit_requested(); ++i) run_frame_();
      // A run cut short by a pause or a quit is still ok:true; the frame number shows how far it
      // got.
      answer["frame"] = eng::Time::frame();
    } else if (name == "tap") {
      eng::GameObject& o = object_at(scene_, string_arg(cmd, "tap"));
      auto* button = o.get_component<eng::Button>();
      auto* toggle = o.get_component<eng::Toggle>();
      if (!o.active_in_hierarchy()) throw Refusal("not active");
      if (!button && !toggle) throw Refusal("not a button");
      // When an object carries both components, the button alone decides.
      const bool interactable =
          button ? button->interactable && button->enabled() : toggle->interactable && toggle->enabled();
      if (!interactable) throw Refusal("not interactable");
      eng::Input::click(o);
    } else if (name == "tap_at") {
      eng::GameObject* hit = eng::Input::tap(scene_, point_of(cmd["tap_at"], "\"tap_at\""));
      answer["hit"] = hit ? ojson(hit->path()) : ojson(nullptr);
    } else if (name == "drag") {
      const json& v = cmd["drag"];
      if (!v.is_array() || v.size() != 2) throw Refusal("\"drag\" needs [[x0, y0], [x1, y1]] in reference units");
      const eng::Vec2 from = point_of(v[0], "\"drag\"'s start");
      const eng::Vec2 to = point_of(v[1], "\"drag\"'s end");
      // Both points and the frame count are checked before drag presses anything, so a refused
      // line leaves no press behind.
      answer["hit"] = drag(from, to, whole_arg(cmd, "frames", 10, 1, kMaxDragFrames));
      answer["frame"] = eng::Time::frame();
    } else if (name == "wheel") {
      const eng::Vec2 at = point_of(cmd["wheel"], "\"wheel\"");
      const auto notches = static_cast<float>(whole_arg(cmd, "notches", 1, -kMaxNotches, kMaxNotches));
      eng::GameObject* list = eng::Input::wheel(scene_, at, notches);
      answer["scrolled"] = list ? ojson(list->path()) : ojson(nullptr);
    } else if (name == "find") {
      answer = describe(object_at(scene_, string_arg(cmd, "find")));
    } else if (name == "state") {
      // Only the boolean passes; the number 1 does not equal true here.
      if (cmd["state"] != true) throw Refusal("\"state\" needs true");
      return snapshot_text();
    } else if (name == "clock") {
      const auto t = eng::LocalTime::parse(string_arg(cmd, "clock"));
      if (!t) throw Refusal("\"clock\" needs a local time YYYY-MM-DDTHH:MM:SS");
      eng::Clock::set(*t);
    } else if (name == "pause") {
      const bool p = bool_arg(cmd, "pause");
      // Repeating the current state broadcasts nothing, so components hear only real changes.
      if (p != paused_) {
        paused_ = p;
        scene_.broadcast_application_pause(p);
      }
    } else if (name == "key") {
      const std::string& key = string_arg(cmd, "key");
      if (key.empty()) throw Refusal("\"key\" needs a key name such as \"1\"");
      eng::Input::set_key(key, bool_arg(cmd, "down"));
    } else if (name == "children") {
      // Direct children in sibling order, active or not; destroyed ones are gone already.
      ojson names = ojson::array();
      for (const auto& child : object_at(scene_, string_arg(cmd, "children")).children())
        if (!child->destroyed()) names.push_back(child->name());
      answer["names"] = std::move(names);
    } else if (name == "screenshot") {
      const std::string& file = string_arg(cmd, "screenshot");
      if (file.empty()) throw Refusal("\"screenshot\" needs a file name");
      if (!backend_.screenshot(scene_, file)) throw Refusal("could not write the screenshot '" + file + "'");
      answer["file"] = file;
    }
  } catch (const std::exception& e) {
    // Refusals, and failures of the game's own handlers: the answer says so, the driver goes on.
    ojson refused;
    // Starts from a fresh object, so nothing already put into answer leaks into a refusal.
    refused["ok"] = false;
    refused["error"] = e.what();
    return text(refused);
  }
  return text(answer);
}

nlohmann::ordered_json Driver::drag(eng::Vec2 from, eng::Vec2 to, std::int64_t steps) {
  eng::GameObject* hit = eng::Input::press(scene_, from);
  const ojson pressed = hit ? ojson(hit->path()) : ojson(nullptr);  // the path now: a frame may destroy it
  try {
    // Counting from 1 puts the last move at the end point: 0 to 100 in 10 steps visits 10, 20 and
    // so on up to 100. The steps value must be at least 1, which handle's range ensures. While
    // paused the moves are still sent, but no frames run between them.
    for (std::int64_t i = 1; i <= steps; ++i) {
      eng::Input::move(scene_, eng::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      if (!paused_ && !eng::Application::quit_requested()) run_frame_();
    }
  } catch (...) {
    eng::Input::cancel();  // a frame failed: the finger is lifted without a click
    throw;
  }
  // No frame follows the release within this command; a script that wants one must send "step".
  eng::Input::release(scene_, to);
  return pressed;
}

void Driver::run(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    if (auto answer = handle(line)) out << *answer << '\n' << std::flush;
    // Tested after blank lines too, and only once the answer has been written.
    if (eng::Application::quit_requested()) return;
  }
}

}  // namespace app
