// The hero's basic attacks and jump attack: the animation events that swing, loose arrows and cast
// magic balls, the shots taken from the pools, and the arming, flight and landing of the jump attack.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/rendering/particle_system.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/hero_passive_objects.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_arrow.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_curve_bullet.h"
#include "game/hero/player_landing_effects.h"
#include "game/hero/player_magic_ball.h"
#include "game/hero/player_magic_ball_split.h"
#include "game/hero/player_status.h"
#include "game/hero/player_sword.h"

namespace {

using State = CharacterStatus::CharacterState;

// The pool sizes made on the first frame.
constexpr int32_t kPoolSize = 5;
constexpr float kArrowSpeed = 45.0f;
// The layers that block the landing side of a jump attack.
constexpr int32_t kJumpBlockLayers = (1 << 4) | (1 << 9) | (1 << 19);
// The longest a jump attack waits for its animation's end event after the flight.
constexpr float kJumpEndLimit = 1.0f;

BattleStage* Stage() {
    return BattleStage::Current();
}

void PlayAttackSound() {
    if (SoundManager::instance) SoundManager::instance->PlayAttack();
}

// Returns 0 when there is no record or no entry for the current hero, so star checks such as "at
// least 2" fall to the lower tier instead of failing.
int32_t HeroStarsOf(const PlayerInfo* record) {
    const userHeroInfo* hero = record ? record->Hero(record->Record().currentHeroIdx) : nullptr;
    return hero ? hero->heroStar : 0;
}

// Makes the effect as an inactive child of parent, with the offset taken in the parent's local
// space. Returns null when the prefab can't be loaded, and callers store that null as it is, so
// readers of the effect array must check the entry as well as the index.
engine::GameObject* MakeEffect(const std::string& path, engine::Transform* parent,
                               const engine::Vector3& at) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::Instantiate(*prefab, parent);
    made->transform()->SetLocalPosition(at);
    made->SetActive(false);
    return made;
}

}  // namespace

// ---- first frame ----

void PlayerController::InitAttacks(int32_t weapon) {
    // The attack class decides which pools and effects are built: 1 sets up the sword and two
    // swing effects, 2 the arrows and a muzzle effect, 3 the magic balls. With another class just
    // the effect array is cleared.
    const int32_t attackClass = PlayerInfo::AttackTypeOfWeapon(weapon);
    const int32_t hero = CurrentHero();
    playerAttackEffectArr.clear();
    if (attackClass == 1) {
        if (weaponModel) sword = weaponModel->GetComponentInChildren<PlayerSword>();
        // The sword stays disabled between attacks; Swing enables it and EndSwing disables it
        // again.
        if (sword) sword->SetEnabled(false);
        const bool own = hero == 15 || hero == 20;
        // Order matters: this entry is index 0, played by MeleeAttack1, and the next is index 1,
        // played by MeleeAttack2. A failed load still takes its slot, so the second effect never
        // slides into the first one's place.
        playerAttackEffectArr.push_back(
            MakeEffect(own ? "Effects/Sword_Attack_eff_15_1" : "Effects/Sword_Attack_eff_1", transform(),
                       engine::Vector3(0.0f, 1.0f, 0.36f)));
        playerAttackEffectArr.push_back(
            MakeEffect(own ? "Effects/Sword_Attack_eff_15_2" : "Effects/Sword_Attack_eff_2", transform(),
                       engine::Vector3(0.0f, 1.0f, 0.56f)));
        // An existing manager is kept and not made twice, but Init below still runs on it, so the
        // choice of effect set follows the current hero.
        if (!jumpAttackEffectManager) {
            if (const engine::Prefab* prefab =
                    engine::Resources::LoadPrefab("Effects/JumpAttackEffectManager")) {
                engine::GameObject* made =
                    engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
                jumpAttackEffectManager = made ? made->GetComponent<JumpAttackEffectManager>() : nullptr;
            }
        }
        if (jumpAttackEffectManager) jumpAttackEffectManager->Init(own ? 1 : 0);
        return;
    }
    if (attackClass == 2) {
        playerProjectile = engine::Resources::LoadPrefab(hero == 21   ? "Items/Arrow_21"
                                                         : hero == 16 ? "Items/Arrow_16"
                                                                      : "Items/Arrow");
        if (playerProjectile) {
            for (int32_t k = 0; k < kPoolSize; ++k) {
                engine::GameObject* made = engine::Instantiate(*playerProjectile, engine::Vector3::zero,
                                                               engine::Quaternion::identity);
                // Pooled arrows wait inactive. ShootPlayerArrow finds a free one by its isUsed
                // flag, not by whether its object is active.
                made->SetActive(false);
                playerArrowList.emplace_back(made->GetComponent<PlayerArrow>());
            }
        }
        engine::GameObject* muzzle =
            MakeEffect("Effects/Arrow_Attack_eff", transform(), engine::Vector3(0.0f, 1.35f, 1.5f));
        // The muzzle object goes into slot 0 even when null. LongDistanceAttack activates that
        // slot and separately plays the particle system cached on the next line.
        playerAttackEffectArr.push_back(muzzle);
        if (muzzle) playerAttackEffect = muzzle->GetComponent<engine::ParticleSystem>();
        return;
    }
    if (attackClass != 3) return;
    playerProjectile = engine::Resources::LoadPrefab(hero == 14 ? "Items/MagicBall_P" : "Items/MagicBall");
    // Sized here so that index 0 exists before the first cast. The magic attack writes and reads
    // slot 0 alone.
    spawnPosList.assign(2, engine::Vector3::zero);
    spawnDir.assign(2, engine::Vector3::zero);
    if (playerProjectile) {
        for (int32_t k = 0; k < kPoolSize; ++k) {
            engine::GameObject* made =
                engine::Instantiate(*playerProjectile, engine::Vector3::zero, engine::Quaternion::identity);
            made->SetActive(false);
            playerMagicBallList.emplace_back(made->GetComponent<PlayerMagicBall>());
        }
    }
    if (hero == 14) {
        const PlayerInfo* record = PlayerInfo::instance;
        const userHeroInfo* owned = record ? record->Hero(hero) : nullptr;
        // The skin is read once, while the pool is built, and the chosen prefab is kept in the
        // member so FireCurveBullets can grow the pool with the same kind of bullet.
        playerCurveBullet = engine::Resources::LoadPrefab(
            owned && owned->heroSkin == 19 ? "Items/CurveBulelt_14_2" : "Items/CurveBulelt_14");
        if (playerCurveBullet) {
            for (int32_t k = 0; k < kPoolSize; ++k) {
                engine::GameObject* made = engine::Instantiate(*playerCurveBullet, engine::Vector3::zero,
                                                               engine::Quaternion::identity);
                made->SetActive(false);
                playerCurveBullets.emplace_back(made->GetComponent<PlayerCurveBullet>());
            }
        }
    }
}

