#include "TestSupport.h"
#include "toolkit/stdctrls/Edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace toolkit;

namespace {

// Each way a text reaches an edit box, delivered as Qt delivers it.
struct Way {
  const char *what;
  std::function<void(QLineEdit *box, const QString &text)> deliver;
};

void PrintTo(const Way &row, std::ostream *out)
{
  *out << row.what;
}

void typeKey(QLineEdit *box, const QString &text)
{
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
}

void commitByInputMethod(QLineEdit *box, const QString &text)
{
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(box, &commit);
}

void pasteByKey(QLineEdit *box, const QString &text)
{
  QGuiApplication::clipboard()->setText(text);
  QTest::keySequence(box, QKeySequence::Paste);
}

void pasteByMenu(QLineEdit *box, const QString &text)
{
  QGuiApplication::clipboard()->setText(text);
  QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(box, &open);
  QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction *paste = nullptr;
  for (QAction *action : menu->actions()) {
    if (action->text().startsWith("&Paste"))
      paste = action;
  }
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
}

void drop(QLineEdit *box, const QString &text)
{
  QMimeData data;
  data.setText(text);
  const QPointF at(box->width() - 2, 2);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &dropped);
}

class EditFilter : public testing::TestWithParam<Way> {
protected:
  void SetUp() override
  {
    edit.Surface()->show();
    box = edit.Surface()->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    box->setFocus();
  }
  void deliver(const QString &text) { GetParam().deliver(box, text); }

  TEdit edit;
  QLineEdit *box = nullptr;
  QList<char16_t> seen; // each key OnKeyPress was asked about
};

// Hexadecimal digits only, lower-case ones raised, as an address box does.
TEST_P(EditFilter, EveryCharacterPassesTheFilterFirst)
{
  edit.OnKeyPress = [this](QObject *, QChar &key) {
    seen.append(key.unicode());
    const char16_t c = key.unicode();
    if (c >= u'a' && c <= u'f')
      key = QChar(char16_t(c - u'a' + u'A'));
    else if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
      key = QChar();
  };
  // An emoji beyond one UTF-16 unit, the zero-width non-joiner and joiner,
  // and the soft hyphen: none of them may slip past the filter.
  deliver(QStringLiteral("1\U0001F600"
                         "2\u200C"
                         "3\u200D"
                         "4\u00AD"
                         "5a"));
  EXPECT_EQ(edit.Text(), "12345A");
  EXPECT_EQ(seen, (QList<char16_t>{u'1', 0xD83D, u'2', 0x200C, u'3', 0x200D, u'4', 0x00AD, u'5', u'a'}));
}

// A character beyond one UTF-16 unit is one key, shown by its leading
// surrogate: kept, the whole character enters; refused, none of it does.
TEST_P(EditFilter, ACharacterBeyondOneUnitIsKeptOrRefusedWhole)
{
  const QString emoji = QStringLiteral("\U0001F600");
  edit.OnKeyPress = [this](QObject *, QChar &key) { seen.append(key.unicode()); };
  deliver(emoji);
  EXPECT_EQ(edit.Text(), emoji);
  EXPECT_EQ(seen, QList<char16_t>{0xD83D});

  edit.Clear();
  edit.OnKeyPress = [](QObject *, QChar &key) {
    if (key.isSurrogate())
      key = QChar();
  };
  deliver(emoji + "x");
  EXPECT_EQ(edit.Text(), "x");
}

INSTANTIATE_TEST_SUITE_P(Ways, EditFilter,
                         testing::Values(Way{"typed", typeKey}, Way{"input method", commitByInputMethod},
                                         Way{"paste by key", pasteByKey}, Way{"paste by menu", pasteByMenu},
                                         Way{"dropped", drop}),
                         [](const auto &info) { return testsupport::CaseName(info.param.what); });

// Pasted line breaks are not Enter: the filter never sees them.
TEST(EditFilterPaste, ControlCodesInPastedTextAreDropped)
{
  TEdit edit;
  edit.Surface()->show();
  QList<char16_t> seen;
  edit.OnKeyPress = [&seen](QObject *, QChar &key) { seen.append(key.unicode()); };
  QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n2\t3"));
  QTest::keySequence(edit.Surface()->findChild<QLineEdit *>(), QKeySequence::Paste);
  EXPECT_EQ(edit.Text(), "123");
  EXPECT_EQ(seen, (QList<char16_t>{u'1', u'2', u'3'}));
}

// The owner learns that a paste lost characters, whichever took them out;
// one that only had characters changed (here to capitals) lost none.
TEST(EditFilterPaste, APasteThatLosesCharactersSaysSo)
{
  TEdit edit;
  edit.Surface()->show();
  int cleaned = 0;
  edit.OnKeyPress = [](QObject *, QChar &key) {
    if (key == u'x')
      key = QChar();
    else
      key = key.toUpper();
  };
  edit.OnPasteCleaned = [&cleaned](QObject *) { ++cleaned; };
  QLineEdit *box = edit.Surface()->findChild<QLineEdit *>();
  const struct {
    const char *text;
    int cleaned;
  } pastes[] = {{"ab", 0}, {"axb", 1}, {"a\tb", 1}};
  for (const auto &paste : pastes) {
    cleaned = 0;
    pasteByKey(box, QString::fromUtf8(paste.text));
    EXPECT_EQ(cleaned, paste.cleaned) << paste.text;
  }
  // Typed characters kept out are refused keys, not a cleaned paste.
  cleaned = 0;
  typeKey(box, "x");
  EXPECT_EQ(cleaned, 0);
}

} // namespace
