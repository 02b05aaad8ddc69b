/*
 * Changes to a GameObject tree rewrite ownership links and flags first and run hooks afterwards,
 * so a hook meets a tree that is already consistent. Sync compares what a behaviour should be
 * (enabled, on an active object) with enableSent_, what it was last told, and sends only the
 * difference, editing the receiver lists the frame passes walk. In play, Destroy queues, Sweep
 * takes the queue in rounds, and DestroyNow runs the hooks, ends the lives and parks scene memory
 * in destroyed_. ReleaseDestroyed frees that memory and belongs outside passes and cascades, whose
 * snapshots hold raw pointers.
 */
#include "engine/core/Lifecycle.hpp"

#include <algorithm>
#include <string>

#include "engine/console/Console.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/DelayedCalls.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "support/Finally.hpp"

namespace Engine {

namespace {

void CollectPreOrder(GameObject& root, std::vector<GameObject*>& objects) {
  root.WalkPreOrder([&](const GameObject& g) {
    objects.push_back(const_cast<GameObject*>(&g));
    return true;
  });
}

std::vector<GameObject*> PreOrder(GameObject& root) {
  std::vector<GameObject*> objects;
  CollectPreOrder(root, objects);
  return objects;
}

// Returns a list of its own, so a hook may add or remove components while the caller loops over
// it.
std::vector<Behaviour*> BehavioursOf(const GameObject& object) {
  std::vector<Behaviour*> behaviours;
  for (Component* c : object.GetComponents<Component>())
    if (c->alive() && c->componentType().isBehaviour()) behaviours.push_back(static_cast<Behaviour*>(c));
  return behaviours;
}

bool IsTransform(const Object& object) { return dynamic_cast<const Transform*>(&object) != nullptr; }

void RefuseTransformDestroy(const Object& transform) {
  Console::Error("The Transform of \"" + transform.name() +
                     "\" cannot be destroyed on its own; destroy its GameObject instead.",
                 transform.ToString());
}

}  // namespace

// A child takes scene and active state from its parent and the scene argument counts only for a
// root: with a parent in scene A, passing scene B still puts the object in A.
GameObject* Lifecycle::CreateObject(std::string name, GameObject* parent, SceneData& scene) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* object = owned.get();
  if (parent) {
    object->parent_ = parent;
    object->scene_ = parent->scene_;
    object->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(owned));
  } else {
    object->scene_ = &scene;
    scene.roots.push_back(std::move(owned));
  }
  // AddComponent needs transform_ to be null here, or it would refuse a second Transform. Being
  // added first also gives the Transform the front slot that ReplaceTransform relies on.
  object->transform_ = static_cast<Transform*>(AddComponent(*object, ComponentType::Of<Transform>()));
  return object;
}

// A destroyed object throws, while an abstract type or an unwanted second Transform is logged and
// yields null.
Component* Lifecycle::AddComponent(GameObject& object, const ComponentType& type) {
  if (!object.alive()) throw MissingReferenceError::Destroyed("GameObject");
  if (!type.canCreate()) {
    Console::Error("AddComponent: the type \"" + type.name() + "\" cannot be created (it is abstract).",
                   object.ToString());
    return nullptr;
  }
  bool replaces = object.transform_ && type.isTransform();
  // A plain Transform can give way once to a derived kind. Asking for the plain type again is
  // refused, and so is a further kind after the swap.
  if (replaces && (&type == &ComponentType::Of<Transform>() ||
                   &object.transform_->componentType() != &ComponentType::Of<Transform>())) {
    Console::Error("AddComponent: a GameObject has exactly one Transform.", object.ToString());
    return nullptr;
  }
  std::unique_ptr<Component> owned = type.Create();
  Component* component = owned.get();
  // These must be set before Attach, because Sync asks the behaviour for its object and its type.
  component->gameObject_ = &object;
  component->type_ = &type;
  component->executionOrder_ = world_.registry().ExecutionOrder(type);
  if (replaces) {
    ReplaceTransform(object, std::move(owned), static_cast<Transform&>(*component));
    return component;
  }
  // The object owns the component before Attach runs, so Awake already finds it in the list. If
  // Awake destroys it, the memory moves to destroyed_ and the returned pointer stays readable
  // until ReleaseDestroyed.
  object.components_.push_back(std::move(owned));
  Attach(*component);
  return component;
}