// ---- melee swings ----

void PlayerController::Swing(size_t effect) {
    // An animation event can arrive after the hero has left the attack state. It is then dropped
    // whole: no sound, no effect, no attack counted, and movement is not locked.
    if (!playerStatus || playerStatus->state != State::Attack) return;
    PlayAttackSound();
    if (effect < playerAttackEffectArr.size() && playerAttackEffectArr[effect])
        playerAttackEffectArr[effect]->SetActive(true);
    playerStatus->UpdateAttackCount();
    // Locks the hero in place for the swing. EndSwing releases it, so a swing animation needs both
    // of its events.
    canRotate = canMove = false;
    if (sword) {
        // A swing that starts while the last one is still enabled counts afresh.
        sword->SetEnabled(false);
        sword->SetEnabled(true);
    }
    const int32_t hero = CurrentHero();
    // The false marks an ordinary swing; the landing of the jump attack makes the same calls with
    // true.
    if (hero == 20) playerStatus->UpdateHeroActive20(false);
    if (hero == 15) playerStatus->UpdateHeroActive15(false);
    if (hero == 10) HeroPassive10();
    if (HasSkill(71)) Skill71();
}

// Unlike Swing, this does not check the state. The end event must release the movement lock and
// disable the sword even if the hero stopped attacking halfway through the swing.
void PlayerController::EndSwing(size_t effect) {
    if (effect < playerAttackEffectArr.size() && playerAttackEffectArr[effect])
        playerAttackEffectArr[effect]->SetActive(false);
    canRotate = canMove = true;
    if (sword) sword->SetEnabled(false);
}

void PlayerController::MeleeAttack1() {
    Swing(0);
}

void PlayerController::EndMeleeAttack1() {
    EndSwing(0);
}

void PlayerController::MeleeAttack2() {
    Swing(1);
}

void PlayerController::EndMeleeAttack2() {
    EndSwing(1);
}

// ---- ranged volleys ----

