#pragma once

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

struct ItemNotificationData {
  std::string ItemName;
  engine::Picture ItemSprite;
  int ItemCount = 0;
};

// The toast that announces a received item: it rises into view, stays a moment and rises away.
class ItemNotification : public engine::Behaviour {
 public:
  // Starts over if it is showing; only the latest callback is called.
  void Show(const ItemNotificationData& data, std::function<void()> onExitCallBack);

 private:
  engine::Routine Run(std::function<void()> onExitCallBack);
  engine::Routine Slide(Vec2 from, Vec2 to, float alpha);

  engine::Widget canvasGroup = GetObject().As<engine::Widget>();
  engine::Image iconImage = Field("iconImage");
  engine::Text descriptionText = Field("descriptionText");
  float TweenTime = Field("tweenTime").Or(0.2f);
  Vec2 Offset = Field("offset");
};
