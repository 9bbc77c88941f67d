/*
 * Checks that check_dev_server_address returns an absolute address unchanged and refuses relative,
 * empty, schemeless, bracket-broken, out-of-range-port and NUL-bearing text, always with the same
 * phrase.
 */
#include "manifest/dev_server_address.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

TEST(DevServerAddress, AcceptsAbsoluteAddresses) {
  auto checked = check_dev_server_address("http://localhost:3000/");
  ASSERT_TRUE(checked.ok()) << checked.error().message;
  EXPECT_EQ(checked.value(), "http://localhost:3000/");
}

TEST(DevServerAddress, RefusesWhatIsNotAnAbsoluteAddress) {
  using namespace std::string_view_literals;
  const std::string_view cases[] = {
      "/dev", "", "localhost/dev", "http://[::1/", "http://h:99999/", "http://local\0host/"sv};
  for (std::string_view text : cases) {
    auto checked = check_dev_server_address(text);
    ASSERT_FALSE(checked.ok()) << text;
    const std::string& message = checked.error().message;
    EXPECT_NE(message.find("is not an absolute web address: "), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace quorvale
