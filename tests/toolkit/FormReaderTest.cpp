#include "TestSupport.h"
#include "toolkit/controls/Anchoring.h"
#include "toolkit/controls/Control.h"
#include "toolkit/controls/WinControl.h"
#include "toolkit/core/Component.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/forms/Form.h"
#include "toolkit/stdctrls/Label.h"
#include "toolkit/streaming/ClassRegistry.h"
#include "toolkit/streaming/FormParser.h"
#include "toolkit/streaming/FormReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {
QStringList &writes()
{
  static QStringList log;
  return log;
}
} // namespace

// A control that logs every property write, to see the order the reader keeps.
class TProbe : public TWinControl {
  Q_OBJECT
  Q_PROPERTY(int Count READ Count WRITE SetCount)
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(TProbe *Buddy READ Buddy WRITE SetBuddy)
  Q_PROPERTY(toolkit::TNotifyEvent OnPoke READ OnPoke WRITE SetOnPoke)
  Q_PROPERTY(QStringList Lines MEMBER Lines)
  Q_PROPERTY(toolkit::TFont Font READ Font WRITE SetProbeFont)
public:
  explicit TProbe(TComponent *owner = nullptr) : TWinControl(owner) {}
  int Count() const { return count_; }
  void SetCount(int value)
  {
    if (value < 0)
      throw EConvertError(QStringLiteral("negative count"));
    writes() << QStringLiteral("%1.Count=%2").arg(objectName()).arg(value);
    count_ = value;
  }
  QString Text() const { return text_; }
  void SetText(const QString &value)
  {
    writes() << QStringLiteral("%1.Text=%2").arg(objectName(), value);
    text_ = value;
  }
  TProbe *Buddy() const { return buddy_; }
  void SetBuddy(TProbe *value)
  {
    // Records whether the whole tree existed when the reference was bound.
    const bool laterSiblingExists = FindComponent(GetParentForm(this), "Last") != nullptr;
    writes() << QStringLiteral("%1.Buddy=%2 tree:%3")
                    .arg(objectName(), value ? value->objectName() : QStringLiteral("nil"))
                    .arg(laterSiblingExists);
    buddy_ = value;
  }
  TNotifyEvent OnPoke() const { return onPoke_; }
  void SetOnPoke(TNotifyEvent value)
  {
    writes() << QStringLiteral("%1.OnPoke").arg(objectName());
    onPoke_ = value;
  }
  void SetProbeFont(const TFont &value)
  {
    writes() << QStringLiteral("%1.Font=%2 %3%4 #%5")
                    .arg(objectName(), value.Name)
                    .arg(value.Height)
                    .arg(value.Bold ? " bold" : "")
                    .arg(value.Color, 6, 16, QLatin1Char('0'));
    SetFont(value);
  }
  QStringList Lines;

private:
  int count_ = 0;
  QString text_;
  QPointer<TProbe> buddy_;
  TNotifyEvent onPoke_;
};

class TProbeForm : public TForm {
  Q_OBJECT
public:
  TProbeForm()
  {
    Publish<TNotifyEvent>("ProbePoke", [this](QObject *sender) { poked << sender->objectName(); });
    Publish<TKeyPressEvent>("ProbeKey", [](QObject *, QChar &) {});
  }
  QStringList poked;
};

class FormReaderTest : public testing::Test {
protected:
  static void SetUpTestSuite()
  {
    RegisterStandardClasses();
    ClassRegistry::RegisterClass<TProbe>("TProbe");
  }
  void SetUp() override { writes().clear(); }
};

