// The shell's toolkit-free decisions: language tags, download names, which requests the bridge
// accepts and which pages count as the application's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "shell/download_names.h"
#include "shell/language_tags.h"
#include "shell/page_origin.h"
#include "shell/request_record.h"

namespace quorvale::shell {
namespace {

// language_tag drops the encoding after "." and the modifier after "@", and turns "_" into "-". C,
// C.UTF-8 and POSIX all become en-US.
TEST(LanguageTags, LocaleNamesBecomePlainTags) {
  EXPECT_EQ(language_tag("en_NZ.UTF-8"), "en-NZ");
  EXPECT_EQ(language_tag("de_DE@euro"), "de-DE");
  EXPECT_EQ(language_tag("sr_RS.UTF-8@latin"), "sr-RS");
  EXPECT_EQ(language_tag("fr"), "fr");
  EXPECT_EQ(language_tag("C"), "en-US");
  EXPECT_EQ(language_tag("C.UTF-8"), "en-US");
  EXPECT_EQ(language_tag("POSIX"), "en-US");
}

// "en_NZ.UTF-8" and "en_NZ" give the same tag, as do "en.UTF-8" and "en", so each repeat is
// dropped. C is dropped when other tags exist, and kept once as en-US when it is all there is.
TEST(LanguageTags, ListKeepsOrderDropsRepeatsAndTheTrailingC) {
  const std::string_view nz[] = {"en_NZ.UTF-8", "en_NZ", "en.UTF-8", "en", "C"};
  EXPECT_EQ(preferred_language_tags(nz), (std::vector<std::string>{"en-NZ", "en"}));
  const std::string_view only_c[] = {"C.UTF-8", "C"};
  EXPECT_EQ(preferred_language_tags(only_c), (std::vector<std::string>{"en-US"}));
}

// The number goes before the last extension, or at the end when there is none. A leading dot does
// not start an extension, and 0 leaves the name unchanged.
TEST(DownloadNames, NumberedNamesKeepTheExtension) {
  EXPECT_EQ(numbered_file_name("processed_data_1.csv", 1), "processed_data_1 (1).csv");
  EXPECT_EQ(numbered_file_name("all_processed_data.zip", 2), "all_processed_data (2).zip");
  EXPECT_EQ(numbered_file_name("README", 1), "README (1)");
  EXPECT_EQ(numbered_file_name(".profile", 1), ".profile (1)");
  EXPECT_EQ(numbered_file_name("a.csv", 0), "a.csv");
}

// Only the last path component survives; ".." and an empty name fall back to "download".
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
  std::ofstream(folder / "processed_data_1.csv") << "kept";
  std::ofstream(folder / "processed_data_1 (1).csv") << "kept too";

  // Both "processed_data_1.csv" and "(1)" exist, so the first free name is "(2)". The file is
  // created at once, so a second call cannot return it too, and existing files keep their
  // contents.
  const auto path = reserve_download_path(folder.string(), "processed_data_1.csv");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, (folder / "processed_data_1 (2).csv").string());
  EXPECT_TRUE(std::filesystem::exists(*path)) << "the name is reserved at once";
  std::ifstream kept(folder / "processed_data_1.csv");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");

  // A missing folder yields nullopt rather than counting numbers forever.
  EXPECT_FALSE(reserve_download_path((folder / "missing").string(), "a.csv").has_value())
      << "an unwritable folder gives no path instead of looping";

  // With a list of folders, the first one that takes the file wins.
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
  // DownloadReservations remembers names it handed out, so a name whose file has been removed is
  // still held until release.
  DownloadReservations reservations;

  const auto first = reservations.reserve(folders, "a.csv");
  ASSERT_EQ(first, (folder / "a.csv").string());
  std::filesystem::remove(*first);  // the engine sets the reserved file aside while it writes
  EXPECT_EQ(reservations.reserve(folders, "a.csv"), (folder / "a (1).csv").string());

  reservations.release(*first);
  EXPECT_EQ(reservations.reserve(folders, "a.csv"), (folder / "a.csv").string())
      << "a finished download's name is judged by the file system again";
  std::filesystem::remove_all(folder);
}

// An empty method or one with a space, an empty uri or one with a space, a header name with a
// space, and a value with CR LF or NUL are refused. A tab and UTF-8 bytes in a value are accepted.
TEST(RequestRecord, RefusesPartsThatDoNotFormARequest) {
  struct Case {
    std::string method;
    std::string uri;
    HeaderList headers;
    bool accepted;
  };
  const Case cases[] = {
      {"GET", "quorvale://localhost/", {{"Accept", "text/html"}}, true},
      {"POST", "quorvale://localhost/api/feedback", {{"Content-Type", "application/json"}}, true},
      {"GET", "quorvale://localhost/", {{"X-Tab", "a\tb"}, {"X-Latin", "caf\xc3\xa9"}}, true},
      {"", "quorvale://localhost/", {}, false},
      {"GE T", "quorvale://localhost/", {}, false},
      {"GET", "", {}, false},
      {"GET", "quorvale://localhost/a b", {}, false},
      {"GET", "quorvale://localhost/", {{"Bad Name", "x"}}, false},
      {"GET", "quorvale://localhost/", {{"X-Split", "a\r\nInjected: yes"}}, false},
      {"GET", "quorvale://localhost/", {{"X-Nul", std::string("a\0b", 3)}}, false},
  };
  for (const Case& test_case : cases) {
    Result<AssetRequest> request =
        make_asset_request(test_case.method, test_case.uri, test_case.headers, {0x7b, 0x7d});
    EXPECT_EQ(request.ok(), test_case.accepted) << test_case.method << " " << test_case.uri;
    // An accepted request keeps its headers and body unchanged.
    if (request.ok()) {
      EXPECT_EQ(request.value().headers, test_case.headers);
      EXPECT_EQ(request.value().body, (std::vector<std::uint8_t>{0x7b, 0x7d}));
    }
  }
}

// Local requires exactly scheme quorvale and host localhost with no port. A host that only starts
// with localhost, a port, another scheme or empty text is Remote.
TEST(PageOrigin, OnlyTheApplicationsOwnOriginIsLocal) {
  EXPECT_EQ(origin_of_page("quorvale://localhost/"), CallOrigin::Local);
  EXPECT_EQ(origin_of_page("quorvale://localhost"), CallOrigin::Local);
  EXPECT_EQ(origin_of_page("quorvale://localhost/quotes?x=1"), CallOrigin::Local);
  EXPECT_EQ(origin_of_page("quorvale://localhost.example.com/"), CallOrigin::Remote);
  EXPECT_EQ(origin_of_page("quorvale://localhost:8080/"), CallOrigin::Remote);
  EXPECT_EQ(origin_of_page("https://localhost/"), CallOrigin::Remote);
  EXPECT_EQ(origin_of_page(""), CallOrigin::Remote);
}

}  // namespace
}  // namespace quorvale::shell
