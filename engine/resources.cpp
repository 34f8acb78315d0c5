/*
 * Turns resource paths into loaded assets. The index read by set_root decides which files exist;
 * folder listings and single lookups both go through the load functions, which keep one object per
 * key in three global maps. Returned asset pointers belong to those maps and hold until clear,
 * which set_root also calls. Nothing here takes a lock, so calls from several threads need outside
 * ordering.
 */
#include "engine/resources.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "engine/data_fields.h"
#include "engine/log.h"
#include "engine/resource_index.h"

namespace eng {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

std::string g_root;
// The root's index: every resource file as a path relative to the root ("fkpftp/3.png").
std::set<std::string, std::less<>> g_files;

// The keys carry no extension, and std::less<> lets a string_view be looked up without building a
// string.
std::map<std::string, std::unique_ptr<Sprite>, std::less<>> g_sprites;
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> g_clips;
std::map<std::string, std::unique_ptr<Template>, std::less<>> g_templates;

// A file that cannot be opened gives an empty string, not an error: wav_length then returns 0, and
// load_template fails in the parser.
std::string read_file(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Width and height from the PNG signature and its first chunk, which must be the header.
bool png_size(const std::string& file, int& w, int& h) {
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, 4 of
  // width, 4 of height. On failure w and h stay as they were.
  std::ifstream in(file, std::ios::binary);
  unsigned char b[24];
  if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature, kSignature + 8, b) || std::string_view(reinterpret_cast<char*>(b + 12), 4) != "IHDR")
    return false;
  // Big-endian: bytes 0, 0, 1, 0 give 256. The casts come before the shifts because a byte would
  // otherwise be shifted as a signed int.
  auto u32 = [&](int p) {
    return static_cast<std::uint32_t>(b[p]) << 24 | static_cast<std::uint32_t>(b[p + 1]) << 16 |
           static_cast<std::uint32_t>(b[p + 2]) << 8 | static_cast<std::uint32_t>(b[p + 3]);
  };
  const std::uint32_t uw = u32(16), uh = u32(20);
  // The upper bound lets both values fit an int unchanged.
  if (uw == 0 || uh == 0 || uw > 0x7fffffffu || uh > 0x7fffffffu) return false;
  w = static_cast<int>(uw);
  h = static_cast<int>(uh);
  return true;
}

// The length is the size of the sample data over the bytes played per second: 88200 bytes at 44100
// a second give 2 seconds. Without a RIFF/WAVE header or a byte rate the result is 0.
float wav_length(const std::string& file) {
  const std::string d = read_file(file);
  // Little-endian, unlike the PNG fields, and without a bounds check: each use below first makes
  // sure that its four bytes lie inside d.
  auto u32 = [&](std::size_t p) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(d[p])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[p + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[p + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[p + 3])) << 24;
  };
  if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) return 0;
  std::uint32_t byte_rate = 0, data = 0;
  for (std::size_t p = 12; p + 8 <= d.size();) {
    const std::string id = d.substr(p, 4);
    const std::uint32_t size = u32(p + 4);
    // The byte rate stands 8 bytes into the chunk's body, which itself starts at p + 8.
    if (id == "fmt " && p + 20 <= d.size()) byte_rate = u32(p + 16);
    // A truncated file (or a streamed one with an open-ended size) holds only what is there.
    if (id == "data") data = static_cast<std::uint32_t>(std::min<std::size_t>(size, d.size() - p - 8));
    // Chunks are padded to an even length that their size leaves out: a size of 5 moves on by 8 +
    // 5 + 1 = 14.
    p += 8 + size + (size & 1);
  }
  return byte_rate ? static_cast<float>(data) / static_cast<float>(byte_rate) : 0;
}

