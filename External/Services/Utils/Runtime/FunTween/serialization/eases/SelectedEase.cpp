/*
 * Hashes whichever alternative the variant holds, so selections that are equal hash alike.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SelectedEase.hpp"

#include "support/Equality.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

int32_t SelectedEase::GetHashCode() const {
  if (const auto* simple = std::get_if<SimpleSerializedEase>(&value))
    return Support::DefaultHash<SimpleSerializedEase>::Hash(*simple);
  // At most the low 32 bits of the type's hash are kept, so different types may share a code.
  return static_cast<int32_t>(static_cast<uint32_t>(std::get<std::type_index>(value).hash_code()));
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
