/*
 * Builds the hero's numbers for a run, takes the hits and times the states around them. Awake
 * claims the single instance and registers the hooks; Start prepares the stat slots, derives the
 * stats, restores a resumed run and sets up the hero's passive. Bonuses go into the hero's own
 * copy of the slots, and the derived fields must then be computed again, as SetPlayerDamage and
 * SetPlayerMaxHp do. Damaged is a fixed chain of early exits, cuts, loss of HP and follow-ups.
 * Coroutines raise and drop flags that CanDamaged reads to refuse a hit.
 */
#include "game/hero/player_status.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/rendering/material_property_block.h"
#include "engine/rendering/renderer.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/battle_hooks.h"
#include "game/account/record/original_player_info.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/ads_reward_grant.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/run_save.h"
#include "game/battle_core/stage_info.h"
#include "game/battle_core/tower_stage_mode.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/hero_passive_objects.h"
#include "game/hero/hero_raid_hooks.h"
#include "game/hero/hero_run_save.h"
#include "game/hero/hero_skin_objects.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/skill_buff_effect.h"
#include "game/hero/skill_manager.h"

PlayerStatus* PlayerStatus::instance = nullptr;

namespace {

using State = CharacterStatus::CharacterState;

constexpr int32_t kTutorialStageScene = 3;

BattleStage* Stage() {
    return BattleStage::Current();
}

GameMode Mode() {
    return BattleStage::Mode();
}

// Whether the run's mode keeps a mid-run save (the tower, raid, dungeon and survival runs do not).
bool ModeSavesRun() {
    switch (Mode()) {
        case GameMode::Event_Top:
        case GameMode::Event_Top_Path:
        case GameMode::Raid:
        case GameMode::Dungeon:
        case GameMode::Survival:
            return false;
        default:
            return true;
    }
}

bool HasSkill(const PlayerStatus& hero, int32_t id) {
    // An id outside the table counts as not taken, so callers need no range check of their own.
    return id >= 0 && id < PlayerStatus::kSkillCount && hero.playerSkills[static_cast<size_t>(id)] >= 1;
}

// A float result stored as an integer: truncated toward zero, within 32 bits. The products are taken in
// single precision, as the game's stats are (0.02 x 10000 is 200 there, 199.99... in double).
int32_t Truncate(double value) {
    // Only NaN differs from itself. It must be caught, and the rest clamped inside the 64-bit
    // range, because converting such a double to an integer is undefined. 47.9 gives 47 and -47.9
    // gives -47.
    if (!(value == value)) return 0;
    return stat_math::ClampToInt32(static_cast<int64_t>(std::clamp(value, -9.0e18, 9.0e18)));
}

}  // namespace

// ---- life cycle ----

PlayerStatus::PlayerStatus() = default;
PlayerStatus::~PlayerStatus() = default;

void PlayerStatus::Awake() {
    // When the claim fails nothing below runs, so this object registers no hooks.
    if (!engine::ClaimInstance(instance, this)) return;
    lifeCount = 1;
    playerSkills.fill(0);
    BattleStage* stage = Stage();
    // The stored count belongs to the saved run; a new run must not pick up what an earlier one
    // left there.
    if (stage && stage->hasSaveData) {
        devilCount = engine::PlayerPrefs::GetInt("DevilCount", 0);
    } else {
        devilCount = 0;
    }
    // Skill 51 is held from the start. This has to follow the fill, which would wipe it.
    playerSkills[51] = 1;
    const int32_t weapon = WeaponType();
    baseAttackSpeed = (weapon == 1 || weapon == 2) ? 0.9f : 1.2f;
    const PlayerInfo* record = PlayerInfo::instance;
    // Each point of slot 22 is one percent of the base 7: a sum of 10 gives 7.7.
    moveSpeed = 7.0f + 0.07f * static_cast<float>(record ? record->SumCalc(22) : 0);
    currentMoveSpeed = moveSpeed;
    materialPropertyBlock_ = std::make_unique<engine::MaterialPropertyBlock>();
    if (Mode() == GameMode::Normal && stage)
        maxHpPercentFactor = stage->chapterDifficulty == 1 ? 0.02f : 0.0f;
    if (!controller) controller = GetComponent<PlayerController>();

    // The callbacks capture this object, so OnDestroy must clear each of them under the same
    // owner.
    AdsRewardHooks::reviveHero.Set(this, [this] { Resurrection(true); });
    BattleHooks::heroDamage.Set(this, [this] { return Damage; });
    BattleHooks::heroHealBlocked.Set(this, [this] { return !living || isOnHero12Passive; });
    BattleHooks::heroTransform.Set(this, [this] { return transform(); });
}

