#include "app/game.h"

#include "app/local_services.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "identity/games_services/gaming_platform.h"
#include "identity/sign_in/facebook_login.h"
#include "platform/service.h"
#include "platform/sharing/local_sharing.h"
#include "social/invites/share.h"

namespace app {
namespace {

constexpr std::string_view kFirstScene = "BOOTSTRAP";

base::Path MakeFolder(const base::Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    throw std::runtime_error(
        fmt::format("Cannot make the data folder {}: {}.", folder.native(), error.message()));
  return std::filesystem::absolute(folder);
}

engine::Routine Open(std::string scene) {
  co_await engine::LoadScene(scene);
  engine::SetActiveScene(scene);
}

}  // namespace

Game::Game(const LaunchOptions& options, const base::Clock& clock, base::Random& random, bool headless)
    : runtime({.clock = clock,
               .random = random,
               .dataFolder = MakeFolder(options.dataFolder),
               .title = "Brellix Football",
               .windowSize = options.windowSize,
               .headless = headless}),
      serverLink(options, clock) {
  InstallLocalServices(options);
  // The games services and their count of play time are there from the start, before any scene.
  Brellix::SignInServices::GamingPlatform::Bootstrap();
  FacebookLogin::Instance().Initialise();
  Invites::ListenForInvites();
  if (!options.openLink.empty()) platform::Get<platform::LocalInviteLinks>().Open(options.openLink);
  engine::StartRoutine(nullptr, Open(options.scene.empty() ? std::string(kFirstScene) : options.scene));
}

// The scenes still talk to the services on their way out, and the services may need Qt to the last.
Game::~Game() {
  runtime.Stop();
  platform::UninstallAll();
}

}  // namespace app
