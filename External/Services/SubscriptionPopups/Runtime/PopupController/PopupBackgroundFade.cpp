/*
 * Turns clicks beside a page into close events and fades the dimming image. Show and Hide switch
 * the image's tap catching at once and then share FadeTo, whose task lets a caller wait for the
 * end of the fade.
 */
#include "External/Services/SubscriptionPopups/Runtime/PopupController/PopupBackgroundFade.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "packages/tweening/Tweens.hpp"

void PopupBackgroundFade::Awake() {
  if (_button) {
    // The listener holds a handle instead of this, so a click after the component is gone pushes
    // nothing.
    const Engine::Handle<PopupBackgroundFade> self(this);
    _button->onClick().AddListener(Engine::EngineEvent<>::Listener([self] {
      if (self) self->_onCloseEvent.Push(Unit::_);
    }));
  } else {
    Log::Error("PopupBackgroundFade: " + gameObject()->name() +
               " has no button; a tap beside the pages closes nothing");
  }
  if (_background)
    _background->set_raycastTarget(false);
  else
    Log::Error("PopupBackgroundFade: " + gameObject()->name() + " has no image to dim");
}

Engine::Task<void> PopupBackgroundFade::Show(float duration) {
  // Set before the fade starts, so taps are already caught while the image is still nearly clear;
  // Hide likewise lets them through from its first moment.
  if (_background) _background->set_raycastTarget(true);
  return FadeTo(_maxBackgroundAlpha, duration);
}

Engine::Task<void> PopupBackgroundFade::Hide(float duration) {
  if (_background) _background->set_raycastTarget(false);
  return FadeTo(0, duration);
}

Engine::Task<void> PopupBackgroundFade::FadeTo(float alpha, float duration) {
  Engine::TaskCompletionSource<> done;
  if (!_background) {
    // Without an image the task is completed before it is returned, so a caller waiting on it
    // continues and does not hang.
    done.TrySetResult();
    return done.Task();
  }
  const Engine::Handle<Engine::Image> image = _background;
  // The fade starts from the alpha the image has now, so a Hide during a Show at alpha 0.3 goes
  // from 0.3 to 0. Both callbacks check the handle, because the image can be destroyed while the
  // tween runs.
  auto fade = Tweening::To([image] { return image ? image->color().a : 0.0f; },
                           [image](float value) {
                             if (!image) return;
                             // The colour is read afresh at each step and only its alpha replaced,
                             // which keeps the image's tint.
                             Engine::Color color = image->color();
                             color.a = value;
                             image->set_color(color);
                           },
                           alpha, duration);
  fade->SetIgnoreTimeScale(true).SetTarget(Engine::Handle<Engine::Object>(image.get()));
  // A completed tween has ended already, so nothing is left to kill.
  fade->OnComplete([done] { done.TrySetResult(); });
  return done.Task();
}

void PopupBackgroundFade::VisitFields(Engine::FieldVisitor& v) {
  v("_button", _button);
  v("_background", _background);
  v("_maxBackgroundAlpha", _maxBackgroundAlpha);
}
