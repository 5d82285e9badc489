// The settings sheet: one page that states each setting in words and shows
// the three pictures large, drawn afresh rather than copied from the screen;
// and the same sheet from the command line without a display.

#include "MainFormSession.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TSettingsSheet.h"
#include "SetupCtrls/TTwoJumper.h"
#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/forms/MenuItem.h"
#include "toolkit/stdctrls/CheckBox.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Edit.h"
#include "toolkit/stdctrls/StatusBar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A poppler tool's standard output; fails the test when it does not run.
QByteArray Poppler(const QString &tool, const QStringList &arguments)
{
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString()
                  << " failed (poppler-utils installed?): " << process.readAllStandardError().toStdString();
    return {};
  }
  return process.readAllStandardOutput();
}

int PageCount(const QString &pdf)
{
  for (const QByteArray &line : Poppler("pdfinfo", {pdf}).split('\n'))
    if (line.startsWith("Pages:"))
      return line.mid(6).trimmed().toInt();
  return -1;
}

// The page at the sheet's own units, 96 to the inch: one unit, one pixel.
QImage Rasterised(const QString &pdf, const QString &stem)
{
  Poppler("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, stem});
  return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

bool Near(QRgb a, QRgb b)
{
  constexpr int kTolerance = 40;
  return std::abs(qRed(a) - qRed(b)) <= kTolerance && std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

// Compares the screen picture with its copy on the page, scale times as
// large with its top left at origin, pixel by pixel at the middle of each
// scaled pixel. Text is drawn in outlines on the page and in screen pixels
// on the screen, so pixels next to a change of colour on the screen (the
// edges of letters above all) are left out; the levers, slots, body and
// label strip are compared. Returns how many compared pixels differ.
int Differences(const QImage &screen, const QImage &page, QPoint origin, int scale, int *compared)
{
  int differ = 0;
  *compared = 0;
  for (int y = 1; y + 1 < screen.height(); ++y)
    for (int x = 1; x + 1 < screen.width(); ++x) {
      const QRgb here = screen.pixel(x, y);
      bool uniform = true;
      for (int dy = -1; dy <= 1 && uniform; ++dy)
        for (int dx = -1; dx <= 1 && uniform; ++dx)
          uniform = screen.pixel(x + dx, y + dy) == here;
      if (!uniform)
        continue;
      ++*compared;
      const QPoint at = origin + QPoint(x * scale + scale / 2, y * scale + scale / 2);
      if (!page.rect().contains(at) || !Near(page.pixel(at), here))
        ++differ;
    }
  return differ;
}

class SettingsSheet : public testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    const TStartSettings settings =
        CheckStartSettings(QStringLiteral("300"), QStringLiteral("5"), QStringLiteral("1,3"), std::nullopt);
    ASSERT_EQ(settings.Error, "");
    form.ApplyStartSettings(settings);
  }

  TSettingsSheet sheetOf() const
  {
    // The placement the form's sheet has: the same pictures and row.
    TSettingsSheet sheet;
    sheet.Address = form.BaseBA;
    sheet.Filters = form.FilterDips;
    for (int index = 1; index <= 11; ++index)
      sheet.Jumpers << TSettingsSheet::TRowJumper{form.IRQJumpers()[index], QString()};
    return sheet;
  }

  QTemporaryDir dir;
  TMainForm form;
};

} // namespace

TEST_F(SettingsSheet, OnePageStatesEverySetting)
{
  const QString pdf = dir.filePath("sheet.pdf");
  form.WriteSettingsSheet(pdf.toStdString());
  EXPECT_EQ(PageCount(pdf), 1);
  const QString text = QString::fromUtf8(Poppler("pdftotext", {"-layout", pdf, "-"}));
  for (const QString &words :
       {QStringLiteral("QRL-8 settings"), QStringLiteral("Base address: 300 (hexadecimal)"),
        QStringLiteral("IRQ level: 5"), QStringLiteral("Filters on: 1 (lever F0), 3 (lever F2)"),
        QStringLiteral("Date: ") + QDate::currentDate().toString(Qt::ISODate),
        // How to read the pictures, and how the address switch is drawn.
        QStringLiteral("A white lever at the edge marked ON is on, at the other edge off; a red jumper is closed."),
        QStringLiteral("Drawn as it sits on the card, upside down, its ON edge at the bottom."),
        // Each picture in the words a screen reader hears.
        QStringLiteral("Address switch for 300: A2 to A7 on, A8 and A9 off"),
        QStringLiteral("Jumper for IRQ5 closed, the others open"),
        QStringLiteral("Filter switch: filter 1 (lever F0) and filter 3 (lever F2) on, the rest off"),
        // Filled in by hand.
        QStringLiteral("Machine:"), QStringLiteral("Card serial number:"), QStringLiteral("Set by:")})
    EXPECT_TRUE(text.contains(words)) << words.toStdString() << " not in:\n" << text.toStdString();
}

