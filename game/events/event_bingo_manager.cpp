/*
 * Runs a bingo event on a board of 6 by 6 cells: it loads the board from the backend, opens cells
 * for tokens, and hands out cell, line and mission rewards. myData holds the loaded state and
 * stays empty until the load succeeds, so most handlers return early without it. An opening goes
 * from ClickBingoButton through the backend's answer, which updates the local state first, to
 * Opening, CellReveal and finally GrantCell, which credits the reward. SAM redraws the panel from
 * myData and slotRewardUse. Missions and line rewards are checked locally, then requested, and
 * marked claimed only on an "OK" answer.
 */
#include "game/events/event_bingo_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/text/format.h"
#include "game/account/ads/ads_manager.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_draw_bingo.h"
#include "game/events/event_manager.h"
#include "game/events/event_tap_panel_manger.h"
#include "game/events/lobby_event_pages.h"
#include "game/events/mission_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/lobby_core/press_button.h"
#include "game/lobby_core/tap_manager.h"

namespace {
// Rubies for each line an opening completes, paid in GrantCell on top of the cell's own reward.
constexpr int32_t kLineRuby = 100;
constexpr std::array<int32_t, 3> kLineGold{500000, 0, 0};

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}
void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}
// A missing account or a list that is too short counts as switched off.
bool SwitchOn(size_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && index < server->serverFlags_2.size() && server->serverFlags_2[index];
}
void Show(const engine::Ref<engine::GameObject>& target, bool on) {
    if (target) target->SetActive(on);
}
// Reads a missing entry as 0, so a short record counts as no progress rather than being read out
// of bounds.
int32_t Entry(const std::vector<int32_t>& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}
// Calls the hook only while ServerFunctionGameDrawBingo::Running() returns an instance;
// RefreshShopBox calls its hook without that condition.
template <typename Slot, typename... Args>
void Refresh(const Slot& slot, Args... args) {
    if (ServerFunctionGameDrawBingo::Running()) slot(args...);
}
Notice_Reward_Manager* RewardPopup() {
    return LobbyRootHooks::rewardPopup();
}
void RefreshShopBox() {
    RefreshHooks::initShopBox();
}
bool In(int32_t cell, std::initializer_list<int32_t> cells) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Credits the fixed reward of a cell; hero cells name their hero counting from 1.
void CreditCell(int32_t cell, int32_t hero) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // The cell number alone fixes the kind of reward; hero matters only in this branch, where it
    // is turned into an index from 0. The lists here and the scroll table below place each cell
    // from 0 to 35 in exactly one group. The first match wins, so a cell moved to another group
    // must also leave its old list.
    if (In(cell, {0, 5, 30})) {
        player->AddHeroTokens(hero - 1, 5);
        Refresh(RefreshHooks::updateHeroTokenSlot, hero - 1);
    } else if (In(cell, {1, 16, 19, 29, 33})) {
        player->AddCount(PlayerInfo::Count::GoldKeys, 1);
        RefreshShopBox();
    } else if (In(cell, {7, 10, 25})) {
        player->AddCount(PlayerInfo::Count::RubyKeys, 1);
        RefreshShopBox();
    } else if (In(cell, {2, 17})) {
        player->UpdateUserGold(10000, true);
    } else if (In(cell, {3, 26, 34})) {
        player->UpdateUserGold(30000, true);
    } else if (cell == 28) {
        player->UpdateUserGold(50000, true);
    } else if (cell == 35) {
        player->UpdateUserGold(100000, true);
    } else {
        // Pairs of cell and scroll kind: each of the nine kinds sits on two cells. Cell 27, for
        // example, gives 30 scrolls of kind 2.
        static const std::array<std::pair<int32_t, int32_t>, 18> kScrollCells{{{4, 0},
                                                                               {32, 0},
                                                                               {6, 1},
                                                                               {31, 1},
                                                                               {8, 2},
                                                                               {27, 2},
                                                                               {9, 3},
                                                                               {24, 3},
                                                                               {11, 4},
                                                                               {23, 4},
                                                                               {12, 5},
                                                                               {22, 5},
                                                                               {13, 6},
                                                                               {21, 6},
                                                                               {14, 7},
                                                                               {20, 7},
                                                                               {15, 8},
                                                                               {18, 8}}};
        for (const auto& [c, kind] : kScrollCells) {
            if (c != cell) continue;
            player->AddScrolls(kind, 30);
            Refresh(RefreshHooks::initUserScroll);
        }
    }
}
}  // namespace

