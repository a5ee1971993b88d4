#include "game/enemies/raid/raid_boss_status.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/hit.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/raid/raid_boss_hooks.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

namespace {

int32_t Truncate(double value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t SkillLevel(const PlayerStatus* hero, size_t id) {
    return hero && id < hero->playerSkills.size() ? hero->playerSkills[id] : 0;
}

}  // namespace

float RaidBossStatus::PercentFactor(int32_t serverValue) {
    return serverValue > 0 ? static_cast<float>(serverValue) * 0.01f : 1.0f;
}

void RaidBossStatus::Start() {
    if (const ServerFunctionAccount* server = ServerFunctionAccount::instance) {
        meleeDamagePercent = PercentFactor(server->adventure_attack_percent);
        magicDamagePercent = PercentFactor(server->adventure_hp_percent);
    }
}

void RaidBossStatus::Damaged(const engine::Vector3& /*_dir*/, float _a, int32_t _dmg,
                             int32_t _playerAttackType, int32_t _elemental, bool _isCri, float _criFactor) {
    const int32_t code = _playerAttackType;
    // 1. Refusals.
    if (state == CharacterState::Jump || !living) return;
    if (BattleEvents::Paused()) return;
    PlayerStatus* hero = PlayerStatus::instance;
    if (hero && !hero->living) return;
    if (UltimateRunning()) return;
    // 2. Lingering areas count once per gate period.
    if (code == 6) {
        if (!canDamagedBallRemain) return;
        StartMagicBallRemainCoroutine();
    }
    const PlayerInfo* player = PlayerInfo::instance;
    int32_t heroIdx = -1, skin = -1;
    if (player) {
        heroIdx = player->currentHeroIdx;
        if (const userHeroInfo* owned = player->Hero(heroIdx)) skin = owned->heroSkin;
    }
    const int32_t attackType = player ? player->playerAttackType : 0;

    // 3. Hero 9 in skin 3 against the last living enemy.
    int32_t dmg = _dmg;
    if (hero && heroIdx == 9 && skin == 3 && (code == 0 || code == 1)) {
        const BattleStage* stage = BattleStage::Current();
        const StageInfo* room =
            stageInfo ? stageInfo.get() : (stage ? stage->currentStageInfo.get() : nullptr);
        if (room && room->livingEnemyCount == 1) dmg = hero->HeroSkin3(dmg);
    }
    // 4. Marks and areas.
    float a = _a;
    const bool inAura = InPassiveArea();
    if (heroIdx == 13 && skin == 22 && isOnSkin22) a += 0.3f;
    if (((heroIdx == 12 && skin == 25) || heroIdx == 16) && inAura) a *= 1.1f;
    // 5. The base value by attack type, rounded half to even.
    double base = 0.0;
    if (attackType == 2)
        base = static_cast<double>(dmg) * 0.9;
    else if (attackType == 1)
        base = static_cast<double>(dmg) * 1.3 * meleeDamagePercent;
    else
        base = static_cast<double>(dmg) * 1.3 * magicDamagePercent;
    base = std::nearbyint(base);  // the default rounding mode rounds halves to even
    // 6. Sound, by the hit's element as every enemy's: an element 1 to 4 plays its elemental clip
    // (whatever the kind of hit carries it), anything else the plain hit.
    if (SoundManager* sound = SoundManager::instance) {
        if (_elemental >= 1 && _elemental <= 4)
            sound->PlayElemental(_elemental - 1);
        else
            sound->PlayEnemyDamaged();
    }
    // 7. Factors.
    if (code == 2 && hero) {
        switch (_elemental) {
            case 1:
                a *= hero->FireAddtionalDamage;
                break;
            case 2:
                a *= hero->IceAddtionalDamage;
                break;
            case 3:
                a *= hero->PoisonAddtionalDamage;
                break;
            case 4:
                a *= hero->ElecAddtionalDamage;
                break;
            default:
                break;
        }
    }
    if (code == 5 && SkillLevel(hero, 53) > 0) a += 0.25f * static_cast<float>(SkillLevel(hero, 53));
    if (heroIdx == 8 && hero) a *= 1.0f + 0.02f * static_cast<float>(hero->succubusPassive);
    if (heroIdx == 6 && iced) a *= 1.2f;
    if (code == 1) {
        if (hero) a *= hero->jumpAttackDamageFactor;
    } else if (code != 2 && code != 3 && hero && attackType == 3) {
        a *= hero->magicAttackDamageFactor;
    }
    // 8. The value and the flat bonus, each truncated.
    int64_t v = static_cast<int64_t>(Truncate(static_cast<double>(a) * base)) +
                Truncate(static_cast<double>(CalcAddtionalDamage(code)));
    // 9. Critical.
    bool critical = isCritical(code, _criFactor) || _isCri;
    if (!critical && hero && (code == 0 || code == 1) && attackType == 1) {
        if (SkillLevel(hero, 17) > 0 && hero->attackCount17 % 5 == 0) critical = true;
        if (SkillLevel(hero, 18) > 0 && hero->attackCount18 < 4) critical = true;
    }
    if (critical) {
        BattleEvents::cameraShake(CameraShake::Critical);
        const double criticalDamage = hero ? hero->CriticalDamage : 100;
        v = Truncate(static_cast<double>(v) * criticalDamage * 0.01);
    }
    // 10. Spread, at least 1.
    const int32_t r = engine::Random::Range(-5, 6);
    v = Truncate((1.0 + static_cast<double>(r) / 100.0) * static_cast<double>(v));
    if (v < 1) v = 1;
    v = Counted(v);
    calcNum = lastDamage = static_cast<int32_t>(std::clamp<int64_t>(v, 1, INT32_MAX));
    // 11. Into the raid's total; the boss's hit points never change.
    RaidBossHooks::updateDamage(lastDamage);
    // 12 and 13. The floating number and the combo, through the HUD.
    Hit hit;
    hit.at = transform()->position();
    hit.attackCode = code;
    hit.element = _elemental;
    hit.dealt = lastDamage;
    hit.critical = critical;
    hit.inAura = heroIdx == 16 && inAura;
    hit.enemyType = enemyType;
    hit.hpAfter = currentHp;
    ReportHit(hit);
    AfterCounted(code, attackType);
}
