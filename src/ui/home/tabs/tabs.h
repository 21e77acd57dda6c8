#pragma once

// The screens that the home scene shows one at a time, in the order of TabsSwitchAssets::TabObjects.
enum class Tabs { HOME, CUSTOMISE, MY_ATTRIBUTES, MY_STYLES, CONSUMABLES, FRIENDS, SHOP, TIER, LEADER_BOARD };
