/*
 * Satisfies the reporter interface with an empty body, so callers can report revenue without first
 * checking for a reporter.
 */
#pragma once
#include <string>

#include "External/Services/Bindings/Runtime/IAttributionReporter.hpp"

namespace Quillon::Services::Bindings {

// Reports nothing.
class AttributionReporterNoOp : public IAttributionReporter {
 public:
  void ReportAdRevenue(const std::string&, const std::string&, const std::string&, double) override {}
};

}  // namespace Quillon::Services::Bindings
