#include "TestSupport.h"
#include "app/template.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
  testing::InitGoogleTest(&argc, argv);
  // The tests read the program's English, whatever this machine's language;
  // the translations' tests choose theirs. The programs a test starts
  // inherit it.
  qputenv("LANGUAGE", "en");
  // Listing the tests needs no application (and no display).
  if (GTEST_FLAG_GET(list_tests))
    return RUN_ALL_TESTS();
  // Run by hand, a suite needs no display either; ctest sets the same.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  testsupport::Application app(argc, argv);
  InitSettings();
  return RUN_ALL_TESTS();
}
