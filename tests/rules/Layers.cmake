# Each of the program's libraries sees its own folders and those of the
# layers below it: a header of a layer above does not even resolve. For
# every library and every folder of src, one header of the folder is
# preprocessed with the library's include roots alone, and the compiler must
# open it exactly where the layer may see it, or not at all. What it opened
# is read from its own list of the headers it opens (-H, the same with gcc
# and clang), not from the wording of its errors: what the header includes
# in turn does not count, only where the probed header itself was found.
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
    execute_process(COMMAND "${COMPILER}" -E -H ${flags} "${probe}"
      OUTPUT_QUIET ERROR_VARIABLE errors)
    # -H names each header it opens on a line of its own, after as many dots
    # as it is deep; the probe's one include comes first, at depth one.
    set(opened "")
    if("\n${errors}" MATCHES "\n\\. ([^\n]*)")
      set(opened "${CMAKE_MATCH_1}")
    endif()
    set(where_allowed FALSE)
    foreach(root IN LISTS roots)
      if(opened STREQUAL "${root}/${header}")
        set(where_allowed TRUE)
      endif()
    endforeach()
    list(FIND visible "${folder}" index)
    if(index GREATER -1 AND opened STREQUAL "")
      message("${name}: cannot include ${header}, which its layer may use")
      math(EXPR failures "${failures} + 1")
    elseif(index GREATER -1 AND NOT where_allowed)
      message("${name}: finds ${header} at ${opened}, outside its include roots")
      math(EXPR failures "${failures} + 1")
    elseif(index EQUAL -1 AND NOT opened STREQUAL "")
      message("${name}: includes ${header}, a folder of a layer above it (${opened})")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layer rule failure(s)")
endif()
