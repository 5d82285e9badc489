#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char **argv)
{
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no application (and no display).
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
      return RUN_ALL_TESTS();
  }
  testsupport::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
