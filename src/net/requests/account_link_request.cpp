/*
 * Sends one message that ties the guest's id to the account's, built with Envelope::Addressed
 * because Envelope::Send would put the account's id under USER_ID.
 */
#include "net/requests/account_link_request.h"

#include "core/session/data_manager.h"
#include "net/connection/smart_fox_connection.h"
#include "net/requests/envelope.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

void SendAccountLinkRequest() {
  // Both ids must be known and differ: a missing guest id, or "a" beside "a", sends nothing.
  if (UIData::guest_userId.empty() || UIData::user_id.empty() || UIData::guest_userId == UIData::user_id)
    return;
  // The picture's address goes as it is stored, which holds no access token.
  SmartFoxConnection::Send(UPDATE_DATA, Envelope::Addressed(USER_OPERATION, FB_LOGIN,
                                                            {{USER_ID, UIData::guest_userId},
                                                             {FACEBOOK_ID, UIData::user_id},
                                                             {USER_NAME, UIData::PName},
                                                             {PLAYER_IMG_URL, UIData::PimageUrl}}));
}
