/*
 * Builds package metadata, parsing the version text as a semantic version; the remaining three
 * fields are fixed literals.
 */
#include "manifest/package_metadata.h"

namespace quorvale {

Result<PackageMetadata> make_package_metadata(std::string_view name, std::string_view version) {
  auto parsed = parse_semantic_version(version);
  if (!parsed) return parsed.error();
  return PackageMetadata{std::string(name), std::move(parsed).value(), "you", "Staff tools", "app"};
}

}  // namespace quorvale