void Lifecycle::ReplaceTransform(GameObject& object, std::unique_ptr<Component> owned, Transform& kind) {
  Transform& plain = *object.transform_;
  kind.localPosition_ = plain.localPosition_;
  kind.localRotation_ = plain.localRotation_;
  kind.localScale_ = plain.localScale_;
  // The plain Transform ends like a destroyed component: handles to it read as absent.
  End(plain);
  destroyed_.push_back(std::move(object.components_.front()));
  object.components_.front() = std::move(owned);
  object.transform_ = &kind;
  kind.Changed();
  Attach(kind);
}

// On an inactive object Sync does nothing yet, and Awake waits for the cascade that activates the
// object. On an active one even a disabled behaviour gets Awake, but no OnEnable.
void Lifecycle::Attach(Component& component) {
  if (!component.componentType().isBehaviour()) return;
  auto& behaviour = static_cast<Behaviour&>(component);
  ++changes_;
  all_.Add(&behaviour);
  Sync(behaviour, true);
}

// Switching a child under an inactive parent changes activeSelf_ alone: activeInHierarchy_ is
// false before and after, so no hook runs.
void Lifecycle::SetActive(GameObject& object, bool value) {
  if (object.activeSelf_ == value) return;
  object.activeSelf_ = value;
  bool before = object.activeInHierarchy_;
  UpdateActiveInHierarchy(object, !object.parent_ || object.parent_->activeInHierarchy_);
  if (before != object.activeInHierarchy_) Cascade(object);
}

void Lifecycle::SetEnabled(Behaviour& behaviour, bool value) {
  if (behaviour.enabled_ == value) return;
  behaviour.enabled_ = value;
  // Waking is not allowed here: a behaviour that a running cascade has not reached yet is left for
  // that cascade to wake in its turn.
  Sync(behaviour, false);
}

bool Lifecycle::Reparent(GameObject& object, GameObject* parent, SceneData* scene) {
  if (object.destroying_ || (parent && parent->destroying_)) return false;
  // The parent's scene wins over the scene argument; with neither given, the object becomes a root
  // of the scene it is in.
  SceneData* target = parent ? parent->scene_ : (scene ? scene : object.scene_);
  if (parent == object.parent_ && target == object.scene_) return false;
  // Detach finds the sibling list through parent_ and scene_, so it has to run before either
  // changes.
  std::unique_ptr<GameObject> owned = Detach(object);
  object.parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(owned));
  else
    target->roots.push_back(std::move(owned));
  for (GameObject* g : PreOrder(object)) g->scene_ = target;

  bool before = object.activeInHierarchy_;
  UpdateActiveInHierarchy(object, !parent || parent->activeInHierarchy_);
  if (before != object.activeInHierarchy_) Cascade(object);
  // The notice goes to the whole subtree, but only to behaviours that are enabled by now. Liveness
  // is tested again before each call, as an earlier hook may have destroyed the next receiver.
  for (GameObject* g : PreOrder(object))
    for (Behaviour* b : BehavioursOf(*g))
      if (b->alive() && b->enableSent_ && !b->destroying_) Contain(b, [b] { b->OnTransformParentChanged(); });
  return true;
}

// Children, objects being destroyed and roots already in that scene are left alone. A root's
// active state depends on its own activeSelf_ only, so the move needs no cascade.
void Lifecycle::MoveToScene(GameObject& root, SceneData& scene) {
  if (root.parent_ || root.scene_ == &scene || root.destroying_) return;
  scene.roots.push_back(Detach(root));
  for (GameObject* g : PreOrder(root)) g->scene_ = &scene;
}

