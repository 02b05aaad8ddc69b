#pragma once
#include <string>
#include <string_view>

namespace Quillon::Services::Bindings {

// A designer-configured action object; stored by reference, so a stored one keeps its own class.
class IGameAction {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Bindings", typeName = "IGameAction";
  virtual ~IGameAction() = default;
  // The action's text, shown in logs.
  virtual std::string ToString() const { return std::string(typeName); }
};

}  // namespace Quillon::Services::Bindings