void PlayerStatus::Start() {
    // The scene's skill pools and orbiting rings are this hero's.
    if (SkillManager::instance) SkillManager::instance->BindController();
    // 1. The in-run stat builder prepares the stage's stat set.
    const GameMode mode = Mode();
    const bool fixedSet = mode == GameMode::Dungeon || mode == GameMode::Survival;
    if (OriginalPlayerInfo* snapshot = BattleStage::statSnapshot()) {
        if (fixedSet)
            snapshot->InitInGameStatus_Dungeon();
        else
            snapshot->InitInGameStatus();
    }
    // Comes before InitPlayerStatus, which reads its numbers through StatSlot and would otherwise
    // see the player's own slots.
    if (fixedSet) BuildFixedStatSet();
    // 2. The stats.
    InitPlayerStatus();
    // 3. A resumed run restores its numbers through the save service, which reads them as outside input.
    BattleStage* stage = Stage();
    if (stage && stage->hasSaveData) {
        hero_run_save::LoadDevilCount(*this);
        InitDevilCount();
        // The stored picks again, with their stat changes, before the stored HP is read against the
        // maximum they give.
        if (SkillManager* skills = SkillManager::instance) {
            const std::vector<int32_t> stored = hero_run_save::LoadAcquiredSkills();
            skills->LoadInGameDataSkillManager(stored);
        }
        // Passing true recomputes the maximum without adding its growth to the current HP and
        // without saving, since the stored HP is loaded on the next line.
        SetPlayerMaxHp(true);
        hero_run_save::LoadPlayerStatus(*this, stage->requiredExp);
        // The loaded picks only say that the skill is held; its running effect has to be started
        // again.
        if (playerSkills[12] > 0) StartRage();
        if (playerSkills[16] > 0 && lifeCount > 1 && SkillManager::instance &&
            SkillManager::instance->infoSlotManager)
            SkillManager::instance->infoSlotManager->SetSlotSkill(1, 16);
        UpdateHpBar();
    }
    // 4. Per-hero set-up.
    HeroPassvie9 = CurrentHero() == 9 && StoredInt("Passive9", 0, 0, 1) == 1;
    HeroPassvie14 = CurrentHero() == 14 && StoredInt("Passive14", 0, 0, 1) == 1;
    switch (CurrentHero()) {
        case 1:
            HeroPassive1();
            break;
        case 3:
            SetEffectHeroPassive3();
            break;
        case 6:
            HeroPassive6();
            break;
        case 8:
            succubusPassive = StoredInt("Passive8", 0, 0, std::numeric_limits<int32_t>::max());
            break;
        case 9:
            SetCurrentUltimateCount(0, true);
            break;
        case 11:
            HeroPassive11();
            break;
        case 12:
            if (HeroSkin() == 25 && heroSkinEffectObject)
                heroSkin25Passive = heroSkinEffectObject->GetComponent<HeroSkin25Passive>();
            if (engine::RectTransform* hud = BattleEvents::hudCanvas(); heroPassivePrefab && hud) {
                // The overlay has its fixed place at index 1, so the list needs at least two
                // entries.
                if (heroPassiveEffects.size() < 2) heroPassiveEffects.resize(2);
                engine::GameObject* overlay = engine::Instantiate(*heroPassivePrefab, hud);
                if (overlay) overlay->SetActive(false);
                heroPassiveEffects[1] = overlay;
            }
            if (!HeroPassvie12()) {
                hero12PassiveCnt = StoredInt("Passive12", 50, 0, 50);
                OnHeroPassive12();
            }
            break;
        case 13:
            // The pool object is made at most once and then kept in lichPassive.
            if (heroPassivePrefab && !lichPassive) {
                engine::GameObject* pool = engine::Instantiate(*heroPassivePrefab, engine::Vector3::zero,
                                                               engine::Quaternion::identity);
                lichPassive = pool ? pool->GetComponent<LichPassive>() : nullptr;
            }
            break;
        case 14:
            if (!heroPassiveEffects.empty() && heroPassiveEffects[0])
                heroEffectAnimator = heroPassiveEffects[0]->GetComponent<engine::Animator>();
            OnHeroPassive14(true);
            break;
        case 16:
            if (engine::RectTransform* hud = BattleEvents::hudCanvas(); heroPassivePrefab && hud) {
                if (heroPassiveEffects.empty()) heroPassiveEffects.resize(1);
                if (!heroPassiveEffects[0]) {
                    heroPassiveEffects[0] = engine::Instantiate(*heroPassivePrefab, hud);
                }
            }
            break;
        case 17:
            hero17PassiveShieldTime = 0;
            hero17PassiveShield = 0;
            heroPassive17Delay = 1.0f;
            StartHero17Passive();
            break;
        default:
            break;
    }
    // The actives' gauges and attack-id rings.
    InitHeroActive();
    // The status row's passive slot (not in the tutorial's stage).
    if (ScenesManager::CurrentSceneIdx() != kTutorialStageScene) {
        if (InfoSlotManager* slots = InfoSlots()) slots->InitSlotPassive(CurrentHero());
        if (!skillBuffEffect) {
            if (const engine::Prefab* aura = engine::Resources::LoadPrefab("Stage/Skill Buff Effect")) {
                engine::GameObject* made = engine::Instantiate(*aura, transform());
                skillBuffEffect = made ? made->GetComponent<SkillBuffEffect>() : nullptr;
            }
        }
    }
    // 5. No paid revive in the tower, raid, dungeon and survival modes, nor in chapters before the
    // tutorial's end.
    const PlayerInfo* record = PlayerInfo::instance;
    if (mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path || mode == GameMode::Raid ||
        mode == GameMode::Dungeon || mode == GameMode::Survival ||
        (mode == GameMode::Normal && record && record->Record().tutorial_index < 7)) {
        // InitPlayerStatus ends by setting this flag to true, so the modes without a paid revive
        // must clear it after that call.
        isRubyResurrection = false;
    }
    // 7. The raid records this hero's attack and HP; against raid boss 1 the sword jumps further.
    if (mode == GameMode::Raid) {
        HeroRaidHooks::setPlayerStatusInfo(Damage, myMaxHp);
        if (HeroRaidHooks::raidType() == 1 && WeaponType() == 1) playerJumpRange += 1.5f;
    }
    // 8. The outline the tints restore.
    if (!myMeshes.empty() && myMeshes[0]) {
        // Taken from the shared material, which the property-block tints do not alter.
        // ResetUltimateInvincibilityEffect writes these two values back.
        if (const auto material = myMeshes[0]->sharedMaterial()) {
            outlineColor = material->GetColor("_OutlineColor");
            outlineWidth = material->GetFloat("_OutlineWidth");
        }
    }
}

void PlayerStatus::OnDestroy() {
    // Releases the claim made in Awake, so that the next scene's hero can take the slot.
    engine::ReleaseInstance(instance, this);
    AdsRewardHooks::reviveHero.Clear(this);
    BattleHooks::heroDamage.Clear(this);
    BattleHooks::heroHealBlocked.Clear(this);
    BattleHooks::heroTransform.Clear(this);
}

// ---- the slot source ----

PlayerStatusInfo* PlayerStatus::StatSlot(int32_t index) {
    if (index < 0 || index >= PlayerInfo::kStatusCount) return nullptr;
    // The attack and movement speeds always come from the copy of the player's own slots.
    if (useFixedSlots_ && index != 21 && index != 22) return &fixedSlots_[static_cast<size_t>(index)];
    // Called for its side effect: on first use it takes the copy, so the pointer returned below
    // leads into the hero's own slots. Writing through it leaves the player's record alone.
    Stats();
    return stats_.Slot(index);
}

