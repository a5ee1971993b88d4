/*
 * Computes the tax income a player is shown and runs the claim for it. OpenPanel checks progress
 * and calls InitPanel, which rebuilds goldBuff, taxGold and scrollCountArr from the design table,
 * the owned heroes and the pass; ShowGold and OpenAdPanel read those fields. TouchAcquireButton
 * claims through the backend or AdsManager, canTouch decides whether a tap may start a claim, and
 * End_Success or End_Failed settles the state. The computed amounts are for display: no claim call
 * here passes them on, and the reward panel reads its figures from the player record.
 */
#include "game/events/tax_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/text/format.h"
#include "engine/text/string_util.h"
#include "engine/ui/button.h"
#include "game/account/ads/ads_manager.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_attendance.h"
#include "game/events/tax_hero_slot.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"

namespace {

constexpr int32_t kPassClosedFlag = 16;
constexpr int32_t kAdsRequiredFlag = 12;
constexpr int32_t kGoodsAtlas = 5;

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Pressable(const engine::Ref<engine::GameObject>& object, bool on) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>()) {
        button->interactable = on;
        button->UpdateSelectionState();
    }
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}

// A missing server or a list too short reads as false. The pass then counts as open and no
// advertisement is required.
bool Flag(bool second, int32_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return false;
    const std::vector<bool>& flags = second ? server->serverFlags_2 : server->serverFlags;
    return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)];
}

const TaxHeroInfo* HeroBonus(int32_t h) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->taxHeroInfo.find(h);
    return found == data->taxHeroInfo.end() ? nullptr : &found->second;
}

int32_t GradeOf(int32_t h) {
    const DataManager* data = DataManager::instance;
    if (!data) return 0;
    const auto found = data->heroInfo.find(h);
    return found == data->heroInfo.end() ? 0 : found->second.heroGrade;
}

// A record alone is not enough: hasHero must be set too. Callers take null as not owned.
const userHeroInfo* Owned(int32_t h) {
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = player ? player->Hero(h) : nullptr;
    return hero && hero->hasHero ? hero : nullptr;
}

}  // namespace

int32_t TaxManager::ShownGold(float buff, int32_t gold) {
    return engine::Mathf::RoundToInt(buff * static_cast<float>(gold));
}

int32_t TaxManager::Boosted(float amount) {
    return engine::Mathf::RoundToInt(amount * 1.5f);
}

// Percentage for the explanation box, which has to agree with the sum in InitPanel. An owned grade
// 4 hero with 2 stars gives (4 * 2 - 4) * 3 = 12 percent, and InitPanel adds (4 - 2) * 0.02 * 3 =
// 0.12 to the factor.
int32_t TaxManager::HeroPercent(int32_t grade, bool owned, int32_t star) {
    const int32_t p = grade * 2 - 4;
    return owned ? p * (star + 1) : p;
}

// The first count is granted from one star, and the second is added on top from four. Counts of 5
// and 10 give 0 without a star, 5 at one to three stars and 15 at four or more.
int32_t TaxManager::HeroExtra(const std::vector<int32_t>& rewardCount, int32_t star) {
    if (star < 1 || rewardCount.empty()) return 0;
    int32_t extra = rewardCount[0];
    if (star > 3 && rewardCount.size() > 1) extra += rewardCount[1];
    return extra;
}

void TaxManager::Awake() {
    canTouch = false;
}

