/*
 * Plays sources through SDL_mixer, where a source keeps its channel from its first successful play
 * until forget, even while silent. play fetches the decoded chunk, claims a channel, sets the
 * volume and starts it; the other calls do nothing for a source without a channel. owners_ and
 * AudioSource::channel must agree, and channel_of checks both. owners_ holds raw pointers that the
 * destructor writes through, so a source must be forgotten before it is destroyed.
 */
#include "engine/sdl/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sdl/alsa_messages.h"

namespace eng::sdl {
namespace {
constexpr int kFirstChannels = 8;
int mixer_volume(const AudioSource& s) {
  return static_cast<int>(std::lround(s.volume() * MIX_MAX_VOLUME));
}
}  // namespace

MixerOutput::MixerOutput() {
  route_alsa_messages_to_log();  // no sound card: our one warning below, not ALSA's dozen lines
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warn(std::string("audio: no audio system (") + SDL_GetError() + ") — the game goes on silent");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::warn(std::string("audio: cannot open a device (") + Mix_GetError() + ") — the game goes on silent");
    // Undoes the steps already taken, because the destructor returns early when open_ is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Sized by the number of channels the mixer reports, which need not be the number asked for.
  owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), nullptr);
  open_ = true;
}

MixerOutput::~MixerOutput() {
  // Stands before the open_ test because a closed output can be the current one too.
  if (&AudioOutput::current() == this) AudioOutput::set_current(nullptr);
  if (!open_) return;
  // Playback on all channels stops first, as the chunks freed below may still be sounding.
  Mix_HaltChannel(-1);
  for (AudioSource* s : owners_)
    if (s) s->channel = -1;
  for (const auto& [clip, path] : assigned_) {
    // Resources may have been cleared since: only a clip it still holds is touched.
    const AudioClip* live = Resources::clip(path);
    // The stored pointer is only compared, never followed, since its clip may be gone. The ours_
    // test spares a chunk set by another output.
    if (live == clip && ours_.count(live->chunk)) live->chunk = nullptr;
  }
  for (const auto& [file, c] : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerOutput::channel_of(const AudioSource& s) const {
  const int ch = s.channel;
  return ch >= 0 && ch < static_cast<int>(owners_.size()) && owners_[static_cast<std::size_t>(ch)] == &s ? ch : -1;
}

int MixerOutput::claim_channel(AudioSource& s) {
  if (const int ch = channel_of(s); ch >= 0) return ch;
  std::size_t free = 0;
  while (free < owners_.size() && owners_[free]) ++free;
  // All channels taken: the number is doubled, 8 to 16. If the mixer grants no more, free still
  // equals the size and the claim fails with -1.
  if (free == owners_.size())
    owners_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(owners_.size() * 2))), nullptr);
  if (free >= owners_.size()) return -1;
  owners_[free] = &s;
  s.channel = static_cast<int>(free);
  return s.channel;
}

void* MixerOutput::chunk(const AudioClip& clip) {
  // A chunk left on the clip by another output is not in ours_, so the clip is looked up again
  // here.
  if (clip.chunk && ours_.count(clip.chunk)) return clip.chunk;
  // Keyed by file, so clips naming the same file share one decoded chunk.
  auto it = chunks_.find(clip.file);
  if (it == chunks_.end()) {
    Mix_Chunk* c = Mix_LoadWAV(clip.file.c_str());
    if (c)
      ours_.insert(c);
    else
      Log::warn("audio: cannot load " + clip.file + ": " + Mix_GetError());
    it = chunks_.emplace(clip.file, c).first;  // a failed file is remembered too: tried once
  }
  clip.chunk = it->second;
  assigned_[&clip] = clip.path;
  return it->second;
}

void MixerOutput::play(AudioSource& s) {
  if (!open_ || !s.clip) return;
  auto* c = static_cast<Mix_Chunk*>(chunk(*s.clip));
  // Tested before claiming, so a clip that would not load takes up no channel.
  if (!c) return;
  const int ch = claim_channel(s);
  if (ch < 0) return;
  // A mixer channel keeps the volume of its last use, so it is set before each start.
  Mix_Volume(ch, mixer_volume(s));
  // The last argument counts repeats: -1 loops without end, 0 plays once.
  Mix_PlayChannel(ch, c, s.loop ? -1 : 0);
}

void MixerOutput::stop(AudioSource& s) {
  if (const int ch = channel_of(s); ch >= 0) Mix_HaltChannel(ch);
}

void MixerOutput::pause(AudioSource& s) {
  if (const int ch = channel_of(s); ch >= 0) Mix_Pause(ch);
}

void MixerOutput::resume(AudioSource& s) {
  if (const int ch = channel_of(s); ch >= 0) Mix_Resume(ch);
}

void MixerOutput::set_volume(AudioSource& s) {
  if (const int ch = channel_of(s); ch >= 0) Mix_Volume(ch, mixer_volume(s));
}

bool MixerOutput::is_playing(const AudioSource& s) const {
  const int ch = channel_of(s);
  // Mix_Playing also counts a paused channel as playing, hence the second test.
  return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

void MixerOutput::forget(AudioSource& s) {
  const int ch = channel_of(s);
  if (ch < 0) return;
  // Halted before the channel is marked free, so its next owner does not inherit the sound.
  Mix_HaltChannel(ch);
  owners_[static_cast<std::size_t>(ch)] = nullptr;
  s.channel = -1;
}

}  // namespace eng::sdl
