/*
 * Hands out and takes back flight icons, with one lazily built pool per currency that Initialize
 * tops up to the size asked for.
 */
#include "economy/currency/currency_pool_manager.h"

REGISTER_BEHAVIOUR(CurrencyPoolManager);

void CurrencyPoolManager::CleanupPools() {
  coinPool.Cleanup();
  gemPool.Cleanup();
}

void CurrencyPoolManager::Icons::Initialize(int size) {
  if (!pool) {
    base::log::Debug("[CurrencyPoolManager] Initializing {} pool with size: {}", currency, size);
    pool.emplace(prefab, size);
  } else if (const int missing = size - AvailableCount() - ActiveCount(); missing > 0) {
    // Icons in flight count as well: for a size of 20 with 12 available and 3 active, 5 are added.
    // A smaller size than before changes nothing.
    base::log::Debug("[CurrencyPoolManager] Expanding {} pool by: {}", currency, missing);
    pool->ExpandPool(missing);
  }
}

engine::Widget CurrencyPoolManager::Icons::Get() {
  if (pool) return pool->GetObject();
  base::log::Error("[CurrencyPoolManager] The {} pool is not initialized. Call Initialize first.", currency);
  return {};
}

void CurrencyPoolManager::Icons::Return(const engine::Widget& icon) {
  if (!pool || !icon) return;
  pool->ReturnObject(icon);
  // Off the canvas on which it flew, or it would go with that scene.
  DontDestroyHelper::SetDontDestroyOnLoad(icon);
}

void CurrencyPoolManager::Icons::Cleanup() {
  // The pool object itself stays, so a later Initialize takes the expanding branch.
  if (pool) pool->Cleanup();
}
