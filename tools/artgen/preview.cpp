// Preview: composes review sheets from freshly drawn images, tinting them the way the game does.
#include "tools/artgen/preview.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "tools/artgen/catalog.h"

namespace art {

namespace {

// Draws the whole catalog into memory and composes sheets for blocks, themes, interface parts and
// effects from it. write_preview starts text rendering, lets draw_all fill the shared picture map,
// then runs the sheet builders in turn and stops at the first failure. The builders fetch pictures
// through pic_of, place them with blit and finish with save.
struct Pic {
  int w = 0, h = 0;
  std::vector<std::uint8_t> px;  // straight RGBA
};

// A std::map keeps references to its elements valid when others are inserted, so callers can hold
// one picture while asking pic_of for the next.
std::map<std::string, Pic>& drawn_pictures() {
  static std::map<std::string, Pic> drawn;
  return drawn;
}

// Draws every image up front, on all cores.
void draw_all() {
  const auto& all = catalog();
  // Each task writes only its own slot. The shared map is filled afterwards by the calling thread,
  // so it needs no lock.
  std::vector<Pic> pics(all.size());
  for_each_parallel(all.size(), [&](size_t i) { pics[i] = Pic{all[i].width, all[i].height, render(all[i]).rgba8()}; });
  for (size_t i = 0; i < all.size(); ++i) drawn_pictures()[all[i].path] = std::move(pics[i]);
}

// Each image is drawn once per run.
const Pic& pic_of(const std::string& path) {
  auto& drawn = drawn_pictures();
  auto it = drawn.find(path);
  if (it != drawn.end()) return it->second;
  const Asset* a = find_asset(path);
  // An unknown path is remembered as an empty picture, which blit skips.
  Pic p = a ? Pic{a->width, a->height, render(*a).rgba8()} : Pic{};
  return drawn.emplace(path, std::move(p)).first->second;
}

// Draws src into dst at (x, y) scaled by `scale`, multiplied by the tint (bilinear sampling).
void blit(Pic& dst, const Pic& src, float x, float y, float scale, C tint = C{}) {
  if (src.w == 0) return;
  int w = static_cast<int>(src.w * scale), h = static_cast<int>(src.h * scale);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      int tx = static_cast<int>(x) + i, ty = static_cast<int>(y) + j;
      if (tx < 0 || ty < 0 || tx >= dst.w || ty >= dst.h) continue;
      // Maps the centre of the target pixel back into the source. At scale 0.5, i = 0 gives sx =
      // 0.5, halfway between source pixels 0 and 1, so both count equally.
      float sx = (i + 0.5f) / scale - 0.5f, sy = (j + 0.5f) / scale - 0.5f;
      int x0 = std::clamp(static_cast<int>(std::floor(sx)), 0, src.w - 1),
          y0 = std::clamp(static_cast<int>(std::floor(sy)), 0, src.h - 1);
      int x1 = std::min(x0 + 1, src.w - 1), y1 = std::min(y0 + 1, src.h - 1);
      // At scale 2, i = 0 gives sx = -0.25; x0 is held at 0 and the fraction at 0, so the edge
      // pixel repeats.
      float fx = clamp01(sx - x0), fy = clamp01(sy - y0);
      float c[4];
      for (int k = 0; k < 4; ++k) {
        auto at = [&](int xx, int yy) { return src.px[(static_cast<size_t>(yy) * src.w + xx) * 4 + k] / 255.0f; };
        c[k] = (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
      }
      float a = c[3] * tint.a;
      std::uint8_t* d = &dst.px[(static_cast<size_t>(ty) * dst.w + tx) * 4];
      float tc[3] = {c[0] * tint.r, c[1] * tint.g, c[2] * tint.b};
      // Colours are not premultiplied, so each is weighted by its alpha and the sum divided by the
      // resulting alpha. With a = 0.5 over an opaque pixel, oa is 1 and the colours mix half and
      // half. If oa is 0 there is nothing to divide by, and black is stored.
      float da = d[3] / 255.0f, oa = a + da * (1 - a);
      for (int k = 0; k < 3; ++k) {
        float v = oa > 0 ? (tc[k] * a + d[k] / 255.0f * da * (1 - a)) / oa : 0;
        d[k] = static_cast<std::uint8_t>(std::lround(clamp01(v) * 255));
      }
      d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
    }
  }
}

void fill_rect(Pic& dst, int x, int y, int w, int h, C c) {
  // One white pixel tinted with c sends the rectangle through the same clipping and blending as
  // pictures.
  Pic one{1, 1, {255, 255, 255, 255}};
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) blit(dst, one, static_cast<float>(x + i), static_cast<float>(y + j), 1, c);
}

// Returns null if none of the font files exists; text_pic then gives an empty picture and the
// sheets come out without numbers. The caller closes the font.
TTF_Font* font(int size, int outline) {
  for (const char* f :
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"}) {
    if (!std::filesystem::exists(f)) continue;
    TTF_Font* t = TTF_OpenFont(f, size);
    if (t) TTF_SetFontOutline(t, outline);
    return t;
  }
  return nullptr;
}

