#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"

namespace Engine {

// Watches the trigger colliders of its object and reports to the run's trace what enters and what
// leaves, with the fixed steps it stayed.
class TriggerSlot : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "TriggerSlot";

  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

 private:
  int32_t stays_ = 0;  // since the last enter
};

}  // namespace Engine
