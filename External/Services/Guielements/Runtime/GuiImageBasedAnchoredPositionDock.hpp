#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Guielements/Runtime/GuiImageBasedDock.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tweening {
class Tween;
}

namespace Elements {

// A sliding dock over a UI rect's anchored position: the rules of GuiImageBasedTweenDock, but the
// move starts at once and runs _duration seconds from where the rect stands, in-out quadratic (the
// tweening package); a new target kills the running move, whose arrival then never runs.
class GuiImageBasedAnchoredPositionDock : public GuiImageBasedDock {
 public:
  static constexpr std::string_view typeNamespace = "Elements", typeName = "GuiImageBasedAnchoredPositionDock";

  void Start() override;
  void OnEnable() override;
  void SetVisible(bool visible) override;

  Engine::Vector2 currentVisiblePosition() const { return visiblePositionOverride.GetOrElse(_visible); }
  Engine::Vector2 currentHiddenPosition() const { return hiddenPositionOverride.GetOrElse(_hidden); }

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::RectTransform> _transform;
  bool _disableTransformIfHidden = false;
  Engine::Handle<Engine::Transform> _disableTransform;
  Engine::Vector2 _hidden;
  Engine::Vector2 _visible;
  float _duration = 0;
  Quillon::Services::Functional::Option<Engine::Vector2> visiblePositionOverride;
  Quillon::Services::Functional::Option<Engine::Vector2> hiddenPositionOverride;

 private:
  void PlaceHiddenAndRefresh();
  void Arrive(bool visible);

  std::shared_ptr<Tweening::Tween> move_;
};

}  // namespace Elements
