/*
 * Carries a hit from its arrival to the enemy's death and rewards. Damaged refuses or rolls the
 * hit, takes it from shield or health, reports it and starts status effects, whose coroutines send
 * their ticks back through Damaged with code 3. DeadEnemy ends those sequences and leads through
 * DeathStart and DeathEnd. A nested hit can kill the enemy in the middle of an outer one, so later
 * steps test living again. Rim and outline colours share one property block, and each method
 * changes its own entries before the whole block is applied.
 */
#include "game/enemies/framework/enemy_status.h"

#include <algorithm>
#include <climits>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/hp_bar.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/split.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

namespace {

BattleStage* Game() {
    return BattleStage::Current();
}

SoundManager* Sound() {
    return SoundManager::instance;
}

// The hero in play as the player record names it: its index, its worn skin and its stars.
struct HeroInPlay {
    int32_t idx = -1;
    int32_t skin = -1;
    int32_t star = 0;
};

HeroInPlay CurrentHero() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return {};
    HeroInPlay hero;
    hero.idx = player->Record().currentHeroIdx;
    if (const userHeroInfo* owned = player->Hero(player->Record().currentHeroIdx)) {
        hero.skin = owned->heroSkin;
        hero.star = owned->heroStar;
    }
    return hero;
}

int32_t SkillLevel(const PlayerStatus* hero, size_t id) {
    // Without a hero, or for an id past the end of the list, the skill counts as not learned.
    return hero && id < hero->playerSkills.size() ? hero->playerSkills[id] : 0;
}

bool ServerFlag13() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // A flag list too short to hold entry 13 counts as off.
    return server && server->serverFlags.size() > 13 && server->serverFlags[13];
}

bool IsTowerMode() {
    const GameMode mode = BattleStage::Mode();
    return mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path;
}

// A damage figure kept in 64 bits while it is computed, then saturated into the int range.
int32_t Saturate(double value) {
    // Only NaN differs from itself; it becomes 0, because converting it to an integer is
    // undefined.
    if (!(value == value)) return 0;
    // The bounds are tested before the cast, which is undefined outside the int range: 3e9 becomes
    // 2147483647.
    if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(value);  // truncation towards zero
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kTargetRed(1.0f, 0.0f, 0.0f, 1.0f);
const engine::Color kWarningYellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);

}  // namespace

void EnemyStatus::Awake() {
    // The outline defaults come from the first renderer's material; without an outline width the enemy
    // shows no outlines at all.
    hasOutLine = false;
    // The first mesh stands for all of them. While hasOutLine stays false, SetOutLineEffect and
    // ResetOutLineEffect return without touching the property block.
    if (!myMeshes.empty() && myMeshes[0]) {
        if (std::shared_ptr<engine::Material> material = myMeshes[0]->sharedMaterial();
            material && material->HasProperty("_OutlineWidth")) {
            defaultOutLineWidth = material->GetFloat("_OutlineWidth");
            defaultOutLineColor = material->GetColor("_OutlineColor");
            hasOutLine = true;
        }
    }
}

// Gathers what the hero adds to a hit into a plain value, so the calculation needs no live
// objects. Without a hero in the scene only the record's hero, skin and attack type are filled in
// and present stays at its default.
HeroFactors EnemyStatus::HeroHitFactors() {
    HeroFactors f;
    const PlayerInfo* player = PlayerInfo::instance;
    const HeroInPlay who = CurrentHero();
    f.heroIdx = who.idx;
    f.skin = who.skin;
    f.attackType = player ? player->Record().playerAttackType : 0;
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) return f;
    f.present = true;
    f.headShotRate = hero->HeadShotRate;
    f.criticalRate = hero->CriticalRate;
    f.criticalDamage = hero->CriticalDamage;
    f.bossBonus = hero->BossAddtionalDamage;
    f.normalBonus = hero->NomalTypeAddtionalDamage;
    f.rangedBonus = hero->RanageTypeAddtionalDamage;
    f.meleeBonus = hero->MeleeTypeAddtionalDamage;
    f.fireFactor = hero->FireAddtionalDamage;
    f.iceFactor = hero->IceAddtionalDamage;
    f.poisonFactor = hero->PoisonAddtionalDamage;
    f.elecFactor = hero->ElecAddtionalDamage;
    f.jumpFactor = hero->jumpAttackDamageFactor;
    f.magicFactor = hero->magicAttackDamageFactor;
    f.explosionSkill = SkillLevel(hero, 53);
    f.succubusPassive = hero->succubusPassive;
    // Skill 17 makes the hit critical whenever its counter is a multiple of five, 0 included;
    // skill 18 does so while its counter is 0 to 3.
    f.skill17Critical = SkillLevel(hero, 17) > 0 && hero->attackCount17 % 5 == 0;
    f.skill18Critical = SkillLevel(hero, 18) > 0 && hero->attackCount18 < 4;
    return f;
}

// Fills in everything that depends on this enemy's state. The base damage and the head-shot chance
// are left to the caller, as Damaged shows.
HitInput EnemyStatus::HitInputOf(int32_t code, int32_t element, float factor, bool isCri, float criFactor,
                                 bool inAura) const {
    HitInput in;
    in.code = code;
    in.element = element;
    in.factor = factor;
    in.forcedCritical = isCri;
    in.criticalChance = criFactor;
    in.enemyType = enemyType;
    in.enemyAttackType = enemyAttackType;
    in.iced = iced;
    in.marked = isOnSkin22;
    in.inAura = inAura;
    return in;
}

HitResult EnemyStatus::RollHit(const HitInput& in, const HeroFactors& hero) {
    EngineHitRolls rolls;
    const HitResult result = ComputeHit(in, hero, rolls);
    // randomNum keeps its former value when the calculation needed no roll.
    if (result.rolled) randomNum = result.lastRoll;
    return result;
}

