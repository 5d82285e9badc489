// The open() calls of this executable pass through here (the system's
// follows in the search order). Built without the fortified headers, whose
// own inline open() would stand in the way of this one.
#undef _FORTIFY_SOURCE

#include "UnnamedFiles.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

std::atomic<bool> refusing{false};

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
  return (large ? systemOpen64 : systemOpen)(path, flags, mode);
}

} // namespace

namespace testsupport {

RefusingUnnamedFiles::RefusingUnnamedFiles(bool refuse) : was_(refusing.exchange(refuse)) {}

RefusingUnnamedFiles::~RefusingUnnamedFiles()
{
  refusing = was_;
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
