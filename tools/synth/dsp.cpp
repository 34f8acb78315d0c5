/*
 * Turns note and noise descriptions into sample buffers, then filters, mixes and levels them. A
 * clip usually starts in tone, bell or burst, is layered with add or add_wrapped, may gain echoes,
 * and ends in finish or finish_loop. Tones and shaped bursts take their level from one envelope
 * function, and gliding pitches and cutoffs share one exponential curve. Filter state lives only
 * for one call, so the generator passed in by the caller is the only state carried between calls.
 */
#include "tools/synth/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kNyquist = kRate / 2.0;

// Exponential glide from a to b at fraction x of the way.
double glide(double a, double b, double x) {
  // Equal ratios take equal time: 2200 to 1500 is about 1817 halfway, not 1850. A target of zero
  // or less means no glide and also keeps the power well defined.
  return b <= 0 || a == b ? a : a * std::pow(b / a, x);
}

// One sample of a band-limited wave at phase ph (cycles) for a fundamental f: partials stop
// below the Nyquist frequency, so high notes and sweeps do not alias into whistles.
double wave_at(Wave w, double ph, double f) {
  const double x = 2 * std::numbers::pi * ph;
  if (w == Wave::Sine) return std::sin(x);
  // At 523 Hz this allows partials up to the 18th; the floor of 1 keeps the fundamental however
  // high the note.
  const int top = std::max(1, static_cast<int>(kNyquist * 0.9 / f));
  double v = 0;
  switch (w) {
    case Wave::Triangle:
      for (int k = 1, s = 1; k <= top; k += 2, s = -s) v += s * std::sin(k * x) / (k * k);
      return v * 8 / (std::numbers::pi * std::numbers::pi);
    case Wave::Square:
      for (int k = 1; k <= top; k += 2) v += std::sin(k * x) / k;
      return v * 4 / std::numbers::pi;
    case Wave::Saw:
      for (int k = 1; k <= top; ++k) v += std::sin(k * x) / k;
      return v * 2 / std::numbers::pi;
    case Wave::Sine:
      break;
  }
  return v;
}

// Attack, decay and release multiply, so they may overlap in a short sound. With an attack the
// first sample is zero; the last stays just above zero, as left is still one sample there.
double envelope(int i, int n, double attack, double decay, double release) {
  const double t = static_cast<double>(i) / kRate;
  const double left = static_cast<double>(n - i) / kRate;
  double e = attack > 0 && t < attack ? t / attack : 1;
  if (decay > 0) e *= std::exp(-t / decay);
  if (release > 0 && left < release) e *= left / release;
  return e;
}

double peak_of(const Buffer& b) {
  double p = 0;
  for (float v : b) p = std::max(p, static_cast<double>(std::fabs(v)));
  return p;
}

void scale_to(Buffer& b, double peak) {
  const double p = peak_of(b);
  if (p <= 0) return;
  for (float& v : b) v = static_cast<float>(v * peak / p);
}

// One step of the zero-delay-feedback state-variable filter.
struct Svf {
  double ic1 = 0, ic2 = 0;
  double step(double v0, double fc, double q, Pass pass) {
    // Capping the cutoff below Nyquist keeps the tangent finite and positive. The coefficients are
    // recomputed for every sample, which lets the cutoff move while ic1 and ic2 carry on.
    const double g = std::tan(std::numbers::pi * std::min(fc, kNyquist * 0.95) / kRate);
    const double k = 1 / q;
    const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const double v3 = v0 - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    if (pass == Pass::Low) return v2;
    if (pass == Pass::Band) return v1;
    return v0 - k * v1 - v2;
  }
};

}  // namespace

int samples(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}
double midi_hz(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12);
}

double Rng::uniform() {
  s_ ^= s_ >> 12;
  s_ ^= s_ << 25;
  s_ ^= s_ >> 27;
  // The top 53 bits over 2^53 fill a double exactly and never reach 1. The shifts would leave a
  // zero state at zero, hence the constructor's substitute for a zero seed.
  return static_cast<double>((s_ * 0x2545f4914f6cdd1dull) >> 11) / 9007199254740992.0;
}

Buffer tone(const Tone& t) {
  const int n = samples(t.length);
  Buffer b(n);
  double ph = 0;
  for (int i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) / n;
    double f = glide(t.freq, t.freq_end, x);
    if (t.vibrato_hz > 0) {
      // The vibrato fades in over the first 0.15 s, as a player would add it.
      const double depth = t.vibrato_semitones * std::min(1.0, i / (0.15 * kRate));
      f *= std::pow(2.0, depth * std::sin(2 * std::numbers::pi * t.vibrato_hz * i / kRate) / 12);
    }
    b[i] = static_cast<float>(t.gain * envelope(i, n, t.attack, t.decay, t.release) * wave_at(t.wave, ph, f));
    // Phase is accumulated from the current pitch, so glides and vibrato bend the wave without
    // jumps. Dropping whole cycles is harmless because partials are integer multiples of the
    // fundamental.
    ph += f / kRate;
    ph -= std::floor(ph);
  }
  return b;
}

