#pragma once
#include <functional>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"

namespace Quillon::Services::Bindings {

// Whether an app update is offered, and how to start it.
class IAppUpdate {
 public:
  // Starts the update; completes when it has run.
  using UpdateAppAction = std::function<Fablet::core::concurrent::Future<Functional::Unit>()>;

  virtual ~IAppUpdate() = default;
  // Some(action) once an update is known to be offered; None when there is none.
  virtual Fablet::core::concurrent::Future<Functional::Option<UpdateAppAction>> versionUpdateActionOpt() = 0;
};

}  // namespace Quillon::Services::Bindings
