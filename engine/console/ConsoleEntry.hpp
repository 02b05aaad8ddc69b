#pragma once
#include <string>

#include "engine/console/ConsoleLevel.hpp"
#include "support/ExceptionRef.hpp"

namespace Engine {

// One console line. A plain record, copied freely.
struct ConsoleEntry {
  ConsoleLevel level = ConsoleLevel::Log;
  // For an exception entry: the exception's text form ("Full.TypeName: message ---> inner").
  std::string message;
  // The text form of the object the entry is about ("Name (TypeName)"), or empty.
  std::string context;
  // The exception of an exception entry; null otherwise.
  Support::ExceptionRef exception;

  // "[Error] message", or "[Error] context: message" when there is a context.
  std::string ToString() const;
};

}  // namespace Engine
