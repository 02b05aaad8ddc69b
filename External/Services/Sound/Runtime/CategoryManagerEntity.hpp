#pragma once
#include <string>

#include "engine/core/Object.hpp"

namespace Tamo::Services::Sound {

// One named entry of a category table: its name (the dictionary key), the file name it falls back to
// under the resources, and the engine object it holds (null or destroyed when none).
class CategoryManagerEntity {
 public:
  virtual ~CategoryManagerEntity() = default;
  virtual std::string GetName() const = 0;
  virtual std::string GetFileName() const = 0;
  virtual Engine::Object* GetObject() const = 0;
};

}  // namespace Tamo::Services::Sound
