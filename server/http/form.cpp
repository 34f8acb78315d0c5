/*
 * Splits a URL-encoded body at '&' and '=', decodes both halves of each pair and keeps them in a
 * small list searched in order. Splitting comes before decoding, so an encoded %26 or %3D stays
 * part of its value.
 */
#include "server/http/form.h"

namespace qs {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes one name or value; false when a % is not followed by two hex digits.
bool decode(std::string_view in, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '+') {
      out += ' ';
    } else if (in[i] == '%') {
      // Both digits must lie inside the text: "%4" has size 2, and 0 + 2 >= 2 refuses it.
      if (i + 2 >= in.size()) return false;
      int hi = hex_value(in[i + 1]), lo = hex_value(in[i + 2]);
      if (hi < 0 || lo < 0) return false;
      // "%41" gives 4 * 16 + 1 = 65, the letter A.
      out += char(hi * 16 + lo);
      i += 2;
    } else {
      out += in[i];
    }
  }
  return true;
}

}  // namespace

std::optional<Form> Form::parse(std::string_view body, std::string& error) {
  Form form;
  while (!body.empty()) {
    auto amp = body.find('&');
    std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    // Stray separators are tolerated: "a=1&&b=2" yields two fields.
    if (pair.empty()) continue;
    auto eq = pair.find('=');
    std::string name, value;
    if (!decode(pair.substr(0, eq), name) ||
        !decode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1), value)) {
      error = "malformed form encoding";
      return std::nullopt;
    }
    // Names are compared after decoding, so "a" and "%61" count as the same field.
    if (form.find(name)) {
      error = "field " + name + " sent twice";
      return std::nullopt;
    }
    form.fields_.emplace_back(std::move(name), std::move(value));
  }
  return form;
}

const std::string* Form::find(std::string_view name) const {
  for (auto& [n, v] : fields_)
    if (n == name) return &v;
  return nullptr;
}

std::optional<std::int32_t> Form::number(std::string_view name, std::int32_t lo, std::int32_t hi,
                                         std::string& error) const {
  const std::string* v = find(name);
  std::string range = std::to_string(lo) + "-" + std::to_string(hi);
  if (!v) {
    error = "missing field " + std::string(name);
    return std::nullopt;
  }
  // Ten digits are enough for any int32 and keep n at 9999999999 or less, far from overflowing 64
  // bits; the range check then settles the rest.
  bool digits = !v->empty() && v->size() <= 10;
  std::int64_t n = 0;
  for (char c : *v) {
    if (c < '0' || c > '9') digits = false;
    if (digits) n = n * 10 + (c - '0');
  }
  if (!digits || n < lo || n > hi) {
    error = "field " + std::string(name) + " must be a whole number " + range;
    return std::nullopt;
  }
  return std::int32_t(n);
}

}  // namespace qs
