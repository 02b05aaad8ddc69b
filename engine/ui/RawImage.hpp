#pragma once
#include "engine/core/Handle.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine {

class Texture;

// A graphic showing a texture (or the part of it in uvRect, in normalised texture coordinates) over
// its rect.
class RawImage : public Graphic {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "RawImage";

  Texture* texture() const { return texture_.get(); }
  void set_texture(Texture* texture);
  Rect uvRect() const { return uvRect_; }
  void set_uvRect(Rect rect);
  // Sizes the rect to the texture's pixels times the uv rect's size.
  void SetNativeSize();

  void VisitFields(FieldVisitor& v) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Handle<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
