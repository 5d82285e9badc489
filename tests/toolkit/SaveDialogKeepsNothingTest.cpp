// The save dialog, opened and cancelled: nothing is written to the user's
// configuration, and opening it again and again costs nothing lasting.

#include "toolkit/forms/FileDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

namespace {

// Opens the save dialog and cancels it as soon as it shows.
void OpenAndCancel()
{
  QTimer::singleShot(0, [] {
    if (QWidget *dialog = QApplication::activeModalWidget())
      dialog->close();
  });
  EXPECT_FALSE(toolkit::AskSaveFileName(nullptr, "Save", "sheet.pdf", "PDF documents", "pdf"));
}

TEST(SaveDialog, WritesNothingToTheUsersConfiguration)
{
  QTemporaryDir config;
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  OpenAndCancel();
  OpenAndCancel();
  qputenv("XDG_CONFIG_HOME", before);
  EXPECT_TRUE(QDir(config.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      << QDir(config.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString();
}

TEST(SaveDialog, OpeningItAgainCostsNothingLasting)
{
  // The first few dozen openings fill Qt's caches, which then stay as they
  // are (some 4 KiB an opening until then); what counts is what each later
  // opening keeps.
  for (int i = 0; i < 40; ++i)
    OpenAndCancel();
  constexpr int kOpenings = 20;
  const std::size_t before = mallinfo2().uordblks;
  for (int i = 0; i < kOpenings; ++i)
    OpenAndCancel();
  const std::size_t after = mallinfo2().uordblks;
  constexpr std::size_t kAllowedPerOpening = 2 * 1024;
  EXPECT_LT(after, before + kOpenings * kAllowedPerOpening)
      << "kept " << (after > before ? after - before : 0) / kOpenings << " bytes an opening";
}

} // namespace
