/*
 * Stores entries in a vector of slots and finds them through buckets that hold the index of the
 * first slot in a chain. Insert looks the key up, grows the table if it is full, takes a freed or
 * new slot and links it at the front of its chain; removal unlinks the slot and puts it on the
 * free list. Links are indexes, so they survive a move of the vector. Each change raises version_,
 * which iterators compare with their own copy to detect a modified map.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Support {

namespace detail {
// Callers go on to use the slot after their check, which is right only because these never return.
[[noreturn]] void ThrowCollectionModified();
[[noreturn]] void ThrowDuplicateKey(const std::string& key);
[[noreturn]] void ThrowKeyNotFound(const std::string& key);
}  // namespace detail

// The platform's hash map: iteration follows insertion order, a removed slot is reused by the next
// insertion (the most recently freed first), and setting an existing key replaces its value in place.
// Changing the map while iterating it throws InvalidOperationException.
template <class K, class V, class Eq = DefaultEq<K>, class Hash = DefaultHash<K>>
class Dictionary {
  // The entry is empty exactly while the slot is on the free list. As the key is const, a slot is
  // refilled by emplace, not by assignment.
  struct Slot {
    std::optional<std::pair<const K, V>> entry;
    int32_t hash = 0;
    int32_t next = -1;  // next slot in the bucket chain, or in the free list
  };

 public:
  using value_type = std::pair<const K, V>;

  template <bool Const>
  class Iterator {
    using Owner = std::conditional_t<Const, const Dictionary, Dictionary>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Dictionary::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iterator() = default;
    // Skip lets begin() pass leading free slots; the index for end() is already at the size, so it
    // stays.
    Iterator(Owner* owner, int32_t index) : owner_(owner), index_(index), version_(owner->version_) { Skip(); }
    reference operator*() const {
      Check();
      return *owner_->slots_[static_cast<size_t>(index_)].entry;
    }
    pointer operator->() const { return &**this; }
    Iterator& operator++() {
      Check();
      ++index_;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator copy = *this;
      ++*this;
      return copy;
    }
    // Positions compare by index alone, so both iterators must come from the same map. A
    // default-made one has no owner to check.
    friend bool operator==(const Iterator& a, const Iterator& b) {
      if (a.owner_) a.Check();
      return a.index_ == b.index_;
    }

   private:
    void Check() const {
      if (version_ != owner_->version_) detail::ThrowCollectionModified();
    }
    void Skip() {
      auto size = static_cast<int32_t>(owner_->slots_.size());
      while (index_ < size && !owner_->slots_[static_cast<size_t>(index_)].entry) ++index_;
    }
    Owner* owner_ = nullptr;
    int32_t index_ = 0;
    uint32_t version_ = 0;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  Dictionary() = default;

  // Freed slots still count in count_: 5 handed out and 2 freed leave 3 entries.
  int32_t Count() const { return count_ - freeCount_; }
  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, static_cast<int32_t>(slots_.size())); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, static_cast<int32_t>(slots_.size())); }

  // Key and value are taken by value, so passing an element of this same map stays valid if the
  // slots move.
  void Add(K key, V value) { Insert(std::move(key), std::move(value), OnExisting::Throw); }
  bool TryAdd(K key, V value) { return Insert(std::move(key), std::move(value), OnExisting::Keep); }
  void set_Item(K key, V value) { Insert(std::move(key), std::move(value), OnExisting::Replace); }

  const V& operator[](const K& key) const {
    int32_t i = Find(key);
    if (i < 0) detail::ThrowKeyNotFound(Text(key));
    return slots_[static_cast<size_t>(i)].entry->second;
  }
  bool ContainsKey(const K& key) const { return Find(key) >= 0; }
  bool TryGetValue(const K& key, V& value) const {
    int32_t i = Find(key);
    // A miss overwrites value with V{}, so V must be default constructible.
    value = i >= 0 ? slots_[static_cast<size_t>(i)].entry->second : V{};
    return i >= 0;
  }
  // Pointer to the stored value, or null; valid until the next change.
  V* Lookup(const K& key) {
    int32_t i = Find(key);
    return i >= 0 ? &slots_[static_cast<size_t>(i)].entry->second : nullptr;
  }
  // The other overload only reads, so casting const away changes nothing.
  const V* Lookup(const K& key) const { return const_cast<Dictionary*>(this)->Lookup(key); }

  bool Remove(const K& key) {
    V ignored{};
    return Remove(key, ignored);
  }
  bool Remove(const K& key, V& value) {
    value = V{};
    if (buckets_.empty()) return false;
    return RemoveHashed(HashOf(key), [&key](const K& stored) { return Eq::Equals(stored, key); }, &value);
  }
  // Remove for a key that the caller has in another form: keyHash is Hash::Hash of that key, and
  // isKey(stored) tells it among the stored keys.
  template <class IsKey>
  bool RemoveMatching(int32_t keyHash, IsKey isKey) {
    if (buckets_.empty()) return false;
    // Slots store the masked hash, so the caller's hash needs the same mask as in HashOf to match.
    return RemoveHashed(keyHash & 0x7FFFFFFF, isKey, static_cast<V*>(nullptr));
  }

  void Clear() {
    // After removing all entries one by one count_ is still above zero, so the slots are then
    // reset too. The bucket count is kept.
    if (count_ == 0) return;
    slots_.clear();
    std::fill(buckets_.begin(), buckets_.end(), -1);
    count_ = freeCount_ = 0;
    freeList_ = -1;
    ++version_;
  }

 private:
  static int32_t HashOf(const K& key) { return Hash::Hash(key) & 0x7FFFFFFF; }
  // hash % bucket count, by multiplying with the count's precomputed inverse: exact for every 32-bit
  // hash and count, and several times quicker than a division.
  size_t Bucket(int32_t hash) const {
    // The product wraps at 2^64 by design, leaving the fraction of hash / count; multiplying by
    // the count brings the remainder into the upper 64 bits. For hash 5 and 3 buckets the fraction
    // is about 2/3, and times 3 gives 2. The bucket array must not be empty.
    const uint64_t low = bucketInverse_ * static_cast<uint32_t>(hash);
    return static_cast<size_t>((static_cast<unsigned __int128>(low) * buckets_.size()) >> 64);
  }

  int32_t Find(const K& key) const { return buckets_.empty() ? -1 : FindHashed(key, HashOf(key)); }
  int32_t FindHashed(const K& key, int32_t hash) const {
    for (int32_t i = buckets_[Bucket(hash)]; i >= 0; i = slots_[static_cast<size_t>(i)].next) {
      const Slot& slot = slots_[static_cast<size_t>(i)];
      // The cheap hash test comes first, so Eq runs only on likely matches.
      if (slot.hash == hash && Eq::Equals(slot.entry->first, key)) return i;
    }
    return -1;
  }

  // value, when given, receives the removed value.
  template <class IsKey>
  bool RemoveHashed(int32_t hash, IsKey&& isKey, V* value) {
    // Points at whichever number leads to the current slot, the bucket head or the previous slot's
    // next, so unlinking needs no special case for the head.
    int32_t* link = &buckets_[Bucket(hash)];
    for (int32_t i = *link; i >= 0; i = *link) {
      Slot& slot = slots_[static_cast<size_t>(i)];
      if (slot.hash == hash && isKey(slot.entry->first)) {
        *link = slot.next;
        if (value) *value = std::move(slot.entry->second);
        slot.entry.reset();
        // The free list is a stack: after freeing slot 1 and then slot 4, the next insertion takes
        // 4 and the one after it takes 1.
        slot.next = freeList_;
        freeList_ = i;
        ++freeCount_;
        ++version_;
        return true;
      }
      link = &slot.next;
    }
    return false;
  }

  enum class OnExisting { Throw, Keep, Replace };

  // Returns false only when the key exists and Keep was asked for.
  bool Insert(K key, V value, OnExisting onExisting) {
    const int32_t hash = HashOf(key);
    int32_t existing = buckets_.empty() ? -1 : FindHashed(key, hash);
    if (existing >= 0) {
      if (onExisting == OnExisting::Throw) detail::ThrowDuplicateKey(Text(key));
      if (onExisting == OnExisting::Keep) return false;
      // The stored key stays and only the value changes, yet this still counts as a change for
      // iterators.
      slots_[static_cast<size_t>(existing)].entry->second = std::move(value);
      ++version_;
      return true;
    }
    // Growth comes before the bucket is computed, since the bucket depends on the table size. The
    // first insertion also lands here, as both counts are 0.
    if (freeCount_ == 0 && count_ == static_cast<int32_t>(buckets_.size())) Grow();
    int32_t index;
    if (freeCount_ > 0) {
      index = freeList_;
      freeList_ = slots_[static_cast<size_t>(index)].next;
      --freeCount_;
    } else {
      index = count_++;
      slots_.emplace_back();
    }
    // Taken after emplace_back, which can move the slots.
    Slot& slot = slots_[static_cast<size_t>(index)];
    slot.entry.emplace(std::move(key), std::move(value));
    slot.hash = hash;
    size_t bucket = Bucket(hash);
    slot.next = buckets_[bucket];
    buckets_[bucket] = index;
    ++version_;
    return true;
  }

  void Grow() {
    // Sizes run 3, 7, 15, 31.
    size_t size = buckets_.empty() ? 3 : buckets_.size() * 2 + 1;
    buckets_.assign(size, -1);
    // Bucket reads both the array size and this inverse, so both are set before the relinking
    // below.
    bucketInverse_ = UINT64_MAX / size + 1;
    slots_.reserve(size);
    for (int32_t i = 0; i < static_cast<int32_t>(slots_.size()); ++i) {
      Slot& slot = slots_[static_cast<size_t>(i)];
      // A free slot's next belongs to the free list and must not be overwritten.
      if (!slot.entry) continue;
      size_t bucket = Bucket(slot.hash);
      slot.next = buckets_[bucket];
      buckets_[bucket] = i;
    }
  }

  std::vector<Slot> slots_;
  // First slot index of each chain, or -1 for an empty bucket.
  std::vector<int32_t> buckets_;
  uint64_t bucketInverse_ = 0;  // 2^64 / bucket count, rounded up (see Bucket)
  int32_t count_ = 0;  // slots in use or free
  int32_t freeCount_ = 0;
  int32_t freeList_ = -1;
  uint32_t version_ = 0;
};

}  // namespace Support