void EnemyStatus::StartMagicBallRemainCoroutine() {
    // While the gate is closed a new call is ignored, so the running period is not extended.
    if (canDamagedBallRemain) StartCoroutine(MagicBallRemainCoroutine());
}

engine::Routine EnemyStatus::MagicBallRemainCoroutine() {
    canDamagedBallRemain = false;
    co_await engine::WaitForSeconds{magicBallRemainDelay};
    canDamagedBallRemain = true;
}

// Entry point for direct hits and for the ticks of effects. Code 0 is a basic attack, 1 a jump
// attack, 3 a tick or chain hit and 6 a lingering area. The numbered steps depend on their order:
// the figure is fixed before points are taken, the report goes out before effects can cause nested
// hits, and death by lost health comes last.
void EnemyStatus::Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                          int32_t _elemental, bool _isCri, float _criFactor) {
    const int32_t code = _playerAttackType;
    // 1. Refusals: nothing at all happens to a jumping or dead enemy, under a panel or after the hero's
    // death.
    if (state == CharacterState::Jump || !living) return;
    if (BattleEvents::Paused()) return;
    PlayerStatus* hero = PlayerStatus::instance;
    // A missing hero does not refuse the hit; one that is present but dead does.
    if (hero && !hero->living) return;
    BattleStage* game = Game();
    const HeroInPlay who = CurrentHero();
    const engine::Vector3 at = transform()->position();

    // 2. Lingering areas hurt at most once per gate period.
    if (code == 6) {
        if (!canDamagedBallRemain) return;
        StartCoroutine(MagicBallRemainCoroutine());
    }

    // 3. Sound.
    if (SoundManager* sound = Sound()) {
        // Elements 2 and 4 sound here on each hit, as entries 1 and 3. Elements 1 and 3 are heard
        // when their burn or poison starts.
        if (_elemental == 0)
            sound->PlayEnemyDamaged();
        else if (_elemental == 2 || _elemental == 4)
            sound->PlayElemental(_elemental - 1);
    }

    // 4 to 14. The hit's figure: a normal enemy without a standing shield may die of a head shot by a basic
    // or jump attack on its first hit; hero 9 in skin 3 hits the room's last living enemy harder.
    int32_t dmg = _dmg;
    if (hero && who.idx == 9 && who.skin == 3 && (code == 0 || code == 1)) {
        // The enemy's own room is preferred; the stage's current room serves when it has none.
        const StageInfo* room = stageInfo ? stageInfo.get() : (game ? game->currentStageInfo.get() : nullptr);
        if (room && room->livingEnemyCount == 1) dmg = hero->HeroSkin3(dmg);
    }
    const bool inAura = enemyController && enemyController->isInPassiveArea;
    HitInput in = HitInputOf(code, _elemental, _a, _isCri, _criFactor, inAura);
    in.base = static_cast<double>(dmg);
    // Bosses, shielded enemies and enemies that have been hit before cannot be killed by a head
    // shot.
    in.headShotChance = enemyType == 0 && !hasShield && canHeadShot;
    const HitResult figure = RollHit(in, HeroHitFactors());
    if (figure.headShot) {
        BattleEvents::cameraShake(CameraShake::HeadShot);
        currentHp = 0;
        // The death runs before the report here, so the position was read at the top. The return
        // skips effects, push and the second death check.
        DeadEnemy();
        Hit hit;
        hit.kind = Hit::Kind::HeadShot;
        hit.at = at;
        hit.attackCode = code;
        hit.element = _elemental;
        hit.killed = true;
        hit.enemyType = enemyType;
        ReportHit(hit);
        return;
    }
    // Every hit that passes the refusals ends the head-shot chance.
    canHeadShot = false;
    const bool critical = figure.critical;
    if (critical) BattleEvents::cameraShake(CameraShake::Critical);
    // calcNum is a member that nested hits overwrite; the local copy below keeps this hit's own
    // figure.
    calcNum = figure.dealt;
    const int32_t dealt = calcNum;

    // 15. An elite's standing shield takes the whole hit; the excess of a breaking hit is lost.
    if (isElite && hasShield) {
        // Held in 64 bits, since doubling a large hit would overflow an int: 2000000000 * 2 does
        // not fit.
        int64_t taken = dealt;
        if (code == 7 && who.idx == 15 && who.star >= 5) taken *= 2;
        // A shield of 50 hit for 80 ends at 0, and the remaining 30 do not reach the health.
        const int64_t left = static_cast<int64_t>(currentShield) - taken;
        if (left <= 0) {
            currentShield = 0;
            hasShield = false;
        } else {
            currentShield = static_cast<int32_t>(left);
        }
    } else {
        const int64_t left = static_cast<int64_t>(currentHp) - dealt;
        // Health stops at 0: 50 points hit for 80 leave 0, not -30.
        currentHp = left < 0 ? 0 : static_cast<int32_t>(left);
    }

    // 16 and 17. What the hit did, for the HUD: the combo, the floating number and the boss bars.
    {
        Hit hit;
        hit.at = at;
        hit.attackCode = code;
        hit.element = _elemental;
        hit.dealt = dealt;
        hit.critical = critical;
        // A hit that has just broken the shield left the health untouched, so it does not count as
        // a kill.
        hit.killed = !(isElite && hasShield) && currentHp == 0;
        hit.inAura = who.idx == 16 && inAura;
        hit.enemyType = enemyType;
        hit.hpAfter = currentHp;
        ReportHit(hit);
    }

    // 18. Status effects; an elite never gets the effect of the element it resists.
    const bool basic = code == 0 || code == 1;
    // Fire starts from an element 1 hit of code 2, or from a basic or jump attack of a hero whose
    // attacks burn. The burn gets the figure before factors, because each tick passes through the
    // damage calculation again.
    if (!isFire && elementalDef != 1 &&
        ((code == 2 && _elemental == 1) || (basic && hero && hero->basicAttackFire)))
        StartFire(dmg);
    // Freezing works on normal enemies only; bosses can still burn, be poisoned and be shocked.
    if (enemyType == 0 && !isIce && elementalDef != 2 &&
        ((code == 2 && _elemental == 2) || (basic && hero && hero->basicAttackIce)))
        StartIce();
    if (!isPoison && elementalDef != 3 &&
        ((code == 2 && _elemental == 3) || (basic && hero && hero->basicAttackPoison)))
        StartPoison(dmg);
    if (elementalDef != 4) {
        // Code 3 is included so that an enemy struck by another's chain also shows the shock. For
        // a jump attack the hero must still have its chain left.
        const bool shock = ((code == 2 || code == 3) && _elemental == 4) ||
                           (code == 0 && hero && hero->basicAttackElec) ||
                           (code == 1 && hero && hero->basicAttackElec && hero->canJumpAttackElec);
        if (shock) {
            if (!isElec) StartShock();
            // Chain ticks never chain again.
            if (code != 3) {
                // Used up before the chain runs, so a jump attack that lands on several enemies
                // chains from the first one only.
                if (code == 1 && hero) hero->canJumpAttackElec = false;
                ElectricityDamage(dmg);
            }
        }
    }

    // 19. Hit-point display: a normal enemy moves its own bar (the HUD moved the bosses').
    if (enemyType != 1 && enemyType != 2 && myHpBar) {
        // The same bar shows the shield while it stands and the health afterwards; the last
        // argument tells it which. A maximum of 0 shows as empty instead of dividing by zero.
        if (isElite && hasShield)
            myHpBar->UpdateHpBar(
                maxShield > 0 ? static_cast<float>(currentShield) / static_cast<float>(maxShield) : 0.0f,
                true);
        else
            myHpBar->UpdateHpBar(maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(maxHp) : 0.0f,
                                 false);
    }

    // 20. Spark and rim flash; 21. push.
    HitEffect(code, _elemental);
    // A chain started above may have killed the enemy already; a dead one is not pushed.
    if (enemyController && living) enemyController->Knockback(_dir, code);

    // 22. Hero 13 executes a weakened enemy with a basic or jump attack.
    if (who.idx == 13 && basic && living && currentHp > 0 && maxHp > 0) {
        const bool twoStars = who.star >= 2;
        // A normal enemy with 1000 maximum health falls at 150 or less, or at 200 once the hero
        // has two stars. A boss falls at 80 or 100.
        const double threshold = enemyType == 0 ? (twoStars ? 0.2 : 0.15) : (twoStars ? 0.1 : 0.08);
        if (static_cast<double>(currentHp) / static_cast<double>(maxHp) <= threshold) {
            if (hero) hero->HeroPassvie13(at, enemyType != 0);
            Hit hit;
            hit.kind = Hit::Kind::Execution;
            hit.at = at;
            hit.attackCode = code;
            hit.element = _elemental;
            // A figure for the report alone; nothing is subtracted from the health.
            hit.dealt = 9999999;
            hit.killed = true;
            hit.enemyType = enemyType;
            ReportHit(hit);
            DeadEnemy();
            // Returns because the death is already under way; the extras below are for survivors.
            return;
        }
    }

    // 23. Basic-attack extras of some skins.
    if (code == 0 && living) {
        // Draws one of the elements 1 to 4; EnemyElementalDamaged drops the draw if the enemy
        // resists it or already has the effect.
        if (who.idx == 11 && who.skin == 6) EnemyElementalDamaged(engine::Random::Range(1, 5), dmg);
        // The values 0 to 14 are 15 of 100, so the chance is 15 percent.
        if (who.idx == 4 && who.skin == 7 && engine::Random::Range(0, 100) <= 14) LockDebuff();
        if (who.idx == 3 && who.skin == 18 && engine::Random::Range(0, 100) <= 14) StunDebuff();
    }

    // 24. Death.
    if (currentHp < 1) DeadEnemy();
}

