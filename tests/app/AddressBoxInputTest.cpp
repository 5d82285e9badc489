#include "TestSupport.h"
#include "app/template.h"
#include "toolkit/stdctrls/Edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The address box takes hexadecimal digits alone, however text arrives:
// pasted or committed by an input method, an emoji, the zero-width joiners,
// a soft hyphen, a ligature of two f's and a line break never enter it.
TEST(AddressBoxInput, PastedAndComposedTextKeepsHexadecimalDigitsAlone)
{
  TMainForm form;
  auto *box = qobject_cast<QLineEdit *>(form.BaseEdit->Handle());
  ASSERT_NE(box, nullptr);
  form.BaseEdit->Clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("2\U0001F600"
                                                       "0\u200C"
                                                       "0\u200D\u00AD\r\n"));
  QTest::keySequence(box, QKeySequence::Paste);
  EXPECT_EQ(form.BaseEdit->Text(), "200");

  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("\U0001F600\uFB00"
                                        "c"));
  QApplication::sendEvent(box, &commit);
  EXPECT_EQ(form.BaseEdit->Text(), "200C");
}
