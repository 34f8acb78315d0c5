// Scene and template data: the input is a template file of the game's resources (fuzz/input.json
// beside the real folders, so it may include the shipped templates, name the shipped sprites and
// clips, include itself, or be included by another template). It is read, checked and built as
// the game does it — a scene file ({"objects": […]}) as a scene, anything else as a template,
// alone and inside fuzz/wrap — and any fault is a DataError naming the file; nothing else escapes.
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/data_fields.h"
#include "engine/resource_index.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "fuzz/fuzz_support.h"
#include "game/compose.h"

namespace {

namespace fs = std::filesystem;

// A template that includes the input and sets a few keys over it, as a screen's placements do.
constexpr const char* kWrap = R"({"template": "fuzz/input", "name": "wrap", "pos": [10, 20], "active": true,
  "children": [{"template": "fuzz/input", "scale": 0.5}]})";

const fs::path& input_file() {
  static const fs::path file = [] {
    const fs::path root = fuzz::scratch_dir("scene_data");
    for (const auto& e : fs::directory_iterator(QUILLABY_RESOURCE_DIR))
      if (e.is_directory()) fs::create_directory_symlink(e.path(), root / e.path().filename());
    fs::create_directories(root / "fuzz");
    std::ofstream(root / "fuzz" / "wrap.json") << kWrap;
    std::ofstream(root / "fuzz" / "input.json") << "{}";
    eng::write_resource_index(root.string());
    fuzz::quiet_log();
    game::compose();
    eng::Resources::set_root(root.string());
    return root / "fuzz" / "input.json";
  }();
  return file;
}

void require_placed(const eng::DataError& e) {
  const std::string_view what = e.what();
  fuzz::require(what.rfind(eng::Resources::root() + "/", 0) == 0, "a data fault names its file first");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& file = input_file();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  eng::Resources::clear();  // the input is read afresh, and so is every template it includes
  eng::Scene scene;
  try {
    const eng::Template* t = eng::Resources::template_at("fuzz/input");
    fuzz::require(t != nullptr, "the input file is listed");
    if (t->data->is_object() && t->data->contains("objects")) {
      eng::SceneLoader::load_scene(scene, "fuzz/input");
      return 0;
    }
    eng::SceneLoader::instantiate(scene, *t, nullptr);
  } catch (const eng::DataError& e) {
    require_placed(e);
    return 0;
  }
  try {
    eng::SceneLoader::instantiate(scene, *eng::Resources::template_at("fuzz/wrap"), nullptr);
  } catch (const eng::DataError& e) {
    require_placed(e);
  }
  return 0;
}
