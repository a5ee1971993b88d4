#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/speech_design_records.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/spine_figure_layer.h"

// The lobby's shared reward popup: one icon on a grade frame with an amount and a name, or up to five
// icons with amounts. Callers open it after a confirmed reward. For most families the caller has
// credited the reward already and the popup only shows it; the special attendance board (5), the daily
// attendance board (6) and the season pass (9) are credited here.
class Notice_Reward_Manager : public engine::Behaviour {
public:
    engine::Ref<PopupFade> notice_reward_panel;
    engine::Ref<engine::GameObject> reward_obj;
    engine::Ref<engine::GameObject> reward_obj_5;
    std::array<engine::Ref<engine::GameObject>, 5> rewards;
    engine::Ref<engine::Image> reward_image;
    std::array<engine::Ref<engine::Image>, 5> reward_image_5;
    engine::Ref<engine::Text> reward_count;
    std::array<engine::Ref<engine::Text>, 5> reward_count_5;
    engine::Ref<engine::Text> reward_name;
    engine::Ref<engine::Image> reward_image_back;
    std::array<engine::Ref<engine::Image>, 5> reward_image_back_5;
    engine::Ref<engine::GameObject> reward_eff;
    std::shared_ptr<engine::Sprite> exp_img, exp_daily_img, enerygy_img, event_token, raid_token;
    engine::Ref<engine::GameObject> spine_obj;
    engine::Ref<engine::RectTransform> spine_mask_rt;
    engine::Ref<SpineFigureLayer> hero_spine;
    HeroSpinePosInfo heroSpinPosInfo;
    bool is_spine_obj = false;
    bool isTutorial = false;

    // Shows one reward of family `type` (0 to 9) and, for families 5, 6 and 9, credits it: once per
    // claim (family and index) for the life of the popup, so a second opening of the same claim only
    // shows it again.
    void Open_Reward_Panel(int32_t type, int32_t index = -1, int32_t detail_index = -1);
    // Resets the five cell frames to the plain frame; the first step of every opener.
    void Refresh_Reward_Backgrounds();
    // Shows the hero figure beside the reward, on the left or the right.
    void Show_Spine(int32_t spine_index, int32_t skin_index, bool is_left);
    // Closes the popup; the first close after the lobby asked for it starts the captain tutorial.
    void CloseRewardPanel();

    // ---- the timed events' openers, each numbering its rewards its own way ----
    // Special event: attendance day (type 0), roulette prize (type 1: kind and amount), token shop row
    // (type 2). Display only. For types 0 and 2 the detail is what the claim's reply handed out (a hero
    // day's hero, a shop row's goods).
    void Open_Reward_Panel_Event(int32_t type, int32_t index = -1, int32_t detail_index = -1);
    // Event draw: the cumulative reward of `_rewardIdx` draws (type 1). Display only.
    void Open_Reward_Panel_Draw(int32_t _type, int32_t _rewardIdx, int32_t _heroIdx = -1);
    // Bingo: a cell's reward (type 0, cell 1 to 36, hero number, lines completed) or a line-count
    // reward (type 1). Display only.
    void Open_Reward_Panel_Bingo(int32_t type, int32_t index, int32_t heroIdx = 0, int32_t lineReward = 0);
    void Open_Reward_Panel_BingoToken(std::shared_ptr<engine::Sprite> tokenImage);
    // Golden carriage: an item bought with ruby (types 0 to 2) or the free daily pack (type 3).
    void Open_Reward_Panel_Golden(int32_t type, int32_t index = -1);
    // Side-story board: step reward 0 to 11 or the board's hero (-1). Credits the reward, once per claim.
    void Open_Reward_Panel_Anniversary(int32_t reward_index);
    // New-year attendance board: day 1 to 7. Credits the reward, once per claim.
    void Open_Reward_Panel_Attend_Year(int32_t reward_index);

    // ---- mail and package openers (display only) ----
    // One mail reward (`type_2` -1) or two, by the mail's reward kinds.
    void Open_Reward_Panel_Mail(int32_t type_1, int32_t amount_1, int32_t type_2 = -1, int32_t amount_2 = -1);
    // The free daily pack (`package_index` 0) with one token of hero `token_index`.
    void Open_Reward_Panel_Package(int32_t package_index, int32_t scroll_index = -1,
                                   int32_t token_index = -1);

    // The amount a cell shows: as given, "x1" for a single reward given without one.
    static std::string AmountShown(const std::string& amount);
    // Whether the one-reward layout's name already reads the amount ("50 EXP" for "50"), in which case
    // the amount line is left out.
    static bool NameCarriesAmount(const std::string& name, const std::string& amount);

protected:
    // Offers the popup to the game replies that show their reward themselves while it exists.
    void Awake() override;
    void OnDestroy() override;

private:
    // One cell's contents: icon, amount and (one-reward layout only) name and frame.
    struct Cell {
        std::shared_ptr<engine::Sprite> icon;
        std::string amount;
    };
    void ShowOne(int32_t frame, std::shared_ptr<engine::Sprite> icon, const std::string& amount,
                 const std::string& name);
    void KeepFrameShowOne(std::shared_ptr<engine::Sprite> icon, const std::string& amount,
                          const std::string& name);
    void ShowFive(const std::vector<Cell>& cells);
    void LayoutOne();
    // The opening steps every opener shares: frame reset and hero figure hidden; sound and panel.
    void BeginOpener(bool resetFrames = true);
    void FinishOpener(bool levelUpSound = false);
    void SetFrame(int32_t frame);
    void SetCellFrame(size_t cell, int32_t frame);
    void SetCell(size_t cell, std::shared_ptr<engine::Sprite> icon, const std::string& amount);
    void ShowCells(size_t count);
    void EventRow(int32_t type, int32_t index, int32_t detail);
    void BingoCell(int32_t index, int32_t hero, bool asCell);
    void MailCell(size_t cell, int32_t type, int32_t amount);
    // True the first time a crediting opener sees this claim.
    bool FirstClaim(int32_t family, int32_t index);

    void Family0(int32_t index, int32_t detail);
    void Family2(int32_t index);
    // hero: the hero of the hero-token row's tokens, as the purchase's reply named it.
    void Family3(int32_t index, int32_t hero);
    void Family5(int32_t index, int32_t detail, bool credit);
    void Family6(int32_t index, bool credit);
    void Family7(int32_t index);
    void Family8(int32_t index, int32_t detail);
    void Family9(int32_t index, int32_t detail, bool credit);

    std::set<std::pair<int32_t, int32_t>> creditedClaims_;
};
