// A long run of random input on the real main window, the way an impatient
// user meets it: the pointer moving over and between the circles and their
// windows, clicks and double-clicks, keys in the address box and the IRQ box,
// menu choices, Previous, Next and Done, close boxes, Esc and Enter. After
// every event the window must still tell the truth: no circle's window shown
// twice, a checked menu entry only for a window that is shown, every circle
// painted as its state says, the address box and the switch picture agreeing
// once the address is committed, the filter and IRQ pictures showing what
// their boxes say, no error reported and no modal window in the way. At the
// end every circle's window still opens and closes.
//
// RANDOM_RUN_EVENTS (default 1500) and RANDOM_RUN_SEEDS (comma-separated,
// default 1) choose the run; a failure names its seed and event, and lists
// the events that led to it.

#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TTwoJumper.h"
#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/controls/ControlSurface.h"
#include "toolkit/core/Component.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/forms/MenuItem.h"
#include "toolkit/forms/Screen.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/CheckBox.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Edit.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace toolkit;

namespace {

constexpr int kDefaultEvents = 1500;
constexpr unsigned kDefaultSeed = 1;
// Events shown before a failure.
constexpr std::size_t kHistory = 40;
// Now and then the run waits past the support component's 100 ms timer, so
// that timer-driven work interleaves with the input.
constexpr int kTimerWaitMs = 120;
constexpr int kTimerWaitOneIn = 100;
constexpr quint32 kLowestAddress = 0x100;
constexpr quint32 kHighestAddress = 0x3FC;
constexpr quint32 kAddressStep = 4;
// How soon the user answers a modal dialog a menu choice opens (a file
// dialog, a message box): with Esc, so that nothing is saved or started.
constexpr int kModalAnswerMs = 20;

int EventCount()
{
  const QByteArray text = qgetenv("RANDOM_RUN_EVENTS");
  bool ok = false;
  const int count = text.toInt(&ok);
  return ok && count > 0 ? count : kDefaultEvents;
}

std::vector<unsigned> Seeds()
{
  std::vector<unsigned> seeds;
  for (const QByteArray &part : qgetenv("RANDOM_RUN_SEEDS").split(',')) {
    bool ok = false;
    const unsigned seed = part.trimmed().toUInt(&ok);
    if (ok)
      seeds.push_back(seed);
  }
  if (seeds.empty())
    seeds.push_back(kDefaultSeed);
  return seeds;
}

QString Describe(const QWidget *widget)
{
  if (!widget)
    return QStringLiteral("nothing");
  QString name = widget->objectName();
  for (const QWidget *w = widget->parentWidget(); w && name.isEmpty(); w = w->parentWidget())
    name = w->objectName();
  return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()), name);
}

