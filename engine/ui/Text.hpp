#pragma once
#include <cstdint>

#include "engine/ui/TextGraphic.hpp"

namespace Engine {

// A UI text with a whole-number font size.
class Text : public TextGraphic {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Text";

  int32_t fontSize() const { return static_cast<int32_t>(fontSizeValue()); }
  void set_fontSize(int32_t size) { SetFontSizeValue(static_cast<float>(size)); }

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace Engine
