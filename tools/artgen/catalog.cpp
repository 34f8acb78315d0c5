// Catalog: the list of all images, their drawing and their PNG encoding.
#include "tools/artgen/catalog.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace art {

// Collects the image descriptions of eight groups into one list, then draws, encodes and saves
// single images from it. The list is built on the first call and never changed afterwards, so
// pointers into it stay valid and worker threads can read it together. Saving one image runs as a
// chain: render paints a canvas, rgba8 turns it into bytes, encode_png packs them through an
// in-memory SDL stream, and write_asset puts the result on disk. The order of the add calls is the
// order of the Markdown table.
const std::vector<Asset>& catalog() {
  static const std::vector<Asset> all = [] {
    std::vector<Asset> v;
    add_block_art(v);
    add_skin_art(v);
    add_theme_art(v);
    add_badge_art(v);
    add_icon_art(v);
    add_ui_art(v);
    add_fx_art(v);
    add_progression_art(v);
    return v;
  }();
  return all;
}

const Asset* find_asset(const std::string& path) {
  for (const Asset& a : catalog())
    if (a.path == path) return &a;
  return nullptr;
}

// The seed comes from the path alone, so renaming an image changes its random details, while its
// place in the list has no effect.
Canvas render(const Asset& a) {
  Canvas cv(a.width, a.height);
  Rng rng(seed_for(a.path));
  a.paint(cv, rng);
  return cv;
}

namespace {

// An SDL stream that appends to a byte vector, so PNGs can be encoded in memory.
struct Sink {
  // Borrowed: the vector belongs to encode_png and must outlive the stream.
  std::vector<unsigned char>* out;
  Sint64 pos = 0;
};

size_t sink_write(SDL_RWops* rw, const void* data, size_t size, size_t n) {
  auto* s = static_cast<Sink*>(rw->hidden.unknown.data1);
  size_t bytes = size * n;
  // Grows only when the write passes the end, so a write after seeking back overwrites. With 100
  // bytes stored, 8 bytes at position 96 resize it to 104.
  if (s->out->size() < static_cast<size_t>(s->pos) + bytes) s->out->resize(s->pos + bytes);
  std::memcpy(s->out->data() + s->pos, data, bytes);
  s->pos += static_cast<Sint64>(bytes);
  // SDL expects the number of objects written, not bytes.
  return n;
}
Sint64 sink_size(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<Sink*>(rw->hidden.unknown.data1)->out->size());
}
Sint64 sink_seek(SDL_RWops* rw, Sint64 off, int whence) {
  auto* s = static_cast<Sink*>(rw->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->pos : static_cast<Sint64>(s->out->size());
  s->pos = base + off;
  return s->pos;
}
size_t sink_read(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}
// Frees the stream object only; the Sink and its vector live on the stack of encode_png.
int sink_close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::vector<unsigned char> encode_png(const std::vector<std::uint8_t>& rgba, int w, int h) {
  std::vector<unsigned char> out;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return out;
  // Copies row by row because the surface's pitch may be larger than w * 4.
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<unsigned char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                rgba.data() + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4);
  Sink sink{&out};
  SDL_RWops* rw = SDL_AllocRW();
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  rw->write = sink_write;
  rw->read = sink_read;
  rw->size = sink_size;
  rw->seek = sink_seek;
  rw->close = sink_close;
  // The last argument makes SDL_image close the stream through sink_close, so rw must not be freed
  // again here. Clearing drops partial output, as callers take an empty vector for failure.
  if (IMG_SavePNG_RW(s, rw, 1) != 0) out.clear();
  SDL_FreeSurface(s);
  return out;
}

bool write_asset(const Asset& a, const std::string& root, std::string& error) {
  std::vector<unsigned char> png = encode_png(render(a).rgba8(), a.width, a.height);
  if (png.empty()) {
    error = a.path + ": PNG encoding failed: " + SDL_GetError();
    return false;
  }
  std::filesystem::path file = std::filesystem::path(root) / a.path;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream f(file, std::ios::binary);
  f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!f) {
    error = file.string() + ": cannot write";
    return false;
  }
  return true;
}

void for_each_parallel(size_t n, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  // hardware_concurrency may return 0 when unknown. The count is 1 for 0, 8 for 8 and 16 for 64.
  unsigned count = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < count; ++t)
    workers.emplace_back([&] {
      // The atomic increment hands out each index once, so a slow image does not hold up the other
      // workers.
      for (size_t i = next++; i < n; i = next++) job(i);
    });
  // The workers use next, n and job by reference, so all must end before this function returns.
  for (std::thread& w : workers) w.join();
}

std::string markdown_table() {
  std::ostringstream o;
  o << "| Image | Size | Nine-slice (l, b, r, t) | Tint | Use |\n|---|---|---|---|---|\n";
  for (const Asset& a : catalog()) {
    o << "| " << a.path << " | " << a.width << "x" << a.height << " | ";
    if (a.slice == std::array<int, 4>{})
      o << "-";
    else
      o << a.slice[0] << ", " << a.slice[1] << ", " << a.slice[2] << ", " << a.slice[3];
    o << " | " << a.tint << " | " << a.use << " |\n";
  }
  return o.str();
}

}  // namespace art
