#pragma once

#include "match/dependency_manager.h"

// What a character is doing in one phase of a turn. It is added to the character's root object, and removes
// itself when it is disabled.
class ICharacterState : public SceneObjectController {
 public:
  virtual void EnableState() = 0;
  virtual void DisableState() { Remove(); }
};

// Keeps a character in at most one state.
class CharacterStateManager {
 public:
  explicit CharacterStateManager(engine::Object character) : character(std::move(character)) {}

  template <std::derived_from<ICharacterState> State>
  engine::Ref<State> SetState() {
    IdleState();
    const auto next = character.Add<State>();
    state = next;
    next->EnableState();
    return next;
  }

  void IdleState() {
    if (const auto previous = std::exchange(state, {})) previous->DisableState();
  }

  // The current state, if it is a State.
  template <class State>
  engine::Ref<State> Current() const {
    return state.As<State>();
  }

 private:
  engine::Object character;
  engine::Ref<ICharacterState> state;
};
