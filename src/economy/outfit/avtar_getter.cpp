#include "engine/behaviour.h"
#include "engine/world/material.h"

// Dresses an avatar whose clothes are meshes with whole materials of their own as a goalkeeper. A material is
// a template whose root offers it as `material`.
class AvtarGetter : public engine::Behaviour {
  void OnStart() override {
    const engine::Template outfit("StrikerResources/GoalKeeper_mat");
    if (!outfit) return base::log::Error("Material not found");
    const engine::Material material = engine::Instantiate(outfit, GetObject()).Property("material");
    for (const engine::Node& mesh : clothes) material.ApplyTo(mesh);
  }

  const std::vector<engine::Node> clothes{Field("shirt"), Field("shoes"), Field("shorts"), Field("socks")};
};

REGISTER_BEHAVIOUR(AvtarGetter);
