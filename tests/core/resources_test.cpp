// Loading the store's pictures, clips and templates from the resource folders.
#include "engine/resources.h"

#include <fstream>

#include "core_fixture.h"
#include "engine/resource_index.h"

namespace game::test {
namespace {

// Builds a throwaway resource folder for each test, loads it with jzzy and checks the order and
// keys of the resulting containers. The resource root is shared static state, so SetUp remembers
// the old one and TearDown puts it back.
class StoreResourcesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    old_root_ = eng::Resources::root();
    const auto root = dir_ / "res";
    // The explicit length 24 keeps the embedded zero bytes; without it the string would end at the
    // first one.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x08\0\0\0\x08", 24);
    for (const char* f :
         {"fkpftp/10.png", "fkpftp/2.png", "fkpftp/0.png", "fkpftp/1.png", "ztpftp/1.png", "ztpftp/0.png"})
      put(root / f, png);
    for (const char* f : {"uiyx/Click.wav", "uiyx/Click.ogg", "uiyx/Smoke.wav"}) put(root / f, "RIFF");
    put(root / "yzwt/qrjm.json", R"({"name": "qrjm"})");
    put(root / "yzwt/jljm.json", R"({"name": "jljm"})");
    // Runs after the last put, so every file is on disk by then.
    eng::write_resource_index(root.string());
    eng::Resources::set_root(root.string());
  }
  void TearDown() override {
    eng::Resources::set_root(old_root_);
    CoreTest::TearDown();
  }
  static void put(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, which flushes the bytes.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::string old_root_;
};

TEST_F(StoreResourcesTest, PicturesSitAtTheirSkinNumbers) {
  yxsj::jzzy();
  std::vector<std::string> names;
  for (const auto* s : yxsj::fkpf) names.push_back(s->name);
  // Numeric order: sorting the names as text would put "10" before "2".
  EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "10"}));
  ASSERT_EQ(yxsj::ztpf.size(), 2u);
  EXPECT_EQ(yxsj::ztpf[1]->name, "1");
}

TEST_F(StoreResourcesTest, FirstClipOfANameWins) {
  yxsj::jzzy();
  const eng::AudioClip* first = nullptr;
  // Takes whichever Click is listed first, so neither extension is assumed.
  for (const auto* c : eng::Resources::clips("uiyx"))
    if (c->name == "Click" && !first) first = c;
  ASSERT_EQ(yxsj::uiyx.size(), 2u);
  EXPECT_EQ(yxsj::uiyx.at("Click"), first);
  ASSERT_TRUE(yxsj::uiyx.at("Smoke"));
  yxsj::jzzy();  // loading again changes nothing
  EXPECT_EQ(yxsj::uiyx.at("Click"), first);
  // Still four, not eight: a second load must not append.
  EXPECT_EQ(yxsj::fkpf.size(), 4u);
}

TEST_F(StoreResourcesTest, TemplatesByName) {
  yxsj::jzzy();
  ASSERT_EQ(yxsj::yzwt.size(), 2u);
  EXPECT_EQ(yxsj::yzwt.at("qrjm")->name, "qrjm");
  // The path is relative to the root and has no extension.
  EXPECT_EQ(yxsj::yzwt.at("jljm")->path, "yzwt/jljm");
}

}  // namespace
}  // namespace game::test
