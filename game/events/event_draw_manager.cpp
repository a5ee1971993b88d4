/*
 * Runs a board of hidden reward cards on which the player uncovers one per allowed draw, plus
 * rewards for the total number of draws. Open_Panel loads the state once and lays the cards out
 * from the reply's seed; a tapped slot goes through OpenCheckPanel to TouchDrawButton, which asks
 * the backend and, on OK, updates the local copy, turns the card, shows the result and credits it.
 * Two indices run through the code: rewardIdxArr maps a board position to a card, while
 * isGetRewardList and reward_bit are kept by card. myData is the shared state, and SetButton must
 * follow a change to its draw or ad fields.
 */
#include "game/events/event_draw_manager.h"

#include <cstdlib>
#include <limits>

#include "engine/text/format.h"
#include "game/account/ads/ads_manager.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_draw_bingo.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"

namespace {
constexpr int32_t kScrollAtlas = 5;
constexpr int32_t kCurrencyAtlas = 16;
constexpr int32_t kHeroAtlas = 12;

// Without a localisation service the key itself is shown, so a label does not end up blank.
std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}
void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}
// A missing server object or a flag list that is too short reads as off.
bool SwitchOn(size_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && index < server->serverFlags_2.size() && server->serverFlags_2[index];
}
std::shared_ptr<engine::Sprite> Sprite(int32_t atlas, int32_t index) {
    return AtlasManager::instance ? AtlasManager::instance->GetSpriteFromAtlas(atlas, index) : nullptr;
}
std::string ScrollName(int32_t kind) {
    const DataManager* data = DataManager::instance;
    if (!data) return std::string();
    const auto it = data->scrollInfo.find(kind);
    return it == data->scrollInfo.end() ? std::string() : it->second.scrollName;
}
void RefreshShopBox() {
    RefreshHooks::initShopBox();
}
// Calls the refresh hook only while the draw backend object is running; otherwise the refresh is
// skipped silently.
template <typename Slot, typename... Args>
void Refresh(const Slot& slot, Args... args) {
    if (ServerFunctionGameDrawBingo::Running()) slot(args...);
}
void Show(const engine::Ref<engine::GameObject>& target, bool on) {
    if (target) target->SetActive(on);
}
}  // namespace

// ---- card placement ----

std::array<int32_t, EventDrawManager::kCards> EventDrawManager::Placement(int32_t seed) {
    // The subtractive generator the board has always been laid out with, so that a seed gives the same
    // board on every device and on the backend.
    constexpr int32_t M = std::numeric_limits<int32_t>::max();
    constexpr int32_t kSeedConstant = 161803398;
    // The generator's differences wrap around in 32 bits, as its original arithmetic does.
    const auto sub = [](int32_t a, int32_t b) {
        // Signed overflow is undefined in C++, so the subtraction is done unsigned, where it
        // wraps, and then converted back.
        return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    };
    std::array<int32_t, 56> s{};
    // The absolute value of the smallest int does not fit in an int, so that seed is replaced by
    // M. The sign is dropped for the others: 5 and -5 give the same board.
    const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? M : std::abs(seed);
    int32_t mj = sub(kSeedConstant, subtraction);
    s[55] = mj;
    int32_t mk = 1;
    // 21 and 55 share no factor, so the 54 steps fill indices 1 to 54 once each, in the order 21,
    // 42, 8 and so on. Index 55 was set above, and index 0 stays unused.
    for (int32_t i = 1; i < 55; ++i) {
        const int32_t ii = (21 * i) % 55;
        s[static_cast<size_t>(ii)] = mk;
        mk = sub(mj, mk);
        if (mk < 0) mk += M;
        mj = s[static_cast<size_t>(ii)];
    }
    // Four mixing passes work in place, so an entry may be reduced by one already changed in the
    // same pass. The partner index stays within 1 to 55: i = 1 uses 32, i = 25 uses 1.
    for (int32_t pass = 1; pass < 5; ++pass) {
        for (int32_t i = 1; i < 56; ++i) {
            int32_t& v = s[static_cast<size_t>(i)];
            v = sub(v, s[static_cast<size_t>(1 + (i + 30) % 55)]);
            if (v < 0) v += M;
        }
    }
    int32_t n = 0;
    // Both cursors advance before they are used, so the first number comes from entries 1 and 22.
    // They wrap to 1 rather than 0 because index 0 holds no state.
    int32_t m = 21;
    const auto next = [&]() {
        if (++n >= 56) n = 1;
        if (++m >= 56) m = 1;
        int32_t r = sub(s[static_cast<size_t>(n)], s[static_cast<size_t>(m)]);
        // Together with the next line this keeps r between 0 and M - 1, so the scaled result below
        // is at least 0 and less than kCards, a valid index after truncation.
        if (r == M) --r;
        if (r < 0) r += M;
        s[static_cast<size_t>(n)] = r;
        return static_cast<int32_t>(static_cast<double>(r) * (1.0 / M) * kCards);
    };
    std::array<int32_t, kCards> board{};
    // Starting from the identity and only swapping keeps the board a permutation: each card sits
    // at exactly one position.
    for (int32_t i = 0; i < kCards; ++i) board[static_cast<size_t>(i)] = i;
    for (int32_t k = 0; k < kSwaps; ++k) {
        // Each swap uses up two numbers, even when they are equal and nothing moves. Skipping such
        // a pair would shift the later numbers and give a different board for the seed.
        const int32_t a = next();
        const int32_t b = next();
        std::swap(board[static_cast<size_t>(a)], board[static_cast<size_t>(b)]);
    }
    return board;
}

