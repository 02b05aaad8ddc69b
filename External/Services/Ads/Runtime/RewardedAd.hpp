#pragma once
#include <memory>
#include <string>
#include <utility>

// The closed result of a rewarded show: Error or Shown, held as std::shared_ptr<const IResult>. Every
// consumer matches both and fails any other value (or none) with Support::ExhaustiveMatchException.
namespace Quillon::Services::Ads::RewardedAd {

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

// The ad was shown, watched to its reward or not; text "[Shown:userRewarded=True]" (or False).
class Shown final : public IResult {
 public:
  // userRewarded true.
  static const std::shared_ptr<const Shown> success;

  explicit Shown(bool userRewarded) : userRewarded_(userRewarded) {}
  bool userRewarded() const { return userRewarded_; }
  std::string ToString() const override;

 private:
  bool userRewarded_;
};

inline const std::shared_ptr<const Shown> Shown::success = std::make_shared<const Shown>(true);

}  // namespace Quillon::Services::Ads::RewardedAd
