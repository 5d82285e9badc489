#include "toolkit/FileDialog.h"

#include <QFileDialog>

namespace toolkit {

std::optional<QString> AskSaveFileName(QWidget *owner, const QString &caption, const QString &suggested,
                                       const QString &kindName, const QString &extension)
{
  QFileDialog dialog(owner ? owner->window() : nullptr, caption, suggested,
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
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

} // namespace toolkit
