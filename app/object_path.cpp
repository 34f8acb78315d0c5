/*
 * Resolves a slash-separated path to one scene object. The path is first split into steps, then
 * each step filters the whole object list by name, keeping objects that have an ancestor among the
 * previous step's matches. The last step's survivors are the candidates. Failures come back as
 * text in the result, with a null object, and nothing is thrown for a bad path.
 */
#include "app/object_path.h"

#include <charconv>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/scene.h"

namespace app {
namespace {

// The name is a view into the caller's path, so steps must not outlive that text.
struct Step {
  std::string_view name;
  std::optional<std::size_t> index;  // [k]
};

// Splits "a/b[2]/c"; false on an empty name or a malformed [k].
bool split(std::string_view path, std::vector<Step>& out, std::string& error) {
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    Step step{part, std::nullopt};
    if (!part.empty() && part.back() == ']') {
      const std::size_t open = part.rfind('[');
      if (open == std::string_view::npos) {
        error = "malformed index in '" + std::string(part) + "'";
        return false;
      }
      // For "b[2]" the size is 4 and the bracket is at 1, so one character, "2", is taken.
      const std::string_view digits = part.substr(open + 1, part.size() - open - 2);
      std::size_t k = 0;
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
      // Parsing stops at the first non-digit, so the end check is what refuses "[2x]"; the error
      // code covers "[-1]" and numbers too large for the type.
      if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        error = "malformed index in '" + std::string(part) + "': expected [k] with k a whole number from 0 up";
        return false;
      }
      step = {part.substr(0, open), k};
    }
    // Catches "a//b", a leading or trailing slash, and a bare "[0]".
    if (step.name.empty()) {
      error = "empty name in path '" + std::string(path) + "'";
      return false;
    }
    out.push_back(step);
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

// Starts at the parent, so an object is not its own ancestor: "a/a" needs one a nested in another.
bool has_ancestor_in(const eng::GameObject& o, const std::unordered_set<const eng::GameObject*>& set) {
  for (const eng::GameObject* p = o.parent(); p; p = p->parent())
    if (set.count(p)) return true;
  return false;
}

}  // namespace

PathLookup find_by_path(eng::Scene& scene, std::string_view path) {
  PathLookup out;
  std::vector<Step> steps;
  if (path.empty()) {
    out.error = "empty path";
    return out;
  }
  if (!split(path, steps, out.error)) return out;

  const std::vector<eng::GameObject*> all = scene.all_objects();  // hierarchy order
  std::vector<eng::GameObject*> matches;
  std::unordered_set<const eng::GameObject*> previous;
  for (std::size_t s = 0; s < steps.size(); ++s) {
    matches.clear();
    for (eng::GameObject* o : all)
      if (o->name() == steps[s].name && (s == 0 || has_ancestor_in(*o, previous))) matches.push_back(o);
    // The index counts matches over the whole scene, not per parent: with two a's holding one b
    // each, "a/b[1]" picks the second a's b.
    if (steps[s].index) {
      if (*steps[s].index >= matches.size()) {
        out.error = "no object matches '" + std::string(path) + "' (" + std::to_string(matches.size()) + " match '" +
                    std::string(steps[s].name) + "')";
        return out;
      }
      eng::GameObject* picked = matches[*steps[s].index];
      matches.assign(1, picked);
    }
    if (matches.empty()) {
      out.error = "no object matches '" + std::string(path) + "'";
      return out;
    }
    previous = {matches.begin(), matches.end()};
  }
  // Latest active match (drawn on top), else the latest of all.
  for (auto it = matches.rbegin(); it != matches.rend(); ++it)
    if ((*it)->active_in_hierarchy()) {
      out.object = *it;
      return out;
    }
  out.object = matches.back();
  return out;
}

}  // namespace app
