/*
 * Binds the banner component to its full dotted name, which repeats the class's typeNamespace and
 * typeName and has to follow a rename.
 */
#include "External/Services/Bindings/Runtime/RegisterBindings.hpp"

#include "External/Services/Bindings/Runtime/PromoBannerBottomAsset.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace Quillon::Services::Bindings {

void RegisterBindingsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PromoBannerBottomAsset>("Quillon.Services.Bindings.PromoBannerBottomAsset");
}

}  // namespace Quillon::Services::Bindings
