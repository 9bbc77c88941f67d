#pragma once
// One process per user-data folder: the engine gives every process storage of its own, so two
// processes on one folder would each overwrite the other's records.

#include <string>
#include <string_view>

#include "manifest/result.h"

namespace quorvale::shell {

enum class FolderLock { Held, TakenByAnother };

// Takes the advisory lock on the folder itself, so nothing done to the files inside it (removed,
// renamed, replaced) lets a second process in. Once held, it is held until the process ends:
// the descriptor is never closed and is not inherited by the engine's child processes. An error
// when the folder cannot be opened or locked.
Result<FolderLock> lock_user_data_folder(const std::string& folder);

// Whether this process can write in `folder`, by creating and removing a probe file: a lock
// proves nothing, since it is taken on the folder opened for reading. A symbolic link in the
// probe's place is an error.
Result<void> check_folder_writable(const std::string& folder);

// The probe file this process creates in `folder`.
std::string write_probe_path(const std::string& folder);

// The line for a process that finds the folder taken.
std::string already_running_line(std::string_view product_name, const std::string& folder);

}  // namespace quorvale::shell