// Files of a folder (not recursive) with one of the extensions, in natural order.
std::vector<fs::path> folder_files(std::string_view folder, std::initializer_list<std::string_view> exts) {
  const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
  std::vector<fs::path> out;
  // The set is sorted, so paths sharing the prefix stand together and the walk can stop at the
  // first one without it. An empty prefix visits every path.
  for (auto it = g_files.lower_bound(prefix); it != g_files.end() && it->starts_with(prefix); ++it) {
    const std::string_view name = std::string_view(*it).substr(prefix.size());
    if (name.find('/') != std::string_view::npos) continue;  // inside a subfolder
    const fs::path file = fs::path(g_root) / *it;
    if (std::find(exts.begin(), exts.end(), file.extension().string()) != exts.end()) out.push_back(file);
  }
  // The set's byte order would put "10" before "2".
  std::sort(out.begin(), out.end(),
            [](const fs::path& a, const fs::path& b) { return natural_less(a.stem().string(), b.stem().string()); });
  return out;
}

// The full path of a resource file, when the index lists it.
std::optional<fs::path> indexed(const std::string& path) {
  if (!g_files.contains(path)) return std::nullopt;
  return fs::path(g_root) / path;
}

// The resource path of a file of a folder: "folder/stem" ("stem" for the top folder).
std::string key_in(std::string_view folder, const fs::path& file) {
  // The same key that a lookup by path uses, so "ui/button" is one object whether it came from its
  // folder or by name.
  return folder.empty() ? file.stem().string() : std::string(folder) + "/" + file.stem().string();
}

const Sprite* load_sprite(const fs::path& file, const std::string& key) {
  auto it = g_sprites.find(key);
  if (it != g_sprites.end()) return it->second.get();
  auto s = std::make_unique<Sprite>();
  s->name = file.stem().string();
  s->path = key;
  s->file = file.string();
  // A failure is not cached: the next request for this key reads the file and logs the error
  // again.
  if (!png_size(s->file, s->width, s->height)) {
    Log::error("resources: " + s->file + " is not a PNG picture");
    return nullptr;
  }
  return (g_sprites[key] = std::move(s)).get();
}

const AudioClip* load_clip(const fs::path& file, const std::string& key) {
  auto it = g_clips.find(key);
  if (it != g_clips.end()) return it->second.get();
  auto c = std::make_unique<AudioClip>();
  c->name = file.stem().string();
  c->path = key;
  c->file = file.string();
  // Only .wav files are measured; an .ogg clip keeps a length of 0.
  c->length = file.extension() == ".wav" ? wav_length(c->file) : 0;
  return (g_clips[key] = std::move(c)).get();
}

// Templates are parsed once; a malformed one is a fault of the package and stops start-up.
const Template* load_template(const fs::path& file, const std::string& key) {
  auto it = g_templates.find(key);
  if (it != g_templates.end()) return it->second.get();
  const std::string text = read_file(file.string());
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    std::size_t line = 1, col = 1;
    for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    throw DataError("", file.string() + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " + e.what());
  } catch (const json::exception&) {
    // The one other refusal of the parser, which gives no place: a number beyond a double's range.
    throw DataError("", file.string() + ": a number beyond the range of a double");
  }
  // Made only after parsing succeeded, so a malformed file leaves no entry behind.
  auto t = std::make_unique<Template>();
  t->name = file.stem().string();
  t->path = key;
  t->file = file.string();
  t->data = std::make_shared<const json>(std::move(j));
  return (g_templates[key] = std::move(t)).get();
}

}  // namespace

