/*
 * Resolves a stored ease as SerializedEase does, but from an inline object held by a shared
 * pointer. Even a const call fills the cache, so later field edits need an invalidate to show.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SerializedEaseV2.hpp"

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/MissingComplexEase.hpp"
#include "support/EnumTraits.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

Ease SerializedEaseV2::ease() const {
  if (_ease) return *_ease;
  // When toEase throws for an undefined code, nothing has been cached, so the next call throws
  // again.
  if (_isComplex)
    _ease = _complex ? _complex->ease() : detail::MissingComplexEase();
  else
    _ease = SimpleSerializedEase_::toEase(_simple);
  return *_ease;
}

void SerializedEaseV2::invalidate() {
  _ease.reset();
  if (_complex) _complex->invalidate();
}

void SerializedEaseV2::complexChanged() {
  if (!_isComplex) _complex.reset();
}

std::vector<std::string> SerializedEaseV2::BlacklistedValidationFields() const {
  return {_isComplex ? "_simple" : "_complex"};
}

std::string SerializedEaseV2::ToString() const {
  if (!_isComplex) return Support::EnumName(_simple);
  if (!_complex) return "not set";
  std::string name = _complex->easeName();
  // An object with an empty label reads the same as an absent one.
  return name.empty() ? "not set" : name;
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
