/*
 * Spreads the size of one rect to sprites, box colliders, particle systems and linked unifiers.
 * Update reads the rect and starts a push; UpdateWithSize serves its own lists and recurses
 * through PushToLinked, while a visited set shared by the whole push keeps circular links from
 * looping. Apart from that, OnEnable and OnDisable maintain a shared reactive set of the enabled
 * unifiers.
 */
#include "External/Services/Utils/Runtime/Ui/RectLayoutSizeUnifier.hpp"

#include <cmath>

#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/Math.hpp"

namespace Quillon::Services::Utils {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// The unifiers already reached by the push in progress; null between pushes.
std::set<const RectLayoutSizeUnifier*>* visitedInPush = nullptr;

// Switching the object off and on makes a system that plays on activation begin again with its new
// settings. Other components on the same object go through the switch too, so callers come here
// only after a real change.
void RestartIfPlaysOnActivation(Engine::ParticleSystem& particles) {
  if (!particles.main.playOnAwake) return;
  particles.gameObject()->SetActive(false);
  particles.gameObject()->SetActive(true);
}

}  // namespace

void RectLayoutSizeUnifier::ParticlesMaxCount::UpdateCount(Vector2 size) const {
  Engine::ParticleSystem& particles = *_particles;
  double area = static_cast<double>(size.x) * static_cast<double>(size.y) * static_cast<double>(_areaMulti);
  // Rounds up, so a small positive area still allows one particle: 2.5 by 2 with a multiplier of
  // 0.5 gives 2.5, hence 3.
  int32_t count = Support::Math::TruncToInt32(std::ceil(area));
  // Without this exit the system would restart at every update and never play through.
  if (count == particles.main.maxParticles) return;
  particles.main.maxParticles = count;
  RestartIfPlaysOnActivation(particles);
}

const std::shared_ptr<Fablet::core::reactive::IRxRef<std::shared_ptr<const RectLayoutSizeUnifier::UnifierSet>>>&
RectLayoutSizeUnifier::allStatic() {
  static const auto all = Fablet::core::reactive::RxRef<>::A(std::shared_ptr<const UnifierSet>(std::make_shared<UnifierSet>()));
  return all;
}

void RectLayoutSizeUnifier::UpdateWithSize(Vector2 size, Vector2 pivot) {
  std::set<const RectLayoutSizeUnifier*> ownVisited;
  // Only the call that finds no push in progress supplies the set; nested calls for linked
  // unifiers add to that same one.
  bool outermost = visitedInPush == nullptr;
  if (outermost) {
    visitedInPush = &ownVisited;
    visitedInPush->insert(this);
  }
  // The destructor runs on every way out, exceptions included, so the pointer never outlives the
  // local set it points to.
  struct EndPush {
    bool outermost;
    ~EndPush() {
      if (outermost) visitedInPush = nullptr;
    }
  } endPush{outermost};

  prevPivot_ = pivot;
  prevSize_ = size;
  for (const auto& view : _spriteViews) view->set_size(size);
  for (const auto& collider : _boxColliders) {
    collider->set_size(size);
    // Moves the collider's centre from the pivot to the middle of the rect: size (4, 2) with pivot
    // (0, 0) gives (2, 1), and a centred pivot gives (0, 0).
    collider->set_offset({size.x * (0.5f - pivot.x), size.y * (0.5f - pivot.y)});
  }
  PushToLinked(size, pivot);
  for (const ParticlesMaxCount& record : _particlesMaxCounts) record.UpdateCount(size);
  PushToShapes(size);
}

void RectLayoutSizeUnifier::PushToLinked(Vector2 size, Vector2 pivot) {
  for (const auto& handle : _linkedUnifiers) {
    RectLayoutSizeUnifier* linked = handle.get();
    // The insert fails for a unifier already reached. If A and B link each other, a push from A
    // enters B, where A is skipped.
    if (linked == nullptr || !visitedInPush->insert(linked).second) continue;
    linked->_rectLayout->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, size.x);
    linked->_rectLayout->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, size.y);
    linked->UpdateWithSize(size, pivot);
  }
}

void RectLayoutSizeUnifier::PushToShapes(Vector2 size) {
  for (const auto& handle : _shapeModules) {
    Engine::ParticleSystem& particles = *handle;
    if (particles.shape.shapeType != Engine::ParticleSystemShapeType::Box) continue;
    Vector3 present = particles.shape.scale;
    // The padding comes off both sides: a width of 10 with padding 1 gives 8. Depth keeps its
    // present value.
    Vector3 wanted(size.x - 2 * _shapeModulePadding, size.y - 2 * _shapeModulePadding, present.z);
    // Compares squared lengths, so differences under about 0.00001 count as equal and rounding
    // noise does not restart the effect.
    if ((present - wanted).sqrMagnitude() < 1e-10f) continue;
    particles.shape.scale = wanted;
    RestartIfPlaysOnActivation(particles);
  }
}

void RectLayoutSizeUnifier::Reset() {
  _rectLayout = GetComponent<Engine::RectTransform>();
  _spriteViews.clear();
  for (Engine::SpriteRenderer* view : GetComponentsInChildren<Engine::SpriteRenderer>(true)) _spriteViews.emplace_back(view);
}

void RectLayoutSizeUnifier::OnEnable() {
  // Changes a copy and publishes it as a new pointer, so a reader still holding the previous set
  // can go on iterating over it.
  auto next = std::make_shared<UnifierSet>(*allStatic()->value());
  next->members.insert(this);
  allStatic()->set_value(std::move(next));
}

void RectLayoutSizeUnifier::OnDisable() {
  auto next = std::make_shared<UnifierSet>(*allStatic()->value());
  next->members.erase(this);
  allStatic()->set_value(std::move(next));
}

void RectLayoutSizeUnifier::Update() {
  // Without an assigned rect the one on this object serves; with neither, nothing is pushed, but
  // the step below still runs.
  Engine::RectTransform* master = _rectLayout ? _rectLayout.get() : GetComponent<Engine::RectTransform>();
  if (master != nullptr) UpdateWithSize(master->rect().size(), master->pivot());
  // Comes after the push, so a unifier that is not kept running has applied the size once before
  // it goes.
  if (Engine::Application::isPlaying() && !_keepRunningInPlayMode) Destroy(this);
}

void RectLayoutSizeUnifier::VisitFields(Engine::FieldVisitor& v) {
  v("_rectLayout", _rectLayout);
  v("_linkedUnifiers", _linkedUnifiers);
  v("_spriteViews", _spriteViews);
  v("_boxColliders", _boxColliders);
  v("_shapeModules", _shapeModules);
  v("_particlesMaxCounts", _particlesMaxCounts);
  v("_shapeModulePadding", _shapeModulePadding);
  v("_interactableBottomOffsetCalculation", _interactableBottomOffsetCalculation);
  v("_updateInteractableObjectSortingDataSize", _updateInteractableObjectSortingDataSize);
  v("_keepRunningInPlayMode", _keepRunningInPlayMode);
}

}  // namespace Quillon::Services::Utils
