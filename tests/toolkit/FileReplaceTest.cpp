// A user's file replaced in one step, and names from outside shown as they
// are: what a failed write leaves behind, and what a message shows.

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Printable.h"
#include "toolkit/graphics/PdfPage.h"
#include "toolkit/platform/FileReplace.h"

#include "TestSupport.h"
#include "toolkit/UnnamedFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fstream>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using toolkit::ReplaceFile;

// An argument's bytes that are not UTF-8 are shown as the bytes they were,
// not as replacement characters; its UTF-8 is kept.
TEST(ArgumentText, BytesThatAreNotUtf8AreShownAsTheyWere)
{
  EXPECT_EQ(toolkit::Printable(toolkit::ArgumentText("\xff" "300\xfe")), QStringLiteral("\\xFF300\\xFE"));
  EXPECT_EQ(toolkit::ArgumentText("Pr\xc3\xbc" "fung"), QStringLiteral("Pr\u00FC" "fung"));
  EXPECT_EQ(toolkit::Printable(toolkit::ArgumentText("a\x1b" "b")), QStringLiteral("a\\eb"));
  EXPECT_EQ(toolkit::ArgumentText(nullptr), QString());
}

struct Shown {
  const char *description;
  std::string given; // the system's bytes
  const char *shown;
};

void PrintTo(const Shown &row, std::ostream *out)
{
  *out << row.description;
}

class PrintableName : public testing::TestWithParam<Shown> {};

