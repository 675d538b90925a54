#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

// What a handle watches. It outlives its owner for as long as any handle remains.
struct Lifeline {
  int holders = 1;
  bool alive = true;

  void Release();
};

// Base of everything that a Ref can point at.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

 private:
  template <class T>
  friend class Ref;
  friend class Tweens;

  Lifeline* lifeline_;
  int tweenCount_ = 0;
};

[[noreturn]] void FailOnEmptyRef(const char* where);

// A weak handle to an object or a component. Destroyed reads as empty; inactive does not.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target != nullptr) {
      lifeline_ = static_cast<const Referable*>(target)->lifeline_;
      ++lifeline_->holders;
    }
  }
  Ref(const Ref& other) : target_(other.target_), lifeline_(other.lifeline_) {
    if (lifeline_ != nullptr) {
      ++lifeline_->holders;
    }
  }
  Ref(Ref&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)),
        lifeline_(std::exchange(other.lifeline_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(lifeline_, other.lifeline_);
    return *this;
  }
  ~Ref() {
    if (lifeline_ != nullptr) {
      lifeline_->Release();
    }
  }

  T* Get() const { return lifeline_ != nullptr && lifeline_->alive ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (Get() == nullptr) {
      FailOnEmptyRef(__PRETTY_FUNCTION__);
    }
    return target_;
  }

 private:
  T* target_ = nullptr;
  Lifeline* lifeline_ = nullptr;
};
