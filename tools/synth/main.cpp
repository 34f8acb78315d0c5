// tool_synth — the game's sound synthesiser: writes every clip of the sound folder as a 16-bit
// PCM mono WAV file at 22.05 kHz.
//
//   ninja -C build-sound tool_synth && build-sound/tools/tool_synth            (writes resources/uiyx)
//   build-sound/tools/tool_synth OUT_DIR [NAME …]                            (elsewhere, or only some)
//
// Every clip draws its noise from a seed fixed by its name, so a re-run writes identical bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/synth/clips.h"
#include "tools/synth/wav.h"

namespace {

// FNV-1a of the clip name: a stable seed per clip, so adding a clip never changes the others.
std::uint64_t seed_of(const std::string& name) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

double peak_of(const synth::Buffer& b) {
  double p = 0;
  for (float v : b) p = std::fmax(p, std::fabs(v));
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path out = argc > 1 ? fs::path(argv[1]) : fs::path(QUILLABY_RESOURCE_DIR) / "uiyx";
  const std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);

  std::vector<synth::Recipe> all = synth::ui_recipes();
  for (auto* more : {synth::effect_recipes, synth::loop_recipes})
    for (synth::Recipe& r : more()) all.push_back(r);

  std::error_code ec;
  fs::create_directories(out, ec);
  int written = 0;
  for (const synth::Recipe& r : all) {
    if (!only.empty() && std::find(only.begin(), only.end(), r.name) == only.end()) continue;
    synth::Rng rng(seed_of(r.name));
    const synth::Buffer b = r.make(rng);
    const fs::path file = out / (r.name + ".wav");
    if (!synth::write_wav(file.string(), b)) {
      std::fprintf(stderr, "tool_synth: cannot write %s\n", file.string().c_str());
      return 1;
    }
    std::printf("%-9s %7.3f s  peak %.3f  %8zu bytes\n", r.name.c_str(), static_cast<double>(b.size()) / synth::kRate,
                peak_of(b), 44 + b.size() * 2);
    ++written;
  }
  if (written == 0) {
    std::fprintf(stderr, "tool_synth: no clip of that name\n");
    return 1;
  }
  return 0;
}
