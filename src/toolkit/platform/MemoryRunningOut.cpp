#include "toolkit/platform/MemoryRunningOut.h"

#include "toolkit/platform/WindowSystem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace toolkit {

namespace {

// Made beforehand: when it is needed, there may be no memory to make it.
constexpr std::size_t kLineSize = 512;
char line[kLineSize];
std::size_t lineLength = 0;
std::terminate_handler before = nullptr;

bool RanOutOfMemory() noexcept
{
  if (!std::current_exception())
    return false;
  try {
    throw;
  } catch (const std::bad_alloc &) {
    return true;
  } catch (...) {
    return false;
  }
}

[[noreturn]] void Terminating()
{
  if (RanOutOfMemory()) {
    (void)!write(STDERR_FILENO, line, lineLength);
    _exit(StartFailedStatus);
  }
  if (before)
    before();
  std::abort();
}

} // namespace

void EndPlainlyWhenMemoryRunsOut(const char *name)
{
  static constexpr char kSaid[] = ": Not enough memory.\n";
  const std::size_t nameLength = std::min(std::strlen(name), kLineSize - sizeof kSaid);
  std::memcpy(line, name, nameLength);
  std::memcpy(line + nameLength, kSaid, sizeof kSaid - 1);
  lineLength = nameLength + sizeof kSaid - 1;
  const std::terminate_handler previous = std::set_terminate(Terminating);
  if (previous != Terminating)
    before = previous;
}

void RequireMemory(std::size_t bytes)
{
  // Address space asked for and given back at once: it counts against the
  // process's limits and the system's commitments as memory does, and no
  // page of it is touched.
  void *room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED)
    throw std::bad_alloc();
  munmap(room, bytes);
}

} // namespace toolkit
