/*
 * Turns the command line into an AppOptions, going through the arguments once from left to right.
 * Each flag is separated from an inline value if it has one, then matched by name; its branch
 * fetches and checks the value through small helpers. Any problem throws UsageError, so a caller
 * gets either a complete result or none. A repeated flag overwrites its earlier value, and help
 * does not end the parsing: a bad flag after it still throws.
 */
#include "app/options.h"

#include <charconv>
#include <filesystem>

namespace app {
namespace {

// Accepts text only if all of it is digits and the number fits T; otherwise the result is empty.
// Signs are refused up front because from_chars would read "-5" into a signed type. "12a" fails
// because parsing ends before the text does, and 3000000000 fails for a 32-bit int as out of
// range.
template <class T>
std::optional<T> whole_number(const std::string& s) {
  T v{};
  if (s.empty() || s[0] == '-' || s[0] == '+') return std::nullopt;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

[[noreturn]] void bad(const std::string& flag, const std::string& what) {
  throw UsageError(flag + ": " + what);
}

// Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" as the
// height and is refused. Both halves are checked before either is stored.
void parse_window(const std::string& flag, const std::string& v, AppOptions& o) {
  const auto x = v.find('x');
  if (x == std::string::npos) bad(flag, "expected WIDTHxHEIGHT such as 540x960, got '" + v + "'");
  const auto w = whole_number<int>(v.substr(0, x));
  const auto h = whole_number<int>(v.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384)
    bad(flag, "expected WIDTHxHEIGHT of whole numbers from 1 to 16384, got '" + v + "'");
  o.window_width = *w;
  o.window_height = *h;
}

}  // namespace

AppOptions parse_options(const std::vector<std::string>& args) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inline_value;
    // Only arguments starting with "--" are split, at the first "=", so a value may itself contain
    // "=". "-h=1" stays whole and ends up as an unknown argument.
    if (const auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      inline_value = flag.substr(eq + 1);
      flag.resize(eq);
    }
    // Without an inline value this takes the next argument and moves the loop's own index past it.
    // Call it at most once per flag, since a second call would swallow another argument; branches
    // that need the text again for an error keep a copy.
    auto value = [&]() -> std::string {
      if (inline_value) return *inline_value;
      if (i + 1 >= args.size()) bad(flag, "needs a value");
      return args[++i];
    };
    auto no_value = [&] {
      if (inline_value) bad(flag, "takes no value");
    };

    if (flag == "--headless") {
      no_value();
      o.headless = true;
    } else if (flag == "--drive") {
      no_value();
      o.drive = true;
    } else if (flag == "--help" || flag == "-h") {
      no_value();
      o.help = true;
    } else if (flag == "--play-endless") {
      no_value();
      o.play_endless = true;
    } else if (flag == "--data-dir") {
      o.data_dir = value();
      if (o.data_dir->empty()) bad(flag, "needs a folder");
    } else if (flag == "--seed") {
      const std::string v = value();
      o.seed = whole_number<std::uint64_t>(v);
      if (!o.seed) bad(flag, "expected a whole number from 0 up, got '" + v + "'");
    } else if (flag == "--clock") {
      const std::string v = value();
      o.clock = eng::LocalTime::parse(v);
      if (!o.clock) bad(flag, "expected a local time YYYY-MM-DDTHH:MM:SS, got '" + v + "'");
    } else if (flag == "--settings") {
      o.settings_file = value();
    } else if (flag == "--window") {
      parse_window(flag, value(), o);
    } else if (flag == "--play-level") {
      const std::string v = value();
      o.play_level = whole_number<int>(v);
      if (!o.play_level) bad(flag, "expected a level number from 0 up, got '" + v + "'");
    } else if (flag == "--resources") {
      o.resources_dir = value();
      // The error_code form reports an unreadable path as "not a directory" instead of throwing a
      // filesystem_error, which is not a UsageError.
      std::error_code ec;
      if (!std::filesystem::is_directory(*o.resources_dir, ec)) bad(flag, "no folder '" + *o.resources_dir + "'");
    } else if (flag == "--scene") {
      o.scene = value();
      if (o.scene.empty()) bad(flag, "needs a scene resource path such as scene/main");
    } else {
      // Quotes the original argument, since flag may have lost its "=value" part by now.
      throw UsageError("unknown argument '" + args[i] + "' (see --help)");
    }
  }
  // Checked after the loop so that flag order does not matter. The test is for presence, so level
  // 0 conflicts as well.
  if (o.play_level && o.play_endless) throw UsageError("--play-level and --play-endless: choose one");
  return o;
}

const char* usage_text() {
  return "usage: quillaby [flags]\n"
         "  --headless            no window and no audio device; every frame lasts 1/60 s\n"
         "  --drive               read driver commands (one JSON object per line) from stdin,\n"
         "                        answer each on stdout (with a window, each frame is shown)\n"
         "  --data-dir DIR        the persistent data folder (default: settings, then the\n"
         "                        per-user data folder)\n"
         "  --seed N              seed of the game's random source\n"
         "  --clock T             local time at start-up, YYYY-MM-DDTHH:MM:SS; then advances\n"
         "                        with game time\n"
         "  --settings FILE       JSON settings on top of the built-in defaults\n"
         "  --window WxH          window size in pixels (default 540x960)\n"
         "  --play-level N        after loading, start a classic game of level N\n"
         "  --play-endless        after loading, start an endless game\n"
         "  --resources DIR       the packaged resource folder (default: $QUILLABY_RESOURCES,\n"
         "                        then the settings, then the one next to the executable)\n"
         "  --scene PATH          scene resource to load (default scene/main)\n"
         "  --help                this text\n";
}

}  // namespace app
