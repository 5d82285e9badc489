#include "toolkit/core/Component.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace toolkit;

TEST(Component, FindsDescendantsByNameIgnoringCase)
{
  QObject owner;
  auto *panel = new QObject(&owner);
  panel->setObjectName("BasePanel");
  auto *edit = new QObject(panel);
  edit->setObjectName("BaseEdit");
  EXPECT_EQ(FindComponent(&owner, "baseedit"), edit);
  EXPECT_EQ(FindComponent(&owner, "BASEPANEL"), panel);
  EXPECT_EQ(FindComponent(&owner, "Missing"), nullptr);
  EXPECT_EQ(FindComponent(&owner, ""), nullptr);
}

TEST(Component, UniqueNameTakesSmallestFreeNumberWhateverTheCase)
{
  QObject owner;
  EXPECT_EQ(UniqueComponentName(&owner, "Settings"), "Settings1");
  (new QObject(&owner))->setObjectName("SETTINGS1");
  (new QObject(&owner))->setObjectName("settings3");
  EXPECT_EQ(UniqueComponentName(&owner, "Settings"), "Settings2");
}

TEST(Component, ClassComparisonIsExact)
{
  QObject object;
  EXPECT_TRUE(IsClass(&object, "QObject"));
  EXPECT_FALSE(IsClass(&object, "QObjec"));
  EXPECT_FALSE(IsClass(nullptr, "QObject"));
}
