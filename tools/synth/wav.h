// WAV output: 16-bit PCM, mono, at the synthesiser's sample rate.
#pragma once
#include <string>

#include "tools/synth/dsp.h"

namespace synth {

// Writes b (samples in -1..1, clamped) to path; false when the file cannot be written.
bool write_wav(const std::string& path, const Buffer& b);

}  // namespace synth
