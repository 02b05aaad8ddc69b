#pragma once
#include <memory>
#include <string>
#include <utility>

// The closed result of an interstitial show: Error or Shown, held as std::shared_ptr<const IResult>.
// Every consumer matches both and fails any other value (or none) with Support::ExhaustiveMatchException.
namespace Quillon::Services::Ads::InterstitialAd {

class IResult {
 public:
  virtual ~IResult() = default;
  virtual std::string ToString() const = 0;
};

// The show failed; text "[Error:" + error + "]".
class Error final : public IResult {
 public:
  explicit Error(std::string error) : error_(std::move(error)) {}
  const std::string& error() const { return error_; }
  std::string ToString() const override { return "[Error:" + error_ + "]"; }

 private:
  std::string error_;
};

// The ad was shown; text "[Shown]".
class Shown final : public IResult {
 public:
  static const std::shared_ptr<const Shown> instance;
  std::string ToString() const override { return "[Shown]"; }
};

inline const std::shared_ptr<const Shown> Shown::instance = std::make_shared<const Shown>();

}  // namespace Quillon::Services::Ads::InterstitialAd
