// tool_artgen — draws every picture of the game (blocks, skins, themes, badges, icons, interface,
// effect particles) from code with a fixed seed: the same build gives the same bytes every run.
//
// Regenerate everything and the image table of the art document, from the repository root:
//   build/tools/tool_artgen --out resources --doc docs/ART.md
// Other uses:
//   build/tools/tool_artgen --out DIR --only fkpftp/3.png   # one image (repeatable)
//   build/tools/tool_artgen --preview /tmp/art_sheet.png     # a contact sheet to look at
//   build/tools/tool_artgen --list                           # the image table on standard output
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/artgen/catalog.h"
#include "tools/artgen/docs.h"
#include "tools/artgen/preview.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: tool_artgen [--out DIR] [--only PATH]... [--doc FILE] [--preview FILE] [--list]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, doc, preview;
  std::vector<std::string> only;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--out" && value(out)) continue;
    if (a == "--doc" && value(doc)) continue;
    if (a == "--preview" && value(preview)) continue;
    if (a == "--only" && value(v)) {
      only.push_back(v);
      continue;
    }
    if (a == "--list") {
      list = true;
      continue;
    }
    return usage();
  }
  if (out.empty() && doc.empty() && preview.empty() && !list) return usage();

  int failures = 0;
  if (!out.empty()) {
    std::vector<const art::Asset*> todo;
    for (const art::Asset& a : art::catalog()) {
      bool wanted = only.empty();
      for (const std::string& o : only) wanted = wanted || o == a.path;
      if (wanted) todo.push_back(&a);
    }
    std::vector<std::string> errors(todo.size());
    art::for_each_parallel(todo.size(), [&](size_t i) { art::write_asset(*todo[i], out, errors[i]); });
    for (const std::string& e : errors)
      if (!e.empty()) {
        std::fprintf(stderr, "%s\n", e.c_str());
        ++failures;
      }
    for (const std::string& o : only)
      if (!art::find_asset(o)) {
        std::fprintf(stderr, "no image named %s\n", o.c_str());
        ++failures;
      }
  }
  if (!doc.empty()) {
    std::string error;
    if (!art::update_doc(doc, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
    }
  }
  if (!preview.empty()) {
    std::string error;
    if (!art::write_preview(preview, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
    }
  }
  if (list) std::fputs(art::markdown_table().c_str(), stdout);
  return failures == 0 ? 0 : 1;
}
