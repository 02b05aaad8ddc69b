#pragma once
#include <memory>

#include "External/Services/Bindings/Runtime/IGameAction.hpp"

namespace Quillon::Services::Bindings {

// Runs the action that follows a shop item's purchase.
class IGameActionsRunner {
 public:
  class NoOp;

  virtual ~IGameActionsRunner() = default;
  virtual void RunPostShopItemAcquireData(const std::shared_ptr<IGameAction>& data) = 0;
};

// Stands in when no runner is registered: every run is logged as an error.
class IGameActionsRunner::NoOp : public IGameActionsRunner {
 public:
  void RunPostShopItemAcquireData(const std::shared_ptr<IGameAction>& data) override;
};

}  // namespace Quillon::Services::Bindings
