#pragma once

#include <optional>
#include <string_view>

#include "core/scenes/splash_screen.h"
#include "core/utils/singleton.h"

// Starts the game and owns the flow between its scenes. BOOTSTRAP stays loaded underneath; one primary scene
// is shown on top of it, with the stadium around matchmaking and the match.
//
// Every request returns at once. One that comes while another is under way waits for the scenes to be
// swapped, and then takes its place.
class GameSceneManager : public Singleton<GameSceneManager> {
 public:
  enum class Scenes {
    BOOTSTRAP,
    LOADING,
    GAME_START,
    MATCH_MAKING,
    GAME_PLAY,
    GAME_END,
    BAG_OPEN,
    ADD_STADIUM,
    SIMULATION,
    PRACTICE_MODE,
  };

  static std::string_view NameOf(Scenes scene);
  // False in a developer scene, which has no scene manager.
  static bool IsIn(Scenes scene) { return Instance() && Instance()->ActiveScene == scene; }

  void LoadLoadingScene();
  // The home screen.
  void LoadZureVodor();
  void LoadMatchMaking(bool isSplashScreenActive);
  void LoadGamePlay();
  void GameEnd();
  void LoadBagOpenScene();
  void LoadPracticeMode();
  // Restarts the game from the login. The services and the session's data stay as they are.
  void LoadBootStrapScene();

  bool IsSwitching() const { return switching.IsRunning(); }

  // They change when a switch is asked for, so during one ActiveScene is where it leads.
  Scenes ActiveScene = Scenes::BOOTSTRAP;
  Scenes PreviousScene = Scenes::BOOTSTRAP;
  // Raised when a switch is over.
  engine::Event<> OnSceneChange;

 private:
  void OnStart() override;
  void OnQuit() override;

  void UpdatePrevious(Scenes scene);
  void SwitchTo(Scenes scene, bool withSplash);
  engine::Routine Init();
  engine::Routine LoadBootStrap();
  engine::Routine LoadScene(Scenes scene);
  engine::Routine SwapPrimaryScene(Scenes scene);
  engine::Routine LoadStadium();
  void UnloadStadium();

  engine::Ref<SplashScreen> splash = Field("splash");
  // The primary scene that is really loaded, whatever has been asked for since.
  std::optional<Scenes> shownScene;
  engine::Task switching;
  engine::Task swapping;
  engine::Task stadiumUnload;
  bool firstLogin = true;
  // From a lost connection until the loading screen is asked for: the restart leads home through the login,
  // and no scene that was on its way out may take the game anywhere else meanwhile.
  bool restarting = false;
  // The first entry into the login scene has no banner to take down.
  bool initAdBypass = true;
};
