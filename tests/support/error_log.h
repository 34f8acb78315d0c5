// ErrorLog: the Error lines logged while it lives (every other level passes by), for tests that
// prove a run logs no fault or exactly the one expected.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace test_support {

class ErrorLog {
 public:
  // ignored: one message that is expected and not a fault of what the test watches.
  explicit ErrorLog(std::string_view ignored = {}) : ignored_(ignored) {
    eng::Log::set_sink([this](eng::LogLevel level, std::string_view m) {
      if (level == eng::LogLevel::Error && (ignored_.empty() || m != ignored_)) errors.emplace_back(m);
    });
  }
  ~ErrorLog() { eng::Log::set_sink(nullptr); }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  std::vector<std::string> errors;

 private:
  std::string ignored_;
};

}  // namespace test_support
