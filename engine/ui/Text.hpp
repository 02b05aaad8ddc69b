#pragma once
#include <cstdint>

#include "engine/ui/TextGraphic.hpp"

namespace Engine {

// A UI text with a whole-number font size.
class Text : public TextGraphic {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Text";

  int32_t fontSize() const { return static_cast<int32_t>(fontSizeValue()); }
  void set_fontSize(int32_t size) {
    storedFontSize_ = size;
    SetFontSizeValue(static_cast<float>(size));
  }

  void VisitFields(FieldVisitor& v) override;

 private:
  // The stored whole-number size, which field listings (copies) keep a reference to.
  int32_t storedFontSize_ = 14;
};

}  // namespace Engine
