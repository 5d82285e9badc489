// The highlight circles of the main window and the parts the card
// photograph's generator draws under them are kept in two files: the window's
// stored description and the generator's constants. A rectangle moved in one
// and not the other rings bare board, so the two must agree.

#include "TestSupport.h"
#include "toolkit/streaming/FormParser.h"

#include <QFile>
#include <QRectF>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace toolkit;

namespace {

const char *const kFormFile = "resources/template.form";
const char *const kPhotoFile = "tools/board-photo/board_photo.cpp";

QString readSource(const char *relativePath)
{
  QFile file(QStringLiteral(SETTINGS_SOURCE_DIR "/") + QLatin1String(relativePath));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll());
}

const FormNode *findNode(const FormNode &node, const QString &name)
{
  if (node.name == name)
    return &node;
  for (const FormNode &child : node.children)
    if (const FormNode *found = findNode(child, name))
      return found;
  return nullptr;
}

// Left, Top, Width and Height as stored; none unless all four are numbers.
std::optional<QRectF> storedBounds(const FormNode &node)
{
  const QStringList names = {"Left", "Top", "Width", "Height"};
  qreal values[4] = {};
  int seen = 0;
  for (const FormProperty &property : node.properties) {
    const qsizetype index = names.indexOf(property.name);
    if (index >= 0 && property.value.kind == FormValue::Integer) {
      values[index] = qreal(property.value.integer);
      seen |= 1 << index;
    }
  }
  if (seen != 0xF)
    return std::nullopt;
  return QRectF(values[0], values[1], values[2], values[3]);
}

// The generator's "constexpr QRectF name(x, y, w, h);".
std::optional<QRectF> photoRect(const QString &source, const char *constant)
{
  const QString number = QStringLiteral("\\s*(-?[0-9.]+)\\s*");
  const QRegularExpression pattern(
      QStringLiteral("QRectF\\s+%1\\s*\\(%2,%2,%2,%2\\)").arg(QLatin1String(constant), number));
  const QRegularExpressionMatch match = pattern.match(source);
  if (!match.hasMatch())
    return std::nullopt;
  return QRectF(match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                match.captured(4).toDouble());
}

std::string describe(const QRectF &r)
{
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

struct Circle {
  const char *highlight;     // component name in the stored description
  const char *photoConstant; // rectangle constant in the generator
};

void PrintTo(const Circle &circle, std::ostream *out)
{
  *out << circle.highlight;
}

class CircleRects : public testing::TestWithParam<Circle> {};

TEST_P(CircleRects, AgreeBetweenTheWindowAndThePhotograph)
{
  const Circle circle = GetParam();
  const QString form = readSource(kFormFile);
  const QString photo = readSource(kPhotoFile);
  ASSERT_FALSE(form.isEmpty()) << kFormFile << " not read";
  ASSERT_FALSE(photo.isEmpty()) << kPhotoFile << " not read";

  const FormNode root = FormParser(form).ParseRoot();
  const FormNode *node = findNode(root, QLatin1String(circle.highlight));
  ASSERT_NE(node, nullptr) << circle.highlight << " not found in " << kFormFile;
  const std::optional<QRectF> stored = storedBounds(*node);
  ASSERT_TRUE(stored) << circle.highlight << " lacks one of Left, Top, Width, Height in " << kFormFile;
  const std::optional<QRectF> drawn = photoRect(photo, circle.photoConstant);
  ASSERT_TRUE(drawn) << circle.photoConstant << " not found in " << kPhotoFile;

  EXPECT_EQ(describe(*stored), describe(*drawn)) << "circle " << circle.highlight << ": " << kFormFile << " and "
                                                 << circle.photoConstant << " in " << kPhotoFile << " disagree";
}

INSTANTIATE_TEST_SUITE_P(Circles, CircleRects,
                         testing::Values(Circle{"BaseHighlight", "kAddressSwitchRect"},
                                         Circle{"IRQHighlight", "kIrqJumperRect"},
                                         Circle{"FilterHighlight", "kFilterSwitchRect"}),
                         [](const auto &info) { return testsupport::CaseName(info.param.highlight); });

} // namespace