void PlayerController::SetLongDistanceAttackPos() {
    // First half of a ranged attack: it locks movement and records where each arrow will start and
    // point. LongDistanceAttack, the second half, fires from these recorded values and does not
    // look at the spawn points again.
    if (!playerStatus || playerStatus->state != State::Attack) return;
    canRotate = canMove = false;
    // Both lists are rebuilt for each attack and filled in pairs, so entry i of one belongs to
    // entry i of the other.
    spawnPosList.clear();
    spawnDir.clear();
    for (size_t i = 0; i < spawnPos.size(); ++i) {
        const engine::Transform* point = spawnPos[i].get();
        if (!point) continue;
        // Skill 47 turns the first spawn point into two parallel arrows 0.3 apart. With the side
        // axis along x and the point at x = 2, they start at 2.15 and 1.85. The axis is the
        // forward of spawnPos[3] when that exists, otherwise the point's own right.
        if (i == 0 && HasSkill(47)) {
            const engine::Vector3 side =
                spawnPos.size() > 3 && spawnPos[3] ? spawnPos[3]->forward() * 0.15f : point->right() * 0.15f;
            spawnPosList.push_back(point->position() + side);
            spawnDir.push_back(point->forward());
            spawnPosList.push_back(point->position() - side);
            spawnDir.push_back(point->forward());
        } else if (point->gameObject()->activeInHierarchy()) {
            // The other points add an arrow just while their objects are active, so switching a
            // spawn point's object on or off changes the size of the volley.
            spawnPosList.push_back(point->position());
            spawnDir.push_back(point->forward());
        }
    }
}

void PlayerController::LongDistanceAttack() {
    if (!playerStatus) return;
    // canMove doubles as the sign that SetLongDistanceAttackPos ran: that step sets it to false.
    // If it is true here, or the state has changed, the shot is dropped and the hero is freed, so
    // stale spawn positions are not fired.
    if (playerStatus->state != State::Attack || canMove) {
        canRotate = canMove = true;
        return;
    }
    const int32_t hero = CurrentHero();
    // Chosen once per attack and kept in a member, so both volleys of a double shot carry the same
    // id. Heroes other than 16 and 21 use -1.
    projectileId = hero == 16 || hero == 21 ? playerStatus->GetCheckArrIdx() : -1;
    playerStatus->UpdateAttackCount();
    if (!playerAttackEffectArr.empty() && playerAttackEffectArr[0]) playerAttackEffectArr[0]->SetActive(true);
    if (playerAttackEffect) playerAttackEffect->Play();
    if (!spawnPosList.empty()) {
        // From level 2 of skill 51 the attack fires twice. The coroutine then releases the
        // movement lock itself after the second volley; a single volley releases it right here.
        if (playerStatus->playerSkills[51] >= 2) {
            StartCoroutine(DoubleVolley());
        } else {
            FireVolley();
            canRotate = canMove = true;
        }
    }
    // A roll of 29 or lower fires the extra bullet. It is rolled once per attack, not once per
    // arrow or volley.
    if (hero == 21 && hero21Passive && engine::Random::Range(0, 100) <= 29)
        hero21Passive->ShootPassiveBullet();
}

// Fires the same recorded positions twice, 0.05 seconds apart. The lock is held across the wait,
// which keeps the hero from walking or turning between the volleys.
engine::Routine PlayerController::DoubleVolley() {
    FireVolley();
    co_await engine::WaitForSeconds(0.05f);
    FireVolley();
    canRotate = canMove = true;
}

// Plays one sound per volley however many arrows leave, so a double volley is heard twice. The
// loop stops at the shorter list, which keeps both indexes in range.
void PlayerController::FireVolley() {
    for (size_t i = 0; i < spawnPosList.size() && i < spawnDir.size(); ++i)
        ShootPlayerArrow(spawnPosList[i], spawnDir[i], projectileId);
    PlayAttackSound();
}

// Sets the flag and never clears it. With skill 17, counts divisible by 5 are critical (0, 5, 10);
// with skill 18, counts up to 3 are. Either condition is enough.
void PlayerController::MarkCritical(PlayerProjectile& shot) const {
    if (!playerStatus) return;
    if ((HasSkill(17) && playerStatus->attackCount17 % 5 == 0) ||
        (HasSkill(18) && playerStatus->attackCount18 <= 3))
        shot.criticalShot = true;
}

