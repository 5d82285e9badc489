#include "toolkit/platform/FileReplace.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Printable.h"
#include "toolkit/core/Translation.h"

#include <QFile>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

// Names tried for a named temporary before giving up: another writer beside
// this one may hold a name for a moment.
constexpr int kTemporaryNameTries = 100;
constexpr mode_t kNewFileMode = 0666; // less the user's umask, as for any new file
// A named temporary is ".settings-HOST-PID-N.tmp", whatever the target's
// name: short enough beside a name of the longest length the file system
// takes, and telling which writer, on which machine, made it, so that one
// left by a writer that died can be known and removed.
constexpr const char *kTemporaryStem = ".settings-";
constexpr const char *kTemporarySuffix = ".tmp";
constexpr std::size_t kLongestHostPart = 64;

// The signals that end a program politely (a logout, Ctrl+C, kill). While a
// named temporary exists they remove it before the program ends as it would
// have. One that comes while the name is being made waits until the making
// is over: only then is it known whether the name is this writer's to remove.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
enum TemporaryState : int { kNoTemporary, kMakingTemporary, kTemporaryMade };
char pendingTemporary[PATH_MAX];
std::atomic<int> temporaryState{kNoTemporary};
std::atomic<int> heldEndingSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");

void EndBy(int signal)
{
  std::signal(signal, SIG_DFL);
  raise(signal);
}

extern "C" void RemoveTemporaryAndEnd(int signal)
{
  const int state = temporaryState.load();
  if (state == kMakingTemporary) {
    heldEndingSignal.store(signal);
    return;
  }
  if (state == kTemporaryMade)
    unlink(pendingTemporary);
  EndBy(signal);
}

// While it lives, an ending signal takes the temporary file it watches with
// it; the signal ends the program all the same.
class TemporaryGuard {
public:
  TemporaryGuard()
  {
    struct sigaction removing {};
    removing.sa_handler = RemoveTemporaryAndEnd;
    sigemptyset(&removing.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      sigaction(kEndingSignals[i], &removing, &previous_[i]);
  }
  ~TemporaryGuard()
  {
    temporaryState = kNoTemporary;
    pendingTemporary[0] = '\0';
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      sigaction(kEndingSignals[i], &previous_[i], nullptr);
    // A signal held by a handler that read the state just before it changed.
    if (const int signal = heldEndingSignal.exchange(0))
      raise(signal);
  }
  TemporaryGuard(const TemporaryGuard &) = delete;
  TemporaryGuard &operator=(const TemporaryGuard &) = delete;

  // A name too long to keep here is too long to make, so it is not watched.
  void Making(const std::string &name)
  {
    if (name.size() >= sizeof pendingTemporary) {
      pendingTemporary[0] = '\0';
      return;
    }
    std::memcpy(pendingTemporary, name.c_str(), name.size() + 1);
    temporaryState = kMakingTemporary;
  }
  void MakingOver(bool made)
  {
    temporaryState = made && pendingTemporary[0] != '\0' ? kTemporaryMade : kNoTemporary;
    if (const int signal = heldEndingSignal.exchange(0)) {
      if (temporaryState == kTemporaryMade)
        unlink(pendingTemporary);
      EndBy(signal);
    }
  }

private:
  struct sigaction previous_[std::size(kEndingSignals)]{};
};

// Closes a file descriptor when it goes.
class OpenFile {
public:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  ~OpenFile()
  {
    if (descriptor_ >= 0)
      close(descriptor_);
  }
  OpenFile(const OpenFile &) = delete;
  OpenFile &operator=(const OpenFile &) = delete;
  int Get() const { return descriptor_; }
  // Closed here, so that an error closing is seen (a network file system
  // may report a failed write only then).
  int Close()
  {
    const int result = close(descriptor_);
    descriptor_ = -1;
    return result;
  }

private:
  int descriptor_;
};

[[noreturn]] void Fail(const std::string &path, int error)
{
  //: %1 is the file's name, %2 the system's reason, such as "No space left on device".
  throw Exception(Translate("FileReplace", "Cannot write %1: %2")
                      .arg(PrintableBytes(path), QString::fromLocal8Bit(std::strerror(error))));
}

std::string FolderOf(const std::string &path)
{
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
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
  OpenFile file(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0)
    Fail(path, errno);
  const int flags = fcntl(file.Get(), F_GETFL);
  if (flags >= 0)
    fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);
  WriteAll(file.Get(), contents, path);
  if (file.Close() != 0)
    Fail(path, errno);
}

// This machine's name as a temporary's name carries it: letters, digits,
// dots and dashes, the rest as "_".
std::string HostPart()
{
  char host[kLongestHostPart + 1] = {};
  if (gethostname(host, kLongestHostPart) != 0 || host[0] == '\0')
    return "unknown";
  std::string part(host);
  for (char &c : part)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
      c = '_';
  return part;
}

std::string TemporaryPrefix()
{
  return kTemporaryStem + HostPart() + "-";
}

