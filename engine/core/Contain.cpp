/*
 * Turns the exception being handled into a console entry, so it belongs inside a catch block, as
 * in Contain.
 */
#include "engine/core/Contain.hpp"

#include <string>

#include "engine/console/Console.hpp"
#include "engine/core/Object.hpp"
#include "support/Exceptions.hpp"

namespace Engine::detail {

void LogCurrentException(const Object* context) {
  std::string where = context ? context->ToString() : std::string();
  auto exception = Support::ExceptionRef::Current();
  // Ensures an entry is logged even when Current() yields no exception object.
  if (!exception.get()) exception = Support::ExceptionRef::Make<Support::Exception>("Unknown exception");
  Console::Exception(exception, where);
}

}  // namespace Engine::detail
