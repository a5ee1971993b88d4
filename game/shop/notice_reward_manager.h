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

    void Family0(int32_t index, int32_t detail);
    void Family2(int32_t index);
    void Family3(int32_t index);
    void Family5(int32_t index, int32_t detail, bool credit);
    void Family6(int32_t index, bool credit);
    void Family7(int32_t index);
    void Family8(int32_t index, int32_t detail);
    void Family9(int32_t index, int32_t detail, bool credit);

    std::set<std::pair<int32_t, int32_t>> creditedClaims_;
};
