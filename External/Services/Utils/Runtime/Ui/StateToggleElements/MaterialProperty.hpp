#pragma once
#include <string>

#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ElementBaseInstantEffect.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

// The record MaterialProperty targets (named here because a base cannot name a nested type of its
// class): which sprite view, and which colour property of its material. A stored value type.
struct MaterialPropertyTarget {
  Engine::Handle<Engine::SpriteRenderer> spriteView;
  std::string propertyName;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("spriteView", self.spriteView);
    v("propertyName", self.propertyName);
  }
};

// A colour property of a sprite view's property block, blended linearly; the block's other
// properties are carried over. The property name is used unchecked.
class MaterialProperty : public ElementBaseInstantEffect<MaterialPropertyTarget, Engine::Color> {
 public:
  using Target = MaterialPropertyTarget;

  // The one block every material-property element reads into and writes from, made on first use;
  // it carries nothing from one call to the next.
  static Engine::MaterialPropertyBlock& mpb();

  Engine::Handle<Engine::Object> MaybeGetObjectTarget() const override;
  Engine::Color Lerp(float percentage, const Engine::Color& from, const Engine::Color& to) override;
  void Apply(const Target& target, const Engine::Color& value) override;
  // The block's colour under the property, the engine's default when the block lacks it.
  Engine::Color Extract(const Target& target) const override;
  using ElementBase::Lerp;
};

}  // namespace Quillon::Services::Utils::StateToggleElement
