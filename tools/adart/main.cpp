// tool_adart — paints the stand-in ad network's house advertisements from code:
//   resources/ads/house_ad.png  (900 x 1200) the full-screen picture: a sky gradient with a
//                               tumbling stack of rounded number tiles (the texts are scene data)
//   resources/ads/banner.png    (1080 x 150) the banner strip's backdrop
// Run from the repository root: build/tools/tool_adart --out resources
// The output is the same on every run (no random numbers; every shape is listed below).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Rgba {
  float r, g, b, a;
};

Rgba mix(Rgba x, Rgba y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Rgba hex(unsigned v, float a = 1) {
  return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, a};
}

class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, Rgba{0, 0, 0, 0}) {}
  int w() const { return w_; }
  int h() const { return h_; }
  // Vertical gradient from top to bottom over the whole canvas.
  void gradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) at(x, y) = mix(top, bottom, static_cast<float>(y) / (h_ - 1));
  }
  // A rounded rectangle centred at (cx, cy), drawn over what is there, edges anti-aliased by the
  // signed distance; `tilt` leans it (radians).
  void rounded(float cx, float cy, float hw, float hh, float radius, float tilt, Rgba c) {
    const float ca = std::cos(tilt), sa = std::sin(tilt);
    const int reach = static_cast<int>(std::hypot(hw, hh)) + 2;
    for (int y = std::max(0, static_cast<int>(cy) - reach); y < std::min(h_, static_cast<int>(cy) + reach); ++y)
      for (int x = std::max(0, static_cast<int>(cx) - reach); x < std::min(w_, static_cast<int>(cx) + reach); ++x) {
        const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        const float lx = std::fabs(dx * ca + dy * sa) - (hw - radius);
        const float ly = std::fabs(-dx * sa + dy * ca) - (hh - radius);
        const float d = std::hypot(std::max(lx, 0.f), std::max(ly, 0.f)) + std::min(std::max(lx, ly), 0.f) - radius;
        const float cover = std::clamp(0.5f - d, 0.f, 1.f) * c.a;
        if (cover <= 0) continue;
        Rgba& p = at(x, y);
        const float a = cover + p.a * (1 - cover);
        p = {(c.r * cover + p.r * p.a * (1 - cover)) / a, (c.g * cover + p.g * p.a * (1 - cover)) / a,
             (c.b * cover + p.b * p.a * (1 - cover)) / a, a};
      }
  }
  bool save(const std::string& file) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    auto* out = static_cast<unsigned char*>(s->pixels);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const Rgba& p = px_[static_cast<std::size_t>(y) * w_ + x];
        unsigned char* q = out + y * s->pitch + x * 4;
        const float v[4] = {p.r, p.g, p.b, p.a};
        for (int i = 0; i < 4; ++i) q[i] = static_cast<unsigned char>(std::lround(std::clamp(v[i], 0.f, 1.f) * 255));
      }
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
  }

 private:
  Rgba& at(int x, int y) { return px_[static_cast<std::size_t>(y) * w_ + x]; }
  int w_, h_;
  std::vector<Rgba> px_;
};

// One number tile: shadow, rim, face and gloss.
void tile(Canvas& c, float cx, float cy, float size, float tilt, Rgba colour) {
  const float h = size / 2;
  c.rounded(cx + 6, cy + 10, h, h, size * 0.18f, tilt, {0.1f, 0.05f, 0.2f, 0.35f});
  c.rounded(cx, cy, h, h, size * 0.18f, tilt, mix(colour, hex(0x000000), 0.25f));
  c.rounded(cx, cy - size * 0.04f, h * 0.9f, h * 0.86f, size * 0.15f, tilt, colour);
  c.rounded(cx - size * 0.05f, cy - size * 0.22f, h * 0.6f, h * 0.16f, size * 0.08f, tilt, {1, 1, 1, 0.35f});
}

void house_ad(Canvas& c) {
  c.gradient(hex(0x6d5bd0), hex(0xf58fb1));
  // Soft light bands across the sky.
  c.rounded(450, 300, 700, 60, 60, -0.35f, {1, 1, 1, 0.08f});
  c.rounded(450, 520, 700, 40, 40, -0.35f, {1, 1, 1, 0.06f});
  // A stack of tiles, the top ones tumbling as they merge (colours of 2, 4, 8 … 2048).
  struct T {
    float x, y, size, tilt;
    unsigned colour;
  };
  const T tiles[] = {
      {180, 1000, 200, 0.0f, 0xf2c14e},  {390, 1000, 200, 0.0f, 0xf08a4b}, {600, 1000, 200, 0.0f, 0xe4572e},
      {800, 1010, 180, 0.05f, 0x76c893}, {285, 790, 200, 0.0f, 0x4ea8de},  {500, 790, 200, 0.0f, 0x9b5de5},
      {710, 780, 190, -0.08f, 0xf15bb5}, {420, 560, 210, 0.18f, 0xfee440}, {640, 470, 170, -0.3f, 0x00bbf9},
  };
  for (const T& t : tiles) tile(c, t.x, t.y, t.size, t.tilt, hex(t.colour));
  // A play button at the bottom (its text is scene data).
  c.rounded(450, 1125, 250, 50, 50, 0, hex(0x2b9348));
  c.rounded(450, 1118, 240, 40, 40, 0, hex(0x55a630));
}

void banner(Canvas& c) {
  c.gradient(hex(0x3a2f6b), hex(0x5a3a8e));
  const unsigned colours[] = {0xf2c14e, 0xf08a4b, 0xe4572e, 0x4ea8de, 0x9b5de5};
  for (int i = 0; i < 5; ++i) tile(c, 70.f + i * 40, 75.f + (i % 2 ? -8 : 8), 80, (i - 2) * 0.12f, hex(colours[i]));
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = "resources";
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--out") out = argv[i + 1];
  std::filesystem::create_directories(out + "/ads");
  Canvas ad(900, 1200);
  house_ad(ad);
  Canvas strip(1080, 150);
  banner(strip);
  const bool ok = ad.save(out + "/ads/house_ad.png") && strip.save(out + "/ads/banner.png");
  if (!ok) std::fprintf(stderr, "tool_adart: cannot write under %s/ads: %s\n", out.c_str(), SDL_GetError());
  return ok ? 0 : 1;
}
