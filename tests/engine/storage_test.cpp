// Storage: whole-file writes that replace atomically, refused names, reads, copies, and names
// that are symbolic links.
#include "engine/storage.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine_fixture.h"
#include "tests/support/read_file.h"

namespace enginetest {
namespace {

using eng::Storage;

class StorageTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    old_root_ = Storage::root();
    Storage::set_root(dir_.path() + "/data");  // made on the first write
  }
  void TearDown() override {
    Storage::set_root(old_root_);
    EngineTest::TearDown();
  }
  // The content of a file of the temporary folder, read past Storage.
  std::string on_disk(const std::string& rel) const { return test_support::read_file(dir_.path() + "/" + rel); }
  TempDir dir_;
  std::string old_root_;
};

TEST_F(StorageTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
  EXPECT_FALSE(Storage::exists("wjsj.json"));
  EXPECT_FALSE(Storage::read("wjsj.json"));
  ASSERT_TRUE(Storage::write("wjsj.json", "a much longer first content"));
  ASSERT_TRUE(Storage::write("wjsj.json", "short"));
  EXPECT_EQ(Storage::read("wjsj.json"), "short");
  EXPECT_TRUE(Storage::exists("wjsj.json"));
  std::vector<std::string> files;
  for (auto& e : std::filesystem::directory_iterator(Storage::root())) files.push_back(e.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"wjsj.json"});
}

TEST_F(StorageTest, EmptyAndBinaryContentSurvive) {
  const std::string binary("a\0b\xff", 4);
  ASSERT_TRUE(Storage::write("bin", binary));
  EXPECT_EQ(Storage::read("bin"), binary);
  ASSERT_TRUE(Storage::write("empty", ""));
  EXPECT_EQ(Storage::read("empty"), "");
}

TEST_F(StorageTest, RefusesNamesThatLeaveTheFolder) {
  dir_.write("outside.txt", "secret");
  const std::string names[] = {
      "", ".", "..", "../outside.txt", "a/b", "/etc/passwd", "..\\outside.txt", std::string("a\0b", 3)};
  for (const std::string& n : names) {
    EXPECT_FALSE(Storage::write(n, "x")) << n;
    EXPECT_FALSE(Storage::read(n)) << n;
    EXPECT_FALSE(Storage::exists(n)) << n;
    EXPECT_FALSE(Storage::remove(n)) << n;
  }
  EXPECT_TRUE(logged(eng::LogLevel::Error, "refused file name"));
}

TEST_F(StorageTest, FailedWriteKeepsTheOldContent) {
  ASSERT_TRUE(Storage::write("save", "old"));
  // A directory squatting on the temporary name makes the write fail before the rename.
  std::filesystem::create_directory(Storage::path_of("save.tmp"));
  EXPECT_FALSE(Storage::write("save", "new"));
  EXPECT_EQ(Storage::read("save"), "old");
}

TEST_F(StorageTest, CopyAndRemove) {
  ASSERT_TRUE(Storage::write("a", "content"));
  EXPECT_TRUE(Storage::copy("a", "b"));
  EXPECT_EQ(Storage::read("b"), "content");
  EXPECT_FALSE(Storage::copy("missing", "c"));
  EXPECT_TRUE(Storage::remove("a"));
  EXPECT_FALSE(Storage::exists("a"));
  EXPECT_FALSE(Storage::remove("a"));
}

// A name that is a link (here through a second one, relative and absolute) is read and replaced
// in its target's place; the links stay links and no temporary is left in either folder.
TEST_F(StorageTest, LinksAreFollowedToTheFileTheyPointTo) {
  namespace fs = std::filesystem;
  const std::string target = dir_.write("synced/mine.json", "old");
  fs::create_directories(Storage::root());
  fs::create_symlink(target, dir_.path() + "/synced/latest");
  fs::create_symlink("../synced/latest", Storage::path_of("wjsj.json"));

  const Storage::Place place = Storage::locate("wjsj.json");
  EXPECT_EQ(place.kind, Storage::Place::Kind::File);
  EXPECT_EQ(fs::canonical(place.path), fs::canonical(target));
  EXPECT_TRUE(Storage::exists("wjsj.json"));
  EXPECT_EQ(Storage::read("wjsj.json"), "old");
  ASSERT_TRUE(Storage::write("wjsj.json", "new"));
  EXPECT_EQ(on_disk("synced/mine.json"), "new");
  EXPECT_TRUE(fs::is_symlink(Storage::path_of("wjsj.json")));
  EXPECT_TRUE(fs::is_symlink(dir_.path() + "/synced/latest"));
  std::vector<std::string> synced;
  for (auto& e : fs::directory_iterator(dir_.path() + "/synced")) synced.push_back(e.path().filename().string());
  std::sort(synced.begin(), synced.end());
  EXPECT_EQ(synced, (std::vector<std::string>{"latest", "mine.json"}));

  EXPECT_TRUE(Storage::remove("wjsj.json"));  // the link goes, its target stays
  EXPECT_EQ(on_disk("synced/mine.json"), "new");
  EXPECT_EQ(Storage::locate("wjsj.json").kind, Storage::Place::Kind::Absent);
}

