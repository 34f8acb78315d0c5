#include "core/jd_json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/jd.h"
#include "engine/log.h"

namespace game {
namespace {
using json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back to the same float ("17.3", not
// "17.299999237060547"), so the file stays readable and round-trips exactly.
// The fewest significant digits that read back to f: correctly rounded, so the closest of its
// length (what std::to_chars gives, which the web build's library lacks for floats).
json float_number(float f) {
  if (!std::isfinite(f)) return static_cast<double>(f);
  char buf[32];
  for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
    if (std::strtof(buf, nullptr) == f) break;
  }
  return std::strtod(buf, nullptr);
}

json object_of(std::size_t keys) {
  json o = json::object();
  o.get_ref<json::object_t&>().reserve(keys);
  return o;
}

// Objects are filled key by key: in the record's field order, and much faster than building
// them from initialiser lists.
json to_json(const SP& p) {
  json o = object_of(6);
  o["mc"] = p.mc;
  o["wtmc"] = p.wtmc;
  o["bh"] = p.bh;
  o["sl"] = p.sl;
  o["cs"] = p.cs;
  o["xhjb"] = p.xhjb;
  return o;
}
json to_json(const PF& s) {
  json o = object_of(4);
  o["lx"] = s.lx;
  o["bh"] = s.bh;
  o["zt"] = s.zt;
  o["jg"] = s.jg;
  return o;
}
template <class T>
json array_of(const std::vector<T>& list);
json to_json(const QD& d) {
  json o = object_of(3);
  o["bh"] = d.bh;
  o["jl"] = array_of(d.jl);
  o["qd"] = d.qd;
  return o;
}
json to_json(const RW& t) {
  json o = object_of(6);
  o["mc"] = t.mc;
  o["czbh"] = t.czbh;
  o["cs"] = t.cs;
  o["tj"] = t.tj;
  o["hyd"] = t.hyd;
  o["zt"] = t.zt;
  return o;
}
json to_json(const LB& b) {
  json o = object_of(3);
  o["jl"] = array_of(b.jl);
  o["tj"] = b.tj;
  o["zt"] = b.zt;
  return o;
}
json to_json(const CZ& c) {
  json o = object_of(5);
  o["mc"] = c.mc;
  o["mc1"] = c.mc1;
  o["bh"] = c.bh;
  o["cs"] = c.cs;
  o["fjtj"] = c.fjtj;
  return o;
}
json to_json(const YD& s) {
  json o = object_of(2);
  o["bh"] = s.bh;
  o["wc"] = s.wc;
  return o;
}

template <class T>
json array_of(const std::vector<T>& list) {
  json a = json::array();
  a.get_ref<json::array_t&>().reserve(list.size());
  for (const T& e : list) a.push_back(to_json(e));
  return a;
}

// Reading. A value is taken only when it has the field's type, else the default stays; a number
// outside its field's range takes the nearest bound. Either way one warning names the field.
struct Bounds {
  std::int64_t lo, hi;
};
constexpr Bounds kCountRange{0, kMaxCount};
constexpr Bounds kCoinRange{0, kMaxCoins};
constexpr Bounds kIntRange{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// The fields of one object of the file; `at` names the object ("" for the record, "splb[2]").
class Fields {
 public:
  Fields(const json& o, std::string at) : o_(o), at_(std::move(at)) {}

  void take(const char* key, std::string& out) {
    if (const json* v = find(key)) {
      if (v->is_string())
        out = v->get<std::string>();
      else
        wrong_type(key);
    }
  }
  void take(const char* key, bool& out) {
    if (const json* v = find(key)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        wrong_type(key);
    }
  }
  void take(const char* key, float& out, float lo, float hi) {
    const json* v = find(key);
    if (!v) return;
    const double d = v->is_number() ? v->get<double>() : std::nan("");
    if (std::isnan(d)) return wrong_type(key);
    const double kept = std::clamp(d, static_cast<double>(lo), static_cast<double>(hi));
    out = static_cast<float>(kept);
    if (kept != d) out_of_range(key, *v, json(kept).dump());
  }
  template <class T>
  void take(const char* key, T& out, Bounds b) {
    std::int64_t n = 0;
    if (whole(key, b, n)) out = static_cast<T>(n);
  }
  // An index into a list of `size` entries; one outside it is the default, 0.
  void take_index(const char* key, int& out, std::size_t size) {
    std::int64_t n = 0;
    if (!whole(key, kIntRange, n, /*quiet=*/true)) return;
    out = n >= 0 && static_cast<std::size_t>(n) < size ? static_cast<int>(n) : 0;
    if (out != n) out_of_range(key, *find(key), "0");
  }
  // A present array replaces the whole list; each entry starts from its record's defaults.
  template <class T>
  void take_list(const char* key, std::vector<T>& out) {
    const json* v = find(key);
    if (!v) return;
    if (!v->is_array()) return wrong_type(key);
    out.clear();
    out.reserve(v->size());
    for (const json& e : *v) {
      const std::string at = name(key) + "[" + std::to_string(out.size()) + "]";
      T entry;
      if (e.is_object())
        read(Fields(e, at), entry);
      else
        warn(at, "has the wrong type; default kept");
      out.push_back(std::move(entry));
    }
  }

 private:
  const json* find(const char* key) const {
    const auto it = o_.find(key);
    return it == o_.end() ? nullptr : &*it;
  }
  // A whole number within b (a fraction is dropped); false, with the default kept, for a value
  // that is not a number. Out of range: the nearest bound, and a warning unless quiet.
  bool whole(const char* key, Bounds b, std::int64_t& out, bool quiet = false) const {
    using L = std::numeric_limits<std::int64_t>;
    const json* v = find(key);
    if (!v) return false;
    std::int64_t n = 0;
    if (v->is_number_unsigned()) {
      const auto u = v->get<std::uint64_t>();
      n = u > static_cast<std::uint64_t>(L::max()) ? L::max() : static_cast<std::int64_t>(u);
    } else if (v->is_number_integer()) {
      n = v->get<std::int64_t>();
    } else if (v->is_number_float() && !std::isnan(v->get<double>())) {
      // Held inside the 64-bit range first, so a huge value never reaches the conversion.
      const double d = std::trunc(v->get<double>());
      n = d <= -9.2e18 ? L::min() : d >= 9.2e18 ? L::max() : static_cast<std::int64_t>(d);
    } else {
      wrong_type(key);
      return false;
    }
    out = std::clamp(n, b.lo, b.hi);
    if (out != n && !quiet) out_of_range(key, *v, std::to_string(out));
    return true;
  }

  std::string name(const char* key) const { return at_.empty() ? std::string(key) : at_ + "." + key; }
  static void warn(const std::string& field, const std::string& what) {
    eng::Log::warn("save file: field '" + field + "' " + what);
  }
  void wrong_type(const char* key) const { warn(name(key), "has the wrong type; default kept"); }
  void out_of_range(const char* key, const json& v, const std::string& used) const {
    warn(name(key), "is out of range (" + v.dump() + "); " + used + " is used");
  }

  const json& o_;
  std::string at_;
};

void read(Fields f, SP& p) {
  f.take("mc", p.mc);
  f.take("wtmc", p.wtmc);
  f.take("bh", p.bh, kIntRange);
  f.take("sl", p.sl, kCountRange);
  f.take("cs", p.cs, kCountRange);
  f.take("xhjb", p.xhjb, kCountRange);
}
void read(Fields f, PF& s) {
  f.take("lx", s.lx, kIntRange);
  f.take("bh", s.bh, kIntRange);
  f.take("zt", s.zt, kIntRange);
  f.take("jg", s.jg, kCoinRange);
}
void read(Fields f, QD& d) {
  f.take("bh", d.bh, kIntRange);
  f.take_list("jl", d.jl);
  f.take("qd", d.qd);
}
void read(Fields f, RW& t) {
  f.take("mc", t.mc);
  f.take("czbh", t.czbh, kIntRange);
  f.take("cs", t.cs, kCountRange);
  f.take("tj", t.tj, kCountRange);
  f.take("hyd", t.hyd, kCountRange);
  f.take("zt", t.zt, kIntRange);
}
void read(Fields f, LB& b) {
  f.take_list("jl", b.jl);
  f.take("tj", b.tj, kCountRange);
  f.take("zt", b.zt, kIntRange);
}
void read(Fields f, CZ& c) {
  f.take("mc", c.mc);
  f.take("mc1", c.mc1);
  f.take("bh", c.bh, kIntRange);
  f.take("cs", c.cs, kCountRange);
  f.take("fjtj", c.fjtj, kCountRange);
}
void read(Fields f, YD& s) {
  f.take("bh", s.bh, kIntRange);
  f.take("wc", s.wc);
}
}  // namespace

std::string to_save_text(const JD& jd) {
  json o = object_of(31);
  o["jlsj"] = jd.jlsj;
  o["qdsj"] = jd.qdsj;
  o["id"] = jd.id;
  o["qdts"] = jd.qdts;
  o["hyd"] = jd.hyd;
  o["fhcs"] = jd.fhcs;
  o["zs"] = jd.zs;
  o["swcs"] = jd.swcs;
  o["jscs"] = jd.jscs;
  o["jb"] = jd.jb;
  o["zgfs"] = jd.zgfs;
  o["fkpfbh"] = jd.fkpfbh;
  o["ztpfbh"] = jd.ztpfbh;
  o["dqgk"] = jd.dqgk;
  o["hp"] = jd.hp;
  o["tl"] = jd.tl;
  o["hc"] = jd.hc;
  o["hfdjs"] = float_number(jd.hfdjs);
  o["kyqd"] = jd.kyqd;
  o["sykg"] = jd.sykg;
  o["xaz"] = jd.xaz;
  o["wjms"] = jd.wjms;
  o["qdxy"] = jd.qdxy;
  o["fkpflb"] = array_of(jd.fkpflb);
  o["ztpflb"] = array_of(jd.ztpflb);
  o["splb"] = array_of(jd.splb);
  o["qdlb"] = array_of(jd.qdlb);
  o["rwlb"] = array_of(jd.rwlb);
  o["lblb"] = array_of(jd.lblb);
  o["czlb"] = array_of(jd.czlb);
  o["ydlb"] = array_of(jd.ydlb);
  return o.dump(4, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<JD> from_save_text(std::string_view text) {
  const json o = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (!o.is_object()) return std::nullopt;  // also the result of a parse error (discarded)
  JD jd;
  Fields f(o, "");
  f.take("jlsj", jd.jlsj);
  f.take("qdsj", jd.qdsj);
  f.take("id", jd.id, kIntRange);
  f.take("qdts", jd.qdts, Bounds{0, 7});  // days of the seven-day streak signed so far
  f.take("hyd", jd.hyd, kCountRange);
  f.take("fhcs", jd.fhcs, kCountRange);
  f.take("zs", jd.zs, kCountRange);
  f.take("swcs", jd.swcs, Bounds{0, 9});
  f.take("jscs", jd.jscs, kCountRange);
  f.take("jb", jd.jb, kCoinRange);
  // The best endless score is one of the game's scores, which are ints.
  f.take("zgfs", jd.zgfs, Bounds{0, std::numeric_limits<int>::max()});
  f.take("dqgk", jd.dqgk, Bounds{0, kMaxLevel});
  f.take("hp", jd.hp, Bounds{0, kMaxHearts});
  f.take("tl", jd.tl, kCountRange);
  f.take("hc", jd.hc, kCountRange);
  // The countdown never exceeds one refill period; one below zero is simply due.
  f.take("hfdjs", jd.hfdjs, 0.0f, kHeartRefill);
  f.take("kyqd", jd.kyqd);
  f.take("sykg", jd.sykg);
  f.take("xaz", jd.xaz);
  f.take("wjms", jd.wjms);
  f.take("qdxy", jd.qdxy);
  f.take_list("fkpflb", jd.fkpflb);
  f.take_list("ztpflb", jd.ztpflb);
  f.take_list("splb", jd.splb);
  f.take_list("qdlb", jd.qdlb);
  f.take_list("rwlb", jd.rwlb);
  f.take_list("lblb", jd.lblb);
  f.take_list("czlb", jd.czlb);
  f.take_list("ydlb", jd.ydlb);
  // The selected skins, once their lists are known.
  f.take_index("fkpfbh", jd.fkpfbh, jd.fkpflb.size());
  f.take_index("ztpfbh", jd.ztpfbh, jd.ztpflb.size());
  return jd;
}

}  // namespace game
