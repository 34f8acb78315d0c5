/*
 * Decodes the form, picks an operation by the field "cz" and answers in plain text. Each operation
 * checks its fields first and returns 400 with the reason that Form gave. The two that change an
 * existing player, scsj and scggcs, also pass refuse_key() before they write; xjsj creates a
 * player and hands out the key those two ask for. The lookups need no key.
 */
#include "server/http/operations.h"

#include "server/http/form.h"
#include "server/secret.h"

namespace qs {
namespace {

const char kUnknownPlayer[] = "无此玩家";

Reply bad(const std::string& reason) {
  return {400, reason};
}

}  // namespace

std::string Operations::operation_of(std::string_view body) {
  std::string error;
  auto form = Form::parse(body, error);
  const std::string* cz = form ? form->find("cz") : nullptr;
  if (!cz) return "-";
  // Only a name from this fixed list is returned, so arbitrary client text never comes out of
  // here. A new operation must be added both here and in handle().
  for (const char* known : {"czid", "xjsj", "scsj", "scggcs", "xzsj", "xzphb", "xzzgf"})
    if (*cz == known) return *cz;
  return "-";
}

Reply Operations::handle(std::string_view body) {
  std::string error;
  auto form = Form::parse(body, error);
  if (!form) return bad(error);
  const std::string* cz = form->find("cz");
  if (!cz) return bad("missing field cz");
  if (*cz == "czid") return czid(*form);
  if (*cz == "xjsj") return xjsj(*form);
  if (*cz == "scsj") return scsj(*form);
  if (*cz == "scggcs") return scggcs(*form);
  if (*cz == "xzsj") return xzsj(*form);
  if (*cz == "xzphb") return xzphb(*form);
  if (*cz == "xzzgf") return xzzgf(*form);
  return bad("unknown operation cz");
}

Reply Operations::czid(const Form& f) {
  std::string error;
  auto id = f.number("id", kMinId, kMaxId, error);
  if (!id) return bad(error);
  // An unknown player is a normal answer here, with status 200, unlike the 404 of xzsj.
  return {200, store_.exists(*id) ? "有" : kUnknownPlayer};
}

Reply Operations::xjsj(const Form& f) {
  std::string error;
  auto id = f.number("id", kMinId, kMaxId, error);
  if (!id) return bad(error);
  Player p;
  p.id = *id;
  // Pairs each field name with the member it fills; the loop stops at the first bad field, before
  // anything is stored.
  for (auto [name, field] : {std::pair{"fs", &p.fs},
                             {"sj", &p.sj},
                             {"kpggcs", &p.counters.kp},
                             {"cpggcs", &p.counters.cp},
                             {"jlggcs", &p.counters.jl},
                             {"dbggcs", &p.counters.db}}) {
    auto v = f.number(name, 0, kMaxCount, error);
    if (!v) return bad(error);
    *field = *v;
  }
  // The store receives only the hash, so this reply is the one place where the key itself is given
  // out.
  std::string key = new_key();
  // create() reporting false is answered as a conflict, and the new key is then dropped unseen.
  if (!store_.create(p, sha256_hex(key))) return {409, "已存在"};
  return {200, key};
}

std::optional<Reply> Operations::refuse_key(const Form& f, std::int32_t id) {
  auto stored = store_.key_hash(id);
  // An unknown player is told apart from a wrong key: 404 here, 403 below. A form without a key
  // gets the same 403 as a wrong one.
  if (!stored) return Reply{404, kUnknownPlayer};
  const std::string* key = f.find("key");
  if (!key || !equal_constant_time(sha256_hex(*key), *stored)) return Reply{403, "key does not match"};
  return std::nullopt;
}

Reply Operations::scsj(const Form& f) {
  std::string error;
  auto id = f.number("id", kMinId, kMaxId, error);
  // Each read runs only if the one before succeeded, so error keeps the first reason and a single
  // test of sj covers all three.
  auto fs = id ? f.number("fs", 0, kMaxCount, error) : std::nullopt;
  auto sj = fs ? f.number("sj", 0, kMaxCount, error) : std::nullopt;
  if (!sj) return bad(error);
  if (auto refusal = refuse_key(f, *id)) return *refusal;
  store_.raise_best(*id, *fs, *sj);
  return {200, "ok"};
}

Reply Operations::scggcs(const Form& f) {
  std::string error;
  auto id = f.number("id", kMinId, kMaxId, error);
  if (!id) return bad(error);
  Counters c;
  for (auto [name, field] : {std::pair{"kpggcs", &c.kp}, {"cpggcs", &c.cp}, {"jlggcs", &c.jl}, {"dbggcs", &c.db}}) {
    auto v = f.number(name, 0, kMaxCount, error);
    if (!v) return bad(error);
    *field = *v;
  }
  if (auto refusal = refuse_key(f, *id)) return *refusal;
  store_.set_counters(*id, c);
  return {200, "ok"};
}

Reply Operations::xzsj(const Form& f) {
  std::string error;
  auto id = f.number("id", kMinId, kMaxId, error);
  if (!id) return bad(error);
  auto p = store_.load(*id);
  if (!p) return {404, kUnknownPlayer};
  // The order of the numbers is the only thing that tells them apart, so it must not change. The
  // db counter is not part of this reply.
  return {200, std::to_string(p->fs) + "," + std::to_string(p->sj) + "," + std::to_string(p->counters.kp) + "," +
                   std::to_string(p->counters.cp) + "," + std::to_string(p->counters.jl)};
}

Reply Operations::xzphb(const Form& f) {
  std::string error;
  // The id must be well-formed, but it does not affect the answer.
  if (!f.number("id", kMinId, kMaxId, error)) return bad(error);
  std::string out;
  for (const Ranked& r : store_.top(rows_)) {
    // Rows are not separated from each other: two rows make one flat list of six numbers, read in
    // threes.
    if (!out.empty()) out += ',';
    out += std::to_string(r.id) + "," + std::to_string(r.fs) + "," + std::to_string(r.sj);
  }
  return {200, out};
}

Reply Operations::xzzgf(const Form& f) {
  std::string error;
  if (!f.number("id", kMinId, kMaxId, error)) return bad(error);
  return {200, std::to_string(store_.ranked_count()) + "," + std::to_string(store_.highest())};
}

}  // namespace qs
