#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/ReceiverList.hpp"
#include "engine/core/Spares.hpp"

namespace Engine {

class Behaviour;
class Component;
class ComponentType;
class GameObject;
class Transform;
class World;
struct SceneData;

// The scene-graph rules of one World: creation, enable and disable cascades, the start pass, the
// per-frame passes and notices, and destruction with the end-of-frame sweep. Memory of destroyed
// objects is released only after the sweep, so a raw pointer held within one call chain never dangles.
class Lifecycle {
 public:
  explicit Lifecycle(World& world) : world_(world) {}
  Lifecycle(const Lifecycle&) = delete;
  Lifecycle& operator=(const Lifecycle&) = delete;

  GameObject* CreateObject(std::string name, GameObject* parent, SceneData& scene);
  Component* AddComponent(GameObject& object, const ComponentType& type);
  void SetActive(GameObject& object, bool value);
  void SetEnabled(Behaviour& behaviour, bool value);
  // Moves the object to the end of the parent's children, or of the scene's roots when there is no
  // parent, and runs the cascades the move causes. Objects being destroyed stay where they are.
  // Returns false when nothing moved.
  bool Reparent(GameObject& object, GameObject* parent, SceneData* scene);
  // Moves a root object and its subtree to another scene's roots, without hooks.
  void MoveToScene(GameObject& root, SceneData& scene);

  void StartPass();
  void FixedUpdatePass();
  void UpdatePass();
  void LateUpdatePass();
  void OnGuiPass();
  // Calls fn on every enabled behaviour of every active object, in receiver order.
  void Notify(const std::function<void(Behaviour&)>& fn);

  void Destroy(Object& object, float delay);
  void DestroyImmediate(Object& object);
  // Phase 9: delayed destroys whose time has come are marked, then the sweep runs.
  void MarkDueDelayedDestroys();
  void Sweep();
  // Frees the memory of objects whose life has ended.
  void ReleaseDestroyed();
  // Quit: destroys every object of every scene through the sweep, with its hooks.
  void DestroyAll(const std::vector<SceneData*>& scenes);
  // The World goes away: every life ends without hooks.
  void EndAllWithoutHooks(const std::vector<SceneData*>& scenes);

  static constexpr int32_t kMaxSweepRounds = 64;

  // False while no live object is marked for destruction: Destroy marks an object only as it queues
  // it, and a sweep round ends every object it took off the queue.
  bool anyPendingDestroy() const { return !destroyQueue_.empty() || sweepingRounds_ > 0; }

 private:
  void Attach(Component& component);
  // Puts a kind of Transform in the place of the object's plain one, keeping the local pose.
  void ReplaceTransform(GameObject& object, std::unique_ptr<Component> owned, Transform& kind);
  // Delivers the hooks that bring the behaviour in line with its flags; wakes it only when allowed.
  void Sync(Behaviour& behaviour, bool wake);
  void Cascade(GameObject& root);
  void SendEnable(Behaviour& behaviour);
  void SendDisable(Behaviour& behaviour);
  void ForEachFrameList(const Behaviour& behaviour, const std::function<void(ReceiverList&)>& fn);
  // Hands each receiver of the list, in order, that is still enabled, not pending destruction and
  // (with startedOnly) started to deliver, each call contained.
  template <class Fn>
  void Deliver(ReceiverList& list, bool startedOnly, const Fn& deliver);
  template <void (Behaviour::*Hook)()>
  void RunPass(ReceiverList& list);
  // Marks the object pending and queues it for the sweep.
  void QueueDestroy(Object& object);
  void DestroyNow(Object& object);
  void DestroyObject(GameObject& object);
  void DestroyComponent(Component& component);
  // Right after the OnDestroy hooks of a destroyed subtree, before liveness flips.
  static void CancelDestroyTokens(const std::vector<GameObject*>& objects);
  void End(Object& object);
  // Forget only marks a behaviour in the receiver lists and leaves it among the start candidates, so
  // that tearing many down stays linear; this drops them all, before their memory goes.
  void Forget(Behaviour& behaviour);
  void DropEnded();
  std::unique_ptr<GameObject> Detach(GameObject& object);
  static void UpdateActiveInHierarchy(GameObject& object, bool parentActive);

  World& world_;
  ReceiverList all_;
  ReceiverList fixedUpdate_, update_, lateUpdate_, onGui_;
  SpareVectors<Behaviour*> snapshots_;
  SpareVectors<GameObject*> objectSnapshots_;
  SpareVectors<Component*> componentSnapshots_;
  std::vector<Behaviour*> startCandidates_;  // woken, not started yet
  std::vector<Handle<Object>> destroyQueue_;
  SpareVectors<Handle<Object>> destroyBatches_;  // the lists a sweep's rounds walk
  struct DelayedDestroy {
    Handle<Object> object;
    int64_t dueNs;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<Object>> destroyed_;
  // Bumped whenever a receiver list changes or an object is marked for destruction.
  uint64_t changes_ = 0;
  int32_t sweepingRounds_ = 0;  // sweep rounds under way (nested when a hook sweeps)
};

}  // namespace Engine
