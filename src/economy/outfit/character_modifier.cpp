/*
 * Dresses a character from item ids, with the local player's outfit or the opponent's.
 * SetCharacter chooses between them, on each turn switch during a match; the body type is set
 * first and the ids then go one by one to UpdateAsset. A garment id loads a texture, while a model
 * id loads skin and hair, which are cached by uid. These loads finish in either order, so the body
 * stays hidden until loadingAssets has counted both.
 */
#include "economy/outfit/character_modifier.h"

#include "core/records/asset_keys/character_assets.h"
#include "core/records/constants.h"
#include "core/session/data_manager.h"
#include "match/dependency_manager.h"
#include "match/game_manager.h"

namespace {

namespace UIData = DataManager::UIData;

constexpr char kDefaultModel[] = "10252u81v5c00";
// Hair comes with the model, and the others have nothing to show.
constexpr std::array<std::string_view, 5> IgnoredCategories{"101", "103", "109", "110", "111"};

std::string CategoryOf(const std::string& uid) { return uid.substr(0, 3); }

void WarnOfMissing(std::string_view what, const std::string& uid) {
  base::log::Warning("Unable to load the {} for the given uid {} reason is that there is no such asset", what,
                     uid);
}

}  // namespace

// Where there is no GameManager there are no turns to follow, and the character changes only when
// another object calls it.
void CharacterModifier::OnEnable() {
  if (const auto manager = GameManager::Instance())
    manager->SwitchTurnAction.Add(this, &CharacterModifier::SetCharacter);
}

void CharacterModifier::OnDisable() {
  if (const auto manager = GameManager::Instance()) manager->SwitchTurnAction.RemoveAll(this);
}

void CharacterModifier::SetCharacter() {
  const auto match = GamePlay::DependencyManager::Instance();
  if (match && match->objectType == ObjectType::Gameplay) {
    SetMaterials();
  } else {
    SetPlayerMaterial();
  }
}

void CharacterModifier::SetMaterials() {
  // The local player is the striker on his own turn and the keeper otherwise. On his turn a keeper
  // that takes turns therefore wears the opponent's outfit; with takesTurns false a character
  // keeps the player's.
  const PlayerState localRole =
      DataManager::GamePlayData::IsMyTurn ? PlayerState::STRIKER : PlayerState::KEEPER;
  if (!takesTurns || playerState == localRole) {
    SetPlayerMaterial();
  } else {
    SetOpponentMaterial();
  }
}

void CharacterModifier::SetPlayerMaterial() {
  // Without a userId the saved kit isn't read: the default model goes on a male body and no
  // garments are loaded.
  if (UIData::playerDetails.userId.empty()) {
    UpdateModel(ModelState::MALE);
    UpdateAsset(kDefaultModel);
    return;
  }
  const int kitType = UIData::playerDetails.selectedKitType;
  // Comes before the items, because ApplySkin reads the feminine property set here. A kit type out
  // of range stops at this point, with the present look untouched.
  if (!UpdateModel(static_cast<ModelState>(kitType))) return;
  const PlayerKitAttributes& kit = GetPlayerKitAttributes(kitType);
  for (const auto* item : {&kit.model, &kit.shirt, &kit.pant, &kit.socks, &kit.shoes})
    UpdateAsset(item->selectedId);
  if (playerState == PlayerState::KEEPER) UpdateAsset(kit.gloves.selectedId);
}

void CharacterModifier::SetOpponentMaterial() {
  if (!UpdateModel(static_cast<ModelState>(UIData::OSelectedKit))) return;
  for (const std::string& uid : UIData::oStrikerModelId) UpdateAsset(uid);
}

bool CharacterModifier::UpdateModel(ModelState state) {
  if (state != ModelState::MALE && state != ModelState::FEMALE) {
    base::log::Error("The kit type {} is out of range", static_cast<int>(state));
    return false;
  }
  GetObject().Set("feminine", state == ModelState::FEMALE);
  return true;
}

