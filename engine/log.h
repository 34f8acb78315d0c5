// Log: levelled lines on standard error (never standard output, which the driver owns).
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

class Log {
 public:
  static void debug(std::string_view msg) { write(LogLevel::Debug, msg); }
  static void info(std::string_view msg) { write(LogLevel::Info, msg); }
  static void warn(std::string_view msg) { write(LogLevel::Warn, msg); }
  static void error(std::string_view msg) { write(LogLevel::Error, msg); }
  static void write(LogLevel level, std::string_view msg);
  static void set_level(LogLevel level);
  // Tests capture log lines through a sink; nullptr restores standard error.
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static void set_sink(Sink sink);
};

}  // namespace eng