// Reuses the first free arrow in the pool, or makes a new one and adds it when all are in flight,
// so the pool grows to the largest number ever needed at once.
void PlayerController::ShootPlayerArrow(const engine::Vector3& position, const engine::Vector3& direction,
                                        int32_t arrowId) {
    if (!playerStatus) return;
    int32_t dmg = playerStatus->Damage;
    // The boost is a quarter more, cut down to a whole number: 101 damage becomes 126.25 and then
    // 126.
    if (CurrentHero() == 4 && playerStatus->HeroPassive4())
        dmg = static_cast<int32_t>(static_cast<float>(dmg) * 1.25f);
    PlayerArrow* shot = nullptr;
    for (const engine::Ref<PlayerArrow>& pooled : playerArrowList) {
        // The null check matters because the pool stores the result of GetComponent, which can be
        // empty.
        if (pooled && !pooled->isUsed) {
            shot = pooled.get();
            break;
        }
    }
    if (shot) {
        shot->isUsed = true;
        shot->gameObject()->SetActive(true);
        shot->transform()->SetPosition(position);
        shot->speed = kArrowSpeed;
        shot->UpdateDir(direction);
        shot->damage = dmg;
        shot->ResetWeapon();
        shot->SetArrowIdx(arrowId);
    } else {
        // Without a prefab and with no free arrow the shot is silently skipped; the rest of the
        // volley still goes on.
        if (!playerProjectile) return;
        engine::GameObject* made =
            engine::Instantiate(*playerProjectile, position, engine::Quaternion::identity);
        made->SetActive(true);
        shot = made->GetComponent<PlayerArrow>();
        if (!shot) return;
        // The new arrow joins the pool at once, marked as used, so the next arrow of the same
        // volley can't take it.
        playerArrowList.emplace_back(shot);
        shot->isUsed = true;
        shot->speed = kArrowSpeed;
        shot->UpdateDir(direction);
        shot->damage = dmg;
        shot->SetArrowIdx(arrowId);
    }
    if (HasSkill(49)) shot->SetReflectInfo();
    MarkCritical(*shot);
}

// ---- magic casts ----

void PlayerController::SetMagicAttackPos() {
    // First half of a magic attack: it fixes the aim points and the start position and locks
    // movement. MagicAttack fires later from these values.
    if (!playerStatus || playerStatus->state != State::Attack) return;
    // This copies a position, not the enemy, so the ball is aimed at where the target stood at
    // this moment. Without a target the previous targetPos stays in place.
    if (target) targetPos = target->transform()->position();
    // Skill 66: a second ball at the enemy nearest to the hero other than the target.
    isMultiyTarget = false;
    BattleStage* stage = Stage();
    if (HasSkill(66) && stage && stage->currentStageInfo && stage->currentStageInfo->livingEnemyCount > 1 &&
        target) {
        isMultiyTarget = false;
        // The second ball is considered only if the target is still in the stage's enemy list.
        if (stage->GetEnemyListIdx(target.get()) >= 0) {
            const engine::Vector3 at = transform()->position();
            // Distances are compared squared and on the ground plane, so 1000 means a limit of
            // about 31.6 units. An enemy 3 and 4 units away along the axes scores 25; one 32 units
            // away scores 1024 and is passed over.
            float best = 1000.0f;
            const BattleEnemy* second = nullptr;
            for (const engine::Ref<BattleEnemy>& ref : enemy) {
                const BattleEnemy* candidate = ref.get();
                if (!candidate || candidate == target.get() || !Qualifies(candidate)) continue;
                const engine::Vector3 to = candidate->transform()->position();
                const float x = to.x - at.x;
                const float z = to.z - at.z;
                const float d = x * x + z * z;
                if (d < best) {
                    best = d;
                    second = candidate;
                }
            }
            if (second) {
                isMultiyTarget = true;
                target2Pos = second->transform()->position();
            }
        }
    }
    canRotate = canMove = false;
    // Both lists need an element before index 0 is written below; an empty one would be accessed
    // out of range.
    if (spawnPosList.empty()) spawnPosList.assign(2, engine::Vector3::zero);
    if (spawnDir.empty()) spawnDir.assign(2, engine::Vector3::zero);
    if (!spawnPos.empty() && spawnPos[0]) {
        spawnPosList[0] = spawnPos[0]->position();
        spawnDir[0] = spawnPos[0]->forward();
    }
    // The cast sound belongs to this step and not to CastMagic, so a double cast is heard once,
    // unlike a double volley of arrows.
    PlayAttackSound();
}

void PlayerController::MagicAttack() {
    if (!playerStatus) return;
    // Same gate as for arrows: canMove being true means the preparing step did not run for this
    // attack, so nothing is cast and the hero is freed.
    if (playerStatus->state != State::Attack || canMove) {
        canRotate = canMove = true;
        return;
    }
    // 1.
    const int32_t hero = CurrentHero();
    // Held in a member so that both casts of a double cast use one id.
    projectileId = hero == 14 || hero == 19 ? playerStatus->GetCheckArrIdx() : -1;
    if (HasSkill(58)) skill58Time = 0.0f;
    playerStatus->UpdateAttackCount();
    // 2.
    if (HasSkill(60)) {
        // The coroutine releases the movement lock after its second cast. The steps further down
        // do not wait for it, so the curve bullets and skin effects are not delayed by the 0.05
        // seconds.
        StartCoroutine(DoubleCast());
    } else {
        CastMagic();
        canRotate = canMove = true;
    }
    // 3 to 5.
    if (hero == 14 && isOnHeroActive) FireCurveBullets();
    if (HasSkill(58) && playerStatus->isMagicDamageUp) playerStatus->ResetMagicBasicAttack();
    if (hero == 19 && hero_shot::CurrentSkin() == 23) HeroSkin23();
}

