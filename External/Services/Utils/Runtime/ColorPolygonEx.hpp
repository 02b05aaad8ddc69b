#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Utils/Runtime/ColorPolygonGenUvType.hpp"
#include "External/Services/Utils/Runtime/GraphicMeshObjectBase.hpp"
#include "External/Services/Utils/Runtime/HashDifs.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Color32.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/render/Sprite.hpp"

namespace Quillon::Services::Utils {

// The polygon of its input points filled with a colour or a two-colour gradient, surrounded by a soft
// edge m_Width wide whose outer rim is transparent. For N points the mesh has 3N vertices: the fill
// (0..N-1), the inner rim (N..2N-1, the same positions) and the outer rim (2N..3N-1); its triangles
// are the fill's triangulation followed by the band. While the game runs only the m_AutoRebuilding
// entries rebuild (positions and band, or colours); the triangulation and texture coordinates follow
// only while the scene is edited. Fewer than three points build an empty mesh.
class ColorPolygonEx : public GraphicMeshObjectBase {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "ColorPolygonEx";

  Engine::Color m_Color;  // fill colour, gradient start
  bool m_CCW = false;     // the points run counter-clockwise (x right, y up): the edge lies outside
  float m_Width = 0;      // width of the soft edge
  bool m_GemerateUvs = false;
  Engine::Vector2 m_UvOffset{0, 0};
  Engine::Vector2 m_UvScale{1, 1};
  ColorPolygonGenUvType m_UvType = ColorPolygonGenUvType::XY;
  bool m_UseGradient = false;  // blend from m_Color at m_From to m_ColorTo at m_To
  Engine::Color m_ColorTo;
  Engine::Handle<Engine::Transform> m_From;
  Engine::Handle<Engine::Transform> m_To;
  bool m_UseSpriteImitation = false;  // every vertex samples the centre of m_Sprite's texture
  Engine::Handle<Engine::Sprite> m_Sprite;
  // The gradient's ends in this object's local space: kept with the scene, refreshed on creation and
  // while the scene is edited.
  Engine::Vector3 m_FromVector;
  Engine::Vector3 m_ToVector;

  // Sets both colours and refreshes.
  void SetColors(Engine::Color color, Engine::Color secondColor);
  // The fill colour at a local position: the gradient's blend (clamped to its ends) or m_Color.
  virtual Engine::Color32 GetColor(Engine::Vector3 position) const;
  void Refresh() override;
  void BuildData(bool count, bool vertices, bool uvs, bool colors, bool triangles, bool material) override;

  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void RefreshWhilePlaying();
  void RefreshWhileEditing();
  // The sum of the gradient ends' local positions (a missing one counts as zero).
  Engine::Vector3 FromToSum() const;
  void UpdateFromToVectors();
  void BuildVertices();
  void BuildUvs();
  void BuildColors();
  void BuildTriangles();

  std::shared_ptr<HashDifs> m_VDifs = std::make_shared<HashDifs>();
  std::shared_ptr<HashDifs> m_ColorDifs = std::make_shared<HashDifs>();
  std::shared_ptr<HashDifs> m_UvDifs = std::make_shared<HashDifs>();
  std::shared_ptr<HashDifs> m_MaterialDifs = std::make_shared<HashDifs>();
  std::shared_ptr<HashDifs> m_FromToDifs = std::make_shared<HashDifs>();
};

}  // namespace Quillon::Services::Utils
