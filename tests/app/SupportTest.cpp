#include "LLKRXWDM/LLKRXWDM.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPCIForm.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "SetupCtrls/TTechForm.h"
#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/platform/TimerWindow.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/Label.h"
#include "toolkit/stdctrls/Memo.h"
#include "toolkit/stdctrls/RichEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

const char *const MainWindowHelpText =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
    "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
    "\\red255\\green64\\blue64;}"
    "\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n"
    "{\\b Korvex QRL-8 Series Settings Program}\\par\\par\\fs24\r\n"
    "This program will help you configure the option jumpers and settings associated with this product. You should "
    "have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
    "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional features "
    "of the product family.\\par\\par\r\n"
    "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually controlling the "
    "hardware device. Run this settings program again once the card is installed. "
    "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the {\\cf3 "
    "calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, {\\cf2 "
    "features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. "
    "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n"
    "}";

const char *const NoteParagraph =
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration options for each "
    "port are handled identically; this program only shows the setup once, but you need to perform this setup for "
    "each group of options on your device.\\par\\par\r\n";

// The main window, shown and active as at start-up.
class Support : public testing::Test {
protected:
  void SetUp() override
  {
    sinceShow.start();
    form.Show();
    form.Surface()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
  }
  void TearDown() override { TTimerWindow::SetTimerLimit(TTimerWindow::DefaultTimerLimit); }

  TSetupSupporter &sup() { return *form.SetSup; }

  TMainForm form;
  // Started before the window shows, so before its activation starts the
  // timer: a lower bound for the instructions' delay that load cannot break.
  QElapsedTimer sinceShow;
};

struct TextCase {
  const char *name;
  void (*change)(TSetupSupporter &);
  const char *title;  // what replaces "Korvex QRL-8 Series" in the help title
  const char *header; // the header label's text
  bool note;
};

void PrintTo(const TextCase &c, std::ostream *out)
{
  *out << c.name;
}

class SupportTexts : public Support, public testing::WithParamInterface<TextCase> {};

} // namespace

// The help text byte for byte, for the main window's settings and for each
// setting that changes it; the header beside it.
TEST_P(SupportTexts, AreComposedFromTheSettings)
{
  const TextCase &c = GetParam();
  c.change(sup());
  QString expected = QString::fromLatin1(MainWindowHelpText);
  expected.replace("Korvex QRL-8 Series", QString::fromUtf8(c.title));
  if (c.note)
    expected.insert(expected.size() - 1, QString::fromLatin1(NoteParagraph));
  EXPECT_EQ(sup().HelpText(), expected);
  EXPECT_EQ(sup().HeaderText(), QString::fromUtf8(c.header));
}

