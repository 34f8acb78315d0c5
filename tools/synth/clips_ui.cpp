// Interface sounds: a tiny click for every button, a fanfare for a won level, a bright rising
// chime for a merge, an upward whoosh for the push-up prop and a sparkling pop for the merge prop.
#include "tools/synth/clips.h"

namespace synth {

namespace {

Buffer click(Rng& rng) {
  Buffer b = tone({.freq = 2200, .freq_end = 1500, .length = 0.03, .attack = 0.0008, .decay = 0.006, .release = 0.005});
  add(b, burst(rng, 0.012, Pass::High, 3000, 3000, 0.7, 0.0005, 0.002), 0, 0.3);
  finish(b, 0.45);
  return b;
}

Buffer win(Rng&) {
  Buffer b;
  // C major arpeggio climbing into a held chord with a little vibrato and a bell on top.
  const double run[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    add(b, tone({.wave = Wave::Triangle, .freq = midi_hz(run[i]), .length = 0.25, .attack = 0.004, .decay = 0.12}),
        i * 0.09, 0.6);
  }
  for (double n : {72.0, 76.0, 79.0, 84.0}) {
    add(b,
        tone({.wave = Wave::Triangle,
              .freq = midi_hz(n),
              .length = 0.95,
              .attack = 0.01,
              .decay = 0.45,
              .release = 0.1,
              .vibrato_hz = 5.5,
              .vibrato_semitones = 0.1}),
        0.27, 0.35);
  }
  add(b, bell(midi_hz(96), 0.6, 0.2, {1, 2, 3}, 0.35), 0.27);
  echo(b, 0.12, 0.25, 2);
  finish(b, 0.85);
  return b;
}

Buffer merge(Rng&) {
  Buffer b = tone({.wave = Wave::Triangle,
                   .freq = 520,
                   .freq_end = 1040,
                   .length = 0.16,
                   .attack = 0.003,
                   .decay = 0.08,
                   .gain = 0.7});
  add(b, tone({.freq = 1040, .freq_end = 2080, .length = 0.16, .attack = 0.003, .decay = 0.06, .gain = 0.3}), 0);
  add(b, bell(midi_hz(88), 0.35, 0.12, {1, 2, 3}, 0.4), 0.08);
  echo(b, 0.07, 0.2, 1);
  finish(b, 0.8);
  return b;
}

Buffer push(Rng& rng) {
  Buffer b = burst(rng, 0.5, Pass::Band, 300, 2500, 1.2, 0.15, 0);
  shape(b, 0, 0, 0.25);  // the rush thins out rather than stopping
  add(b, tone({.freq = 180, .freq_end = 520, .length = 0.45, .attack = 0.05, .decay = 0.25, .gain = 0.5}), 0);
  finish(b, 0.8);
  return b;
}

Buffer blast(Rng& rng) {
  Buffer b = tone({.freq = 160, .freq_end = 45, .length = 0.35, .attack = 0.002, .decay = 0.1});
  add(b, burst(rng, 0.5, Pass::Low, 4000, 300, 0.8, 0.001, 0.09), 0, 0.8);
  // Sparkles from the major pentatonic, so the pop ends bright rather than harsh.
  const double scale[] = {84, 86, 88, 91, 93, 96, 98, 100};
  for (int i = 0; i < 6; ++i) {
    const double n = scale[static_cast<int>(rng.uniform() * 8)];
    add(b, bell(midi_hz(n), 0.25, 0.07, {1, 2.7}, 0.25), 0.03 + i * 0.04);
  }
  finish(b, 0.85);
  return b;
}

}  // namespace

std::vector<Recipe> ui_recipes() {
  return {{"Click", click}, {"Win", win}, {"Merge", merge}, {"Push", push}, {"Blast", blast}};
}

}  // namespace synth