TEST_F(SettingsSheet, NothingSetIsSaidInWords)
{
  TMainForm fresh;
  const QString pdf = dir.filePath("fresh.pdf");
  fresh.WriteSettingsSheet(pdf.toStdString());
  const QString text = QString::fromUtf8(Poppler("pdftotext", {"-layout", pdf, "-"}));
  EXPECT_TRUE(text.contains("Base address: 200 (hexadecimal)")) << text.toStdString();
  EXPECT_TRUE(text.contains("IRQ level: none")) << text.toStdString();
  EXPECT_TRUE(text.contains("Filters on: none")) << text.toStdString();
}

// Each picture on the page is the screen's picture scaled: levers where the
// screen has them, in the same colours.
TEST_F(SettingsSheet, ThePicturesAreTheScreensScaled)
{
  const QString pdf = dir.filePath("pictures.pdf");
  form.WriteSettingsSheet(pdf.toStdString());
  const QImage page = Rasterised(pdf, dir.filePath("pictures"));
  ASSERT_FALSE(page.isNull());
  const TSettingsSheet::TPlacement at = sheetOf().Placement();

  const QImage row =
      form.IRQPanel->Surface()->grab(QRect(23, 48, 11 * 17 + 1, 34)).toImage().convertToFormat(QImage::Format_RGB32);
  const struct {
    const char *name;
    QImage screen;
    QPoint origin;
    int scale;
  } pictures[] = {
      {"address switch", form.BaseBA->Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32), at.Address,
       TSettingsSheet::SwitchScale},
      {"filter switch", form.FilterDips->Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32), at.Filters,
       TSettingsSheet::SwitchScale},
      {"jumper row", row, at.Jumpers, TSettingsSheet::JumperScale},
  };
  for (const auto &picture : pictures) {
    int compared = 0;
    const int differ = Differences(picture.screen, page, picture.origin, picture.scale, &compared);
    // A lever out of place alone differs in some 70 pixels.
    EXPECT_LE(differ, compared / 200) << picture.name << ": " << differ << " of " << compared << " pixels differ";
    EXPECT_GT(compared, picture.screen.width() * picture.screen.height() / 3) << picture.name;
  }
  // Each switch stands in a band of its own black body: its ON label is
  // clear of the picture's edge.
  const int band = TSettingsSheet::SwitchFrame * TSettingsSheet::SwitchScale;
  for (const auto &picture : {pictures[0], pictures[1]}) {
    const QRect drawn(picture.origin, picture.screen.size() * TSettingsSheet::SwitchScale);
    for (const QPoint &outside :
         {QPoint(drawn.center().x(), drawn.top() - band / 2), QPoint(drawn.center().x(), drawn.bottom() + band / 2),
          QPoint(drawn.left() - band / 2, drawn.center().y()), QPoint(drawn.right() + band / 2, drawn.center().y())})
      EXPECT_TRUE(Near(page.pixel(outside), qRgb(0, 0, 0)))
          << picture.name << " at " << outside.x() << "," << outside.y();
  }
}

namespace {

// A word on the page and the box it is drawn in, in points from the page's
// top left corner.
struct WordBox {
  QString text;
  QRectF box;
};

struct PageWords {
  QSizeF page;
  QList<WordBox> words;
  QString text; // every word, one space between
};

PageWords WordsOf(const QString &pdf)
{
  PageWords result;
  const QString boxes = QString::fromUtf8(Poppler("pdftotext", {"-bbox", pdf, "-"}));
  const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
  if (const QRegularExpressionMatch found = page.match(boxes); found.hasMatch())
    result.page = QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble());
  const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" "
                                               "xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">([^<]*)</word>"));
  QStringList texts;
  for (QRegularExpressionMatchIterator it = word.globalMatch(boxes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
    result.words << WordBox{m.captured(5), QRectF(topLeft, bottomRight)};
    texts << m.captured(5);
  }
  result.text = texts.join(QLatin1Char(' '));
  return result;
}

// A computer whose every name is as long as it can be: a host name of 64
// characters (the most Linux allows), four devices on the card's ports and
// three on its interrupt. device, when given, is one more device on the
// card's first port, named as a table from outside might name it.
std::filesystem::path CrowdedComputer(const QTemporaryDir &dir, const QString &device = {})
{
  const std::filesystem::path crowded = std::filesystem::path(SETTINGS_SOURCE_DIR) / "tests/computers/crowded-bus";
  if (device.isEmpty())
    return crowded;
  const std::filesystem::path copy = dir.filePath("computer").toStdString();
  std::filesystem::copy(crowded, copy, std::filesystem::copy_options::recursive);
  QFile ports(QString::fromStdString((copy / "ioports").string()));
  if (ports.open(QIODevice::Append))
    ports.write(("  0300-0300 : " + device + "\n").toUtf8());
  return copy;
}

struct LongestCase {
  const char *description;
  const char *address, *irq, *filters;
  QString device;    // one more device on the card's first port; empty: none
  QStringList shown; // said in full on the page
};

void PrintTo(const LongestCase &c, std::ostream *out)
{
  *out << c.description;
}

class LongestLines : public testing::TestWithParam<LongestCase> {};

} // namespace

