#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class Chapter_Clear_Ticket_Item;
class Chapter_Select_Manager;
struct Callback_Clear_Ticket;
struct EventSweepReply;

// The sweep panel of a clear ticket: a ready view with what a cleared stage pays, the sweep request, and
// a reward view with what the backend credited. It serves a chapter stage of chapter select and an
// adventure stage of the event start panel; `isChapter` tells its use button which one.
class Chapter_Clear_Ticket_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kChapterEnergy = 5;
    static constexpr int32_t kEventEnergy = 10;
    static constexpr int32_t kDailyTokenCap = 100;

    engine::Ref<Chapter_Select_Manager> chapter_select_manager;

    // ---- mode ----
    bool isChapter = true;
    int32_t difficulty = 0, chapter = 0, stage = 0;
    int32_t eventType = 0, eventLevel = 0;
    // The upgrade sweep's scroll counts per item type (sword ... necklace).
    std::array<int32_t, 8> scrollCntArrs{};

    // ---- ready view ----
    bool readyShown = false;
    std::string clear_ticket_remain, ready_ment, ready_gold, ready_exp, ready_scroll, ready_item, ready_token,
        ready_powerStone, energyText;
    bool readyScrollRow = false, readyItemRow = false, readyTokenRow = false, readyPowerStoneRow = false;

    // ---- reward view ----
    struct ScrollSlot {
        bool shown = false;
        std::string text;
        int32_t sprite = -1;  // in atlas 5
    };
    bool rewardShown = false;
    std::string reward_chapter, reward_gold, reward_exp, reward_token;
    bool rewardTokenRow = false;
    std::array<ScrollSlot, 4> rewardScrollSlots;
    // The design item numbers shown in the item rows, in reply order.
    std::vector<int32_t> rewardItemIdx;

    // ---- set in the scene (optional) ----
    engine::Ref<engine::GameObject> ready_panel;
    engine::Ref<engine::GameObject> reward_panel;
    engine::Ref<engine::Text> readyRemainText;
    engine::Ref<engine::Text> readyMentText;
    // The ready view's optional rows and the reward view's token row; each follows its flag above.
    engine::Ref<engine::GameObject> ready_scroll_obj, ready_item_obj, ready_token_obj, ready_powerStone_obj;
    engine::Ref<engine::GameObject> reward_token_obj;
    // The reward view's item rows: one per paid item, the rest hidden.
    std::vector<engine::Ref<Chapter_Clear_Ticket_Item>> reward_items;

    void Set_Panel(int32_t difficulty, int32_t chapter, int32_t stage);
    void SetPanel_Event(int32_t type, int32_t level);
    void TouchUseButton();
    void UseClearTicket_Chapter();
    void UseClearTicket_Event();
    void Clear_Ticket_Show_Reward(const Callback_Clear_Ticket& record);
    // The adventure sweeps' views show what the sweep's reply paid.
    void OpenReward_Gold(const EventSweepReply& reply);
    void OpenReward_Upgrade(const EventSweepReply& reply);
    void OpenReward_Elite(const EventSweepReply& reply);
    void Close_Panel();

private:
    void ShowReady();
    void ShowReward();
    // The token row of a view: hidden with the special-token switch or the day's tokens taken; else
    // "x" + what is left of the day's cap above `above`, or "x" + `full`. `credit` also adds it to the
    // record's local copy.
    bool TokenRow(int32_t above, int32_t full, std::string* text, bool credit) const;
    // The replies every sweep shares: the level-up extras for "LV"; the refusals. True for "OK"/"LV".
    bool Accepted(const std::string& code);
    void Notice(const char* key) const;
    void OpenEnergyPanel() const;
};
