#pragma once

#include "core/records/constants.h"
#include "engine/behaviour.h"
#include "wire/messages.h"

// For developers: takes the lobby's place for the two replies of a login. Attach it to a client by hand.
class UILoginMocker : public engine::Behaviour {
 public:
  void OnExtensionResponse(const wire::Extension& response);

  Constants::ModelProperties model_id;

 private:
  void GetUIDetails();
  static void GetCustomizeDetails(const wire::Object& data);
};
