#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/record.h"

// The items that a character wears: skin, hair, beard, shirt, shorts, socks, shoes and gloves.
using ModelIds = std::array<std::string, 8>;

// One category of an outfit: the item worn and the items owned.
struct SelectedAndEnabledIds {
  std::string type;
  std::string selectedId;
  std::vector<std::string> enabledIds;

  RECORD_FIELDS(type, selectedId, enabledIds)
};

// One character's outfit.
struct PlayerKitAttributes {
  SelectedAndEnabledIds model, hair, beard, shirt, pant, socks, shoes, gloves, accessories, flags, tattoes;

  ModelIds WornIds() const {
    return {model.selectedId, hair.selectedId,  beard.selectedId, shirt.selectedId,
            pant.selectedId,  socks.selectedId, shoes.selectedId, gloves.selectedId};
  }

  RECORD_FIELDS(model, hair, beard, shirt, pant, socks, shoes, gloves, accessories, flags, tattoes)
};
