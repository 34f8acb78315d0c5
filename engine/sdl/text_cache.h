// TextCache: texts rendered by SDL_ttf into textures of white glyphs (the widget's colour is
// applied when drawing) and kept while they are used. A texture is made once per text, size,
// box, style, outline, alignment and line spacing — a text too large for its box is rendered
// smaller (and wrapped where the box has room for lines) then, not every frame; entries unused
// for a few seconds of frames are freed, and the cache never holds more than a bounded number.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/font_finder.h"
#include "engine/widgets.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

// How one text is to be rendered.
struct TextStyle {
  int pixel_size = 40;     // the size asked for
  int min_pixel_size = 0;  // the smallest it may shrink to, to fit its box
  int box_width = 0;       // pixels; 0: no bound that way
  int box_height = 0;      // pixels; 0: no bound that way
  bool wrap = false;       // wrap at the box's width even where the box holds one line
  bool bold = false;
  int outline = 0;  // outline thickness in pixels; 0: the glyphs themselves
  Text::Align align = Text::Align::Center;
  float line_spacing = 1.0f;
  bool operator==(const TextStyle&) const = default;
};

class TextCache {
 public:
  // A rendered block: its lines aligned among themselves. An outline block is 2 × outline
  // pixels larger each way and is drawn outline pixels up and left of the text it rims.
  struct Block {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (empty text, or it failed)
    int width = 0, height = 0;
    int pixel_size = 0;      // the size the text was rendered at, to fit its box
    float fit_scale = 1.0f;  // below 1: even the smallest size was too large; draw it this much smaller
  };
  static constexpr std::uint64_t kKeepFrames = 180;  // about 3 s at 60 frames a second
  static constexpr std::size_t kMaxEntries = 512;

  // Throws std::runtime_error when the font cannot be opened.
  TextCache(SDL_Renderer* renderer, const FontChoice& font);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  const Block& get(std::string_view text, const TextStyle& style);
  // Ends a frame: entries not used for kKeepFrames frames go.
  void end_frame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct KeyView {
    std::string_view text;
    TextStyle style;
  };
  struct Key {
    std::string text;
    TextStyle style;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.style}); }
  };
  struct Equal {
    using is_transparent = void;
    static KeyView view(const Key& k) { return {k.text, k.style}; }
    static KeyView view(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = view(a), y = view(b);
      return x.text == y.text && x.style == y.style;
    }
  };
  struct Entry {
    Block block;
    std::uint64_t last_used = 0;
  };

  Block render(std::string_view text, const TextStyle& style);
  void evict_oldest();

  SDL_Renderer* renderer_;
  TTF_Font* font_ = nullptr;
  int max_texture_ = 4096;
  std::unordered_map<Key, Entry, Hash, Equal> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace eng::sdl