engine::Routine PlayerController::DoubleCast() {
    CastMagic();
    co_await engine::WaitForSeconds(0.05f);
    CastMagic();
    canRotate = canMove = true;
}

// One cast is one ball at the target, plus a second at target2Pos when SetMagicAttackPos found
// another enemy. With skill 60 as well, an attack therefore sends out four balls.
void PlayerController::CastMagic() {
    if (spawnPosList.empty() || spawnDir.empty()) return;
    ShootPlayerMagicBall(spawnPosList[0], spawnDir[0], projectileId);
    if (HasSkill(66) && isMultiyTarget)
        ShootPlayerMagicBall2(spawnPosList[0], target2Pos - spawnPosList[0], projectileId);
}

void PlayerController::ShootPlayerMagicBall(const engine::Vector3& position, const engine::Vector3& direction,
                                            int32_t ballId) {
    // This and ShootPlayerMagicBall2 differ just in the aim point they pass on; pooling and damage
    // are shared in ShootMagicBallAt.
    ShootMagicBallAt(position, direction, ballId, targetPos);
}

void PlayerController::ShootPlayerMagicBall2(const engine::Vector3& position,
                                             const engine::Vector3& direction, int32_t ballId) {
    ShootMagicBallAt(position, direction, ballId, target2Pos);
}

void PlayerController::ShootMagicBallAt(const engine::Vector3& position, const engine::Vector3& direction,
                                        int32_t ballId, const engine::Vector3& aim) {
    if (!playerStatus) return;
    int32_t dmg = playerStatus->Damage;
    // Hero 3's boost depends on stars, and the result is cut down to a whole number. From 101
    // damage, a hero with 2 or more stars gets 131 (131.3) and one with fewer gets 121 (121.2).
    if (CurrentHero() == 3 && playerStatus->HeroPassive3())
        dmg = static_cast<int32_t>(static_cast<float>(dmg) *
                                   (HeroStarsOf(PlayerInfo::instance) >= 2 ? 1.3f : 1.2f));
    PlayerMagicBall* ball = nullptr;
    for (const engine::Ref<PlayerMagicBall>& pooled : playerMagicBallList) {
        if (pooled && !pooled->isUsed) {
            ball = pooled.get();
            break;
        }
    }
    // No free ball: make one and keep it in the pool. If the prefab or its component is missing,
    // this shot is skipped.
    if (!ball) {
        if (!playerProjectile) return;
        engine::GameObject* made =
            engine::Instantiate(*playerProjectile, position, engine::Quaternion::identity);
        ball = made->GetComponent<PlayerMagicBall>();
        if (!ball) return;
        ball->ResetWeapon();
        playerMagicBallList.emplace_back(ball);
    }
    // New and pooled balls share the steps from here. Position, direction and damage are set
    // before the object is activated, so a reused ball does not become active with the values of
    // its last shot.
    ball->isUsed = true;
    ball->transform()->SetPosition(position);
    ball->UpdateDir(direction);
    ball->damage = dmg;
    ball->gameObject()->SetActive(true);
    ball->Shoot(aim, ballId);
    MarkCritical(*ball);
}

void PlayerController::FireCurveBullets() {
    if (!playerStatus) return;
    // Below 2 stars, or with no record of the hero, one bullet flies; from 2 stars on, two.
    const int32_t count = HeroStarsOf(PlayerInfo::instance) < 2 ? 1 : 2;
    int32_t fired = 0;
    const engine::Vector3 raised = transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    for (const engine::Ref<PlayerCurveBullet>& pooled : playerCurveBullets) {
        if (fired >= count) break;
        if (!pooled || pooled->isUsed) continue;
        pooled->Init(raised, targetPos, 7.0f, 5.0f, playerStatus->Damage);
        ++fired;
    }
    // Makes whatever the pool could not supply. The loop also ends when the prefab or its
    // component is missing, so fewer bullets than count may fly.
    while (fired < count && playerCurveBullet) {
        engine::GameObject* made =
            engine::Instantiate(*playerCurveBullet, engine::Vector3::zero, engine::Quaternion::identity);
        PlayerCurveBullet* bullet = made->GetComponent<PlayerCurveBullet>();
        if (!bullet) break;
        playerCurveBullets.emplace_back(bullet);
        bullet->Init(transform()->position(), targetPos, 7.0f, 5.0f, playerStatus->Damage);
        ++fired;
    }
}

