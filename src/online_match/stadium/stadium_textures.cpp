/*
 * Builds and dresses a stadium in asynchronous steps. OnCreate picks the index and loads the
 * template, Build sets up the model, and Dress then puts on the textures one after another. The
 * placeholder stays until the last texture is on or a load fails. Scene changes meanwhile update
 * the goal post.
 */
#include "online_match/stadium/stadium_textures.h"

#include "core/records/asset_keys/stadiums.h"
#include "core/records/ui_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "engine/world/graphics.h"

REGISTER_BEHAVIOUR(StadiumTextures);

int StadiumTextures::ChooseStadium() {
  namespace UIData = DataManager::UIData;
  constexpr int kCount = Stadiums::STADIUMS.size();
  if (UIData::isFriendlyMatch) return 0;
  const int wanted =
      UIData::isTierVisible ? UIData::tierNumber - 1 : UIData::playerDetails.totalMatchPlayed % kCount;
  // Tier 3 gives index 2. A tierNumber of 0 would give -1, which the clamp raises to 0, and a tier
  // beyond the list gets the last stadium.
  return std::clamp(wanted, 0, kCount - 1);
}

void StadiumTextures::OnCreate() {
  index = ChooseStadium();
  engine::LoadTemplateAsync(this, Stadiums::STADIUMS[index], std::bind_front(&StadiumTextures::Build, this));
}

void StadiumTextures::OnEnable() {
  if (const auto scenes = GameSceneManager::Instance())
    scenes->OnSceneChange.Add(this, &StadiumTextures::UpdateGoalPost);
}

void StadiumTextures::OnDisable() {
  if (const auto scenes = GameSceneManager::Instance()) scenes->OnSceneChange.RemoveAll(this);
}

void StadiumTextures::Build(const engine::Template& model) {
  if (!model) {
    base::log::Error("Failed to load.");
    // The placeholder goes on failure too, or it would stay over the view for good.
    return HidePlaceholder();
  }
  stadium = engine::Instantiate<StadiumModel>(model, GetObject());
  stadium->TrimToQuality(engine::QualityLevel());
  stadium->SetSmokeColor(UIConstants::ColourPallet::SmokeColor[index]);
  // Scene changes that came while the template was loading found no stadium and did nothing, so
  // the goal post is set once here.
  UpdateGoalPost();
  // The boards are worded in the language on show.
  Dress({{std::string(Stadiums::singlePoleFlag[index]), stadium->flagMaterial, "single flag"},
         {engine::LocalisePicture(Stadiums::advertisementTexture[index]), stadium->advertMaterial, "Adverts"},
         {std::string(Stadiums::crowdTexture[index]), stadium->crowdMaterial, "CrowdMaterial"},
         {std::string(Stadiums::stadiumSeats[index]), stadium->seatsMaterial, "SeatsMaterial"},
         {std::string(Stadiums::shadowTexture[index]), stadium->shadowMaterial, "shadow"},
         {std::string(Stadiums::baseTexture[index]), stadium->baseMaterial, "stadium base"}});
}

// One texture at a time, so that no frame has to take them all.
void StadiumTextures::Dress(std::vector<Link> links) {
  if (links.empty()) return HidePlaceholder();
  // The callback holds its own copy of the list, because the caller's is gone by the time the
  // picture arrives.
  engine::Picture::LoadAsync(this, links.front().texture, [this, links](const engine::Picture& texture) {
    const Link& link = links.front();
    if (!texture) {
      base::log::Error("Error loading the {} texture {}", link.name, link.texture);
      // A failed texture ends the chain: the ones after it are not loaded, and the stadium is
      // shown as far as it got.
      return HidePlaceholder();
    }
    link.material.SetTexture(texture);
    // Passes on the list without its first entry; six links take six loads, and the empty list
    // then ends the work.
    Dress({links.begin() + 1, links.end()});
  });
}

void StadiumTextures::UpdateGoalPost() {
  if (stadium) stadium->ShowGoalPost(GameSceneManager::IsIn(GameSceneManager::Scenes::MATCH_MAKING));
}

void StadiumTextures::HidePlaceholder() const {
  if (blurBG) blurBG.SetActive(false);
}
