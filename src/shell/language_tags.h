#pragma once
// The web view wants plain language tags, not POSIX locale names.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale::shell {

// "en_NZ.UTF-8" → "en-NZ", "de_DE@euro" → "de-DE", "C" and "POSIX" → "en-US".
std::string language_tag(std::string_view locale_name);

// The tags of the locale names in order, without repeats; the "C" locale that always ends the
// list only counts when it is the only one.
std::vector<std::string> preferred_language_tags(std::span<const std::string_view> locale_names);

}  // namespace quorvale::shell
