// Canvas: a floating-point RGBA picture with anti-aliased shape filling. Shapes are signed
// distance functions in pixel units (negative inside), so every edge gets exact one-pixel
// coverage without supersampling; wider soft edges give glows and shadows.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct V {
  float x = 0, y = 0;
  V() = default;
  V(float ax, float ay) : x(ax), y(ay) {}
  V operator+(V o) const { return {x + o.x, y + o.y}; }
  V operator-(V o) const { return {x - o.x, y - o.y}; }
  V operator*(float s) const { return {x * s, y * s}; }
};
float dot(V a, V b);
float len(V a);

// Straight (not premultiplied) colour, components 0..1.
struct C {
  float r = 1, g = 1, b = 1, a = 1;
};
C rgb(int hex, float alpha = 1);  // 0xRRGGBB
C mix(C a, C b, float t);
C with_alpha(C c, float a);
C shade(C c, float k);  // k < 1 darker, > 1 lighter (towards white past 1)
inline C white(float a) {
  return C{1, 1, 1, a};
}

using Sdf = std::function<float(V)>;
using Paint = std::function<C(V)>;

enum class Blend {
  Over,   // normal painting
  Atop,   // painting only where something is already drawn, keeping its alpha (gloss, shading)
  Erase,  // cutting holes: removes alpha by the paint's alpha
};

struct Box {
  float x0, y0, x1, y1;
};

class Canvas {
 public:
  Canvas(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }

  // Paints the shape with the paint. `soft` is the width of the edge ramp in pixels (1 = crisp
  // anti-aliased edge); `bounds` limits the pixels visited when given.
  void fill(const Sdf& shape, const Paint& paint, Blend blend = Blend::Over, float soft = 1.0f,
            const Box* bounds = nullptr);
  void fill(const Sdf& shape, C colour, Blend blend = Blend::Over, float soft = 1.0f);
  // Paints every pixel (a background).
  void flood(const Paint& paint);
  // Multiplies the alpha of every pixel by m(p) (a fade mask).
  void mask(const std::function<float(V)>& m);
  // Draws another canvas over this one at an offset, scaled by `alpha`.
  void draw(const Canvas& src, int dx, int dy, float alpha = 1.0f);

  // 8-bit straight RGBA rows, top row first. Fully transparent pixels take the colour of a near
  // visible neighbour so that filtered scaling shows no dark fringes.
  std::vector<std::uint8_t> rgba8() const;

 private:
  struct P {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
  };
  void put(int x, int y, C c, float cov, Blend blend);
  int w_, h_;
  std::vector<P> px_;
};

// Smooth ramp 0..1 between e0 and e1.
float smooth(float e0, float e1, float x);
float clamp01(float x);

}  // namespace art
