// What the three pictures (the filter switch, the address switch and the
// jumper) share: the properties a stored description writes, in order; the
// values a new one starts with; and a write that repeats what the picture
// holds asks for no repaint.

#include "PictureChecks.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TTwoJumper.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace picturetest;
using toolkit::TColor;

namespace {

using Writes = std::vector<std::pair<const char *, QVariant>>;

// One row of the table at the end, used whole by both tests. The rows are brace-initialised by
// position, so a field added or moved here must be added or moved in each row too.
struct PictureContract {
  const char *name;
  // A factory rather than a finished picture, so that each test starts from a new one and the
  // writes of one test cannot reach another.
  std::function<std::unique_ptr<SetupCtrls::TOrientedControl>()> make;
  QStringList properties; // the class's own, in declaration order
  Writes initial;         // what a new one holds, read through its properties
  QSize size;             // a new one's size
  Writes setup;           // made first, as the main window's description makes them
  Writes repeated;        // each repeats what the picture holds by then
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PictureContract. Without it, a failing row would be printed as raw bytes instead of its name.
void PrintTo(const PictureContract &row, std::ostream *out)
{
  *out << row.name;
}

// The parameter type turns a plain integer literal into a TColor before it is wrapped, so the
// variant carries TColor's type and not int.
QVariant Colour(TColor colour)
{
  return QVariant::fromValue(colour);
}

// Each call of the returned function builds a new T and hands it to the caller as a pointer to the
// common base, so T must derive from TOrientedControl.
template <typename T> std::function<std::unique_ptr<SetupCtrls::TOrientedControl>()> Make()
{
  return [] { return std::make_unique<T>(); };
}

QStringList OwnProperties(const QMetaObject &meta)
{
  QStringList names;
  // Inherited properties come first in the meta-object. propertyOffset() is the index of the first
  // one the class declares itself, so the base's properties stay out of the list.
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
    names << meta.property(i).name();
  return names;
}

class PictureContracts : public testing::TestWithParam<PictureContract> {};

TEST_P(PictureContracts, PropertiesAndValuesAtCreation)
{
  const PictureContract &row = GetParam();
  const std::unique_ptr<SetupCtrls::TOrientedControl> picture = row.make();
  // The lists are compared element by element, so a property moved to another place fails just as
  // a missing one does.
  EXPECT_EQ(OwnProperties(*picture->metaObject()), row.properties);
  // property() gives an invalid variant for a name it does not know, so a misspelled name fails
  // here instead of passing unnoticed.
  for (const auto &[name, value] : row.initial)
    EXPECT_EQ(picture->property(name), value) << name;
  EXPECT_EQ(QSize(picture->Width(), picture->Height()), row.size);
  EXPECT_FALSE(picture->SizeSwapPending());
  EXPECT_FALSE(picture->HasPainted());
}

// Brings the picture to a known state with the setup writes, then compares the repaint counter on
// both sides of each repeated write.
TEST_P(PictureContracts, RepeatedWritesRequestNoRepaint)
{
  const PictureContract &row = GetParam();
  const std::unique_ptr<SetupCtrls::TOrientedControl> picture = row.make();
  for (const auto &[name, value] : row.setup)
    ASSERT_TRUE(picture->setProperty(name, value)) << name;
  for (const auto &[name, value] : row.repeated) {
    // Read anew for each write, so that a failure names the one property that asked for a repaint
    // and does not spoil the checks after it.
    const int before = picture->RepaintRequests();
    // setProperty() returns false when the name is unknown or the value does not convert. Without
    // this check such a write would change nothing and pass as a quiet one.
    ASSERT_TRUE(picture->setProperty(name, value)) << name;
    EXPECT_EQ(picture->RepaintRequests(), before) << name;
  }
  EXPECT_FALSE(picture->SizeSwapPending());
}

// The repeated lists also hold values that only come down to the present one. With eight switches
// "0" pads to "00000000"; with address 200 held, "0200" is the same number, "xyz" must leave it
// alone and "201" loses its last bit. OnClick stands among the jumper's properties but has no row
// in its initial values. The names end up in the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureContracts,
    testing::Values(
        PictureContract{"DipSwitch",
                        Make<TDipSwitch>(),
                        {"SwitchColor", "Orientation", "NumSwitches", "BinaryValueStr", "Value"},
                        {{"SwitchColor", Colour(0xFFFFFF)},
                         {"Orientation", QVariant::fromValue(otUp)},
                         {"NumSwitches", 3},
                         {"BinaryValueStr", "000"},
                         {"Value", 0u}},
                        QSize(53, 43),
                        // the main window's description writes these three in this order
                        {{"NumSwitches", 8}, {"BinaryValueStr", "00000000"}, {"Value", 0}},
                        {{"SwitchColor", Colour(0xFFFFFF)},
                         {"Orientation", QVariant::fromValue(otUp)},
                         {"NumSwitches", 8},
                         {"BinaryValueStr", "00000000"},
                         {"BinaryValueStr", "0"}, // pads to the same switches
                         {"Value", 0}}},
        PictureContract{"BaseAddress",
                        Make<TBaseAddress>(),
                        {"SwitchColor", "OnIsOne", "LeftToRight", "Orientation", "NumSwitches", "BaseAddressStr"},
                        {{"SwitchColor", Colour(0xFFFFFF)},
                         {"OnIsOne", false},
                         {"LeftToRight", false},
                         {"Orientation", QVariant::fromValue(otUp)},
                         {"NumSwitches", 7},
                         {"BaseAddressStr", "0"}},
                        QSize(102, 61),
                        {{"NumSwitches", 8}, {"BaseAddressStr", "200"}},
                        {{"SwitchColor", Colour(0xFFFFFF)},
                         {"OnIsOne", false},
                         {"LeftToRight", false},
                         {"Orientation", QVariant::fromValue(otUp)},
                         {"NumSwitches", 8},
                         {"BaseAddressStr", "0200"},
                         {"BaseAddressStr", "xyz"},
                         {"BaseAddressStr", "201"}}}, // masked to 200
        PictureContract{"TwoJumper",
                        Make<TTwoJumper>(),
                        {"Closed", "BaseColor", "PinColor", "JumperColor", "Orientation", "BorderStyle", "OnClick"},
                        {{"Closed", false},
                         {"BaseColor", Colour(0x808080)},
                         {"PinColor", Colour(0x00FFFF)},
                         {"JumperColor", Colour(0x000080)},
                         {"Orientation", QVariant::fromValue(otUp)},
                         {"BorderStyle", QVariant::fromValue(toolkit::bsSingle)}},
                        QSize(34, 18),
                        {},
                        {{"Closed", false},
                         {"BaseColor", Colour(0x808080)},
                         {"PinColor", Colour(0x00FFFF)},
                         {"JumperColor", Colour(0x000080)},
                         {"Orientation", QVariant::fromValue(otUp)},
                         {"BorderStyle", QVariant::fromValue(toolkit::bsSingle)}}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