// However long the words of a setting grow, they wrap inside the page's
// margins, push what follows down rather than into it, and leave the fields
// at the foot on the page.
TEST_P(LongestLines, StayInsideThePageAndClearOfEachOther)
{
  const LongestCase &c = GetParam();
  QTemporaryDir dir;
  TMainForm form;
  form.CheckResourcesIn(CrowdedComputer(dir, c.device));
  const TStartSettings settings = CheckStartSettings(QString::fromLatin1(c.address), QString::fromLatin1(c.irq),
                                                     QString::fromLatin1(c.filters), std::nullopt);
  ASSERT_EQ(settings.Error, "");
  form.ApplyStartSettings(settings);
  const QString pdf = dir.filePath("sheet.pdf");
  form.WriteSettingsSheet(pdf.toStdString());
  ASSERT_EQ(PageCount(pdf), 1);

  const PageWords page = WordsOf(pdf);
  ASSERT_FALSE(page.page.isEmpty());
  // The sheet's margins are three quarters of an inch at the sides.
  constexpr double kSideMargin = 54, kRoom = 0.5;
  for (const WordBox &word : page.words) {
    EXPECT_GE(word.box.left(), kSideMargin - kRoom) << word.text.toStdString();
    EXPECT_LE(word.box.right(), page.page.width() - kSideMargin + kRoom) << word.text.toStdString();
    EXPECT_GE(word.box.top(), 0) << word.text.toStdString();
    EXPECT_LE(word.box.bottom(), page.page.height()) << word.text.toStdString();
  }
  // The sheet's lines of words, without the labels the switch pictures
  // draw inside themselves, three times as large as on screen and packed
  // as the picture packs them.
  constexpr double kTallestLine = 24;
  QList<WordBox> lines;
  for (const WordBox &word : page.words)
    if (word.box.height() < kTallestLine)
      lines << word;
  for (int i = 0; i < lines.size(); ++i)
    for (int k = i + 1; k < lines.size(); ++k)
      EXPECT_FALSE(lines[i].box.adjusted(kRoom, kRoom, -kRoom, -kRoom).intersects(lines[k].box))
          << lines[i].text.toStdString() << " runs into " << lines[k].text.toStdString();
  for (const QString &words : c.shown + QStringList{"Checked on assembly-line-7-test-stand-north-hall-second-floor-"
                                                    "controller-01,",
                                                    "Set by:", "Date:"})
    EXPECT_TRUE(page.text.contains(words)) << words.toStdString() << " not in:\n" << page.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongestLines,
    testing::Values(
        LongestCase{"every filter on",
                    "300",
                    "5",
                    "1,2,3,4,5,6,7,8",
                    {},
                    {"Filters on: 1 (lever F0), 2 (lever F1), 3 (lever F2), 4 (lever F3), 5 (lever F4), 6 (lever "
                     "F5), 7 (lever F6), 8 (lever F7)",
                     "address 300–303 used by pcl818_analog_input_card0, comedi_digital_io_expander1, "
                     "industrial_relay_board_legacy and watchdog_timer_pc104_module, IRQ 5 used by "
                     "pcl818_analog_input_card0, comedi_digital_io_expander1 and snd_sb16_isa_legacy_sound"}},
        LongestCase{"the most filters named one by one",
                    "300",
                    "5",
                    "1,2,4,5,7,8",
                    {},
                    {"Filter switch: filter 1 (lever F0), filter 2 (lever F1), filter 4 (lever F3), filter 5 (lever "
                     "F4), filter 7 (lever F6) and filter 8 (lever F7) on, the rest off"}},
        // Names from outside have no bound: what does not fit in a few lines
        // is cut short, and the settings keep their place.
        LongestCase{"a device name longer than the page",
                    "300",
                    "5",
                    "1,2,4,5,7,8",
                    QStringLiteral("card_") + QString(600, QLatin1Char('x')),
                    {QStringLiteral("x") + QChar(0x2026), "Filters on: 1 (lever F0)", "the rest off"}}),
    [](const testing::TestParamInfo<LongestCase> &info) { return testsupport::CaseName(info.param.description); });

