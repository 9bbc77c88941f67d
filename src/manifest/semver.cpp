/*
 * Parses a version string by first splitting off the build part at the first "+" and the
 * pre-release at the first "-". The rest is split at dots into exactly three numbers. parse_number
 * checks each number and parse_identifiers checks the two optional parts. The first failed check
 * returns an Error built by version_error, which quotes the whole input, so no partly filled
 * version is ever returned.
 */
#include "manifest/semver.h"

#include <limits>

namespace quorvale {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_identifier_char(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// Returns true for an empty string, so callers test for emptiness first.
bool all_digits(std::string_view s) {
  for (char c : s) {
    if (!is_digit(c)) return false;
  }
  return true;
}

// Empty parts are kept, so "1..2" gives three parts.
std::vector<std::string_view> split_at_dots(std::string_view text) {
  std::vector<std::string_view> parts;
  // A part is pushed before the dot test, so n dots give n+1 parts and an empty text gives one
  // empty part.
  while (true) {
    const std::size_t dot = text.find('.');
    parts.push_back(text.substr(0, dot));
    if (dot == std::string_view::npos) return parts;
    text.remove_prefix(dot + 1);
  }
}

Error version_error(std::string_view text, std::string_view reason) {
  return Error{"version \"" + std::string(text) +
               "\" is not a semantic version: " + std::string(reason)};
}

// One of major, minor, patch: digits only, no leading zero, fits 64 bits.
Result<std::uint64_t> parse_number(std::string_view text, std::string_view part,
                                   std::string_view name) {
  if (part.empty()) return version_error(text, std::string(name) + " number is empty");
  if (!all_digits(part)) {
    return version_error(text, std::string(name) + " number \"" + std::string(part) +
                                   "\" has a character other than a digit");
  }
  // A lone "0" is accepted; "01" is not.
  if (part.size() > 1 && part.front() == '0') {
    return version_error(
        text, std::string(name) + " number \"" + std::string(part) + "\" has a leading zero");
  }
  std::uint64_t value = 0;
  for (char c : part) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // The check runs before multiplying, so the value never wraps. 18446744073709551615 is
    // accepted, but 18446744073709551616 fails at its last digit: value 1844674407370955161
    // exceeds (max − 6) / 10 = 1844674407370955160.
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
      return version_error(
          text, std::string(name) + " number \"" + std::string(part) + "\" is too large");
    }
    value = value * 10 + digit;
  }
  return value;
}

// Dot-separated identifiers of the pre-release (numeric ones without leading zeros) or the build.
Result<std::vector<std::string>> parse_identifiers(std::string_view text, std::string_view part,
                                                   std::string_view name, bool numeric_rule) {
  std::vector<std::string> identifiers;
  for (std::string_view id : split_at_dots(part)) {
    if (id.empty()) return version_error(text, std::string(name) + " has an empty identifier");
    for (char c : id) {
      if (!is_identifier_char(c)) {
        return version_error(text, std::string(name) + " identifier \"" + std::string(id) +
                                       "\" has a character other than [0-9A-Za-z-]");
      }
    }
    // Checking all_digits last lets "0a" pass. The leading-zero rule applies only to purely
    // numeric identifiers, and only where numeric_rule is set (the pre-release, not the build).
    if (numeric_rule && id.size() > 1 && id.front() == '0' && all_digits(id)) {
      return version_error(text, std::string(name) + " identifier \"" + std::string(id) +
                                     "\" is numeric with a leading zero");
    }
    identifiers.emplace_back(id);
  }
  return identifiers;
}

}  // namespace

Result<SemanticVersion> parse_semantic_version(std::string_view text) {
  // The build part starts at the first "+"; the pre-release at the first "-" before it, since
  // "-" may also appear inside identifiers after that.
  std::string_view rest = text;
  std::string_view build;
  bool has_build = false;
  if (const auto plus = rest.find('+'); plus != std::string_view::npos) {
    build = rest.substr(plus + 1);
    rest = rest.substr(0, plus);
    has_build = true;
  }
  std::string_view pre;
  bool has_pre = false;
  // Example: "1.0.0-rc-1+b-2" gives build "b-2", pre-release "rc-1" and numbers "1.0.0".
  if (const auto dash = rest.find('-'); dash != std::string_view::npos) {
    pre = rest.substr(dash + 1);
    rest = rest.substr(0, dash);
    has_pre = true;
  }

  const std::vector<std::string_view> numbers = split_at_dots(rest);
  if (numbers.size() > 3) {
    return version_error(text, "expected major.minor.patch, found more than three numbers");
  }
  if (numbers.size() < 3) return version_error(text, "expected major.minor.patch");

  SemanticVersion version;
  constexpr std::string_view kNames[3] = {"major", "minor", "patch"};
  // The pointers let one loop fill all three fields and name each in its message.
  std::uint64_t* fields[3] = {&version.major, &version.minor, &version.patch};
  for (std::size_t i = 0; i < 3; ++i) {
    auto number = parse_number(text, numbers[i], kNames[i]);
    if (!number) return number.error();
    *fields[i] = number.value();
  }
  // The test uses has_pre rather than pre.empty(), so a trailing "-" with nothing after it fails
  // as an empty identifier instead of being ignored.
  if (has_pre) {
    auto ids = parse_identifiers(text, pre, "pre-release", true);
    if (!ids) return ids.error();
    version.pre_release = std::move(ids).value();
  }
  if (has_build) {
    auto ids = parse_identifiers(text, build, "build metadata", false);
    if (!ids) return ids.error();
    version.build = std::move(ids).value();
  }
  return version;
}

}  // namespace quorvale