TEST_P(PrintableName, ShowsEveryByteAndNoControlCharacter)
{
  EXPECT_EQ(toolkit::PrintableBytes(GetParam().given), QString::fromUtf8(GetParam().shown));
  // Text already read as UTF-8 is escaped the same way.
  if (QString::fromUtf8(GetParam().given.c_str()).toUtf8().toStdString() == GetParam().given) {
    EXPECT_EQ(toolkit::Printable(QString::fromStdString(GetParam().given)), QString::fromUtf8(GetParam().shown));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintableName,
                         testing::Values(Shown{"plain", "sheet 300.pdf", "sheet 300.pdf"},
                                         Shown{"letters beyond ASCII",
                                               "Pr\xc3\xbc"
                                               "fung \xe2\x82\xac.pdf",
                                               "Pr\xc3\xbc"
                                               "fung \xe2\x82\xac.pdf"},
                                         Shown{"a terminal colour", "3\x1b[31m00", "3\\e[31m00"},
                                         Shown{"a newline", "a\nb", "a\\nb"},
                                         Shown{"tab and carriage return", "a\tb\r", "a\\tb\\r"},
                                         Shown{"delete and a C1 control",
                                               "a\x7f"
                                               "b\xc2\x85",
                                               "a\\x7Fb\\x85"},
                                         Shown{"bytes that are not UTF-8", "\xff\xfe.pdf", "\\xFF\\xFE.pdf"},
                                         Shown{"an overlong slash",
                                               "a\xc0\xaf"
                                               "b",
                                               "a\\xC0\\xAFb"},
                                         Shown{"a sequence cut short", "a\xe2\x82", "a\\xE2\\x82"},
                                         Shown{"a right-to-left override",
                                               "txt.\xe2\x80\xae"
                                               "fdp",
                                               "txt.\\u202Efdp"},
                                         Shown{"isolates and marks",
                                               "\xe2\x81\xa6x\xe2\x81\xa9\xe2\x80\x8f"
                                               "\xd8\x9c",
                                               "\\u2066x\\u2069\\u200F\\u061C"}),
                         [](const testing::TestParamInfo<Shown> &info) {
                           return testsupport::CaseName(info.param.description);
                         });

class FileReplacing : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  std::string path(const char *name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }

  static QByteArray contentsOf(const std::string &file)
  {
    std::ifstream in(file, std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
  }

  static void put(const std::string &file, const QByteArray &contents)
  {
    std::ofstream(file, std::ios::binary) << contents.toStdString();
  }

  // The file descriptor links of a process that lead into the test's folder.
  std::vector<std::string> openHere(pid_t process) const
  {
    std::vector<std::string> found;
    const std::string fds = "/proc/" + std::to_string(process) + "/fd";
    DIR *listing = opendir(fds.c_str());
    if (!listing)
      return found;
    while (const dirent *entry = readdir(listing)) {
      char target[PATH_MAX] = {};
      const ssize_t length = readlinkat(dirfd(listing), entry->d_name, target, sizeof target - 1);
      if (length > 0 && std::string(target, std::size_t(length)).rfind(dir.path().toStdString() + "/", 0) == 0)
        found.emplace_back(target, std::size_t(length));
    }
    closedir(listing);
    return found;
  }

  // A writer of a large file, killed with SIGKILL as soon as it has a file
  // open in the folder, before it can have finished: its process number, or
  // 0 if it finished first.
  pid_t killHalfWay(const std::string &target)
  {
    constexpr qsizetype kLarge = 64 * 1024 * 1024;
    const QByteArray contents(kLarge, 'n');
    const pid_t writer = fork();
    if (writer == 0) {
      try {
        ReplaceFile(target, contents);
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (openHere(writer).empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    return WIFSIGNALED(status) ? writer : 0;
  }

  // The names in the folder, hidden ones too: a temporary left behind shows.
  QStringList names() const
  {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }

  QTemporaryDir dir;
};

TEST_F(FileReplacing, PutsTheContentsInPlaceOfTheOldAndKeepsItsPermissions)
{
  const std::string sheet = path("sheet.pdf");
  put(sheet, QByteArray(100000, 'o'));
  ASSERT_EQ(chmod(sheet.c_str(), 0640), 0);
  ReplaceFile(sheet, "new");
  EXPECT_EQ(contentsOf(sheet), "new");
  struct stat info {};
  ASSERT_EQ(stat(sheet.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(names(), QStringList{"sheet.pdf"});
}

TEST_F(FileReplacing, ANewFileTakesTheUsersUmask)
{
  const mode_t old = umask(027);
  ReplaceFile(path("new.pdf"), "new");
  umask(old);
  struct stat info {};
  ASSERT_EQ(stat(path("new.pdf").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(FileReplacing, WritesThroughASymbolicLink)
{
  put(path("real.pdf"), "old");
  ASSERT_EQ(symlink("real.pdf", path("link.pdf").c_str()), 0);
  ReplaceFile(path("link.pdf"), "new");
  EXPECT_EQ(contentsOf(path("real.pdf")), "new");
  struct stat info {};
  ASSERT_EQ(lstat(path("link.pdf").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(FileReplacing, KeepsTheBytesOfANameThatIsNotUtf8)
{
  const std::string name = path("\xff\xfe.pdf");
  ReplaceFile(name, "new");
  EXPECT_EQ(contentsOf(name), "new");
  // The folder holds exactly those bytes, not a name read and written back.
  ASSERT_EQ(access(name.c_str(), F_OK), 0);
  EXPECT_EQ(names().size(), 1);
}

// A write that fails part way, as on a full disk: the old file stays whole
// and nothing is left beside it. The process's file size limit makes the
// system refuse the write past 8 KiB.
TEST_F(FileReplacing, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTemporary)
{
  const std::string sheet = path("sheet.pdf");
  put(sheet, "the sheet kept with the machine");
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 8192;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  try {
    ReplaceFile(sheet, QByteArray(64 * 1024, 'n'));
    ADD_FAILURE() << "a write past the limit was not reported";
  } catch (const toolkit::Exception &error) {
    EXPECT_TRUE(error.Message.startsWith(QStringLiteral("Cannot write ") + QString::fromStdString(sheet) + ": "))
        << error.Message.toStdString();
    EXPECT_TRUE(error.Message.contains("too large")) << error.Message.toStdString();
  }
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(contentsOf(sheet), "the sheet kept with the machine");
  EXPECT_EQ(names(), QStringList{"sheet.pdf"});
}

// A page whose drawing fails (memory running out, say) is dropped as it
// stands: the file it was to replace is not touched.
TEST_F(FileReplacing, APageDroppedUnfinishedLeavesTheOldFile)
{
  const std::string sheet = path("sheet.pdf");
  put(sheet, "old");
  EXPECT_THROW(
      {
        toolkit::TPdfPage page(sheet, "title");
        page.Canvas().TextOut(10, 10, "half");
        throw std::bad_alloc();
      },
      std::bad_alloc);
  EXPECT_EQ(contentsOf(sheet), "old");
  EXPECT_EQ(names(), QStringList{"sheet.pdf"});
  // Finished, it replaces the file with a whole document.
  {
    toolkit::TPdfPage page(sheet, "title");
    page.Canvas().TextOut(10, 10, "whole");
    page.Finish();
  }
  const QByteArray written = contentsOf(sheet);
  EXPECT_TRUE(written.startsWith("%PDF-"));
  EXPECT_TRUE(written.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(names(), QStringList{"sheet.pdf"});
}

// The two ways to a whole file: written without a name and linked in place,
// or, where the file system cannot make a file without a name, written under
// a short name of its own and renamed.
struct Way {
  const char *description;
  bool unnamedRefused;
};

void PrintTo(const Way &way, std::ostream *out)
{
  *out << way.description;
}

class FileReplacingEitherWay : public FileReplacing, public testing::WithParamInterface<Way> {
protected:
  const testsupport::RefusingUnnamedFiles refusing{GetParam().unnamedRefused};
};

TEST_P(FileReplacingEitherWay, TakesTheLongestNameTheFileSystemTakes)
{
  const std::string longest = std::string(251, 'a') + ".pdf";
  ReplaceFile(path(longest.c_str()), "first");
  ReplaceFile(path(longest.c_str()), "second");
  EXPECT_EQ(contentsOf(path(longest.c_str())), "second");
  EXPECT_EQ(names(), QStringList{QString::fromStdString(longest)});
  const std::string tooLong = "b" + longest;
  try {
    ReplaceFile(path(tooLong.c_str()), "new");
    ADD_FAILURE() << "a name longer than the file system takes was not refused";
  } catch (const toolkit::Exception &error) {
    EXPECT_TRUE(error.Message.endsWith(": File name too long")) << error.Message.toStdString();
  }
  EXPECT_EQ(names(), QStringList{QString::fromStdString(longest)});
}

// Killed half way, the writer leaves the old file whole, and nothing beside
// it once the next write has been made.
TEST_P(FileReplacingEitherWay, AWriterKilledHalfWayLeavesNothingOnceTheNextHasWritten)
{
  const std::string sheet = path("sheet.pdf");
  put(sheet, "the sheet kept with the machine");
  ASSERT_NE(killHalfWay(sheet), 0) << "the writer finished before it could be stopped";
  EXPECT_EQ(contentsOf(sheet), "the sheet kept with the machine");
  if (!GetParam().unnamedRefused) {
    EXPECT_EQ(names(), QStringList{"sheet.pdf"});
  }
  ReplaceFile(sheet, "new");
  EXPECT_EQ(contentsOf(sheet), "new");
  EXPECT_EQ(names(), QStringList{"sheet.pdf"});
}

// Ended by a signal the moment its temporary has a name, before it could
// know the name was its own, the writer still takes the name with it: the
// old file stays whole and nothing is left beside it.
TEST_P(FileReplacingEitherWay, AWriterEndedAsItNamesItsTemporaryLeavesNothing)
{
  const std::string sheet = path("sheet.pdf");
  put(sheet, "the sheet kept with the machine");
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const testsupport::EndedOnNaming ending;
    try {
      ReplaceFile(sheet, "new");
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
  EXPECT_EQ(contentsOf(sheet), "the sheet kept with the machine");
  EXPECT_EQ(names(), QStringList{"sheet.pdf"});
}

INSTANTIATE_TEST_SUITE_P(Ways, FileReplacingEitherWay,
                         testing::Values(Way{"unnamed", false}, Way{"named where unnamed are refused", true}),
                         [](const testing::TestParamInfo<Way> &info) {
                           return testsupport::CaseName(info.param.description);
                         });

// What a writer that died left is removed; a temporary of a writer still at
// work, and anything named otherwise, is not.
TEST_F(FileReplacing, RemovesOnlyTheTemporariesOfWritersThatAreGone)
{
  const testsupport::RefusingUnnamedFiles refusing;
  const std::string sheet = path("sheet.pdf");
  put(sheet, "old");
  const pid_t gone = killHalfWay(sheet);
  ASSERT_NE(gone, 0) << "the writer finished before it could be stopped";
  QStringList left = names();
  left.removeOne("sheet.pdf");
  ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
  const std::string ending = "-" + std::to_string(gone) + "-0.tmp";
  const std::string leftName = left.front().toStdString();
  ASSERT_TRUE(leftName.size() > ending.size() && leftName.ends_with(ending)) << leftName;
  const std::string form = leftName.substr(0, leftName.size() - ending.size() + 1);
  const std::string ofWorking = form + std::to_string(getppid()) + "-0.tmp";
  const std::string otherwise = form + std::to_string(gone) + "-0.tmp.kept";
  const std::string folder = form + std::to_string(gone) + "-1.tmp";
  const std::string elsewhere = ".sheet.pdf." + std::to_string(gone) + ".0.tmp";
  for (const std::string &name : {ofWorking, otherwise, elsewhere})
    put(path(name.c_str()), "someone's");
  ASSERT_EQ(mkdir(path(folder.c_str()).c_str(), 0700), 0);

  ReplaceFile(sheet, "new");
  QStringList expected;
  for (const std::string &name : {ofWorking, otherwise, folder, elsewhere, std::string("sheet.pdf")})
    expected << QString::fromStdString(name);
  expected.sort();
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(contentsOf(sheet), "new");
}

// A pipe whose reader has gone takes no more: that is a failed write,
// reported, and the program goes on.
TEST_F(FileReplacing, APipeWhoseReaderHasGoneIsAFailedWrite)
{
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::thread reader([readEnd = ends[0]] {
    char first[100];
    std::size_t got = 0;
    while (got < sizeof first) {
      const ssize_t n = read(readEnd, first + got, sizeof first - got);
      if (n <= 0)
        break;
      got += std::size_t(n);
    }
    close(readEnd);
  });
  const std::string pipeName = "/proc/self/fd/" + std::to_string(ends[1]);
  try {
    ReplaceFile(pipeName, QByteArray(1024 * 1024, 'n'));
    ADD_FAILURE() << "the write was not reported";
  } catch (const toolkit::Exception &error) {
    EXPECT_EQ(error.Message, QString::fromStdString("Cannot write " + pipeName + ": Broken pipe"));
  }
  reader.join();
  close(ends[1]);
}

struct Refused {
  const char *description;
  const char *path; // relative to the test's folder unless absolute
  const char *reason;
};

void PrintTo(const Refused &row, std::ostream *out)
{
  *out << row.description;
}

class FileReplacingRefused : public FileReplacing, public testing::WithParamInterface<Refused> {};

TEST_P(FileReplacingRefused, SaysWhichFileAndWhy)
{
  const Refused &row = GetParam();
  const std::string target = row.path[0] == '/' || row.path[0] == '\0' ? row.path : path(row.path);
  try {
    ReplaceFile(target, "new");
    ADD_FAILURE() << "no error";
  } catch (const toolkit::Exception &error) {
    EXPECT_EQ(
        error.Message,
        QStringLiteral("Cannot write %1: %2").arg(toolkit::PrintableBytes(target), QString::fromUtf8(row.reason)));
  }
  EXPECT_TRUE(names().isEmpty()) << names().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileReplacingRefused,
    testing::Values(Refused{"a full device", "/dev/full", "No space left on device"},
                    Refused{"a folder that does not exist", "no such folder/sheet.pdf", "No such file or directory"},
                    Refused{"a folder in place of the file", ".", "Is a directory"},
                    Refused{"no name at all", "", "No such file or directory"}),
    [](const testing::TestParamInfo<Refused> &info) { return testsupport::CaseName(info.param.description); });

} // namespace
