// The HTTP seam's rules: which addresses may be asked in plain http, the form encoding, the
// statuses that count as failures.
#include "online/net/http.h"

#include <gtest/gtest.h>

namespace game::net {
namespace {

TEST(HttpSeam, PlainHttpOnlyToLoopback) {
  const std::pair<const char*, bool> cases[] = {
      {"http://127.0.0.1:8765/tesselar/php_sql.php", true},
      {"http://127.8.9.10/x", true},
      {"http://localhost:1/", true},
      {"HTTP://LOCALHOST/", true},
      {"http://[::1]:8765/tesselar/php_sql.php", true},
      {"https://scores.example.com/tesselar/php_sql.php", true},
      {"http://scores.example.com/tesselar/php_sql.php", false},
      {"http://127.0.0.1.example.com/", false},
      {"http://128.0.0.1/", false},
      {"http://127.0.0.256/", false},
      {"http://127.1/", false},
      {"http://127.0.0.1@evil.example/", false},
      {"http://evil.example/127.0.0.1", false},
      {"http://[::2]/", false},
      {"ftp://127.0.0.1/", false},
      {"127.0.0.1:8765", false},
      {"http:///nohost", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(url_refusal(url).empty(), allowed) << url;
}

TEST(HttpSeam, FormIsUrlEncodedInOrder) {
  // A space becomes +, and é goes out as its two UTF-8 bytes, %C3%A9.
  EXPECT_EQ(encode_form({{"cz", "scsj"}, {"id", "123456"}, {"t", "a b&c=d/é"}}),
            "cz=scsj&id=123456&t=a+b%26c%3Dd%2F%C3%A9");
  EXPECT_EQ(encode_form({}), "");
}

TEST(HttpSeam, OnlyTwoHundredsSucceed) {
  // Failure is still an end: done is set for 403 and 0 too, only ok differs.
  const std::pair<long, bool> cases[] = {{200, true}, {204, true}, {301, false}, {403, false}, {0, false}};
  for (const auto& [status, ok] : cases) {
    Request r;
    r.status = status;
    settle_status(r);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.ok(), ok) << status;
  }
}

}  // namespace
}  // namespace game::net
