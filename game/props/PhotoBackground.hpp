#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "game/InteractableObject.hpp"

class TweenLocalPosition;
class TweenScale;

// The photo studio's backdrop: a tap while a backdrop is down and still rolls it up, raises the
// bar, and lets the next of the five backdrops ("Photos/Photo1" to "Photo5") down once both the
// roll-up and the rise have ended. Taps while it rolls are ignored. Main thread only.
class PhotoBackground : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PhotoBackground";

  static constexpr int32_t kPhotoCount = 5;
  static constexpr Engine::Vector3 kBarDown{0, -2.68f, 0.15f};
  static constexpr Engine::Vector3 kBarUp{0, -0.355f, 0.15f};
  static constexpr Engine::Vector3 kRolledUp{1, 0, 1};

  // The backdrops' scale tweens, 1 to 5.
  std::vector<Engine::Handle<TweenScale>> m_Photos;
  // The tween of the bar "PhotoBackgroundBottom".
  Engine::Handle<TweenLocalPosition> m_Holder;
  int32_t m_Index = 0;
  // False while a backdrop rolls.
  bool m_CanTween = true;
  // True while a backdrop is down.
  bool m_Opened = true;

  // The ordered object's start; takes the five backdrops and the bar (a missing one is logged).
  void Start() override;
  // The base click; down and still, PhotoBackgroundChange and ClosePhoto.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // Rolls the backdrop up and raises the bar; the index moves on. Only while still.
  void ClosePhoto();
  // Lets the backdrop at the index down with the bar. Only while still.
  void OpenPhoto();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // Counts the roll-up and the rise of a change; the later one opens the next backdrop.
  void ChangeStepEnded();
  int32_t pendingSteps_ = 0;
};
