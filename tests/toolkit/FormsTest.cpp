// Forms: default and cancel buttons, fitting the client area to the
// controls, client sizes written before the window is framed, where a form
// goes when shown, what closing it keeps, how screen readers see it, and the
// screen's list of forms.

#include "TestSupport.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/forms/Form.h"
#include "toolkit/forms/Screen.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/Edit.h"
#include "toolkit/stdctrls/Memo.h"
#include "toolkit/streaming/FormReader.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

using namespace toolkit;

namespace {

// Shows form and waits until it is the active window.
bool showActive(TForm &form)
{
  form.Show();
  form.Surface()->activateWindow();
  return QTest::qWaitFor([&form] { return form.Surface()->isActiveWindow(); });
}

// The frame the window manager drew around a shown form.
QSize frameOf(const TForm &form)
{
  return form.Surface()->frameGeometry().size() - form.Surface()->geometry().size();
}

} // namespace

// ---- default and cancel buttons ---------------------------------------------

namespace {

enum TButtonState { Usable, Disabled, Hidden };

struct KeyCase {
  const char *description;
  const char *focus; // name of the control that has the focus
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  TButtonState okState; // the first default button
  bool spareEnabled;    // the second default button
  bool editSwallowsEnter;
  const char *pressed; // the button pressed, "" for none
};

void PrintTo(const KeyCase &row, std::ostream *out)
{
  *out << row.description;
}

class DefaultCancelTest : public testing::TestWithParam<KeyCase> {
protected:
  TForm form;
  QStringList pressed;

  void SetUp() override
  {
    form.SetBounds(40, 40, 420, 200);
    auto *edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->setObjectName("Edit");
    edit->Surface()->setGeometry(8, 8, 120, 24);
    auto *memo = new TMemo(&form);
    memo->SetParent(&form);
    memo->setObjectName("Memo");
    memo->Surface()->setGeometry(8, 40, 120, 60);
    addButton("OK", "Default", 140);
    addButton("Spare", "Default", 210);
    addButton("Cancel", "Cancel", 280);
    addButton("Other", nullptr, 350);
  }

  void addButton(const char *name, const char *role, int left)
  {
    auto *button = new TButton(&form);
    button->SetParent(&form);
    button->setObjectName(name);
    button->Surface()->setGeometry(left, 8, 64, 24);
    if (role)
      button->setProperty(role, true);
    button->OnClick = [this, name](QObject *) { pressed << name; };
  }

  TWinControl *control(const char *name) { return form.findChild<TWinControl *>(name); }
};

} // namespace

TEST_P(DefaultCancelTest, KeyPressesTheRightButton)
{
  const KeyCase &c = GetParam();
  control("OK")->Surface()->setEnabled(c.okState != Disabled);
  control("OK")->Surface()->setVisible(c.okState != Hidden);
  control("Spare")->Surface()->setEnabled(c.spareEnabled);
  if (c.editSwallowsEnter)
    static_cast<TEdit *>(control("Edit"))->OnKeyPress = [](QObject *, QChar &key) {
      if (key == QChar(13))
        key = QChar();
    };
  ASSERT_TRUE(showActive(form));
  TWinControl *focus = control(c.focus);
  focus->SetFocus();
  ASSERT_TRUE(QTest::qWaitFor([focus] { return FindControl(QApplication::focusWidget()) == focus; }));

  QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
  EXPECT_EQ(pressed.join(','), QString::fromLatin1(c.pressed));
}

