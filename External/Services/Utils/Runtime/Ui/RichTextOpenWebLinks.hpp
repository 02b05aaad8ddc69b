#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace Engine {
class Camera;
class RichTextLabel;
}  // namespace Engine

namespace Fablet::engine::Components {

// Opens the link under a click on the label as a web address, directly (no parental gate). Only
// http, https and mailto addresses are opened; another one logs a warning and opens nothing. A click
// beside the links does nothing.
class RichTextOpenWebLinks : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Components", typeName = "RichTextOpenWebLinks";

  // Addition: set-up in code; the editor stores both.
  void set_text(Engine::RichTextLabel* text);
  void set_canvasCamera(Engine::Camera* camera);

  // Without a label throws MissingReferenceError.
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // The cached camera; else _canvasCamera when given, none for a screen-space overlay canvas, else
  // the canvas's camera or the main camera. No camera is not cached, so it is looked for again.
  Engine::Camera* camera();

  Engine::Handle<Engine::RichTextLabel> _text;
  Engine::Handle<Engine::Camera> _canvasCamera;
  Engine::Handle<Engine::Camera> _camera;  // `__camera`
};

}  // namespace Fablet::engine::Components
