// The synthesiser's building blocks: a seeded noise source, band-limited oscillators with pitch
// sweeps and envelopes, a state-variable filter, mixing (also wrapped around a loop, so that
// tails crossing the end come back in at the start), echoes and the final level.
#pragma once
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 22050;  // samples per second of every clip: small files, ample for a phone speaker
using Buffer = std::vector<float>;

int samples(double seconds);
double midi_hz(double note);  // 69 = A4 = 440 Hz

// A small, fast generator with a fixed seed: the same seed gives the same clip, byte for byte.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed ? seed : 0x9e3779b97f4a7c15ull) {}
  double uniform();  // [0, 1)
  double between(double a, double b) { return a + (b - a) * uniform(); }
  double bipolar() { return between(-1, 1); }

 private:
  std::uint64_t s_;
};

enum class Wave { Sine, Triangle, Square, Saw };
enum class Pass { Low, Band, High };  // which output of a filter

// One pitched note. The pitch glides exponentially from freq to freq_end over the note (no glide
// when freq_end is 0); the level rises over attack, falls exponentially with time constant decay
// (held when decay is 0) and fades out over the last `release` seconds.
struct Tone {
  Wave wave = Wave::Sine;
  double freq = 440;
  double freq_end = 0;
  double length = 0.2;
  double attack = 0.004;
  double decay = 0;
  double release = 0.02;
  double gain = 1;
  double vibrato_hz = 0;
  double vibrato_semitones = 0;
};
Buffer tone(const Tone& t);

// A bell: decaying sine partials at the given frequency ratios (each one fainter and shorter).
Buffer bell(double freq, double length, double decay, const std::vector<double>& ratios, double gain);

// White noise of a length, from rng.
Buffer noise(double length, Rng& rng);

// Filtered noise with an envelope: a puff, a hiss, a crackle grain (no decay when decay is 0).
Buffer burst(Rng& rng, double length, Pass pass, double from, double to, double q, double attack, double decay);

// Envelope on an existing buffer, in the same terms as Tone.
void shape(Buffer& b, double attack, double decay, double release);

// State-variable filter whose cutoff glides exponentially from `from` to `to` Hz over the buffer.
void filter(Buffer& b, Pass pass, double from, double to, double q = 0.707);
// The same, run round a loop twice so the filter's state is settled when the loop restarts.
void filter_loop(Buffer& b, Pass pass, double cutoff, double q = 0.707);

// Adds src into dst at `at` seconds, times gain; dst grows as needed.
void add(Buffer& dst, const Buffer& src, double at, double gain = 1);
// Adds src into a loop of fixed length; whatever passes the end continues from the start.
void add_wrapped(Buffer& loop, const Buffer& src, double at, double gain = 1);

// Repeats of the whole buffer, each `delay` later and `feedback` times quieter; grows the buffer.
void echo(Buffer& b, double delay, double feedback, int repeats);
// The same inside a loop: the repeats wrap round, so the loop stays seamless.
void echo_wrapped(Buffer& b, double delay, double feedback, int repeats);

// One-shot clip: trims the silent tail, fades the last few milliseconds, scales to `peak`.
void finish(Buffer& b, double peak);
// Loop: only scales to `peak` (no fades, which would click at the seam).
void finish_loop(Buffer& b, double peak);

}  // namespace synth
