/*
 * Draws a scene through an SDL_Renderer, walking the object tree depth first, so children cover
 * their parent and later siblings cover earlier ones. draw() sets up the state the other methods
 * share for the frame: the letterbox, the camera offset in pixels and the current clip rectangle.
 * draw_object() hands opacity and the greyed state down the tree and picks the drawing method by
 * component type. A scrolling viewport narrows the clip for its children and restores it
 * afterwards. Pictures, texts and shapes come from helper members that live as long as the
 * renderer object.
 */
#include "engine/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/sdl/image_geometry.h"
#include "engine/widgets.h"

namespace eng::sdl {
namespace {
Uint8 byte(float v) {
  // Clamped before scaling, so 1.2 gives 255 instead of wrapping round; 0.5 gives 127.5, rounded
  // to 128.
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
SDL_Color to_sdl(const Color& c, float alpha) {
  // Inherited opacity touches the alpha channel alone: a colour alpha of 0.5 under an opacity of
  // 0.5 becomes 64.
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}
// A widget that cannot be used: its colours without their hue and with less contrast (the same
// washed-out grey as its pictures, TextureStore::grey_sprite), so it reads as switched off
// whatever its own colours are.
Color greyed(const Color& c) {
  // The weights add up to 1, so white enters washed_grey as 1 and pure red as 0.299.
  const float grey = washed_grey(0.299f * c.r + 0.587f * c.g + 0.114f * c.b);
  return {grey, grey, grey, c.a};
}
// True for an object whose button or toggle cannot be pressed now.
bool switched_off(const GameObject& obj) {
  // One unusable button or toggle is enough, whatever other components the object has.
  for (auto& c : obj.components()) {
    if (auto* b = dynamic_cast<const Button*>(c.get()); b && !b->interactable) return true;
    if (auto* t = dynamic_cast<const Toggle*>(c.get()); t && !t->interactable) return true;
  }
  return false;
}
SDL_FRect to_frect(const PixelRect& r) {
  return {r.x, r.y, r.w, r.h};
}
// For clip rectangles and texture sources, which SDL takes in whole pixels; destinations keep
// their fractions through to_frect.
SDL_Rect to_rect(const PixelRect& r) {
  return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), static_cast<int>(std::lround(r.w)),
          static_cast<int>(std::lround(r.h))};
}
// The modulation stays on the texture until it is set again, and textures are shared between
// widgets, so set it before every copy.
void modulate(SDL_Texture* tex, SDL_Color c) {
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
}
// The camera on the first active object at or below o tagged "MainCamera", found without
// allocating.
const Camera* main_camera(const GameObject& o) {
  if (!o.active_self()) return nullptr;
  // A tagged object without a Camera does not end the search; its children are still looked at.
  if (o.tag() == "MainCamera")
    if (const Camera* c = o.get_component<Camera>()) return c;
  for (auto& child : o.children())
    if (const Camera* c = main_camera(*child)) return c;
  return nullptr;
}
Vec2 abs_scale(const Transform& t) {
  // Mirrored objects have a negative scale; lengths worked out from it must stay positive.
  const Vec2 s = t.lossy_scale();
  return {std::abs(s.x), std::abs(s.y)};
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const FontChoice& font)
    : renderer_(renderer), textures_(renderer), texts_(renderer, font), shapes_(renderer) {}

PixelRect SceneRenderer::to_screen(const Rect& r) const {
  // The camera offset is added in pixels, after the mapping, so it moves the drawing but not the
  // bars.
  PixelRect p = box_.to_pixels(r);
  p.x += offset_.x;
  p.y += offset_.y;
  return p;
}

void SceneRenderer::draw(Scene& scene, const Letterbox& box) {
  box_ = box;
  const Camera* cam = nullptr;
  for (auto& top : scene.root().children())
    if ((cam = main_camera(*top))) break;
  const PixelRect content = box_.content();
  // The viewport position is a fraction of the content: x = 0.1 on 540 pixels shifts everything 54
  // to the right. y is negated because pixel rows count downwards.
  offset_ = cam ? Vec2{cam->viewport.x * content.w, -cam->viewport.y * content.h} : Vec2{};

  // Black everywhere (the bars), the camera's background where the reference space is.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // The clip is the content without the camera offset, so a shifted scene cannot spill into the
  // bars.
  clip_ = to_rect(content);
  SDL_RenderSetClipRect(renderer_, &clip_);
  const Color bg = cam ? cam->background : Color{0, 0, 0, 1};
  SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
  SDL_RenderFillRect(renderer_, &clip_);
  // Translucent fills in draw_image depend on this mode; the background above was written opaque,
  // its own alpha ignored.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  for (auto& child : scene.root().children()) draw_object(*child, 1.0f, false);
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.end_frame();
}

void SceneRenderer::draw_object(GameObject& obj, float alpha, bool off) {
  if (!obj.active_self() || obj.destroyed()) return;
  const float a = alpha * obj.alpha();
  // Opacity multiplies down the tree, so nothing below an object at 0 could show and the whole
  // branch is skipped.
  if (a <= 0) return;
  off = off || switched_off(obj);  // a button that cannot be used is grey with all it holds
  for (auto& c : obj.components()) {
    // Only this component is skipped; the object's children are still drawn.
    if (!c->enabled()) continue;
    if (auto* img = dynamic_cast<const Image*>(c.get()))
      draw_image(*img, obj.transform(), a, off);
    else if (auto* txt = dynamic_cast<const Text*>(c.get()))
      draw_text(*txt, obj.transform(), a, off);
    else if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get()))
      draw_particles(*ps, a, off);
  }
  // The object's own components are already drawn by now, so a viewport's background is cut by the
  // outer clip, not by its own rectangle.
  if (!ScrollView::clipping(obj)) {
    for (auto& child : obj.children()) draw_object(*child, a, off);
    return;
  }
  // A scrolling viewport: what lies below it shows only inside its rectangle (and inside every
  // viewport around it).
  const SDL_Rect outer = clip_;
  const SDL_Rect own = to_rect(to_screen(obj.transform().world_rect()));
  // Nothing of it shows: nothing is drawn (some SDL releases and backends take an empty clip
  // rectangle for no clipping at all).
  if (!SDL_IntersectRect(&outer, &own, &clip_)) {
    // SDL_IntersectRect writes to clip_ even when the result is empty, so the old value is put
    // back. The renderer's own clip has not been changed yet.
    clip_ = outer;
    return;
  }
  SDL_RenderSetClipRect(renderer_, &clip_);
  for (auto& child : obj.children()) draw_object(*child, a, off);
  clip_ = outer;
  SDL_RenderSetClipRect(renderer_, &clip_);
}

