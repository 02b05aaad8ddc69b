#pragma once
#include <string>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace Engine {
class Camera;
class RichTextLabel;
}  // namespace Engine

// Turns a click on a link of the rich-text label on its own object into an event carrying the
// link's id (then a debug line "Link clicked: " + id); a click beside the links does nothing. The
// camera for the hit test is chosen at the first click and kept for the component's life.
class RichTextLinkHandler : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RichTextLinkHandler";

  // One event per click on a link, pushed while the click is handled, subscribers in order.
  Quillon::Services::Functional::IRxObservable<std::string>& onLinkClicked() { return _onLinkClicked; }

  void Awake() override;
  // A handler without a label throws MissingReferenceError.
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 private:
  // The kept camera; at first the first enabled camera whose viewport holds the handler's world
  // position (edges included), else the main camera (possibly none).
  Engine::Camera* GetCamera();

  Engine::Handle<Engine::RichTextLabel> _text;
  Quillon::Services::Functional::Subject<std::string> _onLinkClicked;
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Camera>> _maybeCurrentCamera;
};
