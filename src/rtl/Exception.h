#pragma once
#include <exception>
#include <memory>
#include <string>

#include "rtl/String.h"

// Base of the program's exceptions. An exception may wrap the one that caused it
// (its inner exception); the default handling shows the innermost message.
class Exception : public std::exception {
 public:
  explicit Exception(String message);
  Exception(String message, std::exception_ptr inner);

  const String& Message() const { return message_; }
  // The exception this one was raised for, or nullptr.
  const Exception* InnerException() const;
  // The innermost exception of the chain; this one when there is no inner.
  const Exception& BaseException() const;

  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  String message_;
  std::string utf8_;
  std::shared_ptr<const Exception> inner_;
};

// The silent exception: the default handling drops it.
class EAbort : public Exception {
 public:
  using Exception::Exception;
};

class EStringListError : public Exception {
 public:
  using Exception::Exception;
};

class EOutOfMemory : public Exception {
 public:
  EOutOfMemory();
};

// A stored definition or other embedded resource that is not there.
class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// A stored definition that cannot be read.
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

// The message the default exception handling shows for e: the innermost
// exception's message when that is not empty, else e's own; "." appended only
// when the message is not empty and its last character comes after ".".
String DisplayMessage(const Exception& e);
