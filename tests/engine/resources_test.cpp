// Resources: natural order, picture sizes, clip lengths, templates and text assets by path; the
// folder's index decides which files are there.
#include "engine/resources.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/data_fields.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using eng::Resources;

// PNG keeps numbers with the most significant byte first. Each cast keeps only the low eight bits
// of the shifted value, so 132 becomes the bytes 00 00 00 84.
std::string be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
// RIFF files keep the least significant byte first, the reverse of be32: 88200 is 0x15888 and
// becomes 88 58 01 00.
std::string le32(std::uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
// The start of a PNG: signature and header chunk, which is all the size needs.
std::string png(std::uint32_t w, std::uint32_t h) {
  // The explicit lengths 8 and 5 matter: a string built from the bare literal ends at its first
  // zero byte, which would drop the tail of the header. The 13 counts what follows "IHDR": two
  // 4-byte sizes and these 5 bytes.
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) + std::string("\x08\x06\0\0\0", 5);
}
// A WAV with a fmt chunk (the given byte rate) and `bytes` of sound data.
std::string wav(std::uint32_t byte_rate, std::uint32_t bytes) {
  // Halving the byte rate gives the sample rate, since one 16-bit channel takes two bytes a
  // sample: 88200 bytes a second are 44100 samples. The 16 is the size of the fields after it,
  // four groups of four bytes.
  std::string fmt = "fmt " + le32(16) + std::string("\x01\0\x01\0", 4) + le32(byte_rate / 2) + le32(byte_rate) +
                    std::string("\x02\0\x10\0", 4);
  std::string data = "data" + le32(bytes) + std::string(bytes, '\0');
  // The RIFF size leaves out its own eight leading bytes, so the 4 stands for "WAVE". Sound data
  // starts after 12 + 24 + 8 = 44 bytes, the number the clip length test subtracts.
  return "RIFF" + le32(static_cast<std::uint32_t>(4 + fmt.size() + data.size())) + "WAVE" + fmt + data;
}

using ResourcesTest = ResourceFolderTest;

// A run of digits is weighed as one number, so "x9y" comes before "x10" without looking at the y.
// Runs of equal value are split by their leading zeros: "07" goes before "7", never both ways
// round. Equal strings must give false, as sorting needs a strict order.
TEST(NaturalLessTest, DigitRunsCompareAsNumbers) {
  const struct {
    const char* a;
    const char* b;
    bool less;
  } table[] = {{"2", "10", true},   {"10", "2", false},    {"a2", "a10", true},     {"a10b", "a10c", true},
               {"a", "a1", true},   {"a1", "a", false},    {"1024", "2048", true},  {"x9y", "x10", true},
               {"07", "7", true},   {"7", "07", false},    {"same", "same", false}, {"", "a", true},
               {"b1", "a2", false}, {"1.png", "1a", true}, {"ztp2", "ztp02", false}};
  for (auto& row : table) EXPECT_EQ(eng::natural_less(row.a, row.b), row.less) << row.a << " < " << row.b;
}

TEST_F(ResourcesTest, FolderIsListedInNaturalOrderWithSizes) {
  for (const char* n : {"10", "2", "1", "32", "04"})
    dir_.write(std::string("fkpftp/") + n + ".png", png(100 + std::stoi(n), 50));
  dir_.write("fkpftp/notes.txt", "not a picture");
  // The extension is right but the signature is wrong, so this file must be logged and left out
  // without spoiling the rest of the folder.
  dir_.write("fkpftp/broken.png", "not a png at all, long enough to read");
  std::string names;
  for (const eng::Sprite* s : Resources::sprites("fkpftp")) names += s->name + " ";
  // 04 counts as 4 and lands between 2 and 10, yet keeps its zero in the name.
  EXPECT_EQ(names, "1 2 04 10 32 ");
  const eng::Sprite* s = Resources::sprite("fkpftp/32");
  ASSERT_TRUE(s);
  // The width encodes the name, 100 + 32, which proves that the record belongs to this very file.
  EXPECT_EQ(s->width, 132);
  EXPECT_EQ(s->height, 50);
  EXPECT_EQ(s->path, "fkpftp/32");
  // Pointers are compared, not contents: listing the folder and asking by path must lead to the
  // same record. Index 4 is the last of the five good pictures.
  EXPECT_EQ(Resources::sprites("fkpftp")[4], s);  // one record per picture
  EXPECT_EQ(Resources::sprite("fkpftp/broken"), nullptr);
  EXPECT_TRUE(logged(eng::LogLevel::Error, "broken.png is not a PNG picture"));
  EXPECT_TRUE(Resources::sprites("missing-folder").empty());
}

