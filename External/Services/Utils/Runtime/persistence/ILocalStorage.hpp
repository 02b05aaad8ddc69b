#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"

namespace Quillon::Services::Utils {

// One slot type of a key-value store.
template <class StoreT>
class ILocalStorage {
 public:
  virtual ~ILocalStorage() = default;
  virtual void Set(std::string_view key, const StoreT& a) = 0;
  // None when the key is absent.
  virtual Functional::Option<StoreT> Get(std::string_view key) = 0;
};

}  // namespace Quillon::Services::Utils
