#pragma once
#include <memory>

#include "External/Services/Validation/Runtime/IErrorRef.hpp"

namespace Validation {

// "field below": the finding sits in the field under the one being reported. One shared value.
class FieldBelowRef final : public IErrorRef {
 public:
  static const std::shared_ptr<FieldBelowRef> _;

  std::string AsString() const override { return "field below"; }
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Object>> GetContext() const override {
    return Quillon::Services::Functional::None::_;
  }
};

inline const std::shared_ptr<FieldBelowRef> FieldBelowRef::_ = std::make_shared<FieldBelowRef>();

}  // namespace Validation
