#include "bots/game_host.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ads/sdkkz.h"
#include "core/xt.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/storage.h"
#include "game/compose.h"
#include "online/php_sql.h"

namespace bots {

std::string bot_save_text(const Stock& stock) {
  nlohmann::ordered_json steps = nlohmann::ordered_json::array();
  for (int i = 0; i < 21; ++i) steps.push_back({{"bh", i}, {"wc", true}});
  // Five wins or more unlock every mark a merge result may carry: a player who reached a far level
  // has won that often.
  const nlohmann::ordered_json save = {{"jlsj", "2026-12-23 10:00:00"},
                                       {"qdsj", "2026-12-23 09:00:00"},
                                       {"id", 424242},
                                       {"swcs", 5},
                                       {"tl", stock.pushups},
                                       {"hc", stock.merges},
                                       {"kyqd", false},
                                       {"qdxy", true},
                                       {"xaz", false},
                                       {"ydlb", steps}};
  return save.dump(4);
}

std::string scratch_folder(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  const bool memory = std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0;
  return ((memory ? shm : std::filesystem::temp_directory_path()) / name).string();
}

GameHost::GameHost(const std::string& resources_dir) {
  eng::register_engine_components();
  game::compose();
  game::sdkkz::pz("{}", true);  // the stand-in ad network with its defaults, as a headless run has it
  game::php_sql::pz({"", 15});  // no score server: the client is offline, as with no network
  eng::Resources::set_root(resources_dir);
  eng::Random::seed(0);  // each game seeds its own
  eng::Clock::set(*eng::LocalTime::parse(kBotClock));
  eng::Time::reset();
  scene_ = std::make_unique<eng::Scene>();
  eng::SceneLoader::load_scene(*scene_, "scene/main");
}

GameHost::~GameHost() = default;

void GameHost::begin(const std::string& data_dir, const std::string& save_text, std::uint64_t seed, int level) {
  std::filesystem::create_directories(data_dir);
  std::ofstream(data_dir + "/wjsj.json") << save_text;
  eng::Storage::set_root(data_dir);
  eng::Random::seed(seed);
  if (level >= 0)
    game::xt::zlgk = level;
  else
    game::xt::zlwj = true;
}

}  // namespace bots