// ---- a cell ----

engine::Color Event_Bingo_Slot::ColourOf(int32_t cell, bool open) {
    if (open) return engine::Color(255.0f / 255.0f, 176.0f / 255.0f, 0.0f, 1.0f);
    // Closed cells form a checkerboard. As rows are 6 wide, an even number, cell % 2 is also the
    // parity of the column, and it is compared with the parity of the row. Cell 7 (row 1, column
    // 1) takes the first shade, cell 6 (row 1, column 0) the second.
    if ((cell % 2) == ((cell / 6) % 2))
        return engine::Color(79.0f / 255.0f, 52.0f / 255.0f, 94.0f / 255.0f, 1.0f);
    return engine::Color(122.0f / 255.0f, 81.0f / 255.0f, 156.0f / 255.0f, 1.0f);
}

// With draw false only the data changes and the cell keeps its old look, which leaves the
// repainting of a newly opened cell to CellReveal.
void Event_Bingo_Slot::InitSlot(int32_t cell, int32_t reward, bool open, bool draw) {
    slotIndex = cell;
    rewardIndex = reward;
    isGet = open;
    if (!draw) return;
    if (slotImage) slotImage->color = ColourOf(cell, open);
    if (rewardImage && event_Bingo_Manager) rewardImage->sprite = event_Bingo_Manager->devilSpr[open ? 1 : 0];
}

// ---- board ----

std::array<int32_t, 6> Event_Bingo_Manager::LineCells(int32_t line) {
    std::array<int32_t, 6> cells{};
    for (int32_t k = 0; k < 6; ++k) {
        int32_t cell = 0;
        if (line < 6) {
            cell = 6 * line + k;
        } else if (line < 12) {
            cell = (line - 6) + 6 * k;
        } else if (line == 12) {
            cell = 7 * k;
        } else {
            cell = 5 * (k + 1);
        }
        cells[static_cast<size_t>(k)] = cell;
    }
    return cells;
}

// Missions count from 1 here, while MissionClaimed and SetMissionClaimed count from 0. The ad
// mission has no condition to test and falls under the default.
bool Event_Bingo_Manager::MissionReached(int32_t mission) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return false;
    switch (mission) {
        case 1:
            return player->Record().userDailyMissionExp >= 100;
        case 2:
            return Entry(player->Record().userDailyMissionInfo, 1) >= 3;
        case 3:
            // Both raid counts are added in 64 bits, and one raid of either kind is enough.
            return static_cast<int64_t>(Entry(player->Record().raidModeCounts, 0)) +
                       Entry(player->Record().raidModeCounts, 1) >=
                   1;
        default:
            return false;
    }
}

// Index 3, like any index outside 0 to 2, means the ad mission, so callers must check the range
// first.
bool Event_Bingo_Manager::MissionClaimed(int32_t index) const {
    if (!myData) return false;
    switch (index) {
        case 0:
            return myData->mission_1;
        case 1:
            return myData->mission_2;
        case 2:
            return myData->mission_3;
        default:
            return myData->mission_ad;
    }
}

// Changes the local copy only; MissionBtn calls it once the backend has answered "OK".
void Event_Bingo_Manager::SetMissionClaimed(int32_t index) {
    if (!myData) return;
    (index == 0   ? myData->mission_1
     : index == 1 ? myData->mission_2
     : index == 2 ? myData->mission_3
                  : myData->mission_ad) = true;
}

// The index must lie within bingoClips; a clip that is not set simply plays nothing.
void Event_Bingo_Manager::PlayClip(size_t index) {
    if (SoundManager::instance && bingoClips[index])
        SoundManager::instance->PlayEffectClip(bingoClips[index]);
}

// ---- loading ----

