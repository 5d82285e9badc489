#include "toolkit/platform/FileReplace.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Printable.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

// Names tried for the temporary file before giving up: another writer
// beside this one may hold a name for a moment.
constexpr int kTemporaryNameTries = 100;
constexpr mode_t kNewFileMode = 0666; // less the user's umask, as for any new file

// The signals that end a program politely (a logout, Ctrl+C, kill). Caught
// while a temporary file exists, they remove it before the program ends as
// it would have.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
char pendingTemporary[PATH_MAX];

extern "C" void RemoveTemporaryAndEnd(int signal)
{
  if (pendingTemporary[0] != '\0')
    unlink(pendingTemporary);
  std::signal(signal, SIG_DFL);
  raise(signal);
}

// While it lives, an ending signal takes the temporary file with it.
class TemporaryGuard {
public:
  explicit TemporaryGuard(const std::string &name)
  {
    if (name.size() >= sizeof pendingTemporary)
      return;
    std::memcpy(pendingTemporary, name.c_str(), name.size() + 1);
    struct sigaction removing {};
    removing.sa_handler = RemoveTemporaryAndEnd;
    sigemptyset(&removing.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      sigaction(kEndingSignals[i], &removing, &previous_[i]);
    armed_ = true;
  }
  ~TemporaryGuard()
  {
    if (!armed_)
      return;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      sigaction(kEndingSignals[i], &previous_[i], nullptr);
    pendingTemporary[0] = '\0';
  }
  TemporaryGuard(const TemporaryGuard &) = delete;
  TemporaryGuard &operator=(const TemporaryGuard &) = delete;

private:
  struct sigaction previous_[std::size(kEndingSignals)]{};
  bool armed_ = false;
};

[[noreturn]] void Fail(const std::string &path, int error)
{
  throw Exception(
      QStringLiteral("Cannot write %1: %2").arg(PrintableBytes(path), QString::fromLocal8Bit(std::strerror(error))));
}

std::string FolderOf(const std::string &path)
{
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string &path)
{
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a symbolic link leads to, so that the link stays a link; a link
// that leads nowhere yet is replaced by the file.
std::string Resolved(const std::string &path)
{
  struct stat link {};
  if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
    return path;
  char *target = realpath(path.c_str(), nullptr);
  if (!target)
    return path;
  std::string resolved(target);
  std::free(target);
  return resolved;
}

void WriteAll(int file, const QByteArray &contents, const std::string &path)
{
  const char *next = contents.constData();
  std::size_t left = std::size_t(contents.size());
  while (left > 0) {
    const ssize_t written = write(file, next, left);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      Fail(path, written < 0 ? errno : EIO);
    next += written;
    left -= std::size_t(written);
  }
}

// A device or pipe takes the bytes where it is; a pipe nobody reads is an
// error at once rather than a wait.
void WriteInPlace(const std::string &path, const QByteArray &contents)
{
  const int file = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0)
    Fail(path, errno);
  const int flags = fcntl(file, F_GETFL);
  if (flags >= 0)
    fcntl(file, F_SETFL, flags & ~O_NONBLOCK);
  try {
    WriteAll(file, contents, path);
  } catch (...) {
    close(file);
    throw;
  }
  if (close(file) != 0)
    Fail(path, errno);
}

// A new file beside the target, named after it and hidden, made only if no
// such file exists: it never takes over a file of someone else's.
int CreateTemporary(const std::string &target, std::string &name)
{
  const std::string stem = FolderOf(target) + "/." + LeafOf(target) + "." + std::to_string(getpid()) + ".";
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    name = stem + std::to_string(attempt) + ".tmp";
    const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (file >= 0 || errno != EEXIST)
      return file;
  }
  errno = EEXIST;
  return -1;
}

// The replaced file keeps its permissions and, where the user may, its
// owner and group.
void KeepAttributes(int file, const struct stat &old)
{
  fchmod(file, old.st_mode & 07777);
  if (fchown(file, old.st_uid, old.st_gid) != 0) {
    // Only the owner's own group or root may give the file away; the
    // permissions above are what matter to the user.
  }
}

// The rename itself reaches the disk with the folder's entry.
void SyncFolder(const std::string &folder)
{
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0)
    return;
  fsync(directory);
  close(directory);
}

void WriteBeside(const std::string &target, const QByteArray &contents, const struct stat *old)
{
  std::string temporary;
  const int file = CreateTemporary(target, temporary);
  if (file < 0)
    Fail(target, errno);
  const TemporaryGuard guard(temporary);
  int error = 0;
  try {
    if (old)
      KeepAttributes(file, *old);
    WriteAll(file, contents, target);
    if (fsync(file) != 0)
      error = errno;
  } catch (...) {
    close(file);
    unlink(temporary.c_str());
    throw;
  }
  if (close(file) != 0 && error == 0)
    error = errno;
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0)
    error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    Fail(target, error);
  }
  SyncFolder(FolderOf(target));
}

} // namespace

std::string SystemPath(const QString &fileName)
{
  return QFile::encodeName(fileName).toStdString();
}

void ReplaceFile(const std::string &path, const QByteArray &contents)
{
  if (path.empty())
    Fail(path, ENOENT);
  // Past a size limit the system stops the process with a signal; ignored,
  // the write fails instead and is reported like a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string target = Resolved(path);
  struct stat old {};
  if (stat(target.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode))
      Fail(path, EISDIR);
    if (!S_ISREG(old.st_mode))
      return WriteInPlace(target, contents);
    return WriteBeside(target, contents, &old);
  }
  WriteBeside(target, contents, nullptr);
}

} // namespace toolkit
