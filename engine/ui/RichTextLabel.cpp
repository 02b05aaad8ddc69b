#include "engine/ui/RichTextLabel.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Engine {

int32_t RichTextLabel::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
  RectTransform* rect = rectTransform();
  Vector2 local;
  if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return -1;
  const TextGenerator& generator = cachedTextGenerator();
  const auto& linkList = generator.markup().links;
  for (const TextCharacterBox& ch : generator.layout().characters) {
    if (!ch.box.Contains(local)) continue;
    for (size_t i = 0; i < linkList.size(); ++i)
      if (ch.index >= linkList[i].firstCharIndex && ch.index < linkList[i].firstCharIndex + linkList[i].length)
        return static_cast<int32_t>(i);
  }
  return -1;
}

void RichTextLabel::VisitFields(FieldVisitor& v) {
  TextGraphic::VisitFields(v);
  float size = fontSize();
  v("m_fontSize", size);
  if (size != fontSize()) set_fontSize(size);
}

}  // namespace Engine
