/*
 * Advances tweens by one step at a time and turns elapsed time into an eased fraction for their
 * apply function. Tweens::Step clears jolts, advances the tweens that were there when it began,
 * ends finished ones and then erases those without a target. Killing only clears the target, so it
 * can be done from a callback in the middle of a step.
 */
#include "platform/engine/tween.h"

#include <cmath>

#include "platform/engine/game_time.h"

Tween& Tween::With(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::With(Curve curve) {
  curve_ = std::move(curve);
  return *this;
}

Tween& Tween::Delay(float seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::Loops(int count, Loop loop) {
  loops_ = count;
  loop_ = loop;
  return *this;
}

Tween& Tween::Relative() {
  relative_ = true;
  return *this;
}

Tween& Tween::Unscaled() {
  unscaled_ = true;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

// With Yoyo, 1.25 turns is turn 1, which runs backward, so progress is 0.75. Exactly 1 turn is
// still turn 0 at progress 1.
float Tween::FractionAt(float turns) const {
  // The end of a turn belongs to that turn, not to the start of the next.
  const float turn = std::max(std::ceil(turns) - 1, 0.0f);
  const bool backward = loop_ == Loop::Yoyo && std::fmod(turn, 2.0f) == 1;
  const float progress = backward ? 1 - (turns - turn) : turns - turn;
  const float fraction = curve_ ? curve_->At(progress) : Eased(ease_, progress);
  return loop_ == Loop::Incremental ? turn + fraction : fraction;
}

void Tween::Advance() {
  constexpr double kTolerance = 1e-4;
  elapsed_ += unscaled_ ? Time::kStep : Time::Delta();
  const double played = elapsed_ - delay_;
  if (played < 0) {
    return;
  }
  // The start value is read here, on the first step past the delay. A jolt brings its own apply_
  // and has no begin_.
  if (!apply_) {
    apply_ = begin_(relative_);
  }
  const auto loops = static_cast<float>(std::max(loops_, 1));
  // A length of zero ends at once, which also avoids the division below. The last step applies the
  // exact number of turns, so two Yoyo turns finish at fraction 0.
  ended_ = seconds_ <= 0 || (loops_ != kForever && played + kTolerance >= seconds_ * loops);
  apply_(FractionAt(ended_ ? loops : static_cast<float>(played / seconds_)));
}

Tween& Tweens::Add(Referable& target, float seconds, Tween::Begin begin) {
  Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
  tween.target_ = &target;
  tween.seconds_ = seconds;
  tween.begin_ = std::move(begin);
  ++target.tweenCount_;
  return tween;
}

Tween& Tweens::AddJolt(Object& target, float seconds, Tween::Apply apply) {
  Tween& tween = Add(target, seconds, {}).With(Ease::Linear);
  tween.jolted_ = &target;
  tween.apply_ = std::move(apply);
  return tween;
}

void Tweens::End(Tween& tween) {
  if (tween.target_) {
    --tween.target_->tweenCount_;
    tween.target_ = nullptr;
  }
  if (tween.jolted_) {
    tween.jolted_->jolt = {};
  }
}

void Tweens::Kill(Referable& target) {
  // The count in the target lets the search stop as soon as its last tween is ended.
  for (std::size_t index = 0; Has(target) && index < tweens_.size(); ++index) {
    if (tweens_[index]->target_ == &target) {
      End(*tweens_[index]);
    }
  }
}

void Tweens::Step() {
  for (const auto& tween : tweens_) {
    if (tween->jolted_) {
      // All are cleared before one advances, so several jolts on an object add up.
      tween->jolted_->jolt = {};
    }
  }
  // By index, because a callback may add tweens.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t index = 0, count = tweens_.size(); index < count; ++index) {
    Tween& tween = *tweens_[index];
    if (!tween.target_) {
      continue;
    }
    tween.Advance();
    // The apply function may itself have killed the tween, and then no callback is due.
    if (tween.ended_ && tween.target_) {
      End(tween);
      if (tween.onComplete_) {
        tween.onComplete_();
      }
    }
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->target_; });
}
