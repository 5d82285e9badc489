// Memory running out at each allocation in turn while the settings sheet is
// written: every run ends with the sheet written or with one line saying
// that memory ran out, never by a signal. Each allocation fails in a process
// of its own (a copy of this one), since what fails inside a library may
// leave the library unfit for anything after.

#include "app/template.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/platform/MemoryRunningOut.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <new>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Allocations on this thread until the one that fails; below zero, none
// fails. The failure is a single one: what the unwinding frees lets the
// allocations after it succeed, as when memory runs out for a moment.
thread_local long allocationsBeforeFailure = -1;

} // namespace

void *operator new(std::size_t size)
{
  if (allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0)
    throw std::bad_alloc();
  if (void *memory = std::malloc(size ? size : 1))
    return memory;
  throw std::bad_alloc();
}

void *operator new[](std::size_t size)
{
  return operator new(size);
}

void operator delete(void *memory) noexcept
{
  std::free(memory);
}

void operator delete[](void *memory) noexcept
{
  std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
  std::free(memory);
}

void operator delete[](void *memory, std::size_t) noexcept
{
  std::free(memory);
}

namespace {

enum Outcome { Written = 0, OutOfMemory = 1, OtherError = 2 };

// Writes the sheet with the allocation numbered failing failing, in a
// child process; returns how the child ended (as waitpid tells it).
int WriteFailingAt(TMainForm &form, const std::string &path, long failing)
{
  const pid_t child = fork();
  if (child == 0) {
    toolkit::EndPlainlyWhenMemoryRunsOut("Settings");
    allocationsBeforeFailure = failing;
    try {
      form.WriteSettingsSheet(path);
      _exit(Written);
    } catch (const toolkit::Exception &error) {
      _exit(error.Message.endsWith(QStringLiteral(": not enough memory")) ? OutOfMemory : OtherError);
    } catch (...) {
      _exit(OtherError);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(MemoryRunningOut, AtAnyAllocationWhileTheSheetIsWrittenIsReported)
{
  QTemporaryDir dir;
  const std::string path = dir.filePath("sheet.pdf").toStdString();
  TMainForm form;
  form.ApplyStartSettings(CheckStartSettings(QStringLiteral("300"), QStringLiteral("5"), QStringLiteral("1,3"), {}));
  // How many allocations a whole sheet takes, once the fonts and pictures
  // it uses are ready.
  form.WriteSettingsSheet(path);
  constexpr long kCounting = 1L << 40;
  allocationsBeforeFailure = kCounting;
  form.WriteSettingsSheet(path);
  const long allocations = kCounting - allocationsBeforeFailure;
  allocationsBeforeFailure = -1;
  ASSERT_GT(allocations, 0);

  int written = 0;
  for (long failing = 0; failing <= allocations; ++failing) {
    const int status = WriteFailingAt(form, path, failing);
    ASSERT_FALSE(WIFSIGNALED(status)) << "allocation " << failing << " of " << allocations << ": signal "
                                      << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), OtherError) << "allocation " << failing;
    written += WEXITSTATUS(status) == Written;
  }
  // Past the last allocation the sheet is whole.
  EXPECT_GE(written, 1);
}

// Memory running out inside a function that may not throw (some of Qt's
// do allocate) ends the program: with one line and the status of a failed
// start, not an abort.
void (*volatile runningOut)() = [] { throw std::bad_alloc(); };

void ThrowsWhereItMayNot() noexcept
{
  runningOut();
}

TEST(MemoryRunningOut, WhereNoFunctionMayThrowEndsWithOneLine)
{
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDERR_FILENO);
    toolkit::EndPlainlyWhenMemoryRunsOut("qrl8-settings");
    ThrowsWhereItMayNot();
    _exit(OtherError);
  }
  close(pipeEnds[1]);
  char said[256] = {};
  const ssize_t length = read(pipeEnds[0], said, sizeof said - 1);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(std::string(said, length > 0 ? length : 0), "qrl8-settings: Not enough memory.\n");
}

} // namespace
