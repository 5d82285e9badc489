#include "toolkit/forms/FileDialog.h"

#include "toolkit/controls/Control.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace toolkit {

namespace {

// The share of the screen's width the dialog may take to show its columns
// whole.
constexpr double MostOfTheScreen = 0.9;

// The list of files shows each column at least as wide as what it shows,
// its heading included, and the dialog grows as far as that needs: a size cut to
// "15....KiB" or a type cut to "PDF...ent" tells nothing.
void showColumnsWhole(QFileDialog &dialog)
{
  auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
  if (!view)
    return;
  QHeaderView *header = view->header();
  int needed = 0;
  for (int column = 0; column < header->count(); ++column) {
    if (header->isSectionHidden(column))
      continue;
    // Widened where it cuts, never narrowed: the name column keeps room to
    // read a long name in a folder of short ones.
    const int width = std::max({static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column),
                                header->sectionSizeHint(column), header->sectionSize(column)});
    header->resizeSection(column, width);
    needed += width;
  }
  const int missing = needed + view->verticalScrollBar()->sizeHint().width() - view->viewport()->width();
  if (missing <= 0)
    return;
  const QScreen *screen = dialog.screen();
  const int widest = screen ? int(screen->availableGeometry().width() * MostOfTheScreen) : dialog.width() + missing;
  dialog.resize(std::max(dialog.width(), std::min(dialog.width() + missing, widest)), dialog.height());
}

} // namespace

std::optional<QString> AskSaveFileName(TControl *owner, const QString &caption, const QString &suggested,
                                       const QString &kindName, const QString &extension)
{
  QFileDialog dialog(owner ? owner->Surface()->window() : nullptr, caption, suggested,
                     QStringLiteral("%1 (*.%2)").arg(kindName, extension));
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(extension);
  // The popup windows stay on top of normal windows: a dialog that did not
  // would open behind them. The desktop's own dialog does not take the hint,
  // so the toolkit's is used.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Each folder is read in the background: its list is fitted once its rows
  // are laid out.
  if (auto *model = dialog.findChild<QFileSystemModel *>()) {
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog,
                     [&dialog] { QTimer::singleShot(0, &dialog, [&dialog] { showColumnsWhole(dialog); }); });
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

} // namespace toolkit