TEST_F(FormReaderTest, WritesPropertiesInStoredOrderAndBindsNamesOnceTheTreeExists)
{
  TProbeForm form;
  FormReader::Read(&form, "object Form1: TProbeForm\n"
                          "  Caption = 'It''s here'\n"
                          "  object First: TProbe\n"
                          "    Text = 'a'\n"
                          "    Buddy = Last\n"
                          "    OnPoke = ProbePoke\n"
                          "    Count = 2\n"
                          "    Text = 'b'\n"
                          "    Anchors = [akLeft, akRight]\n"
                          "    Lines = (\n"
                          "      'one'\n"
                          "      ''\n"
                          "      'th' + 'ree')\n"
                          "  end\n"
                          "  object Last: TProbe\n"
                          "    Count = $1F\n"
                          "  end\n"
                          "end\n");
  EXPECT_EQ(writes(), QStringList({"First.Text=a", "First.Count=2", "First.Text=b", "Last.Count=31",
                                   "First.Buddy=Last tree:1", "First.OnPoke"}));
  auto *first = qobject_cast<TProbe *>(FindComponent(&form, "first"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(form.objectName(), "Form1");
  EXPECT_EQ(form.Caption(), "It's here");
  EXPECT_EQ(first->Lines, QStringList({"one", "", "three"}));
  EXPECT_EQ(first->Anchors(), TAnchors(akLeft | akRight));
  EXPECT_EQ(first->Parent(), &form);
  first->OnPoke()(first);
  EXPECT_EQ(form.poked, QStringList({"First"}));
}

TEST_F(FormReaderTest, StandardControlsTakeGenericProperties)
{
  TProbeForm form;
  FormReader::Read(&form, "object Form1: TProbeForm\n"
                          "  object Label6: TLabel\n"
                          "    Left = 98\n    Top = 54\n    Width = 11\n    Height = 12\n"
                          "    AutoSize = False\n"
                          "    Caption = 'F0'\n"
                          "    Font.Name = 'Arial'\n    Font.Height = -9\n    Font.Color = clWindowText\n"
                          "    Tag = 7\n"
                          "  end\n"
                          "end\n");
  auto *label = qobject_cast<TLabel *>(FindComponent(&form, "Label6"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Surface()->geometry(), QRect(98, 54, 11, 12));
  EXPECT_EQ(label->property("Caption").toString(), "F0");
  EXPECT_EQ(label->Surface()->font().pixelSize(), 9);
  EXPECT_EQ(label->Tag, 7);
}

// A font is stored field by field; the fields in a row are one write of the
// whole font, which the control hands to its widget once.
TEST_F(FormReaderTest, FontFieldsInARowAreWrittenAsOneFont)
{
  TProbeForm form;
  FormReader::Read(&form, "object Form1: TProbeForm\n"
                          "  object First: TProbe\n"
                          "    Font.Charset = DEFAULT_CHARSET\n"
                          "    Font.Name = 'Arial'\n    Font.Height = -9\n    Font.Style = [fsBold]\n"
                          "    Count = 1\n"
                          "    Font.Color = clRed\n"
                          "  end\n"
                          "end\n");
  EXPECT_EQ(writes(),
            QStringList({"First.Font=Arial -9 bold #80000008", "First.Count=1", "First.Font=Arial -9 bold #0000ff"}));
  auto *first = qobject_cast<TProbe *>(FindComponent(&form, "First"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Surface()->font().pixelSize(), 9);
  EXPECT_TRUE(first->Surface()->font().bold());
  EXPECT_EQ(first->Surface()->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// Labels fit their text unless told not to: a face wider than the one the
// layout was designed with must not clip a caption.
TEST_F(FormReaderTest, LabelsGrowToTheirText)
{
  TProbeForm form;
  FormReader::Read(&form, "object Form1: TProbeForm\n"
                          "  object Label1: TLabel\n"
                          "    Width = 2\n    Height = 2\n"
                          "    Caption = '15 and more'\n"
                          "  end\n"
                          "end\n");
  auto *label = qobject_cast<TLabel *>(FindComponent(&form, "Label1"));
  ASSERT_NE(label, nullptr);
  form.Show(); // measured when shown
  EXPECT_GE(label->Surface()->width(), label->Surface()->fontMetrics().horizontalAdvance("15 and more"));
  EXPECT_GE(label->Surface()->height(), label->Surface()->fontMetrics().height());
}

struct BadDescription {
  const char *what;
  const char *text;
  int line;
};

void PrintTo(const BadDescription &row, std::ostream *out)
{
  *out << row.what;
}

class FormReaderErrors : public FormReaderTest, public testing::WithParamInterface<BadDescription> {};

TEST_P(FormReaderErrors, NameTheLine)
{
  TProbeForm form;
  try {
    FormReader::Read(&form, GetParam().text);
    FAIL() << "no error for " << GetParam().what;
  } catch (const EReadError &error) {
    EXPECT_TRUE(error.Message.contains(QStringLiteral("line %1:").arg(GetParam().line)))
        << GetParam().what << ": " << error.Message.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, FormReaderErrors,
    testing::Values(
        BadDescription{"wrong root class", "object F: TOther\nend\n", 1},
        BadDescription{"missing end", "object F: TProbeForm\n  object P: TProbe\n  end\n", 4},
        BadDescription{"unknown class", "object F: TProbeForm\n\n  object P: TNoSuchThing\n  end\nend\n", 3},
        BadDescription{"unknown property", "object F: TProbeForm\n  object P: TProbe\n    Colour = 3\n  end\nend\n", 3},
        BadDescription{"string for a number", "object F: TProbeForm\n  object P: TProbe\n    Count = 'x'\n  end\nend\n",
                       3},
        BadDescription{"unterminated string", "object F: TProbeForm\n  Caption = 'Setup\nend\n", 2},
        BadDescription{"bad number", "object F: TProbeForm\n  object P: TProbe\n    Count = 12x\n  end\nend\n", 3},
        BadDescription{"unknown reference",
                       "object F: TProbeForm\n  object P: TProbe\n    Buddy = Nobody\n  end\nend\n", 3},
        BadDescription{"unknown handler",
                       "object F: TProbeForm\n  object P: TProbe\n\n    OnPoke = Missing\n  end\nend\n", 4},
        BadDescription{"handler of the wrong kind",
                       "object F: TProbeForm\n  object P: TProbe\n    OnPoke = ProbeKey\n  end\nend\n", 3},
        BadDescription{"setter refuses", "object F: TProbeForm\n  object P: TProbe\n    Count = -1\n  end\nend\n", 3},
        BadDescription{"duplicate name",
                       "object F: TProbeForm\n  object P: TProbe\n  end\n  object p: TProbe\n  end\nend\n", 4},
        BadDescription{"unknown anchor",
                       "object F: TProbeForm\n  object P: TLabel\n    Anchors = [akSide]\n  end\nend\n", 3},
        BadDescription{"text after end", "object F: TProbeForm\nend\nend\n", 3},
        BadDescription{"colon missing", "object F TProbeForm\nend\n", 1},
        BadDescription{"character code too large", "object F: TProbeForm\n\n  Caption = 'a'#65536\nend\n", 3},
        BadDescription{"list never closed", "object F: TProbeForm\n  object P: TProbe\n    Lines = ('a'", 3},
        BadDescription{"set element not a name", "object F: TProbeForm\n  Anchors = [akLeft,\n    3]\nend\n", 3},
        // Qt's own properties would go around the setters' rules.
        BadDescription{"style sheet", "object F: TProbeForm\n  object P: TProbe\n    styleSheet = 'x'\n  end\nend\n",
                       3},
        BadDescription{"input mask", "object F: TProbeForm\n  object E: TEdit\n    inputMask = '999'\n  end\nend\n", 3},
        BadDescription{"window title", "object F: TProbeForm\n\n  windowTitle = 'x'\nend\n", 3},
        BadDescription{"object name", "object F: TProbeForm\n  objectName = 'G'\nend\n", 2},
        BadDescription{"unknown font field in a row",
                       "object F: TProbeForm\n  object P: TProbe\n    Font.Name = 'Arial'\n    Font.Width = 3\n"
                       "    Font.Height = -9\n  end\nend\n",
                       4},
        BadDescription{"font field of the wrong type",
                       "object F: TProbeForm\n  object P: TProbe\n    Font.Name = 'Arial'\n\n    Font.Height = 'x'\n"
                       "  end\nend\n",
                       5},
        BadDescription{"font field where there is no font",
                       "object F: TProbeForm\n  object M: TMainMenu\n    Font.Name = 'Arial'\n  end\nend\n", 3}),
    [](const auto &info) { return testsupport::CaseName(info.param.what); });

// The parser alone: the tree keeps every object and property in stored order
// with the line it starts on, across comments and values that span lines.
TEST(FormParser, KeepsEveryObjectAndPropertyWithItsLine)
{
  const FormNode root = FormParser("// a comment\n"
                                   "object F: TProbeForm\n"
                                   "  Lines = (\n    'a'\n    'b' + 'c')\n"
                                   "  Tag = -$1f // trailing\n"
                                   "  object P: TProbe\n"
                                   "    Anchors = []\n"
                                   "    Caption = 'x'#13#10'y'\n"
                                   "    OnPoke = ProbePoke\n"
                                   "  end\n"
                                   "end\n")
                            .ParseRoot();
  // The object's line, then "line name kind: value" for each property.
  const auto summary = [](const FormNode &node) {
    static const char *const kinds[] = {"number", "string", "name", "set", "list"};
    QStringList lines{QStringLiteral("%1 %2: %3").arg(node.line).arg(node.name, node.className)};
    for (const FormProperty &p : node.properties) {
      const FormValue &v = p.value;
      QString value = v.text;
      if (v.kind == FormValue::Integer)
        value = QString::number(v.integer);
      else if (v.kind == FormValue::Set || v.kind == FormValue::List)
        value = v.items.join('|');
      lines << QStringLiteral("%1 %2 %3: ").arg(p.line).arg(p.name, QLatin1String(kinds[v.kind])) + value;
    }
    return lines.join('\n').toStdString();
  };
  EXPECT_EQ(summary(root), "2 F: TProbeForm\n3 Lines list: a|bc\n6 Tag number: -31");
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(summary(root.children[0]),
            "7 P: TProbe\n8 Anchors set: \n9 Caption string: x\r\ny\n10 OnPoke name: ProbePoke");
}

// Whatever the text, the reader reports an error or builds the tree: it never
// crashes. Every prefix of a valid description is a malformed one.
TEST_F(FormReaderTest, NeverCrashesOnTruncatedInput)
{
  const QString text = "object F: TProbeForm\n  Caption = 'a''b' + #65\n  object P: TProbe\n"
                       "    Count = $10\n    Anchors = [akLeft, akBottom]\n    Lines = ('x' 'y')\n"
                       "    Buddy = P\n    OnPoke = ProbePoke\n  end\nend\n";
  int errors = 0;
  for (qsizetype length = 0; length < text.size(); ++length) {
    TProbeForm form;
    try {
      FormReader::Read(&form, text.left(length));
    } catch (const EReadError &) {
      ++errors;
    }
  }
  // Only the full text, and the full text without its final newline, are whole.
  EXPECT_EQ(errors, text.size() - 1);
}

namespace {

// A form holding count probes, each nested in the one before (or all side by
// side), one object a line after the form's.
QString probes(int count, bool nested)
{
  QString text = QStringLiteral("object F: TProbeForm\n");
  for (int i = 0; i < count; ++i) {
    text += QStringLiteral("object P%1: TProbe\n").arg(i);
    if (!nested)
      text += QStringLiteral("end\n");
  }
  if (nested)
    text += QStringLiteral("end\n").repeated(count);
  return text + QStringLiteral("end\n");
}

} // namespace

// Nesting is bounded, the form counting as the first level: the deepest
// allowed tree reads; one level more, or a depth that would overflow the
// stack, is an error naming the first object too deep.
TEST_F(FormReaderTest, NestingDeeperThanTheBoundIsAnError)
{
  {
    TProbeForm form;
    FormReader::Read(&form, probes(kFormMaxNestingDepth - 1, true));
    const QObject *deepest = FindComponent(&form, QStringLiteral("P%1").arg(kFormMaxNestingDepth - 2));
    ASSERT_NE(deepest, nullptr);
  }
  for (const int probesDeep : {kFormMaxNestingDepth, 20000}) {
    TProbeForm form;
    try {
      FormReader::Read(&form, probes(probesDeep, true));
      FAIL() << "no error with probes " << probesDeep << " deep";
    } catch (const EReadError &error) {
      const QString line = QStringLiteral("line %1:").arg(kFormMaxNestingDepth + 1);
      EXPECT_TRUE(error.Message.contains(line)) << error.Message.toStdString();
    }
  }
}

// Naming a new component costs no search of the whole tree: the time to
// read siblings grows with their number, not with its square (a search per
// component took 10 s for 20,000). Compared with a tenth as many, so that
// a slow or sanitized build does not change the verdict.
TEST_F(FormReaderTest, ManySiblingsReadInLinearTime)
{
  const auto readingTime = [](int siblings) {
    TProbeForm form;
    QElapsedTimer clock;
    clock.start();
    FormReader::Read(&form, probes(siblings, false));
    const qint64 elapsed = clock.nsecsElapsed();
    EXPECT_EQ(form.findChildren<TProbe *>().size(), siblings);
    // Qt looks through its queue of posted events for each widget destroyed:
    // delivered first, they leave it nothing to look through.
    QCoreApplication::sendPostedEvents();
    return elapsed;
  };
  constexpr int kSiblings = 20000;
  const qint64 tenth = readingTime(kSiblings / 10);
  const qint64 all = readingTime(kSiblings);
  // Linear reading gives about 10 times as long; quadratic, about 100.
  EXPECT_LT(all, 40 * tenth) << "a tenth " << tenth / 1000000 << " ms, all " << all / 1000000 << " ms";
}

// A component that cannot be placed is gone with the error: a control made
// without a parent would otherwise stay behind as a hidden window.
TEST_F(FormReaderTest, AComponentThatCannotBePlacedLeavesNothingBehind)
{
  TProbeForm form;
  const qsizetype windows = QApplication::topLevelWidgets().size();
  EXPECT_THROW(FormReader::Read(&form, "object F: TProbeForm\n"
                                       "  object M: TMainMenu\n"
                                       "    object L: TLabel\n"
                                       "    end\n"
                                       "  end\n"
                                       "end\n"),
               EReadError);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
  EXPECT_EQ(FindComponent(&form, "L"), nullptr);
}

#include "FormReaderTest.moc"