void EnemyStatus::ReportHit(const Hit& hit) {
    // Stored before the event goes out, so a listener that looks at the enemy finds this hit and
    // not the previous one.
    lastHit = hit;
    BattleEvents::enemyHit(hit);
}

void EnemyStatus::SkillDamaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                               int32_t _elemental, bool _isCri) {
    if (_elemental == 2) {
        // Ends the running freeze without restoring it, so that this hit can freeze anew.
        StopCoroutine(iceCoroutine);
        isIce = false;
        iced = false;
    }
    Damaged(_dir, _a, _dmg, _playerAttackType, _elemental, _isCri, 0.0f);
}

void EnemyStatus::EnemyElementalDamaged(int32_t _elemental, int32_t _dmg) {
    // An elementalDef of 0 means no resistance, so it must not be compared with the element as if
    // it were one.
    if (!living || (elementalDef != 0 && _elemental == elementalDef)) return;
    switch (_elemental) {
        case 1:
            if (!isFire) StartFire(_dmg);
            break;
        case 2:
            if (!isIce && enemyType == 0) StartIce();
            break;
        case 3:
            if (!isPoison) StartPoison(_dmg);
            break;
        case 4:
            // Goes straight to the chain; the shock display follows from the code 3 hit that the
            // chain deals.
            if (!isElec) ElectricityDamage(_dmg);
            break;
        default:
            break;
    }
}

