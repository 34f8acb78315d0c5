// MixerOutput: the game's audio through SDL_mixer. Each audio source gets a mixer channel of its
// own (so pausing the music never touches an effect); clips are decoded once and kept on
// AudioClip::chunk. When no audio device opens, it says so once and the game goes on silent.
#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/widgets.h"

namespace eng::sdl {

class MixerOutput : public AudioOutput {
 public:
  // Opens the default audio device; on failure logs one warning and stays closed.
  MixerOutput();
  ~MixerOutput() override;
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  bool is_open() const { return open_; }

  void play(AudioSource& s) override;
  void stop(AudioSource& s) override;
  void pause(AudioSource& s) override;
  void resume(AudioSource& s) override;
  void set_volume(AudioSource& s) override;
  bool is_playing(const AudioSource& s) const override;
  void forget(AudioSource& s) override;

 private:
  // The source's channel, if it holds one of ours (its number may be stale from another output).
  int channel_of(const AudioSource& s) const;
  int claim_channel(AudioSource& s);
  void* chunk(const AudioClip& clip);

  bool open_ = false;
  std::vector<AudioSource*> owners_;                            // by channel; null: free
  std::unordered_map<std::string, void*> chunks_;               // decoded clips by file (null: would not load)
  std::unordered_set<const void*> ours_;                        // the chunks this output decoded
  std::unordered_map<const AudioClip*, std::string> assigned_;  // slots we filled, with the clip's path
};

}  // namespace eng::sdl
