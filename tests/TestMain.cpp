#include "TestSupport.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no application (and no display).
  if (GTEST_FLAG_GET(list_tests))
    return RUN_ALL_TESTS();
  testsupport::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
