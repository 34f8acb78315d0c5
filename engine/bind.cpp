#include "engine/bind.h"

#include <memory>

#include "engine/log.h"
#include "engine/widgets.h"

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>

#include <cstdlib>
#endif

namespace eng {
namespace {

std::vector<std::string_view> split_path(std::string_view path) {
  std::vector<std::string_view> names;
  for (std::size_t from = 0;;) {
    const std::size_t slash = path.find('/', from);
    names.push_back(path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
    if (slash == std::string_view::npos) return names;
    from = slash + 1;
  }
}

// Objects below `o` named names[k] with ancestors (below o) named names[0..k) in order, in
// pre-order; stops at the first when `first` is set. Taking the highest object of a name for each
// earlier step loses no match: anything below a deeper one of that name is below it too.
bool collect(const GameObject& o, const std::vector<std::string_view>& names, std::size_t k, bool first,
             std::vector<GameObject*>& out) {
  const bool last = k + 1 == names.size();
  for (const auto& child : o.children()) {
    GameObject& c = *child;
    if (c.destroyed()) continue;
    const bool named = c.name() == names[k];
    if (named && last) {
      out.push_back(&c);
      if (first) return true;
    }
    if (collect(c, names, named && !last ? k + 1 : k, first, out) && first) return true;
  }
  return false;
}

// A readable name of a bound type: "Button" for eng::Button, "fkkz" for game::fkkz.
std::string bound_type_name(const std::type_info& t) {
  std::string name = t.name();
#if __has_include(<cxxabi.h>)
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
  if (status == 0 && plain) name = plain.get();
#endif
  // "eng::Button" reads "Button", "game::fkkz" reads "fkkz" (and "class eng::Button" too).
  if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  if (const std::size_t space = name.rfind(' '); space != std::string::npos) name.erase(0, space + 1);
  return name;
}

}  // namespace

GameObject* Binder::find(std::string_view path) const {
  if (path.find('/') == std::string_view::npos) return root_->find_descendant(path);
  const std::vector<std::string_view> names = split_path(path);
  std::vector<GameObject*> out;
  collect(*root_, names, 0, true, out);
  return out.empty() ? nullptr : out.front();
}

std::vector<GameObject*> Binder::find_all(std::string_view path) const {
  std::vector<GameObject*> out;
  collect(*root_, split_path(path), 0, false, out);
  return out;
}

Button* Binder::on_click(std::string_view path, std::function<void()> fn) const {
  Button* b = component_named<Button>(path);
  if (b) b->add_listener(std::move(fn));
  return b;
}

Toggle* Binder::on_toggle(std::string_view path, std::function<void(bool)> fn) const {
  Toggle* t = component_named<Toggle>(path);
  if (t) t->add_listener(std::move(fn));
  return t;
}

void Binder::missing(std::string_view path, const std::type_info& wanted, bool object_found) const {
  if (object_found)
    report_unbound(owner_, path, wanted, "the object has none");
  else
    report_unbound(owner_, path, wanted, "no such object");
}

void report_unbound(std::string_view owner, std::string_view path, const std::type_info& wanted, std::string_view why) {
  std::string line(owner);
  line += ": no ";
  const bool object = wanted == typeid(GameObject);
  if (!object) {
    line += bound_type_name(wanted);
    line += " on";
  } else {
    line += "object";
  }
  line += " \"";
  line += path;
  line += '"';
  // An object that is not there needs no more words.
  if (!why.empty() && !object) {
    line += ": ";
    line += why;
  }
  Log::error(line);
}

}  // namespace eng