void EnemyStatus::SetElite() {
    // A second call would scale the body and widen it again.
    if (isElite) return;
    isElite = true;
    hasShield = true;
    transform()->SetLocalScale(transform()->localScale() * 1.2f);
    width += 0.1f;
    // Half of the elites resist nothing; the other half draw one of four elements, 12.5 percent
    // each.
    elementalDef = engine::Random::Range(0, 100) < 50 ? 0 : engine::Random::Range(1, 5);
    BattleStage* game = Game();
    if (game && game->eliteEffect)
        engine::Instantiate(*game->eliteEffect, hitEffectPos ? hitEffectPos.get() : transform());
}

// For an elite, SetElite and the final maxHp must come first, because the shield is filled from
// them here. The shield equals full health: 500 points of health come with 500 of shield.
void EnemyStatus::SetHpBar(HpBar* bar, int32_t idx) {
    myHpBar = bar;
    hpBarIdx = idx;
    if (hasShield && bar) {
        maxShield = maxHp;
        currentShield = maxHp;
        bar->OnShield(elementalDef);
    }
}

// ---- death ----

void EnemyStatus::DeadEnemy() {
    // The guard and the flag come first, so anything below that leads back here, or a later hit,
    // cannot run the death twice.
    if (!living) return;
    living = false;
    PlayerStatus* hero = PlayerStatus::instance;
    if (hero && hero->VampireRate > 0.0f) hero->VampireHp();
    Show(deadEffect, true);
    if (hitEffectPos) hitEffectPos->gameObject()->SetActive(false);
    Show(targetMark, false);
    if (myCollider) myCollider->SetEnabled(false);
    Show(slowEffect, false);
    // Has to happen while myHpBar is still set, because leaving the aura also takes the debuff
    // picture off the bar.
    if (enemyController) enemyController->DeadEnemy();

    // The death sound is looked up by the enemy's id; an id without a record, or 999, is silent.
    if (const DataManager* data = DataManager::instance) {
        // Bosses and normal enemies have separate tables, so an id is looked up only in the table
        // of its own kind.
        const auto& table = enemyType != 0 ? data->enemyBossInfo : data->enemyInfo;
        if (auto row = table.find(enemyId); row != table.end() && row->second.deathSoundType != 999) {
            if (SoundManager* sound = Sound()) sound->PlayEnemyDeath(row->second.deathSoundType);
        }
    }
    for (const auto& effect : elementalEffects) Show(effect, false);
    if (enemyController && enemyController->navMeshAgent) {
        // The agent lets go of the body, which then stays where it fell.
        enemyController->navMeshAgent->updatePosition = false;
        enemyController->navMeshAgent->updateRotation = false;
    }
    if (enemyType == 1) {
        BattleEvents::bossFell();
    } else if (enemyType == 0 && myHpBar) {
        // The bar is reset before the pointer is dropped; later steps test the pointer and leave
        // the bar alone.
        myHpBar->ResetHpBar();
        myHpBar = nullptr;
    }
    // Burns, freezes, slows and flashes end where they are.
    StopAllCoroutines();
    // The death flash and DeadCoroutine are started after the stop above, which would otherwise
    // end them as well.
    DeadEnemyRimEffect();
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(DeadCoroutine());
    } else {
        // A sequence cannot run on an inactive object: the death completes at once, so the room still
        // counts it and can clear.
        DeathStart();
        DeathEnd();
    }
    if (!isEncountEnemy && hero) {
        if (hero->isOnHero12Passive)
            hero->Hero12PassiveResurrection();
        else if (!hero->HeroPassvie12())
            hero->UpdateHeroPassive12();
    }
}

engine::Routine EnemyStatus::DeadCoroutine() {
    DeathStart();
    // Bosses stay for 1 s and normal enemies for deadAnimTime; with server flag 13 set, bosses use
    // deadAnimTime too.
    const float wait = ServerFlag13() ? deadAnimTime : (enemyType != 0 ? 1.0f : deadAnimTime);
    co_await engine::WaitForSeconds{wait};
    DeathEnd();
}

// The room hears of the death at once, not after the animation. The split test compares the parent
// because the children find the same Split above them, and their deaths must not release the
// pieces again.
void EnemyStatus::DeathStart() {
    BattleStage* game = Game();
    StageInfo* room = stageInfo ? stageInfo.get() : (game ? game->currentStageInfo.get() : nullptr);
    if (room) room->OnEnemyDeath(*this);
    if (enemyController) enemyController->PlayDieAnimation();
    // A split enemy lets its children in where it fell.
    if (Split* split = GetComponentInParent<Split>(); split && split->parent.get() == this)
        split->SplitChildren();
}

// Last part of a death. Rewards and the kill count come before IsClearStage, so the clear check
// already sees them, and the object is switched off at the very end.
void EnemyStatus::DeathEnd() {
    if (enemyController) enemyController->DeadEnemyAfterAni();
    BattleStage* game = Game();
    const engine::Vector3 at = transform()->position();
    // Summoned enemies give no rewards and do not count as kills, yet the clear check below still
    // runs for them.
    if (game && !isSummoned) {
        // A split enemy without canDropSplit still makes this call, with false as the last
        // argument, but drops no item or heart.
        game->DropExp(at, enemyType != 0, isSplit ? canDropSplit : true);
        if (!isSplit || canDropSplit) {
            game->DropItem(at);
            DropHeart();
            if (PlayerStatus* hero = PlayerStatus::instance) {
                if (!IsTowerMode()) hero->HeroPassive2();
                hero->HeroPassive8();
            }
        }
        ++game->killEnemyCount;
    }
    if (game) game->IsClearStage();
    if (deathSmokeEffect) {
        engine::GameObject* smoke = engine::Instantiate(*deathSmokeEffect, engine::Vector3(at.x, 0.3f, at.z),
                                                        engine::Quaternion::identity);
        if (smoke && enemyType != 0) smoke->transform()->SetLocalScale(engine::Vector3(3.0f, 3.0f, 3.0f));
    }
    // Comes last because DeadCoroutine may be running this very call, and switching the object off
    // ends its coroutines.
    gameObject()->SetActive(false);
}

