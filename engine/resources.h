// Resources: the packaged assets under resources/ — sprites (PNG), audio clips (WAV), object
// templates (JSON) and text assets — loaded by folder in a stable order or by path.
#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace eng {

class TemplateTree;

// A picture. Backends attach their texture to it lazily.
struct Sprite {
  std::string name;  // file name without extension ("3")
  std::string path;  // resource path without extension ("fkpftp/3")
  std::string file;  // full file path on disk
  int width = 0, height = 0;
  mutable void* texture = nullptr;  // owned by the renderer that made it
};

struct AudioClip {
  std::string name;
  std::string path;
  std::string file;
  float length = 0;  // seconds
  mutable void* chunk = nullptr;  // owned by the audio output that loaded it
};

// An object template ("prefab"): a parsed object description that the scene loader can build.
struct Template {
  std::string name;
  std::string path;
  std::string file;
  std::shared_ptr<const nlohmann::ordered_json> data;
  // The checked, compiled form of data, made by the scene loader at first use (see template_tree.h).
  mutable std::shared_ptr<const TemplateTree> tree;
};

class Resources {
 public:
  // Folder that holds the packaged resources (the build's resources/ unless a setting moves it).
  static void set_root(std::string dir);
  static const std::string& root();

  // Every asset of a folder, ordered by name with numbers compared as numbers ("2" before "10").
  // A missing folder gives an empty list.
  static std::vector<const Sprite*> sprites(std::string_view folder);
  static std::vector<const AudioClip*> clips(std::string_view folder);
  static std::vector<const Template*> templates(std::string_view folder);

  // One asset by path without extension ("ui/button"); null when it is not there.
  static const Sprite* sprite(std::string_view path);
  static const AudioClip* clip(std::string_view path);
  static const Template* template_at(std::string_view path);
  // A text asset by path, with or without extension (.txt, .json, .csv are tried).
  static std::optional<std::string> text(std::string_view path);
  // Full file path of a resource path, if a file is there.
  static std::optional<std::string> file(std::string_view path_with_extension);

  // Forget everything loaded (tests).
  static void clear();
};

// "a2" < "a10": digit runs compare as numbers.
bool natural_less(std::string_view a, std::string_view b);

}  // namespace eng
