// The web game served under /play/ from a folder like the web build's: content types, the gzip copy
// only for browsers that take it, cache headers and 304 by ETag, HEAD, other methods 405, the
// redirect of /play, and no request path reading anything but the folder's own files.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/server/http_client.h"
#include "tests/server/protocol_suite.h"
#include "tests/server/server_process.h"

namespace web_files_test {
namespace fs = std::filesystem;

// The value of a header field in a reply's header block, "" when absent.
std::string field(const std::string& head, const std::string& name) {
  for (std::size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
    std::size_t start = at + 2, colon = head.find(':', start);
    if (colon == std::string::npos || colon - start != name.size() ||
        strncasecmp(head.c_str() + start, name.c_str(), name.size()) != 0)
      continue;
    std::size_t end = head.find("\r\n", colon);
    std::string v = head.substr(colon + 1, end - colon - 1);
    v.erase(0, v.find_first_not_of(' '));
    return v;
  }
  return "";
}

void write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// A temporary web folder (www/) with the files a web build writes, a secret beside it that no
// request may read, and the traps: a dot-file, a sub-folder, symlinks out of the folder and in it.
class WebFilesTest : public testing::Test {
 protected:
  fs::path dir = fs::path(testing::TempDir()) / ("quillaby-web-" + std::to_string(getpid()) + "-" +
                                                 testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path www = dir / "www";
  const std::string secret = "the operator's secret";

  void SetUp() override {
    fs::remove_all(dir);
    write(www / "index.html", "<!doctype html><title>Quillaby</title>");
    write(www / "quillaby.js", "var Module = {};");
    write(www / "quillaby.wasm", std::string("\0asm\1\0\0\0", 8) + std::string(1000, 'w'));
    write(www / "quillaby.wasm.gz", "\x1f\x8b packed wasm");
    write(www / "quillaby.data", "data bytes");
    write(www / "version.json", "{}");
    write(www / "icon.png", "png");
    write(www / "page.css", "body{}");
    write(www / "favicon.ico", "ico");
    write(www / "NOTES.TXT", "notes");
    write(www / "build.log", "log");
    write(www / ".hidden", secret);
    write(www / "sub" / "inner.txt", "inner");
    write(dir / "config.json", secret);
    write(dir / "x", secret);
    write(dir / "outside" / "secret.txt", secret);
    fs::create_symlink(dir / "config.json", www / "escape.json");
    fs::create_directory_symlink(dir / "outside", www / "linked");
    fs::create_symlink(www / "sub" / "inner.txt", www / "inside.txt");
    fs::create_symlink(www / ".hidden", www / "shown.txt");
  }
  void TearDown() override { fs::remove_all(dir); }

  qstest::LiveServer& server() {
    if (!live_) {
      qs::Settings settings;
      settings.rate = 0;
      settings.web = www.string();
      live_ = std::make_unique<qstest::LiveServer>("sqlite:" + (dir / "store.db").string(), settings);
    }
    return *live_;
  }
  // A GET with the extra header lines ("Name: value\r\n" each).
  qstest::Answer get(const std::string& path, const std::string& headers = "") {
    qstest::HttpClient c(server().port());
    return c.raw("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n");
  }

 private:
  std::unique_ptr<qstest::LiveServer> live_;
};

TEST_F(WebFilesTest, EachFileHasTheTypeOfItsExtension) {
  struct Case {
    const char* path;
    const char* type;
    const char* file;  // under www
  };
  const Case cases[] = {
      {"/play/", "text/html; charset=utf-8", "index.html"},
      {"/play/?from=ad", "text/html; charset=utf-8", "index.html"},
      {"/play/index.html", "text/html; charset=utf-8", "index.html"},
      {"/play/quillaby.js", "text/javascript", "quillaby.js"},
      {"/play/quillaby.wasm", "application/wasm", "quillaby.wasm"},
      {"/play/quillaby.data", "application/octet-stream", "quillaby.data"},
      {"/play/version.json", "application/json", "version.json"},
      {"/play/icon.png", "image/png", "icon.png"},
      {"/play/page.css", "text/css", "page.css"},
      {"/play/favicon.ico", "image/x-icon", "favicon.ico"},
      {"/play/NOTES.TXT", "text/plain; charset=utf-8", "NOTES.TXT"},
      {"/play/build.log", "application/octet-stream", "build.log"},
      {"/play/sub/inner.txt", "text/plain; charset=utf-8", "sub/inner.txt"},
      {"/play/inside.txt", "text/plain; charset=utf-8", "sub/inner.txt"},  // a symlink within the folder
  };
  for (const Case& c : cases) {
    qstest::Answer a = get(c.path);
    std::ifstream in(www / c.file, std::ios::binary);
    std::string want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(a.status, 200) << c.path;
    EXPECT_EQ(field(a.head, "Content-Type"), c.type) << c.path;
    EXPECT_EQ(a.body, want) << c.path;
  }
}

TEST_F(WebFilesTest, GzipCopyIsSentOnlyToBrowsersThatTakeIt) {
  struct Case {
    const char* accept;  // the Accept-Encoding value; nullptr: no header
    bool gzip;
  };
  const Case cases[] = {
      {nullptr, false},      {"gzip", true},      {"gzip, deflate, br, zstd", true}, {"GZIP", true}, {"br", false},
      {"identity", false},   {"gzip;q=0", false}, {"br, gzip; q=0.5", true},         {"*", true},    {"*;q=0", false},
      {"*, gzip;q=0", false}};
  for (const Case& c : cases) {
    std::string label = c.accept ? c.accept : "(none)";
    qstest::Answer a = get("/play/quillaby.wasm", c.accept ? std::string("Accept-Encoding: ") + c.accept + "\r\n" : "");
    EXPECT_EQ(a.status, 200) << label;
    EXPECT_EQ(a.body.substr(0, 4), c.gzip ? "\x1f\x8b p" : std::string("\0asm", 4)) << label;
    EXPECT_EQ(field(a.head, "Content-Encoding"), c.gzip ? "gzip" : "") << label;
    EXPECT_EQ(field(a.head, "Content-Type"), "application/wasm") << label;  // the file's type either way
    EXPECT_EQ(field(a.head, "Vary"), "Accept-Encoding") << label;           // both forms: caches keep them apart
  }
  // A file without a gzip copy is sent as it is, and does not vary.
  qstest::Answer js = get("/play/quillaby.js", "Accept-Encoding: gzip\r\n");
  EXPECT_EQ(js.body, "var Module = {};");
  EXPECT_EQ(field(js.head, "Content-Encoding"), "");
  EXPECT_EQ(field(js.head, "Vary"), "");
}

TEST_F(WebFilesTest, PageIsAskedAgainEveryTimeAndTheRestKeptAnHour) {
  EXPECT_EQ(field(get("/play/").head, "Cache-Control"), "no-cache");
  EXPECT_EQ(field(get("/play/index.html").head, "Cache-Control"), "no-cache");
  EXPECT_EQ(field(get("/play/quillaby.js").head, "Cache-Control"), "public, max-age=3600");
  EXPECT_EQ(field(get("/play/quillaby.wasm", "Accept-Encoding: gzip\r\n").head, "Cache-Control"),
            "public, max-age=3600");
  EXPECT_EQ(field(get("/play/sub/inner.txt").head, "Cache-Control"), "public, max-age=3600");
}

TEST_F(WebFilesTest, KnownETagIsAnswered304UntilTheFileChanges) {
  std::string plain = field(get("/play/quillaby.wasm").head, "ETag");
  std::string packed = field(get("/play/quillaby.wasm", "Accept-Encoding: gzip\r\n").head, "ETag");
  ASSERT_FALSE(plain.empty());
  EXPECT_NE(plain, packed);  // the two forms are different bodies

  struct Case {
    std::string if_none_match;
    std::string accept;
    int status;
  };
  const Case cases[] = {{plain, "", 304},
                        {"W/" + plain, "", 304},
                        {"\"other\", " + plain, "", 304},
                        {"*", "", 304},
                        {packed, "Accept-Encoding: gzip\r\n", 304},
                        {packed, "", 200},  // the browser holds the gzip form but now takes only the plain one
                        {plain, "Accept-Encoding: gzip\r\n", 200},
                        {"\"other\"", "", 200}};
  qstest::HttpClient kept(server().port());  // one connection: a 304 leaves it open for the next request
  for (const Case& c : cases) {
    qstest::Answer a =
        kept.raw("GET /play/quillaby.wasm HTTP/1.1\r\nHost: 127.0.0.1\r\nIf-None-Match: " + c.if_none_match + "\r\n" +
                 c.accept + "\r\n");
    EXPECT_EQ(a.status, c.status) << c.if_none_match << " " << c.accept;
    EXPECT_TRUE(kept.open()) << c.if_none_match;
    if (c.status == 304) {
      EXPECT_EQ(a.body, "");
      EXPECT_EQ(field(a.head, "Content-Length"), "");  // no length: it would have to be the file's
      EXPECT_EQ(field(a.head, "ETag"), c.if_none_match.find(packed) != std::string::npos ? packed : plain);
      EXPECT_EQ(field(a.head, "Cache-Control"), "public, max-age=3600");
    }
  }
  // A new build's file is sent again to a browser holding the old one.
  write(www / "quillaby.wasm", "a new build");
  qstest::Answer after = get("/play/quillaby.wasm", "If-None-Match: " + plain + "\r\n");
  EXPECT_EQ(after.status, 200);
  EXPECT_EQ(after.body, "a new build");
  EXPECT_NE(field(after.head, "ETag"), plain);
}

// HEAD answers as GET would without the body: the next reply on the connection follows at once.
TEST_F(WebFilesTest, HeadSendsTheHeadersAlone) {
  qstest::Answer got = get("/play/quillaby.wasm");
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  timeval wait{10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(std::uint16_t(server().port()));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
  std::string out =
      "HEAD /play/quillaby.wasm HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
      "GET /play/quillaby.js HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  ASSERT_EQ(send(fd, out.data(), out.size(), MSG_NOSIGNAL), ssize_t(out.size()));
  std::string in;
  char buf[4096];
  for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;) in.append(buf, std::size_t(n));
  close(fd);

  std::size_t end = in.find("\r\n\r\n");
  ASSERT_NE(end, std::string::npos) << in;
  std::string head = in.substr(0, end + 2);
  EXPECT_EQ(head.substr(0, 12), "HTTP/1.1 200") << head;
  EXPECT_EQ(field(head, "Content-Length"), std::to_string(got.body.size()));
  EXPECT_EQ(field(head, "Content-Type"), "application/wasm");
  EXPECT_EQ(field(head, "ETag"), field(got.head, "ETag"));
  std::string next = in.substr(end + 4);
  EXPECT_EQ(next.substr(0, 12), "HTTP/1.1 200") << next.substr(0, 200);
  EXPECT_NE(next.find("var Module = {};"), std::string::npos);
}

TEST_F(WebFilesTest, OtherMethodsAre405) {
  for (const char* method : {"POST", "PUT", "DELETE", "PATCH", "OPTIONS"}) {
    qstest::HttpClient c(server().port());
    qstest::Answer a =
        c.raw(std::string(method) + " /play/quillaby.js HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(a.status, 405) << method;
    EXPECT_EQ(field(a.head, "Allow"), "GET, HEAD") << method;
  }
}

TEST_F(WebFilesTest, NoPathReadsAnythingButTheFolderOwnFiles) {
  const char* paths[] = {
      "/play/../config.json",
      "/play/%2e%2e/x",
      "/play/%2E%2E/config.json",
      "/play/.%2e/config.json",
      "/play/a/../../x",
      "/play/sub/../../x",
      "/play/./index.html",
      "/play/.hidden",
      "/play/%2ehidden",
      "/play/shown.txt",          // a symlink to a dot-file of the folder
      "/play/escape.json",        // a symlink out of the folder
      "/play/linked/secret.txt",  // through a symlinked folder out of it
      "/play//etc/passwd",
      "/play/%2fetc%2fpasswd",
      "/play/..%5cconfig.json",
      "/play/sub%5cinner.txt",
      "/play/quillaby.js%00.png",
      "/play/sub",
      "/play/sub/",
      "/play/linked",
      "/play/quillaby.js/",
      "/play/%252e%252e/config.json",  // decoded once: a name the folder does not hold
      "/play/missing.js",
      "/playground",
  };
  for (const char* path : paths) {
    qstest::Answer a = get(path);
    EXPECT_EQ(a.status, 404) << path;
    EXPECT_EQ(a.body.find(secret), std::string::npos) << path;
  }
}

TEST_F(WebFilesTest, PlayWithoutSlashIsRedirectedToThePage) {
  for (const char* path : {"/play", "/play?from=ad"}) {
    qstest::Answer a = get(path);
    EXPECT_EQ(a.status, 301) << path;
    EXPECT_EQ(field(a.head, "Location"), "/play/") << path;
  }
}

TEST_F(WebFilesTest, EachRequestIsLoggedAsOnOtherRoutes) {
  get("/play/quillaby.js");
  get("/play/.hidden");
  std::string log = server().log_text(2);
  EXPECT_NE(log.find(" 127.0.0.1 GET /play/quillaby.js cz=- 200 "), std::string::npos) << log;
  EXPECT_NE(log.find(" 127.0.0.1 GET /play/.hidden cz=- 404 "), std::string::npos) << log;
}

// An operator deploys a build into a folder of its own and switches a symlink to it.
TEST_F(WebFilesTest, SymlinkedFolderSwitchedToANewBuildServesIt) {
  write(dir / "next" / "index.html", "the next build");
  fs::path current = dir / "current";
  fs::create_directory_symlink(www, current);
  qs::Settings settings;
  settings.rate = 0;
  settings.web = current.string();
  qstest::LiveServer live("sqlite:" + (dir / "switch.db").string(), settings);
  EXPECT_EQ(live.get("/play/").body, "<!doctype html><title>Quillaby</title>");
  fs::create_directory_symlink(dir / "next", dir / "current.new");
  fs::rename(dir / "current.new", current);
  EXPECT_EQ(live.get("/play/").body, "the next build");
  EXPECT_EQ(live.get("/play/quillaby.js").status, 404);
  fs::remove(current);
  EXPECT_EQ(live.get("/play/").status, 404);  // the folder gone: nothing is served, the server runs on
  EXPECT_EQ(live.get("/healthz").status, 200);
}

TEST_F(WebFilesTest, WithoutAWebFolderPlayIsNotFound) {
  qs::Settings settings;
  settings.rate = 0;
  qstest::LiveServer live("sqlite:" + (dir / "plain.db").string(), settings);
  for (const char* path : {"/play", "/play/", "/play/index.html"}) EXPECT_EQ(live.get(path).status, 404) << path;
}

// The program: a folder that cannot be served is a bad setting (one line, exit 2), from a flag or
// from the config file; a good one from the config file is served.
TEST_F(WebFilesTest, ProgramRefusesAFolderWithoutThePageAndTakesTheConfigKey) {
  fs::create_directories(dir / "empty");
  write(dir / "bad.json", R"({"web": ")" + (dir / "empty").string() + R"("})");
  const std::vector<std::vector<std::string>> refused = {{"--web", (dir / "missing").string()},
                                                         {"--web", (dir / "empty").string()},
                                                         {"--web", (www / "index.html").string()},
                                                         {"--web", ""},
                                                         {"--config", (dir / "bad.json").string()}};
  for (const auto& flags : refused) {
    std::vector<std::string> all = {"--listen", "127.0.0.1:0", "--db", "sqlite:" + (dir / "p.db").string()};
    all.insert(all.end(), flags.begin(), flags.end());
    std::string out;
    EXPECT_EQ(qstest::run_server(all, out), 2) << flags.back();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  }
  write(dir / "good.json", R"({"web": ")" + www.string() + R"(", "rate": 0})");
  qstest::ServerProcess p({"--listen", "127.0.0.1:0", "--db", "sqlite:" + (dir / "p.db").string(), "--config",
                           (dir / "good.json").string()});
  ASSERT_GT(p.port(), 0) << p.output();
  qstest::HttpClient c(p.port());
  qstest::Answer a = c.get("/play/");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body, "<!doctype html><title>Quillaby</title>");
}

}  // namespace web_files_test