INSTANTIATE_TEST_SUITE_P(Settings, SupportTexts,
                         testing::Values(TextCase{"MainWindow", [](TSetupSupporter &) {}, "Korvex QRL-8 Series",
                                                  "QRL-8 Series Settings Program", false},
                                         TextCase{"NoSeries", [](TSetupSupporter &s) { s.bSeries = false; },
                                                  "Korvex QRL-8", "QRL-8 Settings Program", false},
                                         TextCase{"CardNameB",
                                                  [](TSetupSupporter &s) {
                                                    s.CardNameB = "QRL-8B";
                                                    s.UseCardNameB = true;
                                                  },
                                                  "Korvex QRL-8B Series", "QRL-8B Series Settings Program", false},
                                         TextCase{"MultiPort", [](TSetupSupporter &s) { s.MultiPort = true; },
                                                  "Korvex QRL-8 Series", "QRL-8 Series Settings Program", true},
                                         // A brace or backslash in a name cannot change the document.
                                         TextCase{"NamesAreEscaped",
                                                  [](TSetupSupporter &s) {
                                                    s.CompanyName = "K{\\par}";
                                                    s.CardNameA = "Q\xC3\xA9";
                                                  },
                                                  "K\\{\\\\par\\} Q\\u233? Series", "Q\xC3\xA9 Series Settings Program",
                                                  false}),
                         [](const testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

TEST(SupportScaling, TheHelpWindowGrowsOnLargeScreensOnly)
{
  EXPECT_DOUBLE_EQ(TSetupSupporter::HelpScale(1024, 768), 1.28);
  EXPECT_DOUBLE_EQ(TSetupSupporter::HelpScale(800, 600), 1.0);
  EXPECT_DOUBLE_EQ(TSetupSupporter::HelpScale(640, 480), 1.0);
  EXPECT_DOUBLE_EQ(TSetupSupporter::HelpScale(1600, 900), 2.0);
}

// The first activation builds the header and both windows, once; the
// instructions come up by themselves about 100 ms later, once.
TEST_F(Support, FirstActivationBuildsOnceAndTheInstructionsComeUpOnce)
{
  ASSERT_TRUE(QTest::qWaitFor([&] { return sup().HelpForm && sup().HelpForm->Visible(); }, 2000));
  EXPECT_GE(sinceShow.elapsed(), TSetupSupporter::TimerIntervalMs - TTimerWindow::MinimumElapseMs);
  EXPECT_FALSE(sup().HelpPending());
  ASSERT_NE(sup().HeaderLabel, nullptr);
  EXPECT_EQ(sup().HeaderLabel->Caption(), "QRL-8 Series Settings Program");
  EXPECT_EQ(sup().HelpForm->Caption(), "Instructions for Settings utility");
  ASSERT_NE(sup().TechForm, nullptr);
  EXPECT_FALSE(sup().TechForm->Visible());
  EXPECT_EQ(sup().TechForm->TechMemo->Lines().size(), 3);
  EXPECT_TRUE(sup().TechForm->TechMemo->Lines().at(0).contains("Korvex stands ready"));

  // Hidden and activated again: nothing is built again, nothing comes up.
  THelpForm *help = sup().HelpForm;
  help->SetVisible(false);
  TForm other;
  other.Show();
  other.Surface()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other.Surface()));
  form.Surface()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
  QTest::qWait(300); // three ticks' time: the window must stay hidden
  EXPECT_FALSE(help->Visible());
  EXPECT_EQ(sup().HelpForm, help);
  EXPECT_EQ(form.findChildren<THelpForm *>().size(), 1);
}

TEST_F(Support, EnterAndEscPressStartEscPressesClose)
{
  ASSERT_TRUE(QTest::qWaitFor([&] { return sup().HelpForm && sup().HelpForm->Visible(); }, 2000));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    THelpForm *help = sup().HelpForm;
    help->SetVisible(true);
    help->Surface()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help->Surface()));
    QTest::keyClick(help->Surface(), key);
    EXPECT_FALSE(help->Visible()) << "key " << key;
    // Start opened the first circle's window, pinned.
    ASSERT_NE(form.BaseHighlight->Popup(), nullptr);
    EXPECT_TRUE(form.BaseHighlight->Popup()->Visible());
    EXPECT_TRUE(form.BaseHighlight->Pinned());
    form.BaseHighlight->Popup()->Close();
  }
  form.TechnicalSupport1Click(nullptr);
  TTechForm *tech = sup().TechForm;
  ASSERT_TRUE(tech->Visible());
  tech->Surface()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(tech->Surface()));
  QTest::keyClick(tech->Surface(), Qt::Key_Escape);
  EXPECT_FALSE(tech->Visible());
  form.Howtousethisprogram1Click(nullptr);
  EXPECT_TRUE(sup().HelpForm->Visible());
}

namespace {

// Whether the control named name gets the keys within a second or two.
bool focusComesTo(const QString &name)
{
  const bool came = QTest::qWaitFor([&] { return testsupport::FocusedControlName() == name; });
  if (!came)
    ADD_FAILURE() << "the focus is on " << testsupport::FocusedControlName().toStdString() << ", not on "
                  << name.toStdString();
  return came;
}

} // namespace

