/*
 * Guesses a content type from an asset's first bytes. Binary signatures are tried first, in table
 * order, each requiring one or two fixed byte strings at set offsets. Then text signatures look
 * for markup or script prefixes, ignoring letter case and, for markup, leading white space. The
 * first signature that matches wins; no match gives no type.
 */
#include "manifest/road/sniffer.h"

namespace quorvale {
namespace {

using namespace std::string_view_literals;

struct Magic {
  // Byte offset from the start of the data where the magic string must appear.
  std::size_t offset = 0;
  std::string_view bytes;  // empty: nothing to test
};

struct BinarySignature {
  std::string_view type;
  Magic first;
  // Defaults to an empty magic, which has() treats as always present, so one-test signatures need
  // no second value.
  Magic second = {};
};

// Markup is found after leading white space, in any letter case.
struct TextSignature {
  std::string_view type;
  // Prefixes are written in upper case, because begins_with_folded upper-cases only the data.
  std::span<const std::string_view> prefixes;
  bool skip_white_space;
  bool needs_delimiter;  // the byte after the prefix must be a space or ">"
};

constexpr std::string_view kMp4 = "video/mp4";
constexpr std::string_view kWoff = "application/font-woff";
constexpr std::string_view kSfnt = "application/font-sfnt";
constexpr std::string_view kZip = "application/zip";

// First match wins, so order matters. The epub entry shares its first test with the first zip
// entry and comes before it, so a file passing both of its tests is named an e-book. The debian
// entry likewise precedes the archive entry whose magic is a prefix of its own. Offsets beyond the
// data make an entry fail, not read past the end; the tar entry needs at least 262 bytes.
constexpr BinarySignature kBinarySignatures[] = {
    // Executables and programs.
    {"application/wasm", {0, "\0asm"sv}},
    {"application/x-executable",
     {0,
      "\x7F"
      "ELF"sv}},
    {"application/vnd.microsoft.portable-executable", {0, "MZ"sv}},
    {"application/java", {0, "\xCA\xFE\xBA\xBE"sv}},
    {"application/x-mach-binary", {0, "\xFE\xED\xFA\xCE"sv}},
    {"application/x-mach-binary", {0, "\xFE\xED\xFA\xCF"sv}},
    {"application/x-mach-binary", {0, "\xCE\xFA\xED\xFE"sv}},
    {"application/x-mach-binary", {0, "\xCF\xFA\xED\xFE"sv}},
    {"application/vnd.android.dex", {0, "dex\n"sv}},
    {"application/x-llvm", {0, "BC\xC0\xDE"sv}},
    // E-books.
    {"application/epub+zip", {0, "PK\x03\x04"sv}, {30, "mimetypeapplication/epub+zip"sv}},
    {"application/x-mobipocket-ebook", {60, "BOOKMOBI"sv}},
    // Images.
    {"image/png", {0, "\x89PNG\r\n\x1A\n"sv}},
    {"image/jpeg", {0, "\xFF\xD8\xFF"sv}},
    {"image/gif", {0, "GIF87a"sv}},
    {"image/gif", {0, "GIF89a"sv}},
    {"image/webp", {0, "RIFF"sv}, {8, "WEBP"sv}},
    {"image/bmp", {0, "BM"sv}, {6, "\0\0\0\0"sv}},
    {"image/vnd.microsoft.icon", {0, "\0\0\x01\0"sv}},
    {"image/tiff", {0, "II*\0"sv}},
    {"image/tiff", {0, "MM\0*"sv}},
    {"image/avif", {4, "ftypavif"sv}},
    {"image/heif", {4, "ftypheic"sv}},
    {"image/heif", {4, "ftypmif1"sv}},
    {"image/jxl", {0, "\0\0\0\x0CJXL \r\n\x87\n"sv}},
    {"image/jxl", {0, "\xFF\x0A"sv}},
    {"image/vnd.adobe.photoshop", {0, "8BPS"sv}},
    // Video.
    {kMp4, {4, "ftypisom"sv}},
    {kMp4, {4, "ftypiso2"sv}},
    {kMp4, {4, "ftypmp41"sv}},
    {kMp4, {4, "ftypmp42"sv}},
    {kMp4, {4, "ftypavc1"sv}},
    {kMp4, {4, "ftypdash"sv}},
    {"video/x-m4v", {4, "ftypM4V "sv}},
    {"video/quicktime", {4, "ftypqt  "sv}},
    {"video/webm", {0, "\x1A\x45\xDF\xA3"sv}},
    {"video/x-msvideo", {0, "RIFF"sv}, {8, "AVI "sv}},
    {"video/x-flv", {0, "FLV\x01"sv}},
    {"video/mpeg", {0, "\0\0\x01\xBA"sv}},
    {"video/mpeg", {0, "\0\0\x01\xB3"sv}},
    // Audio.
    {"audio/midi", {0, "MThd"sv}},
    {"audio/mpeg", {0, "ID3"sv}},
    {"audio/mpeg", {0, "\xFF\xFB"sv}},
    {"audio/mpeg", {0, "\xFF\xF3"sv}},
    {"audio/mpeg", {0, "\xFF\xF2"sv}},
    {"audio/m4a", {4, "ftypM4A "sv}},
    {"audio/ogg", {0, "OggS"sv}},
    {"audio/x-flac", {0, "fLaC"sv}},
    {"audio/x-wav", {0, "RIFF"sv}, {8, "WAVE"sv}},
    {"audio/x-aiff", {0, "FORM"sv}, {8, "AIFF"sv}},
    {"audio/aac", {0, "\xFF\xF1"sv}},
    {"audio/aac", {0, "\xFF\xF9"sv}},
    {"audio/amr", {0, "#!AMR\n"sv}},
    // Fonts.
    {kWoff, {0, "wOFF"sv}, {4, "\0\x01\0\0"sv}},
    {kWoff, {0, "wOFF"sv}, {4, "OTTO"sv}},
    {kWoff, {0, "wOF2"sv}, {4, "\0\x01\0\0"sv}},
    {kSfnt, {0, "\0\x01\0\0\0"sv}},
    {kSfnt, {0, "OTTO\0"sv}},
    // Office and other documents.
    {"application/pdf", {0, "%PDF-"sv}},
    {"application/rtf", {0, "{\\rtf"sv}},
    {"application/x-ole-storage", {0, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv}},
    {"application/postscript", {0, "%!PS"sv}},
    // Archives.
    {kZip, {0, "PK\x03\x04"sv}},
    {kZip, {0, "PK\x05\x06"sv}},
    {kZip, {0, "PK\x07\x08"sv}},
    {"application/gzip", {0, "\x1F\x8B\x08"sv}},
    {"application/x-bzip2", {0, "BZh"sv}},
    {"application/x-xz",
     {0,
      "\xFD"
      "7zXZ\0"sv}},
    {"application/x-7z-compressed", {0, "7z\xBC\xAF\x27\x1C"sv}},
    {"application/vnd.rar", {0, "Rar!\x1A\x07"sv}},
    {"application/x-tar", {257, "ustar"sv}},
    {"application/zstd", {0, "\x28\xB5\x2F\xFD"sv}},
    {"application/x-lzip", {0, "LZIP"sv}},
    {"application/vnd.ms-cab-compressed", {0, "MSCF\0\0\0\0"sv}},
    {"application/x-rpm", {0, "\xED\xAB\xEE\xDB"sv}},
    {"application/vnd.debian.binary-package", {0, "!<arch>\ndebian"sv}},
    {"application/x-unix-archive", {0, "!<arch>\n"sv}},
    {"application/vnd.sqlite3", {0, "SQLite format 3\0"sv}},
    {"application/x-compress", {0, "\x1F\x9D"sv}},
    {"application/x-compress", {0, "\x1F\xA0"sv}},
};

// Every tag is in upper case for the folded comparison. Short ones such as "<B" come with a
// delimiter rule, so "<BODY" does not match through "<B".
constexpr std::string_view kHtmlTags[] = {
    "<!DOCTYPE HTML", "<HTML", "<HEAD",  "<SCRIPT", "<IFRAME", "<H1",   "<DIV", "<FONT",
    "<TABLE",         "<A",    "<STYLE", "<TITLE",  "<B",      "<BODY", "<BR",  "<P",
    "<!--",
};
constexpr std::string_view kXmlPrefixes[] = {"<?XML"};
constexpr std::string_view kShellPrefixes[] = {"#!"};

// HTML and XML skip leading white space; only HTML needs a delimiter after the prefix. A shell
// script must start at byte 0.
constexpr TextSignature kTextSignatures[] = {
    {"text/html", kHtmlTags, true, true},
    {"text/xml", kXmlPrefixes, true, false},
    {"text/x-shellscript", kShellPrefixes, false, false},
};

// Returns true at once for an empty magic. The size checks are ordered so the subtraction never
// wraps: with 3 bytes and offset 4, the first test already fails.
bool has(std::span<const std::uint8_t> bytes, const Magic& magic) {
  if (magic.bytes.empty()) return true;
  if (bytes.size() < magic.offset || bytes.size() - magic.offset < magic.bytes.size()) {
    return false;
  }
  for (std::size_t i = 0; i < magic.bytes.size(); ++i) {
    if (bytes[magic.offset + i] != static_cast<std::uint8_t>(magic.bytes[i])) return false;
  }
  return true;
}

// Tab, line feed, form feed, carriage return and space only; vertical tab is not skipped.
bool is_white_space(std::uint8_t byte) {
  return byte == 0x09 || byte == 0x0A || byte == 0x0C || byte == 0x0D || byte == 0x20;
}

// Folds only ASCII "a" to "z" in the data, so "<html" and "<HTML" both match "<HTML" while bytes
// above 0x7F are compared as they are.
bool begins_with_folded(std::span<const std::uint8_t> bytes, std::string_view upper_prefix) {
  if (bytes.size() < upper_prefix.size()) return false;
  for (std::size_t i = 0; i < upper_prefix.size(); ++i) {
    const auto byte = bytes[i];
    const auto folded = (byte >= 'a' && byte <= 'z') ? byte - ('a' - 'A') : byte;
    if (folded != static_cast<std::uint8_t>(upper_prefix[i])) return false;
  }
  return true;
}

// For "  <html>", start becomes 2, "<html" folds to "<HTML", and the next byte ">" meets the
// delimiter rule. A prefix that ends exactly at the end of the data has no following byte and
// fails when a delimiter is needed.
bool matches(std::span<const std::uint8_t> bytes, const TextSignature& signature) {
  std::size_t start = 0;
  if (signature.skip_white_space) {
    while (start < bytes.size() && is_white_space(bytes[start])) ++start;
  }
  const auto rest = bytes.subspan(start);
  for (const std::string_view prefix : signature.prefixes) {
    if (!begins_with_folded(rest, prefix)) continue;
    if (!signature.needs_delimiter) return true;
    // A prefix that matches without a delimiter does not end the search; a later prefix may still
    // match.
    if (rest.size() > prefix.size() && (rest[prefix.size()] == ' ' || rest[prefix.size()] == '>')) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Empty data matches neither table, since every binary signature has a non-empty first magic and
// every prefix is non-empty, so it yields no type.
std::optional<std::string_view> sniff_content_type(std::span<const std::uint8_t> bytes) {
  for (const BinarySignature& signature : kBinarySignatures) {
    if (has(bytes, signature.first) && has(bytes, signature.second)) return signature.type;
  }
  for (const TextSignature& signature : kTextSignatures) {
    if (matches(bytes, signature)) return signature.type;
  }
  return std::nullopt;
}

}  // namespace quorvale
