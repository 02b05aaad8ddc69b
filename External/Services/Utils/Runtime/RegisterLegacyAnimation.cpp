/*
 * Maps five stored component names to their types in the registry the caller passes. The strings
 * are what saved scenes and templates refer to, so a class can be renamed freely while its string
 * has to stay. RegisterUtilsComponents calls this as its last step.
 */
#include "External/Services/Utils/Runtime/RegisterLegacyAnimation.hpp"

#include "External/Services/Utils/Runtime/OptiListAnimation.hpp"
#include "External/Services/Utils/Runtime/OptiListAnimationTemplate.hpp"
#include "External/Services/Utils/Runtime/OptiMomentFactorAnimation.hpp"
#include "External/Services/Utils/Runtime/OptiTwoStateAnimation.hpp"
#include "External/Services/Utils/Runtime/RandomAnimationTimeAndSpeed.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterLegacyAnimationComponents(Engine::ComponentRegistry& registry) {
  using namespace Quillon::Services::Utils;
  registry.Register<OptiListAnimation>("OptiListAnimation");
  registry.Register<OptiListAnimationTemplate>("OptiListAnimationTemplate");
  registry.Register<OptiTwoStateAnimation>("OptiTwoStateAnimation");
  registry.Register<OptiMomentFactorAnimation>("OptiMomentFactorAnimation");
  registry.Register<RandomAnimationTimeAndSpeed>("RandomAnimationTimeAndSpeed");
}
