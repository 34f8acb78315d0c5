// The sound controller on the scene's own "syjm" panel, with a recording audio output: binding,
// the sound switch, UI sounds, effects (looped or not), silencing for a splash, music control;
// and the packaged clip files behind every clip name the game plays.
#include "screens/syjmkz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/yxsj.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "tests/screens/recording_audio.h"

namespace game {
namespace {

// Bare clip names: the packaged-file test puts "uiyx/" in front to find the resource and uses the
// name alone as the key into yxsj::uiyx.
const std::vector<std::string> kUiClips = {"Click", "Win", "Merge", "Push", "Blast"};
const std::vector<std::string> kEffectClips = {"Smoke",  "Shoot", "Slam", "Bomb",  "Unlock", "Unblock",
                                               "Frozen", "Fast",  "Coin", "Quest", "Revive", "GetMagic"};

class SyjmkzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::register_engine_components();
    yxsj::reset();
    for (const char* n : {"Click", "Merge", "Shoot", "GetMagic", "Bomb"}) clips_.push_back(eng::AudioClip{n, n, n});
    // The table stores pointers into clips_, so the vector is filled completely first; a later
    // push_back could reallocate it and leave them dangling.
    for (const eng::AudioClip& c : clips_) yxsj::uiyx[c.name] = &c;
    const eng::Template* t = eng::Resources::template_at("scene/syjm");
    ASSERT_NE(t, nullptr);
    syjm_ = &eng::SceneLoader::instantiate(scene_, *t, nullptr);
    kz_ = &syjm_->add_component<syjmkz>();
    kz_->uicsh();
  }
  // Runs before the fixture's members are destroyed, so the shared state is reset while the clips
  // it was given still exist.
  void TearDown() override { yxsj::reset(); }

  // at() throws for a name SetUp did not register, so a mistyped name fails the test instead of
  // yielding null.
  const eng::AudioClip* clip(const std::string& n) const { return yxsj::uiyx.at(n); }
  // Asking about a player the recorder has not met creates a default entry: no starts, volume 1.
  const test::RecordingAudio::Player& of(const eng::AudioSource* s) { return audio_.of(s); }

  test::RecordingAudio audio_;  // first member: outlives the scene's audio players
  std::vector<eng::AudioClip> clips_;
  // Members are destroyed in reverse order, so the scene and its players go before the clips they
  // point to.
  eng::Scene scene_;
  eng::GameObject* syjm_ = nullptr;
  syjmkz* kz_ = nullptr;
};

TEST_F(SyjmkzTest, BindsTheThreeNamedPlayersSilent) {
  EXPECT_EQ(kz_->go, syjm_);
  ASSERT_NE(kz_->bjyy, nullptr);
  ASSERT_NE(kz_->uiyx, nullptr);
  ASSERT_NE(kz_->txsy, nullptr);
  EXPECT_EQ(&kz_->bjyy->game_object(), syjm_->find_child("bjyy"));
  EXPECT_EQ(&kz_->uiyx->game_object(), syjm_->find_child("uiyx"));
  EXPECT_EQ(&kz_->txsy->game_object(), syjm_->find_child("txsy"));
  for (const eng::AudioSource* p : {kz_->bjyy, kz_->uiyx, kz_->txsy}) EXPECT_EQ(p->volume(), 0.0f);

  // The music starts with the scene, looping, but inaudible until the setting is applied.
  scene_.update();
  EXPECT_TRUE(kz_->bjyy->is_playing());
  EXPECT_EQ(of(kz_->bjyy).clip, eng::Resources::clip("uiyx/Bgm"));
  EXPECT_TRUE(of(kz_->bjyy).loop);
  EXPECT_EQ(of(kz_->bjyy).volume, 0.0f);
}

TEST_F(SyjmkzTest, SwitchSetsEveryVolumeAndRemembersTheSetting) {
  // SetUp leaves no record, so a test that reads the saved setting has to make one.
  yxsj::jd = std::make_unique<JD>();
  for (bool on : {true, false, true}) {
    kz_->yxkg(on);
    for (const eng::AudioSource* p : {kz_->bjyy, kz_->uiyx, kz_->txsy}) EXPECT_EQ(of(p).volume, on ? 1.0f : 0.0f);
    EXPECT_EQ(yxsj::jd->sykg, on);
  }
}

