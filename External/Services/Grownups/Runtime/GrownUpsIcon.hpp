#pragma once
#include <string_view>
#include <vector>

#include "External/Services/Guielements/Runtime/GuiImageBasedTweenDock.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/MessageTable.hpp"

// The grown-ups icon, on the root of the template "GrownUpsIcon"; its button calls "OpenGrownUps".
// When created it moves its docks aside, to leave room for the intro screen's privacy button: each
// dock's visible and hidden positions are overridden with x = _introPrivacyXOffset. Reached through
// Instance(). Main thread only.
class GrownUpsIcon : public InstanceComponent<GrownUpsIcon> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GrownUpsIcon";

  static void RegisterMessages(Engine::MessageTable& table);

  // The instance hook, then the dock overrides; missing docks are skipped.
  void Awake() override;
  // "ButtonClick", then GrownUps::Open; without a grown-ups area only the sound plays (logged).
  void OpenGrownUps();

  void VisitFields(Engine::FieldVisitor& v) override;

  std::vector<Engine::Handle<GuiImageBasedTweenDock>> _dock;
  float _introPrivacyXOffset = 145;
};
