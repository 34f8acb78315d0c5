// Settings of the score server: defaults, then the config file (JSON), then the command-line
// flags, which win.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace qs {

// Settings — everything one server process is told at start.
struct Settings {
  std::string host = "127.0.0.1";  // address to listen on
  int port = 8765;                 // port to listen on; 0 picks a free one
  std::string db = "sqlite:quillaby-server.db";
  int threads = 2;                                         // network threads
  int store_threads = 16;                                  // threads making the store's blocking calls
  int leaderboard_cache_ms = 100;                          // how long a leaderboard reply is reused; 0: never
  double rate = 20;                                        // requests per second per client address (0: no limit)
  double burst = 40;                                       // requests a client address may send at once
  std::size_t body_limit = 4096;                           // largest request body in bytes
  int leaderboard_size = 100;                              // rows of the leaderboard
  std::string log_file;                                    // request log; empty: standard error
  std::vector<std::string> trusted_proxies;                // peers whose X-Forwarded-For names the client
  std::string analytics_key = "a3f9e1b07d5c28e4b6f0a91d";  // the key the game's analytics batches carry
  std::string web;                                         // the built web game served under /play/; empty: none
};

// CommandLine — what the flags asked for: settings to run with, or the help text, or an error.
struct CommandLine {
  Settings settings;
  bool help = false;
  std::string error;  // one line; empty when the flags and the config file are sound
};

// Reads the flags (argv without the program name), loading --config FILE first wherever it stands.
CommandLine parse_command_line(const std::vector<std::string>& args);
// Applies a config file's JSON text to the settings; returns an error line, empty when sound.
std::string apply_config_text(const std::string& text, Settings& s);
// The --help text.
std::string usage();

}  // namespace qs
