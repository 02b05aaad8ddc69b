/*
 * Decides which renderers count towards a combined box and merges their boxes; the duplicate-key
 * log line is handed on to the serializable dictionaries' reporter. CombinedBounds passes each
 * GetBoundsAdvanced result to BoundsAccumulator::Add and reads Result once at the end, so a
 * filtered renderer arrives as None and leaves the running box as it was.
 */
#include "External/Services/Utils/Runtime/EnumerableExts.hpp"

#include <typeinfo>

#include "External/Services/Utils/Runtime/Functional/SerializableDictionaryBase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystemRenderer.hpp"
#include "engine/render/Renderer.hpp"

namespace Exts::EnumerableExts {

using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;

namespace detail {

// The serializable dictionaries build their lookup by the same rule and log the same line.
void LogDuplicateKey(const std::string& key, const std::string& existing, const std::string& added,
                     const Engine::Handle<Engine::Object>& context) {
  Quillon::Services::Collections::detail::ReportDuplicateKey(key, existing, added, context);
}

void BoundsAccumulator::Add(const Option<Engine::Bounds>& bounds) {
  if (bounds.isNone()) return;
  // Zero size marks "nothing added yet". Encapsulating into the empty start would pull the origin
  // in: a box spanning 4 to 6 on an axis would become 0 to 6.
  if (running_.size() == Engine::Vector3::zero)
    running_ = bounds.unsafeGet();
  else
    running_.Encapsulate(bounds.unsafeGet());
}

Option<Engine::Bounds> BoundsAccumulator::Result() const {
  if (running_.size() == Engine::Vector3::zero) return None::_;
  return Option<Engine::Bounds>::Some(running_);
}

}  // namespace detail

namespace {
bool MeshRendererHasVertices(const Engine::MeshRenderer& renderer) {
  const auto* filter = renderer.GetComponent<Engine::MeshFilter>();
  const Engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
  return mesh && mesh->vertexCount() > 0;
}
}  // namespace

Option<Engine::Bounds> GetBoundsAdvanced(const Engine::Handle<Engine::Renderer>& r) {
  const Engine::Renderer& renderer = *r;
  if (!renderer.enabled()) return None::_;
  // The cast also matches classes derived from MeshRenderer, whereas the typeid comparisons below
  // match the exact dynamic type, so a subclass of the particle or line renderer still yields its
  // box.
  if (const auto* meshRenderer = dynamic_cast<const Engine::MeshRenderer*>(&renderer))
    if (!MeshRendererHasVertices(*meshRenderer)) return None::_;
  const std::type_info& kind = typeid(renderer);
  if (kind == typeid(Engine::ParticleSystemRenderer) || kind == typeid(Engine::LineRenderer)) return None::_;
  Engine::Bounds bounds = renderer.bounds();
  // Compares the squared diagonal, so the limit is a diagonal of 0.01. A cube of side 0.005 gives
  // 0.000075 and is dropped; a flat 1 by 1 by 0 quad gives 2 and is kept.
  if (bounds.size().sqrMagnitude() < 0.0001f) return None::_;
  return Option<Engine::Bounds>::Some(bounds);
}

}  // namespace Exts::EnumerableExts
