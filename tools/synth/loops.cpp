// The two loops: "GetMagic", a shimmer that lasts while a merge prop is held, and "Bgm", the calm
// background tune. Both are built inside a buffer of the loop's exact length with every tail and
// echo wrapped round to the start, so the end flows into the beginning without a seam.
#include <cmath>
#include <numbers>

#include "tools/synth/clips.h"

namespace synth {

namespace {

Buffer get_magic(Rng& rng) {
  constexpr double kLength = 2.0;
  Buffer loop(samples(kLength));
  // A rising and falling run of high bells, one every quarter second.
  const double run[] = {84, 88, 91, 96, 100, 96, 91, 88};
  for (int i = 0; i < 8; ++i) add_wrapped(loop, bell(midi_hz(run[i]), 1.0, 0.3, {1, 2, 3}, 0.35), i * 0.25);
  // A soft held fifth under it, tuned to a whole number of cycles per loop and swelling twice.
  Buffer pad(loop.size());
  for (double n : {72.0, 79.0}) {
    const double f = std::round(midi_hz(n) * kLength) / kLength;
    add(pad, tone({.freq = f, .length = kLength, .attack = 0, .release = 0, .gain = 0.12}), 0);
  }
  for (std::size_t i = 0; i < pad.size(); ++i)
    pad[i] *= static_cast<float>(0.6 + 0.4 * std::sin(2 * std::numbers::pi * 2 * static_cast<double>(i) / pad.size()));
  add(loop, pad, 0);
  // Glitter: tiny airy grains at random moments.
  for (int i = 0; i < 12; ++i)
    add_wrapped(loop, burst(rng, 0.06, Pass::High, 7000, 7000, 0.7, 0.002, 0.015), rng.between(0, kLength), 0.1);
  echo_wrapped(loop, 0.375, 0.3, 3);
  finish_loop(loop, 0.6);
  return loop;
}

// The tune: 8 bars of 4/4 at 80 beats a minute (24 s) in F major, I–vi–IV–V shaped:
// F Dm B♭ C | F Am B♭ C, whose last chord leads back to the first.
constexpr double kBeat = 0.75;
constexpr int kBars = 8;

struct Note {
  double beat;   // from the start of the tune
  double beats;  // how long it is held
  double midi;
};

struct Chord {
  double root;      // bass note
  double tones[4];  // the notes the keys break the chord into
};

const Chord kChords[kBars] = {
    {41, {53, 57, 60, 65}}, {38, {50, 53, 57, 62}}, {34, {46, 50, 53, 58}}, {36, {48, 52, 55, 60}},
    {41, {53, 57, 60, 65}}, {33, {45, 48, 52, 57}}, {34, {46, 50, 53, 58}}, {36, {48, 52, 55, 60}},
};

// The melody, bar by bar (beat within the bar, length in beats, note).
const Note kMelody[] = {
    {0, 1.5, 72},  {1.5, 0.5, 69},  {2, 1, 72},  {3, 1, 77},   // F
    {4, 2, 74},    {6, 1, 72},      {7, 1, 69},                // Dm
    {8, 1.5, 70},  {9.5, 0.5, 72},  {10, 1, 74}, {11, 1, 77},  // B♭
    {12, 2, 76},   {14, 1, 74},     {15, 1, 72},               // C
    {16, 1.5, 69}, {17.5, 0.5, 72}, {18, 2, 77},               // F
    {20, 1, 76},   {21, 1, 74},     {22, 2, 72},               // Am
    {24, 1, 74},   {25, 1, 72},     {26, 1, 70}, {27, 1, 69},  // B♭
    {28, 2.5, 67}, {30.5, 0.5, 69}, {31, 1, 70},               // C, leading home
};

// A soft electric-piano voice: a sine with two quickly fading overtones.
Buffer keys(double n, double length) {
  const double f = midi_hz(n);
  Buffer b = tone({.freq = f, .length = length, .attack = 0.005, .decay = 0.6, .release = 0.05});
  add(b, tone({.freq = 2 * f, .length = length, .attack = 0.003, .decay = 0.2, .release = 0.05, .gain = 0.25}), 0);
  add(b, tone({.freq = 3 * f, .length = length, .attack = 0.002, .decay = 0.1, .release = 0.05, .gain = 0.08}), 0);
  return b;
}

// A breathy, flute-like lead with a gentle vibrato.
Buffer lead(double n, double length) {
  const double f = midi_hz(n);
  Buffer b = tone({.wave = Wave::Triangle,
                   .freq = f,
                   .length = length,
                   .attack = 0.06,
                   .decay = 2.5,
                   .release = 0.12,
                   .vibrato_hz = 5,
                   .vibrato_semitones = 0.15});
  add(b, tone({.freq = f, .length = length, .attack = 0.06, .decay = 2.5, .release = 0.12, .gain = 0.5}), 0);
  return b;
}

// A round bass; its octave overtone lets it be heard on small speakers.
Buffer bass(double n, double length) {
  const double f = midi_hz(n);
  Buffer b = tone({.freq = f, .length = length, .attack = 0.01, .decay = 1.0, .release = 0.08});
  add(b, tone({.freq = 2 * f, .length = length, .attack = 0.01, .decay = 0.5, .release = 0.08, .gain = 0.35}), 0);
  return b;
}

Buffer pad(const double (&tones)[4], double length) {
  Buffer b;
  for (double n : tones)
    add(b, tone({.wave = Wave::Triangle, .freq = midi_hz(n + 12), .length = length, .attack = 0.3, .release = 0.4}), 0);
  return b;
}

Buffer bgm(Rng& rng) {
  const double length = kBars * 4 * kBeat;
  Buffer mix(samples(length));
  Buffer airy(mix.size());  // the voices that get the echo: melody and broken chords

  const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kChords[bar];
    const double t0 = bar * 4 * kBeat;
    for (int e = 0; e < 8; ++e) add_wrapped(airy, keys(c.tones[pattern[e]], 0.9), t0 + e * kBeat / 2, 0.16);
    add_wrapped(mix, bass(c.root, 2 * kBeat), t0, 0.35);
    add_wrapped(mix, bass(c.root + 7, 1.5 * kBeat), t0 + 2 * kBeat, 0.28);
    add_wrapped(mix, bass(c.root, 0.5 * kBeat), t0 + 3.5 * kBeat, 0.25);
    // The second half lifts with a quiet pad.
    if (bar >= 4) add_wrapped(mix, pad(c.tones, 4 * kBeat + 0.3), t0, 0.035);
    // Light rhythm: a soft low thump on each bar, a shaker on the off-beats.
    add_wrapped(mix, tone({.freq = 110, .freq_end = 50, .length = 0.25, .attack = 0.002, .decay = 0.06}), t0, 0.22);
    for (int e = 1; e < 8; e += 2)
      add_wrapped(mix, burst(rng, 0.05, Pass::High, 6000, 6000, 0.7, 0.003, 0.012), t0 + e * kBeat / 2, 0.05);
  }
  for (const Note& n : kMelody) add_wrapped(airy, lead(n.midi, n.beats * kBeat * 0.95), n.beat * kBeat, 0.3);

  echo_wrapped(airy, 0.75 * kBeat, 0.28, 3);
  add(mix, airy, 0);
  filter_loop(mix, Pass::Low, 7000);
  finish_loop(mix, 0.5);
  return mix;
}

}  // namespace

std::vector<Recipe> loop_recipes() {
  return {{"GetMagic", get_magic}, {"Bgm", bgm}};
}

}  // namespace synth
