#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "support/Seq.hpp"

namespace Support {

// The platform's untyped list: elements are held as std::any. An implementation that keeps elements
// of one type refuses others (ArgumentException) on Add, Insert and writes, and treats them as absent
// on Contains, IndexOf and Remove; an empty std::any stands for the null element. Bad indices throw
// ArgumentOutOfRangeException.
class IList {
 public:
  virtual ~IList() = default;

  // Appends; the index the element got.
  virtual int32_t Add(const std::any& value) = 0;
  // Before index; index == Count() appends.
  virtual void Insert(int32_t index, const std::any& value) = 0;
  // Removes the first equal element, if any.
  virtual void Remove(const std::any& value) = 0;
  virtual void RemoveAt(int32_t index) = 0;
  virtual bool Contains(const std::any& value) const = 0;
  // The index of the first equal element; -1 when there is none.
  virtual int32_t IndexOf(const std::any& value) const = 0;
  virtual std::any get_Item(int32_t index) const = 0;
  virtual void set_Item(int32_t index, const std::any& value) = 0;
  virtual void Clear() = 0;
  virtual bool IsFixedSize() const = 0;
  virtual bool IsReadOnly() const = 0;

  // Copies every element into array from index on; ArgumentOutOfRangeException for a negative index,
  // ArgumentException when the rest of the array is too short.
  virtual void CopyTo(std::vector<std::any>& array, int32_t index) const = 0;
  virtual int32_t Count() const = 0;
  virtual bool IsSynchronized() const = 0;
  // The object through which access would be synchronized: the collection itself.
  virtual const void* SyncRoot() const = 0;
  // The elements in list order, re-reading the list at every step.
  virtual Seq<std::any> Items() const = 0;
};

}  // namespace Support
