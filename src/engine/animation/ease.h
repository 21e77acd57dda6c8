#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The eased progress for `t`, which is clamped from 0 to 1.
float Eased(Ease ease, float t);
// The same with the overshoot of the Back curves (1.70158 by default) set; other curves ignore it.
float Eased(Ease ease, float t, float overshoot);

std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
