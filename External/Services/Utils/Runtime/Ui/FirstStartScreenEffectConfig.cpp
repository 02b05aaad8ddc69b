/*
 * Looks up markers in the asset's list and exposes that list to the field visitor.
 */
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectConfig.hpp"

#include <algorithm>

#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils {

// A linear search by handle equality; an empty list gives false.
bool FirstStartScreenEffectConfig::Contains(const Engine::Handle<FirstStartScreenEffectMarker>& marker) const {
  return std::ranges::find(_firstStartScreenEffectMarkers, marker) != _firstStartScreenEffectMarkers.end();
}

void FirstStartScreenEffectConfig::VisitFields(Engine::FieldVisitor& v) {
  v("_firstStartScreenEffectMarkers", _firstStartScreenEffectMarkers);
}

}  // namespace Quillon::Services::Utils