void TaxManager::Start() {
    const PlayerInfo* player = PlayerInfo::instance;
    const bool collected = player && player->Record().isGotTax;
    Show(claimButtons[0], !collected);
    Show(claimButtons[1], collected);
    canTouch = !collected;
    ShowBoostOpen(!collected);
    // Needs a known player with at least 20 in chapter_clear, the same threshold OpenPanel
    // applies.
    Show(redHightlight, !collected && player && player->Record().chapter_clear > 19);
    const bool passClosed = Flag(false, kPassClosedFlag);
    if (passRectT) passRectT->gameObject()->SetActive(!passClosed);
    if (!passClosed) {
        for (const engine::Ref<engine::Image>& image : passImages) {
            if (image) image->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
}

void TaxManager::OpenPanel() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->Record().chapter_clear <= 19) {
        Notice(engine::Format(Text("Chapter_Error"), "1-1"));
        return;
    }
    if (taxPanel) taxPanel->FastOpen();
    InitPanel();
    if (explianRectT) explianRectT->gameObject()->SetActive(false);
    const bool adsRequired = Flag(true, kAdsRequiredFlag);
    Show(freeButton, !adsRequired);
    Show(checkPanelFreeButton, !adsRequired);
    Show(checkPanelAdButton, adsRequired);
    // When advertisements are required but none is available, neither adButton nor freeButton is
    // shown.
    Show(adButton, adsRequired && AdsManager::instance && AdsManager::instance->Check_Ads_Available());
}

void TaxManager::ShowGold() {
    if (rewardTexts[0]) rewardTexts[0]->text = std::to_string(ShownGold(goldBuff, taxGold));
}

void TaxManager::InitPanel() {
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!player || !data || player->Record().chapter_clear < kStagesPerRow) return;
    // Integer division: the key is the number of full groups of kStagesPerRow cleared, so progress
    // inside a group does not change the income.
    const auto row = data->taxChapterInfo.find(player->Record().chapter_clear / kStagesPerRow);
    // A progress step beyond the table pays as the table's last row.
    const TaxChapterInfo* income = row != data->taxChapterInfo.end() ? &row->second
                                   : data->taxChapterInfo.empty()    ? nullptr
                                                                     : &data->taxChapterInfo.rbegin()->second;
    if (!income) return;
    taxGold = income->taxGold;

    const int32_t heroes = static_cast<int32_t>(data->heroInfo.size());
    // Starts again from 1 at each opening; adding to the old factor would count heroes twice. One
    // hero worth 0.12 and the open pass make 1.22, so 1,000 gold is shown as 1220.
    goldBuff = 1.0f;
    for (int32_t h = 0; h < heroes; ++h) {
        if (const userHeroInfo* hero = Owned(h)) {
            goldBuff += static_cast<float>(GradeOf(h) - 2) * 0.02f * static_cast<float>(hero->heroStar + 1);
        }
    }
    if (!Flag(false, kPassClosedFlag)) goldBuff += 0.1f;
    ShowGold();

    scrollCountArr.fill(0);
    for (int32_t k = 0; k < kScrollKinds; ++k) {
        // A table row with fewer counts than kinds leaves the rest at zero. Text 0 belongs to the
        // gold, so kind k is written to text k + 1.
        scrollCountArr[k] = static_cast<size_t>(k) < income->scrollCounts.size()
                                ? income->scrollCounts[static_cast<size_t>(k)]
                                : 0;
        if (rewardTexts[k + 1])
            rewardTexts[k + 1]->text = engine::Concat({"x", std::to_string(scrollCountArr[k])});
    }

    std::vector<int32_t> owned;
    std::vector<int32_t> locked;
    for (int32_t h = 0; h < heroes; ++h) (Owned(h) ? owned : locked).push_back(h);
    // Lowest grade first; the stable sort keeps heroes of one grade in number order, as they were
    // collected.
    std::stable_sort(owned.begin(), owned.end(),
                     [](int32_t a, int32_t b) { return GradeOf(a) < GradeOf(b); });
    size_t slot = 0;
    for (int32_t h : owned) {
        if (slot >= taxHeroSlots.size()) break;
        if (taxHeroSlots[slot] && taxHeroSlots[slot]->isUsed) continue;
        if (taxHeroSlots[slot]) taxHeroSlots[slot]->InitHeroSlot(static_cast<int32_t>(slot), h, true);
        ++slot;
    }
    for (int32_t h : locked) {
        if (slot >= taxHeroSlots.size()) break;
        if (taxHeroSlots[slot]) taxHeroSlots[slot]->InitHeroSlot(static_cast<int32_t>(slot), h, false);
        ++slot;
    }
    // The panel holds a slot for every hero the game may have; those no hero took stay out of the list.
    for (size_t s = 0; s < taxHeroSlots.size(); ++s) {
        if (taxHeroSlots[s]) taxHeroSlots[s]->gameObject()->SetActive(s < slot);
    }

    // Star bonuses come last because they add to the factor and the scroll counts set above. A
    // hero's bonus either raises the gold percentage or adds scrolls, and the text it affects is
    // rewritten at once.
    for (int32_t h = 0; h < heroes; ++h) {
        const userHeroInfo* hero = Owned(h);
        const TaxHeroInfo* bonus = HeroBonus(h);
        if (!hero || hero->heroStar <= 0 || !bonus) continue;
        const int32_t extra = HeroExtra(bonus->rewardCount, hero->heroStar);
        if (bonus->rewardType == kGoldPercentType) {
            goldBuff += static_cast<float>(extra) * 0.01f;
            ShowGold();
        } else if (bonus->rewardType >= 0 && bonus->rewardType < kScrollKinds) {
            scrollCountArr[bonus->rewardType] += extra;
            if (rewardTexts[bonus->rewardType + 1])
                rewardTexts[bonus->rewardType + 1]->text =
                    engine::Concat({"x", std::to_string(scrollCountArr[bonus->rewardType])});
        }
    }
}

