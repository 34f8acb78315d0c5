// The game's sound clips: one recipe per clip name, each a short program over the building blocks.
#pragma once
#include <string>
#include <vector>

#include "tools/synth/dsp.h"

namespace synth {

struct Recipe {
  std::string name;          // clip name = file name without ".wav"
  Buffer (*make)(Rng& rng);  // returns the finished clip
};

std::vector<Recipe> ui_recipes();      // Click, Win, Merge, Push, Blast
std::vector<Recipe> effect_recipes();  // Smoke … Revive (one-shots)
std::vector<Recipe> loop_recipes();    // GetMagic and the background music Bgm (seamless loops)

}  // namespace synth