void CharacterModifier::UpdateAsset(const std::string& uid) {
  if (uid.empty()) {
    base::log::Debug("Found uid empty returning ");
  } else if (std::ranges::count(IgnoredCategories, CategoryOf(uid)) > 0) {
    base::log::Debug("Found unused Category returning");
  } else if (CategoryOf(uid) != Constants::MODEL_CODE) {
    LoadOutfit(uid);
  } else if (loadingAssets == 0) {
    ShowBody(false);
    // Set to 2, for skin and hair, before either load starts: cached ones finish inside the calls
    // below, counting 2, 1, 0 and showing the body at once.
    loadingAssets = 2;
    LoadSkin(uid);
    LoadHair(uid);
  }
}

const PlayerKitAttributes& CharacterModifier::GetPlayerKitAttributes(int model) {
  return model == 1 ? UIData::playerDetails.femaleStriker : UIData::playerDetails.maleStriker;
}

// A uid starting with 104 sets the property _104Tex. If the texture or the property is missing, a
// warning is logged and the present clothing stays. Garments don't touch loadingAssets, so the
// body isn't hidden for them.
void CharacterModifier::LoadOutfit(const std::string& uid) {
  const std::string key = OutfitTextureAssets::GetAddress(CategoryOf(uid)) + uid + ".png";
  engine::Picture::LoadAsync(this, key, [this, uid](const engine::Picture& texture) {
    const std::string property = "_" + CategoryOf(uid) + "Tex";
    if (texture && GetObject().HasProperty(property.c_str())) {
      GetObject().Set(property.c_str(), texture.Key());
    } else {
      WarnOfMissing("textures", uid);
    }
  });
}

void CharacterModifier::LoadSkin(const std::string& uid) {
  if (skinTextureDict.contains(uid)) return ApplySkin(uid, skinTextureDict.at(uid));
  engine::Picture::LoadAsync(this, ModelTextureAssets::GetAddress(uid),
                             [this, uid](const engine::Picture& texture) {
                               if (texture) return ApplySkin(uid, skinTextureDict[uid] = texture);
                               WarnOfMissing("textures", uid);
                               CountFinishedAsset();
                             });
}

// Counts as finished only at the end, so the body isn't shown before its texture, colour and shape
// are set. The bumpMap goes on male bodies only.
void CharacterModifier::ApplySkin(const std::string& uid, const engine::Picture& texture) {
  const bool feminine = GetObject().Property("feminine");
  skin.SetTexture(texture);
  skin.Set("reliefTexture", feminine ? std::string() : bumpMap);
  skin.SetColor(ModelTextureAssets::GetSkinColor(uid));
  bodyMesh.SetBlendShapeWeights(ModelTextureAssets::GetBlendShapeTuple(uid));
  CountFinishedAsset();
}

// A model's hair is created once under hairParent and kept in hairModelDict, so returning to that
// model just switches the object on again.
void CharacterModifier::LoadHair(const std::string& uid) {
  if (hairModelDict.contains(uid)) return ShowHair(hairModelDict.at(uid));
  const std::string key = ModelTextureAssets::GetHairModelAddress(uid);
  engine::LoadTemplateAsync(this, key, [this, uid](const engine::Template& hair) {
    if (hair) return ShowHair(hairModelDict[uid] = engine::Instantiate(hair, hairParent));
    WarnOfMissing("Hair model", uid);
    CountFinishedAsset();
  });
}

void CharacterModifier::ShowHair(const engine::Object& hair) {
  // Off before on: when the same hair is chosen again both calls act on one object, and the
  // reverse order would leave it hidden.
  if (currentHair) currentHair.SetActive(false);
  currentHair = hair;
  currentHair.SetActive(true);
  CountFinishedAsset();
}

// A load that failed counts too: the character then shows with what he had before.
void CharacterModifier::CountFinishedAsset() {
  if (--loadingAssets == 0) ShowBody(true);
}

// Hiding hairParent leaves the switch of each hair under it alone, so showing it again brings back
// just currentHair.
void CharacterModifier::ShowBody(bool shown) const {
  meshes.SetActive(shown);
  hairParent.SetActive(shown);
}

REGISTER_BEHAVIOUR(CharacterModifier);
