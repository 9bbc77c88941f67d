// The host's control path with its seams replaced: every fatal path ends with status 101 and
// its message, the normal end with 0.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <new>
#include <string>

#include "host/allocation_failure.h"
#include "host/context_thread.h"
#include "host/failure_report.h"
#include "host/host.h"
#include "host/run_key.h"

namespace quorvale::host {
namespace {

using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::ExitedWithCode;
using ::testing::HasSubstr;
using ::testing::KilledBySignal;
using ::testing::Not;

// An exit status that no expected outcome uses, so a death test that reaches a shell or context
// builder meant to stay unreached ends with 7 and fails its ExitedWithCode check rather than
// passing by chance.
constexpr int kShellStarted = 7;

// Fills the whole request with 0xa5 and reports every byte as read, so the run key is predictable:
// the checking shell below expects "a5" sixteen times, 32 hex characters.
ssize_t working_random(void* buffer, std::size_t length, unsigned) {
  for (std::size_t i = 0; i < length; ++i) static_cast<unsigned char*>(buffer)[i] = 0xa5;
  return static_cast<ssize_t>(length);
}

// A shell that must never be reached on the failing paths.
Result<shell::RunEnd> unreachable_shell(shell::Builder, ApplicationContext) {
  // _Exit skips destructors, atexit handlers and buffered output, so the exit status alone shows
  // that the shell was reached.
  std::_Exit(kShellStarted);
}

// Gives each test the real context builder, an empty ThreadApi, the fixed random source and,
// unless one is passed, the unreachable shell; a test then replaces only the seam it is about.
HostSeams seams(ShellRun shell = unreachable_shell) {
  return HostSeams{.build_context = [] { return build_context(); },
                   .threads = {},
                   .random = working_random,
                   .run_shell = std::move(shell)};
}

class HostRun : public ::testing::Test {
 protected:
  // The "threadsafe" style re-runs the test binary for the death-test child instead of forking,
  // which matters because process_main starts a context thread. Clearing the backtrace switch
  // keeps the one-line hint in the expected output and leaves no stack trace.
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // kBacktraceSwitch is a string view, so it is copied into a std::string to get the
    // null-terminated name unsetenv needs.
    unsetenv(std::string(kBacktraceSwitch).c_str());
  }
};

TEST_F(HostRun, FailingContextIsReportedByItsThreadThenByOneFixedLine) {
  HostSeams failing = seams();
  failing.build_context = [] { return Result<ApplicationContext>(Error{"bad version \"0.1\""}); };
  // The expected output is anchored from ^ to $. It has the context thread's header with file,
  // line and column, the wrapped error, the one-time hint, then the main thread's fixed line. The
  // dots are escaped because the matcher reads a regular expression.
  EXPECT_EXIT(process_main(std::move(failing)), ExitedWithCode(101),
              "^thread 'context-builder' failed at src/host/context_thread\\.h:[0-9]+:[0-9]+:\n"
              "expected a value but the result was an error: bad version \"0\\.1\"\n"
              "note: run with `QUORVALE_BACKTRACE=1` [^\n]*\n"
              "the generated application context failed during its creation\n$");
}

TEST_F(HostRun, ExceptionWhileBuildingIsAFailureOfTheContextThread) {
  HostSeams throwing = seams();
  throwing.build_context = []() -> Result<ApplicationContext> { throw std::runtime_error("boom"); };
  // The thrown exception is caught on the context thread and its message is reported as
  // "unexpected error: boom"; ".*" spans the hint line.
  EXPECT_EXIT(process_main(std::move(throwing)), ExitedWithCode(101),
              "^thread 'context-builder' failed at [^\n]*\nunexpected error: boom\n.*"
              "the generated application context failed during its creation\n$");
}

TEST_F(HostRun, AnythingThrownWhileBuildingIsAFailureOfTheContextThread) {
  HostSeams throwing = seams();
  // An int carries no message, so the report falls back to "unknown exception".
  throwing.build_context = []() -> Result<ApplicationContext> { throw 42; };
  EXPECT_EXIT(process_main(std::move(throwing)), ExitedWithCode(101),
              "^thread 'context-builder' failed at [^\n]*\nunexpected error: unknown exception\n.*"
              "the generated application context failed during its creation\n$");
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with __SANITIZE_ADDRESS__, while Clang reports it through
// __has_feature.
#define QUORVALE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVALE_ADDRESS_SANITIZER 1
#endif
#endif

// A size no allocator can give, hidden from the optimiser.
std::size_t impossible_size() {
  // volatile keeps the compiler from folding the size into the operator new call or dropping an
  // allocation it can see. 1 << 62 is 4611686018427387904, the number the abort message must
  // contain.
  volatile std::size_t size = std::size_t{1} << 62;
  return size;
}

// Inside process_main, a failed allocation on the context thread throws nothing: the process
// writes one line naming the size and dies by SIGABRT, so the return below never runs.
TEST_F(HostRun, MemoryExhaustionWhileBuildingAbortsNamingTheSize) {
#ifdef QUORVALE_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer's allocator reports the size itself";
#endif
  HostSeams exhausting = seams();
  exhausting.build_context = []() -> Result<ApplicationContext> {
    ::operator delete(::operator new(impossible_size()));
    return Error{"not reached"};
  };
  EXPECT_EXIT(process_main(std::move(exhausting)), KilledBySignal(SIGABRT),
              "^memory allocation of 4611686018427387904 bytes failed\n$");
}

// Outside the context thread the same request throws std::bad_alloc. Creating and destroying an
// AbortOnAllocationFailure then shows that the abort behaviour ends with the object.
TEST(AllocationFailure, OutsideTheContextThreadItIsAnOrdinaryException) {
#ifdef QUORVALE_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer's allocator reports the size itself";
#endif
  EXPECT_THROW(::operator delete(::operator new(impossible_size())), std::bad_alloc);
  { const AbortOnAllocationFailure scope; }
  EXPECT_THROW(::operator delete(::operator new(impossible_size())), std::bad_alloc)
      << "the scope ends with its object";
}

TEST_F(HostRun, ThreadCallFailuresAreFatalOnTheMainThread) {
  struct Case {
    ThreadApi threads;
    const char* expected;
  };
  const Case cases[] = {
      {{.create = [](pthread_t*, const pthread_attr_t*, void* (*)(void*),
                     void*) { return EAGAIN; }},
       "^thread 'main' failed at src/host/context_thread\\.h:[0-9]+:[0-9]+:\n"
       "unable to create thread with 8MiB stack: Resource temporarily unavailable \\(os error "
       "11\\)\n"},
      {{.create = pthread_create,
        .join =
            [](pthread_t thread, void** result) {
              // The real join runs first so the context thread is reaped; only then is EDEADLK
              // reported, which must show up with its text and number 35.
              pthread_join(thread, result);
              return EDEADLK;
            }},
       "^thread 'main' failed at [^\n]*\nfailed to join the context thread: "
       "Resource deadlock avoided \\(os error 35\\)\n"},
  };
  // Each case runs in its own death-test child, so one case's failure cannot leak into the next.
  for (const Case& test_case : cases) {
    HostSeams host = seams();
    host.threads = test_case.threads;
    EXPECT_EXIT(process_main(std::move(host)), ExitedWithCode(101), test_case.expected);
  }
}

TEST_F(HostRun, FailingRandomSourceStopsTheStartBeforeTheContext) {
  HostSeams host = seams();
  // ENOSYS is chosen because its text, "Function not implemented", must appear in the report.
  host.random = [](void*, std::size_t, unsigned) -> ssize_t {
    errno = ENOSYS;
    return -1;
  };
  // If the context were still built after the random source failed, the status would be 7, not
  // 101. This proves the key is drawn first.
  host.build_context = []() -> Result<ApplicationContext> { std::_Exit(kShellStarted); };
  EXPECT_EXIT(process_main(std::move(host)), ExitedWithCode(101),
              "^thread 'main' failed at [^\n]*\nunexpected error: Function not implemented");
}

// Closed and HandedOver end with 0 and print nothing. SetupFailed and an Error get the main
// thread's failure header. AlreadyRunning prints only its own message, still with 101.
TEST_F(HostRun, ShellOutcomesDecideTheStatus) {
  struct Case {
    ShellRun shell;
    int status;
    const char* expected;
  };
  const Case cases[] = {
      {[](shell::Builder, ApplicationContext) {
         return Result<shell::RunEnd>(shell::RunEnd{shell::RunEnd::Kind::Closed, {}});
       },
       0, "^$"},
      {[](shell::Builder, ApplicationContext) {
         return Result<shell::RunEnd>(
             shell::RunEnd{shell::RunEnd::Kind::SetupFailed, "cannot open the display :9"});
       },
       101, "^thread 'main' failed at [^\n]*\nFailed to setup app: cannot open the display :9\n"},
      {[](shell::Builder, ApplicationContext) {
         return Result<shell::RunEnd>(shell::RunEnd{shell::RunEnd::Kind::HandedOver, {}});
       },
       0, "^$"},
      {[](shell::Builder, ApplicationContext) {
         return Result<shell::RunEnd>(shell::RunEnd{shell::RunEnd::Kind::AlreadyRunning,
                                                    "Quorvale is already running on /p"});
       },
       101, "^Quorvale is already running on /p\n$"},
      {[](shell::Builder, ApplicationContext) {
         return Result<shell::RunEnd>(Error{"no window to create"});
       },
       101, "^thread 'main' failed at [^\n]*\nthe application failed while running: no window"},
  };
  for (const Case& test_case : cases) {
    EXPECT_EXIT(process_main(seams(test_case.shell)), ExitedWithCode(test_case.status),
                test_case.expected);
  }
}

TEST_F(HostRun, ShellGetsTheContextTheKeyAndASucceedingHook) {
  // The checks run inside the death-test child and report through the exit status, 0 when all hold
  // and 3 otherwise; the return after _Exit only gives the lambda its result type.
  auto checking_shell = [](shell::Builder builder, ApplicationContext context) {
    const bool key_ok = builder.invoke_key == "a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5";
    // setup_hook is tested for being set before it is called.
    const bool hook_ok = builder.setup_hook && builder.setup_hook().ok();
    const bool context_ok = context.settings.app.windows.size() == 1 &&
                            context.settings.app.windows.front().label == "main";
    std::_Exit(key_ok && hook_ok && context_ok ? 0 : 3);
    return Result<shell::RunEnd>(shell::RunEnd{});
  };
  EXPECT_EXIT(process_main(seams(checking_shell)), ExitedWithCode(0), "");
}

TEST(ContextThread, RunsOnANamedThreadWithTheLargeStack) {
  pthread_t main_thread = pthread_self();
  // Linux thread names fit in 16 bytes including the terminator, hence the buffer sizes here.
  char main_name_before[16] = {};
  pthread_getname_np(main_thread, main_name_before, sizeof main_name_before);

  struct Seen {
    std::string os_name;
    std::string report_name;
    std::size_t stack = 0;
  };
  // build_on_context_thread runs the callable on another thread and returns its value. Inside it,
  // the OS name and the name used in failure reports are read, along with the stack size
  // pthread_getattr_np gives.
  Seen seen = build_on_context_thread<Seen>([] {
    Seen inside;
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    inside.os_name = name;
    inside.report_name = std::string(current_thread_name());
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &inside.stack);
    pthread_attr_destroy(&attributes);
    return Result<Seen>(inside);
  });

  EXPECT_EQ(seen.os_name, "context-builder");
  EXPECT_EQ(seen.report_name, "context-builder");
  EXPECT_GE(seen.stack, std::size_t{8} * 1024 * 1024);
  char main_name_after[16] = {};
  pthread_getname_np(main_thread, main_name_after, sizeof main_name_after);
  // The main thread's name must be unchanged, so the naming happens on the new thread only.
  EXPECT_STREQ(main_name_after, main_name_before);
}

TEST(FailureReport, HintOnlyOnceAndABacktraceWhenTheSwitchIsSet) {
  // Set here because a plain TEST has no fixture SetUp.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The first report carries this file's path, so report_failure records its caller's location.
  // The hint line follows the first report only, and a reason is joined after a colon.
  EXPECT_EXIT(
      {
        unsetenv("QUORVALE_BACKTRACE");
        set_current_thread_name("main");
        report_failure("first");
        report_failure("second", "why");
        std::_Exit(101);
      },
      ExitedWithCode(101),
      "^thread 'main' failed at tests/host/control_path_test\\.cpp:[0-9]+:[0-9]+:\nfirst\nnote: "
      "[^\n]*\n"
      "thread 'main' failed at [^\n]*\nsecond: why\n$");
  // The frames name their functions as the source does: the test's own frames are local, so the
  // runner's stand for them.
  EXPECT_EXIT(
      {
        setenv("QUORVALE_BACKTRACE", "1", 1);
        report_failure("with trace");
        std::_Exit(101);
      },
      ExitedWithCode(101),
      AllOf(ContainsRegex("^thread '<unnamed>' failed at [^\n]*\nwith trace\nstack backtrace:\n"),
            ContainsRegex("\n[^\n]*\\(testing::Test::Run\\(\\)\\+0x[0-9a-f]+\\) \\[0x"),
            Not(HasSubstr("_ZN"))));
}

TEST(RunKey, SixteenBytesAsHexThroughShortAndInterruptedReads) {
  // Static so the captureless lambda can count calls. It is reset because a static keeps its value
  // across repeated test runs.
  static int calls = 0;
  calls = 0;
  // Trace: call 1 gives 5 bytes, call 2 fails with EINTR and is retried, calls 3 and 4 give 5
  // each, and call 5 is asked for the last 1. That makes 16 bytes, read as 32 hex characters of
  // "0f".
  Result<std::string> key = draw_run_key([](void* buffer, std::size_t length, unsigned) -> ssize_t {
    if (++calls == 2) {
      errno = EINTR;
      return -1;
    }
    const std::size_t give = length < 5 ? length : 5;
    for (std::size_t i = 0; i < give; ++i) static_cast<unsigned char*>(buffer)[i] = 0x0f;
    return static_cast<ssize_t>(give);
  });
  ASSERT_TRUE(key.ok());
  EXPECT_EQ(key.value(), "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f");

  // An error other than EINTR ends the draw with an error carrying the strerror text.
  Result<std::string> failed = draw_run_key([](void*, std::size_t, unsigned) -> ssize_t {
    errno = EIO;
    return -1;
  });
  ASSERT_FALSE(failed.ok());
  EXPECT_THAT(failed.error().message, ::testing::HasSubstr("Input/output error"));
}

}  // namespace
}  // namespace quorvale::host
