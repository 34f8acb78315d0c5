// The score server client's settings, pushed in by the app at start-up (from the settings file).
#pragma once
#include <string>

namespace game::online {

// ServerSettings — where the server is and how long a request may take.
struct ServerSettings {
  std::string server_url = "http://127.0.0.1:8765/tesselar/php_sql.php";  // the endpoint
  double timeout_s = 15;  // seconds after which a request without an answer fails
};

}  // namespace game::online