void EnemyStatus::DropHeart() {
    BattleStage* game = Game();
    if (!game) return;
    const engine::Vector3 at = transform()->position();
    if (IsTowerMode()) {
        // In the tower modes enemy 10000 alone leaves hearts, two of them, whatever its type.
        if (enemyId == 10000) {
            game->DropHeart(at);
            game->DropHeart(at);
        }
        return;
    }
    if (enemyType != 0) {
        game->DropHeart(at);
        game->DropHeart(at);
        const PlayerInfo* player = PlayerInfo::instance;
        const ServerFunctionAccount* server = ServerFunctionAccount::instance;
        // Entry 26 of the server flags hides the goods effect; a shorter list means it is shown.
        const bool hideGoods = server && server->serverFlags.size() > 26 && server->serverFlags[26];
        const int32_t mode = static_cast<int32_t>(BattleStage::Mode());
        if (player && player->Record().tutorial_index >= 6 && !hideGoods && mode >= 0 && mode <= 3)
            game->StartItemAcquireEffect(-99, 0, 0);
        return;
    }
    randomNum = engine::Random::Range(0.0f, 100.0f);
    // The rate is a percentage: 5 drops a heart in about one death of twenty, and 0 never drops
    // one.
    if (randomNum < static_cast<float>(game->healingBallDropRate)) game->DropHeart(at);
}

void EnemyStatus::DeadEnemyRimEffect() {
    ApplyRim(kWhite, 3.0f);
    if (!isHitEffectCor) StartCoroutine(HitEffectCoroutine());
    if (hitEffectPos && hitEffectPrefab) {
        // Placed under the root and not under hitEffectPos, whose object DeadEnemy has just
        // switched off and would hide the spark.
        engine::GameObject* spark = engine::Instantiate(*hitEffectPrefab, transform());
        if (spark) {
            const engine::Vector3 scale = hitEffectPos->localScale();
            // Keeps the proportions but brings x to 1: (2, 4, 2) becomes (1, 2, 1). An x of 0 is
            // skipped to avoid dividing by it.
            if (scale.x != 0.0f) spark->transform()->SetLocalScale(scale * (1.0f / scale.x));
            spark->transform()->SetPosition(hitEffectPos->position());
            engine::Destroy(spark, 0.5f);
        }
    }
}

void EnemyStatus::OffDeadEffect() {
    Show(deadEffect, false);
}

// ---- status effects ----

void EnemyStatus::StartFire(int32_t dmg) {
    StartCoroutine(FireDamageCoroutine(dmg));
}

void EnemyStatus::StartIce() {
    // The handle is kept so that SkillDamaged can end this freeze early.
    iceCoroutine = StartCoroutine(IceDamageCoroutine());
}

void EnemyStatus::StartPoison(int32_t dmg) {
    StartCoroutine(PoisonDamageCoroutine(dmg));
}

void EnemyStatus::StartShock() {
    StartCoroutine(elecEffectTimerCoroutine());
}

// Sets the enemy alight without a hit of its own. Raid mode and dead enemies are exempt, and a
// running burn is neither renewed nor strengthened.
void EnemyStatus::FireAttack(int32_t damage) {
    if (BattleStage::Mode() == GameMode::Raid || !living) return;
    if (!isFire) StartFire(damage);
}

void EnemyStatus::IceAttack() {
    if (BattleStage::Mode() == GameMode::Raid || !living) return;
    if (enemyType == 0 && !isIce) StartIce();
    SetRimEffect();
}

void EnemyStatus::PoisonAttack(int32_t damage) {
    if (BattleStage::Mode() == GameMode::Raid || !living) return;
    if (!isPoison) StartPoison(damage);
}

void EnemyStatus::Slow() {
    // isSlow keeps slows from stacking; a second one would halve the speed again.
    if (enemyType == 0 && living && !isSlow) StartCoroutine(SlowCoroutine());
}

void EnemyStatus::LockDebuff() {
    if (enemyType == 0 && living && !isLock) StartCoroutine(LockCoroutine());
}

void EnemyStatus::StunDebuff() {
    if (enemyType == 0 && living && !isStun) StartCoroutine(StunCoroutine());
}

engine::Routine EnemyStatus::FireDamageCoroutine(int32_t dmg) {
    isFire = true;
    Show(elementalEffects[0], true);
    if (SoundManager* sound = Sound()) sound->PlayElemental(0);
    // Seven ticks, the first after one interval and not at once. A further interval passes before
    // the flame goes out.
    for (int32_t tick = 0; tick < 7; ++tick) {
        co_await engine::WaitForSeconds{fireDotTime};
        const PlayerStatus* hero = PlayerStatus::instance;
        // With a fire bonus of 1 and an elementalDamageFactor of 0.2 the factor is 0.15 * 1.2 =
        // 0.18 of the base per tick.
        const float factor =
            hero ? hero->FireAddtionalDamage * 0.15f * (1.0f + hero->elementalDamageFactor) : 0.15f;
        // Code 3 makes this a tick: it cannot start a new burn, push through a dash or show a
        // spark.
        Damaged(engine::Vector3::zero, factor, dmg, 3, 1, false, 0.0f);
    }
    co_await engine::WaitForSeconds{fireDotTime};
    Show(elementalEffects[0], false);
    isFire = false;
    // Called after isFire is cleared, since it repaints the colour of whichever effect is still
    // active.
    ResetRimEffect();
}

