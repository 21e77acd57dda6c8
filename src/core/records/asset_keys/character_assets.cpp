#include "core/records/asset_keys/character_assets.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/log.h"

namespace {

struct Model {
  std::string_view id;
  std::string_view hairId;
  std::vector<float> blendShapes;
  std::optional<Color> skin;
};

const Model kModels[] = {
    {"10252u81v5c00", "101eb3hb4el99", {10.9f, 0, 18.2f, 68.3f}, Color{1, 0.9372f, 0.9882f}},
    {"102rh0goylxor", "1010r9py7v7x0", {53.8f, 2.7f, 0, 25}, Color{1, 0.949f, 0.796f}},
    {"10280yu75l0hl", "101i983geu9qu", {18, 2.7f, 74, 0}, Color{0.7372f, 0.6431f, 0.6549f}},
    {"102iqs3ijpwsd", "101rz2crsy52m", {0, 0, 0, 62.9f, 0, 0, 0, 6.6f, 0, 0}, std::nullopt},
};
const Model& kDefaultModel = kModels[0];

const Model* FindModel(std::string_view id) {
  const Model* model = std::ranges::find(kModels, id, &Model::id);
  return model == std::end(kModels) ? nullptr : model;
}

void WarnOfDefault(std::string_view function, std::string_view id, std::string_view what) {
  base::log::Warning(
      "{} has been provided with uid {}, for which color value is not stored. Returning default {}. If this "
      "was intended. Remove this warning",
      function, id, what);
}

}  // namespace

std::string OutfitTextureAssets::GetAddress(std::string_view category) {
  return fmt::format("{}{}/", FixedAddress, category);
}

std::string ModelTextureAssets::GetAddress(std::string_view id) {
  return OutfitTextureAssets::GetAddress(id.substr(0, 3)).append(id);
}

std::string ModelTextureAssets::GetHairModelAddress(std::string_view id) {
  const Model* model = FindModel(id);
  return fmt::format("{}{}", HairModelAddress, (model ? *model : kDefaultModel).hairId);
}

std::span<const float> ModelTextureAssets::GetBlendShapeTuple(std::string_view id) {
  if (const Model* model = FindModel(id)) return model->blendShapes;
  WarnOfDefault("GetBlendShapeTuple", id, "BlendShape");
  return kDefaultModel.blendShapes;
}

Color ModelTextureAssets::GetSkinColor(std::string_view id) {
  if (const Model* model = FindModel(id); model && model->skin) return *model->skin;
  WarnOfDefault("GetSkinColor", id, "color");
  return *kDefaultModel.skin;
}
