/*
 * Renders texts into textures and keeps them in a map keyed by text and style. get looks a text
 * up, renders it on a miss and stamps it with the current frame number; end_frame advances that
 * number and now and then drops entries left unused. render has the layout code choose a size and
 * line breaks by measuring with the font, then draws the lines into one surface. The single font
 * object is shared by all renders, so each one sets style, outline and size again before
 * measuring.
 */
#include "engine/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/log.h"
#include "engine/sdl/text_layout.h"

namespace eng::sdl {
namespace {
constexpr Uint32 kClearWhite = 0x00ffffffu;  // transparent white: scaled edges never pull in black

// Lays a line of white glyphs into the block, keeping the stronger coverage where lines touch.
void compose(SDL_Surface* block, SDL_Surface* line, int x0, int y0) {
  for (int y = 0; y < line->h; ++y) {
    const int by = y0 + y;
    // The block may be capped at the texture limit while its lines are not, so pixels outside it
    // are skipped.
    if (by < 0 || by >= block->h) continue;
    auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line->pixels) + y * line->pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + by * block->pitch);
    for (int x = 0; x < line->w; ++x) {
      const int bx = x0 + x;
      if (bx < 0 || bx >= block->w) continue;
      // The maximum, not the sum: coverage 0x80 over 0x40 stays 0x80, so overlapping lines do not
      // thicken. Both surfaces must be ARGB8888, with alpha in the top byte.
      const Uint32 a = std::max(src[x] >> 24, dst[bx] >> 24);
      dst[bx] = (a << 24) | 0x00ffffffu;
    }
  }
}
}  // namespace

std::size_t TextCache::Hash::operator()(const KeyView& k) const {
  std::size_t h = std::hash<std::string_view>{}(k.text);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(static_cast<std::size_t>(k.style.pixel_size));
  mix(static_cast<std::size_t>(k.style.min_pixel_size));
  mix(static_cast<std::size_t>(k.style.box_width));
  mix(static_cast<std::size_t>(k.style.box_height));
  // Outline times 4 leaves the two low bits for the flags: outline 3, bold and unwrapped gives 13.
  mix(static_cast<std::size_t>(k.style.outline) * 4 + (k.style.bold ? 1 : 0) + (k.style.wrap ? 2 : 0));
  mix(static_cast<std::size_t>(k.style.align));
  mix(std::hash<float>{}(k.style.line_spacing));
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer, const FontChoice& font) : renderer_(renderer) {
  font_ = TTF_OpenFontIndex(font.file.c_str(), 40, font.index);
  if (!font_) throw std::runtime_error("cannot open font " + font.file + ": " + TTF_GetError());
  SDL_RendererInfo info;
  // The smaller limit serves both directions; a reported 0 means the size is unknown.
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    max_texture_ = std::min(info.max_texture_width, info.max_texture_height);
  else
    max_texture_ = 16384;
}

// Textures belong to the renderer, which must therefore outlive this cache.
TextCache::~TextCache() {
  for (auto& [key, e] : entries_)
    if (e.block.texture) SDL_DestroyTexture(e.block.texture);
  TTF_CloseFont(font_);
}

const TextCache::Block& TextCache::get(std::string_view text, const TextStyle& style) {
  // Looking up by view builds no string on a hit. A failed render is stored too, with a null
  // texture, so it is not retried every frame.
  auto it = entries_.find(KeyView{text, style});
  if (it == entries_.end()) {
    if (entries_.size() >= kMaxEntries) evict_oldest();
    it = entries_.emplace(Key{std::string(text), style}, Entry{render(text, style), frame_}).first;
  }
  it->second.last_used = frame_;
  return it->second.block;
}

void TextCache::end_frame() {
  ++frame_;
  // Sweeping only every 60th frame means an entry goes after 181 to 240 unused frames, depending
  // on when it was last used.
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.last_used > kKeepFrames) {
      if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextCache::evict_oldest() {
  auto oldest = entries_.begin();
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.last_used < oldest->second.last_used) oldest = it;
  if (oldest == entries_.end()) return;
  if (oldest->second.block.texture) SDL_DestroyTexture(oldest->second.block.texture);
  entries_.erase(oldest);
}

