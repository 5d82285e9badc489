// The open() and linkat() calls of this executable pass through here (the system's
// follows in the search order). Built without the fortified headers, whose
// own inline open() would stand in the way of this one.
#undef _FORTIFY_SOURCE

#include "UnnamedFiles.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<bool> refusing{false};
std::atomic<bool> endingOnNaming{false};

constexpr const char *kTemporaryForm = "/.settings-";

// A name just made: ended here, if asked, as a signal from outside would.
int Made(int result, const char *path)
{
  if (result >= 0 && endingOnNaming && std::strstr(path, kTemporaryForm))
    raise(SIGTERM);
  return result;
}

using SystemOpen = int (*)(const char *, int, ...);

int Open(bool large, const char *path, int flags, va_list rest)
{
  // A mode follows only where a file may be made.
  const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
  if (refusing && (flags & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  static const auto systemOpen = reinterpret_cast<SystemOpen>(dlsym(RTLD_NEXT, "open"));
  static const auto systemOpen64 = reinterpret_cast<SystemOpen>(dlsym(RTLD_NEXT, "open64"));
  const int result = (large ? systemOpen64 : systemOpen)(path, flags, mode);
  return (flags & O_CREAT) ? Made(result, path) : result;
}

} // namespace

namespace testsupport {

RefusingUnnamedFiles::RefusingUnnamedFiles(bool refuse) : was_(refusing.exchange(refuse)) {}

RefusingUnnamedFiles::~RefusingUnnamedFiles()
{
  refusing = was_;
}

EndedOnNaming::EndedOnNaming()
{
  endingOnNaming = true;
}

EndedOnNaming::~EndedOnNaming()
{
  endingOnNaming = false;
}

} // namespace testsupport

extern "C" int open(const char *path, int flags, ...)
{
  va_list rest;
  va_start(rest, flags);
  const int result = Open(false, path, flags, rest);
  va_end(rest);
  return result;
}

extern "C" int open64(const char *path, int flags, ...)
{
  va_list rest;
  va_start(rest, flags);
  const int result = Open(true, path, flags, rest);
  va_end(rest);
  return result;
}

extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
  using SystemLinkAt = int (*)(int, const char *, int, const char *, int);
  static const auto systemLinkAt = reinterpret_cast<SystemLinkAt>(dlsym(RTLD_NEXT, "linkat"));
  return Made(systemLinkAt(fromFolder, from, toFolder, to, flags), to);
}
