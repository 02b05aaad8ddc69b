/*
 * Gives the registry one name for each concrete localization component, equal to that class's
 * typeName; LocalizedComponent is abstract and can't be created, so it has no entry.
 */
#include "External/Services/Localizedtext/Runtime/RegisterLocalization.hpp"

#include "External/Services/Localizedtext/Runtime/LanguageManager.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedSprite.hpp"
#include "External/Services/Localizedtext/Runtime/LocalizedText.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterLocalizationComponents(Engine::ComponentRegistry& registry) {
  registry.Register<LanguageManager>("LanguageManager");
  registry.Register<LocalizedText>("LocalizedText");
  registry.Register<LocalizedSprite>("LocalizedSprite");
}
