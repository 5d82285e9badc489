#pragma once
// Writing a user's file so that nothing is lost: the new contents go to a
// file of their own beside the target, reach the disk, and only then take
// the target's name in one step. A full disk, a size limit, a write error or
// the program being killed half way leaves what was at the target as it was,
// and two programs writing one name leave one whole file, not a mixture.

#include <QByteArray>
#include <QString>

#include <string>

namespace toolkit {

// Puts contents at path (the system's bytes, as the user gave them). A
// symbolic link is written through; a target that is not a regular file (a
// device such as /dev/null, a pipe) is written in place, since it cannot be
// renamed over. Throws toolkit::Exception naming the file and the system's
// reason when any step fails; the temporary file is then removed.
void ReplaceFile(const std::string &path, const QByteArray &contents);

// A file name chosen in a window, in the system's bytes.
std::string SystemPath(const QString &fileName);

} // namespace toolkit
