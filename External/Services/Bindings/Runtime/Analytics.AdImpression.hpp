#pragma once
#include <string>
#include <utility>

namespace Quillon::Services::Bindings::Analytics {

// One shown ad with its revenue, for the analytics backend. An immutable data record, held by value.
class AdImpression {
 public:
  AdImpression(std::string adPlatform, std::string adSource, std::string adFormat, std::string adUnitName,
               std::string currency, double value)
      : adPlatform_(std::move(adPlatform)),
        adSource_(std::move(adSource)),
        adFormat_(std::move(adFormat)),
        adUnitName_(std::move(adUnitName)),
        currency_(std::move(currency)),
        value_(value) {}

  const std::string& adPlatform() const { return adPlatform_; }
  const std::string& adSource() const { return adSource_; }
  const std::string& adFormat() const { return adFormat_; }
  const std::string& adUnitName() const { return adUnitName_; }
  const std::string& currency() const { return currency_; }
  double value() const { return value_; }

  // "[adPlatform=p, adSource=s, adFormat=f,adUnitName=u, currency=c, value=v]" (no blank before
  // adUnitName).
  std::string ToString() const;

 private:
  std::string adPlatform_;
  std::string adSource_;
  std::string adFormat_;
  std::string adUnitName_;
  std::string currency_;
  double value_;
};

}  // namespace Quillon::Services::Bindings::Analytics
