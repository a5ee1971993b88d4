// The gauges of the six heroes with an active skill: filled by their own attacks, stored with the run,
// emptied when the active is fired.

#include <algorithm>

#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"

// Three switches keyed by hero number give the gauge's full value, its storage key and a pointer
// to its counter, and they must list the same heroes. InitHeroActive loads the current hero's
// gauge and clears the per-shot flags, so it has to run before shots can count. After that the
// UpdateHeroActive methods charge through ShotGauge or MeleeGauge, which store each new value and
// pass it to the controller. The UseHeroActive methods put the gauge back to zero through
// UseActiveGauge.
int32_t PlayerStatus::ActiveGaugeFull(int32_t hero) {
    switch (hero) {
        case 14:
        case 15:
        case 19:
        case 20:
            return 100;
        case 16:
        case 21:
            return 150;
        default:
            return 0;
    }
}

// Changing a key orphans the stored gauge, and the next InitHeroActive then takes it as absent and
// starts full.
const char* PlayerStatus::ActiveGaugeKey(int32_t hero) {
    switch (hero) {
        case 14:
            return "Active14";
        case 15:
            return "Active15";
        case 16:
            return "Active16";
        case 19:
            return "Active19";
        case 20:
            return "Active20";
        case 21:
            return "Active21";
        default:
            return nullptr;
    }
}

int32_t* PlayerStatus::ActiveGauge(int32_t hero) {
    switch (hero) {
        case 14:
            return &hero14ActiveCnt;
        case 15:
            return &hero15ActiveCnt;
        case 16:
            return &hero16ActiveCnt;
        case 19:
            return &hero19ActiveCnt;
        case 20:
            return &hero20ActiveCnt;
        case 21:
            return &hero21ActiveCnt;
        default:
            return nullptr;
    }
}

void PlayerStatus::InitHeroActive() {
    const int32_t hero = CurrentHero();
    int32_t* gauge = ActiveGauge(hero);
    // Leaving here for a hero without a gauge also keeps the zero full value out of the division
    // below.
    if (!gauge) return;
    const int32_t full = ActiveGaugeFull(hero);
    // A stored gauge is outside input: held to its range, unreadable as absent (full).
    *gauge = StoredInt(ActiveGaugeKey(hero), full, 0, full);
    if (controller) {
        // The casts keep the fraction: 40 of 100 gives 0.4, where integer division would give 0.
        if (*gauge >= full)
            controller->SetHeroActive(true, 1.0f);
        else
            controller->SetHeroActive(false, static_cast<float>(*gauge) / static_cast<float>(full));
    }
    // The size is also the range of indices ShotGauge accepts: 0 to 49 for heroes 16 and 21, 0 to
    // 9 for 14 and 19. Heroes 15 and 20 charge through MeleeGauge, which reads no flags, so theirs
    // stays empty.
    activeCntCheckArr.assign(hero == 16 || hero == 21 ? 50 : (hero == 14 || hero == 19 ? 10 : 0), false);
    activeCheckArrIdx = 0;
}

void PlayerStatus::ShotGauge(int32_t hero, int32_t idx) {
    if (CurrentHero() != hero) return;
    // Nothing charges while the active is running. Without a controller the gauge still fills and
    // is stored, only the button is not updated.
    if (controller && controller->isOnHeroActive) return;
    if (idx < 0 || idx >= static_cast<int32_t>(activeCntCheckArr.size())) return;
    // A shot that reports several hits adds one point, because its flag stays set until the array
    // is assigned anew.
    if (activeCntCheckArr[static_cast<size_t>(idx)]) return;
    activeCntCheckArr[static_cast<size_t>(idx)] = true;
    int32_t* gauge = ActiveGauge(hero);
    const int32_t full = ActiveGaugeFull(hero);
    if (!gauge) return;
    *gauge = std::min(*gauge + 1, full);
    engine::PlayerPrefs::SetInt(ActiveGaugeKey(hero), *gauge);
    if (!controller) return;
    if (*gauge >= full) controller->SetHeroActive(true, 1.0f);
    controller->UpdateActiveButton(static_cast<float>(*gauge) / static_cast<float>(full));
}

// There is no index to check here, so every call that passes the guards adds points. The cap
// matters for the jump attack's two: 99 of 100 becomes 100, not 101.
void PlayerStatus::MeleeGauge(int32_t hero, bool isJumpAttack) {
    if (CurrentHero() != hero) return;
    if (controller && controller->isOnHeroActive) return;
    int32_t* gauge = ActiveGauge(hero);
    const int32_t full = ActiveGaugeFull(hero);
    if (!gauge) return;
    *gauge = std::min(*gauge + (isJumpAttack ? 2 : 1), full);
    engine::PlayerPrefs::SetInt(ActiveGaugeKey(hero), *gauge);
    if (!controller) return;
    if (*gauge >= full) controller->SetHeroActive(true, 1.0f);
    controller->UpdateActiveButton(static_cast<float>(*gauge) / static_cast<float>(full));
}

void PlayerStatus::UpdateHeroActive14(int32_t ballIdx) {
    ShotGauge(14, ballIdx);
}

void PlayerStatus::UpdateHeroActive19(int32_t ballIdx) {
    ShotGauge(19, ballIdx);
}

void PlayerStatus::UpdateHeroActive16(int32_t arrowIdx) {
    ShotGauge(16, arrowIdx);
}

void PlayerStatus::UpdateHeroActive21(int32_t arrowIdx) {
    ShotGauge(21, arrowIdx);
}

void PlayerStatus::UpdateHeroActive15(bool isJumpAttack) {
    MeleeGauge(15, isJumpAttack);
}

void PlayerStatus::UpdateHeroActive20(bool isJumpAttack) {
    MeleeGauge(20, isJumpAttack);
}

// Zero is written rather than the key deleted, since a missing key loads as a full gauge.
void PlayerStatus::UseActiveGauge(int32_t hero) {
    if (int32_t* gauge = ActiveGauge(hero)) *gauge = 0;
    if (const char* key = ActiveGaugeKey(hero)) engine::PlayerPrefs::SetInt(key, 0);
}

void PlayerStatus::UseHeroActive14() {
    if (SoundManager::instance) SoundManager::instance->PlayHero14Passive();
    SetHeroEffect(1, true);
    UseActiveGauge(14);
}

void PlayerStatus::UseHeroActive15() {
    if (SoundManager::instance) SoundManager::instance->PlayHero15Active();
    UseActiveGauge(15);
}

void PlayerStatus::UseHeroActive16() {
    UseActiveGauge(16);
}

void PlayerStatus::UseHeroActive19() {
    UseActiveGauge(19);
}

void PlayerStatus::UseHeroActive20() {
    if (SoundManager::instance) SoundManager::instance->PlayHero20Active();
    UseActiveGauge(20);
}

void PlayerStatus::UseHeroActive21() {
    UseActiveGauge(21);
}
