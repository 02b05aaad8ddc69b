#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class LayoutElement;
class Text;
}  // namespace Engine

// Caps a text's preferred width: every late frame the layout element prefers the text's natural
// (unwrapped) width, at most `_maxWidth`, so short texts keep their width and long ones wrap there.
class MaxWidthLayoutElement : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MaxWidthLayoutElement";

  Engine::Handle<Engine::LayoutElement> _layoutElement;
  Engine::Handle<Engine::Text> _text;
  float _maxWidth = 620;

  void LateUpdate() override;
  void VisitFields(Engine::FieldVisitor& v) override;
};
