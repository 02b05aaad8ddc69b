/*
 * Fills the caller's registry with the name-to-type pairs of the utility components, nineteen here
 * and five more through RegisterLegacyAnimationComponents. The string is the key under which
 * scenes and templates hold a component, so it must stay as it is even when the C++ class is
 * renamed or moved to another namespace. A new component needs its header included above and one
 * line in the function.
 */
#include "External/Services/Utils/Runtime/RegisterUtils.hpp"

#include "External/Services/Utils/Runtime/ColorPolygonEx.hpp"
#include "External/Services/Utils/Runtime/CommentComponent.hpp"
#include "External/Services/Utils/Runtime/GridLayoutCentered.hpp"
#include "External/Services/Utils/Runtime/GyroParallaxed.hpp"
#include "External/Services/Utils/Runtime/KeepRotationAsIdentity.hpp"
#include "External/Services/Utils/Runtime/KeepScaleIdentity.hpp"
#include "External/Services/Utils/Runtime/KeepScalePositive.hpp"
#include "External/Services/Utils/Runtime/LineOnTransformsEx.hpp"
#include "External/Services/Utils/Runtime/OnApplicationFocusForwarder.hpp"
#include "External/Services/Utils/Runtime/OnApplicationPauseForwarder.hpp"
#include "External/Services/Utils/Runtime/OnApplicationQuitForwarder.hpp"
#include "External/Services/Utils/Runtime/PhysicsCenterRect.hpp"
#include "External/Services/Utils/Runtime/RegisterLegacyAnimation.hpp"
#include "External/Services/Utils/Runtime/ScrollViewExtension.hpp"
#include "External/Services/Utils/Runtime/ShearTransform.hpp"
#include "External/Services/Utils/Runtime/SpriteViewSortingHelper.hpp"
#include "External/Services/Utils/Runtime/TransformPolygonRounderEx.hpp"
#include "External/Services/Utils/Runtime/TweenAdaptive.hpp"
#include "External/Services/Utils/Runtime/Zone.hpp"
#include "External/Services/Utils/Runtime/ZoneManager.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterUtilsComponents(Engine::ComponentRegistry& registry) {
  using namespace Quillon::Services::Utils;
  // The names follow three styles: a full dotted path for the first twelve, an "Exts." prefix for
  // the next two and a bare class name for the rest. The style is part of the key, so making them
  // uniform would cut off data stored under the present names.
  registry.Register<TweenAdaptive>("Quillon.Services.Utils.TweenAdaptive");
  registry.Register<LineOnTransformsEx>("Quillon.Services.Utils.LineOnTransformsEx");
  registry.Register<ColorPolygonEx>("Quillon.Services.Utils.ColorPolygonEx");
  registry.Register<TransformPolygonRounderEx>("Quillon.Services.Utils.TransformPolygonRounderEx");
  registry.Register<Components::Zone>("Quillon.Services.Utils.Components.Zone");
  registry.Register<Components::ZoneManager>("Quillon.Services.Utils.Components.ZoneManager");
  registry.Register<GyroParallaxed>("Quillon.Services.Utils.GyroParallaxed");
  registry.Register<KeepRotationAsIdentity>("Quillon.Services.Utils.KeepRotationAsIdentity");
  registry.Register<KeepScaleIdentity>("Quillon.Services.Utils.KeepScaleIdentity");
  registry.Register<KeepScalePositive>("Quillon.Services.Utils.KeepScalePositive");
  registry.Register<ShearTransform>("Quillon.Services.Utils.ShearTransform");
  registry.Register<PhysicsCenterRect>("Quillon.Services.Utils.PhysicsCenterRect");
  registry.Register<Exts::ScrollViewExtension>("Exts.ScrollViewExtension");
  registry.Register<Exts::GridLayoutCentered>("Exts.GridLayoutCentered");
  registry.Register<CommentComponent>("CommentComponent");
  registry.Register<SpriteViewSortingHelper>("SpriteViewSortingHelper");
  registry.Register<OnApplicationFocusForwarder>("OnApplicationFocusForwarder");
  registry.Register<OnApplicationPauseForwarder>("OnApplicationPauseForwarder");
  registry.Register<OnApplicationQuitForwarder>("OnApplicationQuitForwarder");
  // Brings in the legacy animation helpers as well, so a host that calls this function has no need
  // to call that one for the same World.
  RegisterLegacyAnimationComponents(registry);
}
