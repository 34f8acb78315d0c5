// The request form: a URL-encoded body split into named fields, and the checked reading of the
// whole numbers the operations need.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qs {

// Form — the fields of one request in the order sent; each name at most once.
class Form {
 public:
  // Decodes "a=1&b=2" (with %XX and '+'); nothing, with a one-line reason, when malformed or a
  // name repeats.
  static std::optional<Form> parse(std::string_view body, std::string& error);

  // The field's value, or nothing when the form lacks it.
  const std::string* find(std::string_view name) const;
  // The field as a whole number lo…hi (decimal digits only, no sign or spaces); nothing, with a
  // one-line reason naming the field, otherwise.
  std::optional<std::int32_t> number(std::string_view name, std::int32_t lo, std::int32_t hi, std::string& error) const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace qs
