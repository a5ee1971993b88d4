// The skins that act from the hero controller: skin 12's fire bolt and skin 3's glow in the frame loop,
// skin 14's strike and skin 17's bomb clusters at the jump attack's landing, and skin 23's turrets at
// the magic attack.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/hero/hero_skin_objects.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_projectile.h"
#include "game/hero/player_skill_objects.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"

namespace {

// Gives null when there is no skill manager or it holds no slot manager, so callers test the
// result before use.
InfoSlotManager* Slots() {
    return SkillManager::instance ? SkillManager::instance->infoSlotManager.get() : nullptr;
}

// Loads a prefab, places it at the world origin and hands back its T component. Null comes back
// when the prefab can't be loaded, nothing is made or the component is absent, so callers check
// before touching it.
template <typename T>
T* MakeAtOrigin(const char* path) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return nullptr;
    engine::GameObject* made =
        engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
    return made ? made->GetComponent<T>() : nullptr;
}

}  // namespace

// Acts only when hero and skin match as a pair, so skin 12 on a hero other than 8 sets nothing up.
// Skins 12 and 23 keep an object that already exists, which makes a repeated call harmless for
// them.
void PlayerController::MakeHeroSkinObjects() {
    const int32_t skin = hero_shot::CurrentSkin();
    switch (CurrentHero()) {
        case 8:
            if (skin == 12) InitHeroSkin12();
            break;
        case 9:
            // HeroSkin14 waits this long between moving the strike and dealing its damage.
            if (skin == 14) heroSkin14Delay = 0.15f;
            break;
        case 10:
            if (skin == 17) heroSkin17Effects.clear();
            break;
        case 19:
            if (skin == 23 && !heroSkin23Passive)
                heroSkin23Passive =
                    MakeAtOrigin<HeroSkin23PassiveManager>("SkillEffect/Hero Skin 23 Passive Manager");
            break;
        default:
            break;
    }
}

// ---- skin 12 (hero 8) ----

void PlayerController::InitHeroSkin12() {
    // A second call keeps the bolt already made instead of adding another object to the scene.
    if (skin12Bullet) return;
    skin12Bullet = MakeAtOrigin<PlayerFireBolt>("SkillEffect/Skin12");
    if (skin12Bullet) skin12Bullet->gameObject()->SetActive(false);
}

// The bolt doubles as the flag for the skin, so this turns true once InitHeroSkin12 has made it.
bool PlayerController::HeroSkin12() const {
    return static_cast<bool>(skin12Bullet);
}

void PlayerController::UpdateHeroSkin12(float dt) {
    // Time adds up until it reaches 6 seconds and then restarts from zero, not from the remainder:
    // a frame that lands on 6.02 drops the extra 0.02.
    skin12Time += dt;
    if (skin12Time < 6.0f) return;
    // The period is spent with or without a target.
    skin12Time = 0.0f;
    if (!skin12Bullet || !target || !playerStatus) return;
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 offset = target->transform()->position() - at;
    // An offset shorter than about 0.00001 units has no usable direction, so zero is passed on
    // instead of normalizing it.
    const engine::Vector3 toward =
        offset.sqrMagnitude() < 1e-10f ? engine::Vector3::zero : offset.normalized();
    // The bolt starts one unit from the hero towards the target and half a unit up. It must be
    // placed before Init sends it off.
    skin12Bullet->transform()->SetPosition(at + toward + engine::Vector3(0.0f, 0.5f, 0.0f));
    skin12Bullet->Init(toward, playerStatus->Damage);
}

// ---- skin 3 (hero 9) ----

void PlayerController::UpdateHeroSkin3() {
    const BattleStage* stage = hero_shot::Stage();
    if (!stage || !stage->currentStageInfo || !playerStatus) return;
    engine::GameObject* glow = playerStatus->heroSkinEffectObject.get();
    if (!glow) return;
    // Exactly one living enemy counts: with two the glow is off, at one it goes on, and at zero it
    // goes off again. Comparing with activeSelf makes the slot calls run on a change and not on
    // each frame.
    const bool lastOne = stage->currentStageInfo->livingEnemyCount == 1;
    if (lastOne && !glow->activeSelf()) {
        glow->SetActive(true);
        if (InfoSlotManager* slots = Slots()) slots->SetSlotSkill(2, 3);
    } else if (!lastOne && glow->activeSelf()) {
        glow->SetActive(false);
        if (InfoSlotManager* slots = Slots()) slots->OffSlotSkill(2, 3);
    }
}

