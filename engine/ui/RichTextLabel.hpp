#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/TextGraphic.hpp"

namespace Engine {

class Camera;

// A UI text with a float font size and <link="id">…</link> spans that can be hit by a screen point.
class RichTextLabel : public TextGraphic {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "RichTextLabel";

  float fontSize() const { return fontSizeValue(); }
  void set_fontSize(float size) { SetFontSizeValue(size); }
  // The text's links in order, with their ids, shown text and character ranges.
  const std::vector<TextLinkSpan>& links() const { return cachedTextGenerator().markup().links; }
  // The index in links() of the link whose shown character lies under the screen point (seen
  // through the camera; none for an overlay canvas), or −1.
  int32_t FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace Engine