// Starts the pool over with a single inactive split. ShootPlayerMagicBallSplit adds more when it
// runs short, using the prefab stored here.
void PlayerController::InitPlayerMagicBallSplit() {
    playerMagicBallSplitList.clear();
    playerMagicBallSplit = engine::Resources::LoadPrefab(CurrentHero() == 14 ? "Items/MagicBall_Split_P"
                                                                             : "Items/MagicBall_Split");
    if (!playerMagicBallSplit) return;
    engine::GameObject* made =
        engine::Instantiate(*playerMagicBallSplit, engine::Vector3::zero, engine::Quaternion::identity);
    made->SetActive(false);
    playerMagicBallSplitList.emplace_back(made->GetComponent<PlayerMagicBallSplit>());
}

void PlayerController::ShootPlayerMagicBallSplit(const engine::Vector3& start) {
    if (!playerStatus) return;
    // The height of the start point is replaced by 0.5, so splits leave from and aim at the same
    // level wherever the ball hit.
    const engine::Vector3 from(start.x, 0.5f, start.z);
    // Carries the search position over from the first split to the second. This method does not
    // mark a split as used itself, so starting again from 0 could hand out the same object twice.
    // With a pool of used, free, free, the first takes index 1 and the second index 2.
    size_t next = 0;
    for (int32_t k = 0; k < 2; ++k) {
        engine::Vector3 direction = engine::Random::RangeXZ(-1.0f, 1.0f, 0.0f, -1.0f, 1.0f);
        // A roll too close to zero has no usable direction; the split then gets a zero direction
        // and its aim point is its own start.
        direction = direction.magnitude() > 0.00001f ? direction.normalized() : engine::Vector3::zero;
        PlayerMagicBallSplit* split = nullptr;
        for (; next < playerMagicBallSplitList.size(); ++next) {
            PlayerMagicBallSplit* pooled = playerMagicBallSplitList[next].get();
            if (pooled && !pooled->isUsed) {
                split = pooled;
                ++next;
                break;
            }
        }
        if (!split) {
            if (!playerMagicBallSplit) return;
            engine::GameObject* made =
                engine::Instantiate(*playerMagicBallSplit, from, engine::Quaternion::identity);
            split = made->GetComponent<PlayerMagicBallSplit>();
            if (!split) return;
            playerMagicBallSplitList.emplace_back(split);
            // Moves past the split just added, so the second pass can't pick it up again.
            next = playerMagicBallSplitList.size();
        }
        split->transform()->SetPosition(from);
        split->UpdateDir(direction);
        split->damage = playerStatus->Damage;
        // The aim point lies 1.5 units out along the direction. From x = 10, z = 4 with direction
        // (0.6, 0, 0.8) it is x = 10.9, z = 5.2.
        split->Shoot(engine::Vector3(start.x + 1.5f * direction.x, 0.5f, start.z + 1.5f * direction.z));
    }
}

// ---- the jump attack ----

void PlayerController::TryJumpAttack() {
    // 1.
    BattleEnemy* aim = target.get();
    // Without a target or a dragged stick this returns early and leaves canJumpAttack as it was.
    if (!aim || !playerStatus || !joyStick || !joyStick->isDrag) return;
    // 2.
    if (aim->state == State::Jump) {
        canJumpAttack = false;
        return;
    }
    // 3.
    const engine::Vector3 at = aim->transform()->position();
    // The target is projected to height 0, which is also the height JumpAttackSequence flies to.
    jumpAttackPos = engine::Vector3(at.x, 0.0f, at.z);
    const float d = engine::Vector3::Distance(transform()->position(), jumpAttackPos);
    const float r = playerStatus->attackRange;
    // 4. The band around the reach keeps an armed attack armed.
    if (canJumpAttack && d < r + 0.5f) {
        if (d > r - 0.5f) return;
        aim->UnsetJumpTarget();
        canJumpAttack = false;
        return;
    }
    // 5. Far enough and not too far: armed unless something stands on the landing side.
    if (d >= r + 0.5f && d < playerStatus->playerJumpRange) {
        // The ray runs from one unit above the target's ground point back toward the hero, level
        // with the ground. Its length is the target's width plus 2.1, while the flight stops at
        // width plus 2.0, so it covers the spot where the hero comes down and a little beyond.
        const engine::Vector3 from = jumpAttackPos + engine::Vector3::up;
        const engine::Vector3 toward = (transform()->position() - jumpAttackPos);
        const engine::Vector3 direction(toward.x, 0.0f, toward.z);
        engine::RaycastHit blocked;
        // The length check avoids normalizing a zero vector. If hero and target share a ground
        // point, no ray is cast and the attack is armed.
        if (direction.sqrMagnitude() >= 1e-10f &&
            engine::Physics::Raycast(from, direction.normalized(), blocked, aim->width + 2.1f,
                                     kJumpBlockLayers)) {
            aim->UnsetJumpTarget();
            canJumpAttack = false;
        } else {
            aim->SetJumpTarget();
            canJumpAttack = true;
        }
        return;
    }
    // 6.
    aim->UnsetJumpTarget();
    canJumpAttack = false;
}

