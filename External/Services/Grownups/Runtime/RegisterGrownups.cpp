/*
 * Enters the area, its icon and its link buttons in the registry, each under a text equal to its
 * class name, in one call.
 */
#include "External/Services/Grownups/Runtime/RegisterGrownups.hpp"

#include "External/Services/Grownups/Runtime/GrownUps.hpp"
#include "External/Services/Grownups/Runtime/GrownUpsIcon.hpp"
#include "External/Services/Grownups/Runtime/SocialButton.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterGrownupsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<GrownUps>("GrownUps");
  registry.Register<GrownUpsIcon>("GrownUpsIcon");
  registry.Register<SocialButton>("SocialButton");
}