engine::Routine EnemyStatus::IceDamageCoroutine() {
    // Two flags: iced holds the enemy still, isIce also covers the pause afterwards in which it
    // cannot be frozen again.
    isIce = true;
    iced = true;
    Show(elementalEffects[1], true);
    SetEnemyMoveSpeed(0.0f);
    SetEnemyAttackSpeed(0.0f);
    engine::NavMeshAgent* agent = enemyController ? enemyController->navMeshAgent.get() : nullptr;
    if (agent) {
        // Stopping is asked only of an enabled agent; a dash may have turned it off.
        if (agent->enabled()) agent->isStopped = true;
        agent->SetVelocity(engine::Vector3::zero);
    }
    const HeroInPlay who = CurrentHero();
    const float length = who.idx == 6 && who.star >= 2 ? iceTime2 : iceTime;
    co_await engine::WaitForSeconds{length};
    // Fetched again, because the controller or its agent may have gone during the wait.
    agent = enemyController ? enemyController->navMeshAgent.get() : nullptr;
    if (agent && agent->enabled()) agent->isStopped = false;
    Show(elementalEffects[1], false);
    // Must be cleared before the two calls below, which refuse a non-zero speed while the enemy is
    // iced.
    iced = false;
    SetEnemyMoveSpeed(1.0f);
    SetEnemyAttackSpeed(aniAttackSpeed);
    ResetRimEffect();
    co_await engine::WaitForSeconds{iceDelayTime};
    isIce = false;
}

engine::Routine EnemyStatus::PoisonDamageCoroutine(int32_t dmg) {
    isPoison = true;
    if (SoundManager* sound = Sound()) sound->PlayElemental(2);
    const HeroInPlay who = CurrentHero();
    // Hero 1 strengthens poison: with two stars and no other bonus a tick has the factor 1.2 * 0.3
    // = 0.36 instead of 0.3.
    const float f = who.idx == 1 ? (who.star >= 2 ? 1.2f : 1.1f) : 1.0f;
    // One tick at once, then one a second while the enemy lives; the death stops this sequence.
    while (living) {
        // Off and on again, so the effect plays anew with each tick.
        Show(elementalEffects[2], false);
        Show(elementalEffects[2], true);
        const PlayerStatus* hero = PlayerStatus::instance;
        const float factor =
            hero ? f * hero->PoisonAddtionalDamage * 0.3f * (1.0f + hero->elementalDamageFactor) : f * 0.3f;
        Damaged(engine::Vector3::zero, factor, dmg, 3, 3, false, 0.0f);
        co_await engine::WaitForSeconds{poisonTime};
    }
}

// Only the display and the isElec flag; the damage of a shock comes from ElectricityDamage.
engine::Routine EnemyStatus::elecEffectTimerCoroutine() {
    isElec = true;
    Show(elementalEffects[3], true);
    co_await engine::WaitForSeconds{elecTime};
    Show(elementalEffects[3], false);
    isElec = false;
    ResetRimEffect();
}

// An enemy alone within elecDis takes one hit of factor 0.5. With others near, each takes 0.2,
// this enemy included. At bonus 1 that is 0.5 for one target, but 0.2 each, 0.6 together, for
// three.
void EnemyStatus::ElectricityDamage(int32_t dmg) {
    const PlayerStatus* hero = PlayerStatus::instance;
    // Without a hero the bonus is neutral, so the chain still deals its share.
    const float bonus = hero ? hero->ElecAddtionalDamage * (1.0f + hero->elementalDamageFactor) : 1.0f;
    BattleStage* game = Game();
    StageInfo* room = stageInfo ? stageInfo.get() : (game ? game->currentStageInfo.get() : nullptr);
    if (!room) {
        // An enemy outside any room is alone in its chain.
        Damaged(engine::Vector3::zero, bonus * 0.5f, dmg, 3, 4, false, 0.0f);
        return;
    }
    const engine::Vector3 at = transform()->position();
    auto near = [&](const BattleEnemy* e) {
        return e && e->living && e->gameObject()->activeInHierarchy() &&
               engine::Vector3::Distance(e->transform()->position(), at) < elecDis;
    };
    int32_t count = 0;
    for (const auto& e : room->enemyList) {
        // Only one or more than one matters, so the count stops at two.
        if (near(e.get()) && ++count >= 2) break;
    }
    // The struck ones are taken first: the nested hits may end lives and change who is near.
    std::vector<engine::Ref<BattleEnemy>> struck;
    for (const auto& e : room->enemyList)
        if (near(e.get())) struck.push_back(e);
    for (const auto& e : struck) {
        // An earlier hit of this loop may have removed the enemy behind the reference.
        if (!e) continue;
        if (count == 1 && e.get() == this) {
            Damaged(engine::Vector3::zero, bonus * 0.5f, dmg, 3, 4, false, 0.0f);
            return;
        }
        e->Damaged(engine::Vector3::zero, bonus * 0.2f, dmg, 3, 4, false, 0.0f);
    }
}

engine::Routine EnemyStatus::SlowCoroutine() {
    isSlow = true;
    // The agent has its own speed field, so the halved value is copied to it below.
    currentMoveSpeed *= 0.5f;
    Show(slowEffect, true);
    if (enemyController && enemyController->navMeshAgent) {
        enemyController->navMeshAgent->speed = currentMoveSpeed;
        enemyController->navMeshAgent->SetVelocity(engine::Vector3::zero);
    }
    const PlayerStatus* hero = PlayerStatus::instance;
    // Skill 38 at level 2 or higher adds one second.
    const float length = slowTime + (SkillLevel(hero, 38) >= 2 ? 1.0f : 0.0f);
    co_await engine::WaitForSeconds{length};
    // Restored from moveSpeed and not by doubling, so no rounding or other change is carried on.
    currentMoveSpeed = moveSpeed;
    if (enemyController && enemyController->navMeshAgent) {
        enemyController->navMeshAgent->speed = currentMoveSpeed;
        enemyController->navMeshAgent->SetVelocity(engine::Vector3::zero);
    }
    isSlow = false;
    Show(slowEffect, false);
}

