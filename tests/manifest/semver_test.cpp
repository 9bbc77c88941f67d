/*
 * Checks parse_semantic_version against valid texts, comparing every field of the result, and
 * against malformed ones. For malformed texts the error message must quote the whole input and
 * contain the stated reason.
 */
#include "manifest/semver.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

TEST(SemanticVersion, ParsesEveryPart) {
  struct Case {
    std::string_view text;
    SemanticVersion expected;
  };
  // Fields are major, minor, patch, pre-release identifiers and build identifiers. The last case
  // is the largest 64-bit unsigned value; one more is refused as too large in the next test.
  const Case cases[] = {
      {"0.1.0", {0, 1, 0, {}, {}}},
      {"1.2.3-alpha.1+build.5", {1, 2, 3, {"alpha", "1"}, {"build", "5"}}},
      {"1.0.0-0.3.7", {1, 0, 0, {"0", "3", "7"}, {}}},
      {"1.0.0-x-y-z.--", {1, 0, 0, {"x-y-z", "--"}, {}}},
      {"1.0.0+001.sha-5114f85", {1, 0, 0, {}, {"001", "sha-5114f85"}}},  // build allows 0-prefix
      {"1.0.0-rc.1+a-b", {1, 0, 0, {"rc", "1"}, {"a-b"}}},
      {"18446744073709551615.0.0", {18446744073709551615ULL, 0, 0, {}, {}}},
  };
  for (const Case& c : cases) {
    auto parsed = parse_semantic_version(c.text);
    ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.error().message;
    EXPECT_EQ(parsed.value(), c.expected) << c.text;
  }
}

TEST(SemanticVersion, RefusesMalformedTextsWithTheReason) {
  struct Case {
    std::string_view text;
    std::string_view reason;
  };
  // Reasons are matched as substrings, so some cases give only a prefix. A leading space or "v"
  // fails as a non-digit in the major number, and a second '+' stays inside the build identifier
  // instead of starting a new part.
  const Case cases[] = {
      {"0.1", "expected major.minor.patch"},
      {"1.2.3.4", "more than three numbers"},
      {"", "expected major.minor.patch"},
      {"01.2.3", "major number \"01\" has a leading zero"},
      {"1.02.3", "minor number \"02\" has a leading zero"},
      {"1..3", "minor number is empty"},
      {"1.2.x", "patch number \"x\" has a character other than a digit"},
      {" 1.2.3", "major number \" 1\""},
      {"v1.2.3", "major number \"v1\""},
      {"1.2.3-", "pre-release has an empty identifier"},
      {"1.2.3-a..b", "pre-release has an empty identifier"},
      {"1.2.3-01", "pre-release identifier \"01\" is numeric with a leading zero"},
      {"1.2.3-a_b", "pre-release identifier \"a_b\" has a character other than"},
      {"1.2.3+", "build metadata has an empty identifier"},
      {"1.2.3+a+b", "build metadata identifier \"a+b\""},
      {"18446744073709551616.0.0", "is too large"},
  };
  for (const Case& c : cases) {
    auto parsed = parse_semantic_version(c.text);
    ASSERT_FALSE(parsed.ok()) << c.text;
    const std::string& message = parsed.error().message;
    // Every message must contain the full input in double quotes, so for the empty text it must
    // contain two adjacent quotes.
    EXPECT_NE(message.find("\"" + std::string(c.text) + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << c.text << ": " << message;
  }
}

}  // namespace
}  // namespace quorvale
