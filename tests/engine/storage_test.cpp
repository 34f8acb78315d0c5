// Storage: whole-file writes that replace atomically, refused names, reads, copies.
#include "engine/storage.h"

#include <algorithm>

#include "engine_fixture.h"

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

}  // namespace
}  // namespace enginetest
