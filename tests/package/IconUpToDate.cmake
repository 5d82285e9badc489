# The icon files kept in desktop/icons are exactly what the icon's generator
# draws today: every file it writes is there byte for byte, and nothing else.
#
#   cmake -DGENERATOR=<settings-icon> -DICONS=<desktop/icons> -DAPP_ID=<id>
#         -DSCRATCH=<empty folder> -P IconUpToDate.cmake

cmake_minimum_required(VERSION 3.22)

foreach(input GENERATOR ICONS APP_ID SCRATCH)
  if(NOT ${input})
    message(FATAL_ERROR "IconUpToDate.cmake needs -D${input}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" "${APP_ID}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()

file(GLOB_RECURSE drawn RELATIVE "${SCRATCH}" "${SCRATCH}/*")
file(GLOB_RECURSE kept RELATIVE "${ICONS}" "${ICONS}/*")
list(SORT drawn)
list(SORT kept)
if(NOT drawn)
  message(FATAL_ERROR "the generator drew nothing")
endif()
if(NOT drawn STREQUAL kept)
  message(FATAL_ERROR "desktop/icons holds\n  ${kept}\nbut the generator draws\n  ${drawn}")
endif()
set(stale "")
foreach(file IN LISTS drawn)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${file}" "${ICONS}/${file}"
    RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale "${file}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "out of date in desktop/icons (run settings-icon desktop/icons ${APP_ID}): ${stale}")
endif()
list(LENGTH drawn count)
message(STATUS "${count} icon files up to date")
