#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

// The dimmed background behind the information pages: the image _background fades between clear and
// _maxBackgroundAlpha, and catches taps only while shown; every click of the full-screen button
// _button pushes onCloseEvent. A missing button or image is a template error, logged when the
// component is created; the fades then end at once. Main thread only.
class PopupBackgroundFade : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PopupBackgroundFade";
  using Unit = Quillon::Services::Functional::Unit;

  // One Unit per click of the background.
  Quillon::Services::Functional::IRxObservable<Unit>& onCloseEvent() { return _onCloseEvent; }
  // Makes the image catch taps, then fades its alpha to _maxBackgroundAlpha over duration seconds of
  // unscaled time; completes when the fade ends.
  Engine::Task<void> Show(float duration);
  // Makes the image let taps through, then fades its alpha to 0 the same way.
  Engine::Task<void> Hide(float duration);

  // The click listener; the image lets taps through.
  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Button> _button;
  Engine::Handle<Engine::Image> _background;
  float _maxBackgroundAlpha = 0.6f;

 private:
  Engine::Task<void> FadeTo(float alpha, float duration);

  Quillon::Services::Functional::Subject<Unit> _onCloseEvent;
};
