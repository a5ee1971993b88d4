#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/rendering/material_property_block.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/hit_math.h"

namespace engine {
class Collider;
class Renderer;
class Transform;
}  // namespace engine

class EnemyController;
class HpBar;
class StageInfo;

// An enemy's status: its numbers, its kind flags, its health bar and its room; the only way the hero's side
// hurts an enemy (Damaged), the enemy's timed status effects and markers, and its death with the drops.
// The stage sets damage and health when the room is entered (or a summoner sets them), makes some enemies
// elite and binds the health bar.
class EnemyStatus : public BattleEnemy {
public:
    int32_t enemyAttackType = 0;   // 0 melee, 1 ranged
    int32_t enemyMoveType = 0;     // not read
    int32_t enemyPatternType = 0;  // 0 and 1 direct pattern, 2 and more random pattern
    bool isSimple = false;         // passed to the hero's damage intake on contact
    float knockbackDis = 0.0f;     // push distance of a hit
    int32_t dashCount = 0;         // used by dashing enemies
    bool canHeadShot = true;       // a head shot is possible only until the first hit
    int32_t calcNum = 0;           // the damage of the hit being computed
    float randomNum = 0.0f;        // the last roll
    bool isRage = false;           // a boss's rage, used by boss controllers
    int32_t elementalDef = 0;  // the element an elite resists: 0 none, 1 fire, 2 ice, 3 poison, 4 electricity
    // The split enemy a child came from (unset for every other enemy).
    engine::Ref<EnemyStatus> splitParent;
    engine::Ref<EnemyController> enemyController;

    // Effect objects per element: 0 burn, 1 freeze, 2 poison, 3 shock.
    std::array<engine::Ref<engine::GameObject>, 4> elementalEffects;
    engine::Ref<engine::GameObject> targetMark, jumpAttackTargetMark;
    engine::Ref<engine::GameObject> slowEffect, lockEffect, stunEffect, skin22Effect, hero20ActiveEffect;
    std::vector<engine::Ref<engine::GameObject>> buffEffects;
    // Where hit sparks and effects attach.
    engine::Ref<engine::Transform> hitEffectPos;
    // The hit spark made at each hit, and the smoke left where the enemy fell.
    const engine::Prefab* hitEffectPrefab = nullptr;
    const engine::Prefab* deathSmokeEffect = nullptr;
    engine::Ref<engine::Collider> myCollider;  // the body, switched off at death
    std::vector<engine::Ref<engine::Renderer>> myMeshes;

    // Waits of the effects, in seconds.
    float slowTime = 1.0f;
    float lockTime = 2.0f;
    float lockDelayTime = 3.0f;
    float fireDotTime = 0.25f;
    float iceTime = 2.0f;
    float iceTime2 = 3.0f;
    float iceDelayTime = 3.0f;
    float poisonTime = 1.0f;
    float elecTime = 0.2f;
    float basicHitTime = 0.1f;
    float deadAnimTime = 0.35f;
    float magicBallRemainDelay = 0.5f;
    float elecDis = 3.0f;  // radius of the electric chain
    engine::CoroutineHandle iceCoroutine;

    // The rim and outline colouring applied to every renderer of myMeshes.
    engine::MaterialPropertyBlock materialPropertyBlock;
    bool isHitEffectCor = false;
    float defaultOutLineWidth = 0.0f;
    engine::Color defaultOutLineColor;
    bool hasOutLine = false;
    bool isTarget = false;             // the hero's current target
    bool isJumpTarget = false;         // the target of an armed jump attack
    bool isOnSkin22 = false;           // hero skin 22's mark
    int32_t orignDamage = -1;          // damage before hero 20's weakening, -1 when not weakened
    bool canDamagedBallRemain = true;  // gate of lingering-area hits

    // Damage intake of every hero hit. _dir is the push direction, _a the hit's damage factor, _dmg the base
    // damage, _playerAttackType the hit code (0 basic, 1 jump attack, 2 elemental, 3 tick, 4 skill,
    // 5 explosion, 6 lingering area, 7 ultimate), _elemental the element (0 none, 1 fire, 2 ice, 3 poison,
    // 4 electricity), _isCri a critical forced by the caller and _criFactor extra critical chance in percent
    // points. Refused on a jumping or dead enemy, while a panel or the pause is open and after the hero's
    // death.
    void Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                 int32_t _elemental, bool _isCri, float _criFactor) override;
    // The death: runs once; the drops and the room's clear test follow in DeadCoroutine.
    virtual void DeadEnemy();
    // The death sequence: the death animation, the drops, the kill count, the clear test.
    virtual engine::Routine DeadCoroutine();

    // The ice nova's hit: an ice hit ends a running freeze so that it can freeze anew.
    void SkillDamaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                      int32_t _elemental, bool _isCri) override;
    // Starts one element's effect as if a hit of that element had landed (not the resisted element).
    void EnemyElementalDamaged(int32_t _elemental, int32_t _dmg);
    // Makes the enemy elite: shield on, 1.2 x size, a wider hit width, an elemental defence (none with 50
    // percent, else 1 to 4) and the stage's elite aura.
    void SetElite();
    // The hero in play's part in every hit: its record's hero and attack type, its status's factors.
    static HeroFactors HeroHitFactors();
    // Closes the lingering-area gate for magicBallRemainDelay seconds, when it is open.
    void StartMagicBallRemainCoroutine() override;
    engine::Routine MagicBallRemainCoroutine();
    // The enemy status behind a room's listed enemy (every enemy a room lists is one).
    static EnemyStatus* Of(BattleEnemy* enemy) { return static_cast<EnemyStatus*>(enemy); }
    static const EnemyStatus* Of(const BattleEnemy* enemy) { return static_cast<const EnemyStatus*>(enemy); }
    void SetHpBar(HpBar* bar, int32_t idx);
    // Keeps what a hit did and tells the HUD.
    void ReportHit(const Hit& hit);
    // The stage's name for the death.
    void Die() { DeadEnemy(); }
    // Hearts of a kill: two for a boss, else the stage's heart chance; in the tower modes only enemy 10000.
    void DropHeart();
    // The white flash of the death and a last spark.
    void DeadEnemyRimEffect();
    void OffDeadEffect();

    // ---- status effects ----
    // Element effects without a hit (ultimates, curved bullets); nothing in the raid.
    void FireAttack(int32_t damage) override;
    void IceAttack() override;
    void PoisonAttack(int32_t damage) override;
    // The jump attack's slow of a normal enemy.
    void Slow() override;
    void LockDebuff();
    void StunDebuff();
    // The electric chain around this enemy.
    void ElectricityDamage(int32_t dmg);
    // The hit spark (not for ticks) and the rim flash.
    void HitEffect(int32_t code, int32_t elemental);
    void SetRimEffect();
    void ResetRimEffect();
    // Animation rates: 0 always applies, any other value waits while the enemy is frozen or stunned.
    void SetEnemyMoveSpeed(float value);
    void SetEnemyAttackSpeed(float value);

    // ---- markers ----
    void SetTargetMark() override;
    void UnsetTargetMark() override;
    void SetJumpTarget() override;
    void UnsetJumpTarget() override;
    // idx 0 red (the hero's target), 1 yellow (a boss's wind-up), other values keep the colour.
    void SetOutLineEffect(int32_t idx);
    void ResetOutLineEffect();
    void PlayBuffEffect(int32_t type);
    void OnHeroSkin22() override;
    void OffHeroSkin22();
    void OnHero20ActiveEffect() override;
    void OffHero20ActiveEffect() override;
    int32_t GetOriginDamage() const { return orignDamage; }
    void SetInvincibility(bool flag) { isInvincibility = flag; }

protected:
    // This enemy's part of a hit (its kind, its freeze and mark) with the hit's own values; the intake adds
    // the base value and what its rules need.
    HitInput HitInputOf(int32_t code, int32_t element, float factor, bool isCri, float criFactor,
                        bool inAura) const;
    // The hit's figure by the engine's generator; the last roll is kept in randomNum.
    HitResult RollHit(const HitInput& in, const HeroFactors& hero);

    void Awake() override;

    engine::Routine FireDamageCoroutine(int32_t dmg);
    engine::Routine IceDamageCoroutine();
    engine::Routine PoisonDamageCoroutine(int32_t dmg);
    engine::Routine elecEffectTimerCoroutine();
    engine::Routine SlowCoroutine();
    engine::Routine LockCoroutine();
    engine::Routine StunCoroutine();
    engine::Routine HitEffectCoroutine();
    engine::Routine Skin22Coroutine();
    engine::Routine BuffEffectCoroutine(int32_t type);
    // The death sequence's steps before and after its wait.
    void DeathStart();
    void DeathEnd();
    void StartFire(int32_t dmg);
    void StartIce();
    void StartPoison(int32_t dmg);
    void StartShock();
    // The rim values on every renderer.
    void ApplyRim(const engine::Color& color, float power);
    void ApplyBlock();
    // Creates an effect once from a template under hitEffectPos (or the enemy).
    engine::GameObject* MakeEffect(const engine::Prefab* prefab, bool atEffectPos);
};
