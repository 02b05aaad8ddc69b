/*
 * Blends one colour property of a renderer through a property block. Reading and writing both
 * start by loading the renderer's current block, because the block is shared and may still hold
 * another renderer's values.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/MaterialProperty.hpp"

#include "External/Services/Utils/Runtime/Ui/StateToggleElements/LinearBlendElement.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/render/Shader.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

using Engine::Color;

Engine::MaterialPropertyBlock& MaterialProperty::mpb() {
  // A reference from here keeps its contents only until the next Apply or Extract.
  static Engine::PerEngine<Engine::MaterialPropertyBlock> block;
  return *block;
}

Engine::Handle<Engine::Object> MaterialProperty::MaybeGetObjectTarget() const { return _target.spriteView; }

Color MaterialProperty::Lerp(float percentage, const Color& from, const Color& to) {
  return detail::LinearBlend(percentage, from, to);
}

void MaterialProperty::Apply(const Target& target, const Color& value) {
  auto& block = mpb();
  // SetPropertyBlock replaces the renderer's whole block, so loading it first keeps the other
  // overridden properties.
  target.spriteView->GetPropertyBlock(block);
  block.SetColor(Engine::Shader::PropertyToID(target.propertyName), value);
  target.spriteView->SetPropertyBlock(block);
}

Color MaterialProperty::Extract(const Target& target) const {
  auto& block = mpb();
  target.spriteView->GetPropertyBlock(block);
  return block.GetColor(Engine::Shader::PropertyToID(target.propertyName));
}

}  // namespace Quillon::Services::Utils::StateToggleElement
