#pragma once
#include <memory>

#include "support/IDisposable.hpp"

namespace Quillon::Services::Functional {

// The shared do-nothing disposable, for a handle that must exist when nothing is to be undone.
class EmptyDisposable final : public virtual Support::IDisposable {
 public:
  static const std::shared_ptr<EmptyDisposable> instance;

  void Dispose() override {}
};

inline const std::shared_ptr<EmptyDisposable> EmptyDisposable::instance = std::make_shared<EmptyDisposable>();

}  // namespace Quillon::Services::Functional