// The bounds are tested in rising order, so each line covers only the cards the earlier ones left.
// Card 4 fails the test for 2, passes the one for 5 and gets sprite 18 with x5; card 23 falls
// through to sprite 2 with x50. ShowResult and Credit repeat these ranges, so all three must
// change together.
EventDrawManager::CardFace EventDrawManager::FaceOf(int32_t card) {
    if (card == 0) return {kScrollAtlas, 14, "x3"};
    if (card <= 2) return {kScrollAtlas, 13, "x3"};
    if (card <= 5) return {kScrollAtlas, 14 + card, "x5"};
    if (card <= 7) return {kCurrencyAtlas, 11, "x700"};
    if (card <= 9) return {kCurrencyAtlas, 10, "x500"};
    if (card <= 11) return {kCurrencyAtlas, 9, "x300"};
    if (card <= 14) return {kCurrencyAtlas, 4, "x100000"};
    if (card <= 17) return {kCurrencyAtlas, 3, "x50000"};
    if (card <= 20) return {kCurrencyAtlas, 2, "x30000"};
    return {kScrollAtlas, card - 21, "x50"};
}

// ---- a card ----

void EventDrawSlot::InitSlot(int32_t position, int32_t card, bool drawn) {
    slotIdx = position;
    rewardIdx = card;
    isGetReward = drawn;
    const EventDrawManager::CardFace face = EventDrawManager::FaceOf(card);
    if (myButton) myButton->interactable = !drawn;
    if (myBackground) myBackground->sprite = backgroundSprites[drawn ? 1 : 0];
    if (rewardImage) {
        // An undrawn card gets no reward sprite, since its image is hidden anyway; the sprite is
        // assigned when the card is turned.
        if (drawn) rewardImage->sprite = Sprite(face.atlas, face.sprite);
        rewardImage->gameObject()->SetActive(drawn);
    }
    if (rewardText) {
        rewardText->text = face.label;
        rewardText->gameObject()->SetActive(drawn);
    }
    Show(blockPanel, drawn);
}

void EventDrawSlot::TouchDrawSlot() {
    // Passes the board position, not the card; the manager translates it when the draw is
    // confirmed.
    if (drawManager) drawManager->OpenCheckPanel(slotIdx);
}

// ---- loading ----

void EventDrawManager::Open_Panel() {
    // Once loaded, opening again only refreshes the buttons from the local copy, without another
    // request or a new layout.
    if (myData) return SetButton();
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameDrawBingo* server = ServerFunctionGameDrawBingo::Running();
    if (!player || !server) return;
    // The reply may arrive later, so the callback captures a Ref and tests it before touching the
    // manager.
    engine::Ref<EventDrawManager> self(this);
    server->Event_Draw_Load(player->Record().userID, [self](const EventDrawLoad_Output& reply) {
        if (!self) return;
        if (reply.msg != "OK") return Notice(Text("Lobby_ServerError_Detail"));
        self->myData = reply;
        self->isGetRewardList.assign(kCards, false);
        for (int32_t i = 0; i < kCards; ++i)
            self->isGetRewardList[static_cast<size_t>(i)] = reply.RewardBit(i);
        // Must come before the slots are initialised, because they look up their card here.
        self->rewardIdxArr = Placement(reply.random_seed);
        for (int32_t p = 0; p < kCards; ++p) {
            const engine::Ref<EventDrawSlot>& slot = self->drawSlots[static_cast<size_t>(p)];
            const int32_t card = self->rewardIdxArr[static_cast<size_t>(p)];
            // The drawn state is looked up by card, not by position: if position 0 holds card 5,
            // slot 0 shows entry 5 of isGetRewardList.
            if (slot) slot->InitSlot(p, card, self->isGetRewardList[static_cast<size_t>(card)]);
        }
        self->SetButton();
    });
}

