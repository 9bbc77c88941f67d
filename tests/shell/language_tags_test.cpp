// Locale names the system gives become the plain language tags the web view wants.
#include "shell/language_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorvale::shell {
namespace {

// The encoding after "." and the modifier after "@" are dropped and "_" becomes "-"; C and POSIX,
// with or without an encoding, map to en-US.
TEST(LanguageTags, LocaleNamesBecomePlainTags) {
  EXPECT_EQ(language_tag("en_NZ.UTF-8"), "en-NZ");
  EXPECT_EQ(language_tag("de_DE@euro"), "de-DE");
  EXPECT_EQ(language_tag("sr_RS.UTF-8@latin"), "sr-RS");
  EXPECT_EQ(language_tag("fr"), "fr");
  EXPECT_EQ(language_tag("C"), "en-US");
  EXPECT_EQ(language_tag("C.UTF-8"), "en-US");
  EXPECT_EQ(language_tag("POSIX"), "en-US");
}

TEST(LanguageTags, ListKeepsOrderDropsRepeatsAndTheTrailingC) {
  const std::string_view nz[] = {"en_NZ.UTF-8", "en_NZ", "en.UTF-8", "en", "C"};
  // en_NZ.UTF-8 and en_NZ both give en-NZ, which is kept once; en.UTF-8 and en give en; the
  // trailing C is dropped because other tags are present.
  EXPECT_EQ(preferred_language_tags(nz), (std::vector<std::string>{"en-NZ", "en"}));
  const std::string_view only_c[] = {"C.UTF-8", "C"};
  // When only forms of C are listed, a single en-US remains.
  EXPECT_EQ(preferred_language_tags(only_c), (std::vector<std::string>{"en-US"}));
}

}  // namespace
}  // namespace quorvale::shell
