/*
 * Fills the end-of-battle screen and plays its rating count. SetStartPvpPoint must come before
 * OnPanel, which shows the old rating and tier and works out the new ones; StartRatingEffect then
 * counts the shown rating to its new value and swaps the tier icon if the tier changed.
 * startUserPvpPoint is the number on display and moves during the count, while calcPvpPoint
 * already holds the result. The damage page is built separately, when it is first opened.
 */
#include "game/pvp/screens/pvp_game_result_panel.h"

#include <algorithm>
#include <cstdio>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/ranking/pvp_tier.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "game/pvp/screens/pvp_sound_manager.h"

namespace {

void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

const HeroInfo* Hero(int32_t heroIdx) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto it = data->heroInfo.find(heroIdx);
    return it == data->heroInfo.end() ? nullptr : &it->second;
}

}  // namespace

namespace pvp_result {

// Minutes are taken within the hour: 3725 s gives 62 - 60 = 2, so the text is "02 : 05". Negative
// times count as 0.
std::string PlayTimeText(float playTime) {
    const int64_t s = static_cast<int64_t>(std::max(playTime, 0.0f));
    const int64_t minutes = s / 60 - 60 * (s / 3600);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld : %02lld", static_cast<long long>(minutes),
                  static_cast<long long>(s % 60));
    return text;
}

// Result 1 is a win, 0 a loss, and other values count as a draw. A loss at 501 leads to 491, while
// at 500 the rating stays.
RatingChange ChangeOf(int32_t result, int32_t startRating) {
    if (result == 1) return {"+ 10", 10};
    if (result == 0 && startRating >= 501) return {"- 10", -10};
    return {"+ 0", 0};
}

}  // namespace pvp_result

// ---- the hero slots ----

void PvpResultHeroSlot::InitSlot(int32_t hero, int32_t star) {
    heroIdx = hero;
    heroStar = star;
    for (size_t i = 0; i < stars.size(); ++i) Shown(stars[i], static_cast<int32_t>(i) < star);
    SetPvpHeroPortrait(heroImage.get(), hero, PvpPlayerSkin(hero));
}

void PvpDamageDetailSlot::InitSlot(int32_t order, int32_t hero, int32_t totalDamage,
                                   std::shared_ptr<engine::Sprite> medal) {
    const HeroInfo* info = Hero(hero);
    const int32_t skin = PvpPlayerSkin(hero);
    std::string first = info ? info->heroFirstName : std::string();
    const DataManager* data = DataManager::instance;
    if (skin >= 0 && data) {
        const auto it = data->heroSkinInfo.find(skin);
        if (it != data->heroSkinInfo.end()) first = it->second.skinName;
    }
    SetText(heroFirstNameText, first);
    SetPvpHeroPortrait(heroImage.get(), hero, skin);
    SetText(heroLastNameText, info ? info->heroLastName : std::string());
    SetText(heroDamageText, totalDamage < 1 ? std::string("-") : std::to_string(totalDamage));
    // A medal sprite stands in for the place number; without one, order 3 is written as 4.
    if (medal) {
        if (orderImage) {
            orderImage->sprite = std::move(medal);
            orderImage->gameObject()->SetActive(true);
        }
    } else {
        SetText(orderText, std::to_string(order + 1));
    }
}

// ---- the panel ----

void PvpGameResultPanel::SetStartPvpPoint(int32_t value, int32_t tier) {
    startTierIdx = tier;
    startUserPvpPoint = calcPvpPoint = value;
}

