#pragma once
#include "External/Services/Bindings/Runtime/IAppUpdate.hpp"

namespace Quillon::Services::Bindings {

// Never offers an update: an already completed None.
class AppUpdateNoOp : public IAppUpdate {
 public:
  Fablet::core::concurrent::Future<Functional::Option<UpdateAppAction>> versionUpdateActionOpt() override {
    return Fablet::core::concurrent::Future<>::Successful(Functional::Option<UpdateAppAction>::None);
  }
};

}  // namespace Quillon::Services::Bindings
