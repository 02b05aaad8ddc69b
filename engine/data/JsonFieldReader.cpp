/*
 * Binds the walk to the lenient scene-data policy; members initialise in declaration order, so the
 * run, prefix and root path exist before the walk that refers to them.
 */
#include "engine/data/JsonFieldReader.hpp"

namespace Engine {

JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string source, ReferenceResolver* references,
                                 std::string path)
    : run_(JsonReadPolicy{JsonReadPolicy::Misfit::WarnAndKeep, JsonReadPolicy::Undeclared::Ignore,
                          JsonReadPolicy::Dialect::SceneData, kMaxDepth, references},
           std::move(source)),
      prefix_(std::move(path)),
      root_{nullptr, prefix_},
      walk_(object, run_, root_) {}

}  // namespace Engine