void Event_Bingo_Manager::Open_Panel() {
    // Works in two passes. Without myData it requests the board, and the answer stores it and
    // calls this method again, which then takes this branch and draws.
    if (myData) {
        SAM(true);
        if (remainTime_Text) {
            // The remaining time is copied from the event hub's label once per opening; nothing
            // here counts it down.
            Event_Manager* hub = LobbyEventPages::eventManager();
            if (hub && hub->remain_time_draw) remainTime_Text->text = hub->remain_time_draw->text;
        }
        FullBoardCheck();
        WriteMissionLabels();
        return;
    }
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameDrawBingo* server = ServerFunctionGameDrawBingo::Running();
    if (!player || !server) return;
    engine::Ref<Event_Bingo_Manager> self(this);
    server->Event_Bingo_Load(player->Record().userID, [self](const EventBingoLoad_Output& reply) {
        // The panel may be gone by the time the answer arrives, so the reference is tested before
        // any member is touched.
        if (!self) return;
        if (reply.msg != "OK") return Notice(Text("Lobby_ServerError_Detail"));
        // Must be stored before Open_Panel is called again below; with myData still empty that
        // call would send another load request.
        self->myData = reply;
        // Gives the list its full size, which the later indexing by cell relies on.
        self->slotRewardUse.assign(kCells, false);
        for (int32_t i = 0; i < kCells; ++i) {
            self->slotRewardNumber[static_cast<size_t>(i)] = i;
            self->slotRewardUse[static_cast<size_t>(i)] = reply.RewardBit(i);
        }
        for (size_t r = 0; r < 3; ++r) {
            if (self->lineRewardText[r]) {
                self->lineRewardText[r]->text =
                    engine::Format(Text("Bingo_DropItem_Name"), std::to_string(kLineNeeds[r]));
            }
        }
        self->Open_Panel();
    });
    // Fills the first mission label while the answer is pending; the other three wait for myData.
    WriteMissionLabels();
}

void Event_Bingo_Manager::WriteMissionLabels() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (MissionText[0])
        MissionText[0]->text = engine::Format(Text("Bingo_Mission_1"), player->Record().userDailyMissionExp);
    if (!myData) return;
    if (MissionText[1]) {
        MissionText[1]->text =
            engine::Format(Text("Bingo_Mission_2"), Entry(player->Record().userDailyMissionInfo, 1));
    }
    if (MissionText[2]) {
        const int64_t raids = static_cast<int64_t>(Entry(player->Record().raidModeCounts, 0)) +
                              Entry(player->Record().raidModeCounts, 1);
        MissionText[2]->text = engine::Format(Text("Bingo_Mission_3"), raids);
    }
    if (MissionText[3])
        MissionText[3]->text = engine::Format(Text("Bingo_Mission_AD"), myData->mission_ad ? 1 : 0);
}

// ---- refresh ----

void Event_Bingo_Manager::SAM(bool draw) {
    // With draw true the whole panel is painted and finished lines appear already full. With draw
    // false, used after an opening, the cells keep their look, the missions are left alone and
    // newly finished lines are animated.
    if (!myData) return;
    for (auto& sparkle : slotPaticles) Show(sparkle, false);
    TokenState();
    LineRewardState();
    if (draw) MissionState();
    for (int32_t i = 0; i < kCells; ++i) {
        if (const engine::Ref<Event_Bingo_Slot>& slot = bingoSlots[static_cast<size_t>(i)]) {
            slot->InitSlot(i, i, slotRewardUse[static_cast<size_t>(i)], draw);
        }
    }
    TokenState();
    WriteLineCount();
    LineCheck(!draw);
}

void Event_Bingo_Manager::TokenState() {
    if (!myData) return;
    Show(bingoTokenRedLight, myData->bingo_token > 0);
    if (bingoToken_Text) bingoToken_Text->text = std::to_string(myData->bingo_token);
}

void Event_Bingo_Manager::WriteLineCount() {
    if (!myData) return;
    const std::string text =
        engine::Format(Text("Bingo_LineIndex"), static_cast<int32_t>(myData->bingo_row_cnt));
    if (bingoLineNumberText) bingoLineNumberText->text = text;
    if (bingoLineNumberText_2) bingoLineNumberText_2->text = text;
}