const BattleStats& PlayerStatus::Stats() const {
    // The run's stat slots become the hero's own here: the run's bonuses never reach the record's.
    if (!statsTaken_) {
        // Without a record statsTaken_ stays false and a later call tries again; until then the
        // default stats answer. Once taken, the copy is not refreshed, so later changes to the
        // record's snapshot are not seen here.
        if (const PlayerInfo* record = PlayerInfo::instance) {
            stats_ = record->BattleSnapshot();
            statsTaken_ = true;
        }
    }
    return stats_;
}

int32_t PlayerStatus::RunSumCalc(int32_t index) {
    // With a hero in the scene the answer includes the run's bonuses; without one it falls back to
    // the player's record.
    if (instance) return instance->Stats().SumCalc(index);
    return PlayerInfo::instance ? PlayerInfo::instance->SumCalc(index) : 0;
}

BattleStats PlayerStatus::RunStats() {
    // The same fallback as in RunSumCalc, with default stats when there is no record either.
    if (instance) return instance->Stats();
    return PlayerInfo::instance ? PlayerInfo::instance->BattleSnapshot() : BattleStats();
}

int64_t PlayerStatus::F(int32_t index) {
    const PlayerStatusInfo* s = StatSlot(index);
    return s ? s->FlatSum() : 0;
}

int64_t PlayerStatus::P(int32_t index) {
    const PlayerStatusInfo* s = StatSlot(index);
    return s ? s->PercentSum() : 0;
}

int32_t PlayerStatus::M(int32_t index) {
    // The division comes last so that little is lost to truncation: a flat 50 with 15 percent is
    // 50 * 115 / 100 = 57.
    return stat_math::ClampToInt32(F(index) * (100 + P(index)) / 100);
}

int32_t PlayerStatus::AttackClass() const {
    const PlayerInfo* record = PlayerInfo::instance;
    const int32_t a = record ? record->Record().playerAttackType : -1;
    // The class is used as an offset from a general slot to its class slot. Whatever lies outside
    // 1 to 3 becomes -1, and callers test for at least 1 before adding it.
    return a >= 1 && a <= 3 ? a : -1;
}

int32_t PlayerStatus::WeaponType() const {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().playerWeaponType : -1;
}

int32_t PlayerStatus::CurrentHero() const {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().currentHeroIdx : 0;
}

int32_t PlayerStatus::HeroStars() const {
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* hero = record ? record->Hero(record->Record().currentHeroIdx) : nullptr;
    return hero ? hero->heroStar : 0;
}

int32_t PlayerStatus::HeroSkin() const {
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* hero = record ? record->Hero(record->Record().currentHeroIdx) : nullptr;
    return hero ? hero->heroSkin : -1;
}

void PlayerStatus::BuildFixedStatSet() {
    // Starts from empty slots, so a stat not set below contributes nothing in these modes,
    // whatever the player has equipped.
    fixedSlots_.assign(PlayerInfo::kStatusCount, PlayerStatusInfo{});
    for (int32_t i = 0; i < PlayerInfo::kStatusCount; ++i)
        fixedSlots_[static_cast<size_t>(i)].statusIndex = i;
    fixedSlots_[0].statusBasic = 4000;
    fixedSlots_[20].statusBasic = 12000;
    fixedSlots_[12].statusRandomP = 1;
    fixedSlots_[16].statusRandomP = 150;
    fixedSlots_[24].statusBasic = 1000;
    fixedSlots_[25].statusBasic = 1000;
    for (size_t i = 26; i <= 29; ++i) fixedSlots_[i].statusBasic = 1;
    // From here on StatSlot answers from this set, apart from slots 21 and 22.
    useFixedSlots_ = true;
}

// ---- stats ----

void PlayerStatus::ComputeDamage() {
    // The general slot and the class slot are summed before they are multiplied, so their
    // percentages add up. Flat 100 and 20 with 30 and 20 percent give 120 * 150 / 100 = 180.
    const int32_t a = AttackClass();
    int64_t flat = F(0);
    int64_t percent = 100 + P(0);
    if (a >= 1) {
        flat += F(a);
        percent += P(a);
    }
    Damage = stat_math::ClampToInt32(flat * percent / 100);
}

int32_t PlayerStatus::ComputeMaxHp() {
    const PlayerStatusInfo* s = StatSlot(20);
    if (!s) return 1;
    // The run's percentage is kept out of the first sum and multiplies on its own. A flat 1000
    // with 50 percent from gear and 20 from the run is 1000 * 150 / 100 = 1500, then 1500 * 120 /
    // 100 = 1800.
    const int64_t f = static_cast<int64_t>(s->statusBasic) + s->statusOption + s->statusItem +
                      s->statusPartner + s->statusAbility + s->statusMastery;
    const int64_t p =
        static_cast<int64_t>(s->statusItemP) + s->statusPartnerP + s->statusAbilityP + s->statusMasteryP;
    // Each factor stays far inside 64 bits: a 32-bit sum times a 32-bit sum.
    const int64_t h = (f * (100 + p) / 100) * (100 + static_cast<int64_t>(s->statusRandomP));
    // Anything that would come out below one point becomes 1, so the maximum is never zero and
    // heavy reductions cannot leave a hero without HP.
    return h < 100 ? 1 : stat_math::ClampToInt32(h / 100);
}

