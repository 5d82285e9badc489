// Asking where to save: the dialog lists the folder's files with every
// column whole.

#include "toolkit/forms/FileDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace toolkit;

namespace {

constexpr int FileBytes = 15 * 1024;

// The dialog keeps its column widths from one use to the next in the
// user's settings: the test starts from none, as on a new machine.
class FreshSettings {
public:
  FreshSettings()
  {
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, folder_.path());
  }
  ~FreshSettings()
  {
    const QString usual = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, usual);
  }

private:
  QTemporaryDir folder_;
};

QFileDialog *shownDialog()
{
  return qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
}

// The columns cut short of what they show, and whether they reach past the
// list's right edge; empty when every column shows whole.
QString cutColumns(QTreeView *view)
{
  QStringList cut;
  QHeaderView *header = view->header();
  for (int column = 0; column < header->count(); ++column) {
    if (header->sectionSize(column) < static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column))
      cut << view->model()->headerData(column, Qt::Horizontal).toString();
  }
  if (header->length() > view->viewport()->width())
    cut << QStringLiteral("past the edge by %1").arg(header->length() - view->viewport()->width());
  return cut.join(QStringLiteral(", "));
}

} // namespace

// A 15 KiB PDF document with a long name: its name, size, type and date
// show whole, and no column hangs past the list's edge.
TEST(SaveFileDialog, ShowsTheNameSizeAndTypeColumnsWhole)
{
  const FreshSettings settings;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile file(folder.filePath(QStringLiteral("QRL-8 settings of the test bench.pdf")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("%PDF-1.4\n" + QByteArray(FileBytes, ' '));
  file.close();

  bool listed = false, whole = false;
  QString cut = QStringLiteral("(not looked at)");
  QTimer::singleShot(0, [&] {
    if (!QTest::qWaitFor([] { return shownDialog() != nullptr; }))
      return;
    QFileDialog *dialog = shownDialog();
    dialog->setViewMode(QFileDialog::Detail);
    if (auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
      listed = QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) == 1; });
      whole = QTest::qWaitFor([&] { return (cut = cutColumns(view)).isEmpty(); });
    }
    dialog->reject();
  });
  const std::optional<QString> chosen =
      AskSaveFileName(nullptr, QStringLiteral("Save Settings Sheet"), folder.filePath(QStringLiteral("new.pdf")),
                      QStringLiteral("PDF documents"), QStringLiteral("pdf"));
  EXPECT_FALSE(chosen);
  ASSERT_TRUE(listed) << "the folder's file was never listed";
  EXPECT_TRUE(whole) << "cut short: " << cut.toStdString();
}
