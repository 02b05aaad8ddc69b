#pragma once
#include <cstdint>
#include <optional>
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
  // The inverse: the screen point (seen through the camera; none for an overlay canvas) at the centre
  // of the first shown character of links()[index], which FindIntersectingLink maps back to index;
  // nothing for an index out of range or a link none of whose characters is shown.
  std::optional<Vector2> GetLinkScreenPoint(int32_t index, const Camera* camera) const;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace Engine
