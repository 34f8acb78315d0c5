/*
 * Sends requests over one blocking socket and reads the replies by hand. The public calls all end
 * in exchange(), which connects if needed, writes the bytes and lets read_reply() cut one reply
 * out of the stream. The socket and the bytes received but not yet used are shared state: close()
 * resets both together, so leftovers of an old connection are never read as part of a new reply. A
 * failure shows as status 0, not as an exception from the socket calls.
 */
#include "tests/server/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>

namespace qstest {
namespace {

std::string request(const std::string& method, const std::string& path, const std::string& body,
                    const Headers& headers) {
  std::string out = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  for (const auto& [name, value] : headers) out += name + ": " + value + "\r\n";
  if (method == "POST")
    out += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
  return out + "\r\n" + body;
}

// The value of the header in the block, "" when absent.
std::string header(const std::string& head, const char* name) {
  std::size_t at = 0;
  // The search starts after the first line break, so the status line is never taken for a header.
  while ((at = head.find("\r\n", at)) != std::string::npos) {
    at += 2;
    std::size_t n = std::strlen(name);
    if (head.size() > at + n && strncasecmp(head.c_str() + at, name, n) == 0 && head[at + n] == ':') {
      // Finds an end even for the last header, because read_reply() keeps the final line break in
      // the block.
      std::size_t end = head.find("\r\n", at);
      std::string v = head.substr(at + n + 1, end - at - n - 1);
      v.erase(0, v.find_first_not_of(' '));
      return v;
    }
  }
  return "";
}

}  // namespace

Answer HttpClient::post(const std::string& path, const std::string& form, const Headers& headers) {
  return exchange(request("POST", path, form, headers), true);
}

Answer HttpClient::get(const std::string& path) {
  return exchange(request("GET", path, "", {}), true);
}

// Not repeated on failure, so the bytes go out at most once.
Answer HttpClient::raw(const std::string& bytes) {
  return exchange(bytes, false);
}

void HttpClient::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pending_.clear();
}

bool HttpClient::connect() {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  // A server silent for ten seconds makes recv fail, so a test gets status 0 and does not hang.
  timeval wait{10, 0};
  setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  sockaddr_in local{}, server{};
  local.sin_family = server.sin_family = AF_INET;
  inet_pton(AF_INET, from_.c_str(), &local.sin_addr);
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  server.sin_port = htons(std::uint16_t(port_));
  // Binding first fixes the address the server sees; port 0 lets the system choose the local port.
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    close();
    return false;
  }
  return true;
}

Answer HttpClient::exchange(const std::string& bytes, bool retry) {
  bool reused = fd_ >= 0;
  if (!reused && !connect()) return {};
  for (std::size_t sent = 0; sent < bytes.size();) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error where SIGPIPE would end the
    // test program.
    ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    // Still goes on to read: the server may have answered and closed before taking the whole body.
    if (n <= 0) break;
    sent += std::size_t(n);
  }
  Answer a = read_reply();
  // A kept-alive connection the server closed while idle: once more on a new one.
  if (a.status == 0 && reused && retry) {
    close();
    return exchange(bytes, false);
  }
  return a;
}

Answer HttpClient::read_reply() {
  Answer a;
  std::string& in = pending_;
  auto fill = [&] {
    char buf[8192];
    ssize_t n = recv(fd_, buf, sizeof buf, 0);
    if (n <= 0) return false;
    in.append(buf, std::size_t(n));
    return true;
  };
  std::size_t end;
  while ((end = in.find("\r\n\r\n")) == std::string::npos)
    if (!fill()) {
      close();
      return {};
    }
  a.head = in.substr(0, end + 2);
  in.erase(0, end + 4);
  if (a.head.rfind("HTTP/1.", 0) != 0 || a.head.size() < 12) {
    close();
    return {};
  }
  // The leading zero makes an absent header read as length 0, where stoul would throw on an empty
  // text.
  std::size_t length = std::stoul("0" + header(a.head, "Content-Length"));
  bool head_only = a.head.compare(9, 3, "100") == 0;
  if (head_only) return read_reply();  // 100 Continue: the real reply follows
  while (in.size() < length)
    if (!fill()) {
      close();
      return {};
    }
  a.status = std::stoi(a.head.substr(9, 3));
  a.body = in.substr(0, length);
  // Only this reply is removed; bytes after it stay for the next call.
  in.erase(0, length);
  std::string connection = header(a.head, "Connection");
  if (strcasecmp(connection.c_str(), "close") == 0 || a.head.rfind("HTTP/1.0", 0) == 0) close();
  return a;
}

}  // namespace qstest