void PlayerStatus::InitPlayerStatus() {
    // Without a player record (and outside the fixed-set modes) there is nothing to build from; the
    // stats keep what they hold.
    if (!PlayerInfo::instance && !useFixedSlots_) return;
    const int32_t a = AttackClass();
    const int32_t hero = CurrentHero();
    const GameMode mode = Mode();
    // 1. The weapon's bonus to attack.
    if (PlayerStatusInfo* s = StatSlot(0)) {
        // The bonus is added to what the slot holds, so running this method twice over the same
        // slots would count it twice. It takes effect when SetPlayerDamage computes the attack
        // below.
        switch (WeaponType()) {
            case 1:
            case 2:
                s->statusRandomP = stat_math::Add(s->statusRandomP, 20);
                break;
            case 3:
            case 5:
                s->statusRandomP = stat_math::Add(s->statusRandomP, -30);
                break;
            case 4:
                s->statusRandomP = stat_math::Add(s->statusRandomP, -20);
                break;
            case 6:
                s->statusRandomP = stat_math::Add(s->statusRandomP, -10);
                break;
            default:
                break;
        }
    }
    // 2. Party and hero bonuses.
    auto addRandomP = [this](int32_t slot, int32_t value) {
        if (PlayerStatusInfo* s = StatSlot(slot)) s->statusRandomP = stat_math::Add(s->statusRandomP, value);
    };
    if (mode == GameMode::Raid) {
        // In a raid these two bonuses follow from the chosen line-up; elsewhere they depend on the
        // current hero alone.
        if (const std::optional<RaidHeroChoice> raid = BattleHooks::raidHeroes()) {
            if (raid->HeroSkin9) addRandomP(0, 15);
            if (raid->Hero16) addRandomP(12, 4);
        }
        // Hero 17's shield cycle for the line-up's other heroes; its stored countdown starts afresh.
        ApplyRaidLineUpPassives(HeroRaidHooks::lineUpHasHero17());
    } else if (hero == 14 && HeroSkin() == 9) {
        addRandomP(0, 15);
    } else if (hero == 16) {
        addRandomP(12, 4);
    }
    // 3. Experience and attack.
    requireExp = 300;
    // A change of zero leaves the slot as it is and just computes Damage from the bonuses added
    // above.
    SetPlayerDamage(0, false);
    // 4. Ultimate and critical stats.
    const auto classP = [&](int32_t slot) { return P(slot) + (a >= 1 ? P(slot + a) : 0); };
    // A general slot is followed by one slot for each attack class. For ultimate damage, class 2
    // adds slots 4 and 6; without a class only slot 4 counts.
    const auto classF = [&](int32_t slot) { return F(slot) + (a >= 1 ? F(slot + a) : 0); };
    UltimageDamage = stat_math::ClampToInt32(classF(4));
    UltimateDamageFactor = static_cast<float>(100 + classP(4)) / 100.0f;
    // The cap of 70 keeps the cool-down from shrinking to nothing. From a base of 30 seconds, 20
    // percent leaves 80 * 0.30 = 24 and the cap leaves 9; hero 20 waits half as long.
    UltimateCoolDown = stat_math::ClampToInt32(std::min<int64_t>(70, classP(8)));
    UltimateCool = static_cast<float>(100 - UltimateCoolDown) * (hero == 20 ? 0.15f : 0.30f);
    UltimateCount = stat_math::ClampToInt32(F(45) + 5);
    // The charges start full: 5 plus whatever slot 45 gives.
    myCurrentUltimateCount = UltimateCount;
    CriticalRate = stat_math::ClampToInt32(classP(12));
    CriticalDamage = stat_math::ClampToInt32(classP(16));
    // 5. Hit points.
    myMaxHp = ComputeMaxHp();
    // The hero starts at full HP; a resumed run has its stored value loaded later, in Start.
    myCurrentHp = myMaxHp;
    if (myHpBar) myHpBar->SetPlayerHpSize();
    UpdateHpBar();
    // 6. Evasion, healing, extra damages and the damage cuts.
    EvasionRate = stat_math::ClampToInt32(P(23));
    HealingIncrease = M(24);
    HealingHeartIncrease = M(25);
    MeleeTypeAddtionalDamage = M(26);
    RanageTypeAddtionalDamage = M(27);
    BossAddtionalDamage = M(28);
    NomalTypeAddtionalDamage = M(29);
    MeleeTypeHitDamageDecrease = stat_math::ClampToInt32(P(30));
    RanageTypeHitDamageDecrease = stat_math::ClampToInt32(P(31));
    BossHitDamageDecrease = stat_math::ClampToInt32(P(32));
    NomalTypeHitDamageDecrease = stat_math::ClampToInt32(P(33));
    TrapHitDamageDecrease = stat_math::ClampToInt32(P(34));
    // 7. Slots 35 to 38 grant random skills 20 to 23.
    if (mode != GameMode::Tutorial && mode != GameMode::Dungeon && mode != GameMode::Survival) {
        for (int32_t k = 0; k < 4; ++k) {
            // The slot works as a switch: any positive sum grants the skill once, and a skill
            // already held is not raised a second time.
            const PlayerStatusInfo* s = StatSlot(35 + k);
            const int32_t id = 20 + k;
            if (!s || static_cast<int64_t>(s->statusBasic) + s->statusOption <= 0 ||
                playerSkills[static_cast<size_t>(id)] >= 1)
                continue;
            // Taken silently, as a pick being rebuilt, so that its element switch is on too.
            if (SkillManager::instance) {
                SkillManager::instance->SelectSkill(id, true);
            } else {
                playerSkills[static_cast<size_t>(id)] = 1;
                // Without the skill manager the element switch has to be set by hand. The array's
                // order must match skills 20 to 23: fire, ice, poison, electricity.
                bool* element[] = {&basicAttackFire, &basicAttackIce, &basicAttackPoison, &basicAttackElec};
                *element[k] = true;
            }
        }
    }
    // 8. Elements, head shots, life steal and the reward shares.
    FireAddtionalDamage = static_cast<float>(100 + P(39)) / 100.0f;
    IceAddtionalDamage = static_cast<float>(100 + P(40)) / 100.0f;
    PoisonAddtionalDamage = static_cast<float>(100 + P(41)) / 100.0f;
    ElecAddtionalDamage = static_cast<float>(100 + P(42)) / 100.0f;
    HeadShotRate = stat_math::ClampToInt32(P(43));
    VampireRate = stat_math::ClampToInt32(P(44));
    goldIncrease = stat_math::ClampToInt32(100 + P(46));
    // Hero 0 adds 15 points from two stars on. With 10 percent from slot 48 the share is then 125.
    userExpIncrease = stat_math::ClampToInt32(100 + P(48) + (hero == 0 && HeroStars() >= 2 ? 15 : 0));
    // 9. The armour's option 69 and ring 33, kept for a resumed run.
    if (mode != GameMode::Tutorial) {
        const PlayerInfo* record = PlayerInfo::instance;
        const userHeroInfo* owner = record ? record->Hero(record->Record().currentHeroIdx) : nullptr;
        const InvenItem* armour = owner && record ? record->Item(owner->hero_armor) : nullptr;
        const InvenItem* ring = owner && record ? record->Item(owner->hero_ring) : nullptr;
        // One matching entry among the armour's random options is enough. Without a hero entry or
        // an armour the flag is false.
        isEquipResItem = armour && std::find(armour->randomOption.begin(), armour->randomOption.end(), 69) !=
                                       armour->randomOption.end();
        isEquipItem33 = ring && ring->itemIdx == 33;
        if (ModeSavesRun()) {
            // Written only while the key is absent, so the first stored value stands and later
            // calls leave it alone.
            if (!engine::PlayerPrefs::HasKey("EquipResItem"))
                engine::PlayerPrefs::SetInt("EquipResItem", isEquipResItem ? 1 : 0);
            if (!engine::PlayerPrefs::HasKey("EquipItem33"))
                engine::PlayerPrefs::SetInt("EquipItem33", isEquipItem33 ? 1 : 0);
        }
    }
    // 10. The weapon's jump and magic factors (a resumed run restores them with its skills).
    const BattleStage* stage = Stage();
    if (stage && !stage->hasSaveData) SetWeaponSkillFactors();
    // The dungeon and survival modes start from fixed numbers: attack 4000 whatever the weapon's bonus
    // (later changes recompute it over the fixed set) and the plain 30-second cool-down.
    if (useFixedSlots_) {
        Damage = 4000;
        UltimateCool = 30.0f;
    }
    // 11.
    isRubyResurrection = true;
}

