/*
 * Asks the shared connection to log out as the scene starts and pumps its events each frame;
 * without a connection, or with MOCKER_GAME set, `sfs` stays null and nothing happens.
 */
#include "core/records/protocol/sfs_custom.h"
#include "engine/behaviour.h"
#include "net/connection/smart_fox_connection.h"

// Logs out of the zone when its scene starts.
class UILogout final : public engine::Behaviour {
  void OnStart() override {
    if (SFSCustom::MOCKER_GAME) return;
    sfs = SmartFoxConnection::Connection();
    if (!sfs) return;
    sfs->onLogout.Add(this, [] { base::log::Info("Logout executed!"); });
    sfs->Logout();
  }

  void OnUpdate() override {
    if (sfs) sfs->ProcessEvents();
  }

  std::shared_ptr<wire::Client> sfs;
};

REGISTER_BEHAVIOUR(UILogout);