// The switch works through volume alone. The start count staying at 1 shows the effect carried on
// rather than being started again.
TEST_F(SyjmkzTest, SoundOffStillStartsClipsAndSwitchingOnMakesTheRestAudible) {
  yxsj::jd = std::make_unique<JD>();
  kz_->yxkg(false);
  kz_->txsybf("Bomb", false);
  EXPECT_TRUE(kz_->txsy->is_playing());
  EXPECT_EQ(of(kz_->txsy).volume, 0.0f);
  kz_->yxkg(true);
  EXPECT_TRUE(kz_->txsy->is_playing());
  EXPECT_EQ(of(kz_->txsy).starts, 1);
  EXPECT_EQ(of(kz_->txsy).volume, 1.0f);
}

TEST_F(SyjmkzTest, SwitchWithoutARecordStillSetsTheVolumes) {
  kz_->yxkg(true);
  EXPECT_EQ(of(kz_->uiyx).volume, 1.0f);
}

TEST_F(SyjmkzTest, UiSoundRestartsWithTheNewClip) {
  kz_->uiyxbf("Click");
  kz_->uiyxbf("Merge");
  EXPECT_EQ(kz_->uiyx->clip, clip("Merge"));
  // The recorder copies the clip at the moment of play(), so this also proves the new clip was
  // assigned before the start.
  EXPECT_EQ(of(kz_->uiyx).clip, clip("Merge"));
  EXPECT_EQ(of(kz_->uiyx).starts, 2);
  kz_->uiyxbf("Merge");  // the same sound again starts over
  EXPECT_EQ(of(kz_->uiyx).starts, 3);
}

TEST_F(SyjmkzTest, UnknownClipChangesNothingButTheEffectLooping) {
  kz_->uiyxbf("Click");
  kz_->txsybf("Shoot", false);
  kz_->uiyxbf("Nope");
  EXPECT_EQ(kz_->uiyx->clip, clip("Click"));
  EXPECT_EQ(of(kz_->uiyx).starts, 1);

  struct Case {
    std::string name;
    bool loop;
  };
  // Looping is false after "Shoot", then goes true, false, true, so each case has to change it.
  for (const Case& c : {Case{"Nope", true}, Case{"", false}, Case{"", true}}) {
    SCOPED_TRACE("'" + c.name + "'");
    kz_->txsybf(c.name, c.loop);
    EXPECT_EQ(kz_->txsy->clip, clip("Shoot"));
    EXPECT_EQ(of(kz_->txsy).starts, 1);
    // Read from the player itself: with no new start, the recorder would still show the looping
    // copied when "Shoot" began.
    EXPECT_EQ(kz_->txsy->loop, c.loop);
  }
}

TEST_F(SyjmkzTest, GetMagicLoopsUntilTheNextEffect) {
  kz_->txsybf("GetMagic", true);
  EXPECT_EQ(of(kz_->txsy).clip, clip("GetMagic"));
  EXPECT_TRUE(of(kz_->txsy).loop);  // looping is already set when the clip starts
  kz_->txsybf("Shoot", false);
  EXPECT_EQ(of(kz_->txsy).clip, clip("Shoot"));
  EXPECT_FALSE(of(kz_->txsy).loop);
  EXPECT_EQ(of(kz_->txsy).starts, 2);
}

TEST_F(SyjmkzTest, SilencedForASplashAndBackAfterIt) {
  scene_.update();  // the music is playing
  kz_->txsybf("GetMagic", true);
  kz_->sy(false);
  EXPECT_FALSE(syjm_->active_self());
  EXPECT_FALSE(kz_->bjyy->is_playing());
  EXPECT_FALSE(kz_->txsy->is_playing());
  // A sound asked for meanwhile is taken as the clip but not heard.
  kz_->uiyxbf("Click");
  EXPECT_EQ(kz_->uiyx->clip, clip("Click"));
  EXPECT_EQ(of(kz_->uiyx).starts, 0);

  kz_->sy(true);
  EXPECT_TRUE(syjm_->active_self());
  EXPECT_TRUE(kz_->bjyy->is_playing());
  EXPECT_TRUE(kz_->txsy->is_playing());
  EXPECT_EQ(of(kz_->bjyy).starts, 1);  // carried on, not restarted
  // The click asked for during the silence is dropped, not played late.
  EXPECT_FALSE(kz_->uiyx->is_playing());
}

