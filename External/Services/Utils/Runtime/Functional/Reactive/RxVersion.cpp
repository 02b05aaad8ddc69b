/*
 * Builds both texts of a version, the bare number and the number wrapped in the type's name.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVersion.hpp"

#include "support/Format.hpp"
#include "support/NumberText.hpp"

namespace Fablet::core::reactive {

std::string RxVersion::AsString() const { return Support::IntegerText(version_); }

std::string RxVersion::ToString() const { return Support::Format("{0}({1})", "RxVersion", version_); }

}  // namespace Fablet::core::reactive
