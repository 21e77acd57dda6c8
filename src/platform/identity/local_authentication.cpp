/*
 * Signs players in without a server, as anonymous users with random ids or as users that the
 * `credentials` function finds for an access token. Both ways wait on the same `signIn` responder,
 * whose answer can make them fail before any state changes.
 */
#include "platform/identity/local_authentication.h"

#include <QtCore/QRandomGenerator>

namespace platform {
namespace {

// An id is a credential, so it does not come from the game's random source, which can be predicted.
std::string NewUserId() {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string id(28, ' ');
  // The index runs from 0 to 61, one for each letter of the alphabet above.
  for (char& letter : id) letter = kAlphabet[QRandomGenerator::system()->bounded(int{kAlphabet.size()})];
  return id;
}

}  // namespace

void LocalAuthentication::CheckDependencies(std::function<void(bool)> done) {
  check.Respond(std::move(done));
}

void LocalAuthentication::SignInAnonymously(std::function<void(Result)> done) {
  signIn.Respond([this, done = std::move(done)](bool succeeds) {
    if (!succeeds) return done({.status = Result::kFailed, .error = "the service did not answer"});
    // The id is kept until SignOut clears it, so signing in again gives the same user.
    if (userId.empty()) userId = NewUserId();
    done({.status = Result::kSignedIn, .userId = userId});
  });
}

void LocalAuthentication::SignInWithCredential(const std::string& accessToken,
                                               std::function<void(Result)> done) {
  signIn.Respond([this, accessToken, done = std::move(done)](bool succeeds) {
    if (!succeeds) return done({.status = Result::kFailed, .error = "the service did not answer"});
    // With no lookup function set, every token is refused as not valid.
    const auto found = credentials ? credentials(accessToken) : std::nullopt;
    if (!found) return done({.status = Result::kFailed, .error = "the credential is not valid"});
    user = found;
    done({.status = Result::kSignedIn, .userId = found->userId});
  });
}

}  // namespace platform
