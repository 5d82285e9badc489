#pragma once
// Work done on a thread of its own while the caller goes on.

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace toolkit {

// Starts work on a new thread. Where no thread can be had (memory or the
// system's limit of threads running out), the work is done where its result
// is first waited for: slower, but the same result or the same error.
template <class Work> std::future<std::invoke_result_t<Work>> InBackground(Work work)
{
  try {
    return std::async(std::launch::async, work);
  } catch (const std::system_error &) {
    return std::async(std::launch::deferred, std::move(work));
  }
}

} // namespace toolkit
