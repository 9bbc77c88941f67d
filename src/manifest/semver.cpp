#include "manifest/semver.h"

#include <limits>

namespace quorvale {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_identifier_char(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

bool all_digits(std::string_view s) {
  for (char c : s) {
    if (!is_digit(c)) return false;
  }
  return true;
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
  if (part.size() > 1 && part.front() == '0') {
    return version_error(
        text, std::string(name) + " number \"" + std::string(part) + "\" has a leading zero");
  }
  std::uint64_t value = 0;
  for (char c : part) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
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
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = part.find('.', start);
    const std::string_view id =
        part.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (id.empty()) return version_error(text, std::string(name) + " has an empty identifier");
    for (char c : id) {
      if (!is_identifier_char(c)) {
        return version_error(text, std::string(name) + " identifier \"" + std::string(id) +
                                       "\" has a character other than [0-9A-Za-z-]");
      }
    }
    if (numeric_rule && id.size() > 1 && id.front() == '0' && all_digits(id)) {
      return version_error(text, std::string(name) + " identifier \"" + std::string(id) +
                                     "\" is numeric with a leading zero");
    }
    identifiers.emplace_back(id);
    if (dot == std::string_view::npos) return identifiers;
    start = dot + 1;
  }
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
  if (const auto dash = rest.find('-'); dash != std::string_view::npos) {
    pre = rest.substr(dash + 1);
    rest = rest.substr(0, dash);
    has_pre = true;
  }

  std::string_view numbers[3];
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = rest.find('.', start);
    if (count == 3) {
      return version_error(text, "expected major.minor.patch, found more than three numbers");
    }
    numbers[count++] =
        rest.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (count < 3) return version_error(text, "expected major.minor.patch");

  SemanticVersion version;
  constexpr std::string_view kNames[3] = {"major", "minor", "patch"};
  std::uint64_t* fields[3] = {&version.major, &version.minor, &version.patch};
  for (std::size_t i = 0; i < 3; ++i) {
    auto number = parse_number(text, numbers[i], kNames[i]);
    if (!number) return number.error();
    *fields[i] = number.value();
  }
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
