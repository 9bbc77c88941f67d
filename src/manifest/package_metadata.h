#pragma once

#include <string>
#include <string_view>

#include "manifest/result.h"
#include "manifest/semver.h"

namespace quorvale {

struct PackageMetadata {
  std::string name;
  SemanticVersion version;
  // Fixed texts, referred to in place.
  std::string_view authors;
  std::string_view description;
  std::string_view package_name;
};

// Fails when the version text is not a semantic version.
Result<PackageMetadata> make_package_metadata(std::string_view name, std::string_view version);

}  // namespace quorvale
