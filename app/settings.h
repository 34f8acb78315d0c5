// Settings: what a build or a player's machine may change — score server address, analytics key,
// ad placements, data folder, window size … — read from a JSON settings file over built-in
// defaults, and then overridden by command-line flags.
#pragma once
#include <stdexcept>
#include <string>

namespace app {

struct Settings {
  std::string server_url;           // score server address (its endpoint)
  int server_timeout = 15;          // seconds before a score server request without an answer fails
  std::string analytics_key;        // analytics application key ("" reports nothing)
  int analytics_queue_max = 10000;  // usage events kept waiting for the server; the oldest go first
  std::string ads_json;             // the "ads" object as JSON text: placement codes, stand-in network behaviour
  std::string data_dir;             // "" : the platform's per-user data folder
  std::string resources_dir;        // the packaged resource folder; "" : the one next to the executable
  std::string font_file;            // the CJK font that draws the texts; "" : the one shipped in the resources
  int font_face = 0;                // face of font_file inside a .ttc collection
  int window_width = 540;
  int window_height = 960;
  bool developer_keys = false;  // developer shortcuts; off for players
  bool audio = true;
};

// A settings file that cannot be used; what() is one line naming the file and the place
// (line:column for syntax, a JSON pointer for content).
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The built-in defaults.
Settings default_settings();
// The defaults with the keys of this JSON text (an object) merged over them; `file` names it in faults.
Settings settings_from_text(const std::string& text, const std::string& file);
// The same for a file on disk.
Settings load_settings_file(const std::string& file);

// The settings of this run, filled at start-up; game code reads them here.
inline Settings& settings() {
  static Settings s;
  return s;
}

}  // namespace app
