#pragma once
#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/TextGenerator.hpp"

namespace Engine {

// The common part of Text and RichTextLabel: the text and its settings, laid out over the rect by
// the measurer (one quad per shown character), and the preferred sizes layout reads.
class TextGraphic : public Graphic, public ILayoutElement {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "TextGraphic";

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor anchor);
  bool supportRichText() const { return richText_; }
  void set_supportRichText(bool value);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void set_horizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void set_verticalOverflow(VerticalWrapMode mode);
  float lineSpacing() const { return lineSpacing_; }
  void set_lineSpacing(float spacing);
  // Canvas pixels per unit: the canvas's scale factor (1 without a canvas).
  float pixelsPerUnit() const;

  // The settings for a box of the given size, with the rect's pivot.
  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  // The layout for the current rect (made on demand, kept until something changes).
  const TextGenerator& cachedTextGenerator() const;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;

  void SetVerticesDirty() override;
  void VisitFields(FieldVisitor& v) override;

 protected:
  float fontSizeValue() const { return fontSize_; }
  void SetFontSizeValue(float size);
  // The stored size itself, for a kind that stores it as a float: field listings (copies) keep a
  // reference to it, so it must outlive the visit.
  float& fontSizeField() { return fontSize_; }
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  void Changed();

  std::string text_;
  float fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  mutable TextGenerator generator_;
  mutable bool generatorDirty_ = true;
  mutable Vector2 lastExtents_;
};

}  // namespace Engine