void TaxManager::ShowExplain(engine::RectTransform* at) {
    if (explianRectT && at) explianRectT->SetAnchoredPosition(at->anchoredPosition());
}

void TaxManager::ShowHeroInfo(int32_t slotIdx, int32_t heroIdx) {
    if (slotIdx >= 0 && static_cast<size_t>(slotIdx) < heroSlotRectT.size())
        ShowExplain(heroSlotRectT[static_cast<size_t>(slotIdx)].get());
    const userHeroInfo* hero = Owned(heroIdx);
    const int32_t star = hero ? hero->heroStar : 0;
    const int32_t p = HeroPercent(GradeOf(heroIdx), hero != nullptr, star);
    if (explainText) explainText->text = "+ " + std::to_string(p) + "%";
    const TaxHeroInfo* bonus = HeroBonus(heroIdx);
    bool goods = false;
    // Below one star the box shows the grade percentage alone. A gold bonus is merged into it, so
    // 12 and 15 read + 27%, while another kind gets its own picture and count.
    if (star >= 1 && bonus) {
        const int32_t extra = HeroExtra(bonus->rewardCount, star);
        if (bonus->rewardType == kGoldPercentType) {
            if (explainText) explainText->text = "+ " + std::to_string(p + extra) + "%";
        } else {
            goods = true;
            if (explainGoodsText) explainGoodsText->text = "+ " + std::to_string(extra);
            if (explainGoodsImage && AtlasManager::instance)
                explainGoodsImage->sprite =
                    AtlasManager::instance->GetSpriteFromAtlas(kGoodsAtlas, bonus->rewardType);
        }
    }
    // Set in both directions, since the box is shared and may still show the goods of the hero
    // tapped before.
    if (explainGoodsImage) explainGoodsImage->gameObject()->SetActive(goods);
    if (explainGoodsText) explainGoodsText->gameObject()->SetActive(goods);
    if (explianRectT && !explianRectT->gameObject()->activeSelf())
        explianRectT->gameObject()->SetActive(true);
    if (explainAnimator) explainAnimator->SetTrigger("ExpOn_Tax");
}

void TaxManager::ShowSeasonPassInfo() {
    ShowExplain(passRectT.get());
    // Matches the 0.1 that InitPanel adds for the open pass; the two have to change together.
    if (explainText) explainText->text = "+ 10%";
    if (explainGoodsImage) explainGoodsImage->gameObject()->SetActive(false);
    if (explainGoodsText) explainGoodsText->gameObject()->SetActive(false);
    if (explianRectT) explianRectT->gameObject()->SetActive(true);
    if (explainAnimator) explainAnimator->SetTrigger("ExpOn_Tax");
}

void TaxManager::OffHeroInfo() {
    if (explianRectT && explianRectT->gameObject()->activeSelf())
        explianRectT->gameObject()->SetActive(false);
}

