/*
 * Walks the exported folder recursively, skips directories and refuses any other entry that is not
 * a regular file. Each file's key is "/" plus its relative path with "/" separators. The key is
 * checked with key_problem, and then the file's bytes are read. The first error of any kind
 * abandons the whole read, and the files are returned sorted by key.
 */
#include "site_files.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "manifest/road/asset_key.h"
#include "manifest/road/utf8_text.h"

namespace quorvale::packer {
namespace {

namespace fs = std::filesystem;

// Why the road could never serve this key as itself, or empty when it can.
std::string key_problem(const std::string& key) {
  if (!is_valid_utf8(as_bytes_of(key))) return "file name is not valid UTF-8";
  if (key.find('\\') != std::string::npos) return "file name holds a \"\\\"";
  // Every key starts with "/", so a ".." as the first segment is caught by "/../" too.
  if (key.find("/../") != std::string::npos || key.ends_with("/..")) {
    return "path holds a \"..\" segment";
  }
  // Any key that make_asset_key does not give back unchanged is refused with this message.
  if (make_asset_key(key) != key) return "path holds an empty or \".\" segment";
  return {};
}

Result<std::vector<std::uint8_t>> read_bytes(const fs::path& path) {
  std::error_code error;
  // The size is taken before reading; if the file shrinks in between, the gcount check below
  // refuses it.
  const auto size = fs::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  if (error || !in) return Error{"cannot read " + path.string()};
  std::vector<std::uint8_t> bytes(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (static_cast<std::uintmax_t>(in.gcount()) != size)
    return Error{"cannot read " + path.string()};
  return bytes;
}

}  // namespace

Result<std::vector<SiteFile>> read_site(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return Error{"no such folder: " + folder.string()};

  std::vector<SiteFile> files;
  fs::recursive_directory_iterator it(folder, error);
  // The non-throwing increment sets error and ends the loop; the check after the loop reports it.
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    const fs::directory_entry& entry = *it;
    if (entry.is_directory(error)) continue;
    const fs::path& path = entry.path();
    if (!entry.is_regular_file(error)) return Error{"not a regular file: " + path.string()};
    std::string key = "/" + path.lexically_relative(folder).generic_string();
    if (const std::string problem = key_problem(key); !problem.empty()) {
      return Error{problem + ": " + path.string()};
    }
    auto bytes = read_bytes(path);
    if (!bytes) return bytes.error();
    files.push_back({std::move(key), std::move(bytes).value()});
  }
  if (error) return Error{"cannot walk " + folder.string() + ": " + error.message()};
  if (files.empty()) return Error{"folder holds no file: " + folder.string()};

  // The keys are compared byte by byte as std::string values; table_source requires this sorted
  // order.
  std::sort(files.begin(), files.end(),
            [](const SiteFile& a, const SiteFile& b) { return a.key < b.key; });
  return files;
}

}  // namespace quorvale::packer