Pic text_pic(TTF_Font* f, const std::string& s, SDL_Color c) {
  if (!f) return {};
  SDL_Surface* raw = TTF_RenderUTF8_Blended(f, s.c_str(), c);
  if (!raw) return {};
  // This format has the bytes in R, G, B, A order on every machine, as Pic expects.
  SDL_Surface* s32 = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  Pic p{s32->w, s32->h, std::vector<std::uint8_t>(static_cast<size_t>(s32->w) * s32->h * 4)};
  // Rows are copied one at a time because a surface row may be padded beyond w * 4 bytes, while px
  // is packed.
  for (int y = 0; y < s32->h; ++y)
    std::memcpy(&p.px[static_cast<size_t>(y) * s32->w * 4], static_cast<std::uint8_t*>(s32->pixels) + y * s32->pitch,
                static_cast<size_t>(s32->w) * 4);
  SDL_FreeSurface(s32);
  return p;
}

// The number of a block: white with a dark outline, centred at (cx, cy).
void number(Pic& dst, const std::string& s, float cx, float cy, int size) {
  // The two fonts stay open between calls and are replaced only when the size changes. They are
  // shared state without a lock, so call this from one thread.
  static TTF_Font* body = nullptr;
  static TTF_Font* edge = nullptr;
  static int cached = 0;
  if (cached != size) {
    if (body) TTF_CloseFont(body);
    if (edge) TTF_CloseFont(edge);
    body = font(size, 0);
    edge = font(size, 4);
    cached = size;
  }
  Pic e = text_pic(edge, s, SDL_Color{40, 30, 60, 200});
  Pic b = text_pic(body, s, SDL_Color{255, 255, 255, 255});
  // The outlined picture is larger than the plain one; centring each by its own size lines them
  // up.
  blit(dst, e, cx - e.w / 2.0f, cy - e.h / 2.0f, 1);
  blit(dst, b, cx - b.w / 2.0f, cy - b.h / 2.0f, 1);
}

// The rank colours of the blocks (block colour, second colour with its alpha 0.784).
const C kFk[10] = {{0, 0.608f, 0.098f, 1}, {0, 0.608f, 1, 1}, {1, 0.608f, 0, 1},     {0.49f, 0, 1, 1},
                   {0.216f, 0, 1, 1},      {0, 0.608f, 1, 1}, {0.49f, 0.883f, 0, 1}, {0.935f, 1, 0, 1},
                   {1, 0.462f, 0, 1},      {1, 0, 0.176f, 1}};
// Runs parallel to kFk: block uses the same index for both.
const C kZz[10] = {{0.608f, 1, 0, 0.784f}, {0, 0.881f, 1, 0.784f}, {1, 0.882f, 0, 0.784f}, {0.49f, 0.653f, 1, 0.784f},
                   {0, 0.694f, 1, 0.784f}, {0, 1, 0.683f, 0.784f}, {1, 0.983f, 0, 0.784f}, {1, 0.456f, 0, 0.784f},
                   {1, 0, 0.433f, 0.784f}, {1, 0, 0.883f, 0.784f}};

bool save(const Pic& p, const std::string& file, std::string& error) {
  std::vector<unsigned char> png = encode_png(p.px, p.w, p.h);
  std::ofstream f(file, std::ios::binary);
  f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (png.empty() || !f) {
    error = file + ": cannot write preview";
    return false;
  }
  return true;
}

