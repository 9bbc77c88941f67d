/*
 * Chooses a download file name that collides with nothing. safe_file_name strips folders,
 * numbered_file_name builds the "name (n).ext" variants, and reserve_download_path tries n = 0, 1,
 * 2… in one folder, claiming each name through a reserve callback. A name that is taken moves the
 * search to the next number; any other failure gives up on that folder. The folder-list overload
 * and DownloadReservations then try the next folder, and DownloadReservations also counts its own
 * unreleased names as taken.
 */
#include "shell/download_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quorvale::shell {
namespace {

constexpr int kMaxNumberedTries = 10000;

// O_EXCL makes creation atomic, so two reservations can never get the same name. The empty file is
// left in place as the placeholder.
bool create_exclusive(const std::string& path, bool& exists) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  // exists separates "taken, try the next number" from errors such as a missing or read-only
  // folder.
  exists = errno == EEXIST;
  return false;
}

}  // namespace

std::string safe_file_name(std::string_view suggested) {
  const auto slash = suggested.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? suggested : suggested.substr(slash + 1);
  // A suggestion ending in "/" leaves an empty last part, which also becomes "download".
  if (name.empty() || name == "." || name == "..") return "download";
  return std::string(name);
}

std::string numbered_file_name(std::string_view name, int n) {
  if (n == 0) return std::string(name);
  // A leading dot starts a hidden name, not an extension.
  auto dot = name.find_last_of('.');
  // Examples: "report.csv" with n=1 gives "report (1).csv", ".bashrc" gives ".bashrc (1)", and
  // "archive.tar.gz" gives "archive.tar (1).gz".
  if (dot == 0 || dot == std::string_view::npos) dot = name.size();
  std::string numbered(name.substr(0, dot));
  numbered += " (" + std::to_string(n) + ")";
  numbered += name.substr(dot);
  return numbered;
}

std::optional<std::string> reserve_download_path(
    std::string_view folder, std::string_view suggested,
    const std::function<bool(const std::string& path, bool& exists)>& reserve) {
  const std::string name = safe_file_name(suggested);
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  // After kMaxNumberedTries taken names the folder is abandoned, which bounds the loop.
  for (int n = 0; n < kMaxNumberedTries; ++n) {
    const std::string path = prefix + numbered_file_name(name, n);
    bool exists = false;
    if (reserve(path, exists)) return path;
    if (!exists) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> reserve_download_path(std::string_view folder,
                                                 std::string_view suggested) {
  return reserve_download_path(folder, suggested, create_exclusive);
}

std::optional<std::string> reserve_download_path(std::span<const std::string> folders,
                                                 std::string_view suggested) {
  for (const std::string& folder : folders) {
    if (auto path = reserve_download_path(folder, suggested)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> DownloadReservations::reserve(std::span<const std::string> folders,
                                                         std::string_view suggested) {
  const auto free_and_created = [this](const std::string& path, bool& exists) {
    // A name still in flight counts as existing, so the search moves to the next number rather
    // than the next folder.
    if (in_flight_.contains(path)) {
      exists = true;
      return false;
    }
    return create_exclusive(path, exists);
  };
  for (const std::string& folder : folders) {
    if (auto path = reserve_download_path(folder, suggested, free_and_created)) {
      // The name is recorded only on success. It stays taken until release is called with this
      // same path.
      in_flight_.insert(*path);
      return path;
    }
  }
  return std::nullopt;
}

void DownloadReservations::release(const std::string& path) { in_flight_.erase(path); }

}  // namespace quorvale::shell
