#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The popup that asks for a rating in the store.
class RateApp : public engine::Behaviour {
 private:
  void OnStart() override;
  void ClosePanel();
  void SubmitButton();
  void Dismiss();

  engine::Button rateButton = Field("rateButton");
  engine::Button closeButton = Field("closeButton");
};
