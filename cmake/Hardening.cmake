# Debian's hardening, for every tree: what dpkg-buildflags gives with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all (fortified headers, the strong stack
# protector, format checks, relocations read-only and bound at start), with
# the stack clash and control-flow protection that later dpkg adds too, and
# a position-independent program. SETTINGS_HARDENING=OFF builds without.
#
# The sanitized and fuzz trees take all of it but the fortified headers:
# those send memcpy and its kin through glibc's checking copies
# (__memcpy_chk), which AddressSanitizer does not intercept, so it would
# check less of what they copy.

option(SETTINGS_HARDENING "Build with Debian's hardening flags" ON)
# Whether the fortified headers are in: the package test checks for them.
set(SETTINGS_FORTIFIED OFF)

if(SETTINGS_HARDENING)
  include(CheckCXXCompilerFlag)
  include(CheckPIESupported)

  # Fortifying needs the optimiser; a Debug tree has none to give it.
  if(NOT (SETTINGS_SANITIZE OR SETTINGS_FUZZ) AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
    set(SETTINGS_FORTIFIED ON)
  endif()
  add_compile_options(-Wformat -Werror=format-security)
  foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "SETTINGS_HAS${flag}" known)
    check_cxx_compiler_flag(${flag} ${known})
    if(${known})
      add_compile_options(${flag})
    endif()
  endforeach()

  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
