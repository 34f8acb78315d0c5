// Operations — the score server's form endpoint: the seven operations named by the field "cz",
// each checking every field before it reads or changes the store.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "server/store/store.h"

namespace qs {

class Form;

// Reply — the status and plain-text body of one answer.
struct Reply {
  int status = 200;
  std::string body;
};

class Operations {
 public:
  Operations(Store& store, int leaderboard_size) : store_(store), rows_(leaderboard_size) {}

  // Answers one URL-encoded form. Store failures propagate as StoreError.
  Reply handle(std::string_view body);
  // The body's "cz" when it names one of the operations, "-" otherwise (safe to log).
  static std::string operation_of(std::string_view body);

  static constexpr std::int32_t kMinId = 100000, kMaxId = 999999;
  static constexpr std::int32_t kMaxCount = 2147483647;

 private:
  Reply czid(const Form& f);
  Reply xjsj(const Form& f);
  Reply scsj(const Form& f);
  Reply scggcs(const Form& f);
  Reply xzsj(const Form& f);
  Reply xzphb(const Form& f);
  Reply xzzgf(const Form& f);
  // Nothing when the form's "key" is the player's secret, else the refusal (404 or 403).
  std::optional<Reply> refuse_key(const Form& f, std::int32_t id);

  Store& store_;
  int rows_;  // leaderboard rows
};

}  // namespace qs