void TaxManager::OpenAdPanel() {
    if (adPanel) adPanel->Open();
    // Relies on the fields InitPanel filled. The boost is applied to the unrounded product, so it
    // can differ slightly from 1.5 times the gold shown. A factor of 1.22 on 1,000 gold gives
    // 1830, and a scroll count of 4 gives 6.
    if (adSlotTexts[0])
        adSlotTexts[0]->text = std::to_string(Boosted(goldBuff * static_cast<float>(taxGold)));
    for (int32_t i = 1; i <= kScrollKinds; ++i) {
        if (adSlotTexts[i])
            adSlotTexts[i]->text =
                engine::Concat({"x", std::to_string(Boosted(static_cast<float>(scrollCountArr[i - 1])))});
    }
}

// Type 0 asks the backend for the plain income; other types go through AdsManager for the boosted
// one. canTouch drops first, so a second tap during the backend request returns at once, and the
// paths that find no service set it back.
void TaxManager::TouchAcquireButton(int32_t type) {
    if (!canTouch) return;
    canTouch = false;
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->Record().isGotTax) return;
    if (type != 0) {
        if (adPanel) adPanel->Close();
        AdsManager* ads = AdsManager::instance;
        if (!ads) {
            canTouch = true;
            return;
        }
        boostedInFlight = true;
        if (Flag(true, kAdsRequiredFlag)) {
            ads->Show_Ads_Reward(AdsManager::kTax);
            // An advertisement that is not shown or not watched grants nothing: the claim stays open.
            canTouch = true;
        } else {
            // canTouch is still false on leaving this path; End_Failed restores it from the
            // record, and End_Success keeps it false.
            ads->GetAdReward_premiumPass(AdsManager::kTax);
        }
        return;
    }
    ServerFunctionGameAttendance* server = ServerFunctionGameAttendance::Running();
    if (!server) {
        canTouch = true;
        return;
    }
    const engine::Ref<TaxManager> self(this);
    server->Tax_Income(player->Record().userID, false, [self](const std::string& code) {
        if (!self) return;
        if (code == "OK") {
            self->End_Success();
            return;
        }
        Notice(Text(code == "GOT" ? "Lobby_Daily_ClearError_Detail" : "Lobby_ServerError_Detail"));
        // Already collected on the backend: nothing left to claim. Any other failure leaves the claim
        // open so the player can try again.
        self->canTouch = code != "GOT";
        if (code == "GOT") self->ShowBoostOpen(false);
    });
}

void TaxManager::End_Failed() {
    boostedInFlight = false;
    const PlayerInfo* player = PlayerInfo::instance;
    canTouch = player && !player->Record().isGotTax;
}

// Shows what was granted, so the record has to hold the new userTaxRewardCount before this runs.
// The claim is then closed in three ways: the claim buttons swap, canTouch goes false and the
// boost buttons stop responding.
void TaxManager::End_Success() {
    boostedInFlight = false;
    if (SoundManager::instance) SoundManager::instance->PlayDailyMissionAchieve();
    if (rewardPanel) rewardPanel->Open();
    PlayerInfo* player = PlayerInfo::instance;
    if (player) {
        // Bounded by both lists, so surplus texts keep what they had. Entry 0 is written plain and
        // the others with an x, as in the income texts.
        for (size_t i = 0; i < rewardPanelTexts.size() && i < player->Record().userTaxRewardCount.size();
             ++i) {
            if (!rewardPanelTexts[i]) continue;
            const std::string amount = std::to_string(player->Record().userTaxRewardCount[i]);
            rewardPanelTexts[i]->text = i == 0 ? amount : "x" + amount;
        }
    }
    RefreshHooks::initUserScroll();
    if (player) player->UpdateUserGold(0, true);
    Show(claimButtons[0], false);
    Show(claimButtons[1], true);
    Show(redHightlight, false);
    canTouch = false;
    ShowBoostOpen(false);
}

// Changes whether the buttons respond, not whether they are visible; OpenPanel picks which of them
// are shown.
void TaxManager::ShowBoostOpen(bool open) {
    for (const engine::Ref<engine::GameObject>* button :
         {&adButton, &freeButton, &checkPanelAdButton, &checkPanelFreeButton})
        Pressable(*button, open);
}
