/*
 * Checks that a LabelPattern must match the whole label and supports "*", "?", bracket classes
 * with ranges and "!" or "^" negation, and backslash escapes. Invalid patterns must quote
 * themselves and give the zero-based position and the reason.
 */
#include "manifest/label_pattern.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

TEST(LabelPattern, MatchesWholeLabels) {
  struct Case {
    std::string_view pattern;
    std::string_view label;
    bool matches;
  };
  const Case cases[] = {
      {"main", "main", true},
      {"main", "main2", false},
      {"main", "mai", false},
      {"main", "", false},
      {"*", "", true},
      {"*", "anything", true},
      {"m*n", "main", true},
      {"m*n", "mainx", false},
      {"*-*-end", "a-b-c-end", true},
      {"a**b", "ab", true},
      {"?", "", false},
      {"ma?n", "main", true},
      {"ma?n", "man", false},
      {"win[0-9]", "win7", true},
      {"win[0-9]", "winx", false},
      {"win[!0-9]", "winx", true},
      {"win[^0-9]", "win7", false},
      {"[]a]", "]", true},
      {"[a-]", "-", true},
      {"[\\]]", "]", true},
      {"\\*", "*", true},
      {"\\*", "x", false},
      {"\\[x", "[x", true},
  };
  for (const Case& c : cases) {
    auto pattern = LabelPattern::compile(c.pattern);
    ASSERT_TRUE(pattern.ok()) << c.pattern << ": " << pattern.error().message;
    EXPECT_EQ(pattern.value().matches(c.label), c.matches) << c.pattern << " ~ " << c.label;
  }
}

TEST(LabelPattern, ReportsPositionAndReason) {
  struct Case {
    std::string_view pattern;
    std::string_view expected;
  };
  const Case cases[] = {
      {"main[", "at position 4: unclosed character class \"[\""},
      {"[abc", "at position 0: unclosed character class"},
      {"[]", "at position 0: unclosed character class"},
      {"a[b\\", "at position 1: unclosed character class"},
      {"ab\\", "at position 2: escape \"\\\" at the end"},
      {"[z-a]", "at position 2: range in character class runs backwards"},
  };
  for (const Case& c : cases) {
    auto pattern = LabelPattern::compile(c.pattern);
    ASSERT_FALSE(pattern.ok()) << c.pattern;
    const std::string& message = pattern.error().message;
    EXPECT_NE(message.find("\"" + std::string(c.pattern) + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace quorvale
