/*
 * Turns the command line into a BotOptions and works out the seed of each game. The first argument
 * picks the command; the rest are read from left to right, and each number is checked against its
 * limits as it is read, so the first fault ends the parse with a BotUsageError. Checks that need
 * more than one argument wait until all have been read. The limits on levels and game numbers also
 * keep the parts of a seed from running into each other.
 */
#include "bots/options.h"

#include <algorithm>
#include <charconv>

#include "bots/strategy.h"

namespace bots {
namespace {

constexpr int kMaxLevel = 999999;  // the progress record keeps levels up to here

// Both limits are allowed values. from_chars stops at the first character that does not fit, so
// the end is compared too: "12x" is refused, as are an empty text and a number too large for 64
// bits.
std::int64_t whole(const std::string& flag, const std::string& v, std::int64_t low, std::int64_t high) {
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || end != v.data() + v.size() || n < low || n > high)
    throw BotUsageError(flag + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                        ", got '" + v + "'");
  return n;
}

std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  std::size_t at = 0;
  // The test is <= so that the piece after a final comma counts: "3,5," gives "3", "5" and an
  // empty piece, which whole() then refuses.
  while (at <= s.size()) {
    // Without a further comma find() returns npos; min turns that into the end of the text, and
    // the next start lies past it, which ends the loop.
    const std::size_t comma = std::min(s.find(',', at), s.size());
    out.push_back(s.substr(at, comma - at));
    at = comma + 1;
  }
  return out;
}

}  // namespace

std::uint64_t game_seed(std::uint64_t base, int level, int game) {
  // Readable: base 1, level 37, game 3 → 1000003700003 (endless games take level 0's place, after 999999).
  const std::uint64_t l = level >= 0 ? static_cast<std::uint64_t>(level) : 1000000;
  // The parts stay apart while the game number is below 100000 and the level place at most
  // 1000000. Endless game 3 with base 1 gives 1100000000003.
  return base * 1000000000000ULL + l * 100000ULL + static_cast<std::uint64_t>(game);
}

const char* bot_usage() {
  return "usage:\n"
         "  bot levels --from A --to B [--every N] --games N [--strategy greedy,random] --out DIR\n"
         "  bot levels --levels L1,L2,... --games N ...\n"
         "  bot endless --games N [--strategy greedy] --out DIR\n"
         "  bot replay FILE [--driver PATH_TO_QUILLABY]\n"
         "flags of levels and endless:\n"
         "  --jobs J          games at once (default: one per core)\n"
         "  --seed B          base of every game's seed (default 1); a game's seed is in its CSV row\n"
         "  --keep-replays    write a replay file per game into DIR/replays\n"
         "  --props N         push-ups and merge props in stock at each start (default 2 each)\n"
         "  --max-seconds S   game time after which a game is called a time-out\n"
         "                    (default 300 for a level, 1800 for endless)\n"
         "  --resources DIR   the game's packaged resources (default: beside the program)\n"
         "strategies: greedy (one launch ahead, uses props), random (any open lane, no props)\n";
}

BotOptions parse_bot_options(const std::vector<std::string>& args) {
  BotOptions o;
  if (args.empty()) throw BotUsageError("a command is needed: levels, endless or replay");
  o.command = args[0];
  if (o.command == "help" || o.command == "--help" || o.command == "-h") {
    o.command = "help";
    return o;
  }
  if (o.command != "levels" && o.command != "endless" && o.command != "replay")
    throw BotUsageError("unknown command '" + o.command + "' (levels, endless, replay)");
  // The number in o.games cannot show whether it was typed or is the default, and endless needs to
  // know to choose its own 100.
  bool games_given = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The file may stand before or after the flags; a flag's value does not reach this test,
    // because the loop has already stepped over it.
    if (o.command == "replay" && a.rfind("--", 0) != 0) {
      if (!o.replay_file.empty()) throw BotUsageError("one replay file at a time");
      o.replay_file = a;
      continue;
    }
    // Takes no value, so it is handled before the check below, which would refuse it as the last
    // argument.
    if (a == "--keep-replays") {
      o.keep_replays = true;
      continue;
    }
    if (i + 1 >= args.size()) throw BotUsageError(a + " needs a value");
    const std::string& v = args[++i];
    if (a == "--from") {
      o.from = static_cast<int>(whole(a, v, 0, kMaxLevel));
    } else if (a == "--to") {
      o.to = static_cast<int>(whole(a, v, 0, kMaxLevel));
    } else if (a == "--levels") {
      // Repeating --levels adds to the list, while repeating --strategy replaces it.
      for (const std::string& l : split(v)) o.levels.push_back(static_cast<int>(whole(a, l, 0, kMaxLevel)));
    } else if (a == "--every") {
      o.every = static_cast<int>(whole(a, v, 1, kMaxLevel));
    } else if (a == "--games") {
      o.games = static_cast<int>(whole(a, v, 1, 99999));
      games_given = true;
    } else if (a == "--strategy") {
      o.strategies = split(v);
      // The strategy is made only to test its name and then dropped, so a misspelt one is refused
      // before a game is played.
      for (const std::string& s : o.strategies)
        if (!make_strategy(s, 0)) throw BotUsageError("unknown strategy '" + s + "' (greedy, random)");
    } else if (a == "--out") {
      if (v.empty()) throw BotUsageError("--out needs a folder");
      o.out = v;
    } else if (a == "--jobs") {
      o.jobs = static_cast<int>(whole(a, v, 1, 1024));
    } else if (a == "--seed") {
      o.seed = static_cast<std::uint64_t>(whole(a, v, 0, 1000000));
    } else if (a == "--props") {
      const int n = static_cast<int>(whole(a, v, 0, 99));
      o.stock = {n, n};
    } else if (a == "--max-seconds") {
      o.max_seconds = static_cast<int>(whole(a, v, 1, 86400));
    } else if (a == "--driver") {
      o.driver = v;
    } else if (a == "--resources") {
      o.resources = v;
    } else {
      throw BotUsageError("unknown flag '" + a + "'");
    }
  }
  // Flags may come in any order, so these checks have to wait for the end of the loop.
  if (o.command == "replay" && o.replay_file.empty()) throw BotUsageError("replay needs a replay file");
  if (o.command == "levels" && o.from > o.to) throw BotUsageError("--from must not be above --to");
  if (o.command == "endless" && !games_given) o.games = 100;
  return o;
}

}  // namespace bots
