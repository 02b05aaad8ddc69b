#pragma once
#include "engine/core/Handle.hpp"
#include "engine/scenes/AsyncOperation.hpp"

namespace Engine {

// The operation of Resources::LoadAsync; asset() is set when it completes.
class ResourceRequest final : public AsyncOperation {
 public:
  // Null until done, when nothing was found, or once the asset is destroyed.
  Object* asset() const { return asset_.get(); }

  // For the producer: completes the request with the asset found (or none).
  void CompleteWith(Object* asset) {
    asset_ = asset;
    AsyncOperation::Complete();
  }

 private:
  Handle<Object> asset_;
};

}  // namespace Engine
