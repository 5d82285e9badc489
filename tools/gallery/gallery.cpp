// settings-gallery: a contact sheet of the switch and jumper pictures in all
// four orientations and a few states, for looking at them side by side.
// A development aid, not part of the program.
//
//   settings-gallery [sheet.png [scale]]
//   settings-gallery --board compare.png [photo.jpg]
//
// With a scale above 1 a second, enlarged copy is written beside the sheet
// (sheet-xN.png), pixels kept sharp.
//
// With --board it draws, four times enlarged, the main window's three
// pictures at their stored settings (address switch, filter switch, the IRQ
// jumper row as the IRQ panel first builds it), each beside the part of the
// card photograph under its highlight circle's rectangle. The photograph is
// the one built into the program unless another JPEG is named: that is how
// a freshly generated picture is checked before it replaces the old one. A
// technician sets the card from the photograph and the pictures together,
// so their levers, their order and their ON edges must agree.

#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TTwoJumper.h"
#include "app/template.h"
#include "toolkit/forms/Application.h"
#include "toolkit/graphics/JPEGImage.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr TOrientationType kOrientations[] = {otUp, otDown, otLeft, otRight};
const char *const kOrientationNames[] = {"otUp", "otDown", "otLeft", "otRight"};

struct Cell {
  QString label;
  QImage picture;
};

// Builds a control upright-sized w x h, turns it (swapping the size first
// for the vertical pair, as a creator does before the first paint), and
// grabs what it paints.
template <typename Control>
QImage render(toolkit::TWinControl &host, int w, int h, TOrientationType orientation,
             const std::function<void(Control &)> &set)
{
  auto *control = new Control(&host);
  control->SetParent(&host);
  const bool vertical = orientation == otLeft || orientation == otRight;
  control->SetBounds(0, 0, vertical ? h : w, vertical ? w : h);
  control->SetOrientation(orientation);
  set(*control);
  control->Show();
  QImage image = control->Surface()->grab().toImage();
  delete control;
  return image;
}

// A control that has painted upright and is then turned a quarter: the
// second paint must find it at the exchanged size.
QImage renderTurnedAfterPaint(toolkit::TWinControl &host)
{
  auto *dip = new TDipSwitch(&host);
  dip->SetParent(&host);
  dip->SetBounds(0, 0, 105, 41);
  dip->SetNumSwitches(8);
  dip->SetBinaryValueStr("10110010");
  dip->Show();
  dip->Surface()->grab();
  dip->SetOrientation(otLeft);
  dip->Surface()->grab();                       // paints, queues the exchange
  QCoreApplication::processEvents(); // runs it
  QImage image = dip->Surface()->grab().toImage();
  delete dip;
  return image;
}

// The comparison sheet of --board: one row per part, the program's picture
// on the left and the photograph around the highlight rectangle on the
// right (a few pixels of margin, the rectangle itself outlined), both
// enlarged without smoothing.
int compareWithBoard(const QString &out, const QString &photoPath)
{
  constexpr int kScale = 4, kMargin = 6, pad = 12, captionH = 16;

  TMainForm form;
  QFile file(photoPath);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(photoPath));
    return 1;
  }
  toolkit::TJPEGImage jpeg;
  jpeg.LoadFromData(file.readAll());
  const QImage photo = jpeg.Image().convertToFormat(QImage::Format_RGB32);

  // The IRQ panel builds its jumper row (all open) when focus first enters.
  form.IRQPanelEnter(nullptr);
  QRect jumpers;
  for (int index = 1; index <= 11; ++index)
    jumpers |= form.IRQJumpers()[index]->Surface()->geometry();

  struct Row {
    QString caption;
    QImage picture;
    QRect rect; // the highlight's rectangle on the photograph
  };
  const Row rows[] = {
      {QStringLiteral("BaseBA, address %1").arg(form.BaseBA->BaseAddressStr()), form.BaseBA->Surface()->grab().toImage(),
       form.BaseHighlight->Surface()->geometry()},
      {QStringLiteral("FilterDips, %1").arg(form.FilterDips->BinaryValueStr()), form.FilterDips->Surface()->grab().toImage(),
       form.FilterHighlight->Surface()->geometry()},
      {QStringLiteral("IRQ jumpers as first shown"), form.IRQPanel->Surface()->grab(jumpers).toImage(),
       form.IRQHighlight->Surface()->geometry()},
  };

  auto enlarged = [](const QImage &image) {
    return image.scaled(image.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  };
  int width = 0, height = pad + captionH;
  for (const Row &row : rows) {
    const QRect around = row.rect.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    width = std::max(width, pad + row.picture.width() * kScale + 2 * pad + around.width() * kScale + pad);
    height += captionH + std::max(row.picture.height(), around.height()) * kScale + pad;
  }
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(0xD0, 0xD8, 0xE0));
  QPainter painter(&sheet);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(pad, pad + 12,
                   QStringLiteral("The program's pictures (left) and %1 (%2x%3%4), both x%5")
                       .arg(QFileInfo(photoPath).fileName())
                       .arg(photo.width())
                       .arg(photo.height())
                       .arg(jpeg.Progressive() ? QStringLiteral(", progressive") : QString())
                       .arg(kScale));
  int y = pad + captionH;
  for (const Row &row : rows) {
    const QRect around = row.rect.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    const int px = pad + row.picture.width() * kScale + 2 * pad;
    painter.setPen(Qt::black);
    painter.drawText(pad, y + 12, row.caption);
    painter.drawText(px, y + 12,
                     QStringLiteral("photograph under %1,%2 %3x%4")
                         .arg(row.rect.left())
                         .arg(row.rect.top())
                         .arg(row.rect.width())
                         .arg(row.rect.height()));
    y += captionH;
    painter.drawImage(pad, y, enlarged(row.picture));
    // Outside the photograph (a rectangle may touch its edge) stays backdrop.
    QImage crop(around.size(), QImage::Format_RGB32);
    crop.fill(QColor(0xD0, 0xD8, 0xE0));
    {
      QPainter cropPainter(&crop);
      cropPainter.drawImage(QPoint(0, 0), photo, around);
    }
    painter.drawImage(px, y, enlarged(crop));
    painter.setPen(QPen(QColor(255, 220, 0), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(px + kMargin * kScale - 1, y + kMargin * kScale - 1, row.rect.width() * kScale + 1,
                     row.rect.height() * kScale + 1);
    y += std::max(row.picture.height(), around.height()) * kScale + pad;
  }
  painter.end();
  if (!sheet.save(out)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("%s\n", qPrintable(out));
  return 0;
}

} // namespace

int main(int argc, char **argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  toolkit::TApplication app(argc, argv);
  InitSettings();
  if (argc > 1 && qstrcmp(argv[1], "--board") == 0) {
    if (argc < 3 || argc > 4) {
      std::fprintf(stderr, "usage: %s --board compare.png [photo.jpg]\n", argv[0]);
      return 2;
    }
    return compareWithBoard(QString::fromLocal8Bit(argv[2]),
                            argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral(":/board.jpg"));
  }
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("settings-gallery.png");
  const int scale = argc > 2 ? std::max(1, atoi(argv[2])) : 1;

  toolkit::TWinControl host;
  host.Surface()->resize(400, 400);

  std::vector<std::vector<Cell>> rows;
  auto addRow = [&](const QString &title, const std::function<QImage(TOrientationType)> &make) {
    std::vector<Cell> row;
    for (int k = 0; k < 4; ++k)
      row.push_back({title + " " + kOrientationNames[k], make(kOrientations[k])});
    rows.push_back(std::move(row));
  };

  addRow("DIP new (53x43)",
         [&](TOrientationType o) { return render<TDipSwitch>(host, 53, 43, o, [](TDipSwitch &) {}); });
  addRow("DIP 8 \"10110010\"", [&](TOrientationType o) {
    return render<TDipSwitch>(host, 105, 41, o, [](TDipSwitch &d) {
      d.SetNumSwitches(8);
      d.SetBinaryValueStr("10110010");
    });
  });
  addRow("Addr 8 \"200\"", [&](TOrientationType o) {
    return render<TBaseAddress>(host, 113, 61, o, [](TBaseAddress &b) {
      b.SetNumSwitches(8);
      b.SetBaseAddressStr("200");
    });
  });
  addRow("Addr 8 \"3FC\"", [&](TOrientationType o) {
    return render<TBaseAddress>(host, 113, 61, o, [](TBaseAddress &b) {
      b.SetNumSwitches(8);
      b.SetBaseAddressStr("3FC");
    });
  });
  addRow("Addr 8 \"200\" LtoR", [&](TOrientationType o) {
    return render<TBaseAddress>(host, 113, 61, o, [](TBaseAddress &b) {
      b.SetNumSwitches(8);
      b.SetLeftToRight(true);
      b.SetBaseAddressStr("200");
    });
  });
  addRow("Addr new (102x61)",
         [&](TOrientationType o) { return render<TBaseAddress>(host, 102, 61, o, [](TBaseAddress &) {}); });
  addRow("Jumper open", [&](TOrientationType o) { return render<TTwoJumper>(host, 34, 18, o, [](TTwoJumper &) {}); });
  addRow("Jumper closed", [&](TOrientationType o) {
    return render<TTwoJumper>(host, 34, 18, o, [](TTwoJumper &j) { j.SetClosed(true); });
  });
  addRow("Jumper open bsNone", [&](TOrientationType o) {
    return render<TTwoJumper>(host, 34, 18, o, [](TTwoJumper &j) { j.SetBorderStyle(toolkit::bsNone); });
  });
  addRow("Jumper closed bsNone", [&](TOrientationType o) {
    return render<TTwoJumper>(host, 34, 18, o, [](TTwoJumper &j) {
      j.SetClosed(true);
      j.SetBorderStyle(toolkit::bsNone);
    });
  });
  addRow("Jumper 34x10", [&](TOrientationType o) { return render<TTwoJumper>(host, 34, 10, o, [](TTwoJumper &) {}); });
  rows.push_back({{"DIP 8 otUp, painted, then otLeft", renderTurnedAfterPaint(host)}});

  // Lay the cells out in a grid: a caption line above each picture.
  const int pad = 8, captionH = 14, colW = 210;
  std::vector<int> rowH;
  for (const auto &row : rows) {
    int h = 0;
    for (const Cell &c : row)
      h = std::max(h, c.picture.height());
    rowH.push_back(captionH + h + pad);
  }
  int sheetH = pad;
  for (int h : rowH)
    sheetH += h;
  QImage sheet(pad + 4 * colW, sheetH, QImage::Format_RGB32);
  sheet.fill(QColor(0xD0, 0xD8, 0xE0));
  {
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    painter.setFont(font);
    int y = pad;
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t k = 0; k < rows[r].size(); ++k) {
        const Cell &c = rows[r][k];
        const int x = pad + int(k) * colW;
        painter.setPen(Qt::black);
        painter.drawText(x, y + 10, c.label + QStringLiteral(" %1x%2").arg(c.picture.width()).arg(c.picture.height()));
        painter.drawImage(x, y + captionH, c.picture);
      }
      y += rowH[r];
    }
  }
  if (!sheet.save(out)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("%s\n", qPrintable(out));
  if (scale > 1) {
    const QFileInfo info(out);
    const QString big = info.path() + "/" + info.completeBaseName() + QStringLiteral("-x%1.png").arg(scale);
    sheet.scaled(sheet.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(big);
    std::printf("%s\n", qPrintable(big));
  }
  return 0;
}
