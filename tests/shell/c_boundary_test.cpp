// Nothing thrown in a callback may leave it: the fallback answers instead, with one line.
#include "shell/c_boundary.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

namespace quorvale::shell {
namespace {

// A standard exception contributes its message, and anything else gives "unknown exception"; a
// non-null subject appears in parentheses before the colon.
TEST(CBoundary, AnythingThrownGivesTheFallbackAndOneLine) {
  struct Case {
    void (*thrower)();
    const char* subject;
    std::string line;
  };
  const Case cases[] = {
      {[] { throw std::bad_alloc(); }, "quorvale://localhost/x",
       "a request could not be answered (quorvale://localhost/x): std::bad_alloc\n"},
      {[] { throw std::runtime_error("no room"); }, nullptr,
       "a request could not be answered: no room\n"},
      {[] { throw 7; }, nullptr, "a request could not be answered: unknown exception\n"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    // The body never reaches its return of 200, so the fallback's 500 has to be the answer.
    const int answer = at_c_boundary(
        "a request could not be answered", c.subject,
        [&] {
          c.thrower();
          return 200;
        },
        [] { return 500; });
    EXPECT_EQ(answer, 500);
    // Capture restarts for each case, so each case must write exactly one newline-terminated line
    // of its own.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
  }
}

TEST(CBoundary, ABodyThatReturnsIsLeftAlone) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(at_c_boundary(
                "unused", nullptr, [] { return 200; }, [] { return 500; }),
            200);
  // A body that returns normally passes its value through and writes nothing to stderr.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace quorvale::shell
