/*
 * Ties C++ types to the names that stored data uses for them, in three registries: components go
 * into the registry passed in, assets and placement logics into the current registry of their own
 * base type. The strings act as keys of the stored data, so changing one cuts off data saved under
 * the old name.
 */
#include "External/Services/Utils/Runtime/Ui/RegisterListsAndLinks.hpp"

#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.Masonry.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.PackRects.hpp"
#include "External/Services/Utils/Runtime/Ui/DynamicLayout.IPlacementLogic.Simple.hpp"
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectConfig.hpp"
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectMarker.hpp"
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectToggle.hpp"
#include "External/Services/Utils/Runtime/Ui/RichTextLinkHandler.hpp"
#include "External/Services/Utils/Runtime/Ui/RichTextOpenWebLinks.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/data/TypeRegistry.hpp"

namespace Quillon::Services::Utils::Ui {

void RegisterListsAndLinks(Engine::ComponentRegistry& registry) {
  registry.Register<DynamicLayout>("Quillon.Services.Utils.Ui.DynamicLayout");
  // The bare name agrees with the handler's empty typeNamespace, while the next entry carries its
  // namespace as a prefix.
  registry.Register<RichTextLinkHandler>("RichTextLinkHandler");
  registry.Register<Fablet::engine::Components::RichTextOpenWebLinks>("Fablet.engine.Components.RichTextOpenWebLinks");
  registry.Register<FirstStartScreenEffectToggle>("Quillon.Services.Utils.FirstStartScreenEffectToggle");
  // This registry comes from current() and not from the argument, so the caller must have the
  // intended one current; the same holds for the logics below.
  auto& assets = Engine::TypeRegistry<Engine::AssetObject>::current();
  assets.Register<FirstStartScreenEffectMarker>("Quillon.Services.Utils.FirstStartScreenEffectMarker");
  assets.Register<FirstStartScreenEffectConfig>("Quillon.Services.Utils.FirstStartScreenEffectConfig");
  auto& logics = Engine::TypeRegistry<DynamicLayout::IPlacementLogic>::current();
  // Logic names start at the enclosing class and carry no namespace, unlike the full name of
  // DynamicLayout itself.
  logics.Register<DynamicLayout::IPlacementLogic::Simple>("DynamicLayout.IPlacementLogic.Simple");
  logics.Register<DynamicLayout::IPlacementLogic::Masonry>("DynamicLayout.IPlacementLogic.Masonry");
  logics.Register<DynamicLayout::IPlacementLogic::PackRects>("DynamicLayout.IPlacementLogic.PackRects");
}

}  // namespace Quillon::Services::Utils::Ui
