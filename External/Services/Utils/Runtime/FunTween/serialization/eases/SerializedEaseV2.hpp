#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/Ease.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/Invalidatable.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SimpleSerializedEase.hpp"
#include "External/Services/Utils/Runtime/IValidationFieldsBlacklist.hpp"
#include "engine/data/PolymorphicField.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// The stored ease of the current stored tweeners, held inline: a standard ease by code, or an inline
// complex ease object kept with its concrete kind. The resolved ease is cached (also through a const
// owner) until invalidate, which keeps one punch or shake ease per tweener.
class SerializedEaseV2 : public Invalidatable, public Quillon::Services::Utils::IValidationFieldsBlacklist {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.eases",
                                    typeName = "SerializedEaseV2";

  // A parameterised ease stored inline by its concrete kind.
  class IComplexSerializedEase {
   public:
    static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.eases",
                                      typeName = "IComplexSerializedEase";
    virtual ~IComplexSerializedEase() = default;
    virtual std::string easeName() const = 0;
    virtual void invalidate() = 0;
    // A new ease from the stored parameters on every call.
    virtual Ease ease() const = 0;
    virtual void VisitFields(Engine::FieldVisitor& v) = 0;
  };

  SerializedEaseV2() = default;
  explicit SerializedEaseV2(SimpleSerializedEase simple) : _simple(simple) {}
  explicit SerializedEaseV2(std::shared_ptr<IComplexSerializedEase> complex)
      : _isComplex(true), _complex(std::move(complex)) {}

  bool isComplex() const { return _isComplex; }
  bool isSimple() const { return !_isComplex; }
  const std::shared_ptr<IComplexSerializedEase>& complex() const { return _complex; }
  // The complex object's ease or the standard one, cached. A complex ease without its object logs an
  // error and resolves to linear; an undefined code throws "Unknown ease {0}!".
  Ease ease() const;
  void invalidate() override;
  // Drops the complex object when the ease is not complex (the inspector's flag change).
  void complexChanged();
  std::vector<std::string> BlacklistedValidationFields() const override;
  // The complex object's easeName ("not set" without one), or the code's name.
  std::string ToString() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_isComplex", self._isComplex);
    v("_simple", self._simple);
    v.ByRef("_complex", self._complex);
  }

 private:
  bool _isComplex = false;
  SimpleSerializedEase _simple = SimpleSerializedEase::Linear;
  std::shared_ptr<IComplexSerializedEase> _complex;
  mutable std::optional<Ease> _ease;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