Buffer bell(double freq, double length, double decay, const std::vector<double>& ratios, double gain) {
  Buffer b(samples(length));
  double level = 1;
  for (std::size_t p = 0; p < ratios.size(); ++p) {
    const double f = freq * ratios[p];
    // Ratios must be in ascending order, since the first one too high ends the bell.
    if (f >= kNyquist * 0.9) break;
    Tone part;
    part.freq = f;
    part.length = length;
    part.attack = 0.002;
    // With decay 0.2 the first three partials get 0.2, 0.111 and 0.077 s, at levels 1, 0.5 and
    // 0.25.
    part.decay = decay / (1 + 0.8 * static_cast<double>(p));
    part.gain = gain * level;
    add(b, tone(part), 0);
    level *= 0.5;
  }
  return b;
}

Buffer noise(double length, Rng& rng) {
  Buffer b(samples(length));
  // Takes one draw per sample, so changing a length alters everything drawn later from the same
  // generator.
  for (float& v : b) v = static_cast<float>(rng.bipolar());
  return b;
}

Buffer burst(Rng& rng, double length, Pass pass, double from, double to, double q, double attack, double decay) {
  Buffer b = noise(length, rng);
  filter(b, pass, from, to, q);
  // Shaping after filtering lets the envelope fade the filter's ringing too. A 0.012 s grain gets
  // a 0.003 s release, while long bursts get 0.02 s.
  shape(b, attack, decay, std::min(0.02, length / 4));
  return b;
}

void shape(Buffer& b, double attack, double decay, double release) {
  const int n = static_cast<int>(b.size());
  for (int i = 0; i < n; ++i) b[i] = static_cast<float>(b[i] * envelope(i, n, attack, decay, release));
}

void filter(Buffer& b, Pass pass, double from, double to, double q) {
  Svf s;
  const double n = static_cast<double>(b.size());
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] = static_cast<float>(s.step(b[i], glide(from, to, static_cast<double>(i) / n), q, pass));
}

void filter_loop(Buffer& b, Pass pass, double cutoff, double q) {
  Svf s;
  // This pass discards its output and only settles the state; b must stay unmodified until the
  // second pass.
  for (float v : b) s.step(v, cutoff, q, pass);
  for (float& v : b) v = static_cast<float>(s.step(v, cutoff, q, pass));
}

void add(Buffer& dst, const Buffer& src, double at, double gain) {
  // The offset becomes unsigned, so at must not be negative.
  const std::size_t off = static_cast<std::size_t>(samples(at));
  if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[off + i] += static_cast<float>(src[i] * gain);
}

void add_wrapped(Buffer& loop, const Buffer& src, double at, double gain) {
  // An empty loop would make the modulo below divide by zero.
  if (loop.empty()) return;
  const std::size_t n = loop.size();
  const std::size_t off = static_cast<std::size_t>(samples(at)) % n;
  for (std::size_t i = 0; i < src.size(); ++i) loop[(off + i) % n] += static_cast<float>(src[i] * gain);
}

void echo(Buffer& b, double delay, double feedback, int repeats) {
  // Repeats are taken from a copy, so they don't echo earlier repeats. Feedback 0.25 with two
  // repeats gives gains 0.25 and 0.0625.
  const Buffer dry = b;
  double g = 1;
  for (int r = 1; r <= repeats; ++r) add(b, dry, delay * r, g *= feedback);
}

void echo_wrapped(Buffer& b, double delay, double feedback, int repeats) {
  const Buffer dry = b;
  double g = 1;
  for (int r = 1; r <= repeats; ++r) add_wrapped(b, dry, delay * r, g *= feedback);
}

void finish(Buffer& b, double peak) {
  const double p = peak_of(b);
  if (p <= 0) return;
  // Below -60 dB of the peak the tail is inaudible: cut it, keeping 20 ms to fade out over.
  std::size_t end = b.size();
  while (end > 0 && std::fabs(b[end - 1]) < p * 0.001) --end;
  b.resize(std::min(b.size(), end + static_cast<std::size_t>(samples(0.02))));
  const int fade = std::min(static_cast<int>(b.size()), samples(0.02));
  // Runs backwards from the final sample, which becomes exactly zero.
  for (int i = 0; i < fade; ++i) b[b.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / fade);
  // Scaling comes last because the trim and fade can lower the peak.
  scale_to(b, peak);
}

void finish_loop(Buffer& b, double peak) {
  scale_to(b, peak);
}

}  // namespace synth