INSTANTIATE_TEST_SUITE_P(Keys, DefaultCancelTest,
                         testing::Values(KeyCase{"Enter in an edit box presses the default button", "Edit",
                                                 Qt::Key_Return, Qt::NoModifier, Usable, true, false, "OK"},
                                         KeyCase{"keypad Enter presses the default button", "Edit", Qt::Key_Enter,
                                                 Qt::KeypadModifier, Usable, true, false, "OK"},
                                         KeyCase{"Enter on a focused button presses that button", "Other",
                                                 Qt::Key_Return, Qt::NoModifier, Usable, true, false, "Other"},
                                         KeyCase{"Enter on the focused cancel button presses it", "Cancel",
                                                 Qt::Key_Return, Qt::NoModifier, Usable, true, false, "Cancel"},
                                         KeyCase{"Esc presses the cancel button", "Edit", Qt::Key_Escape,
                                                 Qt::NoModifier, Usable, true, false, "Cancel"},
                                         KeyCase{"Esc on another focused button presses the cancel button", "Other",
                                                 Qt::Key_Escape, Qt::NoModifier, Usable, true, false, "Cancel"},
                                         KeyCase{"a disabled default button is passed over", "Edit", Qt::Key_Return,
                                                 Qt::NoModifier, Disabled, true, false, "Spare"},
                                         KeyCase{"a hidden default button is passed over", "Edit", Qt::Key_Return,
                                                 Qt::NoModifier, Hidden, true, false, "Spare"},
                                         KeyCase{"with no usable default button Enter presses nothing", "Edit",
                                                 Qt::Key_Return, Qt::NoModifier, Disabled, false, false, ""},
                                         KeyCase{"Ctrl Enter presses nothing", "Edit", Qt::Key_Return,
                                                 Qt::ControlModifier, Usable, true, false, ""},
                                         KeyCase{"Enter in a memo stays there", "Memo", Qt::Key_Return, Qt::NoModifier,
                                                 Usable, true, false, ""},
                                         KeyCase{"an edit box that swallows Enter keeps it", "Edit", Qt::Key_Return,
                                                 Qt::NoModifier, Usable, true, true, ""}),
                         [](const auto &info) { return testsupport::CaseName(info.param.description); });

// ---- fitting the client area to the controls ------------------------------

namespace {

struct Child {
  QRect bounds;
  TAlign align = alNone;
  bool visible = true;
};

struct FitCase {
  const char *description;
  std::vector<Child> children;
  QSize client;
};

void PrintTo(const FitCase &row, std::ostream *out)
{
  *out << row.description;
}

class FitToControlsTest : public testing::TestWithParam<FitCase> {};

} // namespace

TEST_P(FitToControlsTest, ClientAreaEnclosesTheControlsWithTheirMargins)
{
  TForm form;
  form.SetBounds(40, 40, 500, 400);
  for (const Child &child : GetParam().children) {
    auto *control = new TControl(&form);
    control->SetParent(&form);
    control->SetBounds(child.bounds.x(), child.bounds.y(), child.bounds.width(), child.bounds.height());
    control->SetAlign(child.align);
    control->SetVisible(child.visible);
  }
  form.FitToControls();
  const QSize client = GetParam().client;
  EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), client) << "before the window is shown";
  form.Show();
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return !frameOf(form).isNull() && QSize(form.ClientWidth(), form.ClientHeight()) == client;
  })) << "framed: "
      << form.ClientWidth() << "x" << form.ClientHeight();
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FitToControlsTest,
    testing::Values(FitCase{"the margins left and above are kept right and below",
                            {{QRect(8, 8, 100, 20)}, {QRect(30, 50, 60, 30)}},
                            QSize(116, 88)},
                    FitCase{"hidden controls take no room",
                            {{QRect(8, 8, 100, 20)}, {QRect(300, 300, 20, 20), alNone, false}},
                            QSize(116, 36)},
                    FitCase{"bands along the top and bottom keep their heights",
                            {{QRect(0, 0, 10, 10), alTop}, {QRect(8, 18, 100, 20)}, {QRect(0, 0, 10, 20), alBottom}},
                            QSize(116, 66)},
                    FitCase{"bands along the left and right keep their widths",
                            {{QRect(0, 0, 30, 10), alLeft}, {QRect(38, 8, 50, 20)}, {QRect(0, 0, 40, 10), alRight}},
                            QSize(136, 36)},
                    FitCase{"a control filling the client area takes what is left",
                            {{QRect(0, 0, 10, 10), alClient}, {QRect(12, 6, 100, 20)}},
                            QSize(124, 32)}),
    [](const auto &info) { return testsupport::CaseName(info.param.description); });

// ---- client size written before the window is framed ----------------------

