#include "core/jd_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/jd.h"
#include "engine/log.h"

namespace game {
namespace {
using json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back to the same float ("17.3", not
// "17.299999237060547"), so the file stays readable and round-trips exactly.
json float_number(float f) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  double d = f;
  if (ec == std::errc()) std::from_chars(buf, end, d);
  return d;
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

// Reading: each value is taken only when it has the field's type, else the default stays.
void wrong_type(const char* key) {
  eng::Log::warn(std::string("save file: field '") + key + "' has the wrong type; default kept");
}

template <class T>
bool integer(const json& v, T& out) {
  using L = std::numeric_limits<T>;
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(L::max())) return false;
    out = static_cast<T>(u);
  } else if (v.is_number_integer()) {
    const auto s = v.get<std::int64_t>();
    if (s < static_cast<std::int64_t>(L::min()) || s > static_cast<std::int64_t>(L::max())) return false;
    out = static_cast<T>(s);
  } else if (v.is_number_float()) {
    const double d = std::trunc(v.get<double>());
    if (!std::isfinite(d) || d < static_cast<double>(L::min()) || d >= -static_cast<double>(L::min())) return false;
    out = static_cast<T>(d);
  } else {
    return false;
  }
  return true;
}

bool value(const json& v, int& out) {
  return integer(v, out);
}
bool value(const json& v, std::int64_t& out) {
  return integer(v, out);
}
bool value(const json& v, bool& out) {
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}
bool value(const json& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}
bool value(const json& v, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

template <class T>
void take(const json& o, const char* key, T& out) {
  const auto it = o.find(key);
  if (it != o.end() && !value(*it, out)) wrong_type(key);
}

void read(const json& o, SP& p) {
  take(o, "mc", p.mc);
  take(o, "wtmc", p.wtmc);
  take(o, "bh", p.bh);
  take(o, "sl", p.sl);
  take(o, "cs", p.cs);
  take(o, "xhjb", p.xhjb);
}
void read(const json& o, PF& s) {
  take(o, "lx", s.lx);
  take(o, "bh", s.bh);
  take(o, "zt", s.zt);
  take(o, "jg", s.jg);
}
void read(const json& o, RW& t) {
  take(o, "mc", t.mc);
  take(o, "czbh", t.czbh);
  take(o, "cs", t.cs);
  take(o, "tj", t.tj);
  take(o, "hyd", t.hyd);
  take(o, "zt", t.zt);
}
void read(const json& o, CZ& c) {
  take(o, "mc", c.mc);
  take(o, "mc1", c.mc1);
  take(o, "bh", c.bh);
  take(o, "cs", c.cs);
  take(o, "fjtj", c.fjtj);
}
void read(const json& o, YD& s) {
  take(o, "bh", s.bh);
  take(o, "wc", s.wc);
}
template <class T>
void take_list(const json& o, const char* key, std::vector<T>& out);
void read(const json& o, QD& d) {
  take(o, "bh", d.bh);
  take_list(o, "jl", d.jl);
  take(o, "qd", d.qd);
}
void read(const json& o, LB& b) {
  take_list(o, "jl", b.jl);
  take(o, "tj", b.tj);
  take(o, "zt", b.zt);
}

// A present array replaces the whole list; each entry starts from its record's defaults.
template <class T>
void take_list(const json& o, const char* key, std::vector<T>& out) {
  const auto it = o.find(key);
  if (it == o.end()) return;
  if (!it->is_array()) {
    wrong_type(key);
    return;
  }
  out.clear();
  for (const json& e : *it) {
    T entry;
    if (e.is_object())
      read(e, entry);
    else
      wrong_type(key);
    out.push_back(std::move(entry));
  }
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
  take(o, "jlsj", jd.jlsj);
  take(o, "qdsj", jd.qdsj);
  take(o, "id", jd.id);
  take(o, "qdts", jd.qdts);
  take(o, "hyd", jd.hyd);
  take(o, "fhcs", jd.fhcs);
  take(o, "zs", jd.zs);
  take(o, "swcs", jd.swcs);
  take(o, "jscs", jd.jscs);
  take(o, "jb", jd.jb);
  take(o, "zgfs", jd.zgfs);
  take(o, "fkpfbh", jd.fkpfbh);
  take(o, "ztpfbh", jd.ztpfbh);
  take(o, "dqgk", jd.dqgk);
  take(o, "hp", jd.hp);
  take(o, "tl", jd.tl);
  take(o, "hc", jd.hc);
  take(o, "hfdjs", jd.hfdjs);
  // The countdown never exceeds one refill period; a larger one is damage.
  if (jd.hfdjs > kHeartRefill) {
    eng::Log::warn("save file: heart countdown out of range; a full countdown is used");
    jd.hfdjs = kHeartRefill;
  }
  take(o, "kyqd", jd.kyqd);
  take(o, "sykg", jd.sykg);
  take(o, "xaz", jd.xaz);
  take(o, "wjms", jd.wjms);
  take(o, "qdxy", jd.qdxy);
  take_list(o, "fkpflb", jd.fkpflb);
  take_list(o, "ztpflb", jd.ztpflb);
  take_list(o, "splb", jd.splb);
  take_list(o, "qdlb", jd.qdlb);
  take_list(o, "rwlb", jd.rwlb);
  take_list(o, "lblb", jd.lblb);
  take_list(o, "czlb", jd.czlb);
  take_list(o, "ydlb", jd.ydlb);
  return jd;
}

}  // namespace game
