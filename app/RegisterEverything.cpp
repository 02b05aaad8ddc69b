/*
 * Fills one World's component registry by calling the registration function of each layer in turn,
 * from the engine's modules to the game's props. The calls share the registry reference taken at
 * the top, except two: the engine's takes the whole World, and the toggle elements' takes no
 * argument.
 */
#include "app/RegisterEverything.hpp"

#include "External/Services/Bindings/Runtime/RegisterBindings.hpp"
#include "External/Services/Servicesall/Runtime/RegisterServices.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/registration/RegisterFunTweenSerialization.hpp"
#include "External/Services/Utils/Runtime/RegisterUtils.hpp"
#include "External/Services/Utils/Runtime/Ui/RegisterUtilsUi.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RegisterStateToggleElements.hpp"
#include "External/Services/Utils/Runtime/persistence/RegisterPersistence.hpp"
#include "External/Services/Validation/Runtime/RegisterValidation.hpp"
#include "engine/core/World.hpp"
#include "engine/registration/RegisterEngineComponents.hpp"
#include "game/RegisterGame.hpp"
#include "game/props/RegisterGameProps.hpp"
#include "packages/propertytween/RegisterPropertyTween.hpp"

namespace PlayHouse {

void RegisterEverything(Engine::World& world) {
  // A reference and not a copy, so the calls below add to the World's own registry.
  Engine::ComponentRegistry& registry = world.registry();
  Engine::RegisterEngineComponents(world);
  RegisterPropertyTweenComponents(registry);
  RegisterUtilsComponents(registry);
  Quillon::Services::Utils::Ui::RegisterUtilsUiComponents(registry);
  Quillon::Services::Utils::RegisterPersistenceComponents(registry);
  Fablet::engine::Tween::fun_tween::serialization::RegisterFunTweenSerialization(registry);
  RegisterStateToggleElements();
  Quillon::Services::Bindings::RegisterBindingsComponents(registry);
  Validation::RegisterValidationComponents(registry);
  RegisterServicesComponents(registry);
  // Nothing here finds component libraries by itself: a new one needs its own call in this list.
  RegisterGameComponents(registry);
  RegisterGamePropsComponents(registry);
}

}  // namespace PlayHouse
