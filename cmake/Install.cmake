# The program as users get it: its version and desktop identity, what
# `cmake --install` puts where, and the Debian package (`make package`).
# Included from the top-level CMakeLists.txt once the program and the test
# suites are defined.

set(SETTINGS_VERSION 1.0.0)
set(SETTINGS_RELEASE_DATE 2026-12-15)
# Reverse-DNS name of the desktop entry, the icon and the AppStream component.
# The project has no domain of its own, and a name under someone else's would
# claim one: home.arpa is the name space set aside for local use that no one
# can register (RFC 8375), and its top-level domain is one AppStream knows, so
# the metadata validates without a complaint. A real home, once there is one,
# replaces it here alone.
set(SETTINGS_APP_ID arpa.home.qrl8settings)
# The installed command: "Settings" is too general a name for a shared bin/.
set(SETTINGS_COMMAND qrl8-settings)
# The package's maintainer, "Name <address>" as Debian requires: whoever
# builds the package names themselves as Debian's own tools take it, from
# DEBFULLNAME and DEBEMAIL, or with -DSETTINGS_MAINTAINER. Without either,
# the project's name and an address in the project's own local name space
# (as the desktop identity above), until there is a real home to write to.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(maintainer_default "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(maintainer_default "QRL-8 Settings contributors <maintainers@qrl8settings.home.arpa>")
endif()
set(SETTINGS_MAINTAINER "${maintainer_default}" CACHE STRING "The package's maintainer: Name <address>")

# Only the command line reads the version and only the desktop identity the
# name: defining them for those files alone keeps a change from rebuilding the
# whole library.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/CommandLine.cpp
  APPEND PROPERTY COMPILE_DEFINITIONS SETTINGS_VERSION="${SETTINGS_VERSION}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/toolkit/platform/DesktopIdentity.cpp
  APPEND PROPERTY COMPILE_DEFINITIONS SETTINGS_APP_ID="${SETTINGS_APP_ID}")
set(desktop_build_dir ${CMAKE_BINARY_DIR}/desktop)

# The icon is drawn at build time by its generator (tools/icon) into the build
# tree, with a resource file that lists every size drawn; the windows carry
# the icon, so that file is built into the program, and the icon theme's
# files are installed from the same folder. Drawn on the machine that builds,
# the icon is never compared with a copy drawn on another, whose
# anti-aliasing may differ. The folder is emptied first so that an icon of an
# earlier name is not installed beside it.
set(icon_theme_dir ${desktop_build_dir}/icons)
set(icon_resources ${desktop_build_dir}/app_icon.qrc)
# The icon's name is kept in a file, rewritten only when it changes, that the
# drawing depends on: make does not see a changed command line by itself.
set(icon_name_file ${desktop_build_dir}/icon-name.txt)
file(CONFIGURE OUTPUT ${icon_name_file} CONTENT "${SETTINGS_APP_ID}\n")
add_custom_command(OUTPUT ${icon_resources}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${icon_theme_dir}
  COMMAND settings-icon ${icon_theme_dir} ${SETTINGS_APP_ID} ${icon_resources}
  DEPENDS settings-icon ${icon_name_file}
  COMMENT "Drawing the program's icon at every size"
  VERBATIM)
target_sources(settings_toolkit PRIVATE ${icon_resources})

# ---- cmake --install --------------------------------------------------------

include(GNUInstallDirs)

# The program under its command name, so that the install manifest lists
# the file that is there. Stripped when the install is (`--strip`, and the
# package's, CPACK_STRIP_FILES) as Debian strips a program: its symbols, and
# the compilers' notes in .comment and .note, which it has no use for. The
# program links system libraries alone, so it carries no search path to
# rewrite.
install(PROGRAMS $<TARGET_FILE:Settings> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${SETTINGS_COMMAND})
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${SETTINGS_COMMAND}\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note \"\${program}\"
      RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR \"Could not strip \${program}\")
    endif()
  endif()
")

configure_file(${CMAKE_SOURCE_DIR}/desktop/app.desktop.in
  ${desktop_build_dir}/${SETTINGS_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/desktop/app.metainfo.xml.in
  ${desktop_build_dir}/${SETTINGS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_build_dir}/${SETTINGS_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_build_dir}/${SETTINGS_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_theme_dir}/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The manual page, compressed at build time as Debian's manual pages are
# (gzip -n: no name or time stamp in it, so the same page makes the same
# bytes).
function(settings_compressed file target what)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND gzip -9 -n -f -k ${file}
    DEPENDS ${file}
    COMMENT "Compressing the ${what}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${file}.gz)
endfunction()

set(manual_page ${desktop_build_dir}/${SETTINGS_COMMAND}.1)
configure_file(${CMAKE_SOURCE_DIR}/desktop/manual.1.in ${manual_page} @ONLY)
settings_compressed(${manual_page} settings-manual "manual page")
install(FILES ${manual_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package's copyright file, in Debian's machine-readable format, with the
# licence's text taken from LICENSE so that the two cannot drift apart.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "^.*\nCopyright[^\n]*\n\n" "" license "${license}")
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " SETTINGS_EXPAT_TEXT " ${license}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
configure_file(${CMAKE_SOURCE_DIR}/desktop/copyright.in ${desktop_build_dir}/copyright @ONLY)
install(FILES ${desktop_build_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SETTINGS_COMMAND})

# The package's changelog, in Debian's format, compressed as the manual page
# is. Its entry is dated from the release date, in the form the format takes.
execute_process(COMMAND date -u -R -d "${SETTINGS_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE SETTINGS_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE dated)
if(NOT dated EQUAL 0)
  message(FATAL_ERROR "date cannot read the release date ${SETTINGS_RELEASE_DATE}")
endif()
set(changelog ${desktop_build_dir}/changelog)
configure_file(${CMAKE_SOURCE_DIR}/desktop/changelog.in ${changelog} @ONLY)
settings_compressed(${changelog} settings-changelog changelog)
install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SETTINGS_COMMAND})

# ---- the Debian package -----------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SETTINGS_COMMAND})
set(CPACK_PACKAGE_VERSION ${SETTINGS_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "set up the QRL-8 relay and input card")
set(CPACK_PACKAGE_DESCRIPTION
  "Shows a photograph of the QRL-8 I/O card and how to set its address switch,\n\
interrupt jumpers and input filter switch.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SETTINGS_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the program links come from the binary itself (dpkg-shlibdeps);
# Qt's platform plugins are loaded at run time, so no link names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The window fonts' stand-ins: the layout was designed with those metrics;
# Qt's own dialogs and buttons in German and French.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n")
include(CPack)

if(SETTINGS_TESTS)
  add_subdirectory(tests/cli)
  add_subdirectory(tests/package)
endif()