void SceneRenderer::draw_image(const Image& image, const Transform& t, float alpha, bool off) {
  const PixelRect dst = to_screen(t.world_rect());
  const SDL_Color color = to_sdl(off ? greyed(image.color) : image.color, alpha);
  // Alpha is tested after rounding to a byte, so an opacity under about 0.002 counts as invisible.
  if (dst.w <= 0 || dst.h <= 0 || color.a == 0) return;
  const bool fill = image.fill_method != Image::Fill::None;
  if (fill && image.fill_amount <= 0) return;

  if (!image.sprite) {
    if (image.fill_method == Image::Fill::Radial) {
      Vec2 pts[8];
      // radial_fan fills pts and returns how many points it wrote, at most the 8 there is room
      // for.
      shapes_.fan(pts, radial_fan(dst, image.fill_amount, image.fill_reverse, pts), dst, nullptr, color);
    } else if (fill || image.corner_radius <= 0) {
      // Only the destination half of the patch is used, so a 1 × 1 picture size will do. A linear
      // fill takes this branch even with a corner radius set, and so has square corners.
      const PixelRect shown =
          fill ? linear_fill(dst, 1, 1, image.fill_method, image.fill_amount, image.fill_reverse).dst : dst;
      SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
      const SDL_FRect r = to_frect(shown);
      SDL_RenderFillRectF(renderer_, &r);
    } else {
      // The smaller scale axis keeps corners circular: radius 20 at letterbox scale 0.5 on an
      // object scaled (2, 1) gives 10 pixels.
      shapes_.rounded_rect(dst, image.corner_radius * box_.scale() * std::min(abs_scale(t).x, abs_scale(t).y), color);
    }
    return;
  }

  SDL_Texture* tex = off ? textures_.grey_sprite(*image.sprite) : textures_.sprite(*image.sprite);
  if (!tex) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  if (image.fill_method == Image::Fill::Radial) {
    // Resets what an earlier draw left on the texture, which would otherwise multiply with the
    // vertex colours.
    modulate(tex, {255, 255, 255, 255});  // the fan's vertices carry the colour
    Vec2 pts[8];
    shapes_.fan(pts, radial_fan(dst, image.fill_amount, image.fill_reverse, pts), dst, tex, color);
    return;
  }
  modulate(tex, color);
  // Fill is tested before slicing, so a filled picture ignores its slice borders.
  if (fill) {
    const Patch p = linear_fill(dst, tw, th, image.fill_method, image.fill_amount, image.fill_reverse);
    const SDL_Rect src = to_rect(p.src);
    const SDL_FRect d = to_frect(p.dst);
    // A very thin fill can round to a source of no width or height, and is then left out.
    if (src.w > 0 && src.h > 0) SDL_RenderCopyF(renderer_, tex, &src, &d);
    return;
  }
  const float* s = image.slice;
  // One border above 0 is enough to slice. With object scale 1 and letterbox scale 0.5, a 10 pixel
  // border covers 5 screen pixels.
  if (s[0] > 0 || s[1] > 0 || s[2] > 0 || s[3] > 0) {
    Patch patches[9];
    const std::size_t n = nine_slice(dst, tw, th, s, abs_scale(t) * box_.scale(), patches);
    for (std::size_t i = 0; i < n; ++i) {
      const SDL_Rect src = to_rect(patches[i].src);
      const SDL_FRect d = to_frect(patches[i].dst);
      SDL_RenderCopyF(renderer_, tex, &src, &d);
    }
    return;
  }
  const SDL_FRect d = to_frect(dst);
  SDL_RenderCopyF(renderer_, tex, nullptr, &d);
}

