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

# settings_precompile(target): precompiles the headers for the target.
function(settings_precompile target)
  if(SETTINGS_PCH)
    target_precompile_headers(${target} PRIVATE ${SETTINGS_PCH_HEADERS})
  endif()
endfunction()
