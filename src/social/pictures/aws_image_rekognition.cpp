/*
 * Sends an encoded picture to the moderation service and turns the labels that come back into a
 * yes or no for the caller.
 */
#include "social/pictures/aws_image_rekognition.h"

#include "base/log.h"
#include "platform/service.h"
#include "social/pictures/profile_picture.h"

namespace {
constexpr float kMinConfidence = 90;
}

void AWSImageRekognition::VerifyImage(const engine::Picture& image,
                                      std::function<void(bool)> verificationCallBack) {
  using platform::PictureModeration;
  const auto judge =
      [done = std::move(verificationCallBack)](const std::optional<PictureModeration::Labels>& labels) {
        if (!labels) {
          base::log::Warning("The picture could not be checked");
        } else if (!labels->empty()) {
          base::log::Info("This image violates Terms and Service of the Game");
        }
        // No answer and an answer with labels both give false; only an empty list of labels gives
        // true. The caller may pass an empty callback.
        if (done) done(labels && labels->empty());
      };
  platform::Get<PictureModeration>().DetectLabels(ProfilePicture::Encode(image), kMinConfidence, judge);
}
