#pragma once
#include <functional>

#include "engine/core/Handle.hpp"

namespace Engine {
class Transform;
}

namespace Quillon::Services::Utils {

class TweenAdaptive;

// One property of a TweenAdaptive's object driven towards a target. The base steps do nothing and
// count as complete. The entity's transform is its runner's.
class TweenAdaptiveEntityBase {
 public:
  virtual ~TweenAdaptiveEntityBase() = default;

  void SetParent(TweenAdaptive* parent);
  // The owning runner, for chaining.
  TweenAdaptive& Next() const;

  virtual void Reset() {}
  virtual void Update() {}
  virtual void OnFirstFrameAfterGo() {}
  virtual void RunUpdateMethod() {}
  virtual void RunStartMethod() {}
  virtual bool IsCompleted() { return true; }
  // The entity's own finish callback; empty when none.
  virtual std::function<void()> GetFinishMethod() { return {}; }

 protected:
  Engine::Transform& transform() const;
  // The scaled frame time.
  static float FrameTime();

  Engine::Handle<TweenAdaptive> m_Parent;
};

}  // namespace Quillon::Services::Utils
