# The component library and the program reach Qt only through the toolkit:
# files under src/SetupCtrls and src/app include no Qt header beyond the plain
# value types below, and name no Qt class beyond them in their code (strings
# and comments aside): parents, owners, senders, events and painters are the
# toolkit's. Includes that break the rule today are listed, one file:header a
# line, in an allow-list that may only shrink: an include not in it fails, and
# so does an entry whose include has gone. Names have no allow-list.
#
#   cmake -DSOURCE_DIR=<repository> -DALLOWLIST=<list file> -P QtIncludes.cmake

cmake_minimum_required(VERSION 3.22)

set(plain_value_types
  QString QStringList QStringView QChar QRect QPoint QSize QColor
  QList QVector QByteArray QtGlobal)
# Names that come with those headers and are values too.
set(plain_value_names ${plain_value_types}
  QStringLiteral QLatin1String QLatin1StringView QLatin1Char QPointF QRectF QSizeF)
set(checked_folders src/SetupCtrls src/app)

if(NOT SOURCE_DIR OR NOT ALLOWLIST)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repository> -DALLOWLIST=<list file> -P QtIncludes.cmake")
endif()

# The Qt header a line includes, or "" when it includes none. Module-qualified
# names (<QtGui/QPainter>) count by their class header; the old lower-case
# names (<qpainter.h>) count too.
function(qt_header_of line out)
  set(header "")
  if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
    set(name "${CMAKE_MATCH_1}")
    if(name MATCHES "^Qt[A-Za-z]*/([^/]+)$")
      set(header "${CMAKE_MATCH_1}")
    elseif(name MATCHES "^Q[A-Za-z]+$" OR name MATCHES "^q[a-z]+\\.h$")
      set(header "${name}")
    endif()
  endif()
  set(${out} "${header}" PARENT_SCOPE)
endfunction()

# The Qt class names a line of code uses, outside its strings and comments
# and outside an include line (those are checked as headers). An escaped
# quote inside a string ("a \"b\"") has been turned into /" by the caller.
function(qt_names_of line out)
  set(names "")
  if(NOT line MATCHES "^[ \t]*#[ \t]*include")
    string(REPLACE "/\"" "" code "${line}")
    string(REGEX REPLACE "\"[^\"]*\"" "\"\"" code "${code}")
    string(REGEX REPLACE "//.*$" "" code "${code}")
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])Q[A-Z][a-z][A-Za-z0-9]*" found "${code}")
    foreach(match IN LISTS found)
      string(REGEX REPLACE "^[^Q]?(Q.*)$" "\\1" name "${match}")
      list(APPEND names "${name}")
    endforeach()
  endif()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(is_plain_value_type header out)
  set(plain FALSE)
  foreach(type IN LISTS plain_value_types)
    string(TOLOWER "${type}.h" lower)
    if(header STREQUAL type OR header STREQUAL lower)
      set(plain TRUE)
    endif()
  endforeach()
  set(${out} ${plain} PARENT_SCOPE)
endfunction()

# Entries are "file:header"; lines starting with # are comments.
set(allowed "")
file(STRINGS "${ALLOWLIST}" allowlist_lines)
foreach(entry IN LISTS allowlist_lines)
  string(STRIP "${entry}" entry)
  if(entry STREQUAL "" OR entry MATCHES "^#")
    continue()
  endif()
  if(NOT entry MATCHES "^[^:]+:[^:]+$")
    message(FATAL_ERROR "${ALLOWLIST}: '${entry}' is no file:header entry")
  endif()
  list(APPEND allowed "${entry}")
endforeach()

set(failures 0)
set(found "")
foreach(folder IN LISTS checked_folders)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" LIST_DIRECTORIES FALSE
    "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.hpp"
    "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.cc" "${SOURCE_DIR}/${folder}/*.cxx")
  list(SORT files)
  foreach(file IN LISTS files)
    file(READ "${SOURCE_DIR}/${file}" content)
    # One list element a line: characters that CMake lists treat specially
    # are taken out first, so that line numbers stay true.
    string(REPLACE ";" "," content "${content}")
    string(REPLACE "[" "(" content "${content}")
    string(REPLACE "]" ")" content "${content}")
    string(REPLACE "\\" "/" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      qt_names_of("${line}" names)
      foreach(name IN LISTS names)
        if(NOT name IN_LIST plain_value_names)
          message("${file}:${number}: names Qt's ${name}; reach Qt through src/toolkit instead")
          math(EXPR failures "${failures} + 1")
        endif()
      endforeach()
      qt_header_of("${line}" header)
      if(header STREQUAL "")
        continue()
      endif()
      is_plain_value_type("${header}" plain)
      if(plain)
        continue()
      endif()
      list(APPEND found "${file}:${header}")
      if(NOT "${file}:${header}" IN_LIST allowed)
        message("${file}:${number}: includes <${header}>; reach Qt through src/toolkit instead")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(entry IN LISTS allowed)
  if(NOT entry IN_LIST found)
    message("${ALLOWLIST}: ${entry} is no longer included: remove the entry")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} Qt include rule failure(s)")
endif()
list(LENGTH allowed remaining)
message(STATUS "Qt includes kept to the plain value types (${remaining} allowed for now)")
