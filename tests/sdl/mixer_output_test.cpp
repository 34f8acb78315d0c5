// Audio through SDL_mixer, on SDL's dummy audio driver (no sound card needed): every source
// keeps a channel of its own, pause and resume reach only it; no device means one warning and
// silence, never a stop.
#include "engine/sdl/mixer_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/log.h"
#include "engine/scene.h"
#include "tests/sdl/sdl_fixture.h"

namespace eng::sdl {
namespace {

// A second of 16-bit mono silence as a WAV file.
void write_wav(const std::string& file) {
  const std::uint32_t rate = 22050, bytes = rate * 2;
  auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  u32(o, 36 + bytes);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);
  u16(o, 1);
  u32(o, rate);
  u32(o, rate * 2);
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, bytes);
  const std::vector<char> silence(bytes, 0);
  o.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class Mixer : public ::testing::Test {
 protected:
  void SetUp() override {
    write_wav(dir_.file("tone.wav"));
    clip_.file = dir_.file("tone.wav");
    clip_.path = "tone";
  }
  void TearDown() override {
    AudioOutput::set_current(nullptr);
    unsetenv("SDL_AUDIODRIVER");
    Log::set_sink(nullptr);
  }
  AudioSource& source(const char* name) {
    auto& s = scene_.create(name).add_component<AudioSource>();
    s.clip = &clip_;
    return s;
  }
  testing::TempDir dir_{"quillaby-mixer"};
  AudioClip clip_;
  Scene scene_;
};

TEST_F(Mixer, EachSourceHasItsOwnChannel) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerOutput out;
  ASSERT_TRUE(out.is_open());
  AudioOutput::set_current(&out);

  AudioSource& music = source("music");
  AudioSource& effect = source("effect");
  music.loop = true;
  music.play();
  effect.play();
  ASSERT_GE(music.channel, 0);
  ASSERT_GE(effect.channel, 0);
  EXPECT_NE(music.channel, effect.channel);
  EXPECT_TRUE(music.is_playing());
  EXPECT_TRUE(effect.is_playing());
  EXPECT_NE(clip_.chunk, nullptr);  // decoded once, kept on the clip

  music.pause();
  EXPECT_FALSE(music.is_playing());
  EXPECT_TRUE(effect.is_playing());
  music.unpause();
  EXPECT_TRUE(music.is_playing());

  effect.stop();
  EXPECT_FALSE(effect.is_playing());
  const int effect_channel = effect.channel;
  effect.play();  // plays again on the same channel
  EXPECT_EQ(effect.channel, effect_channel);

  out.forget(music);
  EXPECT_EQ(music.channel, -1);
  EXPECT_FALSE(music.is_playing());
  // A stale channel number does not let a source steal another's channel.
  music.channel = effect.channel;
  EXPECT_TRUE(effect.is_playing());
  EXPECT_FALSE(music.is_playing());
}

TEST_F(Mixer, ManySourcesGetMoreChannels) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerOutput out;
  ASSERT_TRUE(out.is_open());
  AudioOutput::set_current(&out);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 20; ++i) sources.push_back(&source("s"));
  for (AudioSource* s : sources) s->play();
  for (AudioSource* s : sources) EXPECT_TRUE(s->is_playing());
}

TEST_F(Mixer, NoDeviceWarnsOnceAndGoesOnSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> warnings;
  Log::set_sink([&](LogLevel level, std::string_view msg) {
    if (level == LogLevel::Warn) warnings.emplace_back(msg);
  });
  MixerOutput out;
  EXPECT_FALSE(out.is_open());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("the game goes on silent"), std::string::npos) << warnings[0];
  AudioSource& s = source("music");
  out.play(s);
  EXPECT_FALSE(out.is_playing(s));
}

}  // namespace
}  // namespace eng::sdl
