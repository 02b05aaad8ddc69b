/*
 * Holds a text with its settings and turns them into a layout, a mesh and preferred sizes. The
 * setters end in Changed, which marks things dirty without laying anything out; the work is done
 * when cachedTextGenerator is next called, and the mesh is built from its result. Preferred sizes
 * are measured afresh at each call and leave that cached layout alone.
 */
#include "engine/ui/TextGraphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void TextGraphic::set_text(std::string text) {
  // Setting the same text again costs no new layout, whereas the other setters mark it dirty even
  // for an equal value.
  if (text_ == text) return;
  text_ = std::move(text);
  Changed();
}
void TextGraphic::set_alignment(TextAnchor anchor) {
  alignment_ = anchor;
  Changed();
}
void TextGraphic::set_supportRichText(bool value) {
  richText_ = value;
  Changed();
}
void TextGraphic::set_horizontalOverflow(HorizontalWrapMode mode) {
  horizontalOverflow_ = mode;
  Changed();
}
void TextGraphic::set_verticalOverflow(VerticalWrapMode mode) {
  verticalOverflow_ = mode;
  Changed();
}
void TextGraphic::set_lineSpacing(float spacing) {
  lineSpacing_ = spacing;
  Changed();
}
void TextGraphic::SetFontSizeValue(float size) {
  fontSize_ = size;
  Changed();
}

void TextGraphic::Changed() {
  SetLayoutDirty();
  SetVerticesDirty();
}

void TextGraphic::SetVerticesDirty() {
  // Set in this override and not in Changed, so that a dirty mark from elsewhere, such as the base
  // class, also renews the layout.
  generatorDirty_ = true;
  Graphic::SetVerticesDirty();
}

float TextGraphic::pixelsPerUnit() const {
  Canvas* owner = canvas();
  return owner ? owner->scaleFactor() : 1;
}

TextGenerationSettings TextGraphic::GetGenerationSettings(Vector2 extents) const {
  TextGenerationSettings s;
  s.fontSize = fontSize_;
  s.lineSpacing = lineSpacing_;
  s.richText = richText_;
  s.horizontalOverflow = horizontalOverflow_;
  s.verticalOverflow = verticalOverflow_;
  s.generationExtents = extents;
  // Without a rect the default pivot of 0.5, 0.5 stays.
  if (RectTransform* rect = rectTransform()) s.pivot = rect->pivot();
  s.textAnchor = alignment_;
  s.scaleFactor = pixelsPerUnit();
  return s;
}

const TextGenerator& TextGraphic::cachedTextGenerator() const {
  RectTransform* rect = rectTransform();
  // Without a rect the zero size means an unbounded box.
  Vector2 extents = rect ? rect->rect().size() : Vector2::zero;
  // The rect may have changed size without a dirty mark reaching here.
  if (generatorDirty_ || !extents.Equals(lastExtents_)) {
    generator_.Populate(text_, GetGenerationSettings(extents));
    lastExtents_ = extents;
    generatorDirty_ = false;
  }
  // The same object is returned and refilled in place, so references into its layout or markup may
  // not outlast the next refill.
  return generator_;
}

float TextGraphic::preferredWidth() const {
  return TextGenerator::GetPreferredWidth(text_, GetGenerationSettings(Vector2::zero));
}

float TextGraphic::preferredHeight() const {
  RectTransform* rect = rectTransform();
  // The height is left open and the width is the rect's current one, so the width has to be
  // settled before this is read.
  Vector2 extents(rect ? rect->rect().width() : 0, 0);
  return TextGenerator::GetPreferredHeight(text_, GetGenerationSettings(extents));
}

void TextGraphic::OnPopulateMesh(VertexHelper& vh) {
  Color32 c(color());
  for (const TextCharacterBox& ch : cachedTextGenerator().layout().characters) {
    // A space gets no quad but keeps its box in the layout, so lookups by point still find it.
    if (ch.codePoint == U' ') continue;
    vh.AddRectQuad(ch.box, {0, 0, 1, 1}, c);
  }
}

void TextGraphic::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  v("m_Text", text_);
  v("m_Alignment", alignment_);
  v("m_RichText", richText_);
  v("m_HorizontalOverflow", horizontalOverflow_);
  v("m_VerticalOverflow", verticalOverflow_);
  v("m_LineSpacing", lineSpacing_);
}

}  // namespace Engine
