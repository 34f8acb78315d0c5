// Effect sounds of the board: a smoke puff when a panel opens, the launch swish, the thud of a
// block stopping, the low bomb, the lock opening, bricks crumbling, ice, speed-up, coins,
// diamonds/quests and the revive swell.
#include "tools/synth/clips.h"

namespace synth {

namespace {

// Builds the board's one-shot effects by layering short tones, bells and filtered noise in a
// buffer, each layer placed by a start time in seconds and a gain. A filter or echo acts on what
// the buffer holds at that moment, so its place among the add calls shapes the sound. Each recipe
// calls finish last, with its own figure from 0.7 to 0.9, and effect_recipes pairs the functions
// with their clip names.
Buffer smoke(Rng& rng) {
  Buffer b = burst(rng, 0.6, Pass::Low, 1800, 400, 0.8, 0.03, 0.15);
  finish(b, 0.7);
  return b;
}

Buffer shoot(Rng& rng) {
  Buffer b = tone({.wave = Wave::Square,
                   .freq = 330,
                   .freq_end = 990,
                   .length = 0.12,
                   .attack = 0.002,
                   .decay = 0.05,
                   .gain = 0.4});
  // Softens the square wave before the noise goes in; filtering later would also dull the swish,
  // whose band climbs to 4000 Hz.
  filter(b, Pass::Low, 3000, 3000);
  add(b, burst(rng, 0.12, Pass::Band, 1500, 4000, 1.5, 0.002, 0.04), 0, 0.3);
  finish(b, 0.7);
  return b;
}

// Three layers start together and fuse into one hit. The knock ends after 0.08 s and the noise
// after 0.1 s, leaving the falling low tone as the body.
Buffer slam(Rng& rng) {
  Buffer b = tone({.freq = 140, .freq_end = 55, .length = 0.25, .attack = 0.001, .decay = 0.07});
  add(b, tone({.wave = Wave::Triangle, .freq = 300, .freq_end = 120, .length = 0.08, .attack = 0.001, .decay = 0.02}),
      0, 0.3);
  add(b, burst(rng, 0.1, Pass::Low, 1200, 300, 0.7, 0.001, 0.02), 0, 0.5);
  finish(b, 0.8);
  return b;
}

Buffer bomb(Rng& rng) {
  Buffer b = tone({.freq = 90, .freq_end = 28, .length = 1.2, .attack = 0.003, .decay = 0.35, .release = 0.2});
  // Both noise layers last 1.4 s against 1.2 s for the tone, so the blast trails off in noise and
  // not in a pitch.
  add(b, burst(rng, 1.4, Pass::Low, 2500, 150, 0.9, 0.002, 0.3), 0, 0.9);
  add(b, burst(rng, 1.4, Pass::Low, 200, 200, 1.0, 0.01, 0.5), 0, 0.6);  // the rumble after
  finish(b, 0.9);
  return b;
}

// Two clicks 0.07 s apart are the mechanism turning; the bells at 0.12 and 0.2 s, a fifth apart
// (84 and 91), say that it opened.
Buffer unlock(Rng& rng) {
  Buffer b;
  for (double at : {0.0, 0.07}) {
    add(b, burst(rng, 0.02, Pass::High, 3000, 3000, 0.7, 0.0005, 0.004), at, 0.5);
    add(b, tone({.wave = Wave::Square, .freq = 1800, .length = 0.02, .attack = 0.0005, .decay = 0.005}), at, 0.2);
  }
  add(b, bell(midi_hz(84), 0.5, 0.2, {1, 2, 3.01}, 0.5), 0.12);
  add(b, bell(midi_hz(91), 0.5, 0.2, {1, 2, 3.01}, 0.4), 0.2);
  finish(b, 0.8);
  return b;
}

Buffer unblock(Rng& rng) {
  // Bits of brick: short noise grains at scattered pitches and moments over a small thump.
  Buffer b = tone({.freq = 220, .freq_end = 90, .length = 0.12, .attack = 0.001, .decay = 0.04, .gain = 0.6});
  for (int i = 0; i < 10; ++i) {
    const double at = rng.between(0, 0.22);
    // Kept in a variable because it is both ends of the band: a grain holds its pitch while the
    // next one gets another.
    const double f = rng.between(600, 2500);
    add(b, burst(rng, 0.05, Pass::Band, f, f, 3, 0.001, 0.012), at, rng.between(0.3, 0.7));
  }
  finish(b, 0.75);
  return b;
}

Buffer frozen(Rng& rng) {
  // Glassy, inharmonic partials, a falling whistle and a crackle of ice.
  const std::vector<double> glass = {1, 2.32, 4.25, 6.63};
  // Notes 96, 100 and 103 form a major chord, entering 0.06 s apart and ever quieter, so the glass
  // seems to spread.
  Buffer b = bell(midi_hz(96), 0.9, 0.35, glass, 0.6);
  add(b, bell(midi_hz(100), 0.9, 0.35, glass, 0.4), 0.06);
  add(b, bell(midi_hz(103), 0.9, 0.35, glass, 0.3), 0.12);
  add(b, burst(rng, 0.6, Pass::High, 5000, 5000, 0.7, 0.002, 0.12), 0, 0.25);
  add(b, tone({.freq = 3500, .freq_end = 1800, .length = 0.5, .attack = 0.01, .decay = 0.15, .gain = 0.15}), 0);
  echo(b, 0.09, 0.3, 3);
  finish(b, 0.75);
  return b;
}

// A major arpeggio climbing two octaves, 72 to 96. Notes last 0.08 s but start every 0.045 s, so
// they overlap into one run of 0.35 s. The loop bound must match the length of run.
Buffer fast(Rng&) {
  Buffer b;
  const double run[] = {72, 76, 79, 84, 88, 91, 96};
  for (int i = 0; i < 7; ++i)
    add(b, tone({.wave = Wave::Square, .freq = midi_hz(run[i]), .length = 0.08, .attack = 0.002, .decay = 0.03}),
        i * 0.045, 0.35);
  filter(b, Pass::Low, 5000, 5000);
  finish(b, 0.7);
  return b;
}

Buffer coin(Rng&) {
  // The familiar two-note ding, B5 then E6, with a faint sparkle above.
  Buffer b = tone({.wave = Wave::Square, .freq = 988, .length = 0.07, .attack = 0.001, .release = 0.005, .gain = 0.35});
  add(b, tone({.wave = Wave::Square, .freq = 1319, .length = 0.4, .attack = 0.001, .decay = 0.12, .gain = 0.35}), 0.07);
  // Note 100 is an octave above the second ding. Its upper partial, near 5270 Hz, still passes
  // under the 6000 Hz filter that follows.
  add(b, bell(midi_hz(100), 0.3, 0.08, {1, 2}, 0.15), 0.09);
  filter(b, Pass::Low, 6000, 6000);
  finish(b, 0.75);
  return b;
}

Buffer quest(Rng&) {
  Buffer b;
  const double run[] = {79, 83, 86};  // G5 B5 D6
  for (int i = 0; i < 3; ++i) {
    // The bells ring for 0.8 s but start 0.1 s apart, so the three notes pile up into a chord.
    add(b, bell(midi_hz(run[i]), 0.8, 0.3, {1, 2, 3, 4.2}, 0.5), i * 0.1);
    add(b, tone({.freq = midi_hz(run[i] + 12), .length = 0.3, .attack = 0.002, .decay = 0.1, .gain = 0.15}), i * 0.1);
  }
  echo(b, 0.15, 0.25, 2);
  finish(b, 0.8);
  return b;
}

Buffer revive(Rng& rng) {
  Buffer b = tone(
      {.wave = Wave::Saw, .freq = 200, .freq_end = 800, .length = 0.6, .attack = 0.05, .release = 0.1, .gain = 0.3});
  // Opens from 800 to 4000 Hz as the saw rises two octaves, so the swell brightens too. The layers
  // added below are not affected.
  filter(b, Pass::Low, 800, 4000);
  add(b, burst(rng, 0.6, Pass::Band, 400, 3000, 1.0, 0.3, 0), 0, 0.2);
  // The chord enters at 0.5 s, while the 0.6 s sweep is in its 0.1 s release, so one hands over to
  // the other without a gap.
  for (double n : {72.0, 76.0, 79.0, 84.0}) {
    add(b,
        tone({.wave = Wave::Triangle,
              .freq = midi_hz(n),
              .length = 0.9,
              .attack = 0.05,
              .decay = 0.5,
              .release = 0.1,
              .vibrato_hz = 5,
              .vibrato_semitones = 0.12}),
        0.5, 0.3);
  }
  add(b, bell(midi_hz(96), 0.6, 0.2, {1, 2, 3}, 0.3), 0.5);
  echo(b, 0.13, 0.25, 2);
  finish(b, 0.85);
  return b;
}

}  // namespace

// Recipes are held as plain function pointers, so a new effect must take Rng& even if it uses no
// noise, as fast, coin and quest do.
std::vector<Recipe> effect_recipes() {
  return {{"Smoke", smoke},   {"Shoot", shoot},     {"Slam", slam},     {"Bomb", bomb},
          {"Unlock", unlock}, {"Unblock", unblock}, {"Frozen", frozen}, {"Fast", fast},
          {"Coin", coin},     {"Quest", quest},     {"Revive", revive}};
}

}  // namespace synth
