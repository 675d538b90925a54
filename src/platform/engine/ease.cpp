/*
 * Eases fractions, finds easings by name and reads curves of keys. Only the ease-in of a family is
 * stored; Eased derives the other two forms by mirroring it, and Curve::At passes the position
 * between two neighbouring keys through Eased.
 */
#include "platform/engine/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/gtx/easing.hpp>

namespace {

struct Family {
  std::string_view name;
  float (*in)(float);
};

constexpr int kFormsInFamily = 3;
constexpr std::array<std::string_view, kFormsInFamily> kForms = {"In", "Out", "InOut"};

// In the order of the families in Ease, since both Eased and EaseNamed count through it.
constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return glm::sineEaseIn(t); }},
    {"Quad", [](float t) { return glm::quadraticEaseIn(t); }},
    {"Cubic", [](float t) { return glm::cubicEaseIn(t); }},
    {"Quart", [](float t) { return glm::quarticEaseIn(t); }},
    {"Expo", [](float t) { return glm::exponentialEaseIn(t); }},
    {"Circ", [](float t) { return glm::circularEaseIn(t); }},
    {"Back", [](float t) { return glm::backEaseIn(t); }},
    {"Elastic", [](float t) { return glm::elasticEaseIn(t); }},
    {"Bounce", [](float t) { return glm::bounceEaseIn(t); }},
};

}  // namespace

float Eased(Ease ease, float fraction) {
  if (ease == Ease::Linear || fraction <= 0 || fraction >= 1) {
    return std::clamp(fraction, 0.0f, 1.0f);
  }
  // OutCubic is 7: 7 / 3 picks family 2, Cubic, and 7 % 3 picks form 1, Out.
  const int number = static_cast<int>(ease);
  const auto in = kFamilies[number / kFormsInFamily].in;
  switch (number % kFormsInFamily) {
    case 0:
      return in(fraction);
    case 1:
      return 1 - in(1 - fraction);
    default:
      return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
  }
}

std::optional<Ease> EaseNamed(std::string_view name) {
  if (name == "Linear") {
    return Ease::Linear;
  }
  int number = 0;
  for (const Family& family : kFamilies) {
    for (const std::string_view form : kForms) {
      // "InOutSine" also starts with "In", but the remaining "OutSine" is no family, so the search
      // goes on to the right form.
      if (name.starts_with(form) && name.substr(form.size()) == family.name) {
        return static_cast<Ease>(number);
      }
      ++number;
    }
  }
  return std::nullopt;
}

float Curve::At(float time) const {
  // The first key later than the time, so the stretch divided by below is longer than zero even
  // where keys share a time. Needs keys sorted by time, and at least one.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin() || next == keys.end()) {
    return next == keys.begin() ? keys.front().value : keys.back().value;
  }
  const Key& last = *std::prev(next);
  const float fraction = Eased(next->ease, (time - last.time) / (next->time - last.time));
  return std::lerp(last.value, next->value, fraction);
}
