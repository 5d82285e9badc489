// Printing the settings sheet: the page drawn on a printer's paper inside
// its margins, the paper a saved sheet takes from the locale, and what the
// user is told when nothing can be printed.

#include "SetupCtrls/TSettingsSheet.h"
#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/forms/MessageBox.h"
#include "toolkit/graphics/PrinterPage.h"
#include "toolkit/platform/LocalePaper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Runs tool to its end and returns what it wrote to standard output. A tool that cannot start,
// takes over 30 seconds or exits with an error is recorded as a failure and gives an empty array,
// from which Read makes a Page with count 0 and no words.
QByteArray Poppler(const QString &tool, const QStringList &arguments)
{
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return process.readAllStandardOutput();
}

struct Word {
  QString text;
  QRectF box; // points, top left of the page at (0, 0)
};

struct Page {
  int count = 0;
  QSizeF size;
  QList<Word> words;
  // Joins the words in the order pdftotext lists them and ignores their boxes, so two sheets laid
  // out on different papers can be compared by wording alone.
  QString text() const
  {
    QStringList all;
    for (const Word &w : words)
      all << w.text;
    return all.join(QLatin1Char(' '));
  }
};

// Has pdftotext -bbox list each word with its box and picks the numbers out by pattern. The size
// is that of the first page, while words of all pages land in one list, so check that count is 1
// before relying on positions.
Page Read(const QString &pdf)
{
  Page page;
  const QString boxes = QString::fromUtf8(Poppler("pdftotext", {"-bbox", pdf, "-"}));
  page.count = int(boxes.count(QStringLiteral("<page ")));
  const QRegularExpression size(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
  if (const QRegularExpressionMatch m = size.match(boxes); m.hasMatch())
    page.size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
  // The minus sign is allowed in the numbers so that a word sticking out past the left or top edge
  // is still matched and can fail the margin check, instead of dropping out of the list.
  const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" "
                                               "xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">([^<]*)</word>"));
  for (QRegularExpressionMatchIterator it = word.globalMatch(boxes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    page.words << Word{m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
  }
  return page;
}

// The settings that make the sheet's longest lines.
void MakeLongSettings(TMainForm &form)
{
  const TStartSettings settings = CheckStartSettings(QStringLiteral("300"), QStringLiteral("5"),
                                                     QStringLiteral("1,2,4,5,7,8"), std::nullopt);
  ASSERT_EQ(settings.Error, "");
  form.ApplyStartSettings(settings);
}

struct PaperCase {
  const char *name;
  QPageSize::PageSizeId size;
  // The page size expected in the PDF, in points of 1/72 inch: A4 is 210 mm wide, and 210 * 72 /
  // 25.4 = 595.3.
  QSizeF points;
  double marginsMm; // the printer's margins on every side
};

class PrintedSheet : public testing::TestWithParam<PaperCase> {};

} // namespace

// Drawn on a printer's paper, the sheet is one page of that paper, every
// word inside the printer's margins, saying what the saved sheet says.
// Margins wider than the sheet's own foot make it fit itself inside them.
TEST_P(PrintedSheet, IsOnePageInsideThePrintableArea)
{
  const PaperCase &c = GetParam();
  QTemporaryDir dir;
  TMainForm form;
  MakeLongSettings(form);
  const QString saved = dir.filePath("saved.pdf"), printed = dir.filePath("printed.pdf");
  form.WriteSettingsSheet(saved.toStdString());

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  printer.setPageSize(QPageSize(c.size));
  printer.setPageMargins(QMarginsF(c.marginsMm, c.marginsMm, c.marginsMm, c.marginsMm), QPageLayout::Millimeter);
  {
    // The block ends the page's life before Read opens the printed file.
    toolkit::TPrinterPage page(printer);
    TSettingsSheet sheet = form.SettingsSheet();
    // Set before Draw, so that the sheet is drawn for the printer's paper and not for the one it
    // came with.
    sheet.Paper = page.Paper();
    sheet.Draw(page);
    ASSERT_TRUE(page.Finish());
  }

  const Page page = Read(printed);
  ASSERT_EQ(page.count, 1);
  // One point of tolerance lets a page size rounded to 595 by 842 pass for A4's 595.3 by 841.9.
  EXPECT_NEAR(page.size.width(), c.points.width(), 1);
  EXPECT_NEAR(page.size.height(), c.points.height(), 1);
  // Millimetres to points: 5 mm is 14.2 and 20 mm is 56.7. With half a point of room, a word may
  // start at 13.7 or 56.2 at the earliest.
  const double margin = c.marginsMm * 72 / 25.4, room = 0.5;
  // With no words the loop below would check nothing and pass.
  ASSERT_FALSE(page.words.isEmpty());
  for (const Word &word : page.words) {
    EXPECT_GE(word.box.left(), margin - room) << word.text.toStdString();
    EXPECT_GE(word.box.top(), margin - room) << word.text.toStdString();
    EXPECT_LE(word.box.right(), page.size.width() - margin + room) << word.text.toStdString();
    EXPECT_LE(word.box.bottom(), page.size.height() - margin + room) << word.text.toStdString();
  }
  EXPECT_EQ(page.text(), Read(saved).text());
}

INSTANTIATE_TEST_SUITE_P(Papers, PrintedSheet,
                         testing::Values(PaperCase{"A4", QPageSize::A4, {595.3, 841.9}, 5},
                                         PaperCase{"A4 wide margins", QPageSize::A4, {595.3, 841.9}, 20},
                                         PaperCase{"Letter", QPageSize::Letter, {612, 792}, 5},
                                         PaperCase{"Letter wide margins", QPageSize::Letter, {612, 792}, 20},
                                         PaperCase{"A5", QPageSize::A5, {419.5, 595.3}, 5}),
                         [](const testing::TestParamInfo<PaperCase> &info) {
                           // gtest takes only letters, digits and underscores in a case name, and
                           // some of these names hold spaces.
                           return testsupport::CaseName(info.param.name);
                         });

namespace {

// The values of LC_ALL, LC_PAPER and LANG; null means the variable is not set at all, which is not
// the same as empty.
struct LocaleCase {
  const char *all, *paper, *lang;
  toolkit::TLocalePaper expected;
};

class LocalePaperOf : public testing::TestWithParam<LocaleCase> {};

// Sets or clears one variable of the environment for the test's length.
class ScopedVariable {
public:
  ScopedVariable(const char *name, const char *value) : name_(name)
  {
    // Copied into a string before the change below, because setenv and unsetenv may invalidate the
    // pointer getenv returned.
    if (const char *old = std::getenv(name))
      old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty old_ means the variable was not set before, so it is removed again and not left as an
  // empty value. Being a destructor, this also runs when an assertion leaves the test early.
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
  const char *name_;
  std::optional<std::string> old_;
};

} // namespace

// Locales need not be installed: the country they name decides.
TEST_P(LocalePaperOf, FollowsTheCountry)
{
  const LocaleCase &c = GetParam();
  // All three are set or cleared in every case, so the locale of the machine running the tests
  // cannot decide the result.
  ScopedVariable all("LC_ALL", c.all), paper("LC_PAPER", c.paper), lang("LANG", c.lang);
  EXPECT_EQ(toolkit::LocalePaper(), c.expected);
}

// LC_ALL goes before LC_PAPER, and LC_PAPER before LANG: with fr_CA over de_DE the paper is
// Letter. A variable that is set but names no country still decides: "C" in LC_PAPER gives A4
// although LANG says en_US.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocalePaperOf,
    testing::Values(LocaleCase{nullptr, "en_US.UTF-8", nullptr, toolkit::TLocalePaper::Letter},
                    LocaleCase{nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", toolkit::TLocalePaper::Letter},
                    LocaleCase{nullptr, "en_GB.UTF-8", "en_US.UTF-8", toolkit::TLocalePaper::A4},
                    LocaleCase{nullptr, nullptr, "en_CA", toolkit::TLocalePaper::Letter},
                    LocaleCase{"de_DE.UTF-8", "en_US.UTF-8", nullptr, toolkit::TLocalePaper::A4},
                    LocaleCase{nullptr, nullptr, nullptr, toolkit::TLocalePaper::A4},
                    LocaleCase{nullptr, "C", "en_US.UTF-8", toolkit::TLocalePaper::A4}));

namespace {

// A print service that takes the connection and never answers.
class SilentService {
public:
  explicit SilentService(const QString &path) : path(path)
  {
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Cuts the path to what sun_path holds, terminator included, so the socket needs a short path.
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    // Nothing calls accept: the kernel completes connections into the backlog, so a client gets
    // through and then waits for an answer. A constructor cannot use gtest's fatal assertions,
    // hence ADD_FAILURE.
    if (bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || listen(fd_, 8) != 0)
      ADD_FAILURE() << "cannot listen on " << path.toStdString();
  }
  ~SilentService() { close(fd_); }
  const QString path;

private:
  int fd_;
};

QString ProgramPath()
{
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../Settings");
}

// status is the exit code, or -1 for a program that had to be killed. errorLines holds one empty
// string when nothing was written, so its size alone does not prove that a message came.
struct ServiceRun {
  int status;
  QStringList errorLines;
  qint64 ms;
};

// Runs the program with CUPS_SERVER naming a socket path and with no DISPLAY. The changes go into
// a copy of the environment, so the test process keeps its own.
ServiceRun RunWithService(const QString &server, const QStringList &arguments)
{
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.insert("CUPS_SERVER", server);
  environment.insert("SETTINGS_PROC_DIR", QCoreApplication::applicationDirPath() + "/no-kernel-tables");
  process.setProcessEnvironment(environment);
  QElapsedTimer clock;
  clock.start();
  process.start(ProgramPath(), arguments);
  // The limit lies well above the 15 seconds the test allows, so a slow run is still reported with
  // its real time and message. A hung one is killed and waited for, so that process is not
  // destroyed while it runs.
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return {-1, {"did not end"}, clock.elapsed()};
  }
  // Trimming takes off the final newline, which would otherwise split into an extra empty line and
  // break the count of one.
  const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
  return {process.exitCode(), errors.split(QLatin1Char('\n')), clock.elapsed()};
}

} // namespace

// No print service, or one that stays silent: one line that says so, and
// status 1, within seconds.
TEST(PrintFromTheCommandLine, AServiceThatIsNotThereOrSilentIsOneLineAndStatus1)
{
  if (!QFile::exists(ProgramPath()))
    GTEST_SKIP() << "the program is not built beside the tests";
  QTemporaryDir dir;
  // Declared after dir, so the socket is closed before the directory holding it is removed.
  SilentService silent(dir.filePath("silent.sock"));
  // Nothing ever creates none.sock, so connecting there fails at once, while silent.sock accepts
  // and stalls. The second case puts an escape character in the printer's name and expects it back
  // as a visible backslash and e, so the message cannot send control codes to a terminal.
  const struct {
    QString server;
    QStringList arguments;
    QString says;
  } cases[] = {
      {dir.filePath("none.sock"), {"--print"}, "Cannot print: the print system (CUPS at "},
      {dir.filePath("none.sock"), {"--printer", "Lab\x1b[2J"}, "Cannot print on Lab\\e[2J: the print system"},
      {silent.path, {"--printer", "Lab", "--sheet", dir.filePath("s.pdf")}, "Cannot print on Lab: the print system"},
  };
  for (const auto &c : cases) {
    const ServiceRun run = RunWithService(c.server, c.arguments);
    EXPECT_EQ(run.status, 1) << run.errorLines.join('\n').toStdString();
    // Fatal, because first() below needs a line to exist.
    ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
    EXPECT_TRUE(run.errorLines.first().contains(c.says)) << run.errorLines.first().toStdString();
    EXPECT_LT(run.ms, 15000) << run.errorLines.first().toStdString();
  }
  // The sheet asked for beside the print is written all the same.
  EXPECT_TRUE(QFile::exists(dir.filePath("s.pdf")));
}

// File > Print... where nothing can be printed: a box says why, and no
// dialog opens that would offer nothing to print on.
TEST(PrintFromTheWindow, NoPrintServiceIsToldInABox)
{
  QTemporaryDir dir;
  // The temporary byte array lasts through this declaration, which is enough because setenv copies
  // the value.
  ScopedVariable server("CUPS_SERVER", dir.filePath("none.sock").toLocal8Bit().constData());
  TMainForm form;
  QStringList told;
  // Takes the place of the box on the screen and answers as if OK had been pressed, so the test
  // does not wait for a user.
  toolkit::TMessageBox::OnMessageBox = [&told](const QString &text, const QString &, unsigned) {
    told << text;
    return toolkit::IDOK;
  };
  form.Print1Click(&form);
  // The hook is static and refers to told, so it has to go before told does.
  toolkit::TMessageBox::OnMessageBox = nullptr;
  ASSERT_EQ(told.size(), 1);
  // Only the start and end are compared, since the socket path between them changes with the
  // temporary directory.
  EXPECT_TRUE(told.first().startsWith("Cannot print: the print system (CUPS at ")) << told.first().toStdString();
  EXPECT_TRUE(told.first().endsWith("is not running.")) << told.first().toStdString();
}
