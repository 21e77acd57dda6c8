/*
 * A review takes two steps: a request hands out a numbered ticket, and a launch spends that ticket
 * to show the sheet. Both answers go through the responder, so a test can make either step fail or
 * stall.
 */
#include "platform/review/local_store_review.h"

#include "base/record.h"
#include "engine/application.h"
#include "engine/assets/templates.h"
#include "engine/field.h"
#include "engine/scenes.h"

namespace platform {

void LocalStoreReview::RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) {
  responder.Respond([this, done = std::move(done)](bool succeeds) {
    if (!succeeds) return done(ReviewError::RequestingFlow, {});
    unusedTickets.insert(++lastTicket);
    done(ReviewError::NoError, {lastTicket});
  });
}

void LocalStoreReview::LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewError)> done) {
  responder.Respond([this, info, done = std::move(done)](bool succeeds) {
    // Erasing both checks and spends the ticket: one that was never given out, or was launched
    // before, erases nothing and fails. When the responder fails first, the ticket stays unused.
    if (!succeeds || !unusedTickets.erase(info.ticket)) return done(ReviewError::LaunchingFlow);
    ShowSheet(done);
  });
}

void LocalStoreReview::ShowSheet(std::function<void(ReviewError)> done) {
  const engine::Object sheet = engine::Instantiate("Prefabs/Platform/StoreReviewSheet");
  engine::KeepAcrossScenes(sheet);
  sheet.Signal("closed").Add(this, [sheet, done = std::move(done)] {
    // Closing without stars leaves an earlier store_review.json as it is.
    if (const int stars = sheet.Property("stars"); stars > 0) {
      base::WriteFile(engine::DataFolder() / "store_review.json", base::PrintJson({{"stars", stars}}));
    }
    sheet.Destroy();
    done(ReviewError::NoError);
  });
}

}  // namespace platform
