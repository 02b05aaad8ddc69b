#pragma once

#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/maths/Vector3.hpp"

// Scales its object between `minScale` and `maxScale` as the screen's aspect (width / height) goes
// from `minAspect` to `maxAspect`: at creation, then whenever the aspect moved by more than
// `threshold`. Frames with a screen height of 0 are skipped.
class UIAspectRatioScaler : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "UIAspectRatioScaler";
  static constexpr float threshold = 0.01f;

  float minAspect = 1.3f;
  float maxAspect = 2;
  Engine::Vector3 minScale = Engine::Vector3::one;
  Engine::Vector3 maxScale = Engine::Vector3::one;
  float lastAspect = -1;

  UIAspectRatioScaler();

  // The scale last applied.
  std::shared_ptr<const Fablet::core::reactive::IRxVal<Engine::Vector3>> localScaleRx() const { return _localScaleRx; }
  // The aspect last applied (0 before the first).
  std::shared_ptr<const Fablet::core::reactive::IRxVal<float>> aspectRatio() const { return _aspectRatio; }

  void ApplyScale();
  void Awake() override { ApplyScale(); }
  void Update() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  static bool ScreenHasHeight();
  static float ScreenAspect();

  std::shared_ptr<Fablet::core::reactive::IRxRef<Engine::Vector3>> _localScaleRx;
  std::shared_ptr<Fablet::core::reactive::IRxRef<float>> _aspectRatio;
};
