#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

// The seasonal gifts event's settings, in the game scene: the spawn points in front of the camera for
// the first floor entered (under one parent that moves to the camera) and the gift box templates. The
// event itself is an Init, made by App when "SpecialEvent" reads "xmas". Main thread only.
class XmasGiftsEvent : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "XmasGiftsEvent";
  static constexpr int32_t GIFTS_DROPPED_ON_INITIAL_FLOOR = 3;
  static constexpr int32_t GIFTS_DROPPED_PER_FLOOR = 2;

  class Init;

  Engine::Handle<Engine::Transform> _giftCameraPositionsParent;
  std::vector<Engine::Handle<Engine::Transform>> _giftCameraPositions;
  // The gift box templates; the event shuffles them in place.
  std::vector<Engine::Handle<Engine::Transform>> _gifts;

  void VisitFields(Engine::FieldVisitor& v) override;
};
