/*
 * Hands each message to the sink if one is set, otherwise prints it to standard error.
 */
#include "engine/log.h"

#include <cstdio>

namespace eng {
namespace {
LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;
const char* label(LogLevel l) {
  switch (l) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warn:
      return "warn";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}
}  // namespace

void Log::write(LogLevel level, std::string_view msg) {
  // Tested before the level, so a sink also receives lines below g_level.
  if (g_sink) {
    g_sink(level, msg);
    return;
  }
  if (level < g_level) return;
  // A string_view need not end in a null byte, so the precision bounds the read.
  std::fprintf(stderr, "[%s] %.*s\n", label(level), static_cast<int>(msg.size()), msg.data());
}

void Log::set_level(LogLevel level) {
  g_level = level;
}
void Log::set_sink(Sink sink) {
  g_sink = std::move(sink);
}

}  // namespace eng
