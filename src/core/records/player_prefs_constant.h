#pragma once

#include <array>
#include <string_view>

// The keys of the preferences that more than one feature reads.
namespace PlayerPrefsConstant {

// Identity.
inline constexpr char FBLogin[] = "fbLogin";
inline constexpr char UserID[] = "userID";
inline constexpr char FBUserName[] = "fbUserName";
inline constexpr char FBImgURL[] = "fbImageUrl";
inline constexpr char GuestUserID[] = "guest_userID";
inline constexpr char ImageTexture[] = "imageTexture";

// Tutorials.
inline constexpr char CurrentKeeperTutorial[] = "current_keeper_tutorial";
inline constexpr char TutorialInGame[] = "tutorialGame";
inline constexpr char CurrentTutorial[] = "current_tutorial";

// Settings and prompts.
inline constexpr char SoundEffect[] = "soundEffect";
inline constexpr char Music[] = "music";
inline constexpr char prevEXP[] = "prevEXP";
inline constexpr char TimeOfRating[] = "timeOfRating";
inline constexpr char ProfileStatus[] = "profile_status";
inline constexpr char NAMEPOPUP_DATE[] = "namepopup_date";

// Hints.
inline constexpr char HINT_DX[] = "hint_dx";
inline constexpr char HINT_GRAVITY[] = "hint_gravity";
inline constexpr char HINT_HOLD_SWIPE[] = "hint_hold_swipe";
inline constexpr char HINT_SLOW_SWIPE[] = "hint_slow_swipe";
inline constexpr char HINT_BALL_SPEED[] = "hint_ball_speed";
inline constexpr char HINT_GOAL_SAVED_CORNER[] = "hint_goal_saved_corner";

// What the outside services know.
inline constexpr char FcmId[] = "fcm_id";
inline constexpr char UploadedImageS3[] = "UploadedImageS3";

// Counters and dates.
inline constexpr char SESSION_COUNT[] = "session_count";
inline constexpr char DATE_FIRST_OPENED[] = "date_first_opened";
inline constexpr char NOTIFICATION_PERMISSION_COUNT[] = "notification_permission_count";
inline constexpr char HAS_CHALLENGE_STARTED_KEY[] = "has_challenge_started";
inline constexpr char CHALLENGE_START_DATE_KEY[] = "challenge_start_date";
inline constexpr char PRACTICE_MODE_PLAYED_COUNT[] = "practice_mode_played_count";
inline constexpr char PRACTICE_MODE_PLAYED_TIME[] = "practice_mode_played_time";
inline constexpr char MATCH_HISTORY[] = "match_history_";
inline constexpr char DAILY_REWARD_ENABLED[] = "daily_reward_enabled";
inline constexpr char DAILY_REWARD_DAY[] = "daily_reward_day";

// Each is a key that holds 1 while its mode is ticked. Matches number the modes in another order.
inline constexpr std::array<std::string_view, 3> GAME_MODES{"classic", "two_in_row", "bulls_eye"};

}  // namespace PlayerPrefsConstant
