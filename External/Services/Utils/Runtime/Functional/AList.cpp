/*
 * Builds the exceptions that the list templates raise when a capacity, index or range does not fit
 * the current count. The templates call these before they change the array or the count, so a
 * refused operation leaves the list as it was.
 */
#include "External/Services/Utils/Runtime/Functional/AList.hpp"

#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::core::collection::AList::detail {

using Support::ArgumentOutOfRangeException;
using Support::Format;

void ThrowCapacityBelowSize(uint32_t capacity, uint32_t count) {
  throw Support::ArgumentException(Format("Requested capacity {0} < current size {1}", capacity, count), "capacity");
}
void ThrowInsertBeyondCount(uint32_t index, uint32_t count) {
  throw ArgumentOutOfRangeException("index", Format("index {0} > count {1}", index, count));
}
// Takes the index still signed, so that -1 is reported as -1 and not as 4294967295.
void ThrowInsertNegative(int32_t index) { throw ArgumentOutOfRangeException("index", Format("index {0} < 0", index)); }
void ThrowIndexNotBelowCount(uint32_t index, uint32_t count) {
  throw ArgumentOutOfRangeException("index", Format("{0} >= count ({1})!", index, count));
}
void ThrowNegative(int32_t index) { throw ArgumentOutOfRangeException("index", Format("{0} < 0!", index)); }
// endIndex arrives already cut to 32 bits: index 2 with length 4294967295 prints 1, while index
// and length are printed exactly.
void ThrowEndBeyondCount(uint32_t endIndex, uint32_t index, uint32_t length, uint32_t count) {
  throw ArgumentOutOfRangeException("endIndex",
                                    Format("{0} ({1} + {2}) >= count ({3})!", endIndex, index, length, count));
}
void ThrowReplacingIndexNotBelowCount(uint32_t index, uint32_t count) {
  throw ArgumentOutOfRangeException("index", Format("index {0} >= count {1}", index, count));
}

}  // namespace Fablet::core::collection::AList::detail
