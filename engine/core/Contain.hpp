#pragma once
#include <exception>

namespace Engine {

class Object;

namespace detail {
// Writes the exception being handled to the console at exception level, with the text form of the
// object it came from ("Name (TypeName)") when there is one.
void LogCurrentException(const Object* context);
}  // namespace detail

// Runs f; an exception leaving it is logged with the context object's text form and goes no further,
// so the dispatch that called f goes on with the next receiver.
template <class F>
void Contain(const Object* context, F&& f) {
  try {
    f();
  } catch (...) {
    detail::LogCurrentException(context);
  }
}

}  // namespace Engine
