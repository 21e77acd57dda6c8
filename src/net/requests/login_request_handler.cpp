/*
 * Turns a login request name into an Envelope::Send call, filling the payload from the session
 * state, the device or the current language at the moment of sending. The names form one if chain,
 * so a call sends at most one request, and a name outside the chain sends nothing.
 */
#include "core/session/data_manager.h"
#include "net/requests/envelope.h"
#include "net/requests/login_handlers.h"
#include "platform/device/device.h"
#include "platform/service.h"
#include "ui/language/current_language.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

void LoginRequestHandler::SendRequest(std::string_view request) {
  if (request == READ_USER_DETAILS) {
    Envelope::Send(INITIALISE_UI, USER_OPERATION, request,
                   {{APP_VERSION, SFSCustom::APP_VERSION},
                    {DEVICE_ID, platform::Get<platform::Device>().UniqueIdentifier()}});
  } else if (request == READ_CUSTOMISATIONS_DETAILS) {
    // The league request below has the same first argument, so only the operation and the request
    // name tell the two apart.
    Envelope::Send(CUSTOMIZE_DETAILS, CUSTOMISATION_TABLE_OPERATION, request);
  } else if (request == UPDATE_NAME) {
    Envelope::Send(request, USER_OPERATION, request, {{UPDATE_NAME, UIData::playerDetails.userName}});
  } else if (request == UPDATE_FCM) {
    Envelope::Send(request, USER_OPERATION, request, {{UPDATE_FCM, UIData::fcmID}});
    base::log::Debug("Updated FCM Request");
  } else if (request == GET_SEASON_DETAILS) {
    Envelope::Send(request, SEASON_OPERATION, request, {{LANGUAGE_CODE, CurrentLanguage::GetCode()}});
    base::log::Debug("challenges request sent ");
  } else if (request == GET_LEAGUE_DETAILS) {
    Envelope::Send(CUSTOMIZE_DETAILS, LEAGUE_OPERATION, request);
    base::log::Debug("league request sent");
  }
}
