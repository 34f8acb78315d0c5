// The web build in headless chromium (tests/web/play.js through node and puppeteer-core): runs when
// `make web` has built build-web/game/www and installed tests/web/node_modules; skipped otherwise.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/support/read_file.h"

namespace {

namespace fs = std::filesystem;

TEST(WebPage, TheGamePlaysInABrowserKeepsItsProgressAndReachesTheLeaderboard) {
  const fs::path source = QUILLABY_SOURCE_DIR;
  const fs::path www = source / "build-web" / "game" / "www";
  if (!fs::exists(www / "quillaby.wasm")) GTEST_SKIP() << "no web build (make web)";
  if (!fs::exists(source / "tests" / "web" / "node_modules" / "puppeteer-core"))
    GTEST_SKIP() << "puppeteer-core is not installed (make web installs it)";
  // The process id keeps runs going on at the same time apart; clearing the folder drops what an
  // earlier process with the same id left.
  const fs::path out = fs::temp_directory_path() / ("quillaby_web_" + std::to_string(::getpid()));
  fs::remove_all(out);
  // The log lies beside the out folder, not in it: the shell opens it before node starts, when
  // that folder has just been removed.
  const std::string cmd = "node '" + (source / "tests" / "web" / "play.js").string() + "' --server '" +
                          QUILLABY_SERVER_BINARY + "' --www '" + www.string() + "' --native '" + QUILLABY_BINARY +
                          "' --out '" + out.string() + "' >'" + (out.string() + ".log") + "' 2>&1";
  const int status = std::system(cmd.c_str());
  const std::string log = test_support::read_file(out.string() + ".log");
  // The status is in wait form, so an exit code of 1 arrives as 256 on Linux. A failure returns
  // here, before figures.json is parsed, and leaves the folder and log on disk.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
  const auto figures = nlohmann::json::parse(test_support::read_file((out / "figures.json").string()));
  EXPECT_EQ(figures["progress_kept"], true);
  EXPECT_GT(figures["level_score"].get<int>(), 0);
  EXPECT_TRUE(fs::exists(out / "level-won.png"));
  EXPECT_GT(figures["best_endless"].get<int>(), 0);
  EXPECT_EQ(figures["on_leaderboard"], true);
  // Failed EXPECT checks don't return, so this cleanup runs after them too.
  fs::remove_all(out);
  fs::remove(out.string() + ".log");
}

}  // namespace
