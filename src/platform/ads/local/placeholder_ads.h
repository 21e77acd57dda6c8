#pragma once

#include <functional>
#include <string_view>

#include "engine/object.h"
#include "platform/service.h"

namespace platform {

// What a placeholder tells the network that put it up.
struct AdListener {
  std::function<void()> opened;  // Which is also its impression.
  std::function<void()> clicked;
  std::function<void(bool watchedToEnd)> closed;
  std::function<void(std::string_view message)> failed;
};

// The stock of ads under both local networks: a full-screen card and a banner. Tests read and set its fields.
class PlaceholderAds {
 public:
  static constexpr float kBannerHeight = 56;  // In canvas units.
  static constexpr char kSourceName[] = "Placeholder";

  // `done` is given the reason for a failure, or an empty text.
  void Start(std::function<void()> done);
  void Load(std::function<void(std::string_view error)> done);
  void ShowFullScreen(bool isRewarded, AdListener listener);

  Responder starting;  // A start may be late, but it never fails.
  Responder loading;
  Responder showing;
  int starts = 0;
  int loads = 0;
  double fullScreenRevenue = 0.008;  // US dollars for each impression.
  double bannerRevenue = 0.0002;
};

// One banner, which is on the screen from Show until Hide or its own end.
class PlaceholderBanner : public base::Tracked {
 public:
  ~PlaceholderBanner() override { Hide(); }

  // False when it was showing already.
  bool Show(Color background, std::function<void()> clicked);
  void Hide();

 private:
  engine::Object view;
};

}  // namespace platform
