/*
 * Shows landing effects and hides them again after a delay. OnEffect takes a free JumpAttackEffect
 * from its list or makes one from the prefab Init chose, then Play marks it used and Hide frees
 * it; SetSlashPos and Return do the same for a whole set of slashes.
 */
#include "game/hero/player_landing_effects.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/hero/projectile_move.h"

void SlashManager::SetSlashPos() {
    isUsed = true;
    gameObject()->SetActive(true);
    for (const engine::Ref<Projectile_Move>& slash : slashs) {
        if (!slash) continue;
        slash->gameObject()->SetActive(true);
        slash->Reset();
        slash->transform()->SetPosition(slash->transform()->position() +
                                        slash->transform()->forward() * 2.0f);
    }
    // A Return still waiting from an earlier call would hide this set too early.
    StopAllCoroutines();
    StartCoroutine(Return());
}

engine::Routine SlashManager::Return() {
    co_await engine::WaitForSeconds(returnDelay);
    for (const engine::Ref<Projectile_Move>& slash : slashs) {
        if (slash) slash->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
    isUsed = false;
}

void JumpAttackEffect::Play(const engine::Vector3& position) {
    isUsed = true;
    transform()->SetPosition(position);
    gameObject()->SetActive(true);
    StartCoroutine(Hide());
}

engine::Routine JumpAttackEffect::Hide() {
    co_await engine::WaitForSeconds(delay);
    gameObject()->SetActive(false);
    isUsed = false;
}

void JumpAttackEffectManager::Init(int32_t type) {
    // Effects made from the earlier prefab must not be handed out for the new type.
    jumpAttackEffects.clear();
    switch (type) {
        case 0:
            effectPrefab = engine::Resources::LoadPrefab("Effects/Sword_Jump_Attack");
            break;
        case 1:
            effectPrefab = engine::Resources::LoadPrefab("Effects/Sword_Jump_Attack_15");
            break;
        case 2:
            effectPrefab = engine::Resources::LoadPrefab("SkillEffect/Skill70");
            break;
        // An unknown type keeps the prefab chosen before.
        default:
            break;
    }
}

void JumpAttackEffectManager::OnEffect(const engine::Vector3& position) {
    JumpAttackEffect* effect = nullptr;
    for (const engine::Ref<JumpAttackEffect>& pooled : jumpAttackEffects) {
        if (pooled && !pooled->isUsed) {
            effect = pooled.get();
            break;
        }
    }
    // The list grows only when its effects are all busy: with a delay of 2 s, three landings
    // within one second make three, and a later one reuses the first that is free.
    if (!effect && effectPrefab) {
        engine::GameObject* made = engine::Instantiate(*effectPrefab, transform());
        effect = made ? made->GetComponent<JumpAttackEffect>() : nullptr;
        // A plain effect template gets its pool part here.
        if (made && !effect) effect = made->AddComponent<JumpAttackEffect>();
        if (effect) jumpAttackEffects.emplace_back(effect);
    }
    if (effect) effect->Play(position);
}
