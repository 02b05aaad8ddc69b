#pragma once

namespace Fablet::engine::Tween::fun_tween::serialization {

// A stored form that keeps runtime caches beside its stored fields.
class Invalidatable {
 public:
  virtual ~Invalidatable() = default;
  // Drops every cached built object; the next request rebuilds it from the stored fields.
  virtual void invalidate() = 0;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization
