#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"

class Ability_Multi_Result_Panel;

// The multi level-up panel: raises an item, a hero or the talents by several levels in one request. It
// opens on the highest level the player can pay for; plus and minus move the target between the next
// level and the cap; after a confirmed request it stays open on the next level.
class Level_Up_Multi_Manager : public engine::Behaviour {
public:
    static Level_Up_Multi_Manager* instance;

    int32_t multi_type = 0;  // 0 item, 1 hero, 2 talents
    int32_t selected_index = -1;
    int32_t now_ability_level = 0;
    int32_t target_level = 0;
    int32_t max_level = 0;
    int64_t price_gold = 0;
    int64_t price_material = 0;

    engine::Ref<PopupFade> levelUp_Multi_Panel;
    engine::Ref<engine::Text> item_Name;
    engine::Ref<engine::Image> item_Image, item_Image_Back;
    engine::Ref<engine::Text> levelUp_Multi_Before_Lv, levelUp_Multi_After_Lv;
    engine::Ref<engine::Button> plus_btn, minus_btn, levelUp_btn;
    engine::Ref<engine::Text> levelUp_Multi_Ment;
    engine::Ref<engine::GameObject> levelUp_Multi_Gold_Obj;
    engine::Ref<engine::Text> levelUp_Multi_Gold;
    engine::Ref<engine::GameObject> levelUp_Multi_Material_Obj;
    engine::Ref<engine::Text> levelUp_Multi_Material, levelUp_Multi_Material_Name;
    engine::Ref<engine::Image> levelUp_Multi_Material_Image;
    engine::Ref<engine::GameObject> eff_LevelUp;
    engine::Ref<engine::Image> item_multi_btn, hero_multi_btn, ability_multi_btn;
    std::shared_ptr<engine::Sprite> ability_image;
    engine::Ref<PopupFade> ability_result_panel;
    engine::Ref<engine::RectTransform> ability_result_parent;
    const engine::Prefab* ability_result_pref = nullptr;
    std::vector<engine::Ref<Ability_Multi_Result_Panel>> ability_results;
    std::vector<int32_t> ability_before_levels;
    engine::Color ability_color_1{0.74f, 1.0f, 0.64f, 1.0f};
    engine::Color ability_color_2{0.71f, 0.85f, 1.0f, 1.0f};
    engine::Color ability_color_3{1.0f, 0.75f, 0.95f, 1.0f};

    void Open_LevelUp_Multi(int32_t user_item_index);
    void Open_LevelUp_Multi_Hero(int32_t hero_index);
    void Open_LevelUp_Multi_Ability(int32_t total);
    void Level_Set_Plus();
    void Level_Set_Minus();
    void Set_LevelUp_Multi();
    void Set_LevelUp_Multi_Hero();
    void Set_LevelUp_Multi_Ability();
    void LevelUp_Click();
    void LevelUp_item_Server();
    void LevelUp_item_Server_Hero();
    void LevelUp_item_Server_Ability();
    void Update_Info();
    void Update_Info_Hero();
    void Update_Info_Ability();
    // Opens the talents' results: a row for each talent whose level in `levels` passed its level before
    // (`ability_before_levels`, which then takes the new levels). It shows only.
    void ShowAbilityResults(const std::vector<int32_t>& levels);

    // The running totals of one price table row: gold and scrolls paid from the first level up to `level`.
    struct Totals {
        int64_t gold = 0;
        int64_t scrolls = 0;
    };
    using TotalsAt = std::function<std::optional<Totals>(int32_t level)>;
    // The highest level in (current, maximum] whose price from `current` the holdings cover; absent when
    // not even the next level can be paid (or the table lacks the rows).
    static std::optional<int32_t> HighestAffordable(const TotalsAt& totals, int32_t current, int32_t maximum,
                                                    int64_t gold, int64_t scrolls);
    // The price of going from `current` to `target`; absent when a row is missing.
    static std::optional<Totals> PriceBetween(const TotalsAt& totals, int32_t current, int32_t target);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool Closed() const;
    int32_t CurrentLevel() const;
    int32_t ScrollKind() const;
    TotalsAt Table() const;
    void OpenCommon(int32_t current);
    void Redraw();
    void DrawMax();
    void OnFailure(const std::string& code);

    bool firstRunDone_ = false;
};
