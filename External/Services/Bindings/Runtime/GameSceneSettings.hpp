#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "External/Services/Bindings/Runtime/SceneAddress.hpp"
#include "External/Services/Validation/Runtime/FieldMarkers.hpp"
#include "engine/scenes/AssetObject.hpp"

namespace BundleSettings {

// The settings asset of a game scene. Two settings are equal when their asset names are (ordinal),
// whatever their fields; a gone (absent or destroyed) asset equals only another gone one.
class GameSceneSettings : public Engine::AssetObject {
 public:
  static constexpr std::string_view typeNamespace = "BundleSettings", typeName = "GameSceneSettings";
  static const std::vector<Validation::MarkedField>& FieldMarkers();

  enum class RoomEditorSupport : int32_t { NotSupported = 0, SupportedForUserAndEditor = 1, SupportedOnlyForEditor = 2 };

  const SceneAddress& sceneAddress() const { return _sceneAddress; }
  RoomEditorSupport supportsRoomEditor() const { return _supportsRoomEditor; }
  int32_t saveFileVersion() const { return _saveFileVersion; }

  // Null-safe: `self` and `other` may be absent or destroyed.
  static bool Equals(const GameSceneSettings* self, const GameSceneSettings* other);
  // False unless other is a GameSceneSettings; then as above.
  static bool EqualsObject(const GameSceneSettings* self, const Engine::Object* other);
  // The hash of the asset's name, 0 when gone.
  static int32_t GetHashCode(const GameSceneSettings* self);

  const Support::Type& GetType() const override { return Support::TypeOf<GameSceneSettings>(); }
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  SceneAddress _sceneAddress;
  RoomEditorSupport _supportsRoomEditor = RoomEditorSupport::NotSupported;
  int32_t _saveFileVersion = 0;
};

}  // namespace BundleSettings
