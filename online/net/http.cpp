/*
 * Holds the rules the HTTP backends share: how a form is encoded, which addresses may be asked,
 * and when a completed request counts as failed. url_refusal() cuts the address into scheme and
 * host with plain text searches and looks up no names, so a host counts as loopback by its
 * spelling alone.
 */
#include "online/net/http.h"

#include <cctype>

namespace game::net {

namespace {

std::string lower(std::string s) {
  // The cast matters: std::tolower is undefined for a negative char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void escape(std::string& out, const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  // Works on bytes, so a UTF-8 "é" becomes %C3%A9. A space becomes "+", and a real plus sign %2B.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
}

// The host of an authority "user@host:port" or "[v6]:port".
std::string host_of(const std::string& authority) {
  // Everything up to the last "@" is user information: "user@host:8080" gives "host".
  std::string a = authority.substr(authority.rfind('@') == std::string::npos ? 0 : authority.rfind('@') + 1);
  if (!a.empty() && a[0] == '[') {
    const std::size_t end = a.find(']');
    // "[::1]:80" gives "::1". Without the closing bracket the host is empty, which url_refusal()
    // rejects.
    return end == std::string::npos ? std::string() : a.substr(1, end - 1);
  }
  return a.substr(0, a.find(':'));
}

// 127.0.0.0/8 in dotted decimal: four parts of 0–255, the first 127.
bool loopback_v4(const std::string& h) {
  int parts = 0;
  std::size_t i = 0;
  // The "<=" lets an empty last part be seen, so "127.0.0.1." is rejected.
  while (i <= h.size()) {
    const std::size_t dot = h.find('.', i);
    const std::string p = h.substr(i, dot == std::string::npos ? std::string::npos : dot - i);
    // At most three digits also keeps std::stoi within range.
    if (p.empty() || p.size() > 3) return false;
    for (char c : p)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const int v = std::stoi(p);
    if (v > 255 || (parts == 0 && v != 127)) return false;
    ++parts;
    if (dot == std::string::npos) break;
    i = dot + 1;
  }
  // Short forms such as "127.1" have too few parts and do not count.
  return parts == 4;
}

}  // namespace

std::string encode_form(const Form& form) {
  std::string out;
  for (const auto& [k, v] : form) {
    // After the first pair out holds at least "=", so this works even for an empty name.
    if (!out.empty()) out += '&';
    escape(out, k);
    out += '=';
    escape(out, v);
  }
  return out;
}

std::string url_refusal(const std::string& url) {
  const std::size_t colon = url.find("://");
  if (colon == std::string::npos) return "not an http or https address";
  const std::string scheme = lower(url.substr(0, colon));
  const std::size_t start = colon + 3;
  // If no delimiter follows, the count is huge and substr() runs to the end of the address.
  const std::string authority = url.substr(start, url.find_first_of("/?#", start) - start);
  const std::string host = lower(host_of(authority));
  if (host.empty()) return "no host in the address";
  if (scheme == "https") return "";
  if (scheme != "http") return "scheme " + scheme + " is not http or https";
  if (host == "localhost" || host == "::1" || loopback_v4(host)) return "";
  return "plain http is allowed only to a loopback host, not to " + host + " (use https)";
}

void settle_status(Request& r) {
  r.done = true;
  // An error already set is kept, as it says more than the status. 204 passes; 302 becomes "HTTP
  // 302".
  if (r.error.empty() && (r.status < 200 || r.status > 299)) r.error = "HTTP " + std::to_string(r.status);
}

}  // namespace game::net