// A reward has three states: below its line count both buttons are hidden, reached and unclaimed
// shows the active claim button, and claimed shows only the off button. One claimable reward is
// enough to light the first tab's dot.
void Event_Bingo_Manager::LineRewardState() {
    if (!myData) return;
    const bool claimed[] = {myData->reward_1, myData->reward_2, myData->reward_3};
    bool anyDot = false;
    for (size_t r = 0; r < 3; ++r) {
        const bool reached = myData->bingo_row_cnt >= kLineNeeds[r];
        const bool ready = reached && !claimed[r];
        Show(getLineRewardImage[r], ready);
        Show(lineRewardRedlinght[r], ready);
        if (lineRewardBtn[r]) {
            lineRewardBtn[r]->gameObject()->SetActive(ready);
            lineRewardBtn[r]->interactable = ready;
            if (PressButton* press = lineRewardBtn[r]->gameObject()->GetComponent<PressButton>())
                press->isAct = ready;
        }
        Show(offLineRewardBtn[r], reached && claimed[r]);
        anyDot = anyDot || ready;
    }
    Show(tapRedlinght[0], anyDot);
}

void Event_Bingo_Manager::MissionState() {
    if (!myData) return;
    bool anyButton = false;
    for (int32_t m = 0; m < 4; ++m) {
        const size_t i = static_cast<size_t>(m);
        const bool claimed = MissionClaimed(m);
        // The ad mission (m = 3) counts as reached at once, so its button shows until it is
        // claimed, and it has no move button. The + 1 converts to MissionReached's numbering.
        const bool reached = m == 3 || MissionReached(m + 1);
        const bool claimable = reached && !claimed;
        Show(missionBtn[i], claimable);
        Show(getTockenImage[i], claimed);
        if (m < 3) Show(missionMoveBtn[i], !reached);
        if (MissionImage[i]) MissionImage[i]->color.a = claimed ? 53.0f / 255.0f : 1.0f;
        anyButton = anyButton || claimable;
    }
    Show(tapRedlinght[1], anyButton);
}

void Event_Bingo_Manager::LineCheck(bool animate) {
    for (int32_t line = 0; line < kLines; ++line) {
        const size_t l = static_cast<size_t>(line);
        if (lineShown_[l]) continue;
        bool full = true;
        for (int32_t cell : LineCells(line)) full = full && slotRewardUse[static_cast<size_t>(cell)];
        if (!full) continue;
        lineShown_[l] = true;
        if (clearLineSlider[l]) clearLineSlider[l]->gameObject()->SetActive(true);
        if (!animate) {
            if (clearLineSlider[l]) clearLineSlider[l]->SetValue(clearLineSlider[l]->maxValue());
        } else {
            StartCoroutine(LineFill(line));
        }
    }
}

engine::Routine Event_Bingo_Manager::LineFill(int32_t line) {
    const engine::Ref<engine::Slider> slider = clearLineSlider[static_cast<size_t>(line)];
    PlayClip(1);
    float t = 0.0f;
    while (t < 0.5f) {
        t += engine::Time::deltaTime();
        if (slider) {
            const float v = slider->value();
            // Moves the slider part of the way towards 1 on each frame, with a share that grows
            // with time: at t = 0.4 the share is 0.2, so 0.5 becomes 0.6. The steps approach the
            // end without landing on it, hence the final SetValue after the loop.
            slider->SetValue(v + (1.0f - v) * std::min(1.0f, t * 0.5f));
        }
        co_await engine::NextFrame();
    }
    for (int32_t cell : LineCells(line)) Show(slotPaticles[static_cast<size_t>(cell)], true);
    // Runs as a separate routine so that the slider can be completed without waiting for the
    // sparkles to end.
    StartCoroutine(HideSparkles());
    if (slider) slider->SetValue(slider->maxValue());
}

engine::Routine Event_Bingo_Manager::HideSparkles() {
    co_await engine::WaitForSeconds(1.5f);
    // Switches off the sparkles of the whole board, not just those of one line.
    for (auto& sparkle : slotPaticles) Show(sparkle, false);
}

// Needs a loaded board, since an empty slotRewardUse would pass for a full one. It only ever
// disables the start button; enabling it again is left to the opening and reset code.
void Event_Bingo_Manager::FullBoardCheck() {
    const bool anyClosed =
        std::find(slotRewardUse.begin(), slotRewardUse.end(), false) != slotRewardUse.end();
    if (start_btn && !anyClosed) start_btn->interactable = false;
    if (startBtnAin) startBtnAin->isAct = anyClosed;
    Show(bingoResetObj, !anyClosed);
}

// ---- opening a cell ----

