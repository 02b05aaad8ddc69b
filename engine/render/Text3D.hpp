/*
 * Holds what a world-space text shows as plain values. The setters store what they are given
 * without range checks, and VisitFields hands the same fields to a visitor.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/maths/Color.hpp"
#include "engine/render/TextAnchor.hpp"

namespace Engine {

// Text placed in the world, drawn through the object's MeshRenderer.
class Text3D : public Component {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Text3D";

  const std::string& text() const { return text_; }
  // Taken by value and moved in, so a temporary string is not copied.
  void set_text(std::string text) { text_ = std::move(text); }
  // 0 uses the font's own size.
  int32_t fontSize() const { return fontSize_; }
  void set_fontSize(int32_t size) { fontSize_ = size; }
  float characterSize() const { return characterSize_; }
  void set_characterSize(float size) { characterSize_ = size; }
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  TextAnchor anchor() const { return anchor_; }
  void set_anchor(TextAnchor anchor) { anchor_ = anchor; }

  void VisitFields(FieldVisitor& v) override;

 private:
  std::string text_;
  // New text starts at the font's own size.
  int32_t fontSize_ = 0;
  float characterSize_ = 1;
  Color color_{1, 1, 1, 1};
  TextAnchor anchor_ = TextAnchor::UpperLeft;
};

}  // namespace Engine
