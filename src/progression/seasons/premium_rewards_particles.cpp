/*
 * Keeps a set of sparkles looping without any per-frame code of its own. OnStart gathers the
 * pictures and the rectangle's size before it makes the sparkles, because sizing and placing them
 * read both. A cycle is a group of delayed tweens, and the end of its last fade places the sparkle
 * anew and queues the next cycle.
 */
#include "progression/seasons/premium_rewards_particles.h"

#include "core/services/sprite_atlas_manager.h"
#include "engine/animation/tween.h"
#include "engine/time.h"

REGISTER_BEHAVIOUR(PremiumRewardsParticles);

namespace {

engine::Picture ChallengesSprite(std::string_view name) {
  const auto& atlases = SpriteAtlasManager::Instance();
  return atlases ? atlases->GetSprite("Challenges", name).picture : engine::Picture();
}

}  // namespace

void PremiumRewardsParticles::OnStart() {
  // A star three times out of five.
  for (const char* name :
       {"star_particle", "bubble_particle", "star_particle", "blue_circle_particle", "star_particle"})
    particles.push_back(ChallengesSprite(name));
  rect = GetObject().As<engine::Widget>().Size();
  for (int i = 0; i < count; ++i) {
    const engine::Picture& sprite = particles[engine::Rng().Range(0, static_cast<int>(particles.size()))];
    AnimateParticles(InstantiateParticles(sprite));
  }
}

engine::Widget PremiumRewardsParticles::InstantiateParticles(const engine::Picture& particle) {
  const auto sparkle = engine::Instantiate(particleTemplate, GetObject()).As<engine::Image>();
  sparkle.SetPicture(particle);
  // No larger than the rectangle can hold.
  const float side = std::min({static_cast<float>(engine::Rng().Range(20, 50)), rect.x, rect.y});
  sparkle.SetSize(Vec2(side));
  sparkle.SetLocalPosition(GetRandomPosition(side));
  // Hidden until the first fade-in, which waits out a random delay.
  sparkle.SetAlpha(0);
  return sparkle;
}

// Half the space left over bounds the sparkle's centre: a 200 by 100 rectangle and a side of 40
// give x from -80 to 80 and y from -30 to 30. A side that leaves no room gives the centre.
Vec2 PremiumRewardsParticles::GetRandomPosition(float side) const {
  const Vec2 room = glm::max(rect - side, Vec2(0)) / 2.0f;
  return {engine::Rng().Range(-room.x, room.x), engine::Rng().Range(-room.y, room.y)};
}

// With a delay of 3 and a duration of 4, the sparkle fades in from 3.0 to 3.1, rises and turns
// until 7.1, and is gone at 7.3.
void PremiumRewardsParticles::AnimateParticles(engine::Widget particle) {
  const float duration = static_cast<float>(engine::Rng().Range(1, 5));
  const float rise = static_cast<float>(engine::Rng().Range(120, 300));
  const float delay = static_cast<float>(engine::Rng().Range(1, 8));
  const Vec2 from = particle.LocalPosition();
  // Never out of the top of the rectangle.
  const float highest = std::max(rect.y - particle.Size().y, 0.0f) / 2;
  // With highest at 30, a start at 10 and a rise of 150 end at 30, so a sparkle that starts near
  // the top moves slowly over a short way.
  const Vec2 to{from.x, std::clamp(from.y + rise, -highest, highest)};
  // On the decorations' beat, as every endless decoration: the pass left alone draws nothing between beats.
  engine::FadeTo(particle, 1, 0.1f).SetDelay(delay).OnTheBeat();
  engine::LocalMoveTo(particle, to, duration)
      .SetDelay(delay + 0.1f)
      .SetEase(engine::Ease::Linear)
      .OnTheBeat();
  engine::RotateTo(particle, engine::Rng().Range(0.0f, 360.0f), duration).SetDelay(delay + 0.1f).OnTheBeat();
  engine::FadeTo(particle, 0, 0.2f)
      .SetDelay(delay + 0.1f + duration)
      .OnTheBeat()
      .OnComplete(this, [this, particle] {
        if (!particle || !GetObject().IsActiveInHierarchy()) return;
        // Moved while its alpha is 0, so the jump to the new place is not seen.
        particle.SetLocalPosition(GetRandomPosition(particle.Size().x));
        AnimateParticles(particle);
      });
}
