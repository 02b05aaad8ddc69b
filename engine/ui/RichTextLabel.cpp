/*
 * Maps a screen point to the link under it and a link back to a screen point. Both directions join
 * two results of one cached layout: the character boxes, in the rect's local space, and the links'
 * ranges of character indices. A link covers firstCharIndex up to but not including firstCharIndex
 * + length, so a link at 5 with length 3 owns characters 5, 6 and 7.
 */
#include "engine/ui/RichTextLabel.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/RectTransform.hpp"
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
    // A hit character outside the links does not end the search, as a later box may also contain
    // the point.
    for (size_t i = 0; i < linkList.size(); ++i)
      if (ch.index >= linkList[i].firstCharIndex && ch.index < linkList[i].firstCharIndex + linkList[i].length)
        return static_cast<int32_t>(i);
  }
  return -1;
}

std::optional<Vector2> RichTextLabel::GetLinkScreenPoint(int32_t index, const Camera* camera) const {
  RectTransform* rect = rectTransform();
  const TextGenerator& generator = cachedTextGenerator();
  const auto& linkList = generator.markup().links;
  if (!rect || index < 0 || static_cast<size_t>(index) >= linkList.size()) return std::nullopt;
  const TextLinkSpan& link = linkList[static_cast<size_t>(index)];
  for (const TextCharacterBox& ch : generator.layout().characters)
    if (ch.index >= link.firstCharIndex && ch.index < link.firstCharIndex + link.length) {
      Vector2 centre = ch.box.center();
      return RectTransformUtility::WorldToScreenPoint(camera, rect->TransformPoint(Vector3(centre.x, centre.y, 0)));
    }
  return std::nullopt;
}

void RichTextLabel::VisitFields(FieldVisitor& v) {
  TextGraphic::VisitFields(v);
  // The visitor gets the member itself and may write it without the setter, so the size before is
  // kept to compare with.
  const float before = fontSize();
  v("m_fontSize", fontSizeField());
  if (fontSize() != before) set_fontSize(fontSize());  // a written size lays the text out again
}

}  // namespace Engine
