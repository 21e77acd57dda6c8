#include "ui/popups/back_button_listener.h"

#include "engine/application.h"
#include "engine/input.h"

REGISTER_BEHAVIOUR(BackButtonListener);

void BackButtonListener::OnUpdate() {
  // While an ad or a form has the focus, the key is not meant for the game beneath it.
  if (engine::IsFocused() && engine::KeyPressed(engine::Key::Back)) backButtonPressed.SafeInvoke();
}
