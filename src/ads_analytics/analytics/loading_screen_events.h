#pragma once

#include <cstdint>
#include <string_view>

// The analytics events of loading and logging in.
namespace FirebaseUtilsUI::LoadingScreenEvents {

enum class LoginType { GUEST, FACEBOOK };

// Each start allows one recording.
void StartLoadTime();
void RecordLoadingTime();

void FirstLogin(LoginType type, bool successful);
void TermsServiceEvent();
void ForceUpdateEvent();
// 0 without a connection, 1 on mobile data, 2 on any other network.
void FirstInternetAvailableEvent(int state);
// For these three, 1 is success and 0 failure.
void SFSConnectionEvent(int state);
void ZoneLoginEvent(int state);
void LoginEssentialEvent(int retry, int finalStatus);
void TestGroupEvent(std::string_view experimentName, std::string_view testGroupName);
void PingEvent(std::int64_t milliseconds);
void FirebaseSendSuggestedFriendRequest(std::string_view id, std::string_view name);

}  // namespace FirebaseUtilsUI::LoadingScreenEvents
