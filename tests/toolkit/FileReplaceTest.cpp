// A user's file replaced in one step, and names from outside shown as they
// are: what a failed write leaves behind, and what a message shows.

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Printable.h"
#include "toolkit/graphics/PdfPage.h"
#include "toolkit/platform/FileReplace.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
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
