#include "engine/physics2d/TriggerPass2D.hpp"

#include <algorithm>

#include <box2d/b2_collision.h>

#include "engine/context/PerEngine.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics2d/BroadPhase2D.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/ColliderShape.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/scenes/ProjectSettings.hpp"

namespace Engine {

namespace {

bool Takes(Collider2D& collider, ColliderShape& shape) {
  if (collider.isPendingDestroy()) return false;
  Rigidbody2D* body = shape.Body(collider);
  return !body || body->simulated();
}

bool Moves(const Rigidbody2D* body) { return body && body->bodyType() != RigidbodyType2D::Static; }

GameObject* BodyObject(Collider2D& collider, ColliderShape& shape) {
  Rigidbody2D* body = shape.Body(collider);
  return body ? body->gameObject() : nullptr;
}

// The candidates one trigger's pieces meet in the tree.
struct TriggerProbe {
  const BroadPhase2D& broadPhase;
  const ProjectSettings& project;
  Collider2D& trigger;
  ColliderShape& triggerShape;
  const b2Shape* piece;
  std::vector<Collider2D*>& met;

  bool QueryCallback(int32 id) {
    const BroadPhase2D::Proxy& proxy = broadPhase.proxy(id);
    Collider2D& other = *proxy.collider;
    ColliderShape& otherShape = *proxy.shape;
    if (&other == &trigger) return true;
    // Two triggers pair once, found from the lower id.
    if (other.isTrigger() && other.instanceId() < trigger.instanceId()) return true;
    if (!Takes(other, otherShape) || !project.LayersCollide(triggerShape.layer, otherShape.layer)) return true;
    Rigidbody2D* body = triggerShape.Body(trigger);
    Rigidbody2D* otherBody = otherShape.Body(other);
    if (body == otherBody || (!Moves(body) && !Moves(otherBody))) return true;
    if (b2TestOverlap(piece, 0, &proxy.pieceShape(), 0, triggerShape.placement, otherShape.placement))
      met.push_back(&other);
    return true;
  }
};

}  // namespace

TriggerPass2D& TriggerPass2D::current() {
  static PerEngine<TriggerPass2D> pass;
  return *pass;
}

void TriggerPass2D::Run() {
  FindContacts();
  Merge();
  const Hook exit{&Behaviour::OnTriggerExit2D, HookFlags::TriggerExit2D};
  const Hook enter{&Behaviour::OnTriggerEnter2D, HookFlags::TriggerEnter2D};
  const Hook stay{&Behaviour::OnTriggerStay2D, HookFlags::TriggerStay2D};
  for (const Pair& pair : exits_) Deliver(pair, exit, true);
  for (size_t index : enters_) Deliver(pairs_[index], enter, false);
  for (size_t index : stays_) Deliver(pairs_[index], stay, false);
  exits_.clear();
}

void TriggerPass2D::FindContacts() {
  BroadPhase2D& broadPhase = BroadPhase2D::current();
  broadPhase.Sync();
  const ProjectSettings& project = ProjectSettings::current();
  for (Collider2D* collider : broadPhase.colliders()) {
    ColliderShape& shape = BroadPhase2D::ShapeOf(*collider);
    int32_t layer = collider->gameObject()->layer();
    if (layer != shape.layer) {
      shape.layer = layer;
      ++shape.generation;
    }
  }
  contacts_.clear();
  std::vector<Collider2D*>& met = met_;
  for (Collider2D* trigger : broadPhase.colliders()) {
    if (!trigger->isTrigger()) continue;
    ColliderShape& shape = BroadPhase2D::ShapeOf(*trigger);
    if (!Takes(*trigger, shape)) continue;
    met.clear();
    for (size_t piece = 0; piece < shape.pieces.size(); ++piece) {
      const b2Shape& own = shape.pieces[piece].shape();
      TriggerProbe probe{broadPhase, project, *trigger, shape, &own, met};
      b2AABB box;
      own.ComputeAABB(&box, shape.placement, 0);
      broadPhase.tree().Query(&probe, box);
    }
    for (Collider2D* other : met) {
      bool lower = trigger->instanceId() < other->instanceId();
      Collider2D* low = lower ? trigger : other;
      Collider2D* high = lower ? other : trigger;
      contacts_.push_back({low, high, BroadPhase2D::ShapeOf(*low).generation, BroadPhase2D::ShapeOf(*high).generation});
    }
  }
  auto key = [](const Contact& c) { return std::pair(c.low->instanceId(), c.high->instanceId()); };
  std::sort(contacts_.begin(), contacts_.end(), [&](const Contact& a, const Contact& b) { return key(a) < key(b); });
  contacts_.erase(std::unique(contacts_.begin(), contacts_.end(),
                              [&](const Contact& a, const Contact& b) { return key(a) == key(b); }),
                  contacts_.end());
}

void TriggerPass2D::Merge() {
  next_.clear();
  enters_.clear();
  stays_.clear();
  auto begin = [&](const Contact& c) {
    Pair pair;
    pair.lowId = c.low->instanceId();
    pair.highId = c.high->instanceId();
    pair.lowGeneration = c.lowGeneration;
    pair.highGeneration = c.highGeneration;
    pair.low = c.low;
    pair.high = c.high;
    pair.lowBody = BodyObject(*c.low, BroadPhase2D::ShapeOf(*c.low));
    pair.highBody = BodyObject(*c.high, BroadPhase2D::ShapeOf(*c.high));
    enters_.push_back(next_.size());
    next_.push_back(std::move(pair));
  };
  size_t old = 0;
  for (const Contact& contact : contacts_) {
    std::pair<int32_t, int32_t> key(contact.low->instanceId(), contact.high->instanceId());
    while (old < pairs_.size() && std::pair(pairs_[old].lowId, pairs_[old].highId) < key)
      exits_.push_back(std::move(pairs_[old++]));
    if (old < pairs_.size() && std::pair(pairs_[old].lowId, pairs_[old].highId) == key) {
      Pair& last = pairs_[old++];
      if (last.lowGeneration == contact.lowGeneration && last.highGeneration == contact.highGeneration) {
        stays_.push_back(next_.size());
        next_.push_back(std::move(last));
        continue;
      }
      exits_.push_back(std::move(last));
    }
    begin(contact);
  }
  while (old < pairs_.size()) exits_.push_back(std::move(pairs_[old++]));
  std::swap(pairs_, next_);
}

void TriggerPass2D::Deliver(const Pair& pair, Hook hook, bool ending) {
  Collider2D* low = pair.low.get();
  Collider2D* high = pair.high.get();
  auto side = [&](Collider2D* self, Collider2D* other, const Handle<GameObject>& bodyThen) {
    if (!self) return;
    GameObject* object = self->gameObject();
    GameObject* body = ending ? bodyThen.get() : BodyObject(*self, BroadPhase2D::ShapeOf(*self));
    DeliverTo(object, other, hook);
    if (body && body != object) DeliverTo(body, other, hook);
  };
  side(low, high, pair.lowBody);
  side(high, low, pair.highBody);
}

void TriggerPass2D::DeliverTo(GameObject* object, Collider2D* other, Hook hook) {
  if (!object->alive() || !object->activeInHierarchy() || object->isPendingDestroy()) return;
  // The hook's defaults do nothing: behaviours of types that do not override it need no call.
  if (!object->AnyComponentDeclares(hook.flag)) return;
  auto lease = receivers_.Take();
  std::vector<Component*>& components = lease.items();
  object->GetComponents(components);
  for (Component* component : components) {
    // The type says which components are behaviours with the hook, without a cross-cast.
    if (!Has(component->componentType().frameHooks(), hook.flag) || !component->alive() || component->isPendingDestroy())
      continue;
    auto* behaviour = static_cast<Behaviour*>(component);
    Contain(behaviour, [&] { (behaviour->*hook.call)(other); });
  }
}

}  // namespace Engine