// Adds percentage points to the attack and recomputes it; a negative value takes a bonus back.
// With isRange the change goes to slot 2 and touches only heroes of attack class 2, with a floor
// of -50: at -40, a further -20 leaves -50.
void PlayerStatus::SetPlayerDamage(int32_t value, bool isRange) {
    if (!isRange) {
        if (PlayerStatusInfo* s = StatSlot(0)) s->statusRandomP = stat_math::Add(s->statusRandomP, value);
    } else if (AttackClass() == 2) {
        if (PlayerStatusInfo* s = StatSlot(2))
            s->statusRandomP = std::max(stat_math::Add(s->statusRandomP, value), -50);
    }
    ComputeDamage();
}

void PlayerStatus::SetPlayerMaxHp(bool isLoad) {
    const int32_t next = ComputeMaxHp();
    // Growth is handed to the current HP as well: 700 of 1000 becomes 900 of 1200. A smaller
    // maximum takes away only what lies above it, so 700 stays 700 when the maximum falls from
    // 1200 to 1000.
    if (next > myMaxHp && !isLoad) {
        myCurrentHp = stat_math::Add(myCurrentHp, next - myMaxHp);
        SaveHp();
    }
    myMaxHp = next;
    if (myCurrentHp > myMaxHp) myCurrentHp = myMaxHp;
    if (myHpBar) myHpBar->SetPlayerHpSize();
    UpdateHpBar();
}

void PlayerStatus::SetCurrentMoveSpeed(float value) {
    // The sum of changes is kept unclamped and only the resulting speed is limited, so a slow and
    // its reversal cancel out. From 7, changes of -4 and -3 give the lower limit 1, and returning
    // the 4 gives 4.
    calcMoveSpeed += value;
    currentMoveSpeed = std::clamp(moveSpeed + calcMoveSpeed, 1.0f, 9.0f);
}

void PlayerStatus::ResetCurrentMoveSpeed() {
    calcMoveSpeed = 0.0f;
    currentMoveSpeed = moveSpeed;
}

void PlayerStatus::SetCurrentUltimateCount(int32_t value, bool isPlayConditionMsg) {
    // The old count is needed below, as it tells a cast made with no charges from one that used up
    // the last charge.
    const int32_t old = myCurrentUltimateCount;
    myCurrentUltimateCount = stat_math::Add(myCurrentUltimateCount, value);
    // Hero 14 with five stars pays a cast without charges with HP.
    if (CurrentHero() == 14 && HeroStars() >= 5 && value < 0 && old == 0) {
        // With a maximum of 1000 the cast costs 100 HP, or 200 with skill 73. The floor of 1 on
        // the next line means that this payment cannot kill the hero.
        const int32_t cost = Truncate(static_cast<float>(myMaxHp) * (HasSkill(*this, 73) ? 0.2f : 0.1f));
        myCurrentHp = std::max(stat_math::Add(myCurrentHp, -cost), 1);
        UpdateHpBar();
        SaveHp();
        if (HasSkill(*this, 12)) RageSkill();
    }
    // Brings the count back to 0 after a cast without charges, which took it below. The inner max
    // keeps the upper bound from falling under the lower one, which std::clamp does not allow.
    myCurrentUltimateCount = std::clamp(myCurrentUltimateCount, 0, std::max(UltimateCount, 0));
    // Hero 9 with five stars has 30 percent more attack while it has no charges.
    if (CurrentHero() == 9 && HeroStars() >= 5) {
        // The flag makes the bonus go on once when the count reaches zero and come off once when
        // it rises again, however often this method is called in between.
        if (myCurrentUltimateCount == 0 && !isHero9Star5) {
            SetPlayerDamage(30, false);
            isHero9Star5 = true;
        } else if (myCurrentUltimateCount > 0 && isHero9Star5) {
            SetPlayerDamage(-30, false);
            isHero9Star5 = false;
        }
    }
    if (myHpBar) myHpBar->UpdatePlayerUltimateBar();
    if (value > 0 && isPlayConditionMsg && controller) controller->RecheckUltimate();
}

int32_t PlayerStatus::GetCheckArrIdx() {
    if (activeCntCheckArr.empty()) return 0;
    // The marks form a ring: with three entries, index 2 is followed by 0. The entry is cleared
    // before its index is handed out, so the new attack starts unmarked and an old mark in that
    // place is lost.
    ++activeCheckArrIdx;
    if (activeCheckArrIdx >= static_cast<int32_t>(activeCntCheckArr.size())) activeCheckArrIdx = 0;
    activeCntCheckArr[static_cast<size_t>(activeCheckArrIdx)] = false;
    return activeCheckArrIdx;
}

void PlayerStatus::SetHp(int32_t value) {
    // Relies on a maximum that is not negative, which ComputeMaxHp provides. This method neither
    // saves the value nor checks for death; that is left to the caller.
    myCurrentHp = std::clamp(value, 0, myMaxHp);
    UpdateHpBar();
}