TEST_F(SettingsSheet, AFileThatCannotBeWrittenIsAnError)
{
  EXPECT_THROW(form.WriteSettingsSheet(dir.filePath("no such folder/sheet.pdf").toStdString()), toolkit::Exception);
}

// A reader that takes the first 100 bytes of what is written and goes. Its
// pipe holds one page, less than a sheet, so the writer is still writing
// when the reader leaves.
constexpr int kPipePage = 4096;
constexpr int kReaderWaitMs = 30000;

void ReadAHundredBytesAndLeave(int readEnd)
{
  char first[100];
  std::size_t got = 0;
  pollfd ready{readEnd, POLLIN, 0};
  while (got < sizeof first && poll(&ready, 1, kReaderWaitMs) == 1) {
    const ssize_t n = read(readEnd, first + got, sizeof first - got);
    if (n <= 0)
      break;
    got += std::size_t(n);
  }
  close(readEnd);
}

// Saved from the window to such a pipe, the sheet is a failed write (a
// message box, from the handler's caller), and the program goes on.
TEST_F(SettingsSheet, APipeWhoseReaderLeftIsAFailedWriteAndTheProgramGoesOn)
{
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  ASSERT_GE(fcntl(ends[0], F_SETPIPE_SZ, kPipePage), 0);
  std::thread reader(ReadAHundredBytesAndLeave, ends[0]);
  const std::string pipeName = "/proc/self/fd/" + std::to_string(ends[1]);
  try {
    form.WriteSettingsSheet(pipeName);
    ADD_FAILURE() << "the write was not reported";
  } catch (const toolkit::Exception &error) {
    EXPECT_EQ(error.Message, QString::fromStdString("Cannot write " + pipeName + ": Broken pipe"));
  }
  reader.join();
  close(ends[1]);
  form.WriteSettingsSheet(dir.filePath("sheet.pdf").toStdString());
  EXPECT_TRUE(QFile::exists(dir.filePath("sheet.pdf")));
}

// Saved from the menu, the sheet states what the address box shows: an
// address typed and not yet entered is entered first, and its correction is
// told as Enter tells it.
TEST(SettingsSheetFromTheMenu, StatesWhatTheAddressBoxShows)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TMainForm form;
  testsupport::ShowActive(form);
  testsupport::PutInstructionsAway(form);
  TPopupForm *popup = testsupport::OpenPopup(form.BaseHighlight);
  ASSERT_NE(popup, nullptr);
  form.BaseEdit->SetFocus();
  form.BaseEdit->Clear();
  QTest::keyClicks(form.BaseEdit->Surface(), "123");
  ASSERT_EQ(form.BaseBA->BaseAddressStr(), "200");

  const QString pdf = dir.filePath("sheet.pdf");
  bool answered = false;
  QTimer::singleShot(0, [&] {
    QFileDialog *dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())); }))
      return;
    dialog->selectFile(pdf);
    QMetaObject::invokeMethod(dialog, "accept");
    answered = true;
  });
  form.SaveSettingsSheet1->Click();
  ASSERT_TRUE(answered) << "no dialog asked where to save";
  EXPECT_EQ(form.BaseEdit->Text(), "120");
  EXPECT_EQ(popup->PopupStatus->SimpleText(), "123 is not a multiple of 4: set to 120");
  const QString text = QString::fromUtf8(Poppler("pdftotext", {"-layout", pdf, "-"}));
  EXPECT_TRUE(text.contains("Base address: 120 (hexadecimal)")) << text.toStdString();
}

struct StartCase {
  const char *address, *irq, *filters;
  const char *error; // a part of the message; "" for none
};

void PrintTo(const StartCase &row, std::ostream *out)
{
  *out << "--address " << row.address << " --irq " << row.irq << " --filters " << row.filters;
}

std::string StartName(const testing::TestParamInfo<StartCase> &info)
{
  return testsupport::CaseName(
             (std::string(info.param.address) + " " + info.param.irq + " " + info.param.filters).c_str()) +
         std::to_string(info.index);
}

class StartSettingsCheck : public testing::TestWithParam<StartCase> {};

