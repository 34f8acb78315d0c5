#include "server/http/static_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qs {
namespace fs = std::filesystem;
namespace {
using Stat = struct stat;

const char kPage[] = "index.html";

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// Calls f with each comma-separated item of a header value, trimmed.
template <class F>
void for_each_item(std::string_view list, F f) {
  while (!list.empty()) {
    std::size_t comma = std::min(list.find(','), list.size());
    f(trim(list.substr(0, comma)));
    list.remove_prefix(std::min(comma + 1, list.size()));
  }
}

// A regular file's size and modification time; false for anything else (missing, a folder…).
bool regular_file(const fs::path& p, Stat& st) {
  return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Size and modification time (to the nanosecond) name the file's version; "-gz" marks the gzip copy.
std::string etag_of(const Stat& st, bool gzip) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "\"%llx-%llx%s\"", static_cast<unsigned long long>(st.st_size),
                static_cast<unsigned long long>(st.st_mtim.tv_sec) * 1000000000ull +
                    static_cast<unsigned long long>(st.st_mtim.tv_nsec),
                gzip ? "-gz" : "");
  return buf;
}

// The file under the folder (root, symlinks resolved) for the part of the path after /play/, or ""
// when it must not be read.
fs::path resolve(const fs::path& root, std::string_view relative) {
  for (char c : relative)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') return {};
  bool hidden = false;  // an empty segment (an absolute path, "//", a trailing "/") or a dot-file
  for (std::string_view rest = relative; !hidden;) {
    std::size_t slash = std::min(rest.find('/'), rest.size());
    hidden = slash == 0 || rest[0] == '.';
    if (slash == rest.size()) break;
    rest.remove_prefix(slash + 1);
  }
  if (hidden) return {};
  std::error_code ec;
  fs::path real = fs::canonical(root / fs::path(relative), ec);
  if (ec) return {};
  // Only what resolves inside the folder (a symlink may point anywhere), and not to a dot-file there.
  auto [r, p] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  if (r != root.end() || p == real.end()) return {};
  for (; p != real.end(); ++p)
    if (p->native().empty() || p->native().front() == '.') return {};
  return real;
}

// The content type of a file by its name's extension.
const char* type_of(std::string_view name) {
  static const std::pair<const char*, const char*> types[] = {
      {"html", "text/html; charset=utf-8"},
      {"js", "text/javascript"},
      {"wasm", "application/wasm"},
      {"data", "application/octet-stream"},
      {"json", "application/json"},
      {"png", "image/png"},
      {"css", "text/css"},
      {"ico", "image/x-icon"},
      {"txt", "text/plain; charset=utf-8"},
  };
  std::size_t dot = name.rfind('.'), slash = name.rfind('/');
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
    std::string ext = lower(name.substr(dot + 1));
    for (const auto& [e, type] : types)
      if (ext == e) return type;
  }
  return "application/octet-stream";
}

// Whether an Accept-Encoding value allows gzip (named or by *, with a quality above 0).
bool accepts_gzip(std::string_view accept_encoding) {
  double gzip = -1, star = -1;  // the qualities given; -1: not named
  for_each_item(accept_encoding, [&](std::string_view item) {
    std::size_t semi = std::min(item.find(';'), item.size());
    std::string coding = lower(trim(item.substr(0, semi)));
    double q = 1;
    std::string params = lower(item.substr(std::min(semi + 1, item.size())));
    if (std::size_t at = params.find("q="); at != std::string::npos) q = std::strtod(params.c_str() + at + 2, nullptr);
    if (coding == "gzip" || coding == "x-gzip") gzip = q;
    if (coding == "*") star = q;
  });
  return gzip >= 0 ? gzip > 0 : star > 0;
}

// Whether an If-None-Match value names the ETag (or is *).
bool matches(std::string_view if_none_match, std::string_view etag) {
  bool found = false;
  for_each_item(if_none_match, [&](std::string_view tag) {
    if (tag.substr(0, 2) == "W/") tag.remove_prefix(2);
    found = found || tag == "*" || tag == etag;
  });
  return found;
}

WebReply not_found() {
  return {404, "not found"};
}

}  // namespace

std::string StaticFiles::problem(const std::string& dir) {
  std::error_code ec;
  if (!fs::exists(dir, ec)) return "web folder '" + dir + "' does not exist";
  if (!fs::is_directory(dir, ec)) return "web folder '" + dir + "' is not a folder";
  if (!fs::is_regular_file(fs::path(dir) / kPage, ec)) return "web folder '" + dir + "' has no index.html";
  return "";
}

bool StaticFiles::routes(std::string_view path) {
  std::string_view prefix = kPrefix;
  return path == prefix ||
         (path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix && path[prefix.size()] == '/');
}

WebReply StaticFiles::answer(const WebRequest& request) const {
  if (!request.get) return {405, "method not allowed", "text/plain; charset=utf-8", {{"Allow", "GET, HEAD"}}};
  std::string_view path = request.path;
  if (path == kPrefix) return {301, "moved to /play/", "text/plain; charset=utf-8", {{"Location", "/play/"}}};
  std::string name(path.substr(std::string_view(kPrefix).size() + 1));
  if (name.empty()) name = kPage;

  std::error_code ec;
  fs::path root = fs::canonical(dir_, ec);
  if (ec) return not_found();
  Stat plain{}, packed{};
  fs::path file = resolve(root, name);
  if (!regular_file(file, plain)) return not_found();
  fs::path gz = resolve(root, name + ".gz");
  bool has_gz = regular_file(gz, packed);
  bool gzip = has_gz && accepts_gzip(request.accept_encoding);

  WebReply out{200, "", type_of(name), {}};
  std::string etag = etag_of(gzip ? packed : plain, gzip);
  out.headers.emplace_back("ETag", etag);
  // The page is asked again each time so that a new build's files are found at once; the files it
  // names may be kept an hour.
  out.headers.emplace_back("Cache-Control", name == kPage ? "no-cache" : "public, max-age=3600");
  if (has_gz) out.headers.emplace_back("Vary", "Accept-Encoding");
  if (gzip) out.headers.emplace_back("Content-Encoding", "gzip");
  if (matches(request.if_none_match, etag)) {
    out.status = 304;
    return out;
  }
  std::ifstream in(gzip ? gz : file, std::ios::binary);
  out.body.resize(std::size_t((gzip ? packed : plain).st_size));
  if (!in.read(out.body.data(), std::streamsize(out.body.size()))) return not_found();
  return out;
}

}  // namespace qs