// Turns the day's state into one of three displays: a draw is available (none made yet, or one
// made and the ad step done), a second draw can be unlocked (one made, ad step not done), or the
// day is over. Only the first sets remainCnt, to 1; the others leave it alone.
void EventDrawManager::SetButton() {
    if (!myData) return;
    const bool adsShown = SwitchOn(12);
    engine::GameObject* box = nullptr;
    if (remainCntText && remainCntText->transform()->parent()) {
        // The text's parent is switched rather than the text, so the whole counter box appears or
        // disappears together.
        box = remainCntText->transform()->parent()->gameObject();
    }
    const auto counter = [&](bool on, const std::string& text) {
        if (box) box->SetActive(on);
        if (remainCntText) remainCntText->text = text;
    };
    if (myData->draw_today == 0 || (myData->draw_today == 1 && myData->is_watch_ad)) {
        remainCnt = 1;
        counter(true, engine::Format(Text("Event_Draw_Remain"), 1));
        Show(adsButton, false);
        Show(freeDrawButton, false);
    } else if (myData->draw_today == 1) {
        if (box) box->SetActive(false);
        // Flag 12 decides which of the two unlock buttons is offered, so exactly one is switched
        // on. TouchShowAdButton reads the same flag.
        Show(freeDrawButton, !adsShown);
        Show(adsButton, adsShown);
    } else {
        counter(true, Text("Event_Draw_End"));
        Show(adsButton, false);
        Show(freeDrawButton, false);
    }
}

// ---- drawing ----

void EventDrawManager::OpenCheckPanel(int32_t position) {
    if (!myData || position < 0 || position >= kCards) return;
    // An available draw is tested first. Otherwise two or more draws today mean the day is over,
    // while one draw without the ad step prompts for it.
    if (remainCnt >= 1) {
        selectedSlotIdx = position;
        if (checkPanel) checkPanel->Open();
        return;
    }
    if (myData->draw_today >= 2) return Notice(Text("Event_Draw_End"));
    if (!myData->is_watch_ad) Notice(Text("Event_Draw_Ads"));
}

void EventDrawManager::TouchDrawButton() {
    // Closed before the checks, so the confirmation goes away even when the draw is refused below.
    if (checkPanel) checkPanel->FastClose();
    if (!myData || selectedSlotIdx < 0 || selectedSlotIdx >= kCards) return;
    if (remainCnt < 1) {
        if (remainCntText) remainCntText->text = Text("Event_Draw_End");
        return;
    }
    // The backend is sent the card number, so the position is translated first. The myData check
    // above ensures that the layout has been filled.
    const int32_t card = rewardIdxArr[static_cast<size_t>(selectedSlotIdx)];
    if (isGetRewardList[static_cast<size_t>(card)]) return Notice(Text("Lobby_ServerError_Detail"));
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameDrawBingo* server = ServerFunctionGameDrawBingo::Running();
    if (!player || !server) return;
    // Copied because selectedSlotIdx can change before the reply arrives; the card that was
    // requested must be the one that turns.
    const int32_t position = selectedSlotIdx;
    engine::Ref<EventDrawManager> self(this);
    server->Event_Draw_Reward(
        player->Record().userID, card, [self, card, position](const EventDrawReward_Output& reply) {
            if (!self || !self->myData) return;
            if (reply.msg == "OK") {
                EventDrawLoad_Output& data = *self->myData;
                data.draw_today = static_cast<uint8_t>(data.draw_today + 1);
                // Has to precede SetButton. If the ad step is already done after a first draw,
                // SetButton puts remainCnt back to 1, and a later decrement would take that draw
                // away again.
                --self->remainCnt;
                data.draw_total = static_cast<uint8_t>(data.draw_total + 1);
                self->SetButton();
                self->isGetRewardList[static_cast<size_t>(card)] = true;
                // Sets the card's bit in the same mask the loaded state came with; card 3 adds 8.
                // The shift is unsigned so that bit 31 is allowed, and card numbers must stay
                // below 32.
                data.reward_bit = static_cast<int32_t>(static_cast<uint32_t>(data.reward_bit) | (1U << card));
                if (const engine::Ref<EventDrawSlot>& slot = self->drawSlots[static_cast<size_t>(position)]) {
                    slot->InitSlot(position, card, true);
                }
                // The hero is known only from the reply, so the result window and the credit both
                // wait for it.
                self->ShowResult(card, reply.hero_index);
                Credit(card, reply.hero_index);
            } else if (reply.msg == "NO") {
                // This and the other refusals only show a message: the counts, the mask and the
                // card stay as they were.
                if (self->remainCntText) self->remainCntText->text = Text("Event_Draw_End");
            } else if (reply.msg == "ADS") {
                Notice(Text("Event_Draw_Ads"));
            } else if (reply.msg == "SAME") {
                Notice(Text("Lobby_Daily_ClearError_Detail"));
            } else {
                Notice(Text("Lobby_ServerError_Detail"));
            }
        });
}

