#include "toolkit/platform/MemoryRunningOut.h"

#include "toolkit/platform/ProgramName.h"
#include "toolkit/platform/WindowSystem.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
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

void EndPlainlyWhenMemoryRunsOut()
{
  QByteArray said = InvokedName().toLocal8Bit() + ": Not enough memory.";
  if (std::size_t(said.size()) >= kLineSize)
    said = "Settings: Not enough memory.";
  said += '\n';
  lineLength = std::size_t(said.size());
  std::memcpy(line, said.constData(), lineLength);
  const std::terminate_handler previous = std::set_terminate(Terminating);
  if (previous != Terminating)
    before = previous;
}

} // namespace toolkit
