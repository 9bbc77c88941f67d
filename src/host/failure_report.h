#pragma once
// The runtime's failure report: which thread failed, where, and why. Every fatal path of the
// host ends through here with status 101.

#include <string_view>

#include "host/source_location.h"

namespace quorvale::host {

inline constexpr int kFailureStatus = 101;

// Environment switch of this runtime layer (not of the application) that swaps the hint line
// for a backtrace.
inline constexpr std::string_view kBacktraceSwitch = "QUORVALE_BACKTRACE";

// Name used for the calling thread in reports. Only recorded here; the main thread is never
// renamed through the OS because that would rename the process.
void set_current_thread_name(std::string_view name);
std::string_view current_thread_name();

// Writes `thread '<name>' failed at <file>:<line>:<col>:`, the message (and ": " + error text
// when given), then once per process the hint line, or a backtrace when the switch is set.
void report_failure(std::string_view message, std::string_view error_text = {},
                    SourceLocation where = SourceLocation::current());

// Flushes standard output, then ends the process with `status`.
[[noreturn]] void end_process(int status);

// report_failure followed by end_process(kFailureStatus).
[[noreturn]] void fail(std::string_view message, std::string_view error_text = {},
                       SourceLocation where = SourceLocation::current());

}  // namespace quorvale::host