void Event_Bingo_Manager::ClickBingoButton() {
    if (!myData || Opening()) return;
    const bool anyClosed =
        std::find(slotRewardUse.begin(), slotRewardUse.end(), false) != slotRewardUse.end();
    if (!anyClosed) return Notice(Text("Lobby_Daily_ReconnectError_Detail"));
    if (myData->bingo_token == 0) return Notice(Text("Bingo_Notice"));
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameDrawBingo* server = ServerFunctionGameDrawBingo::Running();
    if (!player || !server) return;
    // Stays disabled through the request and the animation so that a second press cannot start
    // another opening. A refused answer enables it again at once, otherwise Opening does.
    if (start_btn) start_btn->interactable = false;
    engine::Ref<Event_Bingo_Manager> self(this);
    // The backend chooses the cell among the closed ones and names it in its answer.
    server->Event_Bingo_Reward(player->Record().userID, -1, [self](const EventBingoReward_Output& reply) {
        if (!self || !self->myData) return;
        const int32_t cell = reply.bingo_index;
        // The answered cell serves as an array index and a shift count, so it must lie on the
        // board. It must also still be closed, or a token and a reward would be booked for a cell
        // already open.
        const bool known = cell >= 0 && cell < kCells && !self->slotRewardUse[static_cast<size_t>(cell)];
        if ((reply.msg != "OK" && reply.msg != "NEW") || !known) {
            if (self->start_btn) self->start_btn->interactable = true;
            return Notice(
                Text(reply.msg == "OK" || reply.msg == "NEW" ? "Lobby_ServerError_Detail" : "Bingo_Notice"));
        }
        // All local state is updated before the animation starts, because Opening later calls SAM,
        // which finds the finished lines from slotRewardUse.
        self->selected_slot_idx = cell;
        self->slotRewardUse[static_cast<size_t>(cell)] = true;
        // The shift is done on a 64-bit one because cells go up to 35, beyond the width of a
        // 32-bit value.
        self->myData->reward_bit =
            static_cast<int64_t>(static_cast<uint64_t>(self->myData->reward_bit) | (1ULL << cell));
        if (self->bingoResult_Text) self->bingoResult_Text->text = std::to_string(cell + 1);
        EventBingoLoad_Output& data = *self->myData;
        // Capped at 255 so that the narrowing to 8 bits cannot wrap a large sum round to a small
        // count.
        data.bingo_row_cnt = static_cast<uint8_t>(std::min(255, data.bingo_row_cnt + reply.new_bingo_cnt));
        // Relies on the test for zero tokens made before the request; 0 minus 1 would wrap to 255.
        data.bingo_token = static_cast<uint8_t>(data.bingo_token - 1);
        self->TokenState();
        self->openingRoutine_ =
            self->StartCoroutine(self->Opening(cell, reply.new_bingo_cnt, reply.hero_index));
    });
}

// Ends the opening scene: sets whether popups may be closed, closes the animation panel and brings
// the background back.
void Event_Bingo_Manager::ScreenBackCheck(bool allowed) {
    if (PopupManager::instance) PopupManager::instance->SetClose(allowed);
    if (bingoAnim_Panel) bingoAnim_Panel->FastClose();
    Show(bingo_backgound, true);
}

engine::Routine Event_Bingo_Manager::Opening(int32_t cell, int32_t newLines, int32_t hero) {
    // Closing popups stays blocked from here until CellReveal calls ScreenBackCheck(true).
    if (PopupManager::instance) PopupManager::instance->SetClose(false);
    PlayClip(0);
    if (start_btn) start_btn->interactable = false;
    if (bingoAnim_Panel) bingoAnim_Panel->FastOpen();
    co_await engine::WaitForSeconds(kOpeningSeconds);
    Show(bingo_backgound, false);
    StartCoroutine(CellReveal(cell, newLines, hero));
    // Passing false animates the new lines and leaves the opened cell's look to CellReveal, which
    // is still fading in its highlight.
    SAM(false);
    // Enabled even when the board is now full; GrantCell runs about a second later and its
    // FullBoardCheck disables it again.
    if (start_btn) start_btn->interactable = true;
}

