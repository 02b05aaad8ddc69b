#pragma once
#include <memory>

#include "External/Services/Bindings/Runtime/IGameAction.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedOptionReference.hpp"

namespace Quillon::Services::Bindings {

// What runs after a shop item is acquired; stored with the item.
class PostShopItemAcquireData {
 public:
  Functional::Option<std::shared_ptr<IGameAction>> actionOnAcquire() const { return _actionOnAcquire.value(); }

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_actionOnAcquire", self._actionOnAcquire);
  }

 private:
  Functional::SerializedOptionReference<std::shared_ptr<IGameAction>> _actionOnAcquire;
};

}  // namespace Quillon::Services::Bindings
