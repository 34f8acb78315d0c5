// StaticFiles — the built web game (the folder `--web DIR`) served under /play/: the page, its
// script, WebAssembly and data files, each with its content type, the gzip copy the web build wrote
// beside it when the browser takes gzip, cache headers and an ETag answered 304 when the browser
// has the file already. The request's path never leaves the folder: traversal, dot-files,
// backslashes, control characters, folders and symlinks resolving outside are all 404.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qs {

// WebReply — one answer of the web route: status, body, content type and the headers it adds.
struct WebReply {
  int status = 404;
  std::string body;
  const char* type = "text/plain; charset=utf-8";
  std::vector<std::pair<std::string, std::string>> headers = {};
};

// WebRequest — what of a request decides the file and its form; the path as decoded, without query.
struct WebRequest {
  std::string path;
  bool get = true;  // GET or HEAD; any other method is answered 405
  std::string accept_encoding;
  std::string if_none_match;
};

class StaticFiles {
 public:
  static constexpr const char* kPrefix = "/play";

  // Serves the folder. Its path is resolved at each request, so a symlink to the folder may be
  // switched to a new build while the server runs.
  explicit StaticFiles(std::string dir) : dir_(std::move(dir)) {}

  // Why the folder cannot be served (missing, not a folder, no index.html); "" when it can.
  static std::string problem(const std::string& dir);
  // Whether the path is the web route's: /play or anything under /play/.
  static bool routes(std::string_view path);

  // Answers a request whose path routes() accepted. Reads the file: call it off the network threads.
  WebReply answer(const WebRequest& request) const;

 private:
  std::string dir_;
};

}  // namespace qs
