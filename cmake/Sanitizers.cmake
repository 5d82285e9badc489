# Sanitized builds, chosen at configure time:
#
#   SETTINGS_SANITIZE=ON  every target with AddressSanitizer (LeakSanitizer
#                         included) and UndefinedBehaviorSanitizer; the first
#                         finding ends the process, so a test that meets one
#                         fails. `make test` runs the whole suite this way.
#   SETTINGS_FUZZ=ON      the same, plus libFuzzer's coverage on every target
#                         and the fuzz targets in fuzz/. Needs clang.
#
# Both set the flags for the whole tree, so the program, the tests and the
# library they share are built alike: a report then points into code that was
# checked, not into a stripped copy of it.

option(SETTINGS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SETTINGS_FUZZ "Build the fuzz targets (clang and libFuzzer)" OFF)

if(SETTINGS_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "SETTINGS_FUZZ needs clang (libFuzzer): configure with CMAKE_CXX_COMPILER=clang++")
endif()

if(SETTINGS_SANITIZE OR SETTINGS_FUZZ)
  # Non-recoverable: UBSan would otherwise print and carry on, and a test
  # would pass over undefined behaviour.
  set(settings_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  # Whole stacks in reports, also through inlined and optimised frames.
  add_compile_options(${settings_sanitizers} -fno-omit-frame-pointer -fno-optimize-sibling-calls)
  add_link_options(${settings_sanitizers})
endif()

if(SETTINGS_FUZZ)
  # Coverage feedback for the fuzzer in all code it reaches; the fuzz targets
  # link libFuzzer's main themselves (fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
