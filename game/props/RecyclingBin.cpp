/*
 * Draws a recyclable object into the bin in two tweened moves and then destroys it. Entering the
 * trigger only adds an Up event, so nothing happens until the object is released; leaving takes
 * the event back. PreMoveToMashine brings the object to the first point, its end calls
 * MoveToMashine for the second, and the end of that destroys the object. Each step holds handles,
 * so one whose bin or object is gone does nothing.
 */
#include "game/props/RecyclingBin.hpp"

#include <functional>
#include <utility>

#include "engine/animation/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenScale.hpp"

namespace {

// Scale and world position of obj toward the targets over the seconds, ease-in-out; the move's
// end runs `arrived`.
void MoveInto(Engine::GameObject* obj, float seconds, float scale, Engine::Vector3 to, std::function<void()> arrived) {
  // The scale aimed at is uniform and absolute, so the second move's scale does not build on the
  // first's.
  TweenScale* shrink = TweenScale::Begin(obj, seconds, Engine::Vector3::one * scale);
  shrink->method = PropertyTween::Method::EaseInOut;
  shrink->ignoreTimeScale = false;
  TweenPosition* move = TweenPosition::Begin(obj, seconds, to, true);
  move->method = PropertyTween::Method::EaseInOut;
  move->ignoreTimeScale = false;
  // Only the position tween reports the end; the scale tween runs for the same seconds beside it.
  move->onFinished.AddListener(std::move(arrived));
}

}  // namespace

void RecyclingBin::Start() {
  OrderedObject::Start();
  // Either point may be missing, in which case the moves aim at the bin itself.
  m_PreInMashinePosition = transform()->Find("MovePosition");
  m_InMashinePosition = transform()->Find("MovePosition2");
}

void RecyclingBin::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!other) return;
  auto* object = other->GetComponent<GravityObject>();
  // The flag is read on entry; an object that becomes recyclable while already inside gets no
  // event until it enters again.
  if (!object || !object->m_CanRecycle) return;
  Engine::Handle<RecyclingBin> self(this);
  Engine::Handle<GravityObject> offered(object);
  object->AddEvent(
      ActionType::Up, gameObject(),
      [self, offered] {
        RecyclingBin* bin = self.get();
        GravityObject* released = offered.get();
        if (!bin || !released) return;
        // Gravity goes off first, so that falling does not work against the tweens that now move
        // the object.
        released->EnableGravity(false);
        bin->PreMoveToMashine(released->gameObject());
      },
      kEventDistance);
}

void RecyclingBin::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!other) return;
  // Removed without asking m_CanRecycle, so the event also goes when the flag was cleared while
  // the object was inside.
  if (auto* object = other->GetComponent<GravityObject>()) object->RemoveEvent(ActionType::Up, gameObject());
}

void RecyclingBin::PreMoveToMashine(Engine::GameObject* obj) {
  if (!obj) return;
  Engine::Transform* to = m_PreInMashinePosition.get() ? m_PreInMashinePosition.get() : transform();
  Engine::Handle<RecyclingBin> self(this);
  Engine::Handle<Engine::GameObject> moving(obj);
  MoveInto(obj, kMoveSeconds, kPreScale, to->position(), [self, moving] {
    // If the object was destroyed on the way, the handle gives null and MoveToMashine returns
    // before any sound or animation.
    if (RecyclingBin* bin = self.get()) bin->MoveToMashine(moving.get());
  });
}

void RecyclingBin::MoveToMashine(Engine::GameObject* obj) {
  if (!obj) return;
  if (Engine::Transform* lid = transform()->Find("RecyclingBin"))
    if (auto* animation = lid->GetComponent<Engine::Animation>()) {
      // Stopped first so that the lid starts from the beginning when a second object arrives
      // during its animation.
      animation->Stop();
      animation->Play();
    }
  // The bin's own scale tween is restarted here; it is separate from the one that shrinks the
  // object.
  if (auto* bounce = GetComponent<TweenScale>()) {
    bounce->ResetToBeginning();
    bounce->set_enabled(true);
  }
  PlayGameSound(SoundType::RecycleBin);
  Engine::Transform* to = m_InMashinePosition.get() ? m_InMashinePosition.get() : transform();
  Engine::Vector3 at = obj->transform()->position();
  // Takes the depth of the end point at once, so the object has its final layer for the whole
  // second move instead of drifting through depths.
  obj->transform()->set_position({at.x, at.y, to->position().z});
  Engine::Handle<Engine::GameObject> moving(obj);
  // The object lives until the second move ends, so from its release it takes twice kMoveSeconds
  // to disappear.
  MoveInto(obj, kMoveSeconds, kInScale, to->position(), [moving] {
    if (Engine::GameObject* gone = moving.get()) Engine::Object::Destroy(gone);
  });
}

void RecyclingBin::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_PreInMashinePosition", m_PreInMashinePosition);
  v("m_InMashinePosition", m_InMashinePosition);
}
