// The program in German and in French: every text of every window, each
// menu entry and what a screen reader hears of each control is in that
// language and fits its control; the settings sheet too.
//
// Each window is shown once in English and once in the language, the same
// way, and its texts compared place by place: a text that stays as the
// English one was left untranslated, unless it is one of the few that every
// language writes alike (a lever's or a level's name, "Filter 1" in German).

#include "MainFormSession.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "SetupCtrls/TTechForm.h"
#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/core/Component.h"
#include "toolkit/core/Language.h"
#include "toolkit/core/Translation.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

// One text where the user meets it: the window, the control (by its place
// among its siblings) and what of it the text is.
struct TShownText {
  QString Where;
  QString Text;
};

QString PlaceOf(const QWidget *widget)
{
  QStringList steps;
  for (const QWidget *w = widget; w; w = w->parentWidget()) {
    const QWidget *parent = w->parentWidget();
    const int index = parent ? int(parent->children().indexOf(const_cast<QWidget *>(w))) : 0;
    steps.prepend(QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className())).arg(index));
  }
  return steps.join(QLatin1Char('/'));
}

void AddMenuTexts(const QList<QAction *> &actions, const QString &where, std::vector<TShownText> &texts)
{
  for (const QAction *action : actions) {
    if (action->isSeparator())
      continue;
    texts.push_back({where + QStringLiteral("/menu:") + QString::number(texts.size()), action->text()});
    if (action->menu())
      AddMenuTexts(action->menu()->actions(), where, texts);
  }
}

void AddAccessibleTexts(QWidget *widget, const QString &where, std::vector<TShownText> &texts)
{
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
  if (!accessible)
    return;
  for (const auto &[kind, name] : {std::pair{QAccessible::Name, "name"}, {QAccessible::Description, "description"}})
    if (const QString text = accessible->text(kind); !text.isEmpty())
      texts.push_back({where + QStringLiteral("/accessible ") + QLatin1String(name), text});
}

// Every text of window that shows, in the order its widgets stand.
std::vector<TShownText> TextsOf(QWidget *window)
{
  std::vector<TShownText> texts{{PlaceOf(window) + QStringLiteral("/title"), window->windowTitle()}};
  QList<QWidget *> widgets = window->findChildren<QWidget *>();
  widgets.prepend(window);
  for (QWidget *widget : widgets) {
    if (!widget->isVisibleTo(window) && widget != window)
      continue;
    const QString where = PlaceOf(widget);
    if (auto *label = qobject_cast<QLabel *>(widget))
      texts.push_back({where, label->text()});
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
      texts.push_back({where, button->text()});
    else if (auto *box = qobject_cast<QComboBox *>(widget))
      for (int i = 0; i < box->count(); ++i)
        texts.push_back({where + QStringLiteral("/item ") + QString::number(i), box->itemText(i)});
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
      texts.push_back({where, memo->toPlainText()});
    else if (auto *rich = qobject_cast<QTextEdit *>(widget))
      texts.push_back({where, rich->toPlainText()});
    else if (auto *bar = qobject_cast<QMenuBar *>(widget))
      AddMenuTexts(bar->actions(), where, texts);
    AddAccessibleTexts(widget, where, texts);
  }
  return texts;
}

// The room a push button keeps on each side of its text, within its frame.
constexpr int kButtonTextMargin = 3;

QString WithoutMnemonic(QString text)
{
  return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
      .remove(QLatin1Char('&'))
      .replace(QLatin1String("\x01"), QLatin1String("&"));
}

// Whether widget shows its whole text: a label's or a button's text as wide
// as the control at most, a text box that shows its text without scrolling.
bool ShowsItsWholeText(QWidget *widget)
{
  if (auto *label = qobject_cast<QLabel *>(widget))
    return label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                             : label->sizeHint().width() <= label->width();
  if (auto *box = qobject_cast<QCheckBox *>(widget))
    return box->sizeHint().width() <= box->width();
  if (auto *button = qobject_cast<QAbstractButton *>(widget))
    return button->fontMetrics().horizontalAdvance(WithoutMnemonic(button->text())) + 2 * kButtonTextMargin <=
           button->contentsRect().width();
  if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
    return memo->verticalScrollBar()->maximum() == 0;
  return true;
}

// The places of window whose text does not show whole.
QStringList CutTexts(QWidget *window)
{
  QStringList cut;
  for (QWidget *widget : window->findChildren<QWidget *>())
    if (widget->isVisibleTo(window) && !ShowsItsWholeText(widget))
      cut << PlaceOf(widget);
  return cut;
}

// Texts every language writes as English does: names of levels and levers,
// numbers, and the words German and French share with English here.
bool WrittenAlike(const QString &text)
{
  static const QRegularExpression alike(
      QStringLiteral("^(|[0-9]+|IRQ ?[0-9]+|F[0-7]|A[0-9]|Filter [1-8]|OK|Korvex|QRL-8)$"));
  return alike.match(text).hasMatch();
}