engine::Routine Event_Bingo_Manager::CellReveal(int32_t cell, int32_t newLines, int32_t hero) {
    const engine::Ref<Event_Bingo_Slot> slot = bingoSlots[static_cast<size_t>(cell)];
    if (slot_patricle_image) {
        if (slot) slot_patricle_image->transform()->SetPosition(slot->transform()->position());
        slot_patricle_image->gameObject()->SetActive(true);
    }
    float t = 0.0f;
    while (t < 0.5f) {
        t += engine::Time::deltaTime();
        // The alpha follows twice the elapsed time, so it is 0.5 after a quarter of a second and
        // about 1 when the loop ends.
        if (slot_patricle_image) slot_patricle_image->color = engine::Color(1.0f, 1.0f, 1.0f, 2.0f * t);
        co_await engine::NextFrame();
    }
    if (slot_patricle_image) slot_patricle_image->color.a = 0.0f;
    Show(slot_particle_eff, true);
    if (slot) {
        // SAM(false) did not repaint this cell, so its open colour and picture are set here, once
        // the highlight has faded in.
        if (slot->slotImage) slot->slotImage->color = Event_Bingo_Slot::ColourOf(cell, true);
        if (slot->rewardImage) slot->rewardImage->sprite = devilSpr[1];
    }
    PlayClip(2);
    co_await engine::WaitForSeconds(0.5f);
    // Closing is allowed again and the animation panel is shut before GrantCell opens the reward
    // popup.
    ScreenBackCheck(true);
    GrantCell(cell, hero, newLines);
    Show(slot_particle_eff, false);
    if (slot_patricle_image) slot_patricle_image->gameObject()->SetActive(false);
}

// The last step of an opening and the only place where its rewards are credited to the player
// record. An opening that completes two lines adds 200 rubies to the cell's reward.
void Event_Bingo_Manager::GrantCell(int32_t cell, int32_t hero, int32_t newLines) {
    FullBoardCheck();
    if (Notice_Reward_Manager* popup = RewardPopup())
        popup->Open_Reward_Panel_Bingo(0, cell + 1, hero, newLines);
    CreditCell(cell, hero);
    if (newLines > 0) {
        if (PlayerInfo* player = PlayerInfo::instance) player->UpdateRuby(kLineRuby * newLines, true);
    }
}

// ---- missions ----

void Event_Bingo_Manager::MissionBtn(int32_t mission) {
    if (!myData) return;
    // The range test must come first: mission 4 would otherwise reach MissionClaimed as index 3
    // and be taken for the ad mission.
    if (mission < 1 || mission > 3 || !MissionReached(mission) || MissionClaimed(mission - 1)) {
        return Notice(Text("Lobby_Daily_ClearError_Detail"));
    }
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameDrawBingo* server = ServerFunctionGameDrawBingo::Running();
    if (!player || !server) return;
    engine::Ref<Event_Bingo_Manager> self(this);
    server->Event_Bingo_Mission_Clear(
        player->Record().userID, mission, [self, mission](const std::string& code) {
            if (!self || !self->myData) return;
            if (code == "OK") {
                // The claim is marked before MissionState runs, so the claim button gives way to
                // the claimed picture.
                self->SetMissionClaimed(mission - 1);
                self->myData->bingo_token = static_cast<uint8_t>(self->myData->bingo_token + 1);
                self->TokenState();
                self->MissionState();
                if (Notice_Reward_Manager* popup = RewardPopup())
                    popup->Open_Reward_Panel_BingoToken(self->bingoTokenSpr);
            } else if (code == "NO" || code == "NEED") {
                Notice(Text("Lobby_Daily_ClearError_Detail"));
            } else {
                Notice(Text("Lobby_ServerError_Detail"));
            }
        });
}

// Switch 12 chooses which ads call is made. Nothing is booked here; the claim and its token are
// added in ReturnBingoAdsCallback.
void Event_Bingo_Manager::MissionAdBtn() {
    if (!myData) return;
    if (myData->mission_ad) return Notice(Text("Lobby_Daily_ClearError_Detail"));
    AdsManager* ads = AdsManager::instance;
    if (!ads) return;
    if (SwitchOn(12)) {
        ads->Show_Ads_Reward(AdsManager::kBingo);
    } else {
        ads->GetAdReward_premiumPass(AdsManager::kBingo);
    }
}

