#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/Ease.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Invalidatable.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexSerializedEase.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SimpleSerializedEase.hpp"
#include "External/Services/Utils/Runtime/IValidationFieldsBlacklist.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class Texture2D;
}

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// The stored ease of the component-based stored tweeners: a standard ease by code, or a complex ease
// component. Held inline by its owner; the resolved ease is cached until invalidate.
class SerializedEase : public Invalidatable, public Quillon::Services::Utils::IValidationFieldsBlacklist {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.eases",
                                    typeName = "SerializedEase";

  SerializedEase() = default;
  explicit SerializedEase(SimpleSerializedEase simple) : _simple(simple) {}
  explicit SerializedEase(Engine::Handle<ComplexSerializedEase> complex)
      : _isComplex(true), _complex(std::move(complex)) {}

  bool IsComplex() const { return _isComplex; }
  bool isSimple() const { return !_isComplex; }
  // The complex component's ease or the standard one, cached. A complex ease whose component is
  // missing logs an error and resolves to linear; an undefined code throws "Unknown ease {0}!".
  Ease ease();
  void invalidate() override;
  // Drops the component reference when the ease is not complex (the inspector's flag change).
  void complexChanged();
  std::vector<std::string> BlacklistedValidationFields() const override;
  // The inspector draws no preview.
  static Engine::Texture2D* _simplePreview() { return nullptr; }
  // The component's easeName ("not set" without one), or the code's name.
  std::string ToString() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_isComplex", self._isComplex);
    v("_simple", self._simple);
    v("_complex", self._complex);
  }

 private:
  bool _isComplex = false;
  SimpleSerializedEase _simple = SimpleSerializedEase::Linear;
  Engine::Handle<ComplexSerializedEase> _complex;
  std::optional<Ease> _ease;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
