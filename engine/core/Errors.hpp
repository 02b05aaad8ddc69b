#pragma once
#include <string>
#include <string_view>

#include "support/Exceptions.hpp"

namespace Engine {

// Marks the failures the engine raises for misuse the system expects to fail. Each error also
// derives from the platform exception it stands for, so either can be caught.
class Error {
 public:
  virtual ~Error() = default;
};

// A call through a null or destroyed object reference.
class MissingReferenceError : public Support::MissingReferenceException, public Error {
 public:
  using Support::MissingReferenceException::MissingReferenceException;
  static MissingReferenceError Destroyed(std::string_view typeName);
  static MissingReferenceError Unassigned(std::string_view typeName);
};

class OutOfRangeError : public Support::ArgumentOutOfRangeException, public Error {
 public:
  using Support::ArgumentOutOfRangeException::ArgumentOutOfRangeException;
};

class ArgumentError : public Support::ArgumentException, public Error {
 public:
  using Support::ArgumentException::ArgumentException;
};

}  // namespace Engine
