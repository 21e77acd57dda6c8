#pragma once

#include "engine/world/camera.h"

// The tuning of one of the two views, the striker's or the keeper's.
struct CameraConstants {
  float fieldOfView = 60;
  // From the ball or the keeper: to the side, up, and back.
  Vec3 idleCamOffset{};
  // Where the aiming view looks, from the goal at 0 to the ball at 1.
  float initialLookAtRatio = 0;
  // The chase eases in x and y at these rates, and advances in z at this speed.
  Vec3 followSpeed{};
  // The chase's widest x, its height and its furthest z; for the keeper, the z at which the ball is let go.
  Vec3 maxLimit{};
  // How far above its subject the view looks.
  float yLookConstraints = 0;

  RECORD_FIELDS(fieldOfView, idleCamOffset, initialLookAtRatio, followSpeed, maxLimit, yLookConstraints)
};

// What all states of the match camera work from.
struct CameraStateInfo {
  engine::Ref<engine::Camera> camera;
  engine::Node cameraTransform;
  engine::Node ballTransform;
  CameraConstants strikerConstants;
  CameraConstants keeperConstants;
  // How far from the middle of the screen the ball may stray, as a share of its width, before the chase
  // follows.
  float deadZone = 0;
  Vec3 goalPosition{};
  Vec3 keeperPosition{};
  Vec3 strikerPosition{};
  // Turns the views' offsets round their subject, in radians.
  float theta = 0;
  // Where the camera was before the current fixed step.
  Vec3 previousPosition{};
};