engine::Routine EnemyStatus::LockCoroutine() {
    isLock = true;
    // locked stops walking through a speed of 0, but Update does not test it as it does iced and
    // stunned, so a locked enemy may still attack. isLock lasts lockDelayTime longer and refuses a
    // new lock in that time.
    locked = true;
    currentMoveSpeed = 0.0f;
    // Created on the first lock and then only shown and hidden.
    if (!lockEffect) {
        const PlayerStatus* hero = PlayerStatus::instance;
        if (hero && hero->heroPassiveEffect) lockEffect = MakeEffect(hero->heroPassiveEffect, false);
    }
    Show(lockEffect, true);
    if (enemyController && enemyController->navMeshAgent) {
        enemyController->navMeshAgent->speed = 0.0f;
        enemyController->navMeshAgent->SetVelocity(engine::Vector3::zero);
    }
    co_await engine::WaitForSeconds{lockTime};
    currentMoveSpeed = moveSpeed;
    if (enemyController && enemyController->navMeshAgent) {
        enemyController->navMeshAgent->speed = currentMoveSpeed;
        enemyController->navMeshAgent->SetVelocity(engine::Vector3::zero);
    }
    Show(lockEffect, false);
    locked = false;
    co_await engine::WaitForSeconds{lockDelayTime};
    isLock = false;
}

// Built like the freeze and with the same two durations, but with its own flags: stunned holds the
// enemy, isStun also covers the pause before the next stun.
engine::Routine EnemyStatus::StunCoroutine() {
    isStun = true;
    stunned = true;
    SetEnemyMoveSpeed(0.0f);
    SetEnemyAttackSpeed(0.0f);
    engine::NavMeshAgent* agent = enemyController ? enemyController->navMeshAgent.get() : nullptr;
    if (agent) {
        if (agent->enabled()) agent->isStopped = true;
        agent->SetVelocity(engine::Vector3::zero);
    }
    if (!stunEffect) {
        const PlayerStatus* hero = PlayerStatus::instance;
        if (hero && hero->heroPassiveEffect) stunEffect = MakeEffect(hero->heroPassiveEffect, true);
    }
    Show(stunEffect, true);
    if (SoundManager* sound = Sound()) sound->PlayHeroSkin18Passive();
    co_await engine::WaitForSeconds{iceTime};
    agent = enemyController ? enemyController->navMeshAgent.get() : nullptr;
    if (agent && agent->enabled()) agent->isStopped = false;
    // Cleared first, for the same reason as iced at the end of a freeze.
    stunned = false;
    SetEnemyMoveSpeed(1.0f);
    SetEnemyAttackSpeed(aniAttackSpeed);
    Show(stunEffect, false);
    co_await engine::WaitForSeconds{iceDelayTime};
    isStun = false;
}

void EnemyStatus::SetEnemyMoveSpeed(float value) {
    // Zero always passes, so any effect can stop the enemy. A freeze that ends during a stun
    // cannot set the animation going again, because the stun's flag is still up.
    if (value != 0.0f && (iced || stunned)) return;
    if (enemyController) enemyController->SetMoveSpeed(value);
}

void EnemyStatus::SetEnemyAttackSpeed(float value) {
    if (value != 0.0f && (iced || stunned)) return;
    if (enemyController) enemyController->SetAttackSpeed(value);
}

void EnemyStatus::HitEffect(int32_t code, int32_t elemental) {
    (void)elemental;
    // Ticks come often and show no spark, only the rim colour.
    if (code != 3 && hitEffectPrefab) {
        engine::GameObject* spark =
            engine::Instantiate(*hitEffectPrefab, hitEffectPos ? hitEffectPos.get() : transform());
        if (spark) engine::Destroy(spark, 0.5f);
    }
    SetRimEffect();
}

void EnemyStatus::SetRimEffect() {
    if (!living) return;
    const BattleStage* game = Game();
    auto colour = [game](size_t entry) {
        // Falls back to white when no stage is running or its colour list is too short.
        return game && entry < game->colors.size() ? game->colors[entry] : kWhite;
    };
    // One colour at a time, in the order shock, freeze, fire, poison. These stay until their
    // effect ends and calls ResetRimEffect; the plain white flash is taken back after
    // basicHitTime.
    if (isElec) {
        ApplyRim(colour(5), 3.0f);
    } else if (iced) {
        ApplyRim(colour(3), 3.0f);
    } else if (isFire) {
        ApplyRim(colour(2), 3.0f);
    } else if (isPoison) {
        ApplyRim(colour(4), 3.0f);
    } else {
        ApplyRim(kWhite, 3.0f);
        if (!isHitEffectCor) StartCoroutine(HitEffectCoroutine());
    }
}

void EnemyStatus::ResetRimEffect() {
    if (living) {
        if (isElec || iced || isFire || isPoison)
            SetRimEffect();
        else
            ApplyRim(kWhite, 1.0f);
        return;
    }
    // A dead enemy's renderers go back to their materials.
    materialPropertyBlock.SetColor("_RimColor", kWhite);
    materialPropertyBlock.SetFloat("_RimPower", 1.0f);
    // Passing null takes the property block off the renderer, outline entries included.
    for (const auto& mesh : myMeshes)
        if (mesh) mesh->SetPropertyBlock(nullptr);
}

engine::Routine EnemyStatus::HitEffectCoroutine() {
    // A hit during the flash starts no second timer, so the flash ends basicHitTime after the
    // first one.
    isHitEffectCor = true;
    co_await engine::WaitForSeconds{basicHitTime};
    ResetRimEffect();
    isHitEffectCor = false;
}

