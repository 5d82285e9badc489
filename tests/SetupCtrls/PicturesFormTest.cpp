/*
 * Reads a form from its text description and checks that three pictures nested in a panel come out
 * with the stored values. The classes are registered first, then the reader fills the form, and
 * the pictures are fetched from the form by name. The last part paints the turned jumper and
 * delivers posted events, to see that its stored size survives the first paint.
 */
#include "SetupCtrls/Registration.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TTwoJumper.h"
#include "TestSupport.h"
#include "toolkit/core/Component.h"
#include "toolkit/forms/Form.h"
#include "toolkit/streaming/FormReader.h"

#include <gtest/gtest.h>

using namespace toolkit;

// The pictures as a stored description sets them: properties by their
// documented names, enumerations by their value names, in stored order.
TEST(PicturesForm, StoredDescriptionSetsEveryPicture)
{
  // Has to come before the read, since the text names its classes only by strings such as
  // TDipSwitch.
  SetupCtrls::RegisterClasses();
  TForm form;
  // The order inside an object counts. NumSwitches precedes the strings that depend on it, and the
  // jumper's 18 by 34 follows otRight, so it is the size of the turned picture and must not be
  // swapped again.
  FormReader::Read(&form, "object Form1: TForm\n"
                          "  object FilterPanel: TRadioPanel\n"
                          "    RadioEnabled = True\n"
                          "    Color = clWhite\n"
                          "    object FilterDips: TDipSwitch\n"
                          "      Left = 8\n"
                          "      Width = 105\n"
                          "      Height = 41\n"
                          "      NumSwitches = 8\n"
                          "      BinaryValueStr = '00000000'\n"
                          "      Value = 0\n"
                          "      SwitchColor = clYellow\n"
                          "    end\n"
                          "    object BaseBA: TBaseAddress\n"
                          "      Width = 113\n"
                          "      Height = 61\n"
                          "      Orientation = otDown\n"
                          "      NumSwitches = 8\n"
                          "      BaseAddressStr = '200'\n"
                          "    end\n"
                          "    object Jumper1: TTwoJumper\n"
                          "      Orientation = otRight\n"
                          "      Width = 18\n"
                          "      Height = 34\n"
                          "      Closed = True\n"
                          "      BorderStyle = bsNone\n"
                          "      JumperColor = $000000FF\n"
                          "    end\n"
                          "  end\n"
                          "end\n");
  // The static_casts check nothing. The IsClass assertions below must therefore stay ahead of the
  // first use of these pointers.
  auto *dips = static_cast<TDipSwitch *>(FindComponent(&form, "FilterDips"));
  auto *base = static_cast<TBaseAddress *>(FindComponent(&form, "BaseBA"));
  auto *jumper = static_cast<TTwoJumper *>(FindComponent(&form, "Jumper1"));
  ASSERT_TRUE(IsClass(dips, "TDipSwitch"));
  ASSERT_TRUE(IsClass(base, "TBaseAddress"));
  ASSERT_TRUE(IsClass(jumper, "TTwoJumper"));
  EXPECT_EQ(dips->NumSwitches(), 8);
  EXPECT_EQ(dips->BinaryValueStr(), "00000000");
  EXPECT_EQ(dips->SwitchColor(), clYellow);
  EXPECT_EQ(dips->Width(), 105);
  EXPECT_EQ(base->Orientation(), otDown);
  EXPECT_EQ(base->BaseAddressStr(), "200");
  EXPECT_EQ(base->Width(), 113);
  EXPECT_EQ(jumper->Orientation(), otRight);
  EXPECT_TRUE(jumper->Closed());
  EXPECT_EQ(jumper->BorderStyle(), bsNone);
  EXPECT_EQ(jumper->JumperColor(), 0x0000FFu);
  // Made before its first paint, the jumper keeps the size it was given.
  EXPECT_EQ(jumper->Surface()->grab().size(), QSize(18, 34));
  // The grab above was the first paint. Should a paint post a change of size, it would be carried
  // out here, so the size is checked again afterwards.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(jumper->Width(), 18);
  EXPECT_EQ(jumper->Height(), 34);
}
