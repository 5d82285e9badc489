// Message boxes: the buttons and icon the flags ask for, the answer the
// pressed button gives, a box kept on top, modal and brought to the front,
// and the hook that answers in the user's place.

#include "TestSupport.h"
#include "toolkit/core/QueuedCall.h"
#include "toolkit/forms/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

// What the user does in the box: presses a button, or a key.
struct Press {
  // NoButton means that the key is pressed instead.
  QMessageBox::StandardButton button = QMessageBox::NoButton;
  Qt::Key key = Qt::Key_unknown;
};

// One call and its outcome: flags go in, buttons and icon are what the box must show, and answer
// is the ID returned after the press.
struct BoxCase {
  const char *description;
  unsigned flags;
  QMessageBox::StandardButtons buttons;
  QMessageBox::Icon icon;
  Press press;
  int answer;
};

void PrintTo(const BoxCase &row, std::ostream *out)
{
  *out << row.description;
}

// The box as the user saw it.
struct SeenBox {
  // Stays false if no box came up; the other fields then hold only their defaults, so tests assert
  // this one first.
  bool shown = false;
  QString title, text;
  QMessageBox::StandardButtons buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool onTop = false;
  bool modal = false;
  bool active = false;
  bool plainText = false;
};

// Null when no modal window is open, or when the open one is not a message box.
QMessageBox *shownBox()
{
  return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// Queues the user's part: waits for the box, notes it, and presses.
void answerWhenShown(SeenBox &seen, Press press)
{
  // MessageBox returns only after an answer, so the user's part is queued beforehand and runs from
  // the event loop while the caller waits. seen is held by reference and must outlive the queued
  // call; press is copied.
  QueueCall(nullptr, [&seen, press] {
    // The queued call may run before the box is up, so it keeps processing events until it is; on
    // a timeout seen.shown stays false.
    if (!QTest::qWaitFor([] { return shownBox() != nullptr; }))
      return;
    QMessageBox *box = shownBox();
    seen.shown = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.plainText = box->textFormat() == Qt::PlainText;
    seen.buttons = box->standardButtons();
    seen.icon = box->icon();
    seen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    seen.modal = box->windowModality() == Qt::ApplicationModal;
    // Activation comes from the window system some time after the box is shown, so it is waited
    // for. Everything is noted before the press, which closes the box.
    seen.active = QTest::qWaitFor([box] { return box->isActiveWindow(); });
    if (press.button != QMessageBox::NoButton)
      box->button(press.button)->click();
    else
      QTest::keyClick(box, press.key);
  });
}

class MessageBoxCases : public testing::TestWithParam<BoxCase> {};

} // namespace

TEST_P(MessageBoxCases, ShowsTheAskedButtonsAndAnswersWithThePressedOne)
{
  const BoxCase &c = GetParam();
  SeenBox seen;
  answerWhenShown(seen, c.press);
  const int answer = MessageBox(QStringLiteral("Write the settings to the card?"), QStringLiteral("Setup"), c.flags);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(seen.buttons, c.buttons);
  EXPECT_EQ(seen.icon, c.icon);
  EXPECT_EQ(seen.text, "Write the settings to the card?");
  EXPECT_EQ(seen.title, "Setup");
  EXPECT_TRUE(seen.onTop);
  EXPECT_TRUE(seen.modal);
  EXPECT_TRUE(seen.active);
  // Otherwise a text that looks like markup could be rendered instead of shown as written.
  EXPECT_TRUE(seen.plainText);
}

