/*
 * Checks content typing. type_from_extension maps a name's extension through a fixed,
 * case-sensitive table, the sniffer recognises a type from leading bytes or gives nothing, and
 * content_type_for combines the two: a .svg name is typed by its extension, otherwise a sniffed
 * type wins, and failing that the extension table applies with text/html as its fallback.
 */
#include "manifest/road/content_type.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "manifest/road/sniffer.h"
#include "manifest/road/utf8_text.h"

namespace quorvale {
namespace {

using namespace std::string_literals;

// Takes a std::string so cases can hold embedded NUL bytes written with the s suffix.
std::optional<std::string_view> sniff(const std::string& bytes) {
  return sniff_content_type(as_bytes_of(bytes));
}

// The text after the last dot is looked up, so "a.tar.js" is JavaScript and "a." falls back. A
// name with no dot is looked up whole, so "txt" maps to text/plain. ".png" and ".woff2" are not in
// the table, and "dir.css/file" falls back.
TEST(TypeFromExtension, FollowsTheTableCaseSensitivelyWithFallback) {
  const struct {
    std::string_view name;
    std::string_view type;
  } cases[] = {
      {"a.bin", "application/octet-stream"},
      {"a.css", "text/css"},
      {"a.less", "text/css"},
      {"a.sass", "text/css"},
      {"a.styl", "text/css"},
      {"a.csv", "text/csv"},
      {"a.html", "text/html"},
      {"a.ico", "image/vnd.microsoft.icon"},
      {"a.js", "text/javascript"},
      {"a.mjs", "text/javascript"},
      {"a.json", "application/json"},
      {"a.jsonld", "application/ld+json"},
      {"a.mp4", "video/mp4"},
      {"a.rtf", "application/rtf"},
      {"a.svg", "image/svg+xml"},
      {"a.txt", "text/plain"},
      {"a.TXT", "fallback"},
      {"a.png", "fallback"},
      {"a.woff2", "fallback"},
      {"txt", "text/plain"},
      {"quotes", "fallback"},
      {"dir.css/file", "fallback"},
      {"a.tar.js", "text/javascript"},
      {"a.", "fallback"},
  };
  for (const auto& c : cases) EXPECT_EQ(type_from_extension(c.name, "fallback"), c.type) << c.name;
}

// Leading tab, LF, form feed, CR and space are skipped, then a listed tag or a comment must be
// followed by a space or '>'. "<html" at the end of input and "<htmlx>" fail, and "<abbr>" fails
// because "a" must be followed by a space or '>'.
TEST(Sniffer, HtmlNeedsAKnownTagThenSpaceOrCloseAfterOptionalWhiteSpace) {
  EXPECT_EQ(sniff("<!DOCTYPE html><html>"), "text/html");
  EXPECT_EQ(sniff("\t\n\x0C\r <!doctype HTML>"), "text/html");
  EXPECT_EQ(sniff("<html lang=\"en\">"), "text/html");
  EXPECT_EQ(sniff("<P>x"), "text/html");
  EXPECT_EQ(sniff("<!-- note -->"), "text/html");
  EXPECT_EQ(sniff("<a href=x>"), "text/html");
  EXPECT_EQ(sniff("<br>"), "text/html");
  EXPECT_EQ(sniff("<html"), std::nullopt);  // nothing after the tag
  EXPECT_EQ(sniff("<htmlx>"), std::nullopt);
  EXPECT_EQ(sniff("<abbr>"), std::nullopt);
  EXPECT_EQ(sniff("<svg xmlns=\"x\">"), std::nullopt);
  EXPECT_EQ(sniff("\v<html>"), std::nullopt);  // vertical tab is not skipped
  EXPECT_EQ(sniff("x<html>"), std::nullopt);
}

// Needs at least eight bytes, the signature then the flavour bytes; "wOFF" with the same flavour
// also maps to application/font-woff.
TEST(Sniffer, Woff2NeedsItsSignatureAndTrueTypeFlavour) {
  EXPECT_EQ(sniff("wOF2\0\x01\0\0"s), "application/font-woff");
  EXPECT_EQ(sniff("wOF2\0\x01\0\0 and the rest"s), "application/font-woff");
  EXPECT_EQ(sniff("wOF2\0\x01\0"s), std::nullopt);  // under eight bytes
  EXPECT_EQ(sniff("wOF2\0\x02\0\0"s), std::nullopt);
  EXPECT_EQ(sniff("wOFF\0\x01\0\0"s), "application/font-woff");
}

// Leading "MZ" wins over the HTML that follows it, because that family is checked first. Plain
// words, CSS and the empty input give no type.
TEST(Sniffer, KnowsCommonBinaryFormatsAndEarlierFamiliesWin) {
  const struct {
    std::string bytes;
    std::optional<std::string_view> type;
  } cases[] = {
      {"\x89PNG\r\n\x1A\n....", "image/png"},
      {"\xFF\xD8\xFF\xE0", "image/jpeg"},
      {"GIF89a..", "image/gif"},
      {"RIFF\0\0\0\0WEBPVP8 "s, "image/webp"},
      {"RIFF\0\0\0\0WAVEfmt "s, "audio/x-wav"},
      {"\0\0\x01\0\x01\0"s, "image/vnd.microsoft.icon"},
      {"%PDF-1.7", "application/pdf"},
      {"PK\x03\x04....", "application/zip"},
      {"\x1F\x8B\x08\0"s, "application/gzip"},
      {"\x7F"
       "ELF\x02",
       "application/x-executable"},
      {"\0\x01\0\0\0\x0C"s, "application/font-sfnt"},
      {"OTTO\0\x0C"s, "application/font-sfnt"},
      {"\0\0\0\x18"
       "ftypisom"s,
       "video/mp4"},
      {"\0\0\0\x18"
       "ftypavif"s,
       "image/avif"},
      {"<?xml version=\"1.0\"?><svg/>", "text/xml"},
      {"#!/bin/sh\n", "text/x-shellscript"},
      {"MZ<html>", "application/vnd.microsoft.portable-executable"},
      {"", std::nullopt},
      {"plain words", std::nullopt},
      {"body { margin: 0 }", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(sniff(c.bytes), c.type) << c.bytes;
}

// A .svg name is never sniffed, so PNG bytes named logo.svg are still image/svg+xml. Otherwise a
// sniffed type beats the extension, as with HTML named missing.txt.
TEST(ContentTypeFor, SniffsFirstExceptSvgAndFallsBackToTheExtension) {
  const std::string page = "<!DOCTYPE html><p>";
  const std::string xml = "<?xml version=\"1.0\"?><svg/>";
  const std::string png = "\x89PNG\r\n\x1A\n....";
  const struct {
    std::string bytes;
    std::string_view name;
    std::string_view type;
  } cases[] = {
      {xml, "placeholder.svg", "image/svg+xml"},  // never sniffed
      {png, "logo.svg", "image/svg+xml"},
      {xml, "placeholder.SVG", "text/xml"},  // the svg rule is case-sensitive
      {page, "quotes", "text/html"},
      {page, "missing.txt", "text/html"},  // sniffing beats the extension
      {png, "picture.jpg", "image/png"},
      {"words", "picture.png", "text/html"},  // no signature, no extension entry
      {"words", "quotes.txt", "text/plain"},
      {"export {}", "app.js", "text/javascript"},
      {"wOF2\0\x01\0\0"s, "font.woff2", "application/font-woff"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(content_type_for(as_bytes_of(c.bytes), c.name), c.type) << c.name;
  }
}

}  // namespace
}  // namespace quorvale
