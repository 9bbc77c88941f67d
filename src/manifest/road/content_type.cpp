/*
 * Chooses the content type an asset is served with, combining extension lookup and byte sniffing,
 * with "text/html" as the last resort.
 */
#include "manifest/road/content_type.h"

#include "manifest/road/sniffer.h"

namespace quorvale {
namespace {

struct ExtensionType {
  std::string_view extension;
  std::string_view type;
};

constexpr ExtensionType kExtensionTypes[] = {
    {"bin", "application/octet-stream"},
    {"css", "text/css"},
    {"less", "text/css"},
    {"sass", "text/css"},
    {"styl", "text/css"},
    {"csv", "text/csv"},
    {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"mp4", "video/mp4"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
};

constexpr std::string_view kPlainText = "text/plain";
constexpr std::string_view kHtml = "text/html";

}  // namespace

std::string_view type_from_extension(std::string_view name, std::string_view fallback) {
  const std::size_t dot = name.rfind('.');
  // Without a dot the whole name is treated as the extension, so "index" looks up "index" and
  // falls back. The comparison is exact, so "CSS" is not "css".
  const std::string_view extension = dot == std::string_view::npos ? name : name.substr(dot + 1);
  for (const ExtensionType& entry : kExtensionTypes) {
    if (entry.extension == extension) return entry.type;
  }
  return fallback;
}

std::string_view content_type_for(std::span<const std::uint8_t> bytes,
                                  std::string_view request_name) {
  // SVG is text markup and is decided by its name before any sniffing, since sniffing could find
  // an XML or HTML prefix in it.
  if (request_name.ends_with(".svg")) return type_from_extension(request_name, kHtml);
  const auto sniffed = sniff_content_type(bytes);
  // A sniffed "text/plain" is treated like no result, letting the extension give a more specific
  // type.
  if (sniffed && *sniffed != kPlainText) return *sniffed;
  return type_from_extension(request_name, kHtml);
}

}  // namespace quorvale
