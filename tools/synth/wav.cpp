/*
 * Assembles the header and samples in one string, then writes it to disk in a single call.
 */
#include "tools/synth/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {

namespace {

// WAV stores the low byte first; shifting gives that order on any host.
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool write_wav(const std::string& path, const Buffer& b) {
  const std::uint32_t data = static_cast<std::uint32_t>(b.size() * 2);
  std::string out;
  out.reserve(44 + data);
  out += "RIFF";
  // This size leaves out the first 8 of the 44 header bytes: 100 samples make 200 data bytes and a
  // value of 236.
  put32(out, 36 + data);
  out += "WAVEfmt ";
  put32(out, 16);         // size of the format block
  put16(out, 1);          // PCM
  put16(out, 1);          // mono
  put32(out, kRate);      // samples per second
  put32(out, kRate * 2);  // bytes per second
  put16(out, 2);          // bytes per sample frame
  put16(out, 16);         // bits per sample
  out += "data";
  put32(out, data);
  for (float v : b) {
    // Clamping before scaling keeps the result within ±32767, so the 16-bit cast cannot wrap.
    const long s = std::lround(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A failed open also ends here as false, since the write then does nothing.
  return static_cast<bool>(f);
}

}  // namespace synth
