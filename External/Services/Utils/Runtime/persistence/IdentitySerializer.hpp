#pragma once
#include "External/Services/Utils/Runtime/persistence/ISerializer.hpp"

namespace Quillon::Services::Utils {

// Stores the value as it is; always parses.
template <class SourceT>
class IdentitySerializer final : public ISerializer<SourceT, SourceT> {
 public:
  Functional::Option<SourceT> Read(const SourceT& value) const override {
    return Functional::Option<SourceT>::Some(value);
  }
  SourceT Write(const SourceT& value) const override { return value; }
};

}  // namespace Quillon::Services::Utils
