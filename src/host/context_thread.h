#pragma once
// The context is built on a thread of its own with a large stack: building it is deep work
// that must not depend on the main thread's stack size. The main thread only waits.

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "host/allocation_failure.h"
#include "host/failure_report.h"
#include "host/result_slot.h"
#include "host/source_location.h"
#include "manifest/result.h"

namespace quorvale::host {

inline constexpr std::size_t kContextThreadStack = std::size_t{8} * 1024 * 1024;
// At most 15 characters: the kernel's limit for thread names.
inline constexpr char kContextThreadName[] = "context-builder";
inline constexpr std::string_view kContextFailedLine =
    "the generated application context failed during its creation";

// The thread calls the test build can replace to show a refused creation or a failed join.
struct ThreadApi {
  int (*create)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) = pthread_create;
  int (*join)(pthread_t, void**) = pthread_join;
};

std::string system_error_text(int error);

template <typename T>
using Factory = std::function<Result<T>()>;

namespace detail {

template <typename T>
struct ThreadStart {
  Factory<T> factory;
  std::shared_ptr<ResultSlot<T>> slot;
};

void name_this_thread(const char* name);
[[noreturn]] void fail_creation(int error, SourceLocation where = SourceLocation::current());
[[noreturn]] void fail_join(int error, SourceLocation where = SourceLocation::current());
void report_factory_error(const Error& error, SourceLocation where = SourceLocation::current());
[[noreturn]] void exit_context_failed();

void report_exception(const char* what, SourceLocation where = SourceLocation::current());

template <typename T>
Result<T> run_factory(const Factory<T>& factory) {
  try {
    Result<T> result = factory();
    if (!result.ok()) report_factory_error(result.error());
    return result;
  } catch (const std::exception& error) {
    report_exception(error.what());
    return Error{error.what()};
  } catch (...) {
    report_exception("unknown exception");
    return Error{"unknown exception"};
  }
}

template <typename T>
void* context_thread_entry(void* raw) {
  std::unique_ptr<ThreadStart<T>> start(static_cast<ThreadStart<T>*>(raw));
  name_this_thread(kContextThreadName);
  Result<T> result = [&] {
    const AbortOnAllocationFailure out_of_memory_ends_the_process;
    return run_factory(start->factory);
  }();
  start->slot->fill(std::move(result));
  return nullptr;
}

}  // namespace detail

// Runs `factory` on the context-creation thread, waits for it and returns its value. Every
// failure is fatal: refused creation, failed join, or an error from the factory.
template <typename T>
T build_on_context_thread(Factory<T> factory, const ThreadApi& threads = {}) {
  auto slot = std::make_shared<ResultSlot<T>>();
  std::unique_ptr<detail::ThreadStart<T>> start(
      new detail::ThreadStart<T>{std::move(factory), slot});

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kContextThreadStack);
  pthread_t thread;
  const int created =
      threads.create(&thread, &attributes, &detail::context_thread_entry<T>, start.get());
  pthread_attr_destroy(&attributes);
  if (created != 0) detail::fail_creation(created);
  start.release();  // the thread owns it now

  if (const int joined = threads.join(thread, nullptr); joined != 0) detail::fail_join(joined);

  Result<T> result = ResultSlot<T>::take(std::move(slot));
  if (!result.ok()) detail::exit_context_failed();
  return std::move(result).value();
}

}  // namespace quorvale::host
