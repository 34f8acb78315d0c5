/*
 * Builds the server's Settings from the command line and an optional JSON config file.
 * parse_command_line first gathers the flags, then applies the config file, then the flags, so a
 * flag overrides the file wherever it stands. Both sources end in set_one, which gives them the
 * same names, ranges and checks. Errors travel as strings: an empty one means success, and the
 * first non-empty one stops the parsing and reaches the caller in CommandLine::error.
 */
#include "server/config.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/http/static_files.h"

namespace qs {
namespace {

// Splits "HOST:PORT" (the last colon separates; "[::1]:80" form for IPv6).
std::string set_listen(const std::string& value, Settings& s) {
  // Searching from the right keeps the colons of an IPv6 host out of the port. An empty host, as
  // in ":8765", is refused.
  auto colon = value.rfind(':');
  if (colon == std::string::npos || colon == 0) return "--listen must be HOST:PORT, not '" + value + "'";
  std::string host = value.substr(0, colon), port = value.substr(colon + 1);
  // The brackets only protect the colons and are dropped: "[::1]:80" gives host "::1" and port 80.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  int p = -1;
  auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), p);
  // The end check refuses trailing characters such as "80x", and an empty port fails in
  // from_chars. Host and port are stored only after this, so a refused value changes neither.
  if (ec != std::errc() || end != port.data() + port.size() || p < 0 || p > 65535)
    return "--listen port must be 0-65535, not '" + port + "'";
  s.host = host;
  s.port = p;
  return "";
}

std::string set_db(const std::string& value, Settings& s) {
  // The length test refuses a bare "sqlite:" with no file name after its 7 characters.
  if (value.rfind("sqlite:", 0) == 0 && value.size() > 7) {
    s.db = value;
    return "";
  }
  if (value.rfind("postgresql://", 0) == 0 || value.rfind("postgres://", 0) == 0) {
    s.db = value;
    return "";
  }
  return "--db must be sqlite:FILE or postgresql://…, not '" + value + "'";
}

// Reads a whole number in [lo, hi] for the named setting.
std::string set_int(const std::string& name, const std::string& value, long lo, long hi, long& out) {
  long v = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
  // from_chars skips no leading space and takes no plus sign, so " 8" and "+8" are refused, as are
  // "8x" and numbers too large for long. out keeps its old value on failure.
  if (value.empty() || ec != std::errc() || end != value.data() + value.size() || v < lo || v > hi)
    return name + " must be a whole number " + std::to_string(lo) + "-" + std::to_string(hi) + ", not '" + value + "'";
  out = v;
  return "";
}

std::string set_number(const std::string& name, const std::string& value, double& out) {
  std::istringstream in(value);
  double v = 0;
  // Reading must stop at the very end of the text: "1.5" passes, "1.5x" and "1.5 " do not. Values
  // above 1e9 are refused as well.
  if (!(in >> v) || !in.eof() || v < 0 || v > 1e9) return name + " must be a number >= 0, not '" + value + "'";
  out = v;
  return "";
}

// Applies one setting by its flag name (without the dashes).
std::string set_one(const std::string& name, const std::string& value, Settings& s) {
  long n = 0;
  std::string err;
  if (name == "listen") return set_listen(value, s);
  if (name == "db") return set_db(value, s);
  if (name == "threads") {
    // n is filled only when the range check passes, so the narrowing to int cannot lose anything.
    // The integer settings below follow the same pattern.
    if ((err = set_int("--threads", value, 1, 256, n)).empty()) s.threads = int(n);
    return err;
  }
  if (name == "store-threads") {
    if ((err = set_int("--store-threads", value, 1, 256, n)).empty()) s.store_threads = int(n);
    return err;
  }
  if (name == "leaderboard-cache-ms") {
    if ((err = set_int("--leaderboard-cache-ms", value, 0, 60000, n)).empty()) s.leaderboard_cache_ms = int(n);
    return err;
  }
  if (name == "rate") return set_number("--rate", value, s.rate);
  if (name == "burst") {
    err = set_number("--burst", value, s.burst);
    // set_number accepts anything from 0 up, so a burst of 0.5 gets past it and is refused here.
    if (err.empty() && s.burst < 1) err = "--burst must be at least 1, not '" + value + "'";
    return err;
  }
  if (name == "body-limit") {
    if ((err = set_int("--body-limit", value, 64, 1 << 20, n)).empty()) s.body_limit = std::size_t(n);
    return err;
  }
  if (name == "leaderboard-size") {
    if ((err = set_int("--leaderboard-size", value, 1, 10000, n)).empty()) s.leaderboard_size = int(n);
    return err;
  }
  if (name == "analytics-key") {
    if (value.empty()) return "--analytics-key must not be empty";
    s.analytics_key = value;
    return "";
  }
  if (name == "log-file") {
    s.log_file = value;
    return "";
  }
  if (name == "web") {
    if (value.empty()) return "--web must name a folder";
    s.web = value;
    return "";
  }
  return "unknown flag --" + name + " (see --help)";
}

}  // namespace

