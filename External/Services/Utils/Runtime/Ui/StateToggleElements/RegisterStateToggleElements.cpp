/*
 * Binds each element class to the text name under which scene data stores its kind, in the
 * registry for IElementBase that is current when the call is made. The names form a storage
 * format: a class may be renamed in code as long as its string stays, while a changed string no
 * longer matches data saved under the old one. A new element kind needs its own line here, with a
 * name that no other line uses.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RegisterStateToggleElements.hpp"

#include "External/Services/Utils/Runtime/Ui/StateToggleElements/AnimatorParameterElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ColorElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/DelegateToAnotherStateToggle.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/MaterialProperty.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ParticlesColor.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RectLayoutElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RunTweenAction.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/SpriteElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ToggleElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/TransformElements.hpp"
#include "engine/data/TypeRegistry.hpp"

using namespace Quillon::Services::Utils::StateToggleElement;

void RegisterStateToggleElements() {
  // The registry is looked up at call time and held by reference, so the entries below go to that
  // one registry; making another one current later does not carry them over.
  auto& registry = Engine::TypeRegistry<IElementBase>::current();
  registry.Register<LocalScale>("StateToggleElement.LocalScale");
  registry.Register<LocalPosition2D>("StateToggleElement.LocalPosition2D");
  registry.Register<LocalRotation2D>("StateToggleElement.LocalRotation2D");
  registry.Register<AnchoredPositionX>("StateToggleElement.AnchoredPositionX");
  registry.Register<AnchoredPositionY>("StateToggleElement.AnchoredPositionY");
  // The two simple anchor kinds blend one float, while the RectLayoutAnchors kinds below blend a
  // pair, so their names cannot be swapped in stored data without converting the values.
  registry.Register<RectLayoutSimpleAnchorsX>("StateToggleElement.RectLayoutSimpleAnchorsX");
  registry.Register<RectLayoutSimpleAnchorsY>("StateToggleElement.RectLayoutSimpleAnchorsY");
  registry.Register<RectLayoutAnchorsX>("StateToggleElement.RectLayoutAnchorsX");
  registry.Register<RectLayoutAnchorsY>("StateToggleElement.RectLayoutAnchorsY");
  registry.Register<RectLayoutOffsets>("StateToggleElement.RectLayoutOffsets");
  registry.Register<RectLayoutMinOffsetX>("StateToggleElement.RectLayoutMinOffsetX");
  registry.Register<RectLayoutMinOffsetY>("StateToggleElement.RectLayoutMinOffsetY");
  registry.Register<RectLayoutMaxOffsetX>("StateToggleElement.RectLayoutMaxOffsetX");
  registry.Register<RectLayoutMaxOffsetY>("StateToggleElement.RectLayoutMaxOffsetY");
  registry.Register<RectLayoutPivotY>("StateToggleElement.RectLayoutPivotY");
  registry.Register<RectLayoutSizeX>("StateToggleElement.RectLayoutSizeX");
  registry.Register<RectLayoutSizeY>("StateToggleElement.RectLayoutSizeY");
  // This kind holds width and height as one pair, unlike the separate float kinds above.
  registry.Register<RectLayoutSize>("StateToggleElement.RectLayoutSize");
  registry.Register<GraphicColor>("StateToggleElement.GraphicColor");
  registry.Register<SpriteViewColor>("StateToggleElement.SpriteViewColor");
  registry.Register<GroupFadeAlpha>("StateToggleElement.GroupFadeAlpha");
  // The target is a record of a sprite view and a property name, not a bare handle.
  registry.Register<MaterialProperty>("StateToggleElement.MaterialProperty");
  registry.Register<ParticlesColor>("StateToggleElement.ParticlesColor");
  // From here to ToggleParticlesEmissions the kinds blend a bool through OnOffElement. The plural
  // names target a list and the singular ones a single handle, so each pair differs in the shape
  // of its stored target.
  registry.Register<ToggleSceneObject>("StateToggleElement.ToggleSceneObject");
  registry.Register<ToggleSceneObjects>("StateToggleElement.ToggleSceneObjects");
  registry.Register<ToggleComponent>("StateToggleElement.ToggleComponent");
  registry.Register<ToggleRenderer>("StateToggleElement.ToggleRenderer");
  registry.Register<ToggleShowMaskGraphic>("StateToggleElement.ToggleShowMaskGraphic");
  registry.Register<ToggleParticleEmission>("StateToggleElement.ToggleParticleEmission");
  registry.Register<ToggleParticlesEmissions>("StateToggleElement.ToggleParticlesEmissions");
  registry.Register<ImageSprite>("StateToggleElement.ImageSprite");
  registry.Register<ImagePixelsPerUnitMultiplier>("StateToggleElement.ImagePixelsPerUnitMultiplier");
  registry.Register<SpriteViewSprite>("StateToggleElement.SpriteViewSprite");
  // The blended value of this kind is a player action, not a number or a picture.
  registry.Register<RunTweenAction>("StateToggleElement.RunTweenAction");
  registry.Register<AnimatorParameterInt>("StateToggleElement.AnimatorParameterInt");
  registry.Register<AnimatorParameterBool>("StateToggleElement.AnimatorParameterBool");
  registry.Register<DelegateToAnotherStateToggle>("StateToggleElement.DelegateToAnotherStateToggle");
}
