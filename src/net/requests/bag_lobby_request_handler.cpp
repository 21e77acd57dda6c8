/*
 * Sends the three bag requests and brings their replies into UIData::playerDetails and the locally
 * kept copy. ReceiveResponse pairs each reply with a reader and an event. A reader unpacks and
 * checks everything before it stores anything, then raises the event and has the top panel
 * redrawn. When a reader throws, the event is raised with false and the exception goes on to the
 * caller.
 */
#include "net/requests/bag_lobby_request_handler.h"

#include "ads_analytics/analytics/bag_events.h"
#include "base/text.h"
#include "core/cache/user_local_data_util.h"
#include "core/records/sound_numbers.h"
#include "core/session/data_manager.h"
#include "net/requests/envelope.h"
#include "ui/home/top_bar/top_panel.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;
namespace BagEvents = FirebaseUtilsUI::BagEvents;

namespace {

void RefreshBalances() {
  if (const auto& topPanel = TopPanel::instance) {
    topPanel->UpdateCurrency(TopPanel::kCoins);
    topPanel->UpdateCurrency(TopPanel::kGems);
  }
}

// Checks the slots before handing them out, so a caller that stores the result stores only slots
// with sound numbers.
BagDetails UnpackSlots(const wire::Object& data) {
  auto slots = Envelope::Unpack<BagDetails>(data);
  RequireSoundNumbers(slots);
  return slots;
}

// A refusal leaves the profile alone, yet the event and the redraw still follow.
void BagUnlockResponse(const wire::Object& data) {
  const bool result = data.GetBool(SFSCustom::RESULT);
  if (result) {
    UIData::playerDetails.bagDetails = UnpackSlots(data);
    UserLocalDataUtil::UpdateUserDetails();
  }
  BagLobbyRequestHandler::bagUnlockResponse.SafeInvoke(result);
  RefreshBalances();
}

void BagReadyResponse(const wire::Object& data) {
  const bool result = data.GetBool(SFSCustom::RESULT);
  base::log::Debug("result {}", result);
  if (result) {
    // The gems and the slots are both read before either is stored: if the second read throws, the
    // balance has not moved.
    const int gems = Envelope::Count(data, CASH);
    BagDetails slots = UnpackSlots(data);
    const int before = UIData::playerDetails.cash;
    UIData::playerDetails.cash = gems;
    UserLocalDataUtil::UpdateCurrencyAndMatchesForUser();
    UIData::playerDetails.bagDetails = std::move(slots);
    UserLocalDataUtil::UpdateUserDetails();
    // Reports what the bag cost in gems, from the balances before and after: 50 before and 38 in
    // the reply make 12. A balance that has not fallen reports nothing.
    if (gems < before) BagEvents::GemDrainBagOpen(before - gems);
  }
  BagLobbyRequestHandler::bagReadyResponse.SafeInvoke(result);
  RefreshBalances();
}

void ReadCardDetailsResponse(const wire::Object& data) {
  const bool result = data.GetBool(SFSCustom::RESULT);
  if (result) {
    UserDetails profile = Envelope::UnpackProfile(data);
    // A card's value arrives as text. Each one must parse as a 64-bit number before the profile is
    // taken, so a single bad card refuses the whole reply.
    for (const CardDetailsContent& card : profile.bagDetails.cards) {
      if (!base::ParseNumber<std::int64_t>(card.value)) {
        throw wire::Error(fmt::format("the card {} is worth \"{}\"", card.cardId, card.value));
      }
    }
    // Copied now, since the assignment below overwrites the old balances. With 1000 coins before
    // and 1250 after, 250 are reported as gained; an equal or lower balance reports none.
    const std::int64_t coins = UIData::playerDetails.currentCoins;
    const int gems = UIData::playerDetails.cash;
    UIData::playerDetails = std::move(profile);
    UserLocalDataUtil::UpdateUserDetails();
    // Read from the session, because `profile` has been moved from.
    const UserDetails& player = UIData::playerDetails;
    if (player.currentCoins > coins) {
      BagEvents::CoinGemChange(BagEvents::CurrencyType::COIN, player.currentCoins - coins);
    }
    if (player.cash > gems) BagEvents::CoinGemChange(BagEvents::CurrencyType::GEM, player.cash - gems);
  }
  RefreshBalances();
  BagLobbyRequestHandler::bagOpenResponse.SafeInvoke(result);
}

}  // namespace

void BagLobbyRequestHandler::SendRequest(std::string_view request) {
  const CurrentBagOperation& bag = UIData::bagOperationData;
  UserDetails& player = UIData::playerDetails;
  if (request == UNLOCK_BAG) {
    Envelope::Send(CARD_DETAILS, USER_OPERATION, request, {{BAG_ID, bag.bagId}});
  } else if (request == OPEN_BAG) {
    Envelope::Send(CARD_DETAILS, USER_OPERATION, request,
                   {{CASH, bag.cost}, {REWARDED_BAG, bag.rewardedBad}, {BAG_ID, bag.bagId}});
  } else if (request == READ_CARDS_DETAILS) {
    // The cards of the bag before are no part of the profile sent.
    player.bagDetails.cards.clear();
    // The cards were cleared in the session's own profile and not in a copy, so they stay gone
    // even if the server refuses.
    Envelope::Send(CARD_DETAILS, USER_OPERATION, request,
                   {{BAG_TIER, bag.tier}, {SFSCustom::JSON, base::Encode(player)}, {BAG_ID, bag.bagId}});
  }
}

void BagLobbyRequestHandler::ReceiveResponse(const wire::Object& data, std::string_view response) {
  const auto [read, answered] = [&]() -> std::pair<void (*)(const wire::Object&), const base::Event<bool>*> {
    if (response == UNLOCK_BAG) return {BagUnlockResponse, &bagUnlockResponse};
    if (response == OPEN_BAG) return {BagReadyResponse, &bagReadyResponse};
    if (response == READ_CARDS_DETAILS) return {ReadCardDetailsResponse, &bagOpenResponse};
    // A response that is none of the three yields no reader and is passed over without raising an
    // event.
    return {nullptr, nullptr};
  }();
  if (!read) return;
  try {
    read(data);
  } catch (const std::exception&) {
    // A malformed reply has stored nothing. The slots hear of it as of a refusal, so that none waits on.
    answered->SafeInvoke(false);
    throw;
  }
}
