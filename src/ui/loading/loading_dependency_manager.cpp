/*
 * Keeps the first LoadingDependencyManager as the shared Instance and removes a later one.
 */
#include "ui/loading/loading_dependency_manager.h"

REGISTER_BEHAVIOUR(Loading::LoadingDependencyManager);

void Loading::LoadingDependencyManager::OnCreate() {
  if (Instance) return Remove();
  Instance = this;
}
