#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "External/Services/Bindings/Runtime/Analytics.IParameter.hpp"

// The three kinds of analytics parameter and their factories. A parameter never changes after it is
// made.
namespace Quillon::Services::Bindings::Analytics::Parameter {

// A text parameter; text "[name -> value]".
class ParameterStr final : public IParameter {
 public:
  ParameterStr(std::string parameterName, std::string parameterValue)
      : parameterName_(std::move(parameterName)), parameterValue_(std::move(parameterValue)) {}
  const std::string& parameterName() const { return parameterName_; }
  const std::string& parameterValue() const { return parameterValue_; }
  std::string ToString() const override;

 private:
  std::string parameterName_;
  std::string parameterValue_;
};

// A 64-bit integer parameter; text "[name -> 42]".
class ParameterLong final : public IParameter {
 public:
  ParameterLong(std::string parameterName, int64_t parameterValue)
      : parameterName_(std::move(parameterName)), parameterValue_(parameterValue) {}
  const std::string& parameterName() const { return parameterName_; }
  int64_t parameterValue() const { return parameterValue_; }
  std::string ToString() const override;

 private:
  std::string parameterName_;
  int64_t parameterValue_;
};

// A double parameter; text "[name -> 1.50]" (fixed point, two decimals).
class ParameterDouble final : public IParameter {
 public:
  ParameterDouble(std::string parameterName, double parameterValue)
      : parameterName_(std::move(parameterName)), parameterValue_(parameterValue) {}
  const std::string& parameterName() const { return parameterName_; }
  double parameterValue() const { return parameterValue_; }
  std::string ToString() const override;

 private:
  std::string parameterName_;
  double parameterValue_;
};

std::shared_ptr<ParameterStr> Create(std::string parameterName, std::string value);
std::shared_ptr<ParameterLong> Create(std::string parameterName, int64_t value);
std::shared_ptr<ParameterDouble> Create(std::string parameterName, double value);

}  // namespace Quillon::Services::Bindings::Analytics::Parameter
