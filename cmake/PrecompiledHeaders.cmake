# Qt's widget headers make up most of what every source file compiles: they
# are parsed once per target instead of once per file. Only system headers
# go in, never ours, so that changing one of ours does not rebuild the
# precompiled header. SETTINGS_PCH=OFF builds without it, which shows an
# include a file lacks.
option(SETTINGS_PCH "Precompile Qt's headers" ON)

set(SETTINGS_PCH_HEADERS
  <QApplication> <QWidget> <QPainter> <QImage> <QString> <QStringList> <QList>
  <QHash> <QPointer> <QTimer> <QEvent> <QKeyEvent> <QMouseEvent> <QVariant>
  <algorithm> <functional> <memory> <optional> <vector>)

# The test suites add the test framework's headers, which every test file
# includes after Qt's.
set(SETTINGS_TEST_PCH_HEADERS ${SETTINGS_PCH_HEADERS} <gtest/gtest.h> <QTest>)

# settings_precompile(target [TESTS]): precompiles the headers for the
# target; TESTS adds the test framework's.
function(settings_precompile target)
  cmake_parse_arguments(PARSE_ARGV 1 pch "TESTS" "" "")
  if(NOT SETTINGS_PCH)
    return()
  endif()
  if(pch_TESTS)
    target_precompile_headers(${target} PRIVATE ${SETTINGS_TEST_PCH_HEADERS})
  else()
    target_precompile_headers(${target} PRIVATE ${SETTINGS_PCH_HEADERS})
  endif()
endfunction()