void Event_Bingo_Manager::ReturnBingoAdsCallback(const std::string& code) {
    // The board may have been reset since the ad was requested, in which case there is no state to
    // add the token to.
    if (!myData) return;
    if (code != "OK") return Notice(Text("Lobby_ServerError_Detail"));
    myData->mission_ad = true;
    myData->bingo_token = static_cast<uint8_t>(myData->bingo_token + 1);
    TokenState();
    if (MissionText[3]) MissionText[3]->text = engine::Format(Text("Bingo_Mission_AD"), "1");
    MissionState();
    if (Notice_Reward_Manager* popup = RewardPopup()) popup->Open_Reward_Panel_BingoToken(bingoTokenSpr);
}

// Closes the missions popup and the event popup first, then leads to where the mission is
// fulfilled. For mission 3 the lobby tab is switched before the category inside it is chosen.
void Event_Bingo_Manager::MissionMoveBtn(int32_t mission) {
    if (missionPopup) missionPopup->FastClose();
    Event_Manager* hub = LobbyEventPages::eventManager();
    if (hub && hub->event_popup) hub->event_popup->FastClose();
    if (mission == 1) {
        if (Mission_Manager::instance) Mission_Manager::instance->Open_Panel();
    } else if (mission == 2) {
        LobbyRootHooks::openChapterPanel();
    } else if (mission == 3) {
        if (TapManager::instance) TapManager::instance->MoveTap(4);
        if (EventTapPanelManger* tabs = LobbyEventPages::eventTapPanel()) tabs->TouchCategoryButton(2);
    }
}

// ---- line rewards ----

void Event_Bingo_Manager::BingoLineRewardBtn(int32_t reward) {
    // Checked before anything else because reward - 1 indexes the arrays below.
    if (reward < 1 || reward > 3) return Notice(Text("Lobby_ServerError_Detail"));
    if (!myData) return;
    const bool claimed[] = {myData->reward_1, myData->reward_2, myData->reward_3};
    const size_t r = static_cast<size_t>(reward - 1);
    if (claimed[r] || myData->bingo_row_cnt < kLineNeeds[r])
        return Notice(Text("Lobby_Daily_ClearError_Detail"));
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameDrawBingo* server = ServerFunctionGameDrawBingo::Running();
    if (!player || !server) return;
    engine::Ref<Event_Bingo_Manager> self(this);
    server->Event_Bingo_Reward_Once(player->Record().userID, reward, [self, reward](const std::string& code) {
        if (!self || !self->myData) return;
        if (code == "OK") {
            if (Notice_Reward_Manager* popup = RewardPopup()) popup->Open_Reward_Panel_Bingo(1, reward, 0, 0);
            PlayerInfo* p = PlayerInfo::instance;
            EventBingoLoad_Output& data = *self->myData;
            // Reward 1 pays 500000 gold, reward 2 pays 2000 rubies and reward 3 pays 10 diamonds.
            // The flag set along with the payment lets LineRewardState swap the claim button for
            // the off button.
            if (reward == 1) {
                data.reward_1 = true;
                if (p) p->UpdateUserGold(kLineGold[0], true);
            } else if (reward == 2) {
                data.reward_2 = true;
                if (p) p->UpdateRuby(2000, true);
            } else {
                data.reward_3 = true;
                if (p) p->AddDiamonds(10);
            }
            self->WriteLineCount();
            self->LineRewardState();
        } else if (code == "NO") {
            Notice(Text("Lobby_Daily_ClearError_Detail"));
        } else {
            Notice(Text("Lobby_ServerError_Detail"));
        }
    });
}

// ---- popups and reset ----

void Event_Bingo_Manager::TapMove(const std::string& name) {
    // The names are matched exactly; any other text opens nothing.
    if (name == "Mission" && missionPopup) missionPopup->Open();
    if (name == "Bingo" && rewardPopup) rewardPopup->Open();
}

void Event_Bingo_Manager::ClickDescriptionButton() {
    if (detailPanel) detailPanel->Open();
}

void Event_Bingo_Manager::BingoResetBtn() {
    for (size_t l = 0; l < static_cast<size_t>(kLines); ++l) {
        // Without clearing these marks LineCheck would skip the same lines on the next board.
        lineShown_[l] = false;
        if (clearLineSlider[l]) {
            clearLineSlider[l]->SetValue(clearLineSlider[l]->minValue());
            clearLineSlider[l]->gameObject()->SetActive(false);
        }
    }
    if (start_btn) start_btn->interactable = true;
    // Dropping the state makes Open_Panel take its loading path; with myData still set it would
    // only redraw the old board.
    myData.reset();
    Open_Panel();
}
