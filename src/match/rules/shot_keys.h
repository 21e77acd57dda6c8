#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "match/rules/shot_records.h"

// The keys under which a turn's records travel, listed once for whoever writes and whoever reads them.
// `visit(key, field)` is called for each; a field is a float, an int, a bool, an enumeration or a list of
// ints.

template <class Given, class Record>
concept RecordOf = std::same_as<std::remove_const_t<Given>, Record>;

void VisitVectorKeys(const std::string& key, RecordOf<Vec2> auto& vector, auto&& visit) {
  visit(key + "X", vector.x);
  visit(key + "Y", vector.y);
}

void VisitVectorKeys(const std::string& key, RecordOf<Vec3> auto& vector, auto&& visit) {
  visit(key + "X", vector.x);
  visit(key + "Y", vector.y);
  visit(key + "Z", vector.z);
}

// The striker's request, which also carries "rc", "tc" and "move_used".
void VisitKeys(RecordOf<StrikerInputValues> auto& swipe, auto&& visit) {
  visit("shot_type", swipe.shotType);
  VisitVectorKeys("s", swipe.startCoordinate, visit);
  VisitVectorKeys("m", swipe.medianCoordinate, visit);
  VisitVectorKeys("e", swipe.endCoordinate, visit);
  visit("drawSpeed", swipe.drawSpeed);
  VisitVectorKeys("ball", swipe.ballFinalPos, visit);
  visit("delta_x", swipe.deltaX);
  visit("delta_y", swipe.deltaY);
  visit("dl", swipe.drawLength);
  visit("bcp", swipe.ballCurvePoint);
}

// The trajectory reply.
void VisitKeys(RecordOf<StrikerOutputValues> auto& shot, auto&& visit) {
  VisitVectorKeys("acc", shot.acceleration, visit);
  VisitVectorKeys("vel", shot.velocity, visit);
  VisitVectorKeys("ball", shot.ballFinalPosition, visit);
  VisitVectorKeys("bKP", shot.ballKeeperPlanePosition, visit);
  visit("bcp", shot.curvePoint);
  visit("gG", shot.gameGravity);
  visit("shotDur", shot.shotDuration);
  visit("ksd", shot.keeperShotDuration);
  visit("strike_type", shot.strikeType);
  visit("sCol", shot.stopperCollision);
  visit("shi", shot.stopperHitIndex);
  visit("stos", shot.stopperHitSpeed);
  visit("bti", shot.bullsTargetIndex);
  visit("wbeh", shot.willBullsEyeHit);
  visit("wacc", shot.windAcc);
  visit("move", shot.move);
  visit("san", shot.strikerAnim);
  visit("sms", shot.ballMockSpeed);
  visit("bas", shot.ballActualSpeed);
  visit("byg", shot.ballYMagnus);
}

// The keeper's request, which also carries "rc", "tc" and the shot's "shotDur".
void VisitKeys(RecordOf<KeeperInputValues> auto& swipe, auto&& visit) {
  VisitVectorKeys("startPos", swipe.startPosition, visit);
  VisitVectorKeys("endPos", swipe.endPosition, visit);
  visit("swipeTime", swipe.swipeTime);
  visit("keeper_pos", swipe.posX);
}

// The save reply, which also carries "bKPX": where the ball passes the keeper, measured from him.
void VisitKeys(RecordOf<KeeperOutputValues> auto& verdict, auto&& visit) {
  visit("save", verdict.save);
  visit("fQ", verdict.animIndex);
  visit("sA", verdict.swipeAngle);
  visit("timD", verdict.swipeTime);
  visit("swipe", verdict.swipe);
  visit("timing", verdict.timing);
  visit("pos_x", verdict.posX);
}

// Puts a record's keys into a message of the wire protocol.
void WriteKeys(auto& message, const auto& record) {
  VisitKeys(record, [&]<class Field>(const std::string& key, const Field& field) {
    message.Put(key, static_cast<std::conditional_t<std::is_enum_v<Field>, int, Field>>(field));
  });
}

// The record that a message holds. A missing key leaves its field at zero; nothing is range-checked.
template <class Record>
Record ReadKeys(const auto& message) {
  Record record;
  VisitKeys(record, [&]<class Field>(const std::string& key, Field& field) {
    using Sent = std::conditional_t<std::is_enum_v<Field>, int, Field>;
    field = static_cast<Field>(message.template Get<Sent>(key));
  });
  return record;
}
