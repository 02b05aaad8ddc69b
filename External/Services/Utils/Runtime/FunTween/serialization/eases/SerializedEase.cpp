/*
 * Resolves the stored choice to an ease and caches it, with _isComplex deciding whether _simple or
 * _complex counts. A change to these fields shows in the ease only after invalidate.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SerializedEase.hpp"

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/MissingComplexEase.hpp"
#include "support/EnumTraits.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

Ease SerializedEase::ease() {
  if (_ease) return *_ease;
  if (_isComplex)
    _ease = _complex.alive() ? _complex->ease() : detail::MissingComplexEase();
  else
    _ease = SimpleSerializedEase_::toEase(_simple);
  return *_ease;
}

void SerializedEase::invalidate() {
  _ease.reset();
  // The component caches its own ease as well, so clearing this cache alone would bring the old
  // ease back.
  if (_complex.alive()) _complex->invalidate();
}

void SerializedEase::complexChanged() {
  if (!_isComplex) _complex = nullptr;
}

// Names the field that the current flag leaves unused.
std::vector<std::string> SerializedEase::BlacklistedValidationFields() const {
  return {_isComplex ? "_simple" : "_complex"};
}

std::string SerializedEase::ToString() const {
  if (_isComplex) return _complex.alive() ? _complex->easeName() : "not set";
  return Support::EnumName(_simple);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
