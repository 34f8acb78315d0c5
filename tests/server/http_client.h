// HttpClient — a small blocking HTTP/1.1 client over a plain socket, for the server's tests: one
// connection kept alive across requests (opened again when the server closed it), sent from a
// chosen local address.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace qstest {

// Answer — status, header block and body of one HTTP reply (status 0: no reply).
struct Answer {
  int status = 0;
  std::string body;
  std::string head;  // the status line and headers as received
};

using Headers = std::vector<std::pair<std::string, std::string>>;

class HttpClient {
 public:
  explicit HttpClient(int port, std::string from = "127.0.0.1") : port_(port), from_(std::move(from)) {}
  ~HttpClient() { close(); }
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // A form POST (application/x-www-form-urlencoded) to the path.
  Answer post(const std::string& path, const std::string& form, const Headers& headers = {});
  Answer get(const std::string& path);
  // Sends the bytes as they are and reads one reply.
  Answer raw(const std::string& bytes);
  // Whether the server has left the connection open after the last reply.
  bool open() const { return fd_ >= 0; }
  void close();

 private:
  bool connect();
  Answer exchange(const std::string& bytes, bool retry);
  Answer read_reply();

  int port_;
  std::string from_;
  int fd_ = -1;
  std::string pending_;  // bytes read past the last reply
};

}  // namespace qstest
