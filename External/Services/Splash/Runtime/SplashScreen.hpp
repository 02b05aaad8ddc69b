#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/CanvasGroup.hpp"

// The start-up picture, on the root of the template "SplashScreen": its opacity is the group's alpha,
// and the group's object is active exactly while the opacity is above 0.0001. Fades start 2 frames
// after the request and move _fadeSpeed opacity units per second of scaled time (StepFade), then run
// the request's action. Reached through Instance(). Main thread only.
class SplashScreen : public InstanceComponent<SplashScreen> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SplashScreen";

  // Switches _landscapeOnlyError off.
  void Awake() override;
  void Update() override;

  // Opacity 1 at once.
  void StartSplash();
  // The group's alpha; without a group nothing changes.
  void SetAlpha(float alpha);
  // Replace the pending action and restart the wait from the current opacity.
  virtual void FadeInSplash(std::function<void()> action);
  virtual void FadeOutSplash(std::function<void()> action = {});
  // Whether the group's object is active; false without a group.
  bool IsOn() const;

  void VisitFields(Engine::FieldVisitor& v) override;

  static constexpr int32_t kWaitFrames = 2;

  Engine::Handle<Engine::CanvasGroup> _groupFade;
  Engine::Handle<Engine::GameObject> _landscapeOnlyError;
  float _fadeSpeed = 1.5f;
  float _currentAlpha = 0;
  int32_t _fadeDirection = 0;
  int32_t _delayFramesCount = 0;
  std::function<void()> _engineAction;

 private:
  void Request(int32_t direction, std::function<void()> action);
};
