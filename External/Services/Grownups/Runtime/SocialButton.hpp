#pragma once
#include <string_view>

#include "External/Services/Grownups/Runtime/SocialButtonLink.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/EngineEvent.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "support/Event.hpp"

// A link button inside the grown-ups content: while the component is enabled, a click on its button
// raises OnButtonClick; GrownUps binds that to the page of Link(). Main thread only.
class SocialButton : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SocialButton";

  SocialButton();

  SocialButtonLink Link() const { return link; }

  // Adds the click listener; nothing without a button.
  void OnEnable() override;
  // Removes it.
  void OnDisable() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Button> button;
  Support::Event<> OnButtonClick;

 private:
  SocialButtonLink link = SocialButtonLink::Facebook;
  Engine::EngineEvent<>::Listener onClick_;
};
