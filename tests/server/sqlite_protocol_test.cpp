// The protocol suite on the SQLite store: each test's store is a new file in a temporary folder.
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "tests/server/protocol_suite.h"

namespace {

using qstest::ProtocolSuite;

// A new SQLite file name under a folder of this test program's own.
std::string fresh_sqlite(std::string&) {
  static std::atomic<int> n{0};
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("quillaby-srv-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
  }();
  return "sqlite:" + (dir / ("store" + std::to_string(n++) + ".db")).string();
}

INSTANTIATE_TEST_SUITE_P(Sqlite, ProtocolSuite, testing::Values(qstest::DbCase{"sqlite", fresh_sqlite}),
                         qstest::db_case_name);

}  // namespace