// The instructions come up with Start to press, and start over each time
// they are shown: from the top of the text, with Start to press again,
// wherever the user left them.
TEST_F(Support, TheInstructionsStartOverEachTimeTheyAreShown)
{
  ASSERT_TRUE(QTest::qWaitFor([&] { return sup().HelpForm && sup().HelpForm->Visible(); }, 2000));
  THelpForm *help = sup().HelpForm;
  EXPECT_TRUE(focusComesTo("StartButton"));
  auto *text = help->HelpRich->Surface()->findChild<QTextEdit *>();
  ASSERT_NE(text, nullptr);
  QScrollBar *bar = text->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the text fits: nothing to scroll";
  text->setFocus();
  bar->setValue(bar->maximum());
  help->Close();
  form.Howtousethisprogram1Click(nullptr);
  help->Surface()->activateWindow();
  EXPECT_EQ(bar->value(), bar->minimum());
  ASSERT_TRUE(focusComesTo("StartButton"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(help->Visible()) << "Space did not press Start";
}

// Technical Support comes up with Close to press: Space or Enter puts it
// away at once.
TEST_F(Support, TechnicalSupportComesUpWithCloseToPress)
{
  ASSERT_TRUE(QTest::qWaitFor([&] { return sup().HelpForm && sup().HelpForm->Visible(); }, 2000));
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    // The Help menu is the main window's.
    form.Surface()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
    form.TechnicalSupport1Click(nullptr);
    TTechForm *tech = sup().TechForm;
    ASSERT_NE(tech, nullptr);
    tech->Surface()->activateWindow();
    ASSERT_TRUE(focusComesTo("CloseButton"));
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_FALSE(tech->Visible()) << "key " << key;
  }
}

// A refused timer is reported with its message; the instructions then do not
// come up by themselves.
TEST(SupportTimer, ARefusedTimerIsReported)
{
  TTimerWindow::SetTimerLimit(0);
  testsupport::TakeReportedErrors();
  {
    TMainForm form;
    form.Show();
    form.Surface()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TakeReportedErrors(), QStringList({"Not enough timers available"}));
    EXPECT_TRUE(form.SetSup->HelpPending());
    ASSERT_NE(form.SetSup->HelpForm, nullptr);
    QTest::qWait(250);
    EXPECT_FALSE(form.SetSup->HelpForm->Visible());
  }
  TTimerWindow::SetTimerLimit(TTimerWindow::DefaultTimerLimit);
}

// Without a board picture panel on its owner, Start only hides the window.
TEST(SupportStart, WithoutABoardOnlyHides)
{
  TForm owner;
  auto *help = new THelpForm(&owner);
  help->Build("{\\rtf1 Nothing to open.}", 1.0);
  owner.Show();
  help->Show();
  ASSERT_TRUE(help->Visible());
  help->StartButton->Click();
  EXPECT_FALSE(help->Visible());
  EXPECT_TRUE(owner.Visible());
}

namespace {

// The main window with a card handler, settings changed by change, before
// its first activation.
struct CardListWindow {
  explicit CardListWindow(std::function<QString(int)> line, void (*change)(TSetupSupporter &) = nullptr)
  {
    if (change)
      change(*form.SetSup);
    form.SetSup->OnGetCardString = [this, line](QObject *sender, int index) {
      EXPECT_EQ(sender, form.SetSup);
      asked.append(index);
      return line(index);
    };
    form.Show();
    form.Surface()->activateWindow();
  }
  bool built()
  {
    return QTest::qWaitFor([&] { return form.SetSup->PCIForm != nullptr; }, 2000);
  }

  TMainForm form;
  QList<int> asked;
};

struct CardCase {
  const char *name;
  int count;
  QStringList answers; // the handler's line for each card index
  QStringList lines;   // the memo's lines
  const char *header;
  QList<int> asked;
  void (*change)(TSetupSupporter &) = nullptr;
  const char *menuEntry = "Display QRL-8 Cards Installed";
  const char *caption = "QRL-8 Cards installed";
};

void PrintTo(const CardCase &c, std::ostream *out)
{
  *out << c.name;
}

class SupportCards : public testing::TestWithParam<CardCase> {};

} // namespace

