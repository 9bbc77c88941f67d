/*
 * Checks the text helpers used on asset paths. make_asset_key turns a name into a key with one
 * leading slash, percent_decode undoes %XX escapes and replaces ill-formed UTF-8, and the UTF-8
 * validity check must agree with repair_utf8 leaving a text unchanged.
 */
#include "manifest/road/asset_key.h"

#include <gtest/gtest.h>

#include <string>

#include "manifest/road/percent_decoding.h"
#include "manifest/road/utf8_text.h"

namespace quorvale {
namespace {

// Only empty and "." segments are dropped. ".." is kept as an ordinary segment, so "a/../b" stays
// "/a/../b" and is not resolved upward. Backslashes become slashes.
TEST(MakeAssetKey, NormalisesSeparatorsAndDropsEmptyAndDotSegments) {
  const struct {
    std::string name;
    std::string key;
  } cases[] = {
      {"quotes", "/quotes"},
      {"quotes/", "/quotes"},
      {"quotes///", "/quotes"},
      {"./quotes", "/quotes"},
      {"procedures\\ra-forms.html", "/procedures/ra-forms.html"},
      {"a//b/./c", "/a/b/c"},
      {"../etc/passwd", "/../etc/passwd"},
      {"a/../b", "/a/../b"},
      {"", "/"},
      {"/", "/"},
      {".", "/"},
      {"..", "/.."},
      {"...", "/..."},
      {"caf\xC3\xA9.txt", "/caf\xC3\xA9.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(make_asset_key(c.name), c.key) << c.name;
}

// One replacement character as the decoder emits it; replaced(n) repeats it n times for the
// expected outputs.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

std::string replaced(int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += kReplacement;
  return text;
}

// A '%' not followed by two hex digits is copied as it stands, and decoding is a single pass:
// "%%41" keeps the first '%' and decodes the next escape, and "%2541" gives "%41", not "A". '+' is
// not turned into a space, and %00 yields a real NUL byte.
TEST(PercentDecode, DecodesEscapesAndLeavesMalformedOnesAlone) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"quotes%2Etxt", "quotes.txt"},
      {"quotes%2etxt", "quotes.txt"},
      {"%2e%2e%2f", "../"},
      {"%5C", "\\"},
      {"%", "%"},
      {"a%", "a%"},
      {"%2", "%2"},
      {"%G1", "%G1"},
      {"%%41", "%A"},
      {"%2541", "%41"},
      {"+", "+"},
      {"%00", std::string(1, '\0')},
      {"caf%C3%A9", "caf\xC3\xA9"},
      {"\xE6\x97\xA5", "\xE6\x97\xA5"},
  };
  for (const auto& c : cases) EXPECT_EQ(percent_decode(c.in), c.out) << c.in;
}

// Each maximal subpart of an ill-formed sequence is one U+FFFD.
TEST(PercentDecode, ReplacesIllFormedUtf8ByMaximalSubparts) {
  // A lead byte followed by a bad byte is replaced on its own: in "%E2%82%E2%82%AC" the first two
  // bytes become one replacement, then the next three decode. Overlong, surrogate and out-of-range
  // forms replace every byte.
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"%FF", replaced(1)},
      {"%80", replaced(1)},
      {"%C0%AF", replaced(2)},            // overlong "/"
      {"%E0%80%AF", replaced(3)},         // overlong, three bytes
      {"%F0%80%80%AF", replaced(4)},      // overlong, four bytes
      {"%ED%A0%80", replaced(3)},         // surrogate
      {"%F4%90%80%80", replaced(4)},      // above U+10FFFF
      {"%F5%80", replaced(2)},            // never a lead byte
      {"%E2%82", replaced(1)},            // truncated at the end
      {"%F0%9F%98x", replaced(1) + "x"},  // truncated before ASCII
      {"%E2%82%E2%82%AC", replaced(1) + "\xE2\x82\xAC"},
      {"%C2%C2%A9", replaced(1) + "\xC2\xA9"},
      {"%F4%8F%BF%BF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF itself is fine
      {"%EF%BF%BD", "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) EXPECT_EQ(percent_decode(c.in), c.out) << c.in;
}

// The invalid texts put the bad byte after eight and after a thousand ASCII bytes, so the check
// must still catch it after a long ASCII run. The empty text counts as valid.
TEST(Utf8Text, ValidityAgreesWithRepair) {
  const std::string texts[] = {"",
                               "plain ascii that is longer than eight bytes",
                               "caf\xC3\xA9 \xF0\x9F\x98\x80",
                               "abcdefgh\xFF",
                               "\xED\xBF\xBF",
                               std::string(1000, 'a') + "\xC3"};
  for (const std::string& text : texts) {
    const bool valid = is_valid_utf8(as_bytes_of(text));
    EXPECT_EQ(valid, repair_utf8(as_bytes_of(text)) == text) << text;
  }
  EXPECT_TRUE(is_valid_utf8(as_bytes_of("caf\xC3\xA9")));
  EXPECT_FALSE(is_valid_utf8(as_bytes_of(std::string(64, 'x') + "\xC0\xAF")));
}

}  // namespace
}  // namespace quorvale
