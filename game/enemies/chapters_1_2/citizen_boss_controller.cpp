/*
 * Decides and carries out each attack inside a single clip event. AttackCoroutine faces the hero
 * and waits on endAttackAni; the event calls Attack, which passes the repeat record to
 * ChooseAttack, stores the new record and runs the trap, mine or volley method, which raises
 * endAttackAni when done. Traps work on a grid whose taken cells are kept in trapPos, while mines
 * use free positions tested against a band of the room. The tower modes use the same layout
 * shifted by 400 in z.
 */
#include "game/enemies/chapters_1_2/citizen_boss_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/mine_bullet.h"
#include "game/enemies/projectiles/trap_bullet.h"

// With traps barred and a trap attack last, both others are open: u = 0.4 gives x = 0.3 and a
// mine, u = 0.5 gives 0.375 and a volley. Since preRanNum starts as kTrap, the first attack of a
// fight is never a trap attack.
CitizenBossController::Choice CitizenBossController::ChooseAttack(int32_t preRanNum, int32_t preRanCount,
                                                                  bool canTrapAttack, float u) {
    if (canTrapAttack && preRanNum != kTrap) return {kTrap, kTrap, 1};
    // Only the last attack can be barred, and only after two in a row, so the mine or the volley
    // is left at any time.
    const auto allowed = [&](int32_t attack) { return preRanNum != attack || preRanCount <= 1; };
    const float mine = allowed(kMine) ? 0.35f : 0.0f;
    const float volley = allowed(kVolley) ? 0.4f : 0.0f;
    int32_t attack = kVolley;
    if (mine + volley <= 0.0f) {
        attack = kMine;
    } else {
        const float x = std::clamp(u, 0.0f, 1.0f) * (mine + volley);
        // The test on volley matters at u = 1: with the volley barred, x equals mine exactly and x
        // < mine alone would pick the barred attack.
        attack = mine > 0.0f && (x < mine || volley <= 0.0f) ? kMine : kVolley;
    }
    if (attack != preRanNum) return {attack, attack, 1};
    return {attack, attack, preRanCount + 1};
}

// For example, x = 2.7 gives 2 + 5 + 1 = 8 and x = -1.2 gives -1 + 5 = 4; points beyond the grid
// fall into its edge columns.
int32_t CitizenBossController::CellColumn(float x) {
    // Truncation toward zero folds (-1, 1) into one value; the extra 1 on the positive side keeps the
    // columns of both sides apart, so (-1, 0) shares column 6 with [0, 1).
    const float truncated = std::trunc(x);
    const float column = truncated + 5.0f + (truncated >= 0.0f ? 1.0f : 0.0f);
    return static_cast<int32_t>(std::clamp(column, 0.0f, static_cast<float>(kColumns - 1)));
}

int32_t CitizenBossController::CellRow(float z, bool tower) {
    const float row = std::trunc(z) - (tower ? 400.0f : 0.0f);
    return static_cast<int32_t>(std::clamp(row, 0.0f, static_cast<float>(kRows - 1)));
}

// Column 8 gives x = 2.5, the middle of [2, 3), and row 3 in a tower gives z = 403.5.
engine::Vector3 CitizenBossController::CellCentre(int32_t column, int32_t row, bool tower) {
    return engine::Vector3(static_cast<float>(column) - 5.5f, 0.0f,
                           static_cast<float>(row) + (tower ? 400.5f : 0.5f));
}

bool CitizenBossController::InMineBand(float x, float z, bool tower) {
    const float base = tower ? 400.0f : 0.0f;
    return x > -5.5f && x < 5.5f && z > base && z < base + 18.0f;
}

// The margin is needed because InMineBand excludes the edges: x = 7 becomes 5.49, which passes,
// while 5.5 would not.
engine::Vector3 CitizenBossController::ClampToMineBand(const engine::Vector3& at, bool tower) {
    const float base = tower ? 400.0f : 0.0f;
    return engine::Vector3(std::clamp(at.x, -5.49f, 5.49f), at.y,
                           std::clamp(at.z, base + 0.01f, base + 17.99f));
}

void CitizenBossController::Start() {
    BossStartDelay();
}

bool CitizenBossController::Tower() const {
    const GameMode mode = BattleStage::Mode();
    return mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path;
}

// A missing or empty spawn point, or a negative index, which turns into a huge size_t, falls back
// to one unit above the boss.
engine::Vector3 CitizenBossController::SpawnPosition(int32_t i) const {
    const size_t at = static_cast<size_t>(i);
    if (at < spawns.size() && spawns[at]) return spawns[at]->position();
    return transform()->position() + engine::Vector3::up;
}

engine::Routine CitizenBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    // A volley of no bullets (type 0) leaves the flag clear: the limit ends the attack.
    engine::Routine attack = roster::ClipEventAttack(*this, endAttackAni);
    co_await attack;
}

void CitizenBossController::Attack() {
    randomFloat = canTrapAttack ? engine::Random::Range(0.0f, 1.0f) : engine::Random::Range(0.25f, 1.0f);
    const Choice choice = ChooseAttack(preRanNum, preRanCount, canTrapAttack, engine::Random::value());
    preRanNum = choice.preRanNum;
    preRanCount = choice.preRanCount;
    switch (choice.attack) {
        case kTrap:
            TrapAttack();
            break;
        case kMine:
            MineAttack();
            break;
        default:
            VolleyAttack();
            break;
    }
}

