# Each of the program's libraries sees its own folders and those of the
# layers below it: a header of a layer above does not even resolve. For
# every library and every folder of src, one header of the folder is
# preprocessed with the library's include roots alone, and the compiler must
# find it exactly where the layer may see it. (Qt's headers are not on the
# path, so the preprocessor stops at the first one; what counts is only
# whether it named the probed header as missing.)
#
#   cmake -DCOMPILER=<c++> -DSOURCE_DIR=<repository> -DWORK_DIR=<dir>
#         -DLAYERS=<name=root,root|...> -DVISIBLE=<name=folder,folder|...> -P Layers.cmake

cmake_minimum_required(VERSION 3.22)

foreach(variable COMPILER SOURCE_DIR WORK_DIR LAYERS VISIBLE)
  if(NOT ${variable})
    message(FATAL_ERROR "Layers.cmake: ${variable} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" layers "${LAYERS}")
string(REPLACE "|" ";" visibility "${VISIBLE}")
file(GLOB folders RELATIVE "${SOURCE_DIR}/src" LIST_DIRECTORIES TRUE "${SOURCE_DIR}/src/*")
list(FILTER folders EXCLUDE REGEX "\\.")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(failures 0)
foreach(layer IN LISTS layers)
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${layer}")
  set(name "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" roots "${CMAKE_MATCH_2}")
  set(visible "")
  foreach(entry IN LISTS visibility)
    if(entry MATCHES "^${name}=(.*)$")
      string(REPLACE "," ";" visible "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(flags "")
  foreach(root IN LISTS roots)
    list(APPEND flags "-I${root}")
  endforeach()
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE headers RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/${folder}/*.h")
    if(NOT headers)
      continue()
    endif()
    list(SORT headers)
    list(GET headers 0 header)
    set(probe "${WORK_DIR}/${name}-${folder}.cpp")
    file(WRITE "${probe}" "#include \"${header}\"\n")
    execute_process(COMMAND "${COMPILER}" -E ${flags} "${probe}"
      OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
    string(FIND "${errors}" "${header}: No such file" missing)
    list(FIND visible "${folder}" index)
    if(index GREATER -1 AND missing GREATER -1)
      message("${name}: cannot include ${header}, which its layer may use")
      math(EXPR failures "${failures} + 1")
    elseif(index EQUAL -1 AND missing EQUAL -1)
      message("${name}: includes ${header}, a folder of a layer above it")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layer rule failure(s)")
endif()
