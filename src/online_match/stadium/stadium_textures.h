#pragma once

#include "online_match/stadium/stadium_model.h"

// Chooses the stadium of the coming match, builds it under its object and dresses it behind a placeholder.
class StadiumTextures : public engine::Behaviour {
 public:
  // A place in the lists of `Stadiums`.
  int Index() const { return index; }
  const engine::Ref<StadiumModel>& Stadium() const { return stadium; }

 private:
  // One texture of the dressing.
  struct Link {
    std::string texture;
    engine::Material material;
    std::string_view name;
  };

  static int ChooseStadium();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Build(const engine::Template& model);
  void Dress(std::vector<Link> links);
  void UpdateGoalPost();
  void HidePlaceholder() const;

  engine::Object blurBG = Field("blurBG").Or(engine::Object());
  int index = 1;
  engine::Ref<StadiumModel> stadium;
};
