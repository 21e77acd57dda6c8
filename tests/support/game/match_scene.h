#pragma once

#include "match/dependency_manager.h"

// The objects of the match scene that is loaded.
inline GamePlay::DependencyManager& Scene() { return *GamePlay::DependencyManager::Instance(); }
