#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace platform {

/// Keeps what is costly to make, up to a number of bytes. A `Value` has a `bytes()`. Values stay
/// in place until EndFrame, which drops those that have gone unused the longest.
template <class Key, class Value>
class Cache {
 public:
  explicit Cache(std::size_t budget) : budget_(budget) {}

  template <class Make>
  const Value& Get(const Key& key, Make make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      found = entries_.emplace(key, Entry{make()}).first;
      bytes_ += Cost(found->second);
    }
    found->second.used = frame_;
    return found->second.value;
  }

  void EndFrame() {
    if (bytes_ > budget_) Trim();
    ++frame_;
  }

  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    Value value;
    std::uint64_t used = 0;
  };
  using Entries = std::map<Key, Entry>;

  static std::size_t Cost(const Entry& entry) {
    return entry.value.bytes() + sizeof(typename Entries::value_type);
  }

  /// Goes well below the budget, so that it is not needed again at once.
  void Trim() {
    std::vector<typename Entries::iterator> by_age;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) by_age.push_back(entry);
    std::ranges::sort(by_age, {}, [](auto entry) { return entry->second.used; });
    for (const auto entry : by_age) {
      if (bytes_ <= budget_ / 4 * 3 || entry->second.used == frame_) break;
      bytes_ -= Cost(entry->second);
      entries_.erase(entry);
    }
  }

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  Entries entries_;
};

}  // namespace platform
