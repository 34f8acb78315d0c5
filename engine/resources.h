// Resources: the packaged assets under resources/ — sprites (PNG), audio clips (WAV), object
// templates (JSON) and text assets — loaded by folder in a stable order or by path. The files
// are those the root's index lists (see resource_index.h); the disk is only read to load them.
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
  float length = 0;               // seconds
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
  // Folder that holds the packaged resources (found by the app: next to the executable unless a
  // flag or setting moves it); its index is read here. Throws std::runtime_error, keeping the old
  // root, when dir holds no index. An empty dir (the start) means no resources at all.
  static void set_root(std::string dir);
  static const std::string& root();
  // Reads the root's index again and keeps what is loaded: for tests that add files to a folder
  // of their own while it is the root.
  static void reread_index();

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
