// The user-data folder's guard: one lock holder at a time, whatever happens to the files inside
// the folder, and a folder this process must be able to write in.
#include "shell/folder_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace quorvale::shell {
namespace {

namespace fs = std::filesystem;

// What earlier builds locked, and left, inside the folder.
constexpr const char* kOldLockFile = "instance.lock";

class FolderGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("quorvale-guard-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string folder() const { return folder_.string(); }
  fs::path inside(const char* name) const { return folder_ / name; }

 private:
  fs::path folder_;
};

void make_file(const fs::path& path) { std::ofstream(path) << "x"; }

void make_socket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

// A lock belongs to an open file description, so a second take in this process stands for a
// second process. Whatever is done inside the folder while the first holds it, the second is
// refused.
TEST_F(FolderGuard, TheFirstHolderKeepsTheLockWhateverHappensInsideTheFolder) {
  make_file(inside(kOldLockFile));
  make_file(inside("LocalStorage"));
  Result<FolderLock> first = lock_user_data_folder(folder());
  ASSERT_TRUE(first.ok()) << first.error().message;
  ASSERT_EQ(first.value(), FolderLock::Held);

  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"nothing done", [] {}},
      {"the old lock file deleted", [&] { fs::remove(inside(kOldLockFile)); }},
      {"a file renamed", [&] { fs::rename(inside("LocalStorage"), inside("renamed")); }},
      {"a file replaced by a folder", [&] { fs::create_directory(inside("LocalStorage")); }},
      {"a file replaced by a socket",
       [&] {
         fs::remove(inside("renamed"));
         make_socket(inside("renamed"));
       }},
      {"everything inside removed",
       [&] {
         for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    Result<FolderLock> second = lock_user_data_folder(folder());
    ASSERT_TRUE(second.ok()) << second.error().message;
    EXPECT_EQ(second.value(), FolderLock::TakenByAnother);
  }
  EXPECT_TRUE(fs::is_empty(folder())) << "the guard keeps no file of its own";
}

TEST_F(FolderGuard, ALockLeftByAnEndedProcessIsTakenAgain) {
  const int fd = ::open(folder().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  ::close(fd);  // as the end of its holder does
  Result<FolderLock> lock = lock_user_data_folder(folder());
  ASSERT_TRUE(lock.ok());
  EXPECT_EQ(lock.value(), FolderLock::Held);
}

// Earlier builds left a lock file; a profile with anything of that name opens as any other. A
// profile of its own per case, since a lock taken here is held for the life of the process.
TEST_F(FolderGuard, AProfileLeftByAnEarlierBuildOpens) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"file", make_file},
      {"folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"socket", make_socket},
      {"link", [](const fs::path& path) { fs::create_symlink("/nowhere", path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path profile = inside(c.what);
    fs::create_directory(profile);
    c.plant(profile / kOldLockFile);
    Result<FolderLock> lock = lock_user_data_folder(profile.string());
    ASSERT_TRUE(lock.ok()) << lock.error().message;
    EXPECT_EQ(lock.value(), FolderLock::Held);
    EXPECT_TRUE(check_folder_writable(profile.string()).ok());
    EXPECT_TRUE(fs::exists(fs::symlink_status(profile / kOldLockFile))) << "left as it was";
  }
}

TEST_F(FolderGuard, TheLockIsNotHandedToChildProcesses) {
  ASSERT_EQ(lock_user_data_folder(folder()).value(), FolderLock::Held);
  bool found = false;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (fs::read_symlink(entry.path(), error) != fs::path(folder())) continue;
    found = true;
    const int flags = ::fcntl(std::stoi(entry.path().filename().string()), F_GETFD);
    EXPECT_NE(flags & FD_CLOEXEC, 0);
  }
  EXPECT_TRUE(found) << "the descriptor stays open for the life of the process";
}

TEST_F(FolderGuard, AWritableFolderPassesAndKeepsNoProbe) {
  EXPECT_TRUE(check_folder_writable(folder()).ok());
  EXPECT_TRUE(fs::is_empty(folder()));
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

// A planted link would make the probe a file outside the folder: it is not followed, and the
// link's target never appears.
TEST_F(FolderGuard, ALinkInTheProbesPlaceFailsAndCreatesNothingElsewhere) {
  const fs::path outside = fs::path(folder()).concat("-outside");
  const std::string probe = write_probe_path(folder());
  fs::create_symlink(outside, probe);
  Result<void> writable = check_folder_writable(folder());
  ASSERT_FALSE(writable.ok());
  EXPECT_EQ(writable.error().message,
            "cannot write in the folder " + folder() + ": " + probe + " is a symbolic link");
  EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
}

// A profile moved elsewhere and linked back opens, and its lock is the one on the folder it
// names, whichever path a second process takes.
TEST_F(FolderGuard, AFolderReachedThroughALinkIsLockedWhereItLies) {
  const fs::path target = inside("target");
  const std::string linked = (fs::path(folder()) / "linked").string();
  fs::create_directory(target);
  fs::create_directory_symlink(target, linked);
  EXPECT_EQ(lock_user_data_folder(linked).value(), FolderLock::Held);
  EXPECT_EQ(lock_user_data_folder(target.string()).value(), FolderLock::TakenByAnother);
  EXPECT_TRUE(fs::is_empty(target));
}

TEST(AlreadyRunningLine, NamesTheProductAndTheFolder) {
  EXPECT_EQ(already_running_line("Corvantis Quorvale", "/home/a/.local/share/x"),
            "Corvantis Quorvale is already running on the folder /home/a/.local/share/x");
}

}  // namespace
}  // namespace quorvale::shell
