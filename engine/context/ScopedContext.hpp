#pragma once
#include <memory>

#include "engine/context/Context.hpp"

namespace Engine {

// Begins a fresh engine context and ends it when the scope exits: for tests that need clean
// per-engine state without a World.
class ScopedContext {
 public:
  ScopedContext() : context_(Context::Begin()) {}
  Context& context() const { return *context_; }

 private:
  std::unique_ptr<Context> context_;
};

}  // namespace Engine
