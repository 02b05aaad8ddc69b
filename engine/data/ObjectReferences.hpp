#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/FieldType.hpp"

namespace Engine {

// How Handle fields map to stored references: {"ref": 8} names an object, transform or component of
// the same file by its file-local id, {"asset": "Sprites/Hat"} names a resource (with "#name" for a
// sub-asset).

// For reading.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // The object with this file-local id, or null.
  virtual Object* FindLocal(int64_t id) = 0;
  // The asset at this resource path that the field accepts, or null.
  virtual Object* FindAsset(std::string_view path, const ReferenceFieldType& field) = 0;
};

// For writing.
class ReferenceNamer {
 public:
  virtual ~ReferenceNamer() = default;
  // The file-local id of an object inside the written data.
  virtual std::optional<int64_t> LocalId(const Object& target) = 0;
  // The resource path of an asset.
  virtual std::optional<std::string> AssetPath(const Object& target) = 0;
};

}  // namespace Engine
