// The public leaderboard page in a real headless browser at a phone's size: the rows it shows,
// and a screenshot to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "tests/server/protocol_suite.h"

namespace leaderboard_browser_test {

// The browser's path, or "" when none is installed.
std::string chromium() {
  // Returns the first path that exists and may be executed.
  for (const char* p : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
    if (access(p, X_OK) == 0) return p;
  return "";
}

// What the command wrote to standard output.
std::string run(const std::string& command) {
  // The exit status is not looked at: a command that cannot run gives an empty or short text, and
  // the caller's checks on the output fail.
  std::string out;
  if (std::FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  return out;
}

TEST(LeaderboardBrowser, PhoneShowsEveryRankedRowInOrder) {
  std::string browser = chromium();
  if (browser.empty()) GTEST_SKIP() << "chromium is not installed (apt-get install chromium)";
  // The process id keeps the store and browser profile of simultaneous runs apart.
  std::string dir = testing::TempDir() + "quillaby-browser-" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  qs::Settings settings;
  settings.rate = 0;
  qstest::LiveServer live("sqlite:" + dir + "/store.db", settings);
  struct Row {
    int id, fs, sj;
    const char* time;
  };
  // Listed in the expected order: higher fs first, and at the equal 5000 the smaller sj, 59 before
  // 61. The last field is how sj must appear: 3725 is 1 hour, 2 minutes and 5 seconds, so 1:02:05,
  // while times under an hour show no hour.
  const Row rows[] = {{345678, 98765, 3725, "1:02:05"},
                      {123456, 5000, 59, "00:59"},
                      {234567, 5000, 61, "01:01"},
                      {456789, 12, 0, "00:00"}};
  for (const Row& r : rows)
    live.post("cz=xjsj&id=" + std::to_string(r.id) + "&fs=" + std::to_string(r.fs) + "&sj=" + std::to_string(r.sj) +
              "&kpggcs=0&cpggcs=0&jlggcs=0&dbggcs=0");
  live.post("cz=xjsj&id=567890&fs=0&sj=0&kpggcs=0&cpggcs=0&jlggcs=0&dbggcs=0");  // not ranked
  std::string url = "http://127.0.0.1:" + std::to_string(live.port()) + "/leaderboard";
  std::string flags =
      " --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=412,915 --user-data-dir=" + dir +
      "/profile ";

  // Prints the page as the browser holds it after loading, so rows count however they got there.
  std::string dom = run(browser + flags + "--dump-dom " + url + " 2>/dev/null");
  EXPECT_NE(dom.find("<title>无尽模式排行榜</title>"), std::string::npos) << dom;
  // Matches a row only with its four cells in this order and with these classes; a change to the
  // page's markup must be repeated here.
  std::regex row_re(R"(<tr><td class="mc">(\d+)</td><td class="id">(\d+)</td><td class="fs">(\d+)</td>)"
                    R"(<td class="sj">([0-9:]+)</td></tr>)");
  std::vector<std::string> shown;
  for (std::sregex_iterator it(dom.begin(), dom.end(), row_re), end; it != end; ++it)
    shown.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str() + " " + (*it)[4].str());
  const std::vector<std::string> expected = {"1 345678 98765 1:02:05", "2 123456 5000 00:59", "3 234567 5000 01:01",
                                             "4 456789 12 00:00"};
  EXPECT_EQ(shown, expected) << dom;

  std::string shot = testing::TempDir() + "quillaby-leaderboard-phone.png";
  // Removes the picture of an earlier run, so that its existence afterwards proves this run made
  // it.
  std::filesystem::remove(shot);
  run(browser + flags + "--screenshot=" + shot + " " + url + " 2>/dev/null");
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::printf("leaderboard screenshot: %s\n", shot.c_str());
  // The screenshot lies outside this folder and so stays for viewing.
  std::filesystem::remove_all(dir);
}

}  // namespace leaderboard_browser_test
