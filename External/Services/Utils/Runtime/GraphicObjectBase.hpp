#pragma once
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/AdvancedComponent.hpp"
#include "External/Services/Utils/Runtime/AutoRebuildType.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector3.hpp"

namespace Quillon::Services::Utils {

// Base of the components that build geometry from the positions of other transforms: it gathers the
// input transforms and remembers their positions, so that builders redo only what moved.
class GraphicObjectBase : public AdvancedComponent {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "GraphicObjectBase";

  // What the run-time refresh rebuilds, in order.
  std::vector<AutoRebuildType> m_AutoRebuilding;
  // Inputs are the input transforms' world positions in this object's local space; otherwise their
  // local positions.
  bool m_UseWorldPosition = false;
  // The current input transforms (PrepareInputCount) and the positions last seen.
  std::vector<Engine::Handle<Engine::Transform>> m_Transforms;
  std::vector<Engine::Vector3> m_Input;

  // The input transforms: the direct children, in sibling order.
  virtual std::vector<Engine::Transform*> GetInputTransforms();
  // Reads the input transforms into m_Transforms; when their number changed, m_Input becomes a zeroed
  // array of the new length and the answer is true.
  bool PrepareInputCount();
  // Stores every input position from the first one that moved (squared distance not below 1e-10)
  // onwards, or all of them when dirty; answers whether anything was stored or dirty was given.
  // Throws MissingReferenceError for an input transform destroyed since PrepareInputCount.
  virtual bool PrepareInputChangedPositions(bool dirty);
  // Rebuilds the parts named by the flags; the base builds nothing.
  virtual void BuildData(bool count, bool vertices, bool uvs, bool colors, bool triangles, bool material);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // An input transform's position as m_UseWorldPosition says.
  Engine::Vector3 InputPosition(const Engine::Transform& input) const;
};

}  // namespace Quillon::Services::Utils
