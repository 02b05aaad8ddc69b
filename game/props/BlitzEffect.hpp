#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/core/Handle.hpp"

class TweenTextColor;

// The white flash over the photo corner, reached through Instance(); Blitz is for animation events.
// Main thread only.
class BlitzEffect : public InstanceComponent<BlitzEffect> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BlitzEffect";

  // The colour tween of the child "White".
  Engine::Handle<TweenTextColor> m_Tween;

  // Takes the tween of "White".
  void Start() override;
  // Shows "White" and replays its colour tween from the start.
  void Blitz();

  void VisitFields(Engine::FieldVisitor& v) override;
};