TEST_P(StartSettingsCheck, BadValuesAreNamed)
{
  const StartCase &c = GetParam();
  auto given = [](const char *value) { return *value == '-' ? std::nullopt : std::optional<QString>(value); };
  const TStartSettings settings = CheckStartSettings(given(c.address), given(c.irq), given(c.filters), std::nullopt);
  if (*c.error)
    EXPECT_TRUE(settings.Error.contains(c.error)) << settings.Error.toStdString();
  else
    EXPECT_EQ(settings.Error, "");
}

// "-": the option is not given.
INSTANTIATE_TEST_SUITE_P(
    Values, StartSettingsCheck,
    testing::Values(StartCase{"300", "5", "1,3", ""}, StartCase{"3f0", "IRQ15", " 8 , 1 ", ""},
                    StartCase{"50", "none", "none", ""}, StartCase{" 300 ", " 5", "-", ""},
                    StartCase{"-", "-", "", "--filters \"\": the filters are 1 to 8"},
                    StartCase{"+300", "-", "-", "--address \"+300\""},
                    StartCase{"0x300", "-", "-", "--address \"0x300\": an address is hexadecimal digits"},
                    StartCase{"", "-", "-", "--address \"\""}, StartCase{"3G0", "-", "-", "--address \"3G0\""},
                    StartCase{"-", "8", "-", "--irq \"8\": the levels are 2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15"},
                    StartCase{"-", "IRQ", "-", "--irq \"IRQ\""}, StartCase{"-", "-", "0,3", "--filters \"0,3\""},
                    StartCase{"-", "-", "1,,3", "--filters \"1,,3\""}, StartCase{"-", "-", "9", "--filters \"9\""},
                    StartCase{"-", "-", "one", "the filters are 1 to 8, separated by commas"}),
    StartName);

// Settings made at start go through the same rules as typing them.
TEST(StartSettings, AreMadeAsIfTyped)
{
  TMainForm form;
  form.ApplyStartSettings(
      CheckStartSettings(QStringLiteral("123"), QStringLiteral("IRQ10"), QStringLiteral("8,1"), std::nullopt));
  EXPECT_EQ(form.BaseBA->BaseAddressStr(), "120");
  EXPECT_EQ(form.AddressCorrection(), "123 is not a multiple of 4: set to 120");
  EXPECT_EQ(form.IRQBox->ItemIndex(), 7);
  ASSERT_NE(form.IRQJumpers()[7], nullptr);
  for (int index = 1; index <= 11; ++index)
    EXPECT_EQ(form.IRQJumpers()[index]->Closed(), index == 7) << index;
  EXPECT_EQ(form.FilterDips->BinaryValueStr(), "10000001");
  EXPECT_TRUE(form.FilterChecks[0]->Checked());
  EXPECT_TRUE(form.FilterChecks[7]->Checked());
}

