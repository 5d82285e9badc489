#pragma once
// The name the program was started by, for the messages it prints.

#include <QString>

namespace toolkit {

// "qrl8-settings" when installed; fallback until the command line is read.
QString InvokedName();

// Takes the name from the path the program was started by (its first
// argument), shown escaped; fallback where that path names nothing.
void SetInvokedName(const QString &path, const QString &fallback);

} // namespace toolkit
