#include "toolkit/platform/MemoryRunningOut.h"

#include "toolkit/core/Translation.h"
#include "toolkit/platform/WindowSystem.h"

#include <QByteArray>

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
constexpr char kAfterName[] = ": ";
//: Said on the command line after the program's name, as the program ends for want of memory.
constexpr char kSaid[] = TRANSLATABLE("MemoryRunningOut", "Not enough memory.");
// Room for the name, whatever the translation's length.
constexpr std::size_t kLongestSaid = kLineSize / 2;

// Set by the program's initialisers, which run after its pre-initialisers
// and after those of the libraries: from then on the program's texts (built
// in as resources that initialisers register) and Qt can be used.
bool initialised = false;
[[gnu::constructor]] void MarkInitialised()
{
  initialised = true;
}

// "NAME: said\n", cut to fit the line.
void MakeLine(const char *name, const char *said, std::size_t saidLength)
{
  saidLength = std::min(saidLength, kLongestSaid);
  const std::size_t room = kLineSize - saidLength - (sizeof kAfterName - 1) - 1;
  const std::size_t nameLength = std::min(std::strlen(name), room);
  char *at = std::copy_n(name, nameLength, line);
  at = std::copy_n(kAfterName, sizeof kAfterName - 1, at);
  at = std::copy_n(said, saidLength, at);
  *at++ = '\n';
  lineLength = std::size_t(at - line);
}

// The line in the program's language once its texts can be read, before
// that in English.
void MakeLineSaid(const char *name)
{
  MakeLine(name, kSaid, sizeof kSaid - 1);
  if (!initialised)
    return;
  try {
    const QByteArray said = NotEnoughMemory().toLocal8Bit();
    MakeLine(name, said.constData(), std::size_t(said.size()));
  } catch (const std::bad_alloc &) {
    // The English line stands.
  }
}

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
    SayNotEnoughMemory();
    _exit(StartFailedStatus);
  }
  if (before)
    before();
  std::abort();
}

} // namespace

void EndPlainlyWhenMemoryRunsOut(const char *name)
{
  MakeLineSaid(name);
  const std::terminate_handler previous = std::set_terminate(Terminating);
  if (previous != Terminating)
    before = previous;
}

void SayNotEnoughMemory() noexcept
{
  (void)!write(STDERR_FILENO, line, lineLength);
}

QString NotEnoughMemory()
{
  try {
    return Translate("MemoryRunningOut", kSaid);
  } catch (const std::bad_alloc &) {
    return QString::fromLatin1(kSaid);
  }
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
