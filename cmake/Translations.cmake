# The program in the user's language: one .ts file a language under
# translations/, kept in the repository, made into .qm files at build time
# and built into the program as resources under :/i18n. English is the
# language of the code; its .ts holds only the plural forms ("1 device",
# "2 devices").
#
#   cmake --build build --target update_translations
#
# brings every .ts file up to date with the code and the window description
# (new texts unfinished, gone ones dropped); translate with Qt Linguist or
# any editor, then build.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(SETTINGS_LANGUAGES de fr)
set(translations_dir ${CMAKE_SOURCE_DIR}/translations)
set(translated_ts "")
foreach(language IN LISTS SETTINGS_LANGUAGES)
  list(APPEND translated_ts ${translations_dir}/settings_${language}.ts)
endforeach()
set(english_ts ${translations_dir}/settings_en.ts)

# The description's texts as lupdate reads them.
set(SETTINGS_FORM_TEXTS ${CMAKE_BINARY_DIR}/translations/form_texts.cpp)
add_custom_command(OUTPUT ${SETTINGS_FORM_TEXTS}
  COMMAND settings-form-texts ${CMAKE_SOURCE_DIR}/resources/template.form ${SETTINGS_FORM_TEXTS}
  DEPENDS settings-form-texts ${CMAKE_SOURCE_DIR}/resources/template.form
  VERBATIM)

# Translate() and TRANSLATABLE() are the code's names for Qt's translate()
# and QT_TRANSLATE_NOOP(). No line numbers: a change of code that moves a
# text does not change the .ts files.
set(SETTINGS_LUPDATE_OPTIONS -silent -locations none -no-obsolete
  -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=TRANSLATABLE)
set(SETTINGS_LUPDATE_SOURCES ${CMAKE_SOURCE_DIR}/src ${SETTINGS_FORM_TEXTS})
add_custom_target(update_translations
  COMMAND Qt6::lupdate ${SETTINGS_LUPDATE_OPTIONS} ${SETTINGS_LUPDATE_SOURCES} -ts ${translated_ts}
  COMMAND Qt6::lupdate ${SETTINGS_LUPDATE_OPTIONS} -pluralonly ${SETTINGS_LUPDATE_SOURCES} -ts ${english_ts}
  DEPENDS ${SETTINGS_FORM_TEXTS}
  VERBATIM)

set(qm_dir ${CMAKE_BINARY_DIR}/translations/qm)
set_source_files_properties(${translated_ts} ${english_ts} PROPERTIES OUTPUT_LOCATION ${qm_dir})
qt_add_lrelease(settings_app TS_FILES ${translated_ts} ${english_ts}
  OPTIONS -silent QM_FILES_OUTPUT_VARIABLE settings_qm_files)
qt_add_resources(settings_app settings_translations PREFIX /i18n BASE ${qm_dir}
  FILES ${settings_qm_files})
