// A stand-in audio output for screen tests: it plays nothing and remembers, per audio player,
// what was asked of it (clip and looping at the last start, starts, pauses, volume).
#pragma once
#include <map>

#include "engine/widgets.h"

namespace game::test {

class RecordingAudio : public eng::AudioOutput {
 public:
  struct Player {
    const eng::AudioClip* clip = nullptr;  // clip at the last start
    bool loop = false;                     // looping at the last start
    int starts = 0;
    bool playing = false;
    bool paused = false;
    float volume = 1;
  };

  RecordingAudio() { eng::AudioOutput::set_current(this); }
  ~RecordingAudio() override { eng::AudioOutput::set_current(nullptr); }
  RecordingAudio(const RecordingAudio&) = delete;
  RecordingAudio& operator=(const RecordingAudio&) = delete;

  const Player& of(const eng::AudioSource* s) { return players_[s]; }
  // A one-shot that runs out on its own.
  void finish(const eng::AudioSource* s) { players_[s].playing = false; }

  void play(eng::AudioSource& s) override {
    Player& p = players_[&s];
    p.clip = s.clip;
    p.loop = s.loop;
    ++p.starts;
    p.playing = true;
    p.paused = false;
    p.volume = s.volume();
  }
  void stop(eng::AudioSource& s) override { players_[&s].playing = players_[&s].paused = false; }
  void pause(eng::AudioSource& s) override { players_[&s].paused = players_[&s].playing; }
  void resume(eng::AudioSource& s) override { players_[&s].paused = false; }
  void set_volume(eng::AudioSource& s) override { players_[&s].volume = s.volume(); }
  bool is_playing(const eng::AudioSource& s) const override {
    const auto it = players_.find(&s);
    return it != players_.end() && it->second.playing && !it->second.paused;
  }
  void forget(eng::AudioSource& s) override { players_.erase(&s); }

 private:
  std::map<const eng::AudioSource*, Player> players_;
};

}  // namespace game::test
