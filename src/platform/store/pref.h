#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/store/preference_store.h"

// The running game's save.
PreferenceStore& Store();

// The name and type of one saved value. Declare each once, in the folder that writes it:
//
//   inline const Pref<int> kCoinPref{"coin"};
template <class T>
class Pref {
 public:
  explicit Pref(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  bool Exists() const { return Store().Has(name_); }
  void Delete() const { Store().Delete(name_); }

  T Get(T fallback = {}) const {
    if constexpr (std::is_same_v<T, int>) {
      return Store().GetInt(name_, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
      return Store().GetFloat(name_, fallback);
    } else {
      return Store().GetText(name_, fallback);
    }
  }

  void Set(const T& value) const {
    if constexpr (std::is_same_v<T, int>) {
      Store().SetInt(name_, value);
    } else if constexpr (std::is_same_v<T, float>) {
      Store().SetFloat(name_, value);
    } else {
      Store().SetText(name_, value);
    }
  }

  // A count, held within 0 and kLargestCount so that sums of counts cannot overflow.
  int Count() const { return std::clamp(Get(), 0, kLargestCount); }

  // Adds to a count and returns the new total.
  int Add(int amount) const {
    Set(std::clamp(Count() + amount, 0, kLargestCount));
    return Get();
  }

  // An index into a list of `size` entries. Anything outside reads as 0.
  int Index(int size) const {
    const int index = Get();
    return index >= 0 && index < size ? index : 0;
  }

  static constexpr int kLargestCount = 999'999'999;

 private:
  std::string name_;
};

// Saved values whose names are a prefix and a number: kPlayerLevelPref[3] is "playerLevel3".
template <class T>
class PrefFamily {
 public:
  constexpr explicit PrefFamily(std::string_view prefix) : prefix_(prefix) {}

  Pref<T> operator[](int number) const {
    return Pref<T>(std::string(prefix_) + std::to_string(number));
  }

 private:
  std::string_view prefix_;
};
