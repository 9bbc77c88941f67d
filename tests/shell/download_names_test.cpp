// Where downloads go: free numbered names, never an overwrite, never outside the folder.
#include "shell/download_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quorvale::shell {
namespace {

// The number goes in parentheses before the last extension; a name with no dot, or with only a
// leading dot, gets it at the end, and 0 leaves the name unchanged.
TEST(DownloadNames, NumberedNamesKeepTheExtension) {
  EXPECT_EQ(numbered_file_name("processed_data_1.csv", 1), "processed_data_1 (1).csv");
  EXPECT_EQ(numbered_file_name("all_processed_data.zip", 2), "all_processed_data (2).zip");
  EXPECT_EQ(numbered_file_name("README", 1), "README (1)");
  EXPECT_EQ(numbered_file_name(".profile", 1), ".profile (1)");
  EXPECT_EQ(numbered_file_name("a.csv", 0), "a.csv");
}

// Only the last path component survives, and a name that reduces to nothing or to ".." becomes
// "download".
TEST(DownloadNames, SuggestedNamesCannotLeaveTheFolder) {
  EXPECT_EQ(safe_file_name("../../.bashrc"), ".bashrc");
  EXPECT_EQ(safe_file_name("/etc/passwd"), "passwd");
  EXPECT_EQ(safe_file_name(".."), "download");
  EXPECT_EQ(safe_file_name(""), "download");
}

TEST(DownloadNames, TakesTheFirstFreeNameAndNeverOverwrites) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("quorvale-downloads-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The base name and "(1)" are both taken, so the first free name is "(2)", and the existing
  // files must keep their contents.
  std::ofstream(folder / "processed_data_1.csv") << "kept";
  std::ofstream(folder / "processed_data_1 (1).csv") << "kept too";

  const auto path = reserve_download_path(folder.string(), "processed_data_1.csv");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, (folder / "processed_data_1 (2).csv").string());
  // The file is created on reservation, so a later call cannot hand out the same name.
  EXPECT_TRUE(std::filesystem::exists(*path)) << "the name is reserved at once";
  std::ifstream kept(folder / "processed_data_1.csv");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");

  // A folder that does not exist gives nullopt instead of trying numbered names without end.
  EXPECT_FALSE(reserve_download_path((folder / "missing").string(), "a.csv").has_value())
      << "an unwritable folder gives no path instead of looping";

  // With a list of folders, each is tried in order, and the first that can take the file supplies
  // the path.
  const std::string folders[] = {(folder / "missing").string(), folder.string()};
  EXPECT_EQ(reserve_download_path(folders, "a.csv"), (folder / "a.csv").string())
      << "a folder that cannot take the file passes it to the next";
  std::filesystem::remove_all(folder);
}

TEST(DownloadNames, ANameStillBeingWrittenIsNotHandedOutAgain) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("quorvale-reservations-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string folders[] = {folder.string()};
  DownloadReservations reservations;

  // DownloadReservations remembers the paths it handed out until they are released, so "a.csv" is
  // not reused even after its file is removed from disk.
  const auto first = reservations.reserve(folders, "a.csv");
  ASSERT_EQ(first, (folder / "a.csv").string());
  std::filesystem::remove(*first);  // the engine sets the reserved file aside while it writes
  EXPECT_EQ(reservations.reserve(folders, "a.csv"), (folder / "a (1).csv").string());

  // Once released, only the disk decides; the file was removed, so "a.csv" is free again.
  reservations.release(*first);
  EXPECT_EQ(reservations.reserve(folders, "a.csv"), (folder / "a.csv").string())
      << "a finished download's name is judged by the file system again";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quorvale::shell
