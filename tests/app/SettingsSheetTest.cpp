// The settings sheet: one page that states each setting in words and shows
// the three pictures large, drawn afresh rather than copied from the screen;
// and the same sheet from the command line without a display.

#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TSettingsSheet.h"
#include "SetupCtrls/TTwoJumper.h"
#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Exceptions.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A poppler tool's standard output; fails the test when it does not run.
QByteArray Poppler(const QString &tool, const QStringList &arguments)
{
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " failed (poppler-utils installed?): "
                  << process.readAllStandardError().toStdString();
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
    const TStartSettings settings = CheckStartSettings(QStringLiteral("300"), QStringLiteral("5"),
                                                       QStringLiteral("1,3"), std::nullopt);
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
  form.WriteSettingsSheet(pdf);
  EXPECT_EQ(PageCount(pdf), 1);
  const QString text = QString::fromUtf8(Poppler("pdftotext", {"-layout", pdf, "-"}));
  for (const QString &words : {QStringLiteral("QRL-8 settings"), QStringLiteral("Base address: 300 (hexadecimal)"),
                               QStringLiteral("IRQ level: 5"), QStringLiteral("Filters on: 1, 3"),
                               QStringLiteral("Date: ") + QDate::currentDate().toString(Qt::ISODate)})
    EXPECT_TRUE(text.contains(words)) << words.toStdString() << " not in:\n" << text.toStdString();
}

TEST_F(SettingsSheet, NothingSetIsSaidInWords)
{
  TMainForm fresh;
  const QString pdf = dir.filePath("fresh.pdf");
  fresh.WriteSettingsSheet(pdf);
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
  form.WriteSettingsSheet(pdf);
  const QImage page = Rasterised(pdf, dir.filePath("pictures"));
  ASSERT_FALSE(page.isNull());
  const TSettingsSheet::TPlacement at = sheetOf().Placement();

  const QImage row = form.IRQPanel->grab(QRect(23, 48, 11 * 17 + 1, 34)).toImage().convertToFormat(QImage::Format_RGB32);
  const struct {
    const char *name;
    QImage screen;
    QPoint origin;
    int scale;
  } pictures[] = {
      {"address switch", form.BaseBA->grab().toImage().convertToFormat(QImage::Format_RGB32), at.Address,
       TSettingsSheet::SwitchScale},
      {"filter switch", form.FilterDips->grab().toImage().convertToFormat(QImage::Format_RGB32), at.Filters,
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
}

TEST_F(SettingsSheet, AFileThatCannotBeWrittenIsAnError)
{
  EXPECT_THROW(form.WriteSettingsSheet(dir.filePath("no such folder/sheet.pdf")), toolkit::Exception);
}

struct StartCase {
  const char *address, *irq, *filters;
  const char *error; // a part of the message; "" for none
};

std::string StartName(const testing::TestParamInfo<StartCase> &info)
{
  return testsupport::CaseName((std::string(info.param.address) + " " + info.param.irq + " " + info.param.filters)
                                   .c_str()) +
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
                    StartCase{"50", "none", "none", ""}, StartCase{"-", "-", "", ""},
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
  form.ApplyStartSettings(CheckStartSettings(QStringLiteral("123"), QStringLiteral("IRQ10"),
                                             QStringLiteral("8,1"), std::nullopt));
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

// Runs the program without any display to open.
ProgramRun RunProgram(const QStringList &arguments)
{
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  process.setProcessEnvironment(environment);
  process.start(ProgramPath(), arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
    return {-1, QStringLiteral("did not end normally")};
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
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
  for (const char *words : {"Base address: 120 (hexadecimal)", "IRQ level: 5", "Filters on: 1, 3"})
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
  EXPECT_TRUE(run.errors.contains("Settings: --address \"0x300\": an address is hexadecimal digits")) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("Settings: --filters \"9\": the filters are 1 to 8")) << run.errors.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
  // A sheet that cannot be written is a failed start, said on standard error.
  const ProgramRun unwritable = RunProgram({"--sheet", dir.filePath("no such folder/out.pdf")});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_TRUE(unwritable.errors.contains("Cannot write")) << unwritable.errors.toStdString();
}
