#pragma once
#include <string_view>

#include "External/Services/State/Runtime/GameStateBase.hpp"
#include "support/Type.hpp"

// The intro screen: its HUD (more-apps icon and banner, grown-ups icon, privacy policy, play button)
// shown for the owner "State" while it is current, and the intro scene on its intro screen. Held by
// shared_ptr. Main thread only.
class IntroState : public GameStateBase {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "IntroState";

  void Start() override;
  void Destroy() override;

  const Support::Type& GetType() const override { return Support::TypeOf<IntroState>(); }
};
