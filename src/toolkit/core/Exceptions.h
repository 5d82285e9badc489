#pragma once
// The error kinds the program raises. Any of them that escapes a handler is
// caught by the application and shown in a message box; the program goes on.

#include <QString>
#include <stdexcept>

namespace toolkit {

class Exception : public std::runtime_error {
public:
  explicit Exception(const QString &message) : std::runtime_error(message.toStdString()), Message(message) {}
  const QString Message;
};

// A text that does not convert to the number asked for.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// The system refused a resource, such as a timer.
class EOutOfResources : public Exception {
public:
  using Exception::Exception;
};

// An index outside a list.
class EListError : public Exception {
public:
  using Exception::Exception;
};

// A picture that cannot be decoded.
class EInvalidGraphic : public Exception {
public:
  using Exception::Exception;
};

// A stored window description that cannot be read; the message names the line.
class EReadError : public Exception {
public:
  using Exception::Exception;
};

} // namespace toolkit