// With a card handler: "Display QRL-8 Cards Installed" heads the File menu,
// the installed-cards window shows at once, and the help text tells of it.
TEST(SupportCardList, AddsTheMenuEntryTheWindowAndTheSentence)
{
  CardListWindow window([](int) { return QString(); });
  ASSERT_TRUE(window.built());
  TMenuItem *file = window.form.File1;
  ASSERT_EQ(file->Count(), 5);
  EXPECT_EQ(file->Items(0)->Caption(), "Display QRL-8 Cards Installed");
  EXPECT_EQ(file->Items(0)->objectName(), "DisplayPCI");
  EXPECT_EQ(file->Items(1), window.form.SaveSettingsSheet1);
  EXPECT_EQ(file->Items(2), window.form.Print1);
  EXPECT_EQ(file->Items(3), window.form.PrintPreview1);
  EXPECT_EQ(file->Items(4), window.form.Exit2);
  EXPECT_EQ(window.form.SetSup->PCIForm->Caption(), "QRL-8 Cards installed");
  EXPECT_TRUE(window.form.SetSup->PCIForm->Visible());
  EXPECT_TRUE(window.form.SetSup->HelpText().endsWith(
      "To see a list of QRL-8 cards installed, click \"Display QRL-8 Cards Installed\" under the File "
      "menu.\\par\\par\r\n}"));
  window.form.SetSup->PCIForm->SetVisible(false);
  file->Items(0)->Click();
  EXPECT_TRUE(window.form.SetSup->PCIForm->Visible());
}

// The installed-cards window comes up with Close to press: Space puts it
// away at once.
TEST(SupportCardList, TheWindowComesUpWithCloseToPress)
{
  CardListWindow window([](int) { return QString(); });
  ASSERT_TRUE(window.built());
  // The instructions come up by themselves and take the keys first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.form.SetSup->HelpForm->Visible(); }));
  TPCIForm *cards = window.form.SetSup->PCIForm;
  cards->Surface()->activateWindow();
  ASSERT_TRUE(focusComesTo("CloseButton"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(cards->Visible());
}

// The card lines, from the count the driver library gives, and the names
// the card list shows. Registered only where the test stand-in of the
// library is on the library path (tests/CMakeLists.txt).
TEST_P(SupportCards, FollowTheCountAndTheHandler)
{
  const CardCase &c = GetParam();
  qputenv("KRXWDM_STANDIN_CARDS", QByteArray::number(c.count));
  LLKRXWDM::LoadDriverLibrary();
  ASSERT_TRUE(LLKRXWDM::DriverLoaded()) << "the stand-in driver library is not on the library path";
  CardListWindow window([&](int index) { return c.answers.value(index); }, c.change);
  ASSERT_TRUE(window.built());
  EXPECT_EQ(window.asked, c.asked);
  TSetupSupporter &sup = *window.form.SetSup;
  EXPECT_EQ(sup.PCIForm->PCIMemo->Lines(), c.lines);
  EXPECT_EQ(sup.HeaderLabel->Caption(), QString::fromLatin1(c.header));
  EXPECT_EQ(window.form.File1->Items(0)->Caption(), QString::fromLatin1(c.menuEntry));
  EXPECT_EQ(sup.PCIForm->Caption(), QString::fromLatin1(c.caption));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SupportCards,
    testing::Values(CardCase{"ThreeCards", 3, {"A", "", "C"}, {"A", "C"}, "QRL-8 Series Settings Program", {0, 1, 2}},
                    // Cards counted, but no line to show for any of them: none found.
                    CardCase{
                        "EveryLineEmpty", 3, {"", "", ""}, {"No Card Found"}, "No QRL-8 Series Card Found", {0, 1, 2}},
                    CardCase{"NoCard", 0, {"A"}, {"No Card Found"}, "No QRL-8 Series Card Found", {}},
                    CardCase{"NegativeCount", -1, {"A"}, {"No Card Found"}, "No QRL-8 Series Card Found", {}},
                    CardCase{"NoCardWithoutSeries",
                             0,
                             {"A"},
                             {"No Card Found"},
                             "No QRL-8 Found",
                             {},
                             [](TSetupSupporter &s) { s.bSeries = false; }},
                    CardCase{"CardNameB",
                             3,
                             {"A", "", "C"},
                             {"A", "C"},
                             "QRL-8B Series Settings Program",
                             {0, 1, 2},
                             [](TSetupSupporter &s) {
                               s.CardNameB = "QRL-8B";
                               s.UseCardNameB = true;
                             },
                             "Display QRL-8B Cards Installed",
                             "QRL-8B Cards installed"}),
    [](const testing::TestParamInfo<CardCase> &info) { return std::string(info.param.name); });
