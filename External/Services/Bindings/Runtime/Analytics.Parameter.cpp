/*
 * Gives each parameter kind its log text and its factory. The three Create overloads differ only
 * in the type of the value, so the argument's type decides which kind is made.
 */
#include "External/Services/Bindings/Runtime/Analytics.Parameter.hpp"

#include "support/Format.hpp"

namespace Quillon::Services::Bindings::Analytics::Parameter {

std::string ParameterStr::ToString() const { return "[" + parameterName_ + " -> " + parameterValue_ + "]"; }

std::string ParameterLong::ToString() const { return Support::Format("[{0} -> {1}]", parameterName_, parameterValue_); }

// Only the text is cut to two decimals; the stored value keeps its full precision.
std::string ParameterDouble::ToString() const {
  return Support::Format("[{0} -> {1:F}]", parameterName_, parameterValue_);
}

std::shared_ptr<ParameterStr> Create(std::string parameterName, std::string value) {
  return std::make_shared<ParameterStr>(std::move(parameterName), std::move(value));
}

// Pass an int64_t: a plain int converts equally well to int64_t and double, which makes the call
// ambiguous.
std::shared_ptr<ParameterLong> Create(std::string parameterName, int64_t value) {
  return std::make_shared<ParameterLong>(std::move(parameterName), value);
}

std::shared_ptr<ParameterDouble> Create(std::string parameterName, double value) {
  return std::make_shared<ParameterDouble>(std::move(parameterName), value);
}

}  // namespace Quillon::Services::Bindings::Analytics::Parameter