// A link that leads nowhere, a loop and a folder cannot be followed: nothing reads from them and
// a write leaves them exactly as they were (no file appears where a dangling link points).
TEST_F(StorageTest, NamesThatCannotBeFollowedAreNeverWritten) {
  namespace fs = std::filesystem;
  fs::create_directories(Storage::root());
  fs::create_directories(dir_.path() + "/unmounted");
  fs::create_symlink(dir_.path() + "/unmounted/mine.json", Storage::path_of("dangling"));
  fs::create_symlink("loop", Storage::path_of("loop"));
  fs::create_symlink("ping", Storage::path_of("pong"));
  fs::create_symlink("pong", Storage::path_of("ping"));
  fs::create_directories(Storage::path_of("folder"));
  const struct {
    const char* name;
    const char* why;
  } cases[] = {
      {"dangling", "which is not there"},
      {"loop", "loop"},
      {"ping", "loop"},
      {"folder", "not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Storage::Place place = Storage::locate(c.name);
    EXPECT_EQ(place.kind, Storage::Place::Kind::Unreachable);
    EXPECT_NE(place.error.find(c.why), std::string::npos) << place.error;
    EXPECT_FALSE(Storage::exists(c.name));
    EXPECT_FALSE(Storage::read(c.name));
    EXPECT_FALSE(Storage::write(c.name, "x"));
    EXPECT_TRUE(logged(eng::LogLevel::Error, Storage::path_of(c.name) + " is left as it is"));
  }
  EXPECT_EQ(fs::read_symlink(Storage::path_of("dangling")), dir_.path() + "/unmounted/mine.json");
  EXPECT_FALSE(fs::exists(dir_.path() + "/unmounted/mine.json"));
  EXPECT_EQ(fs::read_symlink(Storage::path_of("loop")), "loop");
  EXPECT_TRUE(fs::is_empty(Storage::path_of("folder")));
}

// Where a name leads is settled on its first look: a target that turns up later (a synced folder
// mounted while the game runs) is not written over, nor is a new target of a followed link. A
// new folder is looked at afresh.
TEST_F(StorageTest, APlaceIsSettledOnItsFirstLook) {
  namespace fs = std::filesystem;
  fs::create_directories(Storage::root());
  fs::create_symlink(dir_.path() + "/late.json", Storage::path_of("late"));
  dir_.write("first.json", "first");
  dir_.write("second.json", "second");
  fs::create_symlink(dir_.path() + "/first.json", Storage::path_of("moved"));
  ASSERT_EQ(Storage::locate("late").kind, Storage::Place::Kind::Unreachable);
  ASSERT_EQ(Storage::read("moved"), "first");

  dir_.write("late.json", "the player's record");
  fs::remove(Storage::path_of("moved"));
  fs::create_symlink(dir_.path() + "/second.json", Storage::path_of("moved"));
  EXPECT_FALSE(Storage::write("late", "x"));
  EXPECT_EQ(on_disk("late.json"), "the player's record");
  EXPECT_TRUE(Storage::write("moved", "x"));
  EXPECT_EQ(on_disk("first.json"), "x");
  EXPECT_EQ(on_disk("second.json"), "second");

  Storage::set_root(Storage::root());
  EXPECT_EQ(Storage::read("late"), "the player's record");
  EXPECT_EQ(Storage::read("moved"), "second");
}

}  // namespace
}  // namespace enginetest
