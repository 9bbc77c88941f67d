#pragma once
// Where a download goes: the suggested name in the download folder, or the first free numbered
// variant ("report (1).csv"), so an existing file is never overwritten.

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace quorvale::shell {

// The suggested name reduced to a plain file name (no folders, never "." or "..").
std::string safe_file_name(std::string_view suggested);

// "<stem> (<n>)<extension>"; n = 0 gives the name itself.
std::string numbered_file_name(std::string_view name, int n);

// Tries the name and its numbered variants in `folder` until `reserve` (which creates the file
// only when it does not exist yet) succeeds; none when every try fails for another reason.
std::optional<std::string> reserve_download_path(
    std::string_view folder, std::string_view suggested,
    const std::function<bool(const std::string& path, bool& exists)>& reserve);

// reserve_download_path with the real file system (O_CREAT | O_EXCL).
std::optional<std::string> reserve_download_path(std::string_view folder,
                                                 std::string_view suggested);

// The first of `folders` that takes the file, so a download folder that cannot be written
// sends the file to the next one instead of losing it.
std::optional<std::string> reserve_download_path(std::span<const std::string> folders,
                                                 std::string_view suggested);

// Names handed to downloads that are still being written. The engine may set a reserved file
// aside while it writes, so the file system alone cannot tell that such a name is taken.
class DownloadReservations {
 public:
  // As reserve_download_path over `folders`, also passing over names still in flight.
  std::optional<std::string> reserve(std::span<const std::string> folders,
                                     std::string_view suggested);
  // The download of `path` has ended; its name is the file system's to judge again.
  void release(const std::string& path);

 private:
  std::set<std::string> in_flight_;
};

}  // namespace quorvale::shell
