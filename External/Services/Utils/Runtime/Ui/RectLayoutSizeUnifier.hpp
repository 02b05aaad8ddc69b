#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxRef.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"

namespace Engine {
class BoxCollider2D;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
}  // namespace Engine

namespace Quillon::Services::Utils {

// Makes one rect the master of a size: pushes its size and pivot to sprite views, box colliders,
// linked unifiers, particle maxima and box-shaped emitters. In play it pushes on its first frame and
// then destroys itself (unless `_keepRunningInPlayMode`); in edit mode it pushes every frame.
class RectLayoutSizeUnifier : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "RectLayoutSizeUnifier";

  enum class BottomOffsetCalculation : int32_t { Keep = 0, RegularBottom = 1, TopLine = 2, WholeObject = 3 };

  // An emitter whose particle maximum follows the pushed area.
  struct ParticlesMaxCount {
    Engine::Handle<Engine::ParticleSystem> _particles;
    float _areaMulti = 1;

    // Sets the maximum to ceil(area × `_areaMulti`) (saturating); a change restarts an emitter that
    // plays when activated.
    void UpdateCount(Engine::Vector2 size) const;

    template <class Self, class V>
    static void VisitFields(Self& self, V& v) {
      v("_particles", self._particles);
      v("_areaMulti", self._areaMulti);
    }
  };

  // An immutable set of unifiers: a change makes a new one.
  struct UnifierSet {
    std::set<const RectLayoutSizeUnifier*> members;
    bool Contains(const RectLayoutSizeUnifier* unifier) const { return members.count(unifier) != 0; }
    // "UnifierSet(count=2)".
    std::string ToString() const { return "UnifierSet(count=" + std::to_string(members.size()) + ")"; }
  };
  // The enabled unifiers, replaced whole on every change.
  static const std::shared_ptr<Fablet::core::reactive::IRxRef<std::shared_ptr<const UnifierSet>>>& allStatic();

  Engine::Handle<Engine::RectTransform> _rectLayout;
  std::vector<Engine::Handle<RectLayoutSizeUnifier>> _linkedUnifiers;
  std::vector<Engine::Handle<Engine::SpriteRenderer>> _spriteViews;
  std::vector<Engine::Handle<Engine::BoxCollider2D>> _boxColliders;
  std::vector<Engine::Handle<Engine::ParticleSystem>> _shapeModules;
  std::vector<ParticlesMaxCount> _particlesMaxCounts;
  float _shapeModulePadding = 0;
  bool _keepRunningInPlayMode = false;

  BottomOffsetCalculation interactableBottomOffsetCalculation() const { return _interactableBottomOffsetCalculation; }
  bool updateInteractableObjectSortingDataSize() const { return _updateInteractableObjectSortingDataSize; }

  Engine::Vector2 prevSize() const { return prevSize_; }
  void set_prevSize(Engine::Vector2 value) { prevSize_ = value; }
  Engine::Vector2 prevPivot() const { return prevPivot_; }
  void set_prevPivot(Engine::Vector2 value) { prevPivot_ = value; }

  // Pushes size and pivot to every follower, depth first through the links; within one push each
  // linked unifier is visited at most once, so a cycle of links ends.
  virtual void UpdateWithSize(Engine::Vector2 size, Engine::Vector2 pivot);

  void Reset() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void PushToLinked(Engine::Vector2 size, Engine::Vector2 pivot);
  void PushToShapes(Engine::Vector2 size);

  BottomOffsetCalculation _interactableBottomOffsetCalculation = BottomOffsetCalculation::Keep;
  bool _updateInteractableObjectSortingDataSize = true;
  Engine::Vector2 prevSize_;
  Engine::Vector2 prevPivot_;
};

}  // namespace Quillon::Services::Utils
