#pragma once
// File systems that cannot make a file without a name (O_TMPFILE), as some
// network and older file systems cannot, played in this process: while a
// RefusingUnnamedFiles lives, every such open fails as theirs does.

namespace testsupport {

class RefusingUnnamedFiles {
public:
  explicit RefusingUnnamedFiles(bool refusing = true);
  ~RefusingUnnamedFiles();
  RefusingUnnamedFiles(const RefusingUnnamedFiles &) = delete;
  RefusingUnnamedFiles &operator=(const RefusingUnnamedFiles &) = delete;

private:
  bool was_;
};

} // namespace testsupport