Pic background(int w, int h, const std::string& theme) {
  Pic p{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
  const Pic& t = pic_of(theme);
  // The larger ratio makes the theme cover the sheet in both directions, and blit clips the rest.
  // For 1880 × 2200, a 1000 × 1000 picture gets scale 2.2 and loses 320 columns on the right.
  float s = std::max(w / static_cast<float>(t.w), h / static_cast<float>(t.h));
  blit(p, t, 0, 0, s);
  return p;
}

void block(Pic& sheet, const Pic& base, const Pic& face, const Pic* skin, int rank, float x, float y, bool text) {
  blit(sheet, base, x, y, 1, kFk[rank % 10]);
  blit(sheet, face, x, y, 1, kZz[rank % 10]);
  if (skin) blit(sheet, *skin, x, y, 1);
  // Rank 0 shows 2 and rank 9 shows 1024, where the font shrinks to fit four digits. Rank 10 shows
  // 2048 in the colours of rank 0.
  if (text) number(sheet, std::to_string(1 << (rank + 1)), x + 85, y + 80, rank >= 9 ? 50 : 62);
}

bool blocks_sheet(const std::string& file, std::string& error) {
  const int cw = 184, ch = 180;
  Pic sheet = background(cw * 10 + 40, ch * 12 + 40, "ztpftp/0.png");
  const Pic& base = pic_of("ui/block_base.png");
  const Pic& face = pic_of("ui/block_face.png");
  for (int s = 0; s < 10; ++s) {
    const Pic& skin = pic_of("fkpftp/" + std::to_string(s) + ".png");
    // Each column starts one rank later, so neighbouring blocks differ. A sum of 10 shows rank 10,
    // while 11 wraps to rank 1.
    for (int r = 0; r < 10; ++r)
      block(sheet, base, face, &skin, (r + s) % 11 == 10 ? 10 : (r + s) % 10, 20.0f + cw * s + 7, 20.0f + ch * r + 5,
            true);
  }
  // Last rows: bricks and the marks on plain blocks.
  const Pic& brick = pic_of("ui/block_brick.png");
  for (int i = 0; i < 4; ++i) blit(sheet, brick, 20.0f + cw * i + 7, 20.0f + ch * 10 + 5, 1);
  const char* marks[] = {"sd", "zs", "jb", "bd", "xl", "zd"};
  for (int i = 0; i < 6; ++i) {
    float x = 20.0f + cw * (4 + i) + 7, y = 20.0f + ch * 10 + 5;
    // The bomb's block leaves out the rank number, since 30 is written over its mark instead.
    bool bomb = std::string(marks[i]) == "zd";
    block(sheet, base, face, nullptr, i + 2, x, y, !bomb);
    blit(sheet, pic_of(std::string("ui/mark_") + marks[i] + ".png"), x, y, 1);
    if (bomb) number(sheet, "30", x + 85, y + 92, 52);
  }
  // A merge-prop shot and a brick next to blocks, at the size of a phone screen (half scale).
  for (int i = 0; i < 10; ++i) {
    // The block is composed at full size on a transparent picture and then halved, so all its
    // layers shrink together.
    Pic small{170, 170, std::vector<std::uint8_t>(170 * 170 * 4, 0)};
    const Pic& skin = pic_of("fkpftp/" + std::to_string(i) + ".png");
    block(small, base, face, &skin, i, 0, 0, true);
    blit(sheet, small, 20.0f + cw * i + 7, 20.0f + ch * 11 + 20, 0.5f);
  }
  return save(sheet, file, error);
}

bool parts_sheet(const std::string& file, const std::string& prefix, std::string& error, C back) {
  std::vector<const Asset*> list;
  for (const Asset& a : catalog())
    if (a.path.rfind(prefix, 0) == 0) list.push_back(&a);
  const int width = 1800;
  int x = 20, y = 20, row = 0;
  // Positions are collected first because the sheet's height is known only after the last row.
  std::vector<std::pair<const Asset*, std::pair<int, int>>> at;
  for (const Asset* a : list) {
    // The blit below repeats this size rule; both must agree, or pictures would not match their
    // reserved places.
    float s = a->width > 700 ? 0.5f : 1.0f;
    int w = static_cast<int>(a->width * s), h = static_cast<int>(a->height * s);
    // Starts a new row below the tallest picture of the current one.
    if (x + w > width - 20) {
      x = 20;
      y += row + 20;
      row = 0;
    }
    at.push_back({a, {x, y}});
    x += w + 20;
    row = std::max(row, h);
  }
  Pic sheet{width, y + row + 20, {}};
  sheet.px.assign(static_cast<size_t>(sheet.w) * sheet.h * 4, 0);
  fill_rect(sheet, 0, 0, sheet.w, sheet.h, back);
  for (auto& [a, p] : at)
    blit(sheet, pic_of(a->path), static_cast<float>(p.first), static_cast<float>(p.second),
         a->width > 700 ? 0.5f : 1.0f);
  return save(sheet, file, error);
}

bool themes_sheet(const std::string& file, std::string& error) {
  Pic sheet{11 * 145 + 10, 2 * 250 + 10, {}};
  sheet.px.assign(static_cast<size_t>(sheet.w) * sheet.h * 4, 255);
  for (int i = 0; i < 21; ++i) {
    const Pic& t = pic_of("ztpftp/" + std::to_string(i) + ".png");
    // Themes are scaled to 135 pixels wide in steps of 145. i = 20 falls in column 9 of the second
    // row, at (1315, 260).
    blit(sheet, t, 10.0f + (i % 11) * 145, 10.0f + (i / 11) * 250, 135.0f / t.w);
  }
  return save(sheet, file, error);
}

}  // namespace

bool write_preview(const std::string& file, std::string& error) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    error = "no text rendering for the preview";
    return false;
  }
  draw_all();
  // sheet.png gives sheet_blocks.png and so on; a name without that ending is used whole.
  std::string stem = file.size() > 4 && file.substr(file.size() - 4) == ".png" ? file.substr(0, file.size() - 4) : file;
  return blocks_sheet(stem + "_blocks.png", error) && themes_sheet(stem + "_themes.png", error) &&
         parts_sheet(stem + "_ui.png", "ui/", error, rgb(0x8fb8de)) &&
         parts_sheet(stem + "_fx.png", "fx/", error, rgb(0x303048));
}

}  // namespace art
