#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/behaviour.h"
#include "social/pictures/s3_profile_image_manager.h"

// Fetches the profile pictures of a list of cards one at a time, in the list's order, and hands each to its
// card. `pass` is the fill of the list that started it: once `owner` has begun a newer one (`latestPass`), or
// is gone, the older pass ends between two pictures. `keyOf` gives a card's picture key; cards without one
// are skipped.
template <class Owner, class Card, class KeyOf>
void FetchPicturesInTurn(Owner* owner, const std::vector<engine::Ref<Card>>& cards, std::size_t next,
                         int pass, const int& latestPass, KeyOf keyOf) {
  for (; next < cards.size(); ++next) {
    const engine::Ref<Card>& card = cards[next];
    if (!card) continue;
    const std::string key = keyOf(*card);
    if (key.empty() || key == "default") continue;
    const auto show = [owner, &cards, next, pass, &latestPass, keyOf, card](const engine::Picture& picture) {
      if (pass != latestPass) return;
      if (card && picture) card->SetImage(picture);
      FetchPicturesInTurn(owner, cards, next + 1, pass, latestPass, keyOf);
    };
    return S3ProfileImageManager::Instance()->FetchImageLeaderboard(key, base::WhileAlive(owner, show));
  }
}