void PlayerStatus::UpdateHpBar() {
    // The bar takes a share from 0 to 1; the test avoids a division by zero before the maximum has
    // been computed.
    if (myHpBar) myHpBar->UpdateHpBar(myMaxHp > 0 ? static_cast<float>(myCurrentHp) / myMaxHp : 0.0f, false);
}

void PlayerStatus::SaveHp() {
    if (RunSave* saves = RunSave::Current()) saves->SavePlayerHp();
}

// ---- damage intake ----

bool PlayerStatus::CanDamaged() const {
    // Each flag belongs to a window with its own timing, and one of them is enough to refuse the
    // hit. They are kept apart so that the end of one window does not cut another short.
    if (isHitCor || isInvincibilityCor || isJumpAttacktInvincibilityCor || isResurrectionCor ||
        isUltimateInvincibilityCor) {
        return false;
    }
    return !(controller && controller->isJumpAttack);
}

bool PlayerStatus::Evasion() {
    calcFloat = engine::Random::Range(0.0f, 100.0f);
    // The comparison is strict, so a rate of 0 never evades, even on a roll of exactly 0.
    return calcFloat < static_cast<float>(EvasionRate);
}

int32_t PlayerStatus::CalcDecreaseDamage(int32_t enemyType, int32_t enemyAttackType) {
    // The result is the percentage of the damage that remains. Cuts are added together first: 10
    // for normal enemies, 5 for melee and two levels of skill 40 make 45, so 55 percent gets
    // through.
    int64_t c = 0;
    if (enemyType == 2) {
        c = TrapHitDamageDecrease;
    } else if (enemyType == 1) {
        c = BossHitDamageDecrease;
    } else if (enemyType == 0) {
        c = NomalTypeHitDamageDecrease;
        if (enemyAttackType == 1) c += RanageTypeHitDamageDecrease;
        if (enemyAttackType == 0) c += MeleeTypeHitDamageDecrease;
    }
    if (HasSkill(*this, 40)) c += 15LL * playerSkills[40];
    // The shield is used up here, so this method must be called once for each hit and not to
    // preview a value. It is spent even when the other cuts already reach the limit.
    if (HasSkill(*this, 57) && hasMagicShield) {
        hasMagicShield = false;
        if (jumpAttackDivine) jumpAttackDivine->SetActive(false);
        c += 50;
    }
    if (HasSkill(*this, 61)) c -= 20;
    // The cuts stop at 50, so at least half of the damage remains. There is no lower limit on the
    // sum: skill 61 alone makes it -20, and the hit then counts 120 percent.
    return stat_math::ClampToInt32(100 - std::min<int64_t>(c, 50));
}

void PlayerStatus::Damaged(int32_t _enemyType, int32_t _dmg, int32_t _enemyAttackType, bool _isSimple,
                           bool _isSlow, bool _isPercent) {
    // 1. Hits that do not count at all.
    if (BattleEvents::Paused()) return;
    if (!living) return;
    BattleStage* stage = Stage();
    if (!stage || stage->gameState != GameState::Start) return;
    if (stage->currentStageInfo && stage->currentStageInfo->livingEnemyCount < 1) return;
    if (CurrentHero() == 12 && isOnHero12Passive) return;
    // 2. Random skill 57 waits for ten seconds without a hit.
    if (controller) controller->skill57Time = 0.0f;
    // Attack type 4 is the instant kill. It passes over the windows and dodges and is not counted
    // as a hit, though the exits above still hold.
    if (_enemyAttackType != 4) {
        // 3. The invincibility windows, the hit count and the one-second window, evasion.
        if (!CanDamaged()) return;
        ++stage->playerHitCount;
        // Set here as well as in the coroutine, so the window is closed from this line on. The old
        // timer is stopped first, or it could end the new window early.
        isHitCor = true;
        StopCoroutine(hitCor_);
        hitCor_ = StartCoroutine(HitInvincibility());
        // The hit has already been counted and the window opened, so a dodge also protects the
        // hero for hitDelayTime.
        if (Evasion()) return;
        // 4. The heroes' own dodges.
        const int32_t hero = CurrentHero();
        const int32_t skin = HeroSkin();
        // As in CalcDecreaseDamage, enemy type 0 is normal, 1 a boss and 2 a trap, and attack type
        // 0 is melee and 1 ranged. The roll stands last in each condition and is made only when
        // the rest fits.
        if (hero == 7 && skin == 0 && _enemyType == 0 && _enemyAttackType == 0 &&
            engine::Random::Range(0.0f, 100.0f) < 10.0f) {
            return;
        }
        if (hero == 2 && skin == 5 && _enemyType == 0 && _enemyAttackType == 1 &&
            engine::Random::Range(0.0f, 100.0f) < 5.0f) {
            return;
        }
        if (hero == 1 && skin == 8 && _enemyType == 1 && engine::Random::Range(0.0f, 100.0f) < 5.0f) return;
        if (hero == 19 && _enemyAttackType == 1 &&
            engine::Random::Range(0.0f, 100.0f) < (HeroStars() >= 2 ? 30.0f : 20.0f)) {
            BattleEvents::heroText(transform()->position(), 0, 7);
            if (SoundManager::instance) SoundManager::instance->PlayHero19Passive();
            return;
        }
    }
    // 5. The mode's share of the maximum HP.
    int64_t d = _dmg;
    // With a factor of 0.02 and a maximum of 10000 the hit grows by 200. The sum is kept in 64
    // bits, so it cannot overflow before the cuts are applied.
    if (_enemyType != 2 && !_isPercent && Mode() == GameMode::Normal) {
        d += Truncate(maxHpPercentFactor * static_cast<float>(myMaxHp));
    }
    // The towers' share grows with the floor; the tower's manager gives it.
    if (_enemyType != 2 && !_isPercent &&
        (Mode() == GameMode::Event_Top || Mode() == GameMode::Event_Top_Path)) {
        // The floor's factor is asked for on each hit; a stage that is not a tower adds nothing.
        if (auto* tower = dynamic_cast<TowerStageMode*>(stage))
            d += Truncate(tower->GetMaxHpPercentFactor() * static_cast<float>(myMaxHp));
    }
    // 6. The cuts.
    d = d * CalcDecreaseDamage(_enemyType, _enemyAttackType) / 100;
    // 7. Plain hits of normal enemies count half. The factors below are applied as exact fractions and
    // truncated, so that a spread of -5 percent on 500 is 475 and not 474 (0.95 has no exact float).
    if (_enemyType == 0 && !_isSimple) d /= 2;
    // 8. Spread of five percent either way.
    const int32_t s = engine::Random::Range(-5, 6);
    // The whole chain for a plain hit of 1000 by a normal enemy, with cuts of 20: 800 after the
    // cuts, 400 after halving, and 380 to 420 after the spread.
    d = d * (100 + s) / 100;
    // 9. Hero 11 outside its light state.
    if (CurrentHero() == 11 && !isLight) d = d * (HeroStars() >= 2 ? 7 : 8) / 10;
    calcVal = stat_math::ClampToInt32(d);
    // 10. A shield takes the hit whole, else the hit points.
    if (!Hero17ShieldTakes(calcVal)) {
        // When the shield takes the hit, HP is neither changed nor saved, yet the feedback and
        // follow-ups below still run.
        myCurrentHp = std::max(stat_math::Add(myCurrentHp, -calcVal), 0);
        UpdateHpBar();
        SaveHp();
    }
    // 11. Feedback: the hit effect restarts, the damage floats over the hero and the hit combo ends.
    if (hitEffect) {
        // Switching the object off first is what makes the effect start over when a hit lands
        // while it is still showing.
        hitEffect->SetActive(false);
        hitEffect->SetActive(true);
    }
    BattleEvents::heroDamageText(transform()->position(), calcVal);
    BattleEvents::comboBroken();
    // 12. Follow-ups of skills and passives.
    if (HasSkill(*this, 12)) RageSkill();
    if (CurrentHero() == 3) SetEffectHeroPassive3();
    if (WeaponType() == 2) AxePassive();
    // 13. An instant kill.
    if (_enemyAttackType == 4) myCurrentHp = 0;
    // 14. Hero 15's counter-burst.
    if (CurrentHero() == 15) HeroPassive15();
    // 16. A lethal hit.
    if (myCurrentHp < 1 && living) {
        // The follow-ups above come before this test, so they run on a lethal hit too. Returning
        // here keeps the slow off a dead hero.
        PlayerDeath();
        return;
    }
    // 17. The slow.
    if (_isSlow && living) SlowMove();
}

