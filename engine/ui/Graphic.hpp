#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/ui/VertexHelper.hpp"

namespace Engine {

class Camera;
class Canvas;
class Material;
class RectTransform;

// A visible UI element under a canvas: its colour, material and mesh, and whether it is a raycast
// target. Dirty marks queue a rebuild in the UI's end-of-frame step; the mesh is kept, not drawn. A
// graphic whose mesh is empty still hit-tests by its rect. Adding one gives the object a RectTransform.
class Graphic : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Graphic";

  Color color() const { return color_; }
  void set_color(Color color);
  bool raycastTarget() const { return raycastTarget_; }
  void set_raycastTarget(bool value) { raycastTarget_ = value; }
  // The set material, else the shared default UI material.
  Material* material() const;
  void set_material(Material* material);
  static Material* defaultGraphicMaterial();

  Canvas* canvas() const;
  RectTransform* rectTransform() const;
  // Index in its canvas's draw order (pre-order of the canvas tree); -1 when not under a canvas.
  int32_t depth() const;

  void SetAllDirty();
  // Marks the layout for rebuild (LayoutRebuilder) and the vertices dirty.
  virtual void SetLayoutDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  bool verticesDirty() const { return verticesDirty_; }
  // Repopulates the mesh (OnPopulateMesh, then the object's mesh effects).
  void Rebuild();
  const VertexHelper& mesh() const { return mesh_; }

  // The rect, snapped to whole canvas pixels when the canvas is pixel perfect.
  Rect GetPixelAdjustedRect() const;
  // Whether a screen point that lies in the rect hits this graphic (true here; kinds may refine it).
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }
  void OnTransformParentChanged() override { SetAllDirty(); }
  void VisitFields(FieldVisitor& v) override;

 protected:
  // A quad over the pixel-adjusted rect in the colour; kinds override it.
  virtual void OnPopulateMesh(VertexHelper& vh);

 private:
  Color color_ = Color::white;
  bool raycastTarget_ = true;
  Handle<Material> material_;
  VertexHelper mesh_;
  bool verticesDirty_ = true;
  bool materialDirty_ = true;
};

}  // namespace Engine
