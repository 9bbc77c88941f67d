#pragma once
// Semantic Versioning 2.0.0: major.minor.patch with optional pre-release and build parts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "manifest/result.h"

namespace quorvale {

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre_release;  // dot-separated identifiers after "-"
  std::vector<std::string> build;        // dot-separated identifiers after "+"

  bool operator==(const SemanticVersion&) const = default;
};

// The error message quotes the text and says what is wrong with it.
Result<SemanticVersion> parse_semantic_version(std::string_view text);

}  // namespace quorvale
