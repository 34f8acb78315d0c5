// Where the game starts the score server client, in the shipped scene with the fake server: the
// first run's check of a drawn id, the menu's highest score, a counted advertisement's counters,
// the settings reset's check of the kept id (the key kept with it).
#include <gtest/gtest.h>

#include "ads/ggxt.h"
#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/storage.h"
#include "online/net/fake_http.h"
#include "online/php_sql.h"
#include "screens/szjmkz.h"
#include "screens/zjmkz.h"
#include "tests/support/game_scene.h"

namespace game::test {
namespace {

class CallSites : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    net::FakeHttp::Reply free;
    free.body = "无此玩家";
    fake->fallback = free;
    php_sql::use_http(fake);
  }
  void TearDown() override {
    GameSceneTest::TearDown();
    php_sql::reset_settings();
  }
  // How many requests with this "cz" went out.
  std::size_t count(const std::string& cz) const {
    std::size_t n = 0;
    for (const auto& s : fake->sent) n += s.field("cz") == cz;
    return n;
  }
  std::shared_ptr<net::FakeHttp> fake = std::make_shared<net::FakeHttp>();
};

TEST_F(CallSites, AFirstRunChecksTheDrawnIdAndSavesIt) {
  load();
  ASSERT_NE(xt::php, nullptr);
  ASSERT_GE(fake->sent.size(), 1u);
  EXPECT_EQ(fake->sent[0].field("cz"), "czid");
  EXPECT_EQ(fake->sent[0].field("id"), std::to_string(yxsj::jd->id));
  EXPECT_GE(yxsj::jd->id, 100000);
}

TEST_F(CallSites, TheMenuAndACountedAdvertisementReachTheServer) {
  load();
  frames(5);
  ASSERT_NE(xt::zjm, nullptr);
  const std::size_t top = count("xzzgf");
  xt::zjm->xs();
  EXPECT_EQ(count("xzzgf"), top + 1);
  const std::size_t counters = count("scggcs");
  xt::gg->kpggcsjs();
  frames(2);
  EXPECT_EQ(count("scggcs"), counters + 1);
}

TEST_F(CallSites, TheSettingsResetChecksTheKeptIdAndKeepsTheKey) {
  load();
  frames(5);
  const int id = yxsj::jd->id;
  const std::string key = "0123456789abcdef0123456789abcdef";
  ASSERT_TRUE(eng::Storage::write(php_sql::kKeyFile, key));
  const std::size_t checks = count("czid");
  xt::szjm->cshsj();
  EXPECT_EQ(count("czid"), checks + 1);
  EXPECT_EQ(fake->sent.back().field("id"), std::to_string(id));
  EXPECT_EQ(eng::Storage::read(php_sql::kKeyFile).value_or(""), key);
}

}  // namespace
}  // namespace game::test
