#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "wire/value.h"

// A family of lobby traffic. It builds its requests from the session state, and writes its replies into it.
// Most families have one class for each direction, and the router never asks a class for the other.
class IProcessing {
 public:
  virtual ~IProcessing() = default;

  // A name that the family does not know is ignored. A malformed reply throws wire::Error or base::JsonError,
  // before it has changed anything.
  virtual void ReceiveResponse(const wire::Object& /*data*/, std::string_view response) {
    throw std::logic_error(std::string(response) +
                           " received in request class, this behaviour is not accepted");
  }
  virtual void SendRequest(std::string_view request) {
    throw std::logic_error(std::string(request) +
                           " sent through response class, this behaviour is not accepted");
  }
};
