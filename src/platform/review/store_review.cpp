/*
 * Turns each review error into its text; a value outside the enum gives an empty view.
 */
#include "platform/review/store_review.h"

namespace platform {

std::string_view NameOf(ReviewError error) {
  switch (error) {
    case ReviewError::NoError: return "NoError";
    case ReviewError::RequestingFlow: return "ErrorRequestingFlow";
    case ReviewError::LaunchingFlow: return "ErrorLaunchingFlow";
  }
  return {};
}

}  // namespace platform
