#pragma once
// What the system does to a writer of files, played in this process.

namespace testsupport {

// File systems that cannot make a file without a name (O_TMPFILE), as some
// network and older file systems cannot: while a RefusingUnnamedFiles lives,
// every such open fails as theirs does.
class RefusingUnnamedFiles {
public:
  explicit RefusingUnnamedFiles(bool refusing = true);
  ~RefusingUnnamedFiles();
  RefusingUnnamedFiles(const RefusingUnnamedFiles &) = delete;
  RefusingUnnamedFiles &operator=(const RefusingUnnamedFiles &) = delete;

private:
  bool was_;
};

// A logout or kill that comes the very moment a writer has given its
// temporary file a name: while an EndedOnNaming lives, the process is sent
// SIGTERM as soon as a name of the writer's ".settings-" form is made
// (created or linked).
class EndedOnNaming {
public:
  EndedOnNaming();
  ~EndedOnNaming();
  EndedOnNaming(const EndedOnNaming &) = delete;
  EndedOnNaming &operator=(const EndedOnNaming &) = delete;
};

} // namespace testsupport
