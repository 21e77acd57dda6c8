/*
 * Applies one stadium's smoke colour and textures to the StadiumModel on the same object, loading
 * each picture in turn before returning.
 */
#include "online_match/stadium/set_stadium_texture.h"

#include "core/records/asset_keys/non_retina.h"

REGISTER_BEHAVIOUR(SetStadiumTexture);

void SetStadiumTexture::Dress(int index) const {
  const auto stadium = GetObject().Get<StadiumModel>();
  // Stays first because at() checks the index; the texture lookups below rely on that. A picture
  // that fails to load leaves its material unchanged.
  stadium->SetSmokeColor(smokeColor.at(index));
  const auto wear = [&](const engine::Material& material, const auto& textures) {
    if (const auto texture = engine::Picture::Load(textures[index])) material.SetTexture(texture);
  };
  wear(stadium->baseMaterial, NonRetina::baseTexture);
  wear(stadium->seatsMaterial, NonRetina::stadiumSeats);
  wear(stadium->advertMaterial, NonRetina::advertisementTexture);
  wear(stadium->shadowMaterial, NonRetina::shadowTexture);
  wear(stadium->crowdMaterial, NonRetina::crowdTexture);
  wear(stadium->flagMaterial, NonRetina::singlePoleFlag);
  wear(stadium->doubleFlagMaterial, NonRetina::doublePoleFlag);
}