void EventDrawManager::ShowResult(int32_t card, int32_t hero) {
    const CardFace face = FaceOf(card);
    std::shared_ptr<engine::Sprite> icon = Sprite(face.atlas, face.sprite);
    std::string name;
    if (card == 0) {
        name = ScrollName(14);
    } else if (card <= 2) {
        name = ScrollName(13);
    } else if (card <= 5) {
        // The reply's hero number is 1-based, while the atlas and heroInfo are indexed from 0, so
        // hero 1 uses entry 0. An unknown hero leaves the name empty.
        icon = Sprite(kHeroAtlas, hero - 1);
        if (const DataManager* data = DataManager::instance) {
            const auto it = data->heroInfo.find(hero - 1);
            if (it != data->heroInfo.end()) {
                name = "<color=white>" + it->second.heroFirstName + "</color> " + it->second.heroLastName +
                       " " + Text("Hero_Token");
            }
        }
    } else if (card <= 11) {
        // Cutting the first character removes the x from the label, so x700 becomes 700 in front
        // of the currency name.
        name = face.label.substr(1) + " " + Text("Lobby_Shop_Tap_1");
    } else if (card <= 20) {
        name = face.label.substr(1) + " " + Text("Lobby_Shop_Tap_2");
    } else {
        name = ScrollName(card - 21);
    }
    if (reward_image) reward_image->sprite = icon;
    if (reward_count) reward_count->text = face.label;
    if (reward_name) reward_name->text = name;
    if (rewardPanel) rewardPanel->FastOpen();
}

// Adds the reward to the local player record once the backend has accepted the draw. The amounts
// repeat the labels in FaceOf: card 8 is shown as x500 and adds 500.
void EventDrawManager::Credit(int32_t card, int32_t hero) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (card == 0) {
        player->AddCount(PlayerInfo::Count::RubyKeys, 3);
        RefreshShopBox();
    } else if (card <= 2) {
        player->AddCount(PlayerInfo::Count::GoldKeys, 3);
        RefreshShopBox();
    } else if (card <= 5) {
        player->AddHeroTokens(hero - 1, 5);
        // Uses the same 0-based hero index as the tokens just added, so the refreshed slot is the
        // one that changed.
        Refresh(RefreshHooks::updateHeroTokenSlot, hero - 1);
    } else if (card <= 7) {
        player->UpdateRuby(700, true);
    } else if (card <= 9) {
        player->UpdateRuby(500, true);
    } else if (card <= 11) {
        player->UpdateRuby(300, true);
    } else if (card <= 14) {
        player->UpdateUserGold(100000, true);
    } else if (card <= 17) {
        player->UpdateUserGold(50000, true);
    } else if (card <= 20) {
        player->UpdateUserGold(30000, true);
    } else {
        // Card 21 stands for scroll kind 0, the next for kind 1 and so on, the same offset as in
        // FaceOf and ShowResult.
        player->AddScrolls(card - 21, 50);
        Refresh(RefreshHooks::initUserScroll);
    }
}

// ---- second draw ----

void EventDrawManager::TouchShowAdButton() {
    // Does nothing once the ad step is done, so a repeated tap cannot start it again.
    if (!myData || myData->is_watch_ad) return;
    AdsManager* ads = AdsManager::instance;
    if (!ads) return;
    if (SwitchOn(12)) {
        ads->Show_Ads_Reward(AdsManager::kEventDraw);
    } else {
        ads->GetAdReward_premiumPass(AdsManager::kEventDraw);
    }
}

// Marks the ad step as done whatever the code. With OK after one draw, SetButton then makes a
// second draw available; with another code draw_today becomes 2 first, so SetButton shows the day
// as over.
void EventDrawManager::ReturnDrawAdsCallback(const std::string& code) {
    if (!myData) return;
    myData->is_watch_ad = true;
    if (code != "OK") {
        myData->draw_today = 2;
        Notice(Text("Lobby_ServerError_Detail"));
    }
    SetButton();
}

