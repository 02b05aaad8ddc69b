/*
 * Start decides once whether the effect applies to this object; if so it puts a wrapper between
 * the object and its parent and subscribes to the controller's flag. From then on each delivered
 * value reaches OnFirstStartScreenConditionChanged, which moves the wrapper and sets the switcher.
 * Moving the wrapper leaves the object's own local position free for other code.
 */
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectToggle.hpp"

#include <algorithm>
#include <string>

#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"
#include "External/Services/Utils/Runtime/TransformExts.hpp"
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectController.hpp"
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectMarker.hpp"
#include "External/Services/Utils/Runtime/persistence/AppSessionTracker.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Quillon::Services::Utils {

using Engine::Handle;
using Engine::Transform;

void FirstStartScreenEffectToggle::set_firstStartScreenEffectMarker(FirstStartScreenEffectMarker* marker) {
  _firstStartScreenEffectMarker = marker;
}

void FirstStartScreenEffectToggle::Start() {
  // Leaving here or at the marker test makes neither wrapper nor subscription, so the switcher is
  // never set from here.
  if (Quillon::Utils::AppSessionTracker::sessionCountTotal() != 1) return;
  FirstStartScreenEffectController& controller = FirstStartScreenEffectController::instance();
  if (!controller.Contains(_firstStartScreenEffectMarker)) return;

  Transform* own = transform();
  Transform* parent = own->parent();
  // Read while the object is still among its siblings; once it sits under the wrapper its index no
  // longer tells the old place.
  int32_t siblingIndex = own->GetSiblingIndex();
  Transform* wrapper = Engine::GameObject::Create("FirstStartScreenEffectToggle (" + gameObject()->name() + ")")->transform();
  // Stored before subscribing, because the handler moves the wrapper only when this holds a value.
  _newParent = Functional::Option<Handle<Transform>>::Some(wrapper);
  if (parent) {
    TransformExts::SetParentAdvanced(wrapper, parent, false, false, true);
    // The parent now holds both object and wrapper. With the object at index 2 of 4 children, the
    // wrapper makes 5 and takes min(2, 4) = 2; when the object then leaves, the other siblings
    // keep their order.
    wrapper->SetSiblingIndex(std::min(siblingIndex, parent->childCount() - 1));
  }
  // The wrapper gets its resting pose before the object moves in; done afterwards, these lines
  // would carry the object along.
  wrapper->set_localPosition(Engine::Vector3::zero);
  wrapper->set_localRotation(Engine::Quaternion::identity);
  wrapper->set_localScale(Engine::Vector3::one);
  TransformExts::SetParentAdvanced(own, wrapper, false, false, true);

  Fablet::core::reactive::ObservableSubscribeOps::Subscribe(
      controller.isFirstStartScreen(),
      Fablet::core::reactive::SceneObjectDisposeTrackerExts::AsDisposableTracker(Handle<Engine::Component>(this)),
      [self = Handle<FirstStartScreenEffectToggle>(this)](const bool& first) {
        // The handle guards against a delivery that comes after this component is destroyed.
        if (self) self->OnFirstStartScreenConditionChanged(first);
      });
}

void FirstStartScreenEffectToggle::OnFirstStartScreenConditionChanged(bool first) {
  if (_disableSceneObjectIfFirstStartScreenConditionSatisfied && _newParent) {
    // The wrapper is an object of its own and may be destroyed separately, so a filled option does
    // not prove that it still lives.
    if (Transform* wrapper = _newParent.unsafeGet().get())
      wrapper->set_localPosition(first ? Engine::Vector3(10000, 10000, 0) : Engine::Vector3::zero);
  }
  _firstStartScreenEffectToggle.SetInstant(first, false);
}

void FirstStartScreenEffectToggle::VisitFields(Engine::FieldVisitor& v) {
  v("_firstStartScreenEffectMarker", _firstStartScreenEffectMarker);
  v("_firstStartScreenEffectToggle", _firstStartScreenEffectToggle);
  v("_disableSceneObjectIfFirstStartScreenConditionSatisfied", _disableSceneObjectIfFirstStartScreenConditionSatisfied);
}

}  // namespace Quillon::Services::Utils
