/*
 * Takes a reward box from its drop to its opening. The drop's end event makes it touchable, with a
 * timer as fallback; a touch then starts the opening and unlocks the room, and the reward appears
 * later, when the animation calls Anim_Open_Reward.
 */
#include "game/story/dungeon/dungeon_random_box.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/rendering/material.h"
#include "game/story/dungeon/dungeon_game_manager.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void DungeonRandomBox::OnEnable() {
    if (animator) animator->Play("Reset", 0, 0.0f);
    Show(effect, false);
    Show(dropEffect, false);
    for (const auto& open : openEffects) Show(open, false);
    SetCollider(false);
    // Only one timer may run, or one left from an earlier enabling would end this drop's
    // untouchable time early.
    StopCoroutine(colliderDelay_);
    colliderDelay_ = StartCoroutine(ColliderDelay());
}

engine::Routine DungeonRandomBox::ColliderDelay() {
    co_await engine::WaitForSeconds{kColliderDelay};
    SetCollider(true);
}

void DungeonRandomBox::SetCollider(bool on) {
    if (boxCollider) boxCollider->SetEnabled(on);
}

void DungeonRandomBox::SetRewardIdx(int32_t idx, int32_t value) {
    rewardIdx = idx;
    rewardValue = value;
}

void DungeonRandomBox::Anim_Drop_End() {
    SetCollider(true);
    // Left running, the timer could switch the collider on again after a touch has switched it
    // off.
    StopCoroutine(colliderDelay_);
    Show(dropEffect, true);
}

void DungeonRandomBox::Anim_Open_Reward() {
    if (DungeonGameManager* game = DungeonGameManager::Current())
        game->StartItemAcquireEffect(-97, rewardIdx, rewardValue);
    // A reward index without a picture keeps the icon's picture.
    if (rewardIconMaterial && rewardIdx >= 0 && static_cast<size_t>(rewardIdx) < rewardTexture.size())
        rewardIconMaterial->SetMainTexture(rewardTexture[static_cast<size_t>(rewardIdx)]);
    Show(effect, true);
    // Rewards 3, 7, 8 and 9 get the first opening effect, others the second: index 7 shows
    // openEffects[0], index 5 shows openEffects[1].
    const bool special = rewardIdx == 3 || rewardIdx == 7 || rewardIdx == 8 || rewardIdx == 9;
    Show(openEffects[special ? 0 : 1], true);
    Show(dropEffect, false);
}

void DungeonRandomBox::OnTriggerEnter(engine::Collider&) {
    if (animator) animator->SetTrigger("Open");
    SetCollider(false);
    if (DungeonGameManager* game = DungeonGameManager::Current()) {
        game->canTouchMove = true;
        game->OpenGate();
    }
}
