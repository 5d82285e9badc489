#pragma once
// Asking the user where to save a file.

#include <QString>

#include <optional>

namespace toolkit {

class TControl;

// Asks, in a dialog kept on top like the program's other windows, for the
// file to save to: caption, the name offered first, and the one kind of file
// offered ("PDF documents", "pdf"); a name typed without the extension gets
// it. None when the user cancels.
std::optional<QString> AskSaveFileName(TControl *owner, const QString &caption, const QString &suggested,
                                       const QString &kindName, const QString &extension);

} // namespace toolkit
