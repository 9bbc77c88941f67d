// The user-data folder's guard: one lock holder at a time, a lock file that stays, and a folder
// this process must be able to write in.
#include "shell/folder_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace quorvale::shell {
namespace {

class FolderGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("quorvale-guard-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string folder() const { return folder_.string(); }
  std::filesystem::path lock_file() const { return folder_ / std::string(kLockFileName); }

 private:
  std::filesystem::path folder_;
};

// A lock belongs to an open file description, so a second take in this process stands for a
// second process.
TEST_F(FolderGuard, TheFirstHolderKeepsTheLockAndTheFileStays) {
  Result<FolderLock> first = lock_user_data_folder(folder());
  ASSERT_TRUE(first.ok()) << first.error().message;
  EXPECT_EQ(first.value(), FolderLock::Held);
  EXPECT_TRUE(std::filesystem::is_regular_file(lock_file()));

  Result<FolderLock> second = lock_user_data_folder(folder());
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(second.value(), FolderLock::TakenByAnother);
  EXPECT_TRUE(std::filesystem::is_regular_file(lock_file()));
  EXPECT_EQ(std::filesystem::directory_entry(lock_file()).file_size(), 0u);
}

TEST_F(FolderGuard, ALockLeftByAnEndedProcessIsTakenAgain) {
  // A lock file from an earlier run, its holder gone: only a live lock counts.
  const int fd = ::open(lock_file().c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  ::close(fd);
  Result<FolderLock> lock = lock_user_data_folder(folder());
  ASSERT_TRUE(lock.ok());
  EXPECT_EQ(lock.value(), FolderLock::Held);
}

TEST_F(FolderGuard, TheLockIsNotHandedToChildProcesses) {
  ASSERT_EQ(lock_user_data_folder(folder()).value(), FolderLock::Held);
  bool found = false;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error) != lock_file()) continue;
    found = true;
    const int flags = ::fcntl(std::stoi(entry.path().filename().string()), F_GETFD);
    EXPECT_NE(flags & FD_CLOEXEC, 0);
  }
  EXPECT_TRUE(found) << "the descriptor stays open for the life of the process";
}

TEST_F(FolderGuard, AWritableFolderPassesAndKeepsNoProbe) {
  EXPECT_TRUE(check_folder_writable(folder()).ok());
  EXPECT_TRUE(std::filesystem::is_empty(folder()));
}

TEST_F(FolderGuard, FailuresNameTheFolderAndTheSystemsReason) {
  const std::string missing = folder() + "/missing";
  Result<void> writable = check_folder_writable(missing);
  ASSERT_FALSE(writable.ok());
  EXPECT_EQ(writable.error().message,
            "cannot write in the folder " + missing + ": No such file or directory");
  Result<FolderLock> lock = lock_user_data_folder(missing);
  ASSERT_FALSE(lock.ok());
  EXPECT_EQ(lock.error().message,
            "cannot write in the folder " + missing + ": No such file or directory");
}

// A planted link would make the lock or the probe a file outside the folder: neither is
// followed, and the link's target never appears.
TEST_F(FolderGuard, ALinkInTheLockOrProbePlaceFailsAndCreatesNothingElsewhere) {
  const std::filesystem::path outside = std::filesystem::path(folder()).concat("-outside");
  struct Case {
    const char* what;
    std::filesystem::path link;
    std::function<std::string()> attempt;
  };
  const Case cases[] = {
      {"lock", lock_file(),
       [&] {
         Result<FolderLock> lock = lock_user_data_folder(folder());
         return lock.ok() ? std::string() : lock.error().message;
       }},
      {"probe", write_probe_path(folder()),
       [&] {
         Result<void> writable = check_folder_writable(folder());
         return writable.ok() ? std::string() : writable.error().message;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::create_symlink(outside, c.link);
    EXPECT_EQ(c.attempt(), "cannot write in the folder " + folder() + ": " + c.link.string() +
                               " is a symbolic link");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
    std::filesystem::remove(c.link);
  }
}

TEST(AlreadyRunningLine, NamesTheProductAndTheFolder) {
  EXPECT_EQ(already_running_line("Corvantis Quorvale", "/home/a/.local/share/x"),
            "Corvantis Quorvale is already running on the folder /home/a/.local/share/x");
}

}  // namespace
}  // namespace quorvale::shell
