#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Validation/Runtime/IError.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "support/Dictionary.hpp"
#include "support/HashSet.hpp"
#include "support/Seq.hpp"

namespace Validation {

// Called by the validator once it has walked everything, with what it validated and the objects
// that can be spawned by (bundle, address); gives further findings.
class IValidationEndCallback {
 public:
  using SpawnableObjects = Support::Dictionary<std::pair<std::string, std::string>,
                                               Support::HashSet<std::pair<Engine::Handle<Engine::Object>, std::string>>>;
  virtual ~IValidationEndCallback() = default;
  virtual Support::Seq<std::shared_ptr<ICustomError>> ValidationEndCallback(
      std::shared_ptr<const std::vector<Engine::Handle<Engine::Object>>> allValidatedObjects, bool wasEverythingValidated,
      std::shared_ptr<const SpawnableObjects> spawnableObjects) = 0;
};

}  // namespace Validation
