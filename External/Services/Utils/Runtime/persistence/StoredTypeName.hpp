#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "support/ArrayTypeName.hpp"
#include "support/DateTime.hpp"
#include "support/DictionaryTypeName.hpp"
#include "support/EnumTraits.hpp"
#include "support/HashSetTypeName.hpp"
#include "support/TypeName.hpp"

namespace Quillon::Services::Utils {

// The short type name a stored value prints in its messages: the platform names ("Boolean", "Int32",
// "UInt32", "Single", "String", "DateTime"), an enumeration's own name, and for an immutable
// collection the name of the collection it holds ("String[]", "HashSet<String>",
// "Dictionary<String,Int32>").
template <class T>
struct StoredTypeName {
  static std::string name() { return Support::TypeName<T>::name(); }
};

template <Support::DescribedEnum E>
struct StoredTypeName<E> {
  static std::string name() {
    std::string_view full = Support::EnumTraits<E>::fullName;
    size_t cut = full.find_last_of(".+");
    return std::string(cut == std::string_view::npos ? full : full.substr(cut + 1));
  }
};

template <class T>
struct StoredTypeName<std::shared_ptr<const T>> {
  static std::string name() { return StoredTypeName<T>::name(); }
};

}  // namespace Quillon::Services::Utils
