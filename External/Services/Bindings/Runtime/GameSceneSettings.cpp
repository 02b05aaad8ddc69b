/*
 * Compares and hashes scene settings by asset name, and lists their stored fields for validation
 * and visiting. Equality and hash both go through IsGone, which keeps them consistent: gone assets
 * equal one another and hash to 0.
 */
#include "External/Services/Bindings/Runtime/GameSceneSettings.hpp"

#include "support/Equality.hpp"

namespace BundleSettings {

namespace {

bool IsGone(const Engine::Object* asset) { return asset == nullptr || !asset->alive(); }

}  // namespace

const std::vector<Validation::MarkedField>& GameSceneSettings::FieldMarkers() {
  static const std::vector<Validation::MarkedField> markers{{"_sceneAddress", Validation::NonEmptyAttribute()}};
  return markers;
}

bool GameSceneSettings::Equals(const GameSceneSettings* self, const GameSceneSettings* other) {
  if (IsGone(self)) return IsGone(other);
  if (IsGone(other)) return false;
  return self->name() == other->name();
}

bool GameSceneSettings::EqualsObject(const GameSceneSettings* self, const Engine::Object* other) {
  // The cast gives null for an absent object too, so a gone self does not equal a null other here,
  // unlike in Equals.
  const auto* settings = dynamic_cast<const GameSceneSettings*>(other);
  return settings != nullptr && Equals(self, settings);
}

int32_t GameSceneSettings::GetHashCode(const GameSceneSettings* self) {
  return IsGone(self) ? 0 : Support::Hash(self->name());
}

void GameSceneSettings::VisitFields(Engine::FieldVisitor& v) {
  v("_sceneAddress", _sceneAddress);
  v("_supportsRoomEditor", _supportsRoomEditor);
  v("_saveFileVersion", _saveFileVersion);
}

}  // namespace BundleSettings