using SB = QMessageBox;
// Each row combines a button set with at most one icon or default-button flag. Esc has an answer
// even without a Cancel button: OK when it stands alone, No beside Yes, Abort beside Retry and
// Ignore. Enter takes the first button, here OK, unless MB_DEFBUTTON2 moves the default to the
// second, here No. Rows that press a button leave the key at Key_unknown.
INSTANTIATE_TEST_SUITE_P(
    Flags, MessageBoxCases,
    testing::Values(
        BoxCase{"OK with information", MB_OK | MB_ICONINFORMATION, SB::Ok, SB::Information, {SB::Ok}, IDOK},
        BoxCase{
            "Esc in a box with just OK answers OK", MB_OK, SB::Ok, SB::NoIcon, {SB::NoButton, Qt::Key_Escape}, IDOK},
        BoxCase{"OK Cancel with a warning, Cancel pressed",
                MB_OKCANCEL | MB_ICONWARNING,
                SB::Ok | SB::Cancel,
                SB::Warning,
                {SB::Cancel},
                IDCANCEL},
        BoxCase{"Esc answers Cancel",
                MB_OKCANCEL,
                SB::Ok | SB::Cancel,
                SB::NoIcon,
                {SB::NoButton, Qt::Key_Escape},
                IDCANCEL},
        BoxCase{"Enter presses the first button",
                MB_OKCANCEL,
                SB::Ok | SB::Cancel,
                SB::NoIcon,
                {SB::NoButton, Qt::Key_Return},
                IDOK},
        BoxCase{"Retry Cancel with an error, Retry pressed",
                MB_RETRYCANCEL | MB_ICONERROR,
                SB::Retry | SB::Cancel,
                SB::Critical,
                {SB::Retry},
                IDRETRY},
        BoxCase{"Yes No with a question, Yes pressed",
                MB_YESNO | MB_ICONQUESTION,
                SB::Yes | SB::No,
                SB::Question,
                {SB::Yes},
                IDYES},
        BoxCase{"Enter presses the second button when it is the default",
                MB_YESNO | MB_DEFBUTTON2,
                SB::Yes | SB::No,
                SB::NoIcon,
                {SB::NoButton, Qt::Key_Return},
                IDNO},
        BoxCase{"Esc in a Yes No box answers No",
                MB_YESNO,
                SB::Yes | SB::No,
                SB::NoIcon,
                {SB::NoButton, Qt::Key_Escape},
                IDNO},
        BoxCase{"Yes No Cancel, No pressed", MB_YESNOCANCEL, SB::Yes | SB::No | SB::Cancel, SB::NoIcon, {SB::No}, IDNO},
        BoxCase{"Abort Retry Ignore, Ignore pressed",
                MB_ABORTRETRYIGNORE,
                SB::Abort | SB::Retry | SB::Ignore,
                SB::NoIcon,
                {SB::Ignore},
                IDIGNORE},
        BoxCase{"Esc in an Abort Retry Ignore box answers Abort",
                MB_ABORTRETRYIGNORE,
                SB::Abort | SB::Retry | SB::Ignore,
                SB::NoIcon,
                {SB::NoButton, Qt::Key_Escape},
                IDABORT}),
    [](const auto &info) { return testsupport::CaseName(info.param.description); });

TEST(MessageBox, EmptyCaptionGivesTheApplicationsName)
{
  SeenBox seen;
  answerWhenShown(seen, {SB::Ok});
  MessageBox(QStringLiteral("Done"), QString());
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QApplication::applicationName());
  // Without this the comparison above would also pass with two empty strings.
  EXPECT_FALSE(seen.title.isEmpty());
}

// An About box shows the program's own icon in place of a message icon.
TEST(MessageBox, UserIconIsTheProgramsIcon)
{
  // One solid colour, so that the pixel compared below is red whatever size the icon is drawn at.
  QPixmap icon(16, 16);
  icon.fill(Qt::red);
  QApplication::setWindowIcon(QIcon(icon));
  QueueCall(nullptr, [] {
    if (!QTest::qWaitFor([] { return shownBox() != nullptr; }))
      return;
    EXPECT_FALSE(shownBox()->iconPixmap().isNull());
    EXPECT_EQ(shownBox()->iconPixmap().toImage().pixelColor(4, 4), QColor(Qt::red));
    // Esc answers OK in a box with just that button, which lets the MessageBox call below return
    // IDOK.
    QTest::keyClick(shownBox(), Qt::Key_Escape);
  });
  EXPECT_EQ(MessageBox(QStringLiteral("Settings 1.0"), QStringLiteral("About"), MB_OK | MB_USERICON), IDOK);
  // The icon belongs to the whole application, so it is cleared for the tests that follow.
  QApplication::setWindowIcon(QIcon());
}

TEST(MessageBox, HookAnswersWithoutShowingABox)
{
  QString text, caption;
  unsigned flags = 0;
  // The hook receives the call's arguments, and what it returns becomes MessageBox's answer. No
  // user's part is queued here, so a box that did open would have nobody to close it.
  TMessageBox::OnMessageBox = [&](const QString &t, const QString &c, unsigned f) {
    text = t;
    caption = c;
    flags = f;
    EXPECT_EQ(shownBox(), nullptr);
    return IDRETRY;
  };
  const int answer =
      MessageBox(QStringLiteral("The card does not answer"), QStringLiteral("Setup"), MB_RETRYCANCEL | MB_ICONWARNING);
  // The hook outlasts this test unless cleared, and it captures local variables by reference, so
  // it must be gone before they are.
  TMessageBox::OnMessageBox = nullptr;
  EXPECT_EQ(answer, IDRETRY);
  EXPECT_EQ(text, "The card does not answer");
  EXPECT_EQ(caption, "Setup");
  EXPECT_EQ(flags, MB_RETRYCANCEL | MB_ICONWARNING);
}