// Covers the three states bjsykz(true) can meet: playing is left alone, paused is resumed with the
// start count still 1, and stopped is started again, making it 2.
TEST_F(SyjmkzTest, MusicPausesAndStartsOnlyWhenNotPlaying) {
  scene_.update();
  kz_->bjsykz(true);  // already playing: left alone
  EXPECT_EQ(of(kz_->bjyy).starts, 1);
  kz_->bjsykz(false);
  EXPECT_FALSE(kz_->bjyy->is_playing());
  EXPECT_TRUE(kz_->bjyy->is_paused());
  kz_->bjsykz(true);  // resumes where it was
  EXPECT_TRUE(kz_->bjyy->is_playing());
  EXPECT_EQ(of(kz_->bjyy).starts, 1);

  audio_.finish(kz_->bjyy);  // stopped without a pause (e.g. by the device): started afresh
  kz_->bjsykz(true);
  EXPECT_TRUE(kz_->bjyy->is_playing());
  EXPECT_EQ(of(kz_->bjyy).starts, 2);
}

// The splash and the music control silence independently: sy(true) must not undo a pause made
// while the panel was inactive.
TEST_F(SyjmkzTest, MusicPausedDuringASplashStaysPausedAfterIt) {
  scene_.update();
  kz_->sy(false);
  kz_->bjsykz(false);
  kz_->sy(true);
  EXPECT_FALSE(kz_->bjyy->is_playing());
  kz_->bjsykz(true);
  EXPECT_TRUE(kz_->bjyy->is_playing());
}

// The bare object has no children to bind, so all three pointers stay null and each method has to
// cope with that; sy still switches the object itself.
TEST_F(SyjmkzTest, WithoutPlayersEveryCallDoesNothing) {
  eng::GameObject& bare = scene_.create("syjm");
  syjmkz& kz = bare.add_component<syjmkz>();
  kz.uicsh();
  EXPECT_EQ(kz.bjyy, nullptr);
  EXPECT_EQ(kz.uiyx, nullptr);
  EXPECT_EQ(kz.txsy, nullptr);
  kz.yxkg(true);
  kz.uiyxbf("Click");
  kz.txsybf("Shoot", true);
  kz.bjsykz(true);
  kz.bjsykz(false);
  kz.sy(false);
  EXPECT_FALSE(bare.active_self());
  kz.sy(true);
  EXPECT_TRUE(bare.active_self());
}

// Reads a little-endian field of a WAV header.
std::uint32_t field(const std::string& d, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  // Goes from the highest byte down: bytes 16, 0 give 0, then 0 << 8 | 16 = 16. The cast keeps
  // bytes of 0x80 and above from being sign-extended.
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(d[at + i]);
  return v;
}

TEST(SoundClipFiles, EveryClipTheGamePlaysIsAPackagedWav) {
  yxsj::reset();
  // Fills yxsj::uiyx from the real packaged resources, which the count below checks by bare name.
  yxsj::jzzy();
  std::vector<std::string> names = kUiClips;
  names.insert(names.end(), kEffectClips.begin(), kEffectClips.end());
  names.push_back("Bgm");
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    const eng::AudioClip* c = eng::Resources::clip("uiyx/" + n);
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->length, 0.0f);
    EXPECT_EQ(yxsj::uiyx.count(n), 1u);
    std::ifstream in(c->file, std::ios::binary);
    std::string head(44, '\0');
    // The fields read below all lie in the first 44 bytes; a shorter file fails here and ends the
    // test.
    ASSERT_TRUE(in.read(head.data(), 44));
    EXPECT_EQ(head.substr(0, 4), "RIFF");
    // Matching "fmt " right after "WAVE" pins the format chunk to the front, which the fixed
    // offsets 20, 22 and 34 rely on.
    EXPECT_EQ(head.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(field(head, 20, 2), 1u);   // PCM
    EXPECT_EQ(field(head, 22, 2), 1u);   // mono
    EXPECT_EQ(field(head, 34, 2), 16u);  // 16-bit
  }
  // The music is a tune to loop, not a jingle.
  EXPECT_GE(eng::Resources::clip("uiyx/Bgm")->length, 20.0f);
  yxsj::reset();
}

}  // namespace
}  // namespace game
