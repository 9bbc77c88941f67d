/*
 * Turns POSIX locale names into the language tags the web view expects, dropping encoding and
 * modifier suffixes and falling back to en-US.
 */
#include "shell/language_tags.h"

#include <algorithm>

namespace quorvale::shell {
namespace {

bool is_c_locale(std::string_view name) {
  // Cuts at the first '.' or '@', so "C.UTF-8" counts as C; a name with neither is kept whole.
  const std::string_view base = name.substr(0, name.find_first_of(".@"));
  return base == "C" || base == "POSIX";
}

}  // namespace

std::string language_tag(std::string_view locale_name) {
  if (is_c_locale(locale_name)) return "en-US";
  std::string tag(locale_name.substr(0, locale_name.find_first_of(".@")));
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

std::vector<std::string> preferred_language_tags(std::span<const std::string_view> locale_names) {
  std::vector<std::string> tags;
  for (std::string_view name : locale_names) {
    // A lone C locale is kept and becomes en-US; empty names are always skipped.
    if (name.empty() || (is_c_locale(name) && locale_names.size() > 1)) continue;
    std::string tag = language_tag(name);
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(std::move(tag));
  }
  if (tags.empty()) tags.emplace_back("en-US");
  return tags;
}

}  // namespace quorvale::shell