// The writer's process number in a temporary's name made on this machine,
// or 0 for any other name.
pid_t WriterOf(const std::string &name, const std::string &prefix)
{
  if (name.compare(0, prefix.size(), prefix) != 0)
    return 0;
  const std::string rest = name.substr(prefix.size());
  std::size_t digits = 0;
  pid_t writer = 0;
  while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits])) &&
         writer < std::numeric_limits<pid_t>::max() / 10)
    writer = writer * 10 + (rest[digits++] - '0');
  if (digits == 0 || digits >= rest.size() || rest[digits] != '-')
    return 0;
  std::size_t attempt = digits + 1;
  while (attempt < rest.size() && std::isdigit(static_cast<unsigned char>(rest[attempt])))
    ++attempt;
  if (attempt == digits + 1 || rest.compare(attempt, std::string::npos, kTemporarySuffix) != 0)
    return 0;
  return writer;
}

// A writer killed before it could clean up (SIGKILL, a power cut) leaves its
// named temporary. Removed here are only this user's regular files named as
// this program names them, on this machine, by a writer that is no longer
// running. A process that has since taken the same number cannot own such a
// file: it never takes a name that exists.
void RemoveLeftTemporaries(const std::string &folder)
{
  DIR *directory = opendir(folder.c_str());
  if (!directory)
    return;
  const std::string prefix = TemporaryPrefix();
  while (const dirent *entry = readdir(directory)) {
    const pid_t writer = WriterOf(entry->d_name, prefix);
    if (writer <= 0 || writer == getpid() || kill(writer, 0) == 0 || errno != ESRCH)
      continue;
    struct stat left {};
    if (fstatat(dirfd(directory), entry->d_name, &left, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(left.st_mode) &&
        left.st_uid == geteuid())
      unlinkat(dirfd(directory), entry->d_name, 0);
  }
  closedir(directory);
}

// Makes a named temporary in folder by make(name), which returns -1 with
// EEXIST when the name is taken; a name is never taken over.
// The guard watches each name from before it is made.
template <typename Make>
int MakeNamed(const std::string &folder, std::string &name, TemporaryGuard &guard, Make make)
{
  const std::string stem = folder + "/" + TemporaryPrefix() + std::to_string(getpid()) + "-";
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    name = stem + std::to_string(attempt) + kTemporarySuffix;
    guard.Making(name);
    const int result = make(name);
    const int error = errno;
    guard.MakingOver(result >= 0);
    errno = error;
    if (result >= 0 || error != EEXIST)
      return result;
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

// The contents with the old file's attributes, on the disk.
void Fill(int file, const std::string &target, const QByteArray &contents, const struct stat *old)
{
  if (old)
    KeepAttributes(file, *old);
  WriteAll(file, contents, target);
  if (fsync(file) != 0)
    Fail(target, errno);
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

// A named temporary takes the target's name in one step; failing, it goes.
void RenameOver(const std::string &temporary, const std::string &target)
{
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    Fail(target, error);
  }
  SyncFolder(FolderOf(target));
}

// Links an unnamed file to name. The link through /proc needs no privilege;
// the one through the descriptor itself is left for a system without /proc.
int LinkUnnamed(int file, const std::string &name)
{
  const std::string self = "/proc/self/fd/" + std::to_string(file);
  if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
    return 0;
  if (errno != ENOENT || access("/proc/self/fd", F_OK) == 0)
    return -1;
  return linkat(file, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
}

// The whole file, written without a name, reaches the target's name. A name
// nobody holds it takes at once; an existing file cannot be linked over, so
// it is replaced through a named temporary, which exists only for the
// moment between the link and the rename. False when the system cannot
// link the file at all: nothing was changed then.
bool PlaceUnnamed(int file, const std::string &target)
{
  if (LinkUnnamed(file, target) == 0) {
    SyncFolder(FolderOf(target));
    return true;
  }
  if (errno != EEXIST)
    return false;
  std::string temporary;
  TemporaryGuard guard;
  if (MakeNamed(FolderOf(target), temporary, guard,
                [file](const std::string &name) { return LinkUnnamed(file, name); }) != 0)
    return false;
  RenameOver(temporary, target);
  return true;
}

// The new contents in a file without a name in the target's folder: a
// writer killed at any moment before they are whole leaves nothing behind.
// False when the file system cannot make such a file, or link it.
bool WriteUnnamed(const std::string &target, const QByteArray &contents, const struct stat *old)
{
  OpenFile file(open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode));
  if (file.Get() < 0) {
    // Refused by the file system (or an old kernel, which reads the flag as
    // O_DIRECTORY): the named way is left. Any other reason is the folder's.
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
      return false;
    Fail(target, errno);
  }
  Fill(file.Get(), target, contents, old);
  return PlaceUnnamed(file.Get(), target);
}

void WriteNamed(const std::string &target, const QByteArray &contents, const struct stat *old)
{
  std::string temporary;
  TemporaryGuard guard;
  OpenFile file(MakeNamed(FolderOf(target), temporary, guard, [](const std::string &name) {
    return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  }));
  if (file.Get() < 0)
    Fail(target, errno);
  try {
    Fill(file.Get(), target, contents, old);
    if (file.Close() != 0)
      Fail(target, errno);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  RenameOver(temporary, target);
}

void WriteBeside(const std::string &target, const QByteArray &contents, const struct stat *old)
{
  RemoveLeftTemporaries(FolderOf(target));
  if (!WriteUnnamed(target, contents, old))
    WriteNamed(target, contents, old);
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
  // Past a size limit the system stops the process with a signal, and a
  // pipe whose reader has gone does the same; ignored, the write fails
  // instead and is reported like a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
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