// ---- skin 14 (hero 9) ----

void PlayerController::StartHeroSkin14(const engine::Vector3& point) {
    StartCoroutine(HeroSkin14(point));
}

// The point is taken by value because the coroutine goes on after StartHeroSkin14 has returned,
// when a reference to the caller's vector could be dangling.
engine::Routine PlayerController::HeroSkin14(engine::Vector3 point) {
    // 1.
    engine::GameObject* strike = playerStatus ? playerStatus->heroSkinEffectObject.get() : nullptr;
    // Both the effect and the damage test use this centre, at a fixed height of 1.3 whatever the
    // height of the point given.
    const engine::Vector3 at(point.x, 1.3f, point.z);
    if (strike) {
        // Switched off here and on again after the delay, so a strike still showing from an
        // earlier landing starts afresh at the new place.
        strike->SetActive(false);
        strike->transform()->SetPosition(at);
    }
    // 2.
    co_await engine::WaitForSeconds(heroSkin14Delay);
    // 3.
    if (!playerStatus || !playerStatus->living) co_return;
    // The effect is read from playerStatus again, since the raw pointer taken before the wait may
    // no longer be valid.
    if (playerStatus->heroSkinEffectObject) playerStatus->heroSkinEffectObject->SetActive(true);
    // Damage can kill an enemy and change the controller's list, so the loop runs over a copy.
    const std::vector<engine::Ref<BattleEnemy>> around = enemy;
    for (const engine::Ref<BattleEnemy>& ref : around) {
        BattleEnemy* e = ref.get();
        if (!e || !e->living || !e->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 p = e->transform()->position();
        // The distance includes height. An enemy of width 0.5 standing at height 0 is hit within
        // 3.5 units of the centre, which leaves about 3.25 along the ground.
        if (engine::Vector3::Distance(p, at) > e->width + 3.0f) continue;
        e->Damaged(engine::Vector3::zero, 0.5f, playerStatus->Damage, 4, 0, false, 0.0f);
        // Each hit overwrites this, so the last enemy struck in list order decides the position.
        // With no hit it keeps its value.
        jumpAttackPos = engine::Vector3(p.x, 0.0f, p.z);
    }
}

// ---- skin 17 (hero 10) ----

void PlayerController::HeroSkin17Passive() {
    const engine::Vector3 at = jumpAttackPos + transform()->forward() + engine::Vector3(0.0f, 1.0f, 0.0f);
    // The list works as a pool: the first cluster not in use is moved and fired again, and a new
    // one is made when all are busy. The leading :: is needed because this method has the same
    // name as the class.
    for (const engine::Ref<::HeroSkin17Passive>& cluster : heroSkin17Effects) {
        if (cluster && !cluster->isUsed) {
            cluster->transform()->SetPosition(at);
            cluster->ShootBullet();
            return;
        }
    }
    if (!playerStatus || !playerStatus->heroPassivePrefab) return;
    engine::GameObject* made =
        engine::Instantiate(*playerStatus->heroPassivePrefab, at, engine::Quaternion::identity);
    ::HeroSkin17Passive* cluster = made ? made->GetComponent<::HeroSkin17Passive>() : nullptr;
    if (!cluster) return;
    // Kept in the pool so a later landing can reuse it once isUsed is false.
    heroSkin17Effects.emplace_back(cluster);
    cluster->transform()->SetPosition(at);
    cluster->ShootBullet();
}

// ---- skin 23 (hero 19) ----

void PlayerController::HeroSkin23() {
    // One chance in ten per call: a roll of 9.9 starts the passive and 10 does not.
    if (heroSkin23Passive && engine::Random::Range(0.0f, 100.0f) < 10.0f) heroSkin23Passive->StartPassive();
}
