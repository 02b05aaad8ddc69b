#pragma once
#include <string>
#include <string_view>

namespace Tamo::Services::Sound {

// A stored choice of one name of a category.
class CategoryManagerType {
 public:
  virtual ~CategoryManagerType() = default;
  virtual void SetValue(std::string_view name) = 0;
  virtual std::string GetValue() const = 0;
};

}  // namespace Tamo::Services::Sound