// Changes only the rim entries; an outline set earlier stays in the shared block and is applied
// again with it.
void EnemyStatus::ApplyRim(const engine::Color& color, float power) {
    materialPropertyBlock.SetColor("_RimColor", color);
    materialPropertyBlock.SetFloat("_RimPower", power);
    ApplyBlock();
}

void EnemyStatus::ApplyBlock() {
    for (const auto& mesh : myMeshes)
        if (mesh) mesh->SetPropertyBlock(materialPropertyBlock);
}

engine::GameObject* EnemyStatus::MakeEffect(const engine::Prefab* prefab, bool atEffectPos) {
    // A null result is fine for the callers, since Show ignores empty references.
    if (!prefab) return nullptr;
    engine::Transform* parent = atEffectPos && hitEffectPos ? hitEffectPos.get() : transform();
    return engine::Instantiate(*prefab, parent);
}

// ---- markers ----

void EnemyStatus::SetTargetMark() {
    if (isTarget) return;
    isTarget = true;
    Show(targetMark, true);
    SetOutLineEffect(0);
}

void EnemyStatus::UnsetTargetMark() {
    if (!isTarget) return;
    // Must be cleared before ResetOutLineEffect, which would otherwise paint the target's red
    // again.
    isTarget = false;
    Show(targetMark, false);
    ResetOutLineEffect();
}

void EnemyStatus::SetJumpTarget() {
    isJumpTarget = true;
    Show(jumpAttackTargetMark, true);
}

void EnemyStatus::UnsetJumpTarget() {
    isJumpTarget = false;
    Show(jumpAttackTargetMark, false);
}

// Index 0 is the target's red, refused while the enemy is invincible, and 1 a yellow warning,
// which is not refused. Another index only widens the outline and keeps its colour.
void EnemyStatus::SetOutLineEffect(int32_t idx) {
    if (!hasOutLine) return;
    if (idx == 0) {
        if (isInvincibility) return;
        materialPropertyBlock.SetColor("_OutlineColor", kTargetRed);
    } else if (idx == 1) {
        materialPropertyBlock.SetColor("_OutlineColor", kWarningYellow);
    }
    // Computed from the stored default, so repeated calls do not widen it further.
    materialPropertyBlock.SetFloat("_OutlineWidth", 2.0f * defaultOutLineWidth);
    ApplyBlock();
}

void EnemyStatus::ResetOutLineEffect() {
    // While the enemy is invincible its outline is left as it is. A target falls back to red
    // instead of the default colour.
    if (!hasOutLine || isInvincibility) return;
    if (isTarget) {
        SetOutLineEffect(0);
        return;
    }
    materialPropertyBlock.SetColor("_OutlineColor", defaultOutLineColor);
    materialPropertyBlock.SetFloat("_OutlineWidth", defaultOutLineWidth);
    ApplyBlock();
}

void EnemyStatus::PlayBuffEffect(int32_t type) {
    // The sign is tested before the cast, which would turn a negative type into a huge index.
    if (type < 0 || static_cast<size_t>(type) >= buffEffects.size() || !buffEffects[type]) return;
    StartCoroutine(BuffEffectCoroutine(type));
}

engine::Routine EnemyStatus::BuffEffectCoroutine(int32_t type) {
    Show(buffEffects[static_cast<size_t>(type)], true);
    co_await engine::WaitForSeconds{2.0f};
    Show(buffEffects[static_cast<size_t>(type)], false);
}

void EnemyStatus::OnHeroSkin22() {
    if (!skin22Effect) {
        const PlayerStatus* hero = PlayerStatus::instance;
        if (hero && hero->heroSkinEffect) skin22Effect = MakeEffect(hero->heroSkinEffect, true);
    }
    if (skin22Effect) {
        const engine::Vector3 at = transform()->position();
        // Laid just above the ground under the enemy, whatever height the effect's parent has.
        skin22Effect->transform()->SetPosition(engine::Vector3(at.x, 0.03f, at.z));
    }
    StartCoroutine(Skin22Coroutine());
}

engine::Routine EnemyStatus::Skin22Coroutine() {
    Show(skin22Effect, true);
    // HitInputOf passes this flag on as the mark, so for 5 s each hit on the enemy is computed as
    // marked.
    isOnSkin22 = true;
    co_await engine::WaitForSeconds{5.0f};
    isOnSkin22 = false;
    Show(skin22Effect, false);
}

void EnemyStatus::OffHeroSkin22() {
    isOnSkin22 = false;
    Show(skin22Effect, false);
}

void EnemyStatus::OnHero20ActiveEffect() {
    // An orignDamage of -1 means the weakening is off. Without this test a second call would store
    // the reduced damage as the original.
    if (!living || orignDamage != -1) return;
    orignDamage = damage;
    // Cuts the damage to 70 percent and drops the fraction: 100 becomes 70, 15 becomes 10.
    damage = Saturate(static_cast<double>(damage) * 0.7);
    if (!hero20ActiveEffect) {
        const PlayerStatus* hero = PlayerStatus::instance;
        if (hero && hero->heroPassiveEffect) {
            hero20ActiveEffect = MakeEffect(hero->heroPassiveEffect, true);
            if (hero20ActiveEffect) {
                const engine::Vector3 at = transform()->position();
                hero20ActiveEffect->transform()->SetPosition(engine::Vector3(at.x, 0.03f, at.z));
            }
        }
    }
    Show(hero20ActiveEffect, true);
    if (myHpBar) myHpBar->OnDebuffImage(20);
}

void EnemyStatus::OffHero20ActiveEffect() {
    if (orignDamage == -1) return;
    Show(hero20ActiveEffect, false);
    // Puts the stored value back instead of dividing by 0.7, which could not recover the dropped
    // fraction.
    damage = orignDamage;
    orignDamage = -1;
    if (myHpBar) myHpBar->OffDebuffImage();
}
