#pragma once
#include <string_view>

#include "External/Services/Bindings/Runtime/IRemoteValues.hpp"

namespace Quillon::Services::Bindings {

// Marks values activated from the remote backend; adds nothing to IRemoteValues.
class IRemoteFetched : public IRemoteValues {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Bindings", typeName = "IRemoteFetched";
};

}  // namespace Quillon::Services::Bindings
