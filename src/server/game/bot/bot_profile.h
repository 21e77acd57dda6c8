#pragma once

#include "base/random.h"
#include "server/content/content.h"

namespace server {

// The skill of the bot that this player meets at this tier.
float BotSkillFor(const UserDetails& opponent, const Tier& tier, const MatchRules& rules);

// A made-up player, with attributes that suit his skill and a career like his opponent's.
UserDetails MakeBotProfile(float skill, const UserDetails& opponent, const Content& content,
                           base::Random& random);

}  // namespace server
