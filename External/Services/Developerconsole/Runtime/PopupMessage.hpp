#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Quillon::Services::DevConsole {

// The developer console's message popup (template "PopupMessage" in the resources): a title coloured
// by style, a description and an OK button that hides it. Hidden from its creation until Show. A
// template lacking one of the three references fails with MissingReferenceException where it is used.
class PopupMessage final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.DevConsole", typeName = "PopupMessage";

  enum class MessageStyle : int32_t { Default = 0, Success = 1, Error = 2 };

  // Black, green and red; another value throws ArgumentOutOfRangeException for "style".
  static Engine::Color TitleColor(MessageStyle style);

  // Sets the texts and the title's colour, then shows the popup's object. A style outside the three
  // throws ArgumentOutOfRangeException and changes nothing.
  void Show(const std::string& title, const std::string& description, MessageStyle style);

  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Text> _title;
  Engine::Handle<Engine::Text> _description;
  Engine::Handle<Engine::Button> _okButton;
};

}  // namespace Quillon::Services::DevConsole
