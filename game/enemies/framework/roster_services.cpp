/*
 * Gives enemy code its access to the running stage, the hero, the sound service and prefab
 * creation through free functions that hold no state. A lookup goes to the current instance at the
 * moment of the call, and a missing one becomes a neutral answer or no action. Record-based sounds
 * first find the enemy's design row, room spawns hang under the current room, and a shot chains
 * spawning, aiming, speed scaling and copying the shooter's values.
 */
#include "game/enemies/framework/roster_services.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

namespace roster {

BattleStage* Stage() {
    return BattleStage::Current();
}

StageInfo* CurrentRoom() {
    BattleStage* game = Stage();
    return game ? game->currentStageInfo.get() : nullptr;
}

float XSpeed() {
    const BattleStage* game = Stage();
    return game ? game->xSpeed : 1.0f;
}

int32_t Difficulty() {
    const BattleStage* game = Stage();
    return game ? game->chapterDifficulty : 0;
}

// The pause test comes first so that it counts even without a stage. A missing stage by itself
// reads as running, and so does the Clear state.
bool StageHalted() {
    if (BattleEvents::Paused()) return true;
    const BattleStage* game = Stage();
    return game && (game->gameState == GameState::MoveNextStage || game->gameState == GameState::End);
}

PlayerStatus* Hero() {
    return PlayerStatus::instance;
}

bool HeroPosition(engine::Vector3& at) {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) return false;
    at = hero->transform()->position();
    return true;
}

engine::Vector3 Flat(const engine::Vector3& v) {
    return engine::Vector3(v.x, 0.0f, v.z);
}

// Height counts here, so pass both points through Flat first for a ground direction. From (1, 0,
// 1) to (4, 0, 5) the difference (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
engine::Vector3 DirTo(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 d = to - from;
    return d.magnitude() < 0.00001f ? engine::Vector3::zero : d.normalized();
}

engine::Vector3 TurnY(const engine::Vector3& v, float degrees) {
    return engine::Quaternion::Euler(0.0f, degrees, 0.0f) * v;
}

namespace {
// Any nonzero enemyType selects the boss table. The result points into that table rather than to a
// copy, and an id without a row gives null, which the sound callers turn into silence.
const EnemyInfo* Record(const EnemyStatus& enemy) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto& table = enemy.enemyType != 0 ? data->enemyBossInfo : data->enemyInfo;
    const auto row = table.find(enemy.enemyId);
    return row == table.end() ? nullptr : &row->second;
}
}  // namespace

void PlayAttackSound(const EnemyStatus& enemy) {
    const EnemyInfo* info = Record(enemy);
    if (info && SoundManager::instance) SoundManager::instance->PlayEnemyAttack(info->attackSoundType);
}

void PlayMoveSound(const EnemyStatus& enemy) {
    const EnemyInfo* info = Record(enemy);
    if (info && SoundManager::instance) SoundManager::instance->PlayEnemyMove(info->moveSoundType);
}

void PlayAttackNumber(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyAttack(n);
}

void PlayWarningCircle() {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyWarningCircle();
}

void PlayEnemyDamaged() {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyDamaged();
}

void PlayBulletDestroy(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyBulletDestroy(n);
}

void SettleExperienceShare(const EnemyStatus& node) {
    BattleStage* game = Stage();
    if (!game || !node.CarriesDrops()) return;
    // Clamped at zero: a count of 10 with a share of 3 leaves 7, while a count of 2 with the same
    // share leaves 0 instead of -1.
    game->expBallCount = std::max(0, game->expBallCount - game->expBallDropCount);
}

void CameraShake() {
    BattleEvents::cameraShake(CameraShake::EnemyAttack);
}

const engine::Prefab* LoadTemplate(std::string_view path, std::string_view fallback) {
    if (const engine::Prefab* found = engine::Resources::LoadPrefab(std::string(path))) return found;
    return fallback.empty() ? nullptr : engine::Resources::LoadPrefab(std::string(fallback));
}

engine::GameObject* Spawn(const engine::Prefab* prefab, const engine::Vector3& at,
                          const engine::Quaternion& rotation) {
    return prefab ? engine::Instantiate(*prefab, at, rotation) : nullptr;
}

engine::GameObject* SpawnInRoom(const engine::Prefab* prefab, const engine::Vector3& at) {
    if (!prefab) return nullptr;
    StageInfo* room = CurrentRoom();
    // Without a room the copy is still made, just with no parent.
    engine::GameObject* made = engine::Instantiate(*prefab, room ? room->transform() : nullptr);
    if (made) made->transform()->SetPosition(at);
    return made;
}

// Pass the unscaled speed: SetSpeed multiplies it by the stage's factor, so a caller that already
// applied XSpeed would count it twice. The height part of dir is dropped by UpdateDir. Damage and
// kind are copied now, so later changes to the shooter do not reach a bullet in flight.
TempBullet* ShootTempBullet(const engine::Prefab* prefab, const engine::Vector3& at,
                            const engine::Vector3& dir, float speed, const EnemyStatus& shooter) {
    engine::GameObject* made = Spawn(prefab, at);
    TempBullet* shot = made ? made->GetComponent<TempBullet>() : nullptr;
    if (!shot) return nullptr;
    shot->UpdateDir(dir);
    shot->SetSpeed(speed);
    shot->damage = shooter.damage;
    shot->enemyType = shooter.enemyType;
    return shot;
}

}  // namespace roster
