// The shipped art: every image of the art document's table is there, decodes, has its listed
// size and an alpha channel, and stretches cleanly between its nine-slice borders; the generator
// reproduces the shipped bytes exactly.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Holds the image table in docs/ART.md, the files under resources and the output of tool_artgen to
// one another. doc_table cuts the table out of the document and rows turns it into Row records,
// which the tests walk to check headers, pixels, folder contents and regenerated bytes. The
// generator must be built before its test runs, and that test works in temporary folders, leaving
// the shipped files as they are.
const fs::path kSource = QUILLABY_SOURCE_DIR;
const char* kBegin = "<!-- image table: written by tool_artgen --doc -->";
const char* kEnd = "<!-- end of image table -->";
const std::vector<std::string> kFolders = {"fkpftp", "ztpftp", "ui", "fx"};

// A file that cannot be opened gives an empty string, not an error, so callers check for emptiness
// where it matters.
std::string read_all(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

struct Row {
  std::string path;
  int w = 0, h = 0;
  // Border widths in the order left, bottom, right, top; all zero means the image is not
  // nine-sliced.
  int slice[4] = {0, 0, 0, 0};
};

std::string doc_table() {
  std::string doc = read_all(kSource / "docs/ART.md");
  size_t b = doc.find(kBegin), e = doc.find(kEnd);
  if (b == std::string::npos || e == std::string::npos) return "";
  // The extra 1 skips the newline after the marker, so the result starts at the table's first line
  // and can be compared byte for byte with the generator's listing.
  b += std::string(kBegin).size() + 1;
  return doc.substr(b, e - b);
}

// Splits at the bars and trims spaces: "| ui/a.png | 64x32 | - |" gives "", "ui/a.png", "64x32",
// "-". Nothing follows the last bar, so it adds no cell.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream ss(line);
  std::string cell;
  while (std::getline(ss, cell, '|')) {
    size_t a = cell.find_first_not_of(' '), z = cell.find_last_not_of(' ');
    out.push_back(a == std::string::npos ? "" : cell.substr(a, z - a + 1));
  }
  return out;  // out[0] is the empty text before the first bar
}

std::vector<Row> rows() {
  std::vector<Row> out;
  std::stringstream ss(doc_table());
  std::string line;
  while (std::getline(ss, line)) {
    std::vector<std::string> c = cells(line);
    // Drops the heading and ruler lines, which name no .png in their first column.
    if (c.size() < 4 || c[1].find(".png") == std::string::npos) continue;
    Row r;
    r.path = c[1];
    std::sscanf(c[2].c_str(), "%dx%d", &r.w, &r.h);
    if (c[3] != "-") std::sscanf(c[3].c_str(), "%d, %d, %d, %d", &r.slice[0], &r.slice[1], &r.slice[2], &r.slice[3]);
    out.push_back(r);
  }
  return out;
}

std::uint32_t be32(const std::string& s, size_t at) {
  // Each char goes through uint8_t first, since a signed char of 0x80 or more would otherwise
  // spread its sign bit over the higher bytes. The bytes 00 00 02 1C give 2 * 256 + 28 = 540.
  return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint32_t(std::uint8_t(s[at + 3]));
}

fs::path tool() {
  return fs::path(QUILLABY_BINARY).parent_path() / "tools" / "tool_artgen";
}

// Runs the generator into a fresh folder; returns the folder (empty on failure).
fs::path generate(const std::string& name) {
  // The process id keeps test runs going on at the same time out of each other's folders.
  fs::path dir = fs::temp_directory_path() / ("quillaby_art_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // The listing goes beside the folder, not into it: the shell opens the redirect before the tool
  // starts, when the folder has just been removed.
  std::string cmd =
      "'" + tool().string() + "' --out '" + dir.string() + "' --list > '" + (dir.string() + ".table") + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  return dir;
}

TEST(ArtFiles, EveryListedImageDecodesWithItsSizeAndAlpha) {
  std::vector<Row> all = rows();
  // Without this floor an empty table would let the loop below pass with nothing checked.
  ASSERT_GT(all.size(), 50u) << "image table missing from docs/ART.md";
  for (const Row& r : all) {
    SCOPED_TRACE(r.path);
    fs::path file = kSource / "resources" / r.path;
    std::string bytes = read_all(file);
    // A PNG opens with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes in all, so the fixed
    // offsets read below are within the string. The width is at 16, after the signature and the
    // chunk's length and type.
    ASSERT_GT(bytes.size(), 33u) << "missing or empty";
    ASSERT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(be32(bytes, 16), std::uint32_t(r.w));
    EXPECT_EQ(be32(bytes, 20), std::uint32_t(r.h));
    EXPECT_EQ(int(std::uint8_t(bytes[24])), 8) << "bit depth";
    EXPECT_EQ(int(std::uint8_t(bytes[25])), 6) << "colour type RGBA";
    SDL_Surface* s = IMG_Load(file.string().c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, r.w);
    EXPECT_EQ(s->h, r.h);
    EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(s->format->format));
    SDL_FreeSurface(s);
    // Nine-slice borders leave a stretchable middle.
    EXPECT_LT(r.slice[0] + r.slice[2], r.w);
    // Unlike the width, the height may be used up by the borders: 32 + 32 in an image 64 high
    // passes.
    EXPECT_LE(r.slice[1] + r.slice[3], r.h);
  }
}

