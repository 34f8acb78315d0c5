// Catalog: every image the game ships, with its size, nine-slice borders, intended tint, purpose
// and the painter that draws it. The tool, the art document and the art tests read this list.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/kit.h"

namespace art {

struct Asset {
  std::string path;  // under resources/, with ".png"
  int width = 0, height = 0;
  std::array<int, 4> slice{};  // nine-slice borders in pixels: left, bottom, right, top (0: none)
  std::string tint;            // how the game colours it ("none" = draw with white)
  std::string use;             // what the image is for
  std::function<void(Canvas&, Rng&)> paint;
};

// Each group adds its images.
void add_block_art(std::vector<Asset>& out);
void add_skin_art(std::vector<Asset>& out);
void add_theme_art(std::vector<Asset>& out);
void add_badge_art(std::vector<Asset>& out);
void add_icon_art(std::vector<Asset>& out);
void add_ui_art(std::vector<Asset>& out);
void add_fx_art(std::vector<Asset>& out);
void add_progression_art(std::vector<Asset>& out);

// All images in a fixed order.
const std::vector<Asset>& catalog();
const Asset* find_asset(const std::string& path);

// Draws one image.
Canvas render(const Asset& a);
// Encodes RGBA rows as PNG bytes (8-bit RGBA). Empty on failure.
std::vector<unsigned char> encode_png(const std::vector<std::uint8_t>& rgba, int w, int h);
// Draws and writes one image under `root`; false with a message in `error` on failure.
bool write_asset(const Asset& a, const std::string& root, std::string& error);

// Runs job(0) … job(n - 1) on all cores. Each image is drawn from its own seed, so the order
// does not change a single byte.
void for_each_parallel(size_t n, const std::function<void(size_t)>& job);

// The image table of the art document (Markdown rows).
std::string markdown_table();

}  // namespace art