namespace {

// The program as built beside the test suites; "" when it is not there.
QString ProgramPath()
{
  const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/../Settings");
  return QFile::exists(path) ? path : QString();
}

struct ProgramRun {
  int status;
  QString errors;
};

constexpr int kRunLimitMs = 30000;

ProgramRun Finished(QProcess &process)
{
  if (!process.waitForFinished(kRunLimitMs)) {
    process.kill();
    process.waitForFinished();
    return {-1, QStringLiteral("did not end within %1 ms").arg(kRunLimitMs)};
  }
  if (process.exitStatus() != QProcess::NormalExit)
    return {-1, QStringLiteral("ended by a signal: ") + QString::fromLocal8Bit(process.readAllStandardError())};
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

QProcessEnvironment WithoutDisplay()
{
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  // No kernel tables to read: what this machine's devices use is no part of
  // what these runs print.
  environment.insert("SETTINGS_PROC_DIR", QCoreApplication::applicationDirPath() + "/no-kernel-tables");
  return environment;
}

// Runs the program without any display to open.
ProgramRun RunProgram(const QStringList &arguments, QProcessEnvironment environment = WithoutDisplay())
{
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(ProgramPath(), arguments);
  return Finished(process);
}

// Runs a shell script with the program's path in $0, for what a shell does
// best: limits, bytes that are not text, namespaces. $1... are arguments.
ProgramRun RunScript(const QString &script, const QStringList &arguments = {})
{
  QProcess process;
  process.setProcessEnvironment(WithoutDisplay());
  process.start(QStringLiteral("/bin/sh"), QStringList{"-c", script, ProgramPath()} + arguments);
  return Finished(process);
}

QByteArray ContentsOf(const QString &path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString &path, const QByteArray &contents)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

QStringList NamesIn(const QTemporaryDir &dir)
{
  return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(SheetFromTheCommandLine, IsWrittenWithoutADisplay)
{
  if (ProgramPath().isEmpty())
    GTEST_SKIP() << "the program is not built beside the tests";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("out.pdf");
  const ProgramRun run = RunProgram({"--address", "123", "--irq", "5", "--filters", "1,3", "--sheet", pdf});
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  // The address went through the typing rules, which say what they did.
  EXPECT_TRUE(run.errors.contains("--address 123: 123 is not a multiple of 4: set to 120")) << run.errors.toStdString();
  EXPECT_EQ(PageCount(pdf), 1);
  const QString text = QString::fromUtf8(Poppler("pdftotext", {"-layout", pdf, "-"}));
  for (const char *words :
       {"Base address: 120 (hexadecimal)", "IRQ level: 5", "Filters on: 1 (lever F0), 3 (lever F2)"})
    EXPECT_TRUE(text.contains(words)) << words << " not in:\n" << text.toStdString();
}

TEST(SheetFromTheCommandLine, BadValuesEndWithStatus2AndSayWhy)
{
  if (ProgramPath().isEmpty())
    GTEST_SKIP() << "the program is not built beside the tests";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("never.pdf");
  const ProgramRun run = RunProgram({"--address", "0x300", "--filters", "9", "--sheet", pdf});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.errors.contains("Settings: --address \"0x300\": an address is hexadecimal digits"))
      << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("Settings: --filters \"9\": the filters are 1 to 8")) << run.errors.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
  // A sheet that cannot be written is a failed start, said on standard error.
  const ProgramRun unwritable = RunProgram({"--sheet", dir.filePath("no such folder/out.pdf")});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_TRUE(unwritable.errors.contains("Cannot write")) << unwritable.errors.toStdString();
}

// A run that succeeds says nothing, whatever the platform has to say about
// itself.
TEST(SheetFromTheCommandLine, ASuccessfulRunPrintsNothing)
{
  QTemporaryDir dir;
  const ProgramRun run = RunProgram({"--address", "300", "--irq", "5", "--sheet", dir.filePath("out.pdf")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, QString());
  EXPECT_EQ(PageCount(dir.filePath("out.pdf")), 1);
}

// Every way a write can fail part way is reported, in one line and status 1,
// and the sheet that was there is kept.
TEST(SheetFromTheCommandLine, AFailedWriteIsReportedAndKeepsTheOldSheet)
{
  const ProgramRun full = RunProgram({"--sheet", "/dev/full"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.errors, "Settings: Cannot write /dev/full: No space left on device\n");

  QTemporaryDir dir;
  const QString sheet = dir.filePath("sheet.pdf");
  Put(sheet, "the sheet kept with the machine");
  // A file size limit stops the write at 8 KiB, half way through the page.
  const ProgramRun limited = RunScript(QStringLiteral("ulimit -f 8; exec \"$0\" --sheet \"$1\""), {sheet});
  EXPECT_EQ(limited.status, 1);
  EXPECT_EQ(limited.errors, "Settings: Cannot write " + sheet + ": File too large\n");
  EXPECT_EQ(ContentsOf(sheet), "the sheet kept with the machine");
  EXPECT_EQ(NamesIn(dir), QStringList{"sheet.pdf"});
}

// A disk that fills up: a small memory file system, mounted where no
// privilege is needed (a namespace of the test's own).
TEST(SheetFromTheCommandLine, AFullDiskIsReportedAndKeepsTheOldSheet)
{
  QTemporaryDir dir;
  const QString disk = dir.filePath("disk");
  ASSERT_TRUE(QDir().mkpath(disk));
  const QString script =
      QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 99\n"
                     "printf 'the sheet kept with the machine' > \"$1/sheet.pdf\"\n"
                     // Fill the disk, leaving less room than a sheet takes.
                     "head -c 56k /dev/zero > \"$1/filler\" 2>/dev/null\n"
                     "\"$0\" --sheet \"$1/sheet.pdf\"; status=$?\n"
                     "echo \"status $status\" >&2; cat \"$1/sheet.pdf\" >&2; echo >&2; ls -A \"$1\" >&2\n");
  const ProgramRun run = RunScript(QStringLiteral("exec unshare -rm /bin/sh -c \"$1\" \"$0\" \"$2\""), {script, disk});
  if (run.status == 99 || run.errors.contains("unshare: "))
    GTEST_SKIP() << "no mount namespace here: " << run.errors.toStdString();
  EXPECT_EQ(run.errors, "Settings: Cannot write " + disk +
                            "/sheet.pdf: No space left on device\n"
                            "status 1\nthe sheet kept with the machine\nfiller\nsheet.pdf\n");
}

// Stopped at any moment, the program leaves the old sheet or the new one,
// whole, and nothing else.
TEST(SheetFromTheCommandLine, KilledAtAnyMomentLeavesAWholeSheet)
{
  QTemporaryDir dir;
  const QString sheet = dir.filePath("sheet.pdf");
  Put(sheet, "the sheet kept with the machine");
  constexpr int kRuns = 24, kStepMs = 4;
  int replaced = 0;
  for (int run = 0; run < kRuns; ++run) {
    QProcess process;
    process.setProcessEnvironment(WithoutDisplay());
    process.start(ProgramPath(), {"--sheet", sheet});
    ASSERT_TRUE(process.waitForStarted());
    QThread::msleep(run * kStepMs);
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(kRunLimitMs));
    const QByteArray now = ContentsOf(sheet);
    if (now != "the sheet kept with the machine") {
      ++replaced;
      EXPECT_TRUE(now.startsWith("%PDF-") && now.trimmed().endsWith("%%EOF")) << "run " << run;
      EXPECT_EQ(PageCount(sheet), 1) << "run " << run;
      Put(sheet, "the sheet kept with the machine");
    }
    EXPECT_EQ(NamesIn(dir), QStringList{"sheet.pdf"}) << "run " << run;
  }
  // The runs stop the program before, during and after its write.
  EXPECT_LT(replaced, kRuns);
}

TEST(SheetFromTheCommandLine, TakesTheLongestNameTheFileSystemTakes)
{
  QTemporaryDir dir;
  const QString longest = QString(251, QLatin1Char('a')) + ".pdf";
  const ProgramRun run = RunProgram({"--sheet", dir.filePath(longest)});
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(PageCount(dir.filePath(longest)), 1);
  EXPECT_EQ(NamesIn(dir), QStringList{longest});
}

// The program started with its standard output on outputEnd (when given) and
// its errors into a file; the reader reads and leaves. The status, or -1
// with the signal that ended it.
ProgramRun RunToAReaderThatLeaves(const QStringList &arguments, int readEnd, int outputEnd)
{
  QTemporaryDir dir;
  const QByteArray errors = QFile::encodeName(dir.filePath("errors"));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outputEnd >= 0)
    posix_spawn_file_actions_adddup2(&actions, outputEnd, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<QByteArray> strings{QFile::encodeName(ProgramPath())};
  for (const QString &argument : arguments)
    strings.push_back(QFile::encodeName(argument));
  std::vector<char *> argv, envp;
  for (QByteArray &string : strings)
    argv.push_back(string.data());
  argv.push_back(nullptr);
  std::vector<QByteArray> environment;
  for (const QString &pair : WithoutDisplay().toStringList())
    environment.push_back(pair.toLocal8Bit());
  for (QByteArray &pair : environment)
    envp.push_back(pair.data());
  envp.push_back(nullptr);
  pid_t program = 0;
  const int spawned = posix_spawn(&program, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (outputEnd >= 0)
    close(outputEnd);
  if (spawned != 0) {
    close(readEnd);
    return {-1, QStringLiteral("could not start: ") + std::strerror(spawned)};
  }
  ReadAHundredBytesAndLeave(readEnd);
  int status = 0;
  waitpid(program, &status, 0);
  if (!WIFEXITED(status))
    return {-1, QStringLiteral("ended by signal %1").arg(WTERMSIG(status))};
  return {WEXITSTATUS(status), QString::fromLocal8Bit(ContentsOf(dir.filePath("errors")))};
}

// A pipe whose reader has gone is a failed write like any other: one line,
// status 1, never the end by SIGPIPE without a word.
TEST(SheetFromTheCommandLine, APipeWhoseReaderLeftIsAFailedWrite)
{
  QTemporaryDir dir;
  const QString fifo = dir.filePath("ff");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const int fifoReader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(fifoReader, 0);
  ASSERT_GE(fcntl(fifoReader, F_SETPIPE_SZ, kPipePage), 0);
  const ProgramRun named = RunToAReaderThatLeaves({"--address", "310", "--sheet", fifo}, fifoReader, -1);
  EXPECT_EQ(named.status, 1) << named.errors.toStdString();
  EXPECT_EQ(named.errors, "Settings: Cannot write " + fifo + ": Broken pipe\n");

  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  ASSERT_GE(fcntl(ends[0], F_SETPIPE_SZ, kPipePage), 0);
  const ProgramRun output = RunToAReaderThatLeaves({"--address", "300", "--sheet", "/dev/stdout"}, ends[0], ends[1]);
  EXPECT_EQ(output.status, 1) << output.errors.toStdString();
  EXPECT_EQ(output.errors, "Settings: Cannot write /dev/stdout: Broken pipe\n");
}

TEST(SheetFromTheCommandLine, KeepsTheBytesOfANameThatIsNotUtf8)
{
  QTemporaryDir dir;
  const ProgramRun run =
      RunScript(QStringLiteral("cd \"$1\" && exec \"$0\" --sheet \"$(printf '\\377\\376.pdf')\""), {dir.path()});
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  // The folder holds exactly the one file, under the bytes given: Qt's own
  // listing cannot read such a name, the shell's can.
  EXPECT_EQ(RunScript(QStringLiteral("cd \"$1\" && test -s \"$(printf '\\377\\376.pdf')\" && "
                                     "test \"$(ls -A | wc -l)\" -eq 1"),
                      {dir.path()})
                .status,
            0);
  // Messages show the bytes, escaped.
  const ProgramRun refused =
      RunScript(QStringLiteral("cd \"$1\" && exec \"$0\" --sheet \"$(printf 'no\\377/\\376.pdf')\""), {dir.path()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.errors, "Settings: Cannot write no\\xFF/\\xFE.pdf: No such file or directory\n");
  // Qt cannot remove a name it cannot read.
  std::filesystem::remove_all(dir.path().toStdString());
}

// Memory running out, while the page is written or anywhere before, is
// reported like any other failure: one line saying so and status 1, never a
// crash or an abort. The limits are tried from tight to loose, in steps small
// enough that some cut in while the page is drawn or written; tighter ones
// stop the program earlier (or keep the system from loading it at all,
// status 127), looser ones let it write. tools/memory-sweep.sh runs the same
// limits many times over.
TEST(SheetFromTheCommandLine, MemoryRunningOutIsReported)
{
  // The sanitizer reserves terabytes of address space for itself.
  if (testsupport::AddressSanitized)
    GTEST_SKIP() << "a limit on the address space cannot run under AddressSanitizer";
  QTemporaryDir dir;
  const QString sheet = dir.filePath("sheet.pdf");
  const QString report = "Settings: Cannot write " + sheet + ": not enough memory\n";
  constexpr int kLoosest = 400000, kStep = 5000; // KiB of address space
  constexpr int kCannotLoad = 127;
  bool reported = false;
  for (int limit = 60000; limit <= kLoosest; limit += kStep) {
    const ProgramRun run = RunScript(QStringLiteral("ulimit -v %1; exec \"$0\" --address 300 --sheet \"$1\"").arg(limit),
                                     {sheet});
    ASSERT_GE(run.status, 0) << "limit " << limit << " KiB: " << run.errors.toStdString();
    EXPECT_TRUE(run.status == 0 || run.status == 1 || run.status == kCannotLoad) << "limit " << limit;
    // Other libraries may say what they could not do; the program says one
    // line of its own, that memory ran out. (A library that runs out while
    // the system loads it ends the process itself, saying so, before the
    // program starts.)
    const QStringList own = run.errors.split('\n').filter(QRegularExpression("^Settings: "));
    if (run.status == 1 && !(own.isEmpty() && run.errors.contains("out of memory", Qt::CaseInsensitive))) {
      EXPECT_EQ(own.size(), 1) << "limit " << limit << ": " << run.errors.toStdString();
      EXPECT_TRUE(own.value(0).contains("not enough memory", Qt::CaseInsensitive))
          << "limit " << limit << ": " << run.errors.toStdString();
    }
    if (run.errors == report) {
      reported = true;
      EXPECT_EQ(run.status, 1);
    }
    if (run.status == 0 && reported)
      break;
  }
  EXPECT_TRUE(reported) << "no limit ran out while the page was written";
}

// A run that opens no window needs no display: one that would never answer
// does not hold it.
TEST(SheetFromTheCommandLine, ASilentDisplayDoesNotHoldIt)
{
  QTemporaryDir dir;
  // An X server's socket that takes connections and never answers.
  const QString sockets = QStringLiteral("/tmp/.X11-unix");
  QDir().mkpath(sockets);
  int number = 900;
  while (QFile::exists(QStringLiteral("%1/X%2").arg(sockets).arg(number)))
    ++number;
  const QString path = QStringLiteral("%1/X%2").arg(sockets).arg(number);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", qPrintable(path));
  ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0) << std::strerror(errno);
  ASSERT_EQ(::listen(socket, 16), 0);
  QProcessEnvironment environment = WithoutDisplay();
  environment.insert("DISPLAY", QStringLiteral(":%1").arg(number));
  const ProgramRun run = RunProgram({"--sheet", dir.filePath("out.pdf")}, environment);
  ::close(socket);
  QFile::remove(path);
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(PageCount(dir.filePath("out.pdf")), 1);
}