std::string apply_config_text(const std::string& text, Settings& s) {
  // The last argument turns exceptions off: malformed JSON comes back as a discarded value, tested
  // on the next line.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return "config file is not a JSON object";
  for (auto& [key, value] : doc.items()) {
    // Handled apart because it is a list, while set_one takes a single string. It has no flag, so
    // only the config file can set it; the list given replaces the previous one.
    if (key == "trusted_proxies") {
      if (!value.is_array()) return "config key trusted_proxies must be a list of addresses";
      s.trusted_proxies.clear();
      for (auto& a : value) {
        if (!a.is_string()) return "config key trusted_proxies must be a list of addresses";
        s.trusted_proxies.push_back(a.get<std::string>());
      }
      continue;
    }
    // Config keys use underscores where flags use dashes: "store_threads" becomes "store-threads".
    // Messages keep the key as it was written.
    std::string flag = key;
    for (char& c : flag)
      if (c == '_') c = '-';
    if (flag == "config" || flag == "help") return "config key " + key + " is not a setting";
    // Numbers are turned back into text so that set_one can check them like flag values. A
    // fraction gets six decimals: a rate of 0.5 passes as "0.500000", but threads given as 8.0
    // becomes "8.000000" and is refused as not whole. Booleans, null, lists and objects are
    // refused.
    std::string v;
    if (value.is_string())
      v = value.get<std::string>();
    else if (value.is_number())
      v = value.is_number_float() ? std::to_string(value.get<double>()) : std::to_string(value.get<long>());
    else
      return "config key " + key + " must be a string or a number";
    std::string err = set_one(flag, v, s);
    if (!err.empty()) {
      if (err.rfind("unknown flag", 0) == 0) return "unknown config key " + key;
      // Cuts the flag name off the message: "--threads must be a whole number…" is reported as
      // "config key threads: must be a whole number…". This relies on set_one's messages starting
      // with the flag and a space.
      return "config key " + key + ": " + err.substr(err.find(' ') + 1);
    }
  }
  return "";
}

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine out;
  std::vector<std::pair<std::string, std::string>> flags;
  std::string config;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Returns before any setting is applied, so help works beside flags with bad values.
      out.help = true;
      return out;
    }
    if (a.rfind("--", 0) != 0) {
      out.error = "unexpected argument '" + a + "' (see --help)";
      return out;
    }
    std::string name = a.substr(2), value;
    // Splits at the first equals sign, so a value may contain more of them: "--db=sqlite:a=b"
    // gives "sqlite:a=b". Without one, the next argument is taken as the value, even if it starts
    // with dashes.
    if (auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      out.error = "flag --" + name + " needs a value";
      return out;
    }
    if (name == "config")
      config = value;
    else
      flags.emplace_back(name, value);
  }
  // If --config is repeated, the last one counts; an empty name means no file is read.
  if (!config.empty()) {
    std::ifstream in(config);
    if (!in) {
      out.error = "cannot read config file '" + config + "'";
      return out;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (std::string err = apply_config_text(text.str(), out.settings); !err.empty()) {
      out.error = config + ": " + err;
      return out;
    }
  }
  // Applied in the order given, so of "--threads 2 --threads 8" the 8 stays, though each value
  // must pass its check.
  for (auto& [name, value] : flags)
    if (std::string err = set_one(name, value, out.settings); !err.empty()) {
      out.error = err;
      return out;
    }
  // Checked once the flags have had their say: a flag may name another folder than the config file.
  if (!out.settings.web.empty()) out.error = StaticFiles::problem(out.settings.web);
  return out;
}

std::string usage() {
  // The defaults in parentheses are plain text, not read from Settings, so a changed default or a
  // new flag has to be entered here too.
  return "usage: quillaby-server [flags]\n"
         "  --listen HOST:PORT       address to serve on (127.0.0.1:8765; port 0 picks one)\n"
         "  --db sqlite:FILE         store in one SQLite file (default sqlite:quillaby-server.db)\n"
         "  --db postgresql://…      store in PostgreSQL (a libpq connection URI)\n"
         "  --config FILE            JSON file of settings; flags win over it\n"
         "  --threads N              network threads (2)\n"
         "  --store-threads N        threads making the store's calls (16)\n"
         "  --leaderboard-cache-ms MS  how long a leaderboard reply is reused (100; 0 = never)\n"
         "  --rate R                 requests per second per client address (20; 0 = no limit)\n"
         "  --burst B                requests a client address may send at once (40)\n"
         "  --body-limit BYTES       largest request body (4096)\n"
         "  --leaderboard-size N     rows of the leaderboard (100)\n"
         "  --log-file FILE          request log (standard error)\n"
         "  --analytics-key KEY      the key the game's analytics batches must carry\n"
         "                           (a3f9e1b07d5c28e4b6f0a91d)\n"
         "  --web DIR                serve the built web game in DIR (with its index.html) under /play/\n"
         "  --help                   this text\n"
         "config file keys: listen, db, threads, store_threads, leaderboard_cache_ms, rate, burst,\n"
         "  body_limit, leaderboard_size, log_file, analytics_key, web,\n"
         "  trusted_proxies (list of proxy addresses whose X-Forwarded-For names the client)\n";
}

}  // namespace qs
