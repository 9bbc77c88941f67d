// Runs the packer binary on throw-away folders.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a file that is missing or unreadable gives an empty string.
std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the parent folders first, so a nested name such as deep/x.html can be written in one
// call.
void write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class Packer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the folder distinct per run and per test, and
    // remove_all clears whatever an earlier run left under the same name.
    root_ = fs::temp_directory_path() /
            ("quorvale-packer-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(out_dir());
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path site() const { return root_ / "site"; }
  fs::path out_dir() const { return root_ / "out"; }
  fs::path output() const { return out_dir() / "table.cpp"; }
  fs::path report() const { return out_dir() / "weight.txt"; }

  struct Run {
    int status;
    std::string errors;
  };

  // stderr goes to root_/stderr.txt, outside out_dir, so the capture never counts against the
  // single-file check in expect_refused; every path is wrapped in single quotes for the shell.
  Run pack(const std::string& extra = {}) const {
    const fs::path errors = root_ / "stderr.txt";
    const std::string command = std::string("'") + QUORVALE_PACKER + "' --input '" +
                                site().string() + "' --output '" + output().string() +
                                "' --report '" + report().string() + "' " + extra + " 2>'" +
                                errors.string() + "'";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status; WEXITSTATUS is read only after a normal exit, and -1
    // stands for a signal or a command that could not be run.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(errors)};
  }

  // Refused, with the reason and the offending file named, and the output folder untouched.
  void expect_refused(const std::string& reason, const std::string& named) const {
    // A stale table is planted first so the check can show that a refused run leaves it unchanged,
    // writes no report and adds nothing: out_dir must still hold exactly one entry.
    write(output(), "previous table");
    const Run run = pack();
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find(reason), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(named), std::string::npos) << run.errors;
    EXPECT_EQ(read(output()), "previous table");
    EXPECT_FALSE(fs::exists(report()));
    EXPECT_EQ(std::distance(fs::directory_iterator(out_dir()), fs::directory_iterator()), 1);
  }

  fs::path root_;
};

// The site folder is never created, so the input path does not exist.
TEST_F(Packer, RefusesAMissingFolder) { expect_refused("no such folder", site().string()); }

TEST_F(Packer, RefusesAFolderWithNoFile) {
  // The site holds only nested empty folders; directories alone do not count as files.
  fs::create_directories(site() / "empty" / "deeper");
  expect_refused("holds no file", site().string());
}

TEST_F(Packer, RefusesFileNamesThatCannotBeKeys) {
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {"bad\xFF.txt", "not valid UTF-8"},
      {"ok/caf\xC3.html", "not valid UTF-8"},
      {"back\\slash.html", "\"\\\""},
  };
  // Each case resets the site to one valid index.html plus the bad name, so the refusal can only
  // come from that name, and the message must name its full path.
  for (const auto& c : cases) {
    fs::remove_all(site());
    write(site() / "index.html", "<!DOCTYPE html>");
    write(site() / c.name, "x");
    expect_refused(c.reason, (site() / c.name).string());
  }
}

TEST_F(Packer, RefusesToDamageAKeyItDoesNotHold) {
  write(site() / "index.html", "<!DOCTYPE html>");
  // Naming a key that the site does not hold fails the run, names the key, and leaves no table
  // behind.
  const Run run = pack("--damage /nothing.html");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("/nothing.html"), std::string::npos) << run.errors;
  EXPECT_FALSE(fs::exists(output()));
}

TEST_F(Packer, WritesTheSameSourceForTheSameSiteAndReportsItsWeight) {
  write(site() / "index.html", "<!DOCTYPE html><p>home</p>");
  write(site() / "app.js", "console.log(1);");
  write(site() / "deep" / "caf\xC3\xA9.html",
        "<!DOCTYPE html><p>" + std::string(500, 'x') + "</p>");
  ASSERT_EQ(pack().status, 0);
  const std::string first = read(output());
  const std::string weight = read(report());
  // Removing the table before the second run makes the equality check compare two fresh writes
  // from the same site.
  fs::remove(output());
  ASSERT_EQ(pack().status, 0);
  EXPECT_EQ(read(output()), first);

  EXPECT_NE(first.find("embedded_asset_table()"), std::string::npos);
  // Entries are written in byte order of key: /app.js, then /deep/café.html, then /index.html,
  // with é's bytes 0xC3 0xA9 emitted as octal escapes \303\251.
  EXPECT_LT(first.find("\"/app.js\"sv"), first.find("\"/deep/caf\\303\\251.html\"sv"));
  EXPECT_LT(first.find("\"/deep/caf\\303\\251.html\"sv"), first.find("\"/index.html\"sv"));
  EXPECT_NE(first.find("'sha256-"), std::string::npos);
  EXPECT_NE(weight.find("entries: 3\n"), std::string::npos) << weight;
  EXPECT_NE(weight.find("largest document: /deep/caf\xC3\xA9.html ("), std::string::npos) << weight;
  // 522 is the page's length: 18 characters of "<!DOCTYPE html><p>", 500 x's and 4 for "</p>"; it
  // beats index.html as the largest document.
  EXPECT_NE(weight.find(", 522 decompressed)"), std::string::npos) << weight;
}

}  // namespace
