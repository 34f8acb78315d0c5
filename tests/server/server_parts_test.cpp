// The server's small parts on their own: secrets, form reading, the rate limit, the request log
// line, the leaderboard page's formatting and the settings.
#include <gtest/gtest.h>

#include <regex>

#include "server/config.h"
#include "server/http/form.h"
#include "server/http/leaderboard_page.h"
#include "server/http/rate_limit.h"
#include "server/http/request_log.h"
#include "server/secret.h"

namespace server_parts_test {

// The inputs are 0, 3, 56 and 1000 bytes long. Padding adds at least 9 bytes, so the 56-byte one
// (56 + 9 = 65) no longer fits one 64-byte block and runs the padding into a second, while 1000
// bytes take many blocks.
TEST(Secret, Sha256MatchesPublishedVectors) {
  struct Case {
    std::string in, hex;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
  };
  for (const Case& c : cases) EXPECT_EQ(qs::sha256_hex(c.in), c.hex) << c.in.size() << " bytes";
}

TEST(Secret, KeysAreHexAndDiffer) {
  std::string a = qs::new_key(), b = qs::new_key();
  // regex_match has to cover the whole string, so this also fixes the length at exactly 32
  // lowercase digits.
  EXPECT_TRUE(std::regex_match(a, std::regex("[0-9a-f]{32}"))) << a;
  EXPECT_NE(a, b);
  EXPECT_TRUE(qs::equal_constant_time(a, a));
  EXPECT_FALSE(qs::equal_constant_time(a, b));
  // The shortened key has 31 characters: unequal lengths must compare as false too.
  EXPECT_FALSE(qs::equal_constant_time(a, a.substr(1)));
}

TEST(FormReading, NumbersAreDigitsWithinRange) {
  struct Case {
    std::string body;
    bool ok;
    std::int32_t value;
  };
  // 2147483647 is the largest 32-bit signed value, so the next number up is refused rather than
  // wrapped. Leading zeros stay decimal (007 is 7). Percent escapes are decoded before the digits
  // are checked: %31%32 reads as 12, while 1%20 becomes a 1 with a trailing space and is refused.
  const Case cases[] = {
      {"n=0", true, 0},
      {"n=2147483647", true, 2147483647},
      {"n=007", true, 7},
      {"n=2147483648", false, 0},
      {"n=99999999999", false, 0},
      {"n=-1", false, 0},
      {"n=+1", false, 0},
      {"n=1%20", false, 0},
      {"n=", false, 0},
      {"n=1e3", false, 0},
      {"m=1", false, 0},
      {"n=%31%32", true, 12},
  };
  for (const Case& c : cases) {
    std::string error;
    auto form = qs::Form::parse(c.body, error);
    // Each body is well formed as a form, even where its number is refused, so a failure here is
    // one of parsing and not of range.
    ASSERT_TRUE(form) << c.body << ": " << error;
    auto n = form->number("n", 0, 2147483647, error);
    EXPECT_EQ(n.has_value(), c.ok) << c.body;
    if (n) {
      EXPECT_EQ(*n, c.value) << c.body;
    } else {
      EXPECT_NE(error.find('n'), std::string::npos) << error;
    }
  }
}

TEST(FormReading, DecodesAndRefusesMalformedOrRepeated) {
  std::string error;
  // A plus becomes a space and %2C a comma, the empty piece between the two ampersands is skipped,
  // and b without an equals sign is present with an empty value. The three escaped bytes of c form
  // one UTF-8 character.
  auto form = qs::Form::parse("a=x+y%2Cz&&b&c=%E6%97%A0", error);
  ASSERT_TRUE(form) << error;
  EXPECT_EQ(*form->find("a"), "x y,z");
  EXPECT_EQ(*form->find("b"), "");
  EXPECT_EQ(*form->find("c"), "无");
  // An absent name gives null, which keeps it distinct from b, present but empty.
  EXPECT_EQ(form->find("d"), nullptr);
  // In turn: no digits after the percent sign, only one digit, a digit that is not hexadecimal,
  // and a name given twice.
  for (const char* bad : {"a=%", "a=%4", "a=%g1", "a=1&a=2"}) EXPECT_FALSE(qs::Form::parse(bad, error)) << bad;
}

// A rate limit on a clock the test moves.
class RateLimitTest : public testing::Test {
 protected:
  // The clock passed to the limit reads this field at each call, so adding to it moves time on by
  // that many seconds without sleeping.
  double now = 100;
  // Two tokens come back per second and a bucket holds at most three.
  qs::RateLimit limit{2, 3, [this] { return now; }};
  // Counts the tries that were let through; it keeps trying after a refusal, so refused tries are
  // exercised as well.
  int allowed(const std::string& who, int tries) {
    int n = 0;
    for (int i = 0; i < tries; ++i) n += limit.allow(who);
    return n;
  }
};

TEST_F(RateLimitTest, BurstThenRatePerAddress) {
  EXPECT_EQ(allowed("a", 10), 3);
  EXPECT_EQ(allowed("b", 10), 3);
  now += 1;  // two tokens back
  // The seven refused tries before cost nothing: one second at rate 2 gives exactly two tokens,
  // not fewer.
  EXPECT_EQ(allowed("a", 10), 2);
  now += 100;  // refills to the burst, no further
  EXPECT_EQ(allowed("a", 10), 3);
}

TEST_F(RateLimitTest, ForgetsFullBucketsWhenManyAddressesCome) {
  // Each address spends one of its three tokens, which half a second would restore. Ten seconds
  // later every bucket is full, so the call for a new address can drop them.
  for (std::size_t i = 0; i < qs::RateLimit::kPruneAt; ++i) limit.allow("10.0." + std::to_string(i));
  now += 10;
  limit.allow("fresh");
  EXPECT_LT(limit.tracked(), 10u);
  EXPECT_EQ(allowed("10.0.1", 10), 3);  // a forgotten address starts with a full bucket
}

TEST(RateLimitOff, RateZeroAllowsAll) {
  // The burst of 1 would stop the second try if the limit were on; rate 0 switches it off whatever
  // the burst.
  qs::RateLimit off(0, 1);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(off.allow("a"));
}

TEST(RequestLogLine, HasEveryFieldAndEscapesClientText) {
  qs::LogEntry e;
  e.when = std::chrono::system_clock::time_point(std::chrono::milliseconds(1798753990123));
  e.client = "127.0.0.2";
  e.method = "POST";
  // The space and the newline must come out as \x20 and \x0a, or a client could split its path
  // into extra fields or start a log line of its own.
  e.path = "/a b\n";
  e.cz = "scsj";
  e.status = 403;
  e.ms = 1.234;
  EXPECT_EQ(qs::RequestLog::format(e), "2026-12-31T21:53:10.123Z 127.0.0.2 POST /a\\x20b\\x0a cz=scsj 403 1.23ms");
}

TEST(LeaderboardPage, PlayTimeAddsHoursFromOneHour) {
  struct Case {
    int seconds;
    const char* shown;
  };
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours are not padded and do not roll over
  // into days (90061 gives 25 hours), and a negative time shows as zero.
  const Case cases[] = {{0, "00:00"},      {59, "00:59"},     {60, "01:00"},       {3599, "59:59"},
                        {3600, "1:00:00"}, {3725, "1:02:05"}, {90061, "25:01:01"}, {-5, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(qs::play_time(c.seconds), c.shown) << c.seconds;
}

TEST(LeaderboardPage, EscapesMarkup) {
  // The ampersands written by the other replacements must not be escaped again: the opening
  // bracket gives &lt; and not &amp;lt;.
  EXPECT_EQ(qs::html_escape("<a href=\"x\">&'"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;");
}

TEST(Settings, FlagsConfigFileAndTheirErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string error_has;  // empty: accepted
  };
  const Case cases[] = {
      {{"--listen", "0.0.0.0:9000", "--db", "postgresql://u@h/db", "--threads", "4"}, ""},
      {{"--listen=[::1]:0", "--rate=0", "--burst=1"}, ""},
      {{"--listen", "9000"}, "--listen"},
      {{"--listen", "h:70000"}, "--listen"},
      {{"--db", "mysql://x"}, "--db"},
      {{"--db", "sqlite:"}, "--db"},
      {{"--threads", "0"}, "--threads"},
      {{"--threads", "two"}, "--threads"},
      {{"--store-threads", "8", "--leaderboard-cache-ms", "0"}, ""},
      {{"--store-threads", "0"}, "--store-threads"},
      {{"--leaderboard-cache-ms", "-5"}, "--leaderboard-cache-ms"},
      {{"--leaderboard-cache-ms", "60001"}, "--leaderboard-cache-ms"},
      {{"--burst", "0.5"}, "--burst"},
      {{"--rate", "-1"}, "--rate"},
      {{"--nope", "1"}, "--nope"},
      {{"--db"}, "needs a value"},
      {{"stray"}, "stray"},
      {{"--config", "/nonexistent/quillaby.json"}, "/nonexistent/quillaby.json"},
  };
  for (const Case& c : cases) {
    qs::CommandLine cl = qs::parse_command_line(c.args);
    // Accepted cases need a branch of their own, since searching for an empty string succeeds in
    // any text and would let every error pass.
    if (c.error_has.empty()) {
      EXPECT_EQ(cl.error, "") << c.args[0];
    } else {
      EXPECT_NE(cl.error.find(c.error_has), std::string::npos) << c.args[0] << ": " << cl.error;
    }
    // Errors stay on one line, which the process test also counts on when it runs the binary with
    // bad flags.
    EXPECT_EQ(cl.error.find('\n'), std::string::npos);
  }
  qs::CommandLine ok = qs::parse_command_line({"--listen", "0.0.0.0:9000", "--threads", "4"});
  EXPECT_EQ(ok.settings.host, "0.0.0.0");
  EXPECT_EQ(ok.settings.port, 9000);
  EXPECT_EQ(ok.settings.threads, 4);
  // Neither this nor the cache time was given as a flag, so 16 and 100 are the defaults.
  EXPECT_EQ(ok.settings.store_threads, 16);
  EXPECT_EQ(ok.settings.leaderboard_cache_ms, 100);
  EXPECT_TRUE(qs::parse_command_line({"--threads", "3", "--help"}).help);
}

TEST(Settings, ConfigFileKeysAndFlagsWin) {
  std::string path = testing::TempDir() + "quillaby-server-config.json";
  std::FILE* f = std::fopen(path.c_str(), "w");
  std::fputs(R"({"listen": "0.0.0.0:9100", "rate": 5, "burst": 9.5, "body_limit": 8192,
                 "leaderboard_size": 50, "log_file": "/tmp/q.log", "trusted_proxies": ["10.0.0.1"],
                 "store_threads": 4, "leaderboard_cache_ms": 0})",
             f);
  std::fclose(f);
  // The rate flag stands before the config flag and still beats the file's 5, so precedence does
  // not depend on the order of arguments.
  qs::CommandLine cl = qs::parse_command_line({"--rate", "7", "--config", path});
  ASSERT_EQ(cl.error, "");
  EXPECT_EQ(cl.settings.port, 9100);
  EXPECT_EQ(cl.settings.rate, 7);
  EXPECT_EQ(cl.settings.burst, 9.5);
  EXPECT_EQ(cl.settings.body_limit, 8192u);
  EXPECT_EQ(cl.settings.leaderboard_size, 50);
  EXPECT_EQ(cl.settings.log_file, "/tmp/q.log");
  EXPECT_EQ(cl.settings.trusted_proxies, std::vector<std::string>{"10.0.0.1"});
  EXPECT_EQ(cl.settings.store_threads, 4);
  EXPECT_EQ(cl.settings.leaderboard_cache_ms, 0);

  qs::Settings s;
  // An empty result means accepted, so each of these must give some text: a top level that is no
  // object, an unknown key, values of the wrong type, a config file naming another, a plain string
  // where a list belongs, and text that is not JSON.
  for (const char* bad : {"[1]", "{\"bogus\": 1}", "{\"threads\": \"x\"}", "{\"db\": true}", "{\"config\": \"a\"}",
                          "{\"trusted_proxies\": \"10.0.0.1\"}", "not json"})
    EXPECT_NE(qs::apply_config_text(bad, s), "") << bad;
}

}  // namespace server_parts_test
