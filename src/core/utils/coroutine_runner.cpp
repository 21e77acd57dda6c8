/*
 * Creates the shared runner on an object that outlives scenes, and again if its reference is
 * empty.
 */
#include "core/utils/coroutine_runner.h"

#include "core/utils/dont_destroy_helper.h"

const engine::Ref<CoroutineRunner>& CoroutineRunner::Instance() {
  static engine::Ref<CoroutineRunner> instance;
  if (!instance) instance = DontDestroyHelper::CreateLasting<CoroutineRunner>("CoroutineRunner");
  return instance;
}