// Expects UpdateActiveInHierarchy to have rewritten the flags of the subtree. A hook may switch
// the subtree again midway; Sync reads the flags afresh, so later steps follow the newest state,
// and behaviours an inner cascade has settled get nothing twice.
void Lifecycle::Cascade(GameObject& root) {
  // Snapshots from spares: an object switched on and off again allocates nothing once warm. A cascade
  // started by a behaviour's own OnEnable or OnDisable leases other spares.
  auto objects = objectSnapshots_.Take();
  CollectPreOrder(root, objects.items());
  auto components = componentSnapshots_.Take();
  for (GameObject* object : objects.items()) {
    if (!object->alive()) continue;
    object->GetComponents<Component>(components.items());
    for (Component* component : components.items()) {
      if (!component->alive() || !component->componentType().isBehaviour()) continue;
      auto* behaviour = static_cast<Behaviour*>(component);
      Sync(*behaviour, true);
      // Deactivation stops the routines hosted there for good; disabling alone does not.
      if (!object->activeInHierarchy_) world_.routines().StopAll(*behaviour);
    }
  }
}

void Lifecycle::Sync(Behaviour& b, bool wake) {
  if (!b.alive() || b.destroying_) return;
  const GameObject& object = *b.gameObject();
  // An inactive object can only owe OnDisable; Awake is never sent here, even when waking is
  // allowed.
  if (!object.activeInHierarchy_) {
    if (b.enableSent_) SendDisable(b);
    return;
  }
  if (!b.awoken_) {
    if (!wake) return;
    // Set before the call, so that a nested Sync started from Awake does not run Awake again.
    b.awoken_ = true;
    startCandidates_.push_back(&b);
    Contain(&b, [&b] { b.Awake(); });
    if (!b.alive() || b.destroying_) return;
  }
  // Read after Awake, which may have changed either flag. If Awake switched the object off and on,
  // the nested Sync has sent OnEnable already and enableSent_ keeps it from going out twice.
  bool wanted = b.enabled_ && object.activeInHierarchy_;
  if (wanted && !b.enableSent_)
    SendEnable(b);
  else if (!wanted && b.enableSent_)
    SendDisable(b);
}

// Flag and lists are up to date before the hook runs, so an OnEnable that disables its own
// behaviour gets its OnDisable at once, nested inside the call.
void Lifecycle::SendEnable(Behaviour& b) {
  b.enableSent_ = true;
  ++changes_;
  ForEachFrameList(b, [&b](ReceiverList& list) { list.Add(&b); });
  Contain(&b, [&b] { b.OnEnable(); });
}

void Lifecycle::SendDisable(Behaviour& b) {
  b.enableSent_ = false;
  ++changes_;
  // Leaving the lists before OnDisable, together with the cleared flag, makes a pass under way
  // skip this behaviour when its turn comes.
  ForEachFrameList(b, [&b](ReceiverList& list) { list.Remove(&b); });
  Contain(&b, [&b] { b.OnDisable(); });
}

// The choice depends on the type alone, so a removal reaches the same lists as the earlier
// addition. A type without a given hook never enters that hook's list.
void Lifecycle::ForEachFrameList(const Behaviour& b, const std::function<void(ReceiverList&)>& fn) {
  uint32_t hooks = b.componentType().frameHooks();
  if (Has(hooks, HookFlags::FixedUpdate)) fn(fixedUpdate_);
  if (Has(hooks, HookFlags::Update)) fn(update_);
  if (Has(hooks, HookFlags::LateUpdate)) fn(lateUpdate_);
  if (Has(hooks, HookFlags::OnGUI)) fn(onGui_);
}

