/*
 * Compares, hashes and prints entries whose value is type-erased, through the function pointers
 * that Entry::A set for the value's static type.
 */
#include "External/Services/Validation/Runtime/ICustomValidationObjectProvider.hpp"

#include "support/Format.hpp"

namespace Validation {

bool ICustomValidationObjectProvider::Entry::Equals(const Entry& other) const {
  // Equal type_ is not enough: a T held directly, by shared_ptr or by Handle shares one declared
  // type. Equal eq_ pointers show that both hold the same C++ type, which the any_cast inside eq_
  // needs.
  if (!(type_ == other.type_) || eq_ != other.eq_) return false;
  const bool sameObj = eq_ == nullptr || eq_(obj_, other.obj_);
  return sameObj && context_ == other.context_ && isFromBundleAssetRef_ == other.isFromBundleAssetRef_;
}

int32_t ICustomValidationObjectProvider::Entry::GetHashCode() const {
  // Unsigned arithmetic lets the products wrap without undefined behaviour. An absent value hashes
  // to 0, so h starts at 6749 and becomes 2679353 before the type name is mixed in.
  uint32_t h = 6749u ^ static_cast<uint32_t>(hash_ ? hash_(obj_) : 0);
  h = h * 397u ^ static_cast<uint32_t>(Support::DefaultHash<std::string>::Hash(type_.fullName));
  h = h * 397u ^ static_cast<uint32_t>(Support::DefaultHash<std::string>::Hash(context_));
  h = h * 397u ^ static_cast<uint32_t>(isFromBundleAssetRef_.GetHashCode());
  return static_cast<int32_t>(h);
}

std::string ICustomValidationObjectProvider::Entry::ToString() const {
  return Support::Format("Entry(obj: {0}, type: {1}, context: {2}, isFromBundleAssetRef: {3})",
                         text_ ? text_(obj_) : std::string(), type_.fullName, context_, isFromBundleAssetRef_);
}

}  // namespace Validation
