#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// Shows a portrait of a hero: the player's skin portrait (atlas 13) when the player's record of the hero
// has a skin, else the hero's own (atlas 6).
void SetPvpHeroPortrait(engine::Image* image, int32_t heroIdx, int32_t skin);
// The player's skin of a hero (-1 for none).
int32_t PvpPlayerSkin(int32_t heroIdx);

// One draw slot's hero face: the offered hero, its price, its stars and whether it can be bought; the
// touch buys it through the battle manager, a long press opens the hero detail.
class PvpHeroSlot : public engine::Behaviour {
public:
    int32_t heroIdx = -1;
    int32_t heroGrade = 0;
    int32_t heroStar = 1;
    int32_t heroAttackType = 1;
    engine::Ref<engine::Text> heroNameText, requiredGoldText;
    engine::Ref<engine::Image> heroImage, backgroundImage, heroAttackTypeImage;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::GameObject> blockPanel;
    engine::Ref<engine::GameObject> upgradeEffect;
    engine::Ref<engine::GameObject> grade6Effect;
    bool isStartTouch = false;
    float pressedTime = 0.0f;
    bool isOnDetail = false;

    void InitSlot(int32_t heroIdx, int32_t heroGrade, int32_t heroStar);
    void SetGoldText();
    void SetGoldUICorlor();
    void TouchSlot();
    void OffSlot();
    int32_t GetHeroIdx() const { return heroIdx; }
    void UpdateStar();
    void AlreadySummoned();
    void CanSummon();
    void CanUpgradeHero();
    void OffUpgradeHero();
    // The long press: pointer down and up on the slot.
    void PointerDown() { isStartTouch = true; }
    void PointerUp();

protected:
    void Update() override;

private:
    void ShowStars();
};

// One entry of the summon-queue row: a hero bought this round and its stars, until the next tick.
class PvpSummonSlot : public engine::Behaviour {
public:
    bool isUsed = false;
    int32_t heroIdx = -1;
    int32_t heroStar = -1;
    engine::Ref<engine::Image> heroImage;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::GameObject> levelUpEffect;

    void Init(int32_t heroIdx, int32_t star);
    void UpdateStar();
    void ResetSlot();

private:
    void ShowStars();
    engine::Routine StarPulse(size_t mark);
    engine::CoroutineHandle pulse2_, pulse3_;
};
