#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "support/Event.hpp"

// Raises onApplicationQuit once when the app quits.
class OnApplicationQuitForwarder final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "OnApplicationQuitForwarder";

  // Handlers run in subscription order over the list as it stood when the quit arrived; one handler
  // added twice runs twice, and Remove takes the occurrence added last. Main thread only.
  Support::Event<> onApplicationQuit;

  void OnApplicationQuit() override;
};