// The session: the main window as the program shows it, and a random source
// of the user's next move.
class RandomRun : public testing::TestWithParam<unsigned> {
protected:
  void SetUp() override
  {
    random_.seed(GetParam());
    testsupport::TakeReportedErrors();
    form_.Show();
    form_.Surface()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.Surface()));
    settle();
    circles_ = {form_.BaseHighlight, form_.IRQHighlight, form_.FilterHighlight};
    // A modal dialog runs its own event loop inside the event that opened
    // it; the answer has to come from that loop.
    QObject::connect(&modalAnswer_, &QTimer::timeout, [this] {
      if (QWidget *modal = QApplication::activeModalWidget()) {
        note(QStringLiteral("Esc in the dialog %1").arg(Describe(modal)));
        QTest::keyClick(modal, Qt::Key_Escape);
      }
    });
    modalAnswer_.start(kModalAnswerMs);
  }

  void TearDown() override
  {
    modalAnswer_.stop();
    QCursor::setPos(0, 0);
    for (TForm *window : Screen::Forms())
      if (window != &form_)
        window->Hide();
  }

  static void settle()
  {
    QApplication::processEvents();
    QApplication::processEvents();
  }

  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool chance(int oneIn) { return pick(oneIn) == 0; }
  template <typename T> T pickFrom(const std::vector<T> &items) { return items[std::size_t(pick(int(items.size())))]; }

  void note(const QString &event)
  {
    history_.push_back(event.toStdString());
    if (history_.size() > kHistory)
      history_.pop_front();
  }

  std::string failureContext(int index) const
  {
    std::ostringstream out;
    out << "seed " << GetParam() << ", event " << index << "; the events before it:\n";
    for (const std::string &event : history_)
      out << "  " << event << "\n";
    return out.str();
  }

  // --- what is on the screen -------------------------------------------

  std::vector<TPopupForm *> popups() const
  {
    std::vector<TPopupForm *> found;
    for (TForm *window : Screen::Forms())
      if (IsClass(window, "TPopupForm"))
        found.push_back(static_cast<TPopupForm *>(window));
    return found;
  }

  std::vector<QWidget *> shownWindows() const
  {
    std::vector<QWidget *> shown;
    for (QWidget *window : QApplication::topLevelWidgets())
      if (window->isVisible() && !qobject_cast<QMenu *>(window))
        shown.push_back(window);
    return shown;
  }

  // The window a user would hit at a point: a shown window kept on top
  // before the main window.
  QWidget *windowAt(QPoint global) const
  {
    QWidget *hit = nullptr;
    for (QWidget *window : shownWindows()) {
      if (!window->frameGeometry().contains(global))
        continue;
      if (!hit || window != form_.Surface())
        hit = window;
    }
    return hit;
  }

  QPoint pointIn(const QRect &area)
  {
    return QPoint(area.left() + pick(std::max(1, area.width())), area.top() + pick(std::max(1, area.height())));
  }

  template <typename T> std::vector<QWidget *> shownOf(const QList<T *> &controls) const
  {
    std::vector<QWidget *> shown;
    for (T *control : controls)
      if (control->Surface()->isVisible())
        shown.push_back(control->Surface());
    return shown;
  }

  // What a key or click reaches: a windowed control's handle, else the
  // widget itself.
  static QWidget *handleOf(QWidget *widget)
  {
    auto *win = qobject_cast<TWinControl *>(ControlOfSurface(widget));
    return win && win->Handle() ? win->Handle() : widget;
  }

  // Everything a click may land on that is shown now.
  std::vector<QWidget *> clickTargets() const
  {
    std::vector<QWidget *> targets;
    for (TBoardHighlight *circle : circles_)
      targets.push_back(circle->Surface());
    targets.push_back(form_.BoardImage1->Surface());
    const auto add = [&](const std::vector<QWidget *> &more) {
      targets.insert(targets.end(), more.begin(), more.end());
    };
    for (TPopupForm *popup : popups()) {
      if (!popup->Surface()->isVisible())
        continue;
      add(shownOf(popup->findChildren<TButton *>()));
      add(shownOf(popup->findChildren<TCheckBox *>()));
      add(shownOf(popup->findChildren<TTwoJumper *>()));
      add(shownOf(popup->findChildren<TEdit *>()));
      add(shownOf(popup->findChildren<TComboBox *>()));
    }
    for (QWidget *window : shownWindows())
      if (TControl *form = ControlOfSurface(window); form && window != form_.Surface() && !IsClass(form, "TPopupForm"))
        add(shownOf(form->findChildren<TButton *>()));
    std::vector<QWidget *> shown;
    for (QWidget *target : targets)
      if (target->isVisible())
        shown.push_back(target);
    return shown;
  }

  std::vector<QAction *> menuChoices() const
  {
    std::vector<QAction *> choices;
    std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
      for (QAction *action : actions) {
        if (action->menu())
          walk(action->menu()->actions());
        else if (!action->isSeparator() && action->isEnabled() && action->text() != QStringLiteral("&Exit"))
          choices.push_back(action); // Exit would end the session
      }
    };
    if (form_.MenuBar())
      walk(form_.MenuBar()->actions());
    return choices;
  }

  // --- the user's moves --------------------------------------------------

  void movePointer()
  {
    std::vector<QRect> areas = {QRect(QPoint(0, 0), QSize(Screen::Width(), Screen::Height()))};
    for (TBoardHighlight *circle : circles_)
      areas.push_back(QRect(circle->Surface()->mapToGlobal(QPoint(0, 0)), circle->Surface()->size()));
    for (QWidget *window : shownWindows())
      if (window != form_.Surface())
        areas.push_back(window->frameGeometry().adjusted(-3, -3, 3, 3)); // and just past its edges
    const QPoint global = pointIn(pickFrom(areas));
    note(QStringLiteral("pointer to %1,%2").arg(global.x()).arg(global.y()));
    pointerTo(global);
  }

  void pointerTo(QPoint global)
  {
    QCursor::setPos(global);
    if (QWidget *window = windowAt(global))
      QTest::mouseMove(window, window->mapFromGlobal(global));
  }

  // A click as a user makes it: the pointer goes there, the window comes
  // forward, the button goes down and up (twice for a double-click).
  void click()
  {
    QWidget *target = pickFrom(clickTargets());
    QWidget *receiver = handleOf(target);
    const QPoint local = pointIn(receiver->rect());
    // A window kept on top over the point takes the click, not what lies
    // under it.
    if (windowAt(receiver->mapToGlobal(local)) != receiver->window())
      return movePointer();
    const bool twice = chance(4);
    const Qt::MouseButton button = chance(8) ? Qt::RightButton : Qt::LeftButton;
    note(QStringLiteral("%1 %2 on %3 at %4,%5")
             .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"))
             .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"))
             .arg(Describe(target))
             .arg(local.x())
             .arg(local.y()));
    pointerTo(receiver->mapToGlobal(local));
    bringForward(receiver->window());
    if (twice) {
      QTest::mouseClick(receiver, button, {}, local);
      QTest::mouseDClick(receiver, button, {}, local);
    } else {
      QTest::mouseClick(receiver, button, {}, local);
    }
  }

  void bringForward(QWidget *window)
  {
    if (!window->isVisible() || QApplication::activeWindow() == window)
      return;
    window->activateWindow();
    settle();
  }

  // Keys typed into the address box or the IRQ box: the box gets the
  // focus as a click would give it, then the keys come one by one.
  void typeIntoBox()
  {
    std::vector<QWidget *> boxes;
    for (QWidget *box : {form_.BaseEdit->Surface(), form_.IRQBox->Surface()})
      if (box->isVisible())
        boxes.push_back(box);
    if (boxes.empty())
      return movePointer();
    QWidget *box = pickFrom(boxes);
    QWidget *receiver = handleOf(box);
    bringForward(receiver->window());
    receiver->setFocus(Qt::MouseFocusReason);
    note(QStringLiteral("focus into %1").arg(Describe(box)));
    settle();
    // Keys go where the focus is: once a key has moved the focus away or
    // closed the window (Tab, Esc), the user stops typing into the box.
    const int keys = 1 + pick(6);
    for (int k = 0; k < keys && receiver->isVisible() && QApplication::focusWidget() == receiver; ++k)
      pressKey(receiver);
  }

  void pressKey(QWidget *receiver)
  {
    static const std::vector<Qt::Key> named = {
        Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Home,   Qt::Key_End, Qt::Key_Up,
        Qt::Key_Down,      Qt::Key_PageUp, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space};
    // Digits, both cases of the hexadecimal letters, other letters and
    // signs, and characters the box must never take: accented, fullwidth,
    // beyond one UTF-16 unit, zero-width joiners, the soft hyphen.
    static const std::vector<QString> typed = {
        "0", "1", "2", "3", "4", "5", "7", "9",      "a",          "c",      "f",      "A",      "B",     "F",
        "g", "x", "z", "$", "-", " ", "é", "\uFF21", "\U0001F600", "\u200C", "\u200D", "\u00AD", "\uFB00"};
    if (chance(3)) {
      const Qt::Key key = pickFrom(named);
      note(QStringLiteral("key %1").arg(QKeySequence(key).toString()));
      QTest::keyClick(receiver, key);
    } else {
      const QString text = pickFrom(typed);
      note(QStringLiteral("types \"%1\"").arg(text));
      QTest::sendKeyEvent(QTest::Press, receiver, Qt::Key_unknown, text, Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, receiver, Qt::Key_unknown, text, Qt::NoModifier);
    }
    checkAfter();
  }

  void chooseFromMenu()
  {
    const std::vector<QAction *> choices = menuChoices();
    if (choices.empty())
      return movePointer();
    QAction *action = pickFrom(choices);
    note(QStringLiteral("menu %1").arg(action->text()));
    bringForward(form_.Surface());
    action->trigger();
  }

  void closeBox()
  {
    std::vector<QWidget *> windows;
    for (QWidget *window : shownWindows())
      if (window != form_.Surface())
        windows.push_back(window);
    if (windows.empty())
      return movePointer();
    QWidget *window = pickFrom(windows);
    note(QStringLiteral("close box of %1").arg(Describe(window)));
    window->windowHandle()->close();
  }

  // Esc or Enter wherever the focus is.
  void escOrEnter()
  {
    QWidget *window = QApplication::activeWindow();
    if (!window)
      return movePointer();
    QWidget *receiver = window->focusWidget() ? window->focusWidget() : window;
    const Qt::Key key = chance(2) ? Qt::Key_Escape : Qt::Key_Return;
    note(QStringLiteral("%1 in %2").arg(QKeySequence(key).toString(), Describe(receiver)));
    QTest::keyClick(receiver, key);
  }

  void activateAnother()
  {
    QWidget *window = pickFrom(shownWindows());
    note(QStringLiteral("activate %1").arg(Describe(window)));
    window->activateWindow();
  }

  void oneEvent()
  {
    switch (pick(16)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
      movePointer();
      break;
    case 5:
    case 6:
    case 7:
      click();
      break;
    case 8:
    case 9:
      typeIntoBox();
      break;
    case 10:
    case 11:
      chooseFromMenu();
      break;
    case 12:
      closeBox();
      break;
    case 13:
    case 14:
      escOrEnter();
      break;
    case 15:
      activateAnother();
      break;
    }
  }

  // --- what must hold after every event ----------------------------------

  void checkAfter()
  {
    if (chance(kTimerWaitOneIn))
      QTest::qWait(kTimerWaitMs);
    settle();
    ++checks_;
    checkWindows();
    checkMenu();
    checkLooks();
    checkAddress();
    checkSettings();
    const QStringList errors = testsupport::TakeReportedErrors();
    if (!errors.isEmpty())
      fail(QStringLiteral("an error was reported: %1").arg(errors.join(QStringLiteral(" / "))));
    if (QWidget *modal = QApplication::activeModalWidget())
      fail(QStringLiteral("a modal window is in the way: %1").arg(Describe(modal)));
  }

  void fail(const QString &what)
  {
    if (failure_.isEmpty())
      failure_ = what;
  }

  void checkWindows()
  {
    QStringList captions;
    for (TPopupForm *popup : popups()) {
      if (!popup->Surface()->isVisible())
        continue;
      if (captions.contains(popup->Caption()))
        fail(QStringLiteral("the window \"%1\" is shown twice").arg(popup->Caption()));
      captions << popup->Caption();
    }
    if (popups().size() > circles_.size())
      fail(QStringLiteral("%1 circle windows for %2 circles").arg(popups().size()).arg(circles_.size()));
    for (TBoardHighlight *circle : circles_)
      if (circle->PopupActive() && !(circle->Popup() && circle->Popup()->Surface()->isVisible()))
        fail(QStringLiteral("%1 shows its window active, but the window is hidden").arg(circle->objectName()));
  }

  TBoardHighlight *circleTitled(const QString &caption) const
  {
    for (TBoardHighlight *circle : circles_)
      if (circle->Title() == caption)
        return circle;
    return nullptr;
  }

  void checkMenu()
  {
    TMenuItem *bar = form_.MainMenu1->Items();
    for (int i = 0; i < bar->Count(); ++i) {
      TMenuItem *menu = bar->Items(i);
      for (int j = 0; j < menu->Count(); ++j) {
        TMenuItem *entry = menu->Items(j);
        TBoardHighlight *circle = circleTitled(entry->Caption());
        if (!circle || !entry->Checked())
          continue;
        if (!circle->Popup() || !circle->Popup()->Surface()->isVisible())
          fail(QStringLiteral("the menu entry %1 is checked, but its window is hidden").arg(entry->Caption()));
      }
    }
  }

  void checkLooks()
  {
    for (TBoardHighlight *circle : circles_) {
      const TBitmap &look = circle->Lit() && circle->PopupActive()   ? circle->ActiveLook()
                            : circle->Lit() || circle->PopupActive() ? circle->LitLook()
                                                                     : circle->RestingLook();
      const QImage painted = circle->Surface()->grab().toImage();
      const QImage &expected = look.Image();
      const int width = std::min(painted.width(), expected.width());
      const int height = std::min(painted.height(), expected.height());
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          if ((painted.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF)) {
            fail(QStringLiteral("%1 (lit %2, active %3) does not show its look at %4,%5")
                     .arg(circle->objectName())
                     .arg(circle->Lit())
                     .arg(circle->PopupActive())
                     .arg(x)
                     .arg(y));
            return;
          }
    }
  }

  // Once committed (the box left, or its window closed), the box and the
  // picture show the same address, and it is one the card decodes.
  void checkAddress()
  {
    const quint32 address = form_.BaseBA->AddressValue();
    if (address % kAddressStep != 0 || address < kLowestAddress || address > kHighestAddress)
      fail(QStringLiteral("the picture shows the address %1").arg(address, 0, 16));
    QWidget *box = handleOf(form_.BaseEdit->Surface());
    QWidget *window = box->window();
    const bool committed = !box->isVisible() || window->focusWidget() != box;
    if (committed && form_.BaseEdit->Text() != form_.BaseBA->BaseAddressStr())
      fail(QStringLiteral("the box shows \"%1\", the picture %2")
               .arg(form_.BaseEdit->Text(), form_.BaseBA->BaseAddressStr()));
  }

  // The filter switch shows the ticked filters; the IRQ row closes the one
  // jumper the box names.
  void checkSettings()
  {
    const QString bits = form_.FilterDips->BinaryValueStr();
    for (int k = 0; k < int(form_.FilterChecks.size()); ++k) {
      const TCheckBox *check = form_.FilterChecks[std::size_t(k)];
      const int position = check->Tag;
      if (position >= 0 && position < bits.size() && (bits[position] == QLatin1Char('1')) != check->Checked())
        fail(QStringLiteral("the filter switch shows %1 with %2 %3")
                 .arg(bits, check->objectName())
                 .arg(check->Checked()));
    }
    const TIRQJumpers &jumpers = form_.IRQJumpers();
    for (int index = 1; index < int(jumpers.size()); ++index)
      if (jumpers[std::size_t(index)] && jumpers[std::size_t(index)]->Closed() != (index == form_.IRQBox->ItemIndex()))
        fail(QStringLiteral("jumper %1 is %2 with item %3 chosen")
                 .arg(index)
                 .arg(jumpers[std::size_t(index)]->Closed() ? "closed" : "open")
                 .arg(form_.IRQBox->ItemIndex()));
  }

  // Every circle's window opens from its menu entry and closes with Done.
  void openAndCloseEach()
  {
    // The user puts away any open drop-down and takes the pointer off the
    // circles, where resting would open their windows again.
    while (QWidget *dropDown = QApplication::activePopupWidget())
      dropDown->close();
    pointerTo(QPoint(Screen::Width() - 1, Screen::Height() - 1));
    settle();
    for (TBoardHighlight *circle : circles_) {
      if (circle->Popup() && circle->Popup()->Surface()->isVisible())
        circle->Popup()->DoneButton->Click();
      settle();
      QAction *entry = nullptr;
      for (QAction *action : menuChoices())
        if (action->text() == circle->Title())
          entry = action;
      ASSERT_NE(entry, nullptr) << "no menu entry for " << circle->objectName().toStdString();
      form_.Surface()->activateWindow();
      settle();
      entry->trigger();
      settle();
      ASSERT_TRUE(circle->Popup() && circle->Popup()->Surface()->isVisible())
          << circle->objectName().toStdString() << "'s window did not open; " << failureContext(-1);
      EXPECT_TRUE(circle->Pinned());
      circle->Popup()->DoneButton->Click();
      settle();
      EXPECT_FALSE(circle->Popup()->Surface()->isVisible()) << circle->objectName().toStdString() << "'s window did not close";
      checkAfter();
    }
  }

  TMainForm form_;
  QTimer modalAnswer_;
  std::mt19937 random_;
  std::vector<TBoardHighlight *> circles_;
  std::deque<std::string> history_;
  QString failure_;
  int checks_ = 0;
};

TEST_P(RandomRun, TheWindowTellsTheTruthAfterEveryEvent)
{
  const int events = EventCount();
  for (int index = 0; index < events; ++index) {
    oneEvent();
    checkAfter();
    ASSERT_TRUE(failure_.isEmpty()) << failure_.toStdString() << "\n" << failureContext(index);
  }
  openAndCloseEach();
  EXPECT_TRUE(failure_.isEmpty()) << failure_.toStdString() << "\n" << failureContext(events);
  std::cout << "seed " << GetParam() << ": " << events << " events, " << checks_ << " checks\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun, testing::ValuesIn(Seeds()),
                         [](const auto &info) { return "Seed" + std::to_string(info.param); });

} // namespace