void Lifecycle::StartPass() {
  if (startCandidates_.empty()) return;
  // Behaviours woken during the pass wait for the next one. The candidates swap with a spare, so
  // that both keep their room.
  auto batch = snapshots_.Take();
  batch.items().swap(startCandidates_);
  std::sort(batch.items().begin(), batch.items().end(), ReceiverOrder);
  auto waiting = snapshots_.Take();
  for (Behaviour* b : batch.items()) {
    if (!b->alive() || b->started_) continue;
    // Not ready is not forgotten: with A, B and C waiting and B disabled, A and C start now and B
    // is tried again in the next pass.
    if (!b->enableSent_ || b->isPendingDestroy()) {
      waiting.items().push_back(b);
      continue;
    }
    // Set before the call, so a Start that throws is not repeated.
    b->started_ = true;
    Contain(b, [b] { b->Start(); });
  }
  // These land behind behaviours woken during the pass; the next pass sorts them together.
  for (Behaviour* b : waiting.items())
    if (b->alive()) startCandidates_.push_back(b);
}

template <class Fn>
void Lifecycle::Deliver(ReceiverList& list, bool startedOnly, const Fn& deliver) {
  auto spare = snapshots_.Take();
  ReceiverList::Walk walk(list, spare.items());
  // If changes_ is 40 here and nothing was pending, receivers skip the liveness and pending tests
  // while it stays 40. A hook that disables something raises it and the rest of the walk is tested
  // in full. Marks made before the walk do not move the counter, hence the separate nonePending.
  const uint64_t changesBefore = changes_;
  const bool nonePending = !anyPendingDestroy();
  for (Behaviour* b : walk.items()) {
    if (!b->enableSent_ || (startedOnly && !b->started_)) continue;
    // Until a list changes or something is marked for destruction, every receiver of the walk is
    // alive and none is pending.
    if ((changes_ != changesBefore || !nonePending) && (!b->alive() || b->isPendingDestroy())) continue;
    Contain(b, [&deliver, b] { deliver(*b); });
  }
}

template <void (Behaviour::*Hook)()>
void Lifecycle::RunPass(ReceiverList& list) {
  Deliver(list, true, [](Behaviour& b) { (b.*Hook)(); });
}

void Lifecycle::FixedUpdatePass() { RunPass<&Behaviour::FixedUpdate>(fixedUpdate_); }
void Lifecycle::UpdatePass() { RunPass<&Behaviour::Update>(update_); }
void Lifecycle::LateUpdatePass() { RunPass<&Behaviour::LateUpdate>(lateUpdate_); }
void Lifecycle::OnGuiPass() { RunPass<&Behaviour::OnGUI>(onGui_); }

// Behaviours that are enabled but have not had Start are reached too. all_ also holds disabled
// ones, which Deliver passes over.
void Lifecycle::Notify(const std::function<void(Behaviour&)>& fn) { Deliver(all_, false, fn); }

// Outside play the object ends at once and the delay is ignored.
void Lifecycle::Destroy(Object& object, float delay) {
  if (!object.alive() || object.destroying_) return;
  if (IsTransform(object)) {
    RefuseTransformDestroy(object);
    return;
  }
  if (!world_.application().isPlaying()) {
    DestroyNow(object);
    return;
  }
  if (delay > 0) {
    // The delay runs on scaled time: 0.5 seconds asked for at 2 seconds comes due at 2,500,000,000
    // ns. Several requests may stand for one object; the earliest ends it and the others are
    // dropped once its handle reads dead.
    delayedDestroys_.push_back({Handle<Object>(&object), world_.clocks().scaledNs() + Clocks::ToNanoseconds(delay)});
    return;
  }
  // Tested after the delay branch, so only immediate requests are kept from queueing the object
  // twice.
  if (object.pendingDestroy_) return;
  QueueDestroy(object);
}

void Lifecycle::QueueDestroy(Object& object) {
  object.pendingDestroy_ = true;
  ++changes_;
  destroyQueue_.push_back(Handle<Object>(&object));
}

// An object already queued is ended early here; its handle then reads as empty when Sweep gets to
// it.
void Lifecycle::DestroyImmediate(Object& object) {
  if (!object.alive() || object.destroying_) return;
  if (IsTransform(object)) {
    RefuseTransformDestroy(object);
    return;
  }
  DestroyNow(object);
}

