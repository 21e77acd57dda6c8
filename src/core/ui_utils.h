#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/records/user_details.h"
#include "engine/assets/picture.h"

// What the cards of bags, balls and attributes look up. An unknown id gives null, or an empty result.
namespace UiUtils {

// Any type but "BASIC" and "ADVANCE" looks like a pro bag.
engine::Picture GetBagSprite(std::string_view bagType);
// The player's own ball, or else the catalogue's; then the one and the other alone. The pointers here last
// until the profile is next replaced.
BallDetailsContent* FindBall(std::string_view id);
BallDetailsContent* OwnBall(std::string_view id);
BallDetailsContent* CatalogueBall(std::string_view id);
UserPlayingAttributesContent* MatchAttributeID(std::string_view id);
// The player's record of the attribute at this place in UIConstants::attributeIds, which it must be within.
UserPlayingAttributesContent& AttributeAt(std::size_t index);
engine::Picture GetAttributeSprite(std::string_view id);
std::string GetAttributeName(std::string_view id);

}  // namespace UiUtils
