#include "shell/folder_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorvale::shell {
namespace {

Error cannot_write(const std::string& folder, int error) {
  return Error{"cannot write in the folder " + folder + ": " + std::strerror(error)};
}

// O_NOFOLLOW: a link planted in the folder would have us write elsewhere.
Error cannot_open(const std::string& folder, const std::string& path, int error) {
  if (error == ELOOP) {
    return Error{"cannot write in the folder " + folder + ": " + path + " is a symbolic link"};
  }
  return cannot_write(folder, error);
}

}  // namespace

Result<FolderLock> lock_user_data_folder(const std::string& folder) {
  // A folder reached through a link is locked where it lies, which is where the engine writes.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return cannot_write(folder, errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock::Held;  // fd kept open for life
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return FolderLock::TakenByAnother;
  return Error{"cannot lock " + folder + ": " + std::strerror(error)};
}

std::string write_probe_path(const std::string& folder) {
  return folder + "/.write-probe-" + std::to_string(::getpid());
}

Result<void> check_folder_writable(const std::string& folder) {
  const std::string probe = write_probe_path(folder);
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return cannot_open(folder, probe, errno);
  ::close(fd);
  if (::unlink(probe.c_str()) != 0) return cannot_write(folder, errno);
  return {};
}

std::string already_running_line(std::string_view product_name, const std::string& folder) {
  return std::string(product_name) + " is already running on the folder " + folder;
}

}  // namespace quorvale::shell