// A nine-sliced image is stretched between its borders: there every column must be the same and
// rows may only change smoothly, or a corner piece (a badge, a header band) would be smeared.
TEST(ArtFiles, NineSliceMiddlesStretchWithoutSmearing) {
  const int kColumnTolerance = 2, kRowStep = 16;  // premultiplied levels out of 255; a fainter seam is hardly seen
  for (const Row& r : rows()) {
    const int l = r.slice[0], b = r.slice[1], rt = r.slice[2], t = r.slice[3];
    if (l + b + rt + t == 0) continue;
    SCOPED_TRACE(r.path);
    SDL_Surface* raw = IMG_Load((kSource / "resources" / r.path).string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in memory as R, G, B, A on any byte order, which the indexing in the
    // lambda relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    auto at = [s](int x, int y, int k) {
      const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      // Colour is weighted by alpha, so differences hidden under transparent pixels do not count:
      // 200 at alpha 51 becomes 40.
      return k == 3 ? int(p[3]) : int(p[k]) * p[3] / 255;
    };
    int worst_column = 0, worst_row = 0;
    // Columns are compared with the first middle column, not with their neighbour, so a slow drift
    // adds up and is caught. With width 100 and borders of 20, columns 21 to 79 are held against
    // column 20.
    for (int y = 0; y < s->h; ++y)
      for (int x = l + 1; x < s->w - rt; ++x)
        for (int k = 0; k < 4; ++k) worst_column = std::max(worst_column, std::abs(at(x, y, k) - at(l, y, k)));
    // Rows are compared with the row above, so a gradient of small steps passes however far it
    // runs in total.
    if (b + t > 0)
      for (int y = t + 1; y < s->h - b; ++y)
        for (int x = 0; x < s->w; ++x)
          for (int k = 0; k < 4; ++k) worst_row = std::max(worst_row, std::abs(at(x, y, k) - at(x, y - 1, k)));
    EXPECT_LE(worst_column, kColumnTolerance) << "columns between the left and right borders differ";
    EXPECT_LE(worst_row, kRowStep) << "rows between the top and bottom borders change abruptly";
    SDL_FreeSurface(s);
  }
}

TEST(ArtFiles, SkinFoldersHoldExactlyTheSkinsAndNothingUnlisted) {
  std::set<std::string> listed;
  for (const Row& r : rows()) listed.insert(r.path);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(listed.count("fkpftp/" + std::to_string(i) + ".png")) << i;
  for (int i = 0; i < 21; ++i) EXPECT_TRUE(listed.count("ztpftp/" + std::to_string(i) + ".png")) << i;
  std::uintmax_t total = 0;
  // The other direction, from disk to table: a file left behind after its row was removed is found
  // here.
  for (const std::string& folder : kFolders)
    for (const auto& e : fs::directory_iterator(kSource / "resources" / folder)) {
      std::string rel = folder + "/" + e.path().filename().string();
      EXPECT_TRUE(listed.count(rel)) << rel << " is shipped but not in docs/ART.md";
      total += e.file_size();
    }
  EXPECT_LT(total, 6u * 1024 * 1024);
}

TEST(ArtGenerator, FreshGenerationEqualsTheShippedFilesAndTheDocument) {
  ASSERT_TRUE(fs::exists(tool())) << "build tool_artgen first";
  fs::path a = generate("a"), b = generate("b");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(read_all(a.string() + ".table"), doc_table()) << "run tool_artgen --doc docs/ART.md";
  for (const Row& r : rows()) {
    SCOPED_TRACE(r.path);
    std::string first = read_all(a / r.path);
    // Needed before the comparisons, because a file missing on both sides would read as two equal
    // empty strings.
    ASSERT_FALSE(first.empty());
    // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
    EXPECT_TRUE(first == read_all(b / r.path)) << "two runs differ";
    EXPECT_TRUE(first == read_all(kSource / "resources" / r.path)) << "shipped file is stale";
  }
  for (const fs::path& d : {a, b}) {
    fs::remove_all(d);
    fs::remove(d.string() + ".table");
  }
}

}  // namespace