TEST_F(ResourcesTest, ClipLengthComesFromTheWavHeader) {
  dir_.write("sy/hit.wav", wav(88200, 44100));
  // The header still promises 88200 bytes, a full second, but only 1000 - 44 = 956 bytes of sound
  // remain, about 0.011 s.
  dir_.write("sy/cut.wav", wav(88200, 88200).substr(0, 1000));  // truncated: counts what is there
  const eng::AudioClip* hit = Resources::clip("sy/hit");
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->length, 0.5f);
  const eng::AudioClip* cut = Resources::clip("sy/cut");
  ASSERT_TRUE(cut);
  EXPECT_NEAR(cut->length, (1000.0f - 44) / 88200, 1e-6);
  EXPECT_EQ(Resources::clips("sy").size(), 2u);
  EXPECT_EQ(Resources::clip("sy/none"), nullptr);
}

TEST_F(ResourcesTest, TemplatesAndTextsByPath) {
  dir_.write("yzwt/fkgz.json", R"({"name": "fkgz"})");
  dir_.write("gksj/1.txt", "level one");
  const eng::Template* t = Resources::template_at("yzwt/fkgz");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name, "fkgz");
  EXPECT_EQ(t->path, "yzwt/fkgz");
  EXPECT_EQ(Resources::templates("yzwt").front(), t);
  // A text is found with or without its extension, while a missing one gives an empty result
  // instead of throwing.
  EXPECT_EQ(Resources::text("gksj/1"), "level one");
  EXPECT_EQ(Resources::text("gksj/1.txt"), "level one");
  EXPECT_FALSE(Resources::text("gksj/2"));
}

TEST_F(ResourcesTest, TemplateSyntaxFaultNamesFileLineAndColumn) {
  dir_.write("yzwt/bad.json", "{\n  \"name\": \"x\",\n  oops\n}");
  try {
    Resources::template_at("yzwt/bad");
    FAIL() << "accepted";
  } catch (const eng::DataError& e) {
    // Line and column count from 1: the stray word follows two spaces on the third line, hence
    // 3:3.
    EXPECT_NE(std::string(e.what()).find(dir_.path() + "/yzwt/bad.json:3:3"), std::string::npos) << e.what();
  }
}

TEST_F(ResourcesTest, TheIndexListsEveryFileButItselfWithForwardSlashes) {
  dir_.write("b.txt", "");
  dir_.write("yzwt/deep/er.json", "{}");
  dir_.write("a/2.png", png(1, 1));
  const std::vector<std::string> want = {"a/2.png", "b.txt", "yzwt/deep/er.json"};
  // Comparing vectors checks the order as well as the names. The second call reads the stored
  // index, so it also shows that the index kept up with the three writes above.
  EXPECT_EQ(eng::list_resource_files(dir_.path()), want);
  EXPECT_EQ(eng::read_resource_index(dir_.path()), want);
}

TEST_F(ResourcesTest, OnlyWhatTheIndexListsIsThere) {
  dir_.write("fkpftp/1.png", png(8, 8));
  dir_.write("gksj/1.txt", "listed");
  // Written behind the index's back: on disk, but not a resource until the index is rewritten.
  std::ofstream(dir_.path() + "/fkpftp/2.png", std::ios::binary) << png(8, 8);
  std::ofstream(dir_.path() + "/gksj/2.txt") << "unlisted";
  EXPECT_EQ(Resources::sprites("fkpftp").size(), 1u);
  EXPECT_EQ(Resources::sprite("fkpftp/2"), nullptr);
  EXPECT_FALSE(Resources::text("gksj/2"));
  EXPECT_EQ(Resources::text("gksj/1"), "listed");
  EXPECT_FALSE(Resources::file("index.txt"));  // the index is no resource of its own
}

TEST_F(ResourcesTest, AFolderListsItsOwnFilesNotItsSubfolders) {
  // One file for each case: directly inside, one folder deeper, in a sibling whose name starts
  // with the same letters, and at the root.
  for (const char* f : {"ui/a.png", "ui/icons/b.png", "uiyx/c.png", "d.png"}) dir_.write(f, png(4, 4));
  std::string names;
  for (const eng::Sprite* s : Resources::sprites("ui")) names += s->path + " ";
  EXPECT_EQ(names, "ui/a ");  // not ui/icons/b, nor uiyx/c that shares the prefix
  // The empty name means the root itself, and paths there carry no leading slash.
  ASSERT_EQ(Resources::sprites("").size(), 1u);
  EXPECT_EQ(Resources::sprites("")[0]->path, "d");
}

TEST_F(ResourcesTest, AFolderWithoutIndexIsRefusedAndTheRootStays) {
  TempDir bare;
  // Written with a plain stream, so no index is made in this folder.
  std::ofstream(bare.path() + "/x.txt") << "x";
  dir_.write("x.txt", "kept");
  try {
    Resources::set_root(bare.path());
    FAIL() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "resources: no index.txt in '" + bare.path() + "'");
  }
  // The refusal must come before anything is replaced: both the root and the files found through
  // it are those from before the call.
  EXPECT_EQ(Resources::root(), dir_.path());
  EXPECT_EQ(Resources::text("x"), "kept");
}

}  // namespace
}  // namespace enginetest
