#pragma once
#include <functional>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/OTATimeEvent.hpp"

namespace Quillon::Services::Utils {

// A time event that runs a callback (an empty one is skipped).
class OTADelegateTimeEvent final : public OTATimeEvent {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "OTADelegateTimeEvent";

  OTADelegateTimeEvent(std::function<void()> action, bool direction, float ramp)
      : OTATimeEvent(direction, ramp), m_Action(std::move(action)) {}

  void Run() override {
    if (m_Action) m_Action();
  }

 private:
  std::function<void()> m_Action;
};

}  // namespace Quillon::Services::Utils