// ---- cumulative rewards ----

void EventDrawManager::TouchCumulativeListButton() {
    // These amounts are display text only; the values credited are in TouchCumulativeReward, and
    // both must be changed together.
    static const char* const kLabels[] = {"500,000 ", "2,000 ", "10 "};
    const std::string names[] = {Text("Lobby_Shop_Tap_2"), Text("Lobby_Shop_Tap_1"),
                                 Text("Shop_Diamond_Title")};
    for (size_t i = 0; i < 3; ++i) {
        if (cumulativeRewardTexts[i]) cumulativeRewardTexts[i]->text = kLabels[i] + names[i];
    }
    RefreshCumulative();
}

void EventDrawManager::RefreshCumulative() {
    if (!myData) return;
    const bool claimed[] = {myData->reward_10, myData->reward_20, myData->reward_30};
    for (size_t i = 0; i < 3; ++i) {
        const int32_t t = 10 * static_cast<int32_t>(i + 1);
        // A reward is ready when its threshold is reached and it is still unclaimed. With 20 draws
        // and the first reward claimed, only the one for 20 is ready.
        const bool ready = !claimed[i] && myData->draw_total >= t;
        if (cumulativeRewardSlotButtons[i]) cumulativeRewardSlotButtons[i]->interactable = ready;
        if (cumulativeRewardSlotBlocks[i]) cumulativeRewardSlotBlocks[i]->gameObject()->SetActive(claimed[i]);
        Show(cumulativeRewardSlotEffects[i], ready);
        if (rewardCumulativeSlotTexts[i]) {
            rewardCumulativeSlotTexts[i]->text = engine::Format(Text("Event_Draw_Cumulative_Count"), t);
        }
    }
    if (rewardCumulativeText) {
        rewardCumulativeText->text =
            engine::Format(Text("Event_Draw_Count") + " ", static_cast<int32_t>(myData->draw_total));
    }
    // Opened only when it is not showing yet, because this method also runs after a claim, with
    // the list already on screen.
    if (rewardCumulativeListPanel && !rewardCumulativeListPanel->gameObject()->activeSelf()) {
        rewardCumulativeListPanel->Open();
    }
}

void EventDrawManager::TouchCumulativeReward(int32_t threshold) {
    if (threshold != 10 && threshold != 20 && threshold != 30)
        return Notice(Text("Lobby_ServerError_Detail"));
    if (!myData) return;
    // Refers to the flag inside myData, so the check below reads the current state. The reply goes
    // through self again instead of keeping this reference.
    bool& claimed = threshold == 10   ? myData->reward_10
                    : threshold == 20 ? myData->reward_20
                                      : myData->reward_30;
    if (claimed || myData->draw_total < threshold) return Notice(Text("Lobby_Daily_ClearError_Detail"));
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameDrawBingo* server = ServerFunctionGameDrawBingo::Running();
    if (!player || !server) return;
    engine::Ref<EventDrawManager> self(this);
    server->Event_Draw_Reward_Once(player->Record().userID, threshold,
                                   [self, threshold](const std::string& code) {
                                       if (!self || !self->myData) return;
                                       if (code == "OK") {
                                           PlayerInfo* p = PlayerInfo::instance;
                                           EventDrawLoad_Output& data = *self->myData;
                                           if (threshold == 10) {
                                               // The flag is set before RefreshCumulative runs, so
                                               // the claimed slot is blocked and its effect
                                               // switched off at once.
                                               data.reward_10 = true;
                                               if (p) p->UpdateUserGold(500000, true);
                                           } else if (threshold == 20) {
                                               data.reward_20 = true;
                                               if (p) p->UpdateRuby(2000, true);
                                           } else {
                                               data.reward_30 = true;
                                               if (p) p->AddDiamonds(10);
                                           }
                                           self->RefreshCumulative();
                                           if (Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup()) {
                                               popup->Open_Reward_Panel_Draw(1, threshold, -1);
                                           }
                                       } else if (code == "NO") {
                                           // A refusal leaves the claim flags unchanged and
                                           // redraws the list from the local copy.
                                           self->RefreshCumulative();
                                           Notice(Text("Lobby_Daily_ClearError_Detail"));
                                       } else {
                                           Notice(Text("Lobby_ServerError_Detail"));
                                       }
                                   });
}

void EventDrawManager::OpenDetailPanel() {
    if (detailPanel) detailPanel->Open();
}
