#include "ui/popups/back_button_listener.h"

#include "engine/input.h"

REGISTER_BEHAVIOUR(BackButtonListener);

void BackButtonListener::OnUpdate() {
  if (engine::KeyPressed(engine::Key::Back)) backButtonPressed.SafeInvoke();
}
