// A machine without a sound card: the game says so in one warning of its own and nothing else.
// ALSA (under SDL's audio) would write a dozen "ALSA lib …" lines to standard error when it finds
// no card; ALSA_CARD naming a card that does not exist makes it do so on any machine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/sdl/mixer_output.h"
#include "tests/sdl/sdl_fixture.h"
#include "tests/support/read_file.h"

namespace eng::sdl {
namespace {

constexpr const char* kNoCard = "quillaby-no-such-card";

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Standard error of this process, caught in a file while the object lives.
class CaughtStderr {
 public:
  explicit CaughtStderr(const std::string& file) : file_(file) {
    std::fflush(stderr);
    saved_ = dup(2);
    std::FILE* f = std::fopen(file.c_str(), "w");
    dup2(fileno(f), 2);
    std::fclose(f);
  }
  ~CaughtStderr() { restore(); }
  std::string text() {
    restore();
    return test_support::read_file(file_);
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
  }
  std::string file_;
  int saved_ = -1;
};

class QuietAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", kNoCard, 1);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSA_CARD");
    Log::set_sink(nullptr);
  }
  testing::TempDir dir_{"quillaby-quiet-audio"};
};

TEST_F(QuietAudio, TheMixerWithoutACardWarnsOnceAndAlsaSaysNothing) {
  std::vector<std::string> warnings;
  Log::set_sink([&](LogLevel level, std::string_view msg) {
    if (level >= LogLevel::Warn) warnings.emplace_back(msg);
  });
  CaughtStderr err(dir_.file("stderr.txt"));
  {
    MixerOutput out;
    EXPECT_FALSE(out.is_open());
  }
  const std::string text = err.text();
  EXPECT_EQ(count(text, "ALSA lib"), 0) << text;
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("the game goes on silent"), std::string::npos) << warnings[0];
}

// The game itself, driven for a few frames: headless (which never opens a device) and with a
// window on SDL's dummy video driver (which tries the card and is refused).
struct RunCase {
  const char* what;
  const char* env;   // extra environment of the run
  const char* mode;  // flags before --drive
  int silent_warnings;
};

void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.what;
}

class QuietGame : public QuietAudio, public ::testing::WithParamInterface<RunCase> {};

TEST_P(QuietGame, StandardErrorHoldsNoAlsaLine) {
  const RunCase& c = GetParam();
  const std::string err = dir_.file("stderr.txt");
  const std::string command = std::string("printf '{\"step\": 30}\\n{\"state\": true}\\n' | env ") + c.env + " '" +
                              QUILLABY_BINARY + "' " + c.mode + " --drive --data-dir '" + dir_.file("data") +
                              "' --clock 2026-12-23T10:00:00 > /dev/null 2> '" + err + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << test_support::read_file(err);
  const std::string text = test_support::read_file(err);
  EXPECT_EQ(count(text, "ALSA lib"), 0) << c.what << ":\n" << text;
  EXPECT_EQ(count(text, "the game goes on silent"), c.silent_warnings) << c.what << ":\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Runs, QuietGame,
                         ::testing::Values(RunCase{"headless", "", "--headless", 0},
                                           RunCase{"window", "SDL_VIDEODRIVER=dummy", "", 1}),
                         [](const auto& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace eng::sdl
