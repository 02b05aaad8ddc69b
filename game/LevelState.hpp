#pragma once
#include <string_view>

#include "game/GameStateBaseWithBack.hpp"
#include "support/Type.hpp"

// The floor-select screen: the intro scene on its floor-select panel, "Back" shown, "Reload" shown
// only once a game scene exists, "Sound" hidden (owner "State"); back returns to IntroState. Held by
// shared_ptr. Main thread only.
class LevelState : public GameStateBaseWithBack {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "LevelState";

  // fast: the screen appears without the background's scale tween.
  explicit LevelState(bool fast) : m_Fast(fast) {}

  void Start() override;
  void Destroy() override;
  // Switches to IntroState ("IntroState from OnBack()").
  void OnBack() override;

  const Support::Type& GetType() const override { return Support::TypeOf<LevelState>(); }

  const bool m_Fast;
};