engine::Routine PlayerStatus::HitInvincibility() {
    // Damaged stops and restarts this timer for each hit it counts, so the window runs from the
    // latest one.
    isHitCor = true;
    co_await engine::WaitForSeconds(hitDelayTime);
    isHitCor = false;
}

void PlayerStatus::StartInvincibilityCoroutine() {
    // The cycle below has no end of its own, so a second start must stop the first, or two loops
    // would switch the same flag and effect.
    StopCoroutine(invincibilityCor_);
    invincibilityCor_ = StartCoroutine(InvincibilityCycle());
}

engine::Routine PlayerStatus::InvincibilityCycle() {
    // Alternates between invincibilityTime seconds of protection and invincibilityWaitTime seconds
    // without, and starts with the protected part.
    for (;;) {
        isInvincibilityCor = true;
        if (divine) divine->SetActive(true);
        if (InfoSlotManager* slots = InfoSlots()) slots->SetSlotSkill(1, 11);
        co_await engine::WaitForSeconds(invincibilityTime);
        isInvincibilityCor = false;
        if (divine) divine->SetActive(false);
        if (InfoSlotManager* slots = InfoSlots()) slots->OffSlotSkill(1, 11);
        co_await engine::WaitForSeconds(invincibilityWaitTime);
    }
}

void PlayerStatus::StartJumpAttacktInvincibilityCoroutine() {
    // Stopping the coroutine also skips its clean-up, so the effect it was showing is hidden here
    // before the new run shows it again.
    if (isJumpAttacktInvincibilityCor && jumpAttackDivine) jumpAttackDivine->SetActive(false);
    StopCoroutine(jumpAttackCor_);
    jumpAttackCor_ = StartCoroutine(JumpAttackInvincibility());
}

engine::Routine PlayerStatus::JumpAttackInvincibility() {
    isJumpAttacktInvincibilityCor = true;
    if (jumpAttackDivine) jumpAttackDivine->SetActive(true);
    co_await engine::WaitForSeconds(jumpAttackInvinDelayTime);
    if (jumpAttackDivine) jumpAttackDivine->SetActive(false);
    isJumpAttacktInvincibilityCor = false;
}

void PlayerStatus::StartUltimateInvincibilityCoroutine() {
    // A cast during a running window neither restarts nor lengthens it.
    if (isUltimateInvincibilityCor) return;
    ultimateCor_ = StartCoroutine(UltimateInvincibility());
}

engine::Routine PlayerStatus::UltimateInvincibility() {
    isUltimateInvincibilityCor = true;
    const float length = WeaponType() == 2 ? 3.0f : 2.0f;
    // The sweep below is counted in frames, whose length varies, so the start is noted to bring
    // the whole window to a fixed length.
    const float started = engine::Time::time();
    // The outline sweep: ten one-frame steps from white to yellow, thinning.
    engine::Color color(1.0f, 1.0f, 1.0f, 1.0f);
    for (int32_t k = 0; k < 10; ++k) {
        // Blue falls from 1.0 to 0.1 while the width shrinks from 0.4 to 0.175; the last colour
        // then stays at a width of 0.05.
        color = engine::Color(1.0f, 1.0f, 1.0f - 0.1f * static_cast<float>(k), 1.0f);
        SetOutline(color, 0.4f - 0.025f * static_cast<float>(k));
        co_await engine::NextFrame();
    }
    SetOutline(color, 0.05f);
    // At 60 frames a second the sweep takes about 0.17 seconds, which leaves some 1.83 of 2. If it
    // took longer than the window, there is no further wait.
    const float left = length - (engine::Time::time() - started);
    if (left > 0.0f) co_await engine::WaitForSeconds(left);
    isUltimateInvincibilityCor = false;
    ResetUltimateInvincibilityEffect();
}