// The windows a user meets, each as it first shows: the main window with
// its menus and the instructions over it, each set-up window, the
// technical-support window.
std::vector<TShownText> EveryWindowsTexts(QStringList *cut)
{
  std::vector<TShownText> texts;
  const auto take = [&](QWidget *window) {
    QTest::qWait(0);
    for (TShownText &text : TextsOf(window))
      texts.push_back(std::move(text));
    *cut << CutTexts(window);
  };
  TMainForm form;
  testsupport::ShowActive(form);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.SetSup->HelpForm && form.SetSup->HelpForm->Visible(); }));
  if (!form.SetSup->HelpForm)
    return texts;
  take(form.SetSup->HelpForm->Surface());
  testsupport::PutInstructionsAway(form);
  take(form.Surface());
  for (const char *name : {"BaseHighlight", "IRQHighlight", "FilterHighlight"}) {
    auto *circle = qobject_cast<TBoardHighlight *>(FindComponent(&form, name));
    if (TPopupForm *popup = testsupport::OpenPopup(circle)) {
      take(popup->Surface());
      popup->Close();
    }
  }
  form.TechnicalSupport1Click(nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.SetSup->TechForm->Visible(); }));
  take(form.SetSup->TechForm->Surface());
  form.SetSup->TechForm->Close();
  return texts;
}

// The first text shown at place (a control's own, before what a reader hears).
QString TextAt(const std::vector<TShownText> &texts, const QString &place)
{
  for (const TShownText &text : texts)
    if (text.Where == place)
      return text.Text;
  return {};
}

class InLanguage : public testing::TestWithParam<const char *> {
protected:
  void TearDown() override { ChooseLanguage({QStringLiteral("en")}); }
};

} // namespace

TEST_P(InLanguage, EveryWindowsTextsAreTranslatedAndFitTheirControls)
{
  // Run at scale 1, and registered again on a screen of twice the density
  // (tests/app/screen-at-twice.json), which this makes sure of.
  if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("screen-at-twice")))
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
  QStringList englishCut;
  ChooseLanguage({QStringLiteral("en")});
  const std::vector<TShownText> english = EveryWindowsTexts(&englishCut);
  // The explanations scroll where the designed windows are too small for
  // them in English already; nothing else may.
  for (const QString &place : englishCut)
    EXPECT_TRUE(place.contains(QLatin1String("QPlainTextEdit"))) << place.toStdString() << " cut in English";

  QStringList cut;
  ChooseLanguage({QString::fromLatin1(GetParam())});
  ASSERT_EQ(ProgramLanguage(), GetParam());
  const std::vector<TShownText> translated = EveryWindowsTexts(&cut);
  for (const QString &place : cut)
    EXPECT_TRUE(englishCut.contains(place))
        << place.toStdString() << " cut in " << GetParam() << ": " << TextAt(translated, place).toStdString();

  ASSERT_EQ(translated.size(), english.size()) << "the same windows show the same controls";
  for (std::size_t i = 0; i < english.size(); ++i) {
    ASSERT_EQ(translated[i].Where, english[i].Where);
    if (!WrittenAlike(english[i].Text))
      EXPECT_NE(translated[i].Text.toStdString(), english[i].Text.toStdString())
          << "left in English at " << english[i].Where.toStdString();
  }
}

TEST_P(InLanguage, TheSettingsSheetIsWrittenInTheLanguage)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto sheetText = [&](const char *language) {
    ChooseLanguage({QString::fromLatin1(language)});
    TMainForm form;
    const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(language)));
    form.WriteSettingsSheet(pdf.toStdString());
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
  };
  const QString english = sheetText("en");
  const QString translated = sheetText(GetParam());
  // Line by line: each line that has words says them in the language; the
  // date, the addresses and the names stay as they are.
  const QStringList englishLines = english.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GT(englishLines.size(), 10);
  int same = 0;
  for (const QString &line : englishLines) {
    const QString words = line.simplified();
    if (words.contains(QRegularExpression(QStringLiteral("[a-z]{3,}"))) && translated.contains(words))
      ++same;
  }
  EXPECT_EQ(same, 0) << "lines of the English sheet found in the " << GetParam() << " one:\n"
                     << translated.toStdString();
  EXPECT_TRUE(translated.contains(QDate::currentDate().toString(Qt::ISODate))) << "the date stays ISO";
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, InLanguage, testing::Values("de", "fr"),
                         [](const auto &info) { return std::string(info.param); });

namespace {

struct LanguageChoice {
  const char *desktop; // the desktop's languages, first preferred
  const char *chosen;
  // Qt's own word for a box's Cancel button then: only where the program's
  // translation loaded does Qt speak that language too.
  const char *cancel;
};

void PrintTo(const LanguageChoice &c, std::ostream *out)
{
  *out << c.desktop;
}

class ChosenLanguage : public testing::TestWithParam<LanguageChoice> {
protected:
  void TearDown() override { ChooseLanguage({QStringLiteral("en")}); }
};

} // namespace

TEST_P(ChosenLanguage, IsTheFirstOfTheDesktopsThatHasATranslation)
{
  ChooseLanguage(QString::fromLatin1(GetParam().desktop).split(QLatin1Char(':'), Qt::SkipEmptyParts));
  EXPECT_EQ(ProgramLanguage(), GetParam().chosen);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), GetParam().cancel);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ChosenLanguage,
                         testing::Values(LanguageChoice{"de-DE", "de", "Abbrechen"},
                                         LanguageChoice{"de_AT:en", "de", "Abbrechen"},
                                         LanguageChoice{"fr-BE", "fr", "Annuler"},
                                         // No translation: English, and Qt's English too.
                                         LanguageChoice{"es-ES", "en", "Cancel"},
                                         LanguageChoice{"es:fr", "fr", "Annuler"},
                                         LanguageChoice{"en-US:de", "en", "Cancel"},
                                         LanguageChoice{"C", "en", "Cancel"}, LanguageChoice{"", "en", "Cancel"}));
