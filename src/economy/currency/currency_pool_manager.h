#pragma once

#include <optional>

#include "core/utils/generic_pool.h"
#include "core/utils/singleton.h"
#include "engine/assets/templates.h"
#include "engine/canvas/widgets.h"

// Keeps the icons of currency flights for the whole run. A pool is made when it is first needed, and only
// grows.
class CurrencyPoolManager : public Singleton<CurrencyPoolManager> {
 public:
  // The icons of one currency.
  class Icons {
   public:
    Icons(std::string_view currency, engine::Template prefab)
        : currency(currency), prefab(std::move(prefab)) {}

    // Makes sure that there are at least this many.
    void Initialize(int size);
    // Absent before Initialize.
    engine::Widget Get();
    void Return(const engine::Widget& icon);
    void Cleanup();

    int ActiveCount() const { return pool ? pool->ActiveCount() : 0; }
    int AvailableCount() const { return pool ? pool->AvailableCount() : 0; }

   private:
    std::string_view currency;
    engine::Template prefab;
    std::optional<GenericPool<engine::Widget>> pool;
  };

  void CleanupPools();

  Icons coinPool{"coin", Field("coinPrefab").As<engine::Template>()};
  Icons gemPool{"gem", Field("gemPrefab").As<engine::Template>()};

 private:
  void OnQuit() override { CleanupPools(); }
};
