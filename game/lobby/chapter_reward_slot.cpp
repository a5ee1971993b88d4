/*
 * Draws one reward of a chapter board in one of three states. Each InitSlot method first lets
 * Store keep the position and, for a final slot, look up its reward, then has Look tint and switch
 * the parts, and last sets `canGet`. That flag steers TouchGetButton: a claimable slot turns
 * itself into the claimed state, and another one tries to explain its reward. Rewards of final
 * slots come from fixed tables in FinalOf, not from the design data, which supplies only scroll
 * and hero names.
 */
#include "game/lobby/chapter_reward_slot.h"

#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"

namespace {
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

std::string ScrollName(int32_t n) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto it = data->scrollInfo.find(n);
    return it == data->scrollInfo.end() ? std::string() : it->second.scrollName;
}

std::string HeroName(int32_t key) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto it = data->heroInfo.find(key);
    return it == data->heroInfo.end() ? std::string()
                                      : it->second.heroFirstName + " " + it->second.heroLastName;
}

// A final slot's reward: amount, icon atlas and sprite, explanation (kind 0 a text key, 1 a scroll name).
struct Final {
    const char* amount;
    int32_t atlas, sprite;
    int32_t kind;
    const char* key;
    int32_t scroll;
};

// Final positions are 4, 9, 14 and so on up to 34, giving rows 0 to 6: position 14 is (14 - 4) / 5
// = row 2. The range check keeps the row inside the seven-entry tables, so a new row needs a new
// upper limit too. The special board pays the same reward at each position but 4, which Store
// handles itself.
const Final* FinalOf(int32_t position, int32_t diff) {
    static const Final kNormal[] = {{"300000", 16, 5, 0, "Lobby_Shop_Tap_2", 0},
                                    {"x5", 5, 9, 1, "", 9},
                                    {"x5", 5, 10, 1, "", 10},
                                    {"x5", 5, 11, 1, "", 11},
                                    {"x10", 5, 12, 1, "", 12},
                                    {"x5", 5, 16, 1, "", 16},
                                    {"x10", 5, 14, 1, "", 14}};
    static const Final kHell[] = {{"x15", 5, 17, 1, "", 17}, {"x10", 16, 15, 0, "Shop_Diamond_Title", 0},
                                  {"x15", 5, 18, 1, "", 18}, {"x10", 16, 15, 0, "Shop_Diamond_Title", 0},
                                  {"x15", 5, 19, 1, "", 19}, {"x15", 16, 15, 0, "Shop_Diamond_Title", 0},
                                  {"x10", 5, 16, 1, "", 16}};
    static const Final kSpecial = {"500", 16, 10, 0, "Lobby_Shop_Tap_1", 0};
    if (position < 4 || (position - 4) % 5 != 0 || position > 34) return nullptr;
    const size_t row = static_cast<size_t>((position - 4) / 5);
    if (diff == 0) return &kNormal[row];
    if (diff == 1) return &kHell[row];
    return diff == 100 && position != 4 ? &kSpecial : nullptr;
}
}  // namespace

void ChapterRewardSlot::Store(int32_t idx, int32_t diff, bool final) {
    myIdx = idx;
    myDifficulty = diff;
    isFinal = final;
    // A slot that is not final keeps its texts, icon and bubble as they are; the fields below
    // belong to final slots.
    if (!final) return;
    amountText.clear();
    amountText2.clear();
    explain.clear();
    iconAtlas = iconSprite = -1;
    if (diff == 100 && idx == 4) {
        // The special board's first final reward is hero 2 herself: her name, on its own background.
        amountText2 = HeroName(2);
        explain = amountText2;
        if (rewardBackgorundImage) rewardBackgorundImage->sprite = AtlasManager::Find(6, 2);
    } else if (const Final* reward = FinalOf(idx, diff)) {
        amountText = reward->amount;
        iconAtlas = reward->atlas;
        iconSprite = reward->sprite;
        explain = reward->kind == 0 ? Text(reward->key) : ScrollName(reward->scroll);
        if (rewardBackgorundImage) rewardBackgorundImage->sprite = AtlasManager::Find(3, 2);
    }
    if (rewardAmountText) rewardAmountText->text = amountText;
    if (rewardAmountText_2) rewardAmountText_2->text = amountText2;
    // An atlas of -1 means no icon was chosen, and the image then keeps its current sprite.
    if (rewardImage && iconAtlas >= 0) rewardImage->sprite = AtlasManager::Find(iconAtlas, iconSprite);
    explainShown = false;
    if (explainBubble) explainBubble->SetActive(false);
}

// The stage pictures and the reward icon are tinted separately, because a claimed slot shows a
// bright stage with a grey reward.
void ChapterRewardSlot::Look(bool grey, bool clear, bool rewardGrey, bool mark, bool block, bool active) {
    const engine::Color stage = grey ? kGrey : engine::Color::white;
    if (stageSpecialImage) stageSpecialImage->color = stage;
    if (stageBackgroundImage) stageBackgroundImage->color = stage;
    if (stageClearEffect) stageClearEffect->SetActive(clear);
    if (rewardImage) rewardImage->color = rewardGrey ? kGrey : engine::Color::white;
    if (redMark) redMark->SetActive(mark);
    if (rewardBlock) rewardBlock->SetActive(block);
    if (rewardButton) rewardButton->interactable = active;
}

void ChapterRewardSlot::InitSlotCanGet(int32_t idx, int32_t diff, bool final) {
    Store(idx, diff, final);
    Look(false, true, false, true, false, true);
    canGet = true;
}

// The button stays active although nothing can be claimed, so that touching a final slot still
// opens its explanation.
void ChapterRewardSlot::InitSlotCanNotGet(int32_t idx, int32_t diff, bool final) {
    Store(idx, diff, final);
    Look(true, false, false, false, false, true);
    canGet = false;
}

void ChapterRewardSlot::InitSlotAlreadyGet(int32_t idx, int32_t diff, bool final) {
    Store(idx, diff, final);
    Look(false, true, true, false, true, false);
    canGet = false;
    // Look does not tint the reward background, and for this slot the background is the hero's
    // picture, so it is greyed here.
    if (diff == 100 && idx == 4 && rewardBackgorundImage) rewardBackgorundImage->color = kGrey;
}

// Changes the display at once without waiting for a result. Clearing `canGet` on the way keeps a
// second touch from taking the claim branch.
void ChapterRewardSlot::TouchGetButton() {
    if (canGet) {
        InitSlotAlreadyGet(myIdx, myDifficulty, isFinal);
        return;
    }
    TouchExplainButton();
}

void ChapterRewardSlot::TouchExplainButton() {
    if (!isFinal) return;
    if (explainText) explainText->text = explain;
    explainShown = true;
    if (explainBubble) explainBubble->SetActive(true);
}