void Lifecycle::MarkDueDelayedDestroys() {
  std::vector<Object*> due;
  // Dead and due entries leave the list. An entry is due at exactly its time, as only a later
  // dueNs keeps it waiting.
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
    if (!d.object.alive()) return true;
    if (d.dueNs > world_.clocks().scaledNs()) return false;
    due.push_back(d.object.get());
    return true;
  });
  // With a delay of 0 these join the queue the next Sweep takes. An object due twice is queued
  // once, because the second call finds it pending.
  for (Object* object : due) Destroy(*object, 0.0f);
}

void Lifecycle::Sweep() {
  // Rounds 0 to 63 may run. An OnDestroy in round 0 that destroys another object fills the queue
  // for round 1.
  for (int32_t round = 0; !destroyQueue_.empty(); ++round) {
    if (round == kMaxSweepRounds) {
      Console::Error("Destroy sweep: hooks kept destroying objects for " + std::to_string(kMaxSweepRounds) +
                     " rounds; " + std::to_string(destroyQueue_.size()) +
                     " destroys are left for the next frame's sweep.");
      return;
    }
    // Hooks that destroy more objects extend the sweep by another round. The queue swaps with a
    // spare list, so that both keep their room and queueing allocates nothing once warm.
    auto lease = destroyBatches_.Take();
    std::vector<Handle<Object>>& batch = lease.items();
    batch.swap(destroyQueue_);
    // The swap has emptied the queue while objects of the batch are still marked, so this count is
    // what keeps anyPendingDestroy true until the round ends.
    ++sweepingRounds_;
    Support::Finally leave([this] { --sweepingRounds_; });
    for (const Handle<Object>& handle : batch)
      if (Object* object = handle.get()) DestroyNow(*object);
  }
}

void Lifecycle::ReleaseDestroyed() {
  if (destroyed_.empty()) return;
  // The lists hold raw pointers and DropEnded reads liveness through them, so it must finish
  // before the memory goes.
  DropEnded();
  destroyed_.clear();
}

void Lifecycle::DropEnded() {
  for (ReceiverList* list : {&all_, &fixedUpdate_, &update_, &lateUpdate_, &onGui_}) list->Compact();
  std::erase_if(startCandidates_, [](const Behaviour* b) { return !b->alive(); });
}

void Lifecycle::DestroyAll(const std::vector<SceneData*>& scenes) {
  for (SceneData* scene : scenes) {
    std::vector<GameObject*> roots;
    for (const auto& root : scene->roots) roots.push_back(root.get());
    for (GameObject* root : roots) {
      if (!root->alive() || root->pendingDestroy_) continue;
      // Queued directly, because Destroy outside play would end each root on the spot. This way
      // the roots of all the scenes are marked before the first hook runs.
      QueueDestroy(*root);
    }
  }
  Sweep();
}

void Lifecycle::EndAllWithoutHooks(const std::vector<SceneData*>& scenes) {
  for (SceneData* scene : scenes)
    for (const auto& root : scene->roots)
      for (GameObject* object : PreOrder(*root)) {
        // End still stops the routines and delayed calls of each behaviour through Forget; only
        // the behaviour hooks are left out.
        for (const auto& component : object->components_) End(*component);
        End(*object);
      }
  destroyQueue_.clear();
  delayedDestroys_.clear();
  DropEnded();  // their memory goes with the scenes, not through ReleaseDestroyed
}

void Lifecycle::DestroyNow(Object& object) {
  if (auto* g = dynamic_cast<GameObject*>(&object))
    DestroyObject(*g);
  else if (auto* c = dynamic_cast<Component*>(&object))
    DestroyComponent(*c);
  else
    End(object);  // an asset: its owner keeps the memory
}