void PvpGameResultPanel::OnPanel(float playTime, int32_t result) {
    gameType = result;
    const PvpGameManager* manager = PvpGameManager::Current();
    const PvpPlayerInfo* mine = manager ? manager->myPlayerInfo.get() : nullptr;
    heroData.clear();
    // Slot position doubles as hero index here, so the roster holds as many heroes as there are
    // slots. A hero without a star entry counts as 1 star.
    for (size_t k = 0; k < resultSlots.size(); ++k) {
        const int32_t hero = static_cast<int32_t>(k);
        const HeroInfo* info = Hero(hero);
        const int32_t star = mine && k < mine->summonHeroStarCnt.size() ? mine->summonHeroStarCnt[k] : 1;
        heroData.emplace_back(hero, info ? info->heroGrade : 0, star);
    }
    // More stars come first, then the higher grade, then the lower hero index: a 3-star grade 4
    // hero stands before a 2-star grade 6 one.
    std::stable_sort(heroData.begin(), heroData.end(), [](const auto& a, const auto& b) {
        if (std::get<2>(a) != std::get<2>(b)) return std::get<2>(a) > std::get<2>(b);
        if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) > std::get<1>(b);
        return std::get<0>(a) < std::get<0>(b);
    });
    for (size_t i = 0; i < heroData.size() && i < resultSlots.size(); ++i) {
        if (!resultSlots[i]) continue;
        resultSlots[i]->InitSlot(std::get<0>(heroData[i]), std::get<2>(heroData[i]));
        resultSlots[i]->gameObject()->SetActive(true);
    }
    const PlayerInfo* player = PlayerInfo::instance;
    SetText(userNameText, player ? player->Record().userNickname : std::string());
    SetText(playTimeText, pvp_result::PlayTimeText(playTime));
    SetText(ratingText, std::to_string(startUserPvpPoint));
    const pvp_result::RatingChange change = pvp_result::ChangeOf(result, startUserPvpPoint);
    SetText(getRatingText, change.label);
    calcPvpPoint += change.delta;
    // The icon starts with the old tier; myTier keeps the new one for RatingEffect to compare and
    // show.
    if (userTierImage) userTierImage->sprite = AtlasManager::Find(24, startTierIdx);
    myTier = pvp_tier::TierOf(calcPvpPoint);
    gameObject()->SetActive(true);
    // Win, loss and draw become 0, 1 and 2, which picks both the sprite and the sound clip.
    const size_t sprite = result == 1 ? 0 : result == 0 ? 1 : 2;
    if (gameResultImage && sprite < resultSprites.size()) gameResultImage->sprite = resultSprites[sprite];
    if (animator) animator->SetTrigger(result == 1 ? "Win" : result == 0 ? "Lose" : "Draw");
    if (PvpSoundManager::instance)
        PvpSoundManager::instance->PlayGameResultClip(static_cast<int32_t>(sprite));
}

// Uses the same floor as ChangeOf, so a loss at 500 or less, like a draw, leaves the number still.
void PvpGameResultPanel::StartRatingEffect() {
    if (gameType == 1) {
        StartCoroutine(RatingEffect(1));
    } else if (gameType == 0 && startUserPvpPoint > 500) {
        StartCoroutine(RatingEffect(-1));
    }
}

// Ten steps of one add up to the 10 points of ChangeOf; if either changes, the shown rating and
// calcPvpPoint no longer meet. At 0.1 s a step the count takes about a second.
engine::Routine PvpGameResultPanel::RatingEffect(int32_t step) {
    for (int32_t i = 0; i < 10; ++i) {
        startUserPvpPoint += step;
        co_await engine::WaitForSeconds(ratingEffectDelay);
        SetText(ratingText, std::to_string(startUserPvpPoint));
    }
    // A larger index means a higher tier. Within the same tier the routine ends with no icon
    // change, effect or sound.
    const bool changed = step > 0 ? myTier > startTierIdx : myTier < startTierIdx;
    if (!changed) co_return;
    if (userTierImage) userTierImage->sprite = AtlasManager::Find(24, myTier);
    Shown(step > 0 ? tierUpEffect : tierDownEffect, true);
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayTierSound(step > 0);
    tierTrigger = step > 0 ? "Up" : "Down";
    if (tierAnimator) tierAnimator->SetTrigger(tierTrigger);
}

void PvpGameResultPanel::OnDetailPanel() {
    // Rows are made once and kept; later openings only show the page again. If no row was made,
    // the next opening tries again.
    if (damageDetailSlots.empty()) {
        const PvpGameManager* manager = PvpGameManager::Current();
        std::vector<std::pair<int32_t, int32_t>> entries;
        if (manager) {
            for (const auto& [hero, value] : manager->heroDamgeValue) entries.emplace_back(hero, value);
        }
        // The values are read as negated damage, so ascending order puts the largest first: -1500
        // comes before -300 and is shown as 1500.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        for (size_t i = 0; i < entries.size() && damageSlotTemplate; ++i) {
            engine::GameObject* made = engine::Instantiate(*damageSlotTemplate, damageDetailParent.get());
            PvpDamageDetailSlot* slot = made->GetComponent<PvpDamageDetailSlot>();
            if (!slot) continue;
            damageDetailSlots.emplace_back(slot);
            slot->InitSlot(static_cast<int32_t>(i), entries[i].first, -entries[i].second,
                           i < 3 && i < orderSprites.size() ? orderSprites[i] : nullptr);
        }
    }
    Shown(damageDetailPanel, true);
}

void PvpGameResultPanel::OffDetailPanel() {
    Shown(damageDetailPanel, false);
}