namespace {

class ClientSizeTest : public testing::TestWithParam<TBorderStyle> {};

} // namespace

// Written while the form has no frame, then given one: the client size asked
// for is the one it gets, whatever frame the window manager draws.
TEST_P(ClientSizeTest, ClientSizeAskedBeforeFramingHoldsOnceFramed)
{
  TForm form;
  form.SetBorderStyle(bsNone);
  form.SetClientWidth(240);
  form.SetClientHeight(130);
  form.SetLeft(40); // moving keeps the client size asked for
  form.SetTop(30);
  form.SetBorderStyle(GetParam());
  form.Show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !frameOf(form).isNull(); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.ClientWidth() == 240 && form.ClientHeight() == 130; }))
      << form.ClientWidth() << "x" << form.ClientHeight();
  EXPECT_EQ(QSize(form.Width(), form.Height()), QSize(240, 130) + frameOf(form));
  EXPECT_EQ(QPoint(form.Left(), form.Top()), QPoint(40, 30));
}

INSTANTIATE_TEST_SUITE_P(BorderStyles, ClientSizeTest,
                         testing::Values(bsSizeable, bsSingle, bsDialog, bsToolWindow, bsSizeToolWin),
                         [](const auto &info) {
                           return std::string(QMetaEnum::fromType<TBorderStyle>().valueToKey(info.param));
                         });

TEST(ClientSize, OuterSizeWrittenAfterTheClientSizeStands)
{
  TForm form;
  form.SetBorderStyle(bsNone);
  form.SetClientWidth(240);
  form.SetClientHeight(130);
  form.SetBorderStyle(bsSizeable);
  form.SetBounds(40, 30, 300, 200);
  form.Show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !frameOf(form).isNull(); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.Width() == 300 && form.Height() == 200; }))
      << form.Width() << "x" << form.Height();
}

// ---- where a form goes when shown ------------------------------------------

namespace {

class PositionTest : public testing::Test {
protected:
  TForm main;
  TForm dialog;

  void SetUp() override
  {
    main.SetBounds(100, 80, 600, 400);
    dialog.SetBounds(0, 0, 200, 100);
  }
  void TearDown() override { testsupport::Application::Instance()->SetMainForm(nullptr); }

  void showMain()
  {
    testsupport::Application::Instance()->SetMainForm(&main);
    main.Show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return main.Surface()->frameGeometry() == QRect(100, 80, 600, 400); }));
  }
  bool dialogFramedAt(QPoint place)
  {
    return QTest::qWaitFor(
        [&] { return !frameOf(dialog).isNull() && dialog.Surface()->frameGeometry() == QRect(place, QSize(200, 100)); });
  }
};

} // namespace

TEST_F(PositionTest, DesignedStaysWhereLeftAndTopSay)
{
  showMain();
  dialog.SetBounds(40, 30, 200, 100);
  dialog.Show();
  EXPECT_TRUE(dialogFramedAt(QPoint(40, 30))) << dialog.Left() << "," << dialog.Top();
}

TEST_F(PositionTest, MainFormCenterCentresOnTheMainFormAtEveryShow)
{
  showMain();
  dialog.SetPosition(TForm::poMainFormCenter);
  dialog.Show();
  EXPECT_TRUE(dialogFramedAt(QPoint(300, 230))) << dialog.Left() << "," << dialog.Top();
  dialog.Surface()->hide();
  main.SetBounds(200, 100, 600, 400);
  dialog.Show();
  EXPECT_TRUE(dialogFramedAt(QPoint(400, 250))) << dialog.Left() << "," << dialog.Top();
}

TEST_F(PositionTest, MainFormCenterWithoutAMainFormCentresOnTheScreen)
{
  dialog.SetPosition(TForm::poMainFormCenter);
  dialog.Show();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(dialogFramedAt(screen.topLeft() + QPoint((screen.width() - 200) / 2, (screen.height() - 100) / 2)))
      << dialog.Left() << "," << dialog.Top();
}

