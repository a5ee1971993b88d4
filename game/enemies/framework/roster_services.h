#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class EnemyStatus;
class BattleStage;
class PlayerStatus;
class StageInfo;
class TempBullet;

// What the chapter 1 and 2 enemies reach of the running stage, the hero and the sound service. Each
// answers the neutral value (or does nothing) when the service is absent, as in a test world.
namespace roster {

// Line-of-sight masks: walls, hero and obstacles (the default); walls and hero (flyers and lobbers, whose
// aim obstacles do not block); the hero alone (melee rays and blast overlaps).
inline constexpr int32_t kDefaultSight = (1 << 9) | (1 << 11) | (1 << 19);
inline constexpr int32_t kFlyingSight = (1 << 9) | (1 << 11);
inline constexpr int32_t kPlayerMask = 1 << 11;
inline constexpr int32_t kPlayerLayer = 11;

// The event limit: the longest an enemy waits for one of its clip's events.
inline constexpr float kEventLimit = 5.0f;

BattleStage* Stage();
StageInfo* CurrentRoom();
float XSpeed();
// 0 normal, any other value hell.
int32_t Difficulty();
// A panel or the pause panel is open, or the run moves to the next room or has ended.
bool StageHalted();
PlayerStatus* Hero();
// The hero's position; false without a hero.
bool HeroPosition(engine::Vector3& at);

// The ground-plane part of v.
engine::Vector3 Flat(const engine::Vector3& v);
// The unit vector from `from` to `to` (zero when they meet).
engine::Vector3 DirTo(const engine::Vector3& from, const engine::Vector3& to);
// v turned by `degrees` about the vertical axis.
engine::Vector3 TurnY(const engine::Vector3& v, float degrees);

// The attack and move sounds of the enemy's design record (the boss table for bosses and boss pieces).
void PlayAttackSound(const EnemyStatus& enemy);
void PlayMoveSound(const EnemyStatus& enemy);
// Attack sounds by their fixed numbers.
void PlayAttackNumber(int32_t n);
void PlayWarningCircle();
void PlayEnemyDamaged();
void PlayBulletDestroy(int32_t n);
// A splitting node (a slime tree's or the split boss's) gives no experience, but the room counted its
// share of experience when it was entered and clears only once the count is settled: this settles the
// node's share without dropping anything.
void SettleExperienceShare(const EnemyStatus& node);
// The camera's short shake of an enemy attack.
void CameraShake();

// A template by path, or the fallback path when the first is not there.
const engine::Prefab* LoadTemplate(std::string_view path, std::string_view fallback = {});
// A copy of a template in the scene, or null without one.
engine::GameObject* Spawn(const engine::Prefab* prefab, const engine::Vector3& at,
                          const engine::Quaternion& rotation = engine::Quaternion::identity);
// A copy of a template under the current room (summoned enemies), or null without one.
engine::GameObject* SpawnInRoom(const engine::Prefab* prefab, const engine::Vector3& at);
// A plain shot of `shooter`: a copy of the bullet template at `at`, flying along `dir` at `speed` with the
// shooter's damage and kind; null when the template is missing or holds no bullet.
TempBullet* ShootTempBullet(const engine::Prefab* prefab, const engine::Vector3& at,
                            const engine::Vector3& dir, float speed, const EnemyStatus& shooter);

}  // namespace roster