void PlayerController::JumpAttackInvincibility() {
    isJumpAttack = true;
    if (playerStatus) playerStatus->OnJumpAttackInvincibilityEffect();
}

void PlayerController::ResetJumpAttackSpeed() {
    if (animator) animator->SetFloat("JumpAttackSpeed", 1.0f);
}

void PlayerController::FlyColliderEnalbeFalse() {
    if (flyCollider) flyCollider->SetEnabled(false);
}

void PlayerController::OffJumpAttackInvincibility() {
    // isJumpAttack guards the reset: a second call, for example from an animation event after the
    // sequence has already called this, does not reset the effect again.
    if (isJumpAttack && playerStatus) playerStatus->ResetUltimateInvincibilityEffect();
    isJumpAttack = false;
}

void PlayerController::JumpAttackInvincibilitySkill() {
    if (playerStatus) playerStatus->StartJumpAttacktInvincibilityCoroutine();
}

// Flies the hero to the target, then applies the landing. jumpAttackCoroutine is the cancel
// signal: clearing it from elsewhere ends the sequence at its next check, without a landing.
engine::Routine PlayerController::JumpAttackSequence() {
    // 1.
    if (!target || !playerStatus) co_return;
    if (SoundManager::instance) SoundManager::instance->PlayJumpAttack();
    if (animator) animator->SetFloat("JumpAttackSpeed", 3.0f);
    playerStatus->UpdateAttackCount();
    jumpAttackCoroutine = isJumpAttackCoroutine = true;
    const engine::Vector3 aimAt = target->transform()->position();
    // The landing point is fixed at take-off, so the flight does not follow a target that moves.
    targetPos = engine::Vector3(aimAt.x, 0.0f, aimAt.z);
    const engine::Vector3 start = transform()->position();
    const engine::Vector3 toward = targetPos - start;
    const engine::Vector3 flight =
        toward.sqrMagnitude() < 1e-10f ? engine::Vector3::zero : toward.normalized();
    // As a trigger the collider does not push against others during the flight. Both the blocked
    // and the landing path below turn it solid again.
    if (myCollider) myCollider->isTrigger = true;
    canRotate = canMove = false;
    tempFloat1 = engine::Vector3::Distance(start, targetPos);
    // Stands in for the previous distance in the first frame, so a first distance under 50 counts
    // as progress.
    tempFloat2 = 50.0f;
    // Speed grows with distance, so covering the full way would take half a second from anywhere.
    // From 8 units away the speed is 16; with a target of width 1 the flight stops 3 units short,
    // after 5 units or about 0.31 seconds.
    jumpAttackSpeed = 2.0f * tempFloat1;
    // Copied because the target may be gone before the flight ends; nothing after this line reads
    // it.
    const float width = target->width;
    // 2. The flight: each frame closer, or it was blocked (or overshot) and ends without landing.
    bool blocked = false;
    while (engine::Vector3::Distance(transform()->position(), targetPos) > width + 2.0f) {
        // Ended from outside (the room box, a panel closing): the hero stays where it is.
        if (!jumpAttackCoroutine) co_return;
        transform()->SetPosition(transform()->position() +
                                 flight * (engine::Time::deltaTime() * jumpAttackSpeed));
        SetElementalPos();
        SetSwordPos();
        tempFloat1 = engine::Vector3::Distance(transform()->position(), targetPos);
        // No gain since the last frame means the hero was held back or has passed the point. The
        // break then skips the damage and the landing effects.
        if (tempFloat1 >= tempFloat2) {
            if (myCollider) myCollider->isTrigger = false;
            OffJumpAttackInvincibility();
            // With time stopped, the attack is ended at once instead of waiting for the animation
            // event.
            if (engine::Time::timeScale() == 0.0f) {
                EndJumpAttack();
                co_return;
            }
            blocked = true;
            break;
        }
        tempFloat2 = tempFloat1;
        co_await engine::NextFrame();
    }
    if (blocked) {
        co_await WaitForJumpEnd();
        co_return;
    }
    // Needed besides the check in the loop: if the flag is cleared during the last wait and the
    // hero is already close enough, the loop ends without testing it.
    if (!jumpAttackCoroutine) co_return;
    // 3. The landing hurts every enemy around the landing point.
    if (myCollider) myCollider->isTrigger = false;
    OffJumpAttackInvincibility();
    // Works on a copy, since hurting an enemy may change the enemy list while it is being walked.
    const std::vector<engine::Ref<BattleEnemy>> around = enemy;
    for (const engine::Ref<BattleEnemy>& ref : around) {
        BattleEnemy* hit = ref.get();
        if (!hit || !hit->living || !hit->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 at = hit->transform()->position();
        // The enemy's width extends the reach: with a range of 3 and a width of 0.5 it is hit up
        // to 3.5 from the landing point.
        if (engine::Vector3::Distance(at, targetPos) > playerStatus->playerJumpAttackRange + hit->width)
            continue;
        jumpAttackPos = engine::Vector3(at.x, 0.0f, at.z);
        engine::Vector3 push;
        // Skill 38 reverses the push. With the landing point at x = 0 and an enemy at x = 2, the
        // enemy is drawn toward -x and slowed; without the skill it is pushed away from the hero.
        if (HasSkill(38)) {
            const engine::Vector3 out = targetPos - jumpAttackPos;
            push = out.sqrMagnitude() < 1e-10f ? engine::Vector3::zero : out.normalized();
            hit->Slow();
        } else {
            const engine::Vector3 out = jumpAttackPos - transform()->position();
            push = out.sqrMagnitude() < 1e-10f ? engine::Vector3::zero : out.normalized();
        }
        hit->Damaged(push, 1.0f, playerStatus->Damage, 1, 0, false, 0.0f);
    }
    // 4.
    BattleEvents::cameraShake(CameraShake::JumpAttack);
    if (HasSkill(42) && engine::Random::Range(0, 100) <= 49) JumpAttackInvincibilitySkill();
    // The hero stops about the target's width plus 2 short, so 2 units further along the flight
    // puts the effect near the target's edge instead of under the hero.
    JumpAttackEffect(transform()->position() + flight * 2.0f);
    if (HasSkill(41)) LandingSlashes();
    if (HasSkill(71)) Skill71();
    if (CurrentHero() == 9 && hero_shot::CurrentSkin() == 14)
        StartHeroSkin14(transform()->position() + flight * 2.0f);
    switch (CurrentHero()) {
        case 10:
            HeroPassive10();
            if (hero_shot::CurrentSkin() == 17) HeroSkin17Passive();
            break;
        case 15:
            playerStatus->UpdateHeroActive15(true);
            break;
        case 18:
            HeroPassive18();
            break;
        case 20:
            playerStatus->UpdateHeroActive20(true);
            break;
        default:
            break;
    }
    // 7.
    co_await engine::NextFrame();
    // playerStatus is tested again because a frame has passed since it was last used.
    if (playerStatus) playerStatus->canJumpAttackElec = true;
    co_await WaitForJumpEnd();
}

engine::Routine PlayerController::WaitForJumpEnd() {
    // The jump animation's last event ends the attack, or its limit does.
    co_await engine::WaitUntil([this] { return !jumpAttackCoroutine; }, kJumpEndLimit);
    if (jumpAttackCoroutine) EndJumpAttack();
}

// ---- landing effects ----

void PlayerController::JumpAttackEffect(const engine::Vector3& position) {
    if (jumpAttackEffectManager)
        jumpAttackEffectManager->OnEffect(engine::Vector3(position.x, 0.01f, position.z));
}

void PlayerController::LandingSlashes() {
    if (!playerStatus) return;
    const bool eight = playerStatus->playerSkills[41] >= 2;
    // Level 2 and up uses its own pool and prefab. Taking the pool by reference makes a newly
    // built set land in the list that matches its kind.
    std::vector<engine::Ref<SlashManager>>& pool = eight ? slash8 : slash4;
    SlashManager* set = nullptr;
    for (const engine::Ref<SlashManager>& pooled : pool) {
        if (pooled && !pooled->isUsed) {
            set = pooled.get();
            break;
        }
    }
    if (!set) {
        const engine::Prefab* prefab =
            engine::Resources::LoadPrefab(eight ? "SkillEffect/41_2" : "SkillEffect/41_1");
        if (!prefab) return;
        engine::GameObject* made =
            engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
        set = made ? made->GetComponent<SlashManager>() : nullptr;
        if (!set) return;
        pool.emplace_back(set);
    }
    set->isUsed = true;
    // The landing loop reuses jumpAttackPos for each enemy it hits, so the slashes appear at the
    // ground position of the last one hit.
    set->transform()->SetPosition(jumpAttackPos);
    set->SetSlashPos();
}
