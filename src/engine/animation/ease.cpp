/*
 * Looks up Qt's easing curves by Ease value or by name, through one table that is built at first
 * use. A curve's place in the table is its Ease value, so the table and the enum must keep the
 * same order.
 */
#include "engine/animation/ease.h"

#include <QEasingCurve>
#include <QMetaEnum>

namespace engine {
namespace {

struct Curve {
  std::string name;
  QEasingCurve curve;
};

// In the order of Ease.
const std::vector<Curve>& Curves() {
  static const std::vector<Curve> curves = [] {
    std::vector<Curve> all = {{"Linear", QEasingCurve::Linear}};
    for (const char* family :
         {"Quad", "Cubic", "Quart", "Sine", "Expo", "Circ", "Back", "Elastic", "Bounce"}) {
      for (const std::string end : {"In", "Out", "InOut"}) {
        // Gives InQuad, OutQuad, InOutQuad, InCubic and so on, so OutBack lands at 1 + 6 * 3 + 1 =
        // 20, as in Ease.
        const std::string name = end + family;
        const int type = QMetaEnum::fromType<QEasingCurve::Type>().keyToValue(name.c_str());
        all.push_back({name, static_cast<QEasingCurve::Type>(type)});
      }
    }
    return all;
  }();
  return curves;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  if (ease == Ease::Linear) return t;
  return static_cast<float>(Curves()[static_cast<int>(ease)].curve.valueForProgress(t));
}

float Eased(Ease ease, float t, float overshoot) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  if (ease == Ease::Linear) return t;
  // A copy, as the table's curve must keep its default overshoot for other callers.
  QEasingCurve curve = Curves()[static_cast<int>(ease)].curve;
  curve.setOvershoot(overshoot);
  return static_cast<float>(curve.valueForProgress(t));
}

std::optional<Ease> EaseNamed(std::string_view name) {
  const auto found = std::ranges::find(Curves(), name, &Curve::name);
  if (found == Curves().end()) return std::nullopt;
  return static_cast<Ease>(found - Curves().begin());
}

}  // namespace engine
