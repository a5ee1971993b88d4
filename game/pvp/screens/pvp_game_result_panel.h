#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Prefab;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// The result panel's arithmetic: the play time as "MM : SS" (whole hours dropped), and the rating
// change it shows from the rating at the start: win "+ 10", draw "+ 0", loss "- 10" unless the start
// rating is 500 or less ("+ 0").
namespace pvp_result {
std::string PlayTimeText(float playTime);
struct RatingChange {
    std::string label;
    int32_t delta = 0;
};
RatingChange ChangeOf(int32_t result, int32_t startRating);
}  // namespace pvp_result

// One hero of the result panel's roster with the star count it reached.
class PvpResultHeroSlot : public engine::Behaviour {
public:
    int32_t heroIdx = -1;
    int32_t heroStar = 0;
    engine::Ref<engine::Image> heroImage;
    std::vector<engine::Ref<engine::GameObject>> stars;

    void InitSlot(int32_t heroIdx, int32_t heroStar);
};

// One row of the damage page: place, hero, damage dealt.
class PvpDamageDetailSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Image> heroImage;
    engine::Ref<engine::Text> heroFirstNameText, heroLastNameText, heroDamageText;
    engine::Ref<engine::Image> orderImage;
    engine::Ref<engine::Text> orderText;

    void InitSlot(int32_t order, int32_t heroIdx, int32_t totalDamage, std::shared_ptr<engine::Sprite> medal);
};

// The end-of-battle panel: win, loss or draw, the nickname, the play time, the rating counting from its
// value at the start to the panel's own reckoning of it after the battle, the tier icon changing with
// it, the heroes by the stars they reached, and a damage page.
class PvpGameResultPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> userNameText;
    engine::Ref<engine::Image> userTierImage;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> ratingText;
    engine::Ref<engine::Text> getRatingText;
    engine::Ref<engine::Text> playTimeText;
    std::vector<engine::Ref<PvpResultHeroSlot>> resultSlots;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> heroData;
    engine::Ref<engine::GameObject> damageDetailPanel;
    const engine::Prefab* damageSlotTemplate = nullptr;
    engine::Ref<engine::Transform> damageDetailParent;
    std::vector<engine::Ref<PvpDamageDetailSlot>> damageDetailSlots;
    std::vector<std::shared_ptr<engine::Sprite>> orderSprites;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> gameResultImage;
    std::vector<std::shared_ptr<engine::Sprite>> resultSprites;
    int32_t startTierIdx = 0;
    int32_t startUserPvpPoint = 0;
    int32_t calcPvpPoint = 0;
    engine::Ref<engine::GameObject> tierUpEffect, tierDownEffect;
    int32_t gameType = -1;
    float ratingEffectDelay = 0.1f;
    int32_t myTier = 0;
    engine::Ref<engine::Animator> tierAnimator;

    void SetStartPvpPoint(int32_t value, int32_t tier);
    void OnPanel(float playTime, int32_t result);
    void StartRatingEffect();
    void OnDetailPanel();
    // The damage page's close button.
    void OffDetailPanel();
    // The last trigger set on the tier icon ("" for none): what the tier change showed.
    std::string tierTrigger;

private:
    engine::Routine RatingEffect(int32_t step);
};
