#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Families of three, in the order in, out, in-out.
enum class Ease {
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Linear,
};

float Eased(Ease ease, float fraction);
std::optional<Ease> EaseNamed(std::string_view name);

// A value over time, given by keys. Content writes "0:1 0.4:1.2:OutBack 1:0": the time, the value
// and, unless linear, the easing of the stretch that ends at the key.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
  };

  std::vector<Key> keys{{0, 0}, {1, 1}};

  float At(float time) const;
  float Duration() const { return keys.back().time; }
};
