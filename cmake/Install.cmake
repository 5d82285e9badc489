# The program as users get it: its version, what `cmake --install` puts where,
# and the Debian package. Included from the top-level CMakeLists.txt once the
# program and the test suites are defined.

set(SETTINGS_VERSION 1.0.0)
# Only the command line reads the version: defining it for that one file keeps
# a version change from rebuilding the whole library.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/toolkit/CommandLine.cpp
  APPEND PROPERTY COMPILE_DEFINITIONS SETTINGS_VERSION="${SETTINGS_VERSION}")

if(SETTINGS_TESTS)
  add_subdirectory(tests/cli)
endif()
