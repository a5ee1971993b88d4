/*
 * Flies an arrow along its forward and resolves what it touches: units, the enemy castle or a
 * wall. InitArrow and SetArrowSkill load a shot, FixedUpdate moves it and OnTriggerEnter passes
 * unit hits to HitUnit, which decides whether the arrow rebounds, passes through or is put away.
 * The rebound and pierce counters drive both that choice and the damage factor from CalcAlpha.
 * ReturnArrow only hides the object and clears its flags, so the same arrow can be loaded again.
 */
#include "game/pvp/units/pvp_hero_arrow.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/units/pvp_hero_status.h"

namespace {

// Drops the height so that arrows turn only in the ground plane.
engine::Vector3 Flat(const engine::Vector3& v) {
    return engine::Vector3(v.x, 0.0f, v.z);
}

}  // namespace

void PvpHeroArrow::Awake() {
    if (!myBody) myBody = gameObject()->GetComponent<engine::Rigidbody>();
}

void PvpHeroArrow::Start() {
    if (dir.sqrMagnitude() > 0.0f) transform()->SetForward(dir);
}

void PvpHeroArrow::UpdateDir(const engine::Vector3& direction) {
    dir = Flat(direction);
    // A zero direction is stored but not applied, since it gives no facing; the arrow keeps its
    // old one.
    if (dir.sqrMagnitude() > 0.0f) transform()->SetForward(dir);
}

void PvpHeroArrow::InitArrow(int32_t hero, bool isMine, int32_t dmg, bool onlyCastle, int32_t rate,
                             int32_t criticalDamage, int32_t element, float flightSpeed) {
    heroIdx = hero;
    isMyArrow = isMine;
    damage = dmg;
    isOnlyCastle = onlyCastle;
    criRate = rate;
    criDamage = criticalDamage;
    elementalType = element;
    speed = flightSpeed;
}

// Sets a counter only when its skill is on: two rebounds to spend, or no units pierced yet.
void PvpHeroArrow::SetArrowSkill(bool ricochet, bool pierce) {
    isOnSkill26 = ricochet;
    if (ricochet) enemyReflectCount = 2;
    isOnSkill27 = pierce;
    if (pierce) penetrateCount = 0;
}

// Each rebound or pierced unit costs 30 percent. With penetrateCount at 0, enemyReflectCount going
// 2, 1, 0 gives factors of 1, 0.7 and 0.49.
float PvpHeroArrow::CalcAlpha() const {
    const int32_t n = penetrateCount - enemyReflectCount + 2;
    return n >= 1 ? std::pow(0.7f, static_cast<float>(n)) : 1.0f;
}

void PvpHeroArrow::ReturnArrow() {
    isUsed = false;
    criticalShot = false;
    isOnSkill26 = false;
    isOnSkill27 = false;
    elementalType = 0;
    gameObject()->SetActive(false);
}

void PvpHeroArrow::FixedUpdate() {
    if (isStop) return;
    const engine::Vector3 next =
        transform()->position() + transform()->forward() * (speed * engine::Time::fixedDeltaTime());
    if (myBody) {
        myBody->MovePosition(next);
        // Clearing the velocity leaves MovePosition as the only source of movement, so a push from
        // physics does not add to the flight.
        myBody->velocity = engine::Vector3::zero;
    } else {
        transform()->SetPosition(next);
    }
}

void PvpHeroArrow::Strike(PvpHeroStatus& unit) {
    unit.Damaged(heroIdx, CalcAlpha(), PvpHeroStatus::kArrow, damage, criRate, criDamage, elementalType);
}

// Strikes first and changes the counters afterwards, so this unit takes the factor earned by
// earlier hits. Rebounding is tried before piercing, so an arrow with both skills counts pierced
// units only after its rebounds are spent.
void PvpHeroArrow::HitUnit(PvpHeroStatus& unit) {
    tempHero = &unit;
    Strike(unit);
    if (isOnSkill26 && enemyReflectCount >= ReflectFloor()) {
        enemyReflectCount -= 1;
        PvpGameManager* manager = PvpGameManager::Current();
        PvpPlayerInfo* enemy = manager ? manager->OtherSide(isMyArrow) : nullptr;
        bool fliesOn = false;
        if (manager && enemy && enemy->GetSummonedHeroCnt() >= 2) {
            targetPos = unit.transform()->position();
            refelctHero = manager->GetMinDistanceEnemy(isMyArrow, unit);
            if (PvpHeroStatus* next = refelctHero.get()) {
                const engine::Vector3 to = next->transform()->position();
                // The rebound starts at the centre of the struck unit, at height 1, and not where
                // the colliders met.
                transform()->SetPosition(engine::Vector3(targetPos.x, 1.0f, targetPos.z));
                const engine::Vector3 offset = Flat(to - targetPos);
                // Units standing on the same spot give no direction, and normalizing such a tiny
                // offset would be meaningless.
                const engine::Vector3 way =
                    offset.magnitude() < 0.00001f ? engine::Vector3::zero : offset.normalized();
                UpdateDir(way);
                if (way.sqrMagnitude() > 0.0f && (to - targetPos).sqrMagnitude() >= TouchDistance()) {
                    fliesOn = true;
                } else {
                    // The two units touch: the rebound and its return are resolved at once.
                    if (enemyReflectCount >= ReflectFloor()) {
                        // Each strike comes before its decrement, so with one rebound already
                        // counted the neighbour takes 0.7 and the first unit then takes 0.49.
                        Strike(*next);
                        enemyReflectCount -= 1;
                        if (enemyReflectCount >= ReflectFloor()) {
                            Strike(unit);
                            enemyReflectCount -= 1;
                        }
                    }
                }
            }
        }
        // Without a next target, or after rebounds resolved on the spot, the arrow is finished
        // unless it can still pierce.
        if (!fliesOn && !isOnSkill27) ReturnArrow();
    } else if (isOnSkill27) {
        penetrateCount += 1;
    } else {
        ReturnArrow();
    }
}

void PvpHeroArrow::OnTriggerEnter(engine::Collider& other) {
    // An arrow that has been put away may still report a contact, which must not hurt anyone.
    if (!isUsed) return;
    engine::GameObject* object = other.gameObject();
    if (isOnlyCastle && object->CompareTag("PvpCastle")) {
        PvpGameManager* manager = PvpGameManager::Current();
        if (PvpPlayerInfo* enemy = manager ? manager->OtherSide(isMyArrow) : nullptr)
            enemy->AddCastleHp(heroIdx, damage);
        ReturnArrow();
        return;
    }
    if (object->CompareTag(isMyArrow ? "PvpPlayer1" : "PvpPlayer0")) {
        if (PvpHeroStatus* unit = object->GetComponent<PvpHeroStatus>()) HitUnit(*unit);
    }
    // Catches a ricochet arrow whose rebounds are used up. If HitUnit has already returned it,
    // isOnSkill26 is false and this does nothing.
    if (!isOnSkill27 && isOnSkill26 && enemyReflectCount == -1) ReturnArrow();
    if (object->CompareTag("Wall")) ReturnArrow();
}