// Walks both names together, comparing digit runs as numbers and other characters one by one. The
// first real difference decides.
bool natural_less(std::string_view a, std::string_view b) {
  // Names equal as numbers ("07" and "7") still need an order: plain text order decides.
  int tie = 0;
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const bool da = a[i] >= '0' && a[i] <= '9', db = b[j] >= '0' && b[j] <= '9';
    if (da && db) {
      std::size_t ie = i, je = j;
      while (ie < a.size() && a[ie] >= '0' && a[ie] <= '9') ++ie;
      while (je < b.size() && b[je] >= '0' && b[je] <= '9') ++je;
      std::string_view na = a.substr(i, ie - i), nb = b.substr(j, je - j);
      while (na.size() > 1 && na[0] == '0') na.remove_prefix(1);
      while (nb.size() > 1 && nb[0] == '0') nb.remove_prefix(1);
      // With leading zeros gone, the longer run is the larger number, and runs of equal length
      // order as text. Nothing is converted, so a long run cannot overflow.
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      // Only remembered, as a later difference outranks it: "07b" still comes after "7a".
      if (tie == 0 && ie - i != je - j) tie = ie - i > je - j ? 1 : -1;  // "07" before "7"
      i = ie;
      j = je;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // At least one name is used up here, and it comes first when the other has more: "a" before
  // "a1".
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  // Equal names give false both ways, as std::sort requires of its comparison.
  return tie > 0;
}

void Resources::set_root(std::string dir) {
  // An empty dir gets an empty list without a read. The index is read before any global changes,
  // so a throw leaves the old root working.
  const auto files = dir.empty() ? std::make_optional<std::vector<std::string>>() : read_resource_index(dir);
  if (!files) throw std::runtime_error("resources: no " + std::string(kResourceIndexFile) + " in '" + dir + "'");
  g_root = std::move(dir);
  g_files = std::set<std::string, std::less<>>(files->begin(), files->end());
  // Keys are relative to the root, so assets of the old one would otherwise answer for the new
  // one's paths.
  clear();
}

void Resources::reread_index() {
  // When the index cannot be read, the previous list stays.
  if (auto files = read_resource_index(g_root))
    g_files = std::set<std::string, std::less<>>(files->begin(), files->end());
}
const std::string& Resources::root() {
  return g_root;
}

// Pictures that fail to load are left out, so the result may be shorter than the folder's list.
std::vector<const Sprite*> Resources::sprites(std::string_view folder) {
  std::vector<const Sprite*> out;
  for (auto& f : folder_files(folder, {".png"}))
    if (auto* s = load_sprite(f, key_in(folder, f))) out.push_back(s);
  return out;
}

std::vector<const AudioClip*> Resources::clips(std::string_view folder) {
  std::vector<const AudioClip*> out;
  for (auto& f : folder_files(folder, {".wav", ".ogg"})) out.push_back(load_clip(f, key_in(folder, f)));
  return out;
}

std::vector<const Template*> Resources::templates(std::string_view folder) {
  std::vector<const Template*> out;
  // One malformed template throws and gives up the whole list; those loaded before it stay cached.
  for (auto& f : folder_files(folder, {".json"})) out.push_back(load_template(f, key_in(folder, f)));
  return out;
}

const Sprite* Resources::sprite(std::string_view path) {
  // The cache is asked before the index, so a loaded sprite is still found after reread_index
  // drops its file.
  auto it = g_sprites.find(path);
  if (it != g_sprites.end()) return it->second.get();
  const auto f = indexed(std::string(path) + ".png");
  return f ? load_sprite(*f, std::string(path)) : nullptr;
}

const AudioClip* Resources::clip(std::string_view path) {
  auto it = g_clips.find(path);
  if (it != g_clips.end()) return it->second.get();
  // When both files are listed, the .wav wins.
  for (const char* ext : {".wav", ".ogg"})
    if (const auto f = indexed(std::string(path) + ext)) return load_clip(*f, std::string(path));
  return nullptr;
}

const Template* Resources::template_at(std::string_view path) {
  auto it = g_templates.find(path);
  if (it != g_templates.end()) return it->second.get();
  const auto f = indexed(std::string(path) + ".json");
  return f ? load_template(*f, std::string(path)) : nullptr;
}

std::optional<std::string> Resources::file(std::string_view path) {
  const auto f = indexed(std::string(path));
  if (!f) return std::nullopt;
  return f->string();
}

std::optional<std::string> Resources::text(std::string_view path) {
  // The path is tried as given first, then with each extension in turn. The text is not cached, so
  // each call reads the disk.
  for (const char* ext : {"", ".txt", ".json", ".csv"}) {
    if (auto f = file(std::string(path) + ext)) return read_file(*f);
  }
  return std::nullopt;
}

// Asset pointers handed out earlier dangle after this. A Template's data is shared, so a holder of
// its own shared_ptr keeps that part alive.
void Resources::clear() {
  g_sprites.clear();
  g_clips.clear();
  g_templates.clear();
}

}  // namespace eng