// The window manager places it; the form reports where that is and does not
// move itself to Left and Top once framed.
TEST_F(PositionTest, DefaultLeavesThePlaceToTheWindowManager)
{
  dialog.SetBounds(300, 200, 200, 100);
  dialog.SetPosition(TForm::poDefault);
  dialog.Show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !frameOf(dialog).isNull(); }));
  EXPECT_TRUE(QTest::qWaitFor([this] { return dialog.Surface()->frameGeometry().topLeft() != QPoint(300, 200); }));
  EXPECT_EQ(QPoint(dialog.Left(), dialog.Top()), dialog.Surface()->frameGeometry().topLeft());
  EXPECT_EQ(QSize(dialog.Width(), dialog.Height()), QSize(200, 100));
}

// A stored description names the position as the form's own values do.
TEST(Position, DescriptionSetsItByName)
{
  TForm form;
  FormReader::Read(&form, QStringLiteral("object Dialog: TForm\n"
                                         "  Position = poMainFormCenter\n"
                                         "end\n"));
  EXPECT_EQ(form.Position(), TForm::poMainFormCenter);
}

// ---- the focus when a form is shown -------------------------------------------

namespace {

// A window built in code, as the support windows are: a memo of text to
// read made first, a button given the first place in the tab order, an edit box without one.
struct CodeBuiltForm {
  CodeBuiltForm()
  {
    memo = add(new TMemo, "Memo", 8);
    memo->SetReadOnly(true);
    button = add(new TButton, "Button", 80);
    button->SetTabOrder(0);
    edit = add(new TEdit, "Edit", 120);
  }
  template <typename Control> Control *add(Control *control, const char *name, int top)
  {
    control->SetName(QLatin1String(name));
    control->SetParent(&form);
    control->SetBounds(8, top, 100, 30);
    return control;
  }
  QStringList tabWalk()
  {
    QStringList visited{testsupport::FocusedControlName()};
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << testsupport::FocusedControlName();
    }
    return visited;
  }

  TForm form;
  TMemo *memo;
  TButton *button;
  TEdit *edit;
};

} // namespace

// Shown, a form built in code has its tab order applied as one read from a
// description has: the controls given a place first, the others after them
// in the order they were made; the focus starts on the first.
TEST(FormFocus, ACodeBuiltFormStartsOnItsFirstControlInTheTabOrder)
{
  CodeBuiltForm window;
  ASSERT_TRUE(showActive(window.form));
  EXPECT_EQ(window.tabWalk(), QStringList({"Button", "Memo", "Edit", "Button"}));
}

// Shown again, the form gives the focus back to the control that had it;
// to the first control when that one can take it no longer.
TEST(FormFocus, ShownAgainTheFocusReturnsWhereItWas)
{
  CodeBuiltForm window;
  // Another window takes over while the form is hidden, as the main window
  // does in the program.
  TForm other;
  auto showAgain = [&] {
    window.form.Surface()->hide();
    return showActive(other) && showActive(window.form);
  };
  ASSERT_TRUE(showActive(window.form));
  window.edit->SetFocus();
  ASSERT_TRUE(showAgain());
  EXPECT_TRUE(QTest::qWaitFor([] { return testsupport::FocusedControlName() == "Edit"; }))
      << testsupport::FocusedControlName().toStdString();
  window.edit->SetEnabled(false);
  ASSERT_TRUE(showAgain());
  EXPECT_TRUE(QTest::qWaitFor([] { return testsupport::FocusedControlName() == "Button"; }))
      << testsupport::FocusedControlName().toStdString();
}

// ---- closing a form -----------------------------------------------------------

namespace {

// Reaches QObject's protected count of a signal's receivers, for any object.
struct Receivers : QObject {
  static constexpr auto count = &Receivers::receivers;
};

// How many of Qt's focus tracking connections hang on window: it connects
// one each time the window becomes the focus window.
int focusTrackers(const QWindow *window)
{
  return (window->*Receivers::count)(SIGNAL(focusObjectChanged(QObject *)));
}

struct CloseCase {
  const char *name;
  void (*close)(TForm &);
};

class CloseTest : public testing::TestWithParam<CloseCase> {};

} // namespace

