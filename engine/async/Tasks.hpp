#pragma once
#include <functional>

#include "support/ExceptionRef.hpp"

namespace Engine::Tasks {

// Receives the failures nobody observed: a forgotten task's fault, or the fault of a task whose last
// reference went without anyone reading it. Per engine context; an empty handler restores the
// default, which writes the exception to the console. Nothing is reported while a context ends.
void SetUnobservedExceptionHandler(std::function<void(const Support::ExceptionRef&)> handler);

}  // namespace Engine::Tasks
