// Text set as a paragraph: every line fits the width, no word is lost, and
// text beyond the lines allowed is cut short with an ellipsis.

#include "TestSupport.h"
#include "toolkit/graphics/TextWrap.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

TFont PageFont()
{
  TFont font;
  font.Name = QStringLiteral("Arial");
  font.SetSize(11);
  return font;
}

double WidthOf(const QString &line)
{
  return QFontMetricsF(PageFont().ToQFont()).horizontalAdvance(line);
}

struct WrapCase {
  const char *description;
  QString text;
  int width;
  int leastLines, mostLines; // how many lines the text takes
};

void PrintTo(const WrapCase &c, std::ostream *out)
{
  *out << c.description;
}

class Wrapping : public testing::TestWithParam<WrapCase> {};

} // namespace

TEST_P(Wrapping, EveryLineFitsAndTheWordsStayInOrder)
{
  const WrapCase &c = GetParam();
  const QStringList lines = WrapText(c.text, PageFont(), c.width);
  EXPECT_GE(lines.size(), c.leastLines) << lines.join('|').toStdString();
  EXPECT_LE(lines.size(), c.mostLines) << lines.join('|').toStdString();
  for (int i = 0; i < lines.size(); ++i) {
    EXPECT_LE(WidthOf(lines[i]), c.width) << lines[i].toStdString();
    // No line breaks early: the next line's first word would not have fitted.
    if (i + 1 < lines.size() && c.text.contains(' ')) {
      EXPECT_GT(WidthOf(lines[i] + ' ' + lines[i + 1].section(' ', 0, 0)), c.width) << lines[i].toStdString();
    }
  }
  // Broken at spaces, the lines joined by spaces are the text; a word broken
  // inside is joined back without one.
  const QString joined = lines.join(c.text.contains(' ') ? QStringLiteral(" ") : QString());
  EXPECT_EQ(joined, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    testing::Values(WrapCase{"short", QStringLiteral("Filters on: 1 (lever F0)"), 650, 1, 1},
                    WrapCase{"at spaces", QStringLiteral("IRQ 5 used by pcl818, comedi_test and snd_sb16 on bench"),
                             150, 3, 5},
                    WrapCase{"a word wider than the line", QString(120, QLatin1Char('w')), 200, 5, 8},
                    WrapCase{"nothing", QString(), 650, 0, 0}),
    [](const testing::TestParamInfo<WrapCase> &info) { return testsupport::CaseName(info.param.description); });

TEST(Wrapping, TextBeyondTheLinesAllowedEndsInAnEllipsis)
{
  const QString text = QStringLiteral("used by ") + QString(400, QLatin1Char('x')) + QStringLiteral(" and acpi");
  const QStringList lines = WrapText(text, PageFont(), 300, 3);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
  for (const QString &line : lines)
    EXPECT_LE(WidthOf(line), 300) << line.toStdString();
  // What fits takes no ellipsis.
  EXPECT_EQ(WrapText(QStringLiteral("IRQ 5 free"), PageFont(), 300, 1), QStringList{"IRQ 5 free"});
}