void PlayerStatus::StartResurrectionInvincibility() {
    // The revival window takes over from the others here; its own flag, raised by the coroutine,
    // is what CanDamaged then goes by.
    isHitCor = isInvincibilityCor = isJumpAttacktInvincibilityCor = isUltimateInvincibilityCor = false;
    StopCoroutine(resurrectionCor_);
    resurrectionCor_ = StartCoroutine(ResurrectionInvincibility());
}

engine::Routine PlayerStatus::ResurrectionInvincibility() {
    isResurrectionCor = true;
    co_await engine::WaitForSeconds(resurrectionTime);
    isResurrectionCor = false;
}

void PlayerStatus::StartInvincibilityBuff() {
    // Borrows the revival flag, which CanDamaged already tests. There is no timer here, so the
    // caller has to end the buff with EndInvincibilityBuff.
    isResurrectionCor = true;
    if (raidDivine) raidDivine->SetActive(true);
}

void PlayerStatus::EndInvincibilityBuff() {
    isResurrectionCor = false;
    if (raidDivine) raidDivine->SetActive(false);
}

void PlayerStatus::SetOutline(const engine::Color& color, float width) {
    if (myMeshes.empty() || !myMeshes[0] || !materialPropertyBlock_) return;
    // The block is read before it is changed, so properties set by other effects, such as the rim
    // colour, survive when it is written back.
    myMeshes[0]->GetPropertyBlock(*materialPropertyBlock_);
    materialPropertyBlock_->SetColor("_OutlineColor", color);
    materialPropertyBlock_->SetFloat("_OutlineWidth", width);
    myMeshes[0]->SetPropertyBlock(*materialPropertyBlock_);
}

void PlayerStatus::OnJumpAttackInvincibilityEffect() {
    SetOutline(engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f), 0.05f);
}

void PlayerStatus::ResetUltimateInvincibilityEffect() {
    SetOutline(outlineColor, outlineWidth);
}

void PlayerStatus::SlowMove() {
    // isSlow outlasts the slow itself by three seconds, so further slows are ignored for five
    // seconds in all.
    if (isSlow) return;
    slowCor_ = StartCoroutine(SlowSequence());
}

engine::Routine PlayerStatus::SlowSequence() {
    isSlow = true;
    endSlow = false;
    // Must be matched by the same amount after the wait, because SetCurrentMoveSpeed adds up its
    // changes. A base speed of 7 drops to 3.
    SetCurrentMoveSpeed(-4.0f);
    SetSlowRim();
    co_await engine::WaitForSeconds(2.0f);
    SetCurrentMoveSpeed(4.0f);
    ResetRimEffect();
    // endSlow tells that the speed has been given back, while isSlow stays up for the rest of the
    // pause.
    endSlow = true;
    co_await engine::WaitForSeconds(3.0f);
    isSlow = false;
}

void PlayerStatus::SetSlowRim() {
    if (!materialPropertyBlock_) return;
    const BattleStage* stage = Stage();
    // Entry 3 of the stage's colours is used, so the list needs at least four; otherwise the rim
    // is white.
    const engine::Color rim =
        stage && stage->colors.size() > 3 ? stage->colors[3] : engine::Color(1, 1, 1, 1);
    auto tint = [&](engine::Renderer* mesh) {
        if (!mesh) return;
        mesh->GetPropertyBlock(*materialPropertyBlock_);
        materialPropertyBlock_->SetColor("_RimColor", rim);
        materialPropertyBlock_->SetFloat("_RimPower", 3.0f);
        mesh->SetPropertyBlock(*materialPropertyBlock_);
    };
    for (const auto& mesh : myMeshes) tint(mesh.get());
    tint(myFace.get());
}

void PlayerStatus::ResetRimEffect() {
    // While one of the element flags is set, the rim is left as it is.
    if (isElec || iced || isFire || isPoison) return;
    if (myMeshes.empty() || !myMeshes[0] || !materialPropertyBlock_) return;
    myMeshes[0]->GetPropertyBlock(*materialPropertyBlock_);
    materialPropertyBlock_->SetColor("_RimColor", engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    materialPropertyBlock_->SetFloat("_RimPower", 1.0f);
    myMeshes[0]->SetPropertyBlock(*materialPropertyBlock_);
}

void PlayerStatus::DragonPeerDebuff() {
    if (isDragonPeer) return;
    dragonPeerContainer = StartCoroutine(DragonPeerSequence());
}

engine::Routine PlayerStatus::DragonPeerSequence() {
    // Raising isSlow as well makes SlowMove ignore ordinary slows during the debuff.
    isSlow = true;
    endSlow = false;
    isDragonPeer = true;
    SetCurrentMoveSpeed(-3.0f);
    // Slot 21 comes from the hero's own copy even in the fixed-set modes. The controller has to be
    // told after each change of the slot, here and when the 50 points are returned.
    if (PlayerStatusInfo* s = StatSlot(21)) s->statusRandomP = stat_math::Add(s->statusRandomP, -50);
    if (controller) controller->UpdatePlayerAttackSpeed();
    BattleHooks::showInfoSlotSkill(2, 0);
    BattleHooks::showInfoSlotSkill(2, 1);
    if (dragonBossDebuff) dragonBossDebuff->SetActive(true);
    co_await engine::WaitForSeconds(7.5f);
    if (dragonBossDebuff) dragonBossDebuff->SetActive(false);
    SetCurrentMoveSpeed(3.0f);
    if (PlayerStatusInfo* s = StatSlot(21)) s->statusRandomP = stat_math::Add(s->statusRandomP, 50);
    if (controller) controller->UpdatePlayerAttackSpeed();
    isSlow = false;
    endSlow = true;
    isDragonPeer = false;
}

void PlayerStatus::SetMagicShield() {
    // The shield has no timer: it waits until CalcDecreaseDamage spends it on a hit and hides the
    // effect, which is the same object the jump attack uses.
    hasMagicShield = true;
    if (jumpAttackDivine) jumpAttackDivine->SetActive(true);
}

void PlayerStatus::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = PlayerStatus;
    // The string is the name under which the event is registered, so it must stay as it is even if
    // the method is renamed.
    AnimationEvents::Register<Self>("PlayerDeathEffect", &Self::PlayerDeathEffect);
}
