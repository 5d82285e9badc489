// settings-icon: draws the program's icon, the card's DIP switch on a piece
// of circuit board, at every size of the desktop's hicolor icon theme.
//
//   settings-icon <theme-folder> <icon-name> [<resource-file>]
//
// writes <theme-folder>/<N>x<N>/apps/<icon-name>.png for each size and, when
// asked, a Qt resource collection that lists them by their paths from the
// resource file's folder, so that the program embeds exactly the sizes drawn.
// Each size is laid out in whole pixels of its own, not scaled from another,
// so that the levers stay sharp at 16 pixels as well as at 256.
//
// The build runs it into the build tree (cmake/Install.cmake): the program
// embeds the icon and the package installs it from there. No drawn copy is
// kept in the sources, since anti-aliasing may differ by a few pixels from
// one machine to another.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {

const int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

const QColor BoardGreen(0x2E, 0x7D, 0x32);
const QColor BoardEdge(0x1B, 0x5E, 0x20);
const QColor SwitchBody(Qt::black);
const QColor Slot(0x80, 0x80, 0x80);
const QColor Lever(Qt::white);

// Which switches stand at ON, from the left: enough of both to read as a DIP
// switch at a glance.
const bool LeverOn[] = {true, false, true, true};

// Lengths in sixteenths of the icon, never under a pixel.
int sixteenths(int size, int count)
{
  return std::max(1, size * count / 16);
}

// From this size the levers are outlined.
constexpr int OutlinedFrom = 48;

// Small icons have room for three switches with a pixel between them.
int switchCount(int size)
{
  return size < 32 ? 3 : 4;
}

void drawBoard(QPainter &painter, int size)
{
  const int inset = sixteenths(size, 1) / 2;
  const qreal radius = std::max(2, size / 8);
  QPainterPath board;
  board.addRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), radius, radius);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillPath(board, BoardEdge);
  const qreal edge = std::max(1, size / 32);
  QPainterPath inner;
  inner.addRoundedRect(QRectF(inset + edge, inset + edge, size - 2 * (inset + edge), size - 2 * (inset + edge)),
                       radius - edge, radius - edge);
  painter.fillPath(inner, BoardGreen);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// A rectangle in fill with a black outline of the given width, inside it.
void outlined(QPainter &painter, const QRect &rect, const QColor &fill, int outline)
{
  if (outline > 0)
    painter.fillRect(rect, SwitchBody);
  painter.fillRect(rect.adjusted(outline, outline, -outline, -outline), fill);
}

void drawSwitch(QPainter &painter, int size)
{
  const int n = switchCount(size);
  const int gap = sixteenths(size, 1);
  // Levers are outlined like the program's switch pictures where they are
  // wide enough to keep white inside the outline.
  const int outline = size >= OutlinedFrom ? std::max(1, size / 64) : 0;
  const int bodyLeft = sixteenths(size, 2);
  const int bodyWidth = size - 2 * bodyLeft;
  const int bodyHeight = sixteenths(size, 9);
  const int bodyTop = (size - bodyHeight) / 2;
  painter.fillRect(bodyLeft, bodyTop, bodyWidth, bodyHeight, SwitchBody);

  // The slots share the body's width with a gap before, between and after
  // them; what does not divide evenly goes half to each end.
  const int slotWidth = (bodyWidth - (n + 1) * gap) / n;
  const int spare = bodyWidth - n * slotWidth - (n + 1) * gap;
  const int slotTop = bodyTop + gap;
  const int slotHeight = bodyHeight - 2 * gap;
  const int leverHeight = slotHeight / 2;
  for (int i = 0; i < n; ++i) {
    const int x = bodyLeft + gap + spare / 2 + i * (slotWidth + gap);
    painter.fillRect(x, slotTop, slotWidth, slotHeight, Slot);
    const int leverTop = LeverOn[i] ? slotTop : slotTop + slotHeight - leverHeight;
    outlined(painter, QRect(x, leverTop, slotWidth, leverHeight), Lever, outline);
  }
}

QImage icon(int size)
{
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  drawBoard(painter, size);
  drawSwitch(painter, size);
  return image;
}

bool cannotWrite(const QString &path)
{
  std::fprintf(stderr, "settings-icon: cannot write %s\n", qPrintable(path));
  return false;
}

// Every size into the theme folder; the paths written, in the order drawn.
bool drawAll(const QDir &theme, const QString &name, QStringList &written)
{
  for (int size : Sizes) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    const QString path = theme.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (!theme.mkpath(folder) || !icon(size).save(path, "PNG"))
      return cannotWrite(path);
    written << path;
  }
  return true;
}

// Written last: its time stamp then tells the resource compiler that every
// file it lists is there.
bool writeResources(const QString &resourceFile, const QStringList &icons)
{
  const QDir base = QFileInfo(resourceFile).absoluteDir();
  QString text = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n");
  for (const QString &path : icons)
    text += QStringLiteral("    <file>%1</file>\n").arg(base.relativeFilePath(QFileInfo(path).absoluteFilePath()));
  text += QStringLiteral("  </qresource>\n</RCC>\n");
  QSaveFile file(resourceFile);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
    return cannotWrite(resourceFile);
  return true;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: settings-icon <theme-folder> <icon-name> [<resource-file>]\n");
    return 2;
  }
  const QDir theme(QString::fromLocal8Bit(argv[1]));
  QStringList written;
  if (!drawAll(theme, QString::fromLocal8Bit(argv[2]), written))
    return 1;
  if (argc == 4 && !writeResources(QString::fromLocal8Bit(argv[3]), written))
    return 1;
  return 0;
}