void SceneRenderer::draw_text(const Text& text, const Transform& t, float alpha, bool off) {
  if (text.text.empty()) return;
  const SDL_Color color = to_sdl(off ? greyed(text.color) : text.color, alpha);
  const SDL_Color outline = to_sdl(off ? greyed(text.outline) : text.outline, alpha);
  // Text with an invisible fill still goes on when its outline shows.
  if (color.a == 0 && outline.a == 0) return;
  // Rendered at the letterbox's size; an object's own scale (a pop-in, say) stretches the
  // texture instead of rendering a new one every frame of the animation.
  auto pixels = [this](float units) { return static_cast<int>(std::lround(units * box_.scale())); };
  TextStyle style;
  style.pixel_size = pixels(static_cast<float>(text.font_size));
  if (style.pixel_size < 1) return;
  // Capped at the font size, so the lower limit never exceeds the size the text starts from.
  style.min_pixel_size = pixels(static_cast<float>(std::min(text.min_font_size, text.font_size)));
  // The rectangle before the object's scale: the text is fitted once, and a scale animation
  // stretches it with its rectangle.
  style.box_width = std::max(1, pixels(t.size().x));
  style.box_height = std::max(1, pixels(t.size().y));
  style.wrap = text.wrap;
  style.bold = text.bold;
  style.align = text.align;
  style.line_spacing = text.line_spacing;
  const TextCache::Block& block = texts_.get(text.text, style);
  if (!block.texture) return;

  const Vec2 s = abs_scale(t) * block.fit_scale;
  const PixelRect rect = to_screen(t.world_rect());
  const float w = static_cast<float>(block.width) * s.x, h = static_cast<float>(block.height) * s.y;
  // The block is placed as a whole: in a rectangle at x = 100, 200 wide, a block 80 wide starts at
  // 100 (left), 220 (right) or 160 (centre).
  float x = text.align == Text::Align::Left    ? rect.x
            : text.align == Text::Align::Right ? rect.x + rect.w - w
                                               : rect.x + (rect.w - w) / 2;
  // Centred vertically whatever the alignment; a block taller than the rectangle sticks out
  // equally above and below.
  float y = rect.y + (rect.h - h) / 2;
  x = std::round(x);  // whole pixels keep unscaled glyphs crisp
  y = std::round(y);

  if (text.outline.a > 0 && outline.a > 0) {
    // At least one pixel, so small text keeps its rim: size 15 gives 1, size 32 gives 2.
    style.outline =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(block.pixel_size) / 16)));  // rim ~6 % of the size
    // block is used again after this second get(), so the cache must leave earlier blocks in place
    // when it adds one. The rim is drawn first to lie under the fill.
    const TextCache::Block& rim = texts_.get(text.text, style);
    if (rim.texture) {
      modulate(rim.texture, outline);
      const float o = static_cast<float>(style.outline);
      // Starts one rim width further left and up, scaled like the text, so the rim surrounds the
      // glyphs.
      const SDL_FRect d{x - o * s.x, y - o * s.y, static_cast<float>(rim.width) * s.x,
                        static_cast<float>(rim.height) * s.y};
      SDL_RenderCopyF(renderer_, rim.texture, nullptr, &d);
    }
  }
  if (color.a == 0) return;
  modulate(block.texture, color);
  const SDL_FRect d{x, y, w, h};
  SDL_RenderCopyF(renderer_, block.texture, nullptr, &d);
}

// Takes no Transform: particle positions go straight through the letterbox mapping, and sizes
// follow the letterbox scale but not the object's.
void SceneRenderer::draw_particles(const ParticleSystem& ps, float alpha, bool off) {
  const auto& particles = ps.particles();
  if (particles.empty()) return;
  // When switched off, particles are greyed through their tint alone; the sprite stays the normal
  // one.
  SDL_Texture* tex = ps.sprite ? textures_.sprite(*ps.sprite) : textures_.dot();
  if (!tex) return;
  for (const ParticleSystem::Particle& p : particles) {
    // k runs from 0 at birth to 1 at the end of life; a life of 0 counts as ended, which avoids
    // dividing by it. At age 0.5 of 2, k is 0.25, so a size going from 40 to 0 is 30 units.
    const float k = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
    const float size = (ps.size_start + (ps.size_end - ps.size_start) * k) * box_.scale();
    if (size <= 0) continue;
    const Color& a = ps.color_start;
    const Color& b = ps.color_end;
    const Color mixed{a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
    const SDL_Color c = to_sdl(off ? greyed(mixed) : mixed, alpha);
    if (c.a == 0) continue;
    modulate(tex, c);
    const Vec2 at = box_.to_pixels(p.pos) + offset_;
    // The position is the particle's centre, so half the size is taken off on both axes.
    const SDL_FRect d{at.x - size / 2, at.y - size / 2, size, size};
    SDL_RenderCopyF(renderer_, tex, nullptr, &d);
  }
}

}  // namespace eng::sdl