TextCache::Block TextCache::render(std::string_view text, const TextStyle& style) {
  if (text.empty() || style.pixel_size <= 0) return {};
  TTF_SetFontStyle(font_, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontOutline(font_, 0);

  // Lines and their widths are measured on the plain glyphs, so an outline block lines up with
  // the text it rims (and shrinks to the same size).
  int font_size = 0;
  // The size starts at 0 here, so the first call sets the font whatever an earlier render left;
  // later calls at the same size do nothing.
  auto at_size = [&](int size) {
    if (size != font_size) TTF_SetFontSize(font_, font_size = size);
  };
  std::string scratch;
  auto measure = [&](std::string_view s) {
    // SDL_ttf needs a terminated string, which a view does not promise.
    scratch.assign(s);
    int w = 0, h = 0;
    return TTF_SizeUTF8(font_, scratch.c_str(), &w, &h) == 0 ? w : 0;
  };
  auto line_step = [&] { return static_cast<int>(std::lround(TTF_FontLineSkip(font_) * style.line_spacing)); };
  const FontMetrics metrics{[&](int size, std::string_view piece) {
                              at_size(size);
                              return measure(piece);
                            },
                            [&](int size) {
                              at_size(size);
                              return line_step();
                            }};
  const FitRequest request{style.box_width, style.box_height, style.pixel_size, style.min_pixel_size, style.wrap};
  const FittedText fit = fit_text(text, request, metrics);
  // The search in fit_text may have ended on a size it rejected, so the chosen one is set again
  // before measuring and drawing.
  at_size(fit.size);
  const std::vector<std::string>& lines = fit.lines;
  std::vector<int> widths;
  int width = 0;
  for (const std::string& l : lines) {
    widths.push_back(measure(l));
    width = std::max(width, widths.back());
  }
  const int step = line_step();
  // The last line needs its full height, not a step: 3 lines with step 60 and font height 46 make
  // 166.
  const int height = step * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font_);
  if (width <= 0 || height <= 0) return {};
  float fit_scale = 1.0f;
  // The tighter direction wins: text of 200 by 40 in a box of 100 by 30 gives min(0.5, 0.75) =
  // 0.5.
  if (!fit.fits) {
    if (style.box_width > 0 && fit.width > 0)
      fit_scale = std::min(fit_scale, static_cast<float>(style.box_width) / static_cast<float>(fit.width));
    if (style.box_height > 0 && fit.height > 0)
      fit_scale = std::min(fit_scale, static_cast<float>(style.box_height) / static_cast<float>(fit.height));
  }

  const int o = style.outline;
  // Switched on only after measuring, so widths and line steps match those of the plain text.
  TTF_SetFontOutline(font_, o);
  const int bw = std::min(width + 2 * o, max_texture_), bh = std::min(height + 2 * o, max_texture_);
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return {};
  SDL_FillRect(block, nullptr, kClearWhite);
  const float align = style.align == Text::Align::Left ? 0.0f : style.align == Text::Align::Right ? 1.0f : 0.5f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font_, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) {
      Log::warn(std::string("render: cannot draw text \"") + lines[i] + "\": " + TTF_GetError());
      continue;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (!argb) continue;
    // In a block 200 wide, a line of 120 starts at 0, 40 or 80 for left, centre or right. Empty
    // lines draw nothing but keep their row, as i still counts them.
    const int x = static_cast<int>(std::lround((width - widths[i]) * align));
    compose(block, argb, x, static_cast<int>(i) * step);
    SDL_FreeSurface(argb);
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, block);
  SDL_FreeSurface(block);
  if (!tex) return {};
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return {tex, bw, bh, fit.size, fit_scale};
}

}  // namespace eng::sdl
