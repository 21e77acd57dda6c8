#include "engine/character/character_animator.h"

namespace engine {
namespace {

// Keeps a soft shadow on the ground under a stretch of a character: from one bone to the middle of some
// others. It shrinks as they rise. Its node lies beside the rig, and its picture is a metre across.
class BlobShadow : public Behaviour {
  void OnEnable() override { OnLateUpdate(); }

  void OnLateUpdate() override {
    const Vec3 start = PlaceOf(from);
    Vec3 end{};
    for (const std::string& bone : to) end += PlaceOf(bone) / static_cast<float>(to.size());

    const Vec3 stretch = X_Z(end - start);
    const float size = 1 - InverseLerp(0, vanishingHeight, std::min(start.y, end.y));
    shadow.SetLocalPosition(X_Z(Mix(start, end, 0.5f)));
    if (Normalized(stretch) != Vec3(0)) shadow.SetLocalRotation(LookRotation(stretch));
    shadow.SetScale({width * size, 1, (width + glm::length(stretch) * 1.3f) * size});
  }

  Vec3 PlaceOf(const std::string& bone) const { return ground.ToLocal(animator->Bone(bone).Position()); }

  Node shadow = GetObject().As<Node>();
  Node ground = shadow.Parent().As<Node>();
  Ref<CharacterAnimator> animator = Field("animator");
  std::string from = Field("from");
  std::vector<std::string> to = Field("to");
  float width = Field("width");
  float vanishingHeight = Field("vanishingHeight");
};

}  // namespace

REGISTER_BEHAVIOUR(BlobShadow);

}  // namespace engine