// A form shown and closed again and again keeps nothing for each time: Qt
// makes its native window anew at every show.
TEST_P(CloseTest, ShownAndClosedAgainAndAgainKeepsNothingPerShow)
{
  constexpr int Cycles = 20;
  TForm form;
  // The window that takes over once the form is closed, as the main window
  // does in the program.
  TForm other;
  int closes = 0;
  form.OnClose = [&closes](TComponent *, TCloseAction &) { ++closes; };
  ASSERT_TRUE(showActive(form));
  QWindow *window = form.Surface()->windowHandle();
  for (int i = 0; i < Cycles; ++i) {
    GetParam().close(form);
    ASSERT_FALSE(form.Visible());
    ASSERT_TRUE(showActive(other));
    ASSERT_TRUE(showActive(form));
  }
  EXPECT_EQ(closes, Cycles);
  EXPECT_EQ(form.Surface()->windowHandle(), window);
  EXPECT_LE(focusTrackers(window), 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, CloseTest,
                         testing::Values(CloseCase{"Close", [](TForm &form) { form.Close(); }},
                                         // the window system's close box reaches the window this way
                                         CloseCase{"CloseBox", [](TForm &form) { form.Surface()->windowHandle()->close(); }}),
                         [](const testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

// ---- what screen readers see -----------------------------------------------

namespace {

struct RoleCase {
  TBorderStyle style;
  QAccessible::Role role;
};

void PrintTo(const RoleCase &row, std::ostream *out)
{
  *out << "border style " << int(row.style) << ", role " << int(row.role);
}

class AccessibleFormTest : public testing::TestWithParam<RoleCase> {};

} // namespace

TEST_P(AccessibleFormTest, FormIsAWindowOrDialogNamedByItsCaption)
{
  TForm form;
  form.SetCaption("Base address");
  form.SetBorderStyle(GetParam().style);
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(form.Surface());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), GetParam().role);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Base address");
  form.SetCaption("Interrupt");
  EXPECT_EQ(accessible->text(QAccessible::Name), "Interrupt");
}

INSTANTIATE_TEST_SUITE_P(
    BorderStyles, AccessibleFormTest,
    testing::Values(RoleCase{bsSizeable, QAccessible::Window}, RoleCase{bsSingle, QAccessible::Window},
                    RoleCase{bsNone, QAccessible::Window}, RoleCase{bsDialog, QAccessible::Dialog},
                    RoleCase{bsToolWindow, QAccessible::Dialog}, RoleCase{bsSizeToolWin, QAccessible::Dialog}),
    [](const auto &info) { return std::string(QMetaEnum::fromType<TBorderStyle>().valueToKey(info.param.style)); });

// ---- the screen's forms ----------------------------------------------------

namespace {

// The forms of Screen::Forms() that are among mine, in its order.
QList<TForm *> inScreenOrder(const QList<TForm *> &mine)
{
  QList<TForm *> ordered;
  for (TForm *form : Screen::Forms()) {
    if (mine.contains(form))
      ordered.append(form);
  }
  return ordered;
}

} // namespace

TEST(Screen, FormsComeMostRecentlyActivatedFirstAndHiddenOnesLast)
{
  TForm neverShown1, a, b, c, neverShown2;
  const QList<TForm *> mine{&neverShown1, &a, &b, &c, &neverShown2};
  for (TForm *form : {&b, &a, &c})
    ASSERT_TRUE(showActive(*form));
  EXPECT_EQ(inScreenOrder(mine), QList<TForm *>({&c, &a, &b, &neverShown1, &neverShown2}));
  EXPECT_EQ(Screen::ActiveForm(), &c);

  c.Surface()->hide();
  ASSERT_TRUE(showActive(b));
  EXPECT_EQ(inScreenOrder(mine), QList<TForm *>({&b, &a, &c, &neverShown1, &neverShown2}));
  EXPECT_EQ(Screen::ActiveForm(), &b);
}

TEST(Screen, ActiveFormIsNoneWhileAnotherKindOfWindowIsActive)
{
  TForm form;
  ASSERT_TRUE(showActive(form));
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&other] { return other.isActiveWindow(); }));
  EXPECT_EQ(Screen::ActiveForm(), nullptr);
}