// Works in phases over the whole subtree: for a parent P with child C, OnDisable goes to P and C,
// and only then OnDestroy to P and C. Hooks can thus still use the other objects, whose lives end
// together afterwards.
void Lifecycle::DestroyObject(GameObject& root) {
  std::vector<GameObject*> objects = PreOrder(root);
  for (GameObject* object : objects) {
    // Marking everything first keeps Sync and Reparent away from the subtree while its hooks run.
    object->destroying_ = true;
    for (const auto& component : object->components_) component->destroying_ = true;
  }
  for (GameObject* object : objects)
    for (Behaviour* b : BehavioursOf(*object))
      if (b->enableSent_) SendDisable(*b);
  for (GameObject* object : objects)
    for (Behaviour* b : BehavioursOf(*object))
      if (b->awoken_) Contain(b, [b] { b->OnDestroy(); });
  CancelDestroyTokens(PreOrder(root));
  // The subtree as the hooks left it: children they added end with it.
  for (GameObject* object : PreOrder(root)) {
    for (const auto& component : object->components_) End(*component);
    End(*object);
  }
  // Detached last, so hooks still see the parent. Owning the root is enough, since it owns its
  // children in turn.
  destroyed_.push_back(Detach(root));
}

void Lifecycle::DestroyComponent(Component& component) {
  component.destroying_ = true;
  if (component.componentType().isBehaviour()) {
    auto& b = static_cast<Behaviour&>(component);
    if (b.enableSent_) SendDisable(b);
    if (b.awoken_) Contain(&b, [&b] { b.OnDestroy(); });
  }
  component.CancelDestroyToken();
  End(component);
  // Looked up after the hooks, which may have changed the list.
  auto& list = component.gameObject()->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (it == list.end()) return;
  destroyed_.push_back(std::move(*it));
  list.erase(it);
}

void Lifecycle::CancelDestroyTokens(const std::vector<GameObject*>& objects) {
  // A snapshot: the tokens' callbacks may add components.
  std::vector<Component*> components;
  for (GameObject* object : objects)
    for (const auto& component : object->components_) components.push_back(component.get());
  for (Component* component : components) component->CancelDestroyToken();
}

// A second call returns early, so a behaviour is forgotten once. The token is shared with the
// handles, which read the object as dead from here on.
void Lifecycle::End(Object& object) {
  if (!object.life_->alive) return;
  object.life_->alive = false;
  auto* component = dynamic_cast<Component*>(&object);
  if (component && component->componentType().isBehaviour()) Forget(static_cast<Behaviour&>(*component));
}

void Lifecycle::Forget(Behaviour& b) {
  // Makes a Deliver walk under way test liveness from its next receiver on.
  ++changes_;
  all_.Remove(&b);
  ForEachFrameList(b, [&b](ReceiverList& list) { list.Remove(&b); });
  // startCandidates_ drops it at ReleaseDestroyed; the start pass skips it until then.
  world_.routines().StopAll(b);
  world_.delayedCalls().Cancel(b);
}

// The object must be in the list its parent_ and scene_ lead to, as the search has no other end.
// Both fields are left for the caller to update.
std::unique_ptr<GameObject> Lifecycle::Detach(GameObject& object) {
  ObjectList& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots;
  // Looked for from both ends at once: many siblings removed first-first or last-first (a sweep, an
  // unload, a list emptied from its end) each take constant time, so the whole removal stays linear.
  auto front = siblings.begin();
  // In A, B, C, D the search for C looks at A, D, B and then C from the back. A match at the front
  // leaves back where it was, so the line after the loop asks front first.
  auto back = siblings.end();
  while (front->get() != &object && (--back)->get() != &object) ++front;
  auto it = front->get() == &object ? front : back;
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

// Settles the flags of the whole subtree before any hook runs. A child keeps its own activeSelf_
// under an inactive parent and so comes back when the parent does.
void Lifecycle::UpdateActiveInHierarchy(GameObject& object, bool parentActive) {
  object.activeInHierarchy_ = object.activeSelf_ && parentActive;
  for (const auto& child : object.children_) UpdateActiveInHierarchy(*child, object.activeInHierarchy_);
}

}  // namespace Engine
