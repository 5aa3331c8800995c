// lru_cache.h -- the kit's caches of what was decoded from files (pictures,
// sounds): entries found by what they were made of, the least recently used
// going first once the bytes they hold pass the limit. Inside platform/ only;
// the caller does any locking.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/headless.h"

namespace kit {

// Entry has `std::uint64_t lastUse` and `std::size_t Held() const`.
template <typename Entry>
class LruCache {
 public:
  explicit LruCache(std::size_t limit) : limit_(limit) {}

  // The first entry `match` takes, now the most recently used; null when none
  // does. Counted as a hit or a miss.
  template <typename Match>
  Entry* Find(Match match) {
    Entry* e = Peek(match);
    if (e) {
      e->lastUse = ++uses_;
      ++hits_;
    } else {
      ++misses_;
    }
    return e;
  }
  // The first entry `match` takes, its use and the counts left as they are.
  template <typename Match>
  Entry* Peek(Match match) {
    for (auto& e : entries_) {
      if (match(*e)) return e.get();
    }
    return nullptr;
  }
  // Keeps `e` as the most recently used, the least recently used going to
  // make room: the entry kept, or null (`e` left with the caller) when it
  // alone holds more than the limit.
  Entry* Keep(std::unique_ptr<Entry>& e) {
    const std::size_t held = e->Held();
    if (held > limit_) return nullptr;
    Trim(limit_ - held);
    e->lastUse = ++uses_;
    bytes_ += held;
    entries_.push_back(std::move(e));
    return entries_.back().get();
  }
  void SetLimit(std::size_t bytes) {
    limit_ = bytes;
    Trim(bytes);
  }
  // Empties the cache and zeroes its counts.
  void Clear() {
    entries_.clear();
    bytes_ = 0;
    hits_ = misses_ = 0;
  }
  headless::CacheStats Stats() const {
    return {hits_, misses_, static_cast<long long>(entries_.size()), bytes_, limit_};
  }

 private:
  void Trim(std::size_t limit) {
    while (bytes_ > limit && !entries_.empty()) {
      auto oldest = entries_.begin();
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if ((*it)->lastUse < (*oldest)->lastUse) oldest = it;
      }
      bytes_ -= (*oldest)->Held();
      entries_.erase(oldest);
    }
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  std::size_t bytes_ = 0;
  std::size_t limit_;
  std::uint64_t uses_ = 0;
  long long hits_ = 0, misses_ = 0;
};

}  // namespace kit