// The column and row index trapPos unchecked, so callers must clamp them to the grid first.
void CitizenBossController::LobTrap(int32_t from, int32_t column, int32_t row) {
    if (!enemyStatus) return;
    engine::GameObject* made =
        trapBullet ? engine::Instantiate(*trapBullet, trapParent ? trapParent->transform() : nullptr)
                   : nullptr;
    TrapBullet* trap = made ? made->GetComponent<TrapBullet>() : nullptr;
    if (!trap) return;
    made->transform()->SetPosition(SpawnPosition(0));
    trap->InitBomb(SpawnPosition(from), CellCentre(column, row, Tower()), 0.5f);
    trap->damage = enemyStatus->damage;
    trap->enemyType = enemyStatus->enemyType;
    // The cell is marked only once a trap really exists, so a failed spawn leaves it free.
    trapPos[static_cast<size_t>(column)][static_cast<size_t>(row)] = true;
}

void CitizenBossController::TrapAttack() {
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) hero = Root()->position();
    const bool tower = Tower();
    calcX = CellColumn(hero.x);
    calcZ = CellRow(hero.z, tower);
    int32_t first = 1;
    if (!trapPos[static_cast<size_t>(calcX)][static_cast<size_t>(calcZ)]) {
        LobTrap(0, calcX, calcZ);
    } else {
        // With the hero's cell already taken, the loop starts at 0 and tries three nearby traps
        // instead of two.
        first = 0;
    }
    // The other traps go to free cells near the hero's: the search widens by one cell after every five
    // taken cells it drew, and gives a trap up once it has widened to 7.
    int32_t d = 2;
    // Both d and taken carry over from trap to trap, so one attack ends after at most 25 taken
    // draws (five for each width from 2 to 6), even on a full grid.
    int32_t taken = 0;
    for (int32_t i = first; i <= 2; ++i) {
        while (d < 7) {
            const int32_t c = std::clamp(calcX + engine::Random::Range(-d, d + 1), 0, kColumns - 1);
            const int32_t r = std::clamp(calcZ + engine::Random::Range(-d, d + 1), 0, kRows - 1);
            if (!trapPos[static_cast<size_t>(c)][static_cast<size_t>(r)]) {
                LobTrap(i, c, r);
                break;
            }
            if (++taken == 5) {
                taken = 0;
                ++d;
            }
        }
    }
    endAttackAni = true;
    if (++trapCount >= 7) canTrapAttack = false;
}

void CitizenBossController::LobMine(int32_t from, const engine::Vector3& target) {
    if (!enemyStatus) return;
    engine::GameObject* made = roster::SpawnInRoom(mineBullet, SpawnPosition(0));
    MineBullet* mine = made ? made->GetComponent<MineBullet>() : nullptr;
    if (!mine) return;
    mine->InitBomb(SpawnPosition(from), target, 0.5f);
    mine->damage = enemyStatus->damage;
    mine->enemyType = enemyStatus->enemyType;
}

// One mine goes straight to the hero's position, and two more land up to 3 units away on each
// axis. With the hero at z = 25 outside the towers, every draw has z of 22 or more, so all 32 fail
// and the last is pulled back to 17.99.
void CitizenBossController::MineAttack() {
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) hero = Root()->position();
    LobMine(0, hero);
    roster::PlayAttackNumber(19);
    const bool tower = Tower();
    for (int32_t i = 1; i <= 2; ++i) {
        engine::Vector3 target;
        bool inside = false;
        for (int32_t draw = 0; draw < kMineTargetDraws && !inside; ++draw) {
            target = engine::Vector3(hero.x, 0.1f, hero.z) +
                     engine::Random::RangeXZ(-3.0f, 3.0f, 0.0f, -3.0f, 3.0f);
            inside = InMineBand(target.x, target.z, tower);
        }
        // A hero far outside the band leaves no point within 3 units inside it: the last draw is brought
        // in instead of drawing for ever.
        if (!inside) target = ClampToMineBand(target, tower);
        LobMine(i, target);
    }
    endAttackAni = true;
}

void CitizenBossController::VolleyAttack() {
    roster::PlayAttackNumber(35);
    if (type < 1 || !enemyStatus) return;
    // The volley is limited by both type and the number of spawn points, and each shot flies along
    // its own spawn point's forward direction.
    for (int32_t i = 0; i < type && i < static_cast<int32_t>(spawns.size()); ++i) {
        const engine::Transform* spawn = spawns[static_cast<size_t>(i)].get();
        if (!spawn) continue;
        if (TempBullet* shot =
                roster::ShootTempBullet(bullet, spawn->position(), spawn->forward(), 0.75f, *enemyStatus))
            shot->transform()->SetLocalScale(shot->transform()->localScale() * 2.0f);
    }
    endAttackAni = true;
}

void CitizenBossController::TrapAttackTimer() {
    StartCoroutine(TrapAttackTimerCoroutine());
}

engine::Routine CitizenBossController::TrapAttackTimerCoroutine() {
    canTrapAttack = false;
    co_await engine::WaitForSeconds{trapAttackDelay};
    canTrapAttack = true;
}

void CitizenBossController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Traps are created as children of trapParent, so switching it off removes them all from play
    // together with the boss.
    if (trapParent) trapParent->SetActive(false);
}

void CitizenBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = CitizenBossController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("TrapAttackTimer", &Self::TrapAttackTimer);
}
