/*
 * Checks name lookup, name generation and class tests on small component trees built under a local
 * owner.
 */
#include "toolkit/core/Component.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace toolkit;

TEST(Component, FindsDescendantsByNameIgnoringCase)
{
  TComponent owner;
  auto *panel = new TComponent(&owner);
  panel->SetName("BasePanel");
  auto *edit = new TComponent(panel);
  edit->SetName("BaseEdit");
  // The edit belongs to the panel, not to the owner directly, so the search must go down more than
  // one level.
  EXPECT_EQ(FindComponent(&owner, "baseedit"), edit);
  EXPECT_EQ(FindComponent(&owner, "BASEPANEL"), panel);
  EXPECT_EQ(FindComponent(&owner, "Missing"), nullptr);
  EXPECT_EQ(FindComponent(&owner, ""), nullptr);
}

TEST(Component, UniqueNameTakesSmallestFreeNumberWhateverTheCase)
{
  TComponent owner;
  EXPECT_EQ(UniqueComponentName(&owner, "Settings"), "Settings1");
  (new TComponent(&owner))->SetName("SETTINGS1");
  (new TComponent(&owner))->SetName("settings3");
  // Numbers 1 and 3 are taken in other letter cases, so the gap at 2 is used, not 4.
  EXPECT_EQ(UniqueComponentName(&owner, "Settings"), "Settings2");
}

TEST(Component, ClassComparisonIsExact)
{
  QObject object;
  EXPECT_TRUE(IsClass(&object, "QObject"));
  // A mere prefix of the class name must not match.
  EXPECT_FALSE(IsClass(&object, "QObjec"));
  EXPECT_FALSE(IsClass(nullptr, "QObject"));
}
