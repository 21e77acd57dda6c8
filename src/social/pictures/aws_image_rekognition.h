#pragma once

#include <functional>

#include "engine/assets/picture.h"

// The moderation check that a new profile picture must pass before it is stored.
namespace AWSImageRekognition {

// A check that cannot be made rejects the picture too.
void VerifyImage(const engine::Picture& image, std::function<void(bool accepted)> verificationCallBack);

}  // namespace AWSImageRekognition
