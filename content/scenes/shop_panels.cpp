#include "content/scenes/shop_panels.h"
#include "content/scenes/control_labels.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/event_panels.h"
#include "content/scenes/number_names.h"
#include "content/scenes/scene_parts.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/resources.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/shop/background_flow.h"
#include "game/shop/box_hero_anim.h"
#include "game/shop/box_hero_result_panel.h"
#include "game/shop/buy_box_result_panel.h"
#include "game/shop/diamond_shop_manager.h"
#include "game/shop/mystic_cube_anim.h"
#include "game/shop/mystic_cube_manager.h"
#include "game/shop/mystic_cube_mission_manager.h"
#include "game/shop/mystic_cube_result_panel.h"
#include "game/shop/notice_reward_nametag.h"
#include "game/shop/package_shop_manager.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_scroll_manager.h"

namespace content::scenes {

namespace {

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

engine::Image* Picture(const std::string& name, engine::Transform* parent) {
    return Part<engine::Image>(name, parent);
}

engine::RectTransform* Rect(engine::GameObject* object) {
    return object->GetComponent<engine::RectTransform>();
}

// The reward popup as a player reads it: one reward large at the window's centre, its picture in its
// frame over its amount and its name; or up to five in a row, each picture over its amount, the row
// centred on those shown.
void LayOutRewardPopup(Notice_Reward_Manager& reward) {
    constexpr engine::Color kWords{0.95f, 0.95f, 0.97f, 1.0f};
    Put(reward.reward_obj.get(), engine::Vector2(0.0f, 60.0f), engine::Vector2(860.0f, 620.0f));
    Put(reward.reward_image_back->gameObject(), engine::Vector2(0.0f, 120.0f),
        engine::Vector2(300.0f, 300.0f));
    Put(reward.reward_image->gameObject(), engine::Vector2(0.0f, 120.0f), engine::Vector2(250.0f, 250.0f));
    PutText(reward.reward_count.get(), engine::Vector2(0.0f, -90.0f), engine::Vector2(800.0f, 80.0f), 44,
            kWords);
    PutText(reward.reward_name.get(), engine::Vector2(0.0f, -180.0f), engine::Vector2(800.0f, 80.0f), 36,
            kWords);
    Put(reward.reward_obj_5.get(), engine::Vector2(0.0f, 60.0f), engine::Vector2(900.0f, 260.0f));
    auto* row = reward.reward_obj_5->AddComponent<engine::HorizontalLayoutGroup>();
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->spacing = 16.0f;
    for (size_t k = 0; k < reward.rewards.size(); ++k) {
        Put(reward.rewards[k].get(), engine::Vector2::zero, engine::Vector2(164.0f, 240.0f));
        Put(reward.reward_image_back_5[k]->gameObject(), engine::Vector2(0.0f, 35.0f),
            engine::Vector2(160.0f, 160.0f));
        Put(reward.reward_image_5[k]->gameObject(), engine::Vector2(0.0f, 35.0f),
            engine::Vector2(130.0f, 130.0f));
        PutText(reward.reward_count_5[k].get(), engine::Vector2(0.0f, -85.0f), engine::Vector2(164.0f, 56.0f),
                30, kWords);
    }
    // The pictures take no taps: a tap beside the popup's close goes to its cover.
    for (engine::GameObject* group : {reward.reward_obj.get(), reward.reward_obj_5.get()}) {
        for (engine::Image* picture : group->GetComponentsInChildren<engine::Image>(true))
            picture->raycastTarget = false;
    }
}

void BuildRewardPopup(Notice_Reward_Manager& reward) {
    engine::Transform* root = reward.notice_reward_panel->transform();
    reward.reward_obj = Node("One Reward", root);
    engine::Transform* one = reward.reward_obj->transform();
    reward.reward_image_back = Picture("Frame", one);
    reward.reward_image = Picture("Icon", one);
    reward.reward_count = Label("Amount", one);
    reward.reward_name = Label("Name", one);
    reward.reward_obj_5 = Node("Five Rewards", root);
    for (size_t k = 0; k < reward.rewards.size(); ++k) {
        engine::GameObject* cell = Node("Cell " + std::to_string(k), reward.reward_obj_5->transform());
        reward.rewards[k] = cell;
        reward.reward_image_back_5[k] = Picture("Frame", cell->transform());
        reward.reward_image_5[k] = Picture("Icon", cell->transform());
        reward.reward_count_5[k] = Label("Amount", cell->transform());
    }
    reward.reward_obj_5->SetActive(false);
    reward.spine_obj = Node("Hero Figure", root);
    reward.spine_mask_rt = reward.spine_obj->GetComponent<engine::RectTransform>();
    reward.hero_spine = Part<SpineFigureLayer>("Figure", reward.spine_obj->transform());
    reward.spine_obj->SetActive(false);
    LayOutRewardPopup(reward);
}

// A clip of a reveal timeline that plays once, with its steps at their moments (seconds).
std::shared_ptr<engine::AnimationClipInfo> RevealClip(
    const std::string& name, float length, std::initializer_list<std::pair<float, const char*>> steps) {
    auto clip = std::make_shared<engine::AnimationClipInfo>(name, length);
    for (const auto& [moment, step] : steps) clip->AddEvent(moment, step);
    return clip;
}

// The item box's reveal timelines. A single box drops, charges and bursts open, and the reveal ends with
// its name and buttons about two and a half seconds in; a ten-box does the same with the ten cells, each
// revealed with its slot sound, and the skip button jumps to the cells' end. Every reveal ends with
// Anim_End well inside the panel's own time limit.
std::shared_ptr<const engine::AnimatorController> ItemBoxRevealController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto c = std::make_shared<engine::AnimatorController>("ItemBoxReveal");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
        for (const char* single : {"Test_box_open", "Test_box_open_Rebuy"}) {
            layer.AddState(single, RevealClip(single, 2.6f,
                                              {{0.05f, "Anim_Init"},
                                               {0.4f, "PlayChargingClip"},
                                               {1.5f, "Anim_Open"},
                                               {1.6f, "PlayHeroClip"},
                                               {2.5f, "Anim_End"}}));
        }
        // The cells are filled at the start but the grid waits hidden until the box has opened.
        layer.AddState("Box10_Open_Ready", RevealClip("Box10_Open_Ready", 2.0f,
                                                      {{0.05f, "Box10_Init"},
                                                       {0.1f, "Anim_Active_Skip"},
                                                       {0.4f, "PlayChargingClip"},
                                                       {1.5f, "Anim_Open_10"},
                                                       {1.9f, "Open_Items"}}));
        auto items = std::make_shared<engine::AnimationClipInfo>("Box10_Open_Items 1", 1.6f);
        for (int32_t k = 0; k < 10; ++k)
            items->AddEvent(0.1f + 0.12f * static_cast<float>(k), "PlaySlotClip");
        items->AddEvent(1.35f, "Anim_Active_Skip_False");
        items->AddEvent(1.4f, "Anim_Active_Panel_10");
        items->AddEvent(1.5f, "Anim_End");
        layer.AddState("Box10_Open_Items 1", items);
        layer.AddState("Box10_Open_Items_10_End",
                       RevealClip("Box10_Open_Items_10_End", 0.5f,
                                  {{0.2f, "Anim_Active_Panel_10"}, {0.3f, "Anim_End"}}));
        layer.defaultState = "Idle";
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return made;
}

// The hero summon's timelines: the single card and the ten cards are dealt with the special reveal sound
// (the ten by Hero10_Init about a second and a half in), the show panel sounds its hero, and a card
// turns its face a quarter second into its click.
std::shared_ptr<const engine::AnimatorController> HeroRevealController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto c = std::make_shared<engine::AnimatorController>("HeroReveal");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
        layer.AddState("Box_Hero_Once",
                       RevealClip("Box_Hero_Once", 1.5f,
                                  {{0.05f, "Anim_Event_Hero_Init"}, {0.8f, "Anim_Sound_Special"}}));
        layer.AddState("Box_Hero_Start", RevealClip("Box_Hero_Start", 2.0f,
                                                    {{0.05f, "Anim_Event_Hero_Init"},
                                                     {0.8f, "Anim_Sound_Special"},
                                                     {1.5f, "Anim_Event_Hero10_Init"}}));
        layer.defaultState = "Idle";
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return made;
}

std::shared_ptr<const engine::AnimatorController> HeroShowController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto c = std::make_shared<engine::AnimatorController>("HeroShow");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
        layer.AddState("Box_Hero_Show", RevealClip("Box_Hero_Show", 1.5f,
                                                   {{0.1f, "PlayHeroClip"},
                                                    {0.5f, "PlaySlotClip"},
                                                    {0.8f, "Anim_Show_Text"},
                                                    {1.0f, "PlaySkillSelectClip"},
                                                    {1.2f, "Box10_Check_Hero"}}));
        layer.defaultState = "Idle";
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return made;
}

std::shared_ptr<const engine::AnimatorController> HeroCardController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto c = std::make_shared<engine::AnimatorController>("HeroCard");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
        layer.AddState("Box_Hero_Result_Click",
                       RevealClip("Box_Hero_Result_Click", 0.5f, {{0.25f, "Anim_Show"}}));
        layer.defaultState = "Idle";
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return made;
}

// An interface animator: it plays in real time, as the reveals do while the lobby waits on them.
engine::Animator* RevealAnimator(engine::GameObject& object,
                                 std::shared_ptr<const engine::AnimatorController> controller) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

namespace {

// The item box's result as a player reads it: the box (and, once open, the item won in its grade's frame
// with its emblem) large at the window's centre with the item's name under it, the ten-box's cells in a
// grid of four a row, each picture over its name; the box again and the exit side by side under them,
// the skip along the foot.
void LayOutItemBoxResult(BuyBoxResultPanel& result) {
    constexpr engine::Color kWords{0.95f, 0.95f, 0.97f, 1.0f};
    for (engine::GameObject* art : {result.box.get(), result.box_open.get(), result.shadow.get(),
                                    result.eff_box_open.get(), result.eff_box_charge.get()}) {
        Put(art, engine::Vector2(0.0f, 140.0f), engine::Vector2(360.0f, 360.0f));
    }
    // The box's art lies behind the item it opens on.
    for (engine::GameObject* art : {result.box_open.get(), result.box.get(), result.shadow.get()})
        art->transform()->SetSiblingIndex(result.itemFrame->transform()->GetSiblingIndex());
    Put(result.eff_box_open_10.get(), engine::Vector2(0.0f, 60.0f), engine::Vector2(880.0f, 640.0f));
    Put(result.eff_flash.get(), engine::Vector2::zero, kPopupSize);
    Put(result.itemFrame.get(), engine::Vector2(0.0f, 80.0f), engine::Vector2(860.0f, 560.0f));
    Put(result.itemBackgroundImage->gameObject(), engine::Vector2(0.0f, 70.0f),
        engine::Vector2(320.0f, 320.0f));
    Put(result.itemImage->gameObject(), engine::Vector2(0.0f, 70.0f), engine::Vector2(270.0f, 270.0f));
    Put(result.EmblemImage->gameObject(), engine::Vector2(-120.0f, 190.0f), engine::Vector2(80.0f, 80.0f));
    PutText(result.nameText.get(), engine::Vector2(0.0f, -170.0f), engine::Vector2(820.0f, 80.0f), 40,
            kWords);
    // The ten cells, four a row.
    constexpr engine::Vector2 kCell{200.0f, 190.0f};
    Put(result.box10_result_panel.get(), engine::Vector2(0.0f, 80.0f), engine::Vector2(880.0f, 600.0f));
    for (size_t k = 0; k < result.result_item_scripts.size(); ++k) {
        Box_Result_10* cell = result.result_item_scripts[k].get();
        const float col = static_cast<float>(k % 4);
        const float row = static_cast<float>(k / 4);
        Put(cell->gameObject(), engine::Vector2(-330.0f + 220.0f * col, 200.0f - 200.0f * row), kCell);
        Put(cell->item_grade_image->gameObject(), engine::Vector2(0.0f, 30.0f),
            engine::Vector2(120.0f, 120.0f));
        Put(cell->item_image->gameObject(), engine::Vector2(0.0f, 30.0f), engine::Vector2(100.0f, 100.0f));
        Put(cell->item_emblem->gameObject(), engine::Vector2(-50.0f, 80.0f), engine::Vector2(40.0f, 40.0f));
        PutText(cell->item_name.get(), engine::Vector2(0.0f, -65.0f), engine::Vector2(kCell.x, 52.0f), 26,
                kWords);
        Put(cell->hero_new.get(), engine::Vector2(70.0f, 80.0f), engine::Vector2(40.0f, 40.0f));
    }
    constexpr float kButtonsY = -400.0f;
    constexpr engine::Vector2 kButton{400.0f, 130.0f};
    constexpr engine::Color kButtonWords{0.08f, 0.08f, 0.1f, 1.0f};
    // Each button named as a player reads it: a box again by its offer's name and price, the exits.
    const struct {
        engine::GameObject* button;
        const char* key;
        engine::Vector2 at;
    } kButtons[] = {
        {result.goldBoxButton.get(), "UI_Gold_Box_Ruby_Button", {-210.0f, kButtonsY}},
        {result.rubyBoxButton.get(), "UI_Ruby_Box_Ruby_Button", {-210.0f, kButtonsY}},
        {result.goldKeyBoxButton.get(), "UI_Gold_Box_Key_Button", {-210.0f, kButtonsY}},
        {result.rubyKeyBoxButton.get(), "UI_Ruby_Box_Key_Button", {-210.0f, kButtonsY}},
        {result.exit_Btn.get(), "UI_Exit", {210.0f, kButtonsY}},
        {result.exit_Btn_2.get(), "UI_Exit", {0.0f, kButtonsY}},
    };
    for (const auto& b : kButtons) {
        Put(b.button, b.at, kButton);
        engine::Text* name = Label("Name", b.button->transform());
        name->text = TableText(b.key);
        PutText(name, engine::Vector2(0.0f, 8.0f), kButton - engine::Vector2(24.0f, 40.0f), 32, kButtonWords);
    }
    // The keys the player still holds, under the key box's name.
    for (engine::Text* count : {result.goldkeyCountText.get(), result.rubykeyCountText.get()}) {
        PutText(count, engine::Vector2(0.0f, -42.0f), engine::Vector2(kButton.x - 24.0f, 40.0f), 28,
                kButtonWords);
    }
    Put(result.skip_button.get(), engine::Vector2(0.0f, -540.0f), engine::Vector2(280.0f, 110.0f));
    // Only the buttons take taps.
    for (engine::Image* picture : result.panel->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
        if (!picture->gameObject()->GetComponent<engine::Button>()) picture->raycastTarget = false;
    }
}

}  // namespace

void BuildItemBoxResult(BuyBoxResultPanel& result, LobbyManager& lobby) {
    engine::Transform* root = result.panel->transform();
    result.userInventory = lobby.inven;
    result.myAnimator = RevealAnimator(*result.gameObject(), ItemBoxRevealController());
    // The panel's backdrop: a texture that keeps flowing while the panel is up.
    engine::Image* backdrop = Picture("Flowing Background", root);
    backdrop->raycastTarget = false;
    backdrop->gameObject()->AddComponent<Background_Flow>();
    result.itemFrame = Node("Item Frame", root);
    engine::Transform* frame = result.itemFrame->transform();
    result.nameText = Label("Name", frame);
    result.itemBackgroundImage = Picture("Grade", frame);
    result.itemImage = Picture("Item", frame);
    result.EmblemImage = Picture("Emblem", frame);
    result.goldBoxButton = Node("Gold Box Again", root);
    result.rubyBoxButton = Node("Ruby Box Again", root);
    result.goldKeyBoxButton = Node("Gold Key Box Again", root);
    result.goldkeyCountText = Label("Count", result.goldKeyBoxButton->transform());
    result.rubyKeyBoxButton = Node("Ruby Key Box Again", root);
    result.rubykeyCountText = Label("Count", result.rubyKeyBoxButton->transform());
    result.exit_Btn = Node("Exit", root);
    result.exit_Btn_2 = Node("Exit Ten", root);
    result.eff_box_open = Node("Open Burst", root);
    result.eff_box_open_10 = Node("Open Burst Ten", root);
    result.eff_box_charge = Node("Charge", root);
    result.box = Node("Box", root);
    result.box_image = result.box->AddComponent<engine::Image>();
    result.box_open = Node("Box Open", root);
    result.box_open_image = result.box_open->AddComponent<engine::Image>();
    result.shadow = Node("Shadow", root);
    result.box10_result_panel = Node("Ten Cells", root);
    for (size_t k = 0; k < result.result_item_scripts.size(); ++k) {
        engine::GameObject* cellObject =
            Node("Cell " + std::to_string(k), result.box10_result_panel->transform());
        auto* cell = cellObject->AddComponent<Box_Result_10>();
        cell->result_script = &result;
        cell->item_grade_image = Picture("Grade", cellObject->transform());
        cell->item_image = Picture("Item", cellObject->transform());
        cell->item_emblem = Picture("Emblem", cellObject->transform());
        cell->item_name = Label("Name", cellObject->transform());
        cell->hero_new = Node("New", cellObject->transform());
        result.result_item_scripts[k] = cell;
    }
    result.skip_button = Node("Skip", root);
    result.eff_flash = Node("Flash", root);
    for (engine::GameObject* hidden :
         {result.goldBoxButton.get(), result.rubyBoxButton.get(), result.goldKeyBoxButton.get(),
          result.rubyKeyBoxButton.get(), result.exit_Btn.get(), result.exit_Btn_2.get(),
          result.skip_button.get(), result.eff_flash.get(), result.box10_result_panel.get()}) {
        hidden->SetActive(false);
    }
    LayOutItemBoxResult(result);
    // The box again (bought as the shop's box page buys it) and the exits.
    const engine::Ref<ShopManager> shop(lobby.shopManager.get());
    const engine::Ref<BuyBoxResultPanel> panel(&result);
    const std::pair<engine::GameObject*, int32_t> again[] = {{result.goldBoxButton.get(), 1},
                                                             {result.rubyBoxButton.get(), 2},
                                                             {result.goldKeyBoxButton.get(), 3},
                                                             {result.rubyKeyBoxButton.get(), 4}};
    for (const auto& [button, kind] : again) {
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->onClick.AddListener([shop, kind = kind] {
            if (shop) shop->TouchBuyBoxButton(kind);
        });
    }
    result.skip_button->AddComponent<engine::Image>();
    result.skip_button->AddComponent<engine::Button>()->onClick.AddListener([panel] {
        if (panel) panel->Skip_Draw();
    });
    for (engine::GameObject* exit : {result.exit_Btn.get(), result.exit_Btn_2.get()}) {
        exit->AddComponent<engine::Image>();
        exit->AddComponent<engine::Button>()->onClick.AddListener([panel] {
            if (panel) panel->CloseResultPanel();
        });
    }
}

namespace {

// The window that tells what a store product holds: the packages, the diamond packs and the daily goods
// are sold for money by the platform's store, which this build has no way to reach, so a press on one of
// them names the product, lists its contents and says that it is not sold here.
struct ProductInfo {
    engine::Ref<PopupFade> panel;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> contents;
};

ProductInfo MakeProductInfo(engine::Transform* parent) {
    ProductInfo info;
    PopupFade* panel = MakePopup("Product Info Panel", parent);
    info.panel = panel;
    engine::Transform* t = panel->transform();
    info.title = PutText("Title", t, "", engine::Vector2(0.0f, 260.0f), engine::Vector2(860.0f, 90.0f), 44);
    info.contents =
        PutText("Contents", t, "", engine::Vector2(0.0f, 60.0f), engine::Vector2(860.0f, 260.0f), 36);
    PutText("Not Sold", t, TableText("Shop_Not_Sold_Here"), engine::Vector2(0.0f, -170.0f),
            engine::Vector2(860.0f, 120.0f), 32)
        ->color = engine::Color(1.0f, 0.81f, 0.53f, 1.0f);
    return info;
}

// Binds `button` to show the product's name and contents in `info`.
void ShowsProduct(engine::Button* button, const ProductInfo& info, std::string title, std::string contents) {
    if (!button) return;
    button->onClick.AddListener([info, title = std::move(title), contents = std::move(contents)] {
        if (!info.panel) return;
        if (info.title) info.title->text = title;
        if (info.contents) info.contents->text = contents;
        info.panel->Open();
    });
}

// What a package holds: rubies, gold and hero scrolls, more for a dearer package.
std::string PackageContents(int32_t ruby, int32_t gold, int32_t scrolls) {
    return engine::Format(TableText("Shop_Package_Contents"), engine::Format("{0:#,##0}", ruby),
                          engine::Format("{0:#,##0}", gold), engine::Format("{0:#,##0}", scrolls));
}

// An offer of a page: a row the width of the page that a finger presses, with its name on it.
engine::GameObject* OfferRow(const std::string& name, engine::Transform* page, std::string words,
                             std::function<void()> tap) {
    engine::GameObject* row = Node(name, page);
    row->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1000.0f, 150.0f));
    row->AddComponent<engine::Image>()->color = engine::Color(0.24f, 0.3f, 0.42f, 1.0f);
    auto* button = row->AddComponent<engine::Button>();
    if (tap) button->onClick.AddListener(std::move(tap));
    engine::Text* label = Label("Name", row->transform());
    label->text = std::move(words);
    auto* rect = label->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(-40.0f, 0.0f));
    label->fontSize = 36;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color(0.95f, 0.95f, 0.97f, 1.0f);
    label->raycastTarget = false;
    return row;
}

// A page's offers stand in a column at their own heights, as the box page's do.
constexpr float kOfferSpacing = 24.0f;

std::string Thousands(int32_t amount) {
    return engine::Format("{0:#,##0}", amount);
}

// The ruby page sells for rubies what the box page does not: ten ruby boxes at once and energy. The gold
// page sells six piles of gold for rubies. The hero page sells hero boxes, one or ten, for rubies or
// summon cards, and the pick-up hero's summons under its panel.
void BuildOfferPages(ShopManager& shop) {
    Column(shop.ruby_panel.get(), kOfferSpacing);
    OfferRow("Ten Ruby Boxes", shop.ruby_panel->transform(), TableText("UI_Ten_Ruby_Boxes"),
             [&shop] { shop.Set_Buy_Box(10); });
    OfferRow("Energy Offer", shop.ruby_panel->transform(), TableText("UI_Energy_Offer"),
             [&shop] { shop.TouchEnergyBar(); });
    Column(shop.gold_panel.get(), kOfferSpacing);
    for (size_t k = 0; k < ShopManager::kGoldOfferGold.size(); ++k) {
        OfferRow("Gold Offer " + std::to_string(k + 1), shop.gold_panel->transform(),
                 engine::Format(TableText("Shop_Gold_Offer"), Thousands(ShopManager::kGoldOfferGold[k]),
                                Thousands(ShopManager::kGoldOfferRuby[k])),
                 nullptr);
    }
    Column(shop.hero_panel.get(), kOfferSpacing);
    engine::Transform* hero = shop.hero_panel->transform();
    OfferRow("Hero Box", hero, TableText("UI_Hero_Box_Offer"), [&shop] { shop.Set_Buy_Box(11); });
    OfferRow("Ten Hero Boxes", hero, TableText("UI_Ten_Hero_Boxes"), [&shop] { shop.Set_Buy_Box(12); });
    // The hero box opened with a summon card (one, or ten from its purchase panel).
    OfferRow("Summon Card Box", hero, TableText("UI_Card_Box_Key_Button"), [&shop] { shop.Set_Buy_Box(13); });
    // The pick-up panel: its title and time left over its two summons.
    engine::GameObject* pickup = shop.pickup_panel.get();
    pickup->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1000.0f, 520.0f));
    pickup->AddComponent<engine::Image>()->color = engine::Color(0.3f, 0.24f, 0.4f, 1.0f);
    const auto line = [](engine::Text* text, float y, int32_t size) {
        auto* rect = text->GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(engine::Vector2(0.0f, y));
        rect->SetSizeDelta(engine::Vector2(960.0f, 60.0f));
        text->fontSize = size;
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->raycastTarget = false;
    };
    line(shop.pickup_title.get(), 200.0f, 38);
    line(shop.pickup_remain.get(), 130.0f, 28);
    engine::GameObject* one = OfferRow("Pick-up Summon", pickup->transform(), TableText("UI_Pickup_Summon"),
                                       [&shop] { shop.Set_Buy_Box_Pickup(ShopManager::kPickupHero); });
    one->GetComponent<engine::RectTransform>()->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    one->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(940.0f, 130.0f));
    engine::GameObject* ten = OfferRow("Ten Pick-up Summons", pickup->transform(), TableText("UI_Pickup_Ten"),
                                       [&shop] { shop.Set_Buy_Box_Pickup_10(ShopManager::kPickupHero); });
    ten->GetComponent<engine::RectTransform>()->SetAnchoredPosition(engine::Vector2(0.0f, -170.0f));
    ten->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(940.0f, 130.0f));
    // The pick-up panel follows the two boxes.
    pickup->transform()->SetAsLastSibling();
}

}  // namespace

void BuildShop(ShopManager& shop, engine::Transform* ui, LobbyManager& lobby) {
    engine::Transform* root = shop.transform();
    shop.boxText = Label("Box Tab", root);
    shop.rubyText = Label("Ruby Tab", root);
    shop.goldText = Label("Gold Tab", root);
    shop.diaText = Label("Diamond Tab", root);
    shop.heroText = Label("Hero Tab", root);
    shop.box_panel = Node("Box Page", root);
    shop.ruby_panel = Node("Ruby Page", root);
    shop.gold_panel = Node("Gold Page", root);
    shop.dia_panel = Node("Diamond Page", root);
    shop.hero_panel = Node("Hero Page", root);
    engine::Transform* boxes = shop.box_panel->transform();
    // The box page stacks its rows at their own heights and fits its height to those shown.
    auto* boxColumn = shop.box_panel->AddComponent<engine::VerticalLayoutGroup>();
    boxColumn->childControlWidth = false;
    boxColumn->childControlHeight = false;
    boxColumn->childForceExpandWidth = false;
    boxColumn->childForceExpandHeight = false;
    shop.box_panel_fitter = shop.box_panel->AddComponent<engine::ContentSizeFitter>();
    shop.box_panel_fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    const char* kinds[] = {"Gold", "Ruby", "Card"};
    std::array<engine::Ref<engine::GameObject>, 2>* pairs[] = {&shop.boxButtons_gold, &shop.boxButtons_ruby,
                                                               &shop.boxButtons_card};
    // Each box opens the purchase panel of its offer: the gold, ruby and hero-card boxes for rubies
    // (offers 1, 2, 11) and for their keys or cards (3, 4, 13).
    static constexpr int32_t kOffers[3][2] = {{1, 3}, {2, 4}, {11, 13}};
    for (size_t k = 0; k < 3; ++k) {
        (*pairs[k])[0] = Node(std::string(kinds[k]) + " Box Ruby Button", boxes);
        (*pairs[k])[1] = Node(std::string(kinds[k]) + " Box Key Button", boxes);
        for (size_t way = 0; way < 2; ++way) {
            engine::GameObject* box = (*pairs[k])[way].get();
            box->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1000.0f, 150.0f));
            box->AddComponent<engine::Image>();
            const int32_t offer = kOffers[k][way];
            box->AddComponent<engine::Button>()->onClick.AddListener(
                [&shop, offer] { shop.Set_Buy_Box(offer); });
        }
        shop.keyCountTexts[k] = Label("Count", (*pairs[k])[1]->transform());
        // The advertisement box's clock ("Free now" once it is ready) is a row of its own that a finger
        // presses: it opens the purchase panel of its box, which offers the free claim when it is ready.
        shop.shop_ads[k] = Node(std::string(kinds[k]) + " Advert Box", boxes);
        shop.shop_ads[k]->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.36f, 0.3f, 1.0f);
        {
            const int32_t offer = kOffers[k][0];
            shop.shop_ads[k]->AddComponent<engine::Button>()->onClick.AddListener(
                [&shop, offer] { shop.Set_Buy_Box(offer); });
        }
        shop.ads_remain_times[k] = Label("Remain", shop.shop_ads[k]->transform());
        shop.ads_remain_times[k]->raycastTarget = false;
    }
    shop.new_item_obj = Node("Limited Strip", boxes);
    shop.new_item_obj->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1000.0f, 240.0f));
    shop.new_item_package_1 = Node("Offer 1", shop.new_item_obj->transform());
    shop.new_item_package_2 = Node("Offer 2", shop.new_item_obj->transform());
    shop.new_item_block_1 = Node("Offer 1 Sold", shop.new_item_obj->transform());
    shop.new_item_block_2 = Node("Offer 2 Sold", shop.new_item_obj->transform());
    shop.new_item_remain = Label("Remain", shop.new_item_obj->transform());
    shop.daily_ruby = Part<engine::Button>("Daily Ruby", boxes);
    shop.daily_ruby_block = Node("Sold", shop.daily_ruby->transform());
    shop.daily_ruby_remain = Label("Remain", shop.daily_ruby->transform());
    shop.daily_dia = Part<engine::Button>("Daily Diamond", boxes);
    shop.daily_dia_block = Node("Sold", shop.daily_dia->transform());
    shop.daily_dia_remain = Label("Remain", shop.daily_dia->transform());
    // The diamond page: the day's one diamond for rubies with the day's count under its name and its
    // sold-out cover, the five diamond packs, and the diamond shop's button, in a column of rows.
    engine::Transform* dia = shop.dia_panel->transform();
    Column(shop.dia_panel.get(), kOfferSpacing);
    {
        const std::string oneName = TableText("Shop_Box_Gives_Diamond") + " - " +
                                    engine::Format(TableText("UI_Golden_Carriage_Price"), "300");
        engine::GameObject* one =
            OfferRow("Daily One Diamond", dia, oneName, [&shop] { shop.Set_Buy_Box(20); });
        shop.diaOneButton = one->GetComponent<engine::Button>();
        if (engine::Transform* name = one->transform()->Find("Name")) {
            auto* rect = name->gameObject()->GetComponent<engine::RectTransform>();
            rect->SetAnchoredPosition(engine::Vector2(0.0f, 22.0f));
            rect->SetSizeDelta(engine::Vector2(-40.0f, -50.0f));
        }
        shop.diaOneDailyText =
            PutText(Label("Daily", one->transform()), engine::Vector2(0.0f, -42.0f),
                    engine::Vector2(960.0f, 44.0f), 28, engine::Color(1.0f, 0.86f, 0.45f, 1.0f));
        engine::GameObject* sold = Node("Sold", one->transform());
        Stretch(sold);
        auto* shade = sold->AddComponent<engine::Image>();
        shade->color = engine::Color(0.05f, 0.06f, 0.09f, 0.7f);
        shade->raycastTarget = false;
        PutText("Text", sold->transform(), TableText("UI_Sold_Out"), engine::Vector2::zero,
                engine::Vector2(600.0f, 80.0f), 36);
        sold->SetActive(false);
        shop.diaOneSoldOut = sold;
    }
    for (size_t k = 0; k < shop.diaButtons.size(); ++k) {
        engine::GameObject* pack = OfferRow("Diamond Offer " + std::to_string(k + 1), dia, "", nullptr);
        pack->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1000.0f, 120.0f));
        shop.diaButtons[k] = pack->GetComponent<engine::Button>();
    }
    shop.dia_shop_btn = OfferRow("Diamond Shop Button", dia, TableText("UI_Diamond_Shop_Button"), nullptr);
    engine::Transform* hero = shop.hero_panel->transform();
    shop.pickup_panel = Node("Pick-up", hero);
    shop.pickup_title = Label("Title", shop.pickup_panel->transform());
    shop.pickup_remain = Label("Remain", shop.pickup_panel->transform());
    shop.hero_new_mark = Node("Hero Tab New", root);
    BuildOfferPages(shop);
    // The store's products on the shop's pages: the daily goods, the diamond packs and the limited strip's
    // two offers each say what they hold when pressed.
    {
        const ProductInfo info = MakeProductInfo(ui);
        ShowsProduct(shop.daily_ruby.get(), info, TableText("UI_Daily_Ruby"),
                     engine::Format(TableText("Shop_Ruby_Pack_Contents"), "300"));
        ShowsProduct(shop.daily_dia.get(), info, TableText("UI_Daily_Diamond"),
                     engine::Format(TableText("Shop_Diamond_Pack_Contents"), "10"));
        static constexpr std::array<int32_t, 5> kDiamondPacks = {60, 330, 700, 1500, 4000};
        static constexpr std::array<const char*, 5> kDiamondPrices = {"$0.99", "$4.99", "$9.99", "$19.99",
                                                                      "$49.99"};
        for (size_t k = 0; k < shop.diaButtons.size() && k < kDiamondPacks.size(); ++k) {
            const std::string contents = engine::Format(TableText("Shop_Diamond_Pack_Contents"),
                                                        engine::Format("{0:#,##0}", kDiamondPacks[k]));
            if (engine::Transform* name = shop.diaButtons[k]->transform()->Find("Name"))
                name->gameObject()->GetComponent<engine::Text>()->text = contents + " - " + kDiamondPrices[k];
            ShowsProduct(shop.diaButtons[k].get(), info,
                         TableText("Shop_Diamond_Title") + " - " + kDiamondPrices[k], contents);
        }
        const struct {
            engine::GameObject* offer;
            int32_t ruby, gold, scrolls;
        } kStrip[] = {{shop.new_item_package_1.get(), 1200, 100000, 60},
                      {shop.new_item_package_2.get(), 3000, 300000, 150}};
        for (const auto& offer : kStrip) {
            auto* button = offer.offer->AddComponent<engine::Button>();
            ShowsProduct(button, info, TableText("UI_Package_Card"),
                         PackageContents(offer.ruby, offer.gold, offer.scrolls));
        }
    }
    // The banner carousel of the box page: three banners in a horizontal strip.
    engine::GameObject* banners = Node("Banners", boxes);
    auto* carousel = banners->AddComponent<ShopScrollManager>();
    carousel->scrollRect = banners->AddComponent<engine::ScrollRect>();
    carousel->scrollRect->vertical = false;
    engine::GameObject* strip = Node("Content", banners->transform());
    carousel->contentRect = strip->GetComponent<engine::RectTransform>();
    carousel->scrollRect->content = carousel->contentRect;
    carousel->myScrollbar = Part<engine::Scrollbar>("Scrollbar", banners->transform());
    carousel->leftArrowButton = Node("Left Arrow", banners->transform());
    carousel->rightArrowButton = Node("Right Arrow", banners->transform());
    shop.mystic_parent = MakePopup("Mystic Cube Parent", ui);

    shop.buyBoxPanel = MakePopup("Buy Box Panel", ui);
    engine::Transform* buy = shop.buyBoxPanel->transform();
    shop.boxTitleText = Label("Title", buy);
    shop.boxImage = Picture("Box", buy);
    shop.boxContentsText = Label("Contents", buy);
    shop.boxPriceText = Label("Price", buy);
    shop.goodsImage = Picture("Price Icon", buy);
    shop.buy_10_mark = Node("Ten", buy);
    shop.buy_Key_10_btn = Node("Ten With Keys", buy);
    shop.goodsImage_10 = Picture("Icon", shop.buy_Key_10_btn->transform());
    // The advertisement and free buttons both claim the box without rubies.
    shop.buy_Ads = Node("Advert", buy);
    shop.buy_Ads_btn = Part<engine::Button>("Button", shop.buy_Ads->transform());
    shop.buy_Ads_btn->onClick.AddListener([&shop] { shop.TouchBuyBoxButton_Ads(); });
    shop.buy_Ads_text = Label("Text", shop.buy_Ads_btn->transform());
    shop.buy_Free = Node("Free", buy);
    shop.buy_Free->AddComponent<engine::Image>()->color = engine::Color(0.45f, 0.85f, 0.5f, 1.0f);
    shop.buy_Free->AddComponent<engine::Button>()->onClick.AddListener(
        [&shop] { shop.TouchBuyBoxButton_Ads(); });
    {
        engine::Text* free = Label("Text", shop.buy_Free->transform());
        free->text = TableText("Shop_Ads_Free_Available");
        auto* rect = free->GetComponent<engine::RectTransform>();
        rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        free->fontSize = 32;
        free->alignment = engine::TextAnchor::MiddleCenter;
        free->color = engine::Color(0.08f, 0.08f, 0.1f, 1.0f);
        free->raycastTarget = false;
    }
    shop.buy_Free->SetActive(false);
    shop.buy_Ads->SetActive(false);
    engine::Button* purchase = Part<engine::Button>("Buy", buy);
    purchase->gameObject()->AddComponent<engine::Image>();
    purchase->onClick.AddListener([&shop] { shop.TouchBuyBoxButton(); });
    // The purchase at the foot's right, the free claim (or the advertisement) at its left: each keeps its
    // place whichever of them shows.
    Put(purchase->gameObject(), engine::Vector2(170.0f, -520.0f), engine::Vector2(300.0f, 110.0f));
    Put(shop.buy_Free.get(), engine::Vector2(-170.0f, -520.0f), engine::Vector2(300.0f, 110.0f));
    Put(shop.buy_Ads.get(), engine::Vector2(-170.0f, -520.0f), engine::Vector2(300.0f, 110.0f));
    {
        auto* rect = shop.buy_Ads_btn->GetComponent<engine::RectTransform>();
        rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    }

    PopupFade* gold = MakePopup("Buy Gold Panel", ui);
    shop.product_image = Picture("Pile", gold->transform());
    shop.product_text = Label("Gold", gold->transform());
    shop.product_price = Label("Price", gold->transform());
    engine::Button* buyGold = Part<engine::Button>("Buy", gold->transform());
    buyGold->gameObject()->AddComponent<engine::Image>();
    buyGold->onClick.AddListener([&shop] { shop.Buy_Gold_Server(); });
    Put(buyGold->gameObject(), engine::Vector2(0.0f, -300.0f), engine::Vector2(300.0f, 110.0f));
    // Each gold offer names its pile and opens the purchase of it.
    for (size_t k = 0; k < ShopManager::kGoldOfferGold.size(); ++k) {
        engine::Transform* offer = shop.gold_panel->transform()->Find("Gold Offer " + std::to_string(k + 1));
        if (!offer) continue;
        const engine::Ref<PopupFade> panel(gold);
        offer->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([&shop, panel, k] {
            shop.Set_Buy_Gold(static_cast<int32_t>(k));
            if (panel) panel->Open();
        });
    }

    shop.energy_ads_btn = lobby.energy_ads_btn;
    shop.energy_ads_ok = lobby.energy_ads_ok;
    shop.energy_ads_no = lobby.energy_ads_no;
    shop.buyBoxResulPanel = lobby.buyBoxResultPanel;
    shop.result_hero_panel_parent = MakePopup("Hero Result Parent", ui, 12);
}

// A button that runs `click` when pressed.
engine::Button* Press(const std::string& name, engine::Transform* parent, std::function<void()> click) {
    auto* button = Part<engine::Button>(name, parent);
    button->onClick.AddListener(std::move(click));
    return button;
}

// The cube opening's confirmation says what the accept opens: one cube or ten.
class CubeOpenQuestion : public engine::Behaviour {
public:
    engine::Ref<Mystic_Cube_Manager> cube;
    engine::Ref<engine::Text> question;

protected:
    void LateUpdate() override {
        if (!cube || !question) return;
        const int32_t count = cube->is_open_one ? 1 : 10;
        if (count == shown_) return;
        shown_ = count;
        question->text = engine::Format(TableText("UI_Cube_Open_Check"), TableText("Event_MysticCube"),
                                        std::to_string(count));
    }

private:
    int32_t shown_ = 0;
};

// The reveal shows the cards of its kind: a single summon its one card, a ten-summon its ten.
class HeroRevealLayout : public engine::Behaviour {
public:
    engine::Ref<Box_Hero_Result_Panel> panel;

protected:
    void LateUpdate() override {
        if (!panel) return;
        const bool once = panel->is_once;
        Box_Hero_Result* card = panel->result_once.get();
        if (card && card->gameObject()->activeSelf() != once) card->gameObject()->SetActive(once);
        for (const auto& ten : panel->results) {
            if (ten && ten->gameObject()->activeSelf() == once) ten->gameObject()->SetActive(!once);
        }
    }
};

// The hero summon's reveal over its popup: the single card at the centre or the ten cards in two rows of
// five, each turned by a tap; the hero show over them, dismissed by a tap; open all and close along the
// foot.
void BuildHeroResult(engine::GameObject& root) {
    if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
    auto* result = root.AddComponent<Box_Hero_Result_Panel>();
    const engine::Ref<Box_Hero_Result_Panel> ref(result);
    root.AddComponent<Box_Hero_Anim>()->result_panel = result;
    result->myAnimator = RevealAnimator(root, HeroRevealController());
    Stretch(&root);
    engine::Transform* t = root.transform();
    result->background = Picture("Background", t);
    Stretch(result->background->gameObject());
    result->background->color = engine::Color(0.12f, 0.1f, 0.2f, 1.0f);
    result->background->raycastTarget = true;
    for (size_t k = 0; k < result->background_sprites.size(); ++k)
        result->background_sprites[k] =
            engine::Sprite::Create("hero_summon_background_" + std::to_string(k), 1080.0f, 1920.0f);
    result->tornado_normal = Node("Whirl", t);
    result->tornado_legend = Node("Whirl Legend", t);
    // The card art of each tier: the back a player sees before the card turns, the face after.
    for (size_t k = 0; k < result->back_imgs.size(); ++k) {
        result->back_imgs[k] = engine::Sprite::Create("hero_card_back_" + std::to_string(k), 200.0f, 280.0f);
        result->front_imgs[k] = engine::Sprite::Create("hero_card_face_" + std::to_string(k), 200.0f, 280.0f);
    }
    auto card = [&](const std::string& name, engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject* object = Node(name, t);
        Put(object, at, size);
        auto* c = object->AddComponent<Box_Hero_Result>();
        c->result_panel_script = result;
        c->anim = RevealAnimator(*object, HeroCardController());
        const engine::Ref<Box_Hero_Result> cardRef(c);
        // The card takes the tap that turns it: its own transparent face over the whole card.
        object->AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        object->AddComponent<engine::Button>()->onClick.AddListener([cardRef] {
            if (cardRef) cardRef->Click_Result();
        });
        const float scale = size.y / 280.0f;
        c->back_img = Picture("Back", object->transform());
        Stretch(c->back_img->gameObject());
        c->back_img->color = engine::Color(0.28f, 0.3f, 0.55f, 1.0f);
        c->back_img->raycastTarget = false;
        engine::Text* back = PutText("Caption", c->back_img->transform(), TableText("UI_Hero_Card_Back"),
                                     engine::Vector2::zero, size - engine::Vector2(16.0f, 16.0f),
                                     static_cast<int32_t>(30.0f * std::max(scale, 0.87f)));
        back->raycastTarget = false;
        c->front_img = Picture("Face", object->transform());
        Stretch(c->front_img->gameObject());
        c->front_img->color = engine::Color(0.85f, 0.82f, 0.72f, 1.0f);
        c->front_img->raycastTarget = false;
        c->hero_img = Picture("Hero", c->front_img->transform());
        Put(c->hero_img->gameObject(), engine::Vector2(0.0f, 40.0f * scale), size * 0.6f);
        c->hero_img->raycastTarget = false;
        c->hero_grade_img = Picture("Grade", c->front_img->transform());
        Put(c->hero_grade_img->gameObject(), engine::Vector2(-size.x * 0.5f + 24.0f, size.y * 0.5f - 24.0f),
            engine::Vector2(40.0f, 40.0f));
        c->hero_grade_img->raycastTarget = false;
        // The hero's name on the face, its last name in the large size the card's texts give it. On the
        // small cards of a ten-summon the names are drawn at under two thirds of their size so that the
        // longest last name reads whole across the card.
        const float k = size.x < 300.0f ? 0.62f : 1.0f;
        const engine::Vector2 nameAt(0.0f, -size.y * 0.5f + 50.0f * scale);
        const engine::Vector2 nameSize((size.x - 8.0f) / k, 100.0f * scale / k);
        const auto shrink = [k](engine::Text* text) {
            text->transform()->SetLocalScale(engine::Vector3(k, k, 1.0f));
            return text;
        };
        const engine::Color ink(0.1f, 0.1f, 0.14f, 1.0f);
        c->hero_name = shrink(PutText(Label("Name", c->front_img->transform()), nameAt, nameSize,
                                      k < 1.0f ? 42 : static_cast<int32_t>(28.0f * scale), ink));
        c->hero_name_token = shrink(PutText(Label("Token Name", c->front_img->transform()),
                                            nameAt + engine::Vector2(0.0f, 15.0f * scale),
                                            nameSize + engine::Vector2(0.0f, 30.0f * scale / k),
                                            k < 1.0f ? 42 : static_cast<int32_t>(26.0f * scale), ink));
        c->new_img = Node("New", c->front_img->transform());
        c->Eff_Aura = Node("Aura", object->transform());
        c->Eff_Aura_Glows[0] = Node("Glow", c->Eff_Aura->transform());
        c->Eff_Aura_Glows[1] = Node("Glow Legend", c->Eff_Aura->transform());
        c->front_img->gameObject()->SetActive(false);
        return c;
    };
    result->result_once = card("Card", engine::Vector2(0.0f, 80.0f), engine::Vector2(400.0f, 560.0f));
    for (size_t k = 0; k < result->results.size(); ++k) {
        const float column = static_cast<float>(k % 5);
        const float row = static_cast<float>(k / 5);
        result->results[k] = card("Card " + std::to_string(k),
                                  engine::Vector2(-370.0f + 185.0f * column, 300.0f - 340.0f * row),
                                  engine::Vector2(175.0f, 245.0f));
    }
    result->open_all_btn = Press("Open All", t, [ref] {
                               if (ref) ref->OpenResultAll();
                           })->gameObject();
    Put(result->open_all_btn.get(), engine::Vector2(-220.0f, -540.0f), engine::Vector2(360.0f, 120.0f));
    Paint(result->open_all_btn.get(), engine::Color(0.78f, 0.82f, 0.9f, 1.0f));
    result->close_btn = Press("Close", t, [ref] {
                            if (ref) ref->CloseResultPanel();
                        })->gameObject();
    Put(result->close_btn.get(), engine::Vector2(220.0f, -540.0f), engine::Vector2(360.0f, 120.0f));
    Paint(result->close_btn.get(), engine::Color(0.78f, 0.82f, 0.9f, 1.0f));
    result->close_btn->SetActive(false);
    root.AddComponent<HeroRevealLayout>()->panel = result;
    // The hero show over the cards: a tap anywhere on it goes on.
    result->show_hero_panel = Node("Show Hero", t);
    Stretch(result->show_hero_panel.get());
    result->show_hero_panel->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->End_Hero_Open();
    });
    Paint(result->show_hero_panel.get(), engine::Color(0.08f, 0.07f, 0.14f, 0.92f));
    result->show_hero_panel->AddComponent<Box_Hero_Anim_Show>()->result_panel = result;
    result->show_hero_anim = RevealAnimator(*result->show_hero_panel, HeroShowController());
    engine::Transform* show = result->show_hero_panel->transform();
    result->hero_spine = Part<SpineFigureLayer>("Figure", show);
    Put(result->hero_spine->gameObject(), engine::Vector2(0.0f, 120.0f), engine::Vector2(560.0f, 560.0f));
    result->hero_grade_image = Picture("Grade", show);
    Put(result->hero_grade_image->gameObject(), engine::Vector2(0.0f, 480.0f),
        engine::Vector2(120.0f, 120.0f));
    result->hero_grade_image->raycastTarget = false;
    result->heroNameText =
        PutText(Label("Name", show), engine::Vector2(0.0f, -250.0f), engine::Vector2(960.0f, 90.0f), 52);
    result->heroSpeechText =
        PutText(Label("Speech", show), engine::Vector2(0.0f, -360.0f), engine::Vector2(900.0f, 140.0f), 34);
    PutText("Go On", show, TableText("UI_Hero_Show_Go_On"), engine::Vector2(0.0f, -550.0f),
            engine::Vector2(900.0f, 60.0f), 30)
        ->raycastTarget = false;
    result->grade_eff = Node("Grade Effect", show);
    result->show_hero_panel->SetActive(false);
    TintBareImages(t);
    LabelControls(t);
}

void BuildNametagPopup(Notice_Reward_NameTag& popup, engine::Transform* ui) {
    popup.notice_nametag_panel = MakePopup("Name Tag Reward Panel", ui);
    engine::Transform* root = popup.notice_nametag_panel->transform();
    popup.reward_image = Picture("Name Tag", root);
    popup.reward_name = Label("Title", root);
}

void BuildDiamondShop(Diamond_Shop_Manager& dia, engine::Transform* ui) {
    const engine::Ref<Diamond_Shop_Manager> ref(&dia);
    dia.shop_panel = MakePopup("Diamond Shop Panel", ui);
    engine::Transform* shop = dia.shop_panel->transform();
    dia.my_diamond = Label("Diamonds", shop);
    // The offers' list under the balance: the shop puts its content back at its view's top on opening,
    // so the content lies in a view of its own placed under the balance line.
    engine::GameObject* view = Node("Offers View", shop);
    Put(view, engine::Vector2(0.0f, -80.0f), engine::Vector2(900.0f, 1050.0f));
    dia.content = Node("Content", view->transform())->GetComponent<engine::RectTransform>();
    // The eight offers in a column, each named with what it gives (the two item-scroll bundles by their four
    // kinds, on as many lines as the language needs at a size that fits) and its price.
    Column(dia.content->gameObject(), kOfferSpacing);
    for (int32_t offer = 1; offer <= 8; ++offer) {
        engine::GameObject* row = OfferRow(
            "Offer " + std::to_string(offer), dia.content->transform(),
            engine::Format(TableText("Shop_Diamond_Offer"), Diamond_Shop_Manager::OfferGoodsName(offer),
                           Diamond_Shop_Manager::OfferAmount(offer), Diamond_Shop_Manager::Price(offer)),
            [ref, offer] {
                if (ref) ref->Buy_Check(offer);
            });
        row->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(900.0f, 110.0f));
        if (offer == 7 || offer == 8) {
            engine::Text* name = row->transform()->Find("Name")->gameObject()->GetComponent<engine::Text>();
            name->resizeTextForBestFit = true;
            name->resizeTextMinSize = engine::Text::kSmallestReadableSize;
            name->resizeTextMaxSize = name->fontSize;
        }
    }
    Put(dia.content->gameObject(), engine::Vector2(0.0f, 0.0f), engine::Vector2(900.0f, 1050.0f));
    // The player's diamonds with their name on their line, beside the close button.
    PutText(dia.my_diamond.get(), engine::Vector2(-180.0f, 520.0f), engine::Vector2(420.0f, 60.0f), 36);
    NameNumber(dia.my_diamond.get(), "Shop_Diamond_Title", 32, CaptionPlace::Left);
    dia.buy_check_panel = MakePopup("Diamond Shop Confirm", ui);
    dia.product_name = Label("Product", dia.buy_check_panel->transform());
    Press("Buy", dia.buy_check_panel->transform(), [ref] {
        if (ref) ref->Buy_Server();
    });
}

// Colours of the cube screen: a dark violet ground, lighter bands for its groups, gold for what is drawn.
constexpr engine::Color kCubeGround{0.14f, 0.1f, 0.22f, 1.0f};
constexpr engine::Color kCubeBand{0.24f, 0.18f, 0.36f, 1.0f};
constexpr engine::Color kCubeGold{0.93f, 0.74f, 0.3f, 1.0f};
constexpr engine::Color kCubeButton{0.78f, 0.82f, 0.9f, 1.0f};
// The screen lies between the lobby's top bar and its tab bar, which stay over it.
constexpr float kCubeTop = 835.0f;
constexpr engine::Color kDarkText{0.08f, 0.08f, 0.1f, 1.0f};
constexpr engine::Color kOwnedMark{0.3f, 0.75f, 0.4f, 1.0f};

// A caption of the screen from the language tables.
engine::Text* Caption(const std::string& name, engine::Transform* parent, const char* key) {
    engine::Text* text = Label(name, parent);
    text->text = TableText(key);
    return text;
}

// A picture of `colour` placed at `at` with `size` that takes no taps (an effect, a frame).
engine::GameObject* Shape(engine::GameObject* object, engine::Vector2 at, engine::Vector2 size,
                          engine::Color colour) {
    Paint(Put(object, at, size), colour);
    return object;
}

// A prize card of `size`: its card, its grade band along the top, the prize's picture, its name and
// amount under it, and the limited mark across the top for a limited prize.
void BuildCubeCard(Mystic_Cube_Result& card, Mystic_Cube_Result_Panel& panel, engine::Vector2 at,
                   engine::Vector2 size, int32_t fontSize) {
    engine::Transform* t = card.transform();
    Put(card.gameObject(), at, size);
    card.result_panel_script = &panel;
    card.card_image = Picture("Card", t);
    Shape(card.card_image->gameObject(), engine::Vector2::zero, size, engine::Color::white);
    card.card_image->sprite = panel.card_normal;
    card.reward_grade_img = Picture("Grade", t);
    Shape(card.reward_grade_img->gameObject(), engine::Vector2(0.0f, size.y * 0.5f - 8.0f),
          engine::Vector2(size.x, 16.0f), kCubeGold);
    card.reward_img = Picture("Prize", t);
    Shape(card.reward_img->gameObject(), engine::Vector2(0.0f, size.y * 0.12f),
          engine::Vector2(size.x * 0.6f, size.x * 0.6f), engine::Color::white);
    card.reward_name = Label("Name", t);
    PutText(card.reward_name.get(), engine::Vector2(0.0f, -size.y * 0.26f),
            engine::Vector2(size.x - 10.0f, size.y * 0.2f), fontSize, kDarkText);
    card.reward_amount = Label("Amount", t);
    PutText(card.reward_amount.get(), engine::Vector2(0.0f, -size.y * 0.41f),
            engine::Vector2(size.x - 10.0f, size.y * 0.14f), fontSize, kDarkText);
    card.limited_obj = Node("Limited", t);
    Shape(card.limited_obj.get(), engine::Vector2(0.0f, size.y * 0.5f - 24.0f),
          engine::Vector2(size.x, 48.0f), engine::Color(0.85f, 0.25f, 0.5f, 1.0f));
    PutText(Caption("Text", card.limited_obj->transform(), "Event_MysticCube_Goods_Limited"),
            engine::Vector2::zero, engine::Vector2(size.x - 6.0f, 44.0f), std::max(18, fontSize - 4));
    card.limited_obj->SetActive(false);
}

// The cube's opening timeline: the cube waits; the opening lights its circle a second in and reveals the
// prizes a second later.
std::shared_ptr<const engine::AnimatorController> CubeOpeningController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto c = std::make_shared<engine::AnimatorController>("MysticCubeOpen");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Cube_Init", std::make_shared<engine::AnimationClipInfo>("Cube_Init", 1.0f, true));
        auto open = std::make_shared<engine::AnimationClipInfo>("Cube_Open", 2.5f);
        open->AddEvent(1.0f, "Anim_Event_Eff_Circle");
        open->AddEvent(2.0f, "Anim_Event_Off_Eff_Ready");
        layer.AddState("Cube_Open", open);
        layer.defaultState = "Cube_Init";
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return made;
}

// The cube's result over the cube screen: its title, the cube in its waiting state with its effects, and
// once opened the one prize card large or the ten in two rows of five, with the close button at the foot.
void BuildCubeResult(Mystic_Cube_Result_Panel& result, engine::Transform* host) {
    result.panel = MakePopup("Cube Result Panel", host);
    engine::Transform* t = result.panel->transform();
    Paint(result.panel->gameObject(), kCubeGround);
    const float top = kPopupSize.y * 0.5f;
    PutText(Caption("Title", t, "Event_MysticCube"), engine::Vector2(0.0f, top - 70.0f),
            engine::Vector2(860.0f, 100.0f), 46, kCubeGold);
    // The card sprites for the three kinds of prize; the picture under each prize is its atlas sprite.
    result.card_normal = engine::Sprite::Create("Cube Card Normal", 170.0f, 240.0f, "Mystic Cube");
    result.card_special = engine::Sprite::Create("Cube Card Special", 170.0f, 240.0f, "Mystic Cube");
    result.card_limited = engine::Sprite::Create("Cube Card Limited", 170.0f, 240.0f, "Mystic Cube");
    result.eff_explosion = Shape(Node("Explosion", t), engine::Vector2(0.0f, 40.0f),
                                 engine::Vector2(900.0f, 900.0f), engine::Color(1.0f, 0.95f, 0.8f, 0.12f));
    result.eff_open_circle =
        Shape(Node("Open Circle", t), engine::Vector2(0.0f, 60.0f), engine::Vector2(520.0f, 520.0f),
              engine::Color(kCubeGold.r, kCubeGold.g, kCubeGold.b, 0.2f));
    result.eff_ready = Shape(Node("Ready", t), engine::Vector2(0.0f, 60.0f), engine::Vector2(380.0f, 380.0f),
                             engine::Color(kCubeGold.r, kCubeGold.g, kCubeGold.b, 0.35f));
    for (engine::GameObject* hidden :
         {result.eff_ready.get(), result.eff_explosion.get(), result.eff_open_circle.get()})
        hidden->SetActive(false);
    result.cube_3d =
        Shape(Node("Cube", t), engine::Vector2(0.0f, 60.0f), engine::Vector2(280.0f, 280.0f), kCubeGold);
    result.cube_3d->AddComponent<Mystic_Cube_Anim>()->result_panel = &result;
    result.myAnimator_open = result.cube_3d->AddComponent<engine::Animator>();
    result.myAnimator_open->SetRuntimeAnimatorController(CubeOpeningController());
    result.result_once = Part<Mystic_Cube_Result>("Card", t);
    BuildCubeCard(*result.result_once, result, engine::Vector2(0.0f, 60.0f), engine::Vector2(360.0f, 500.0f),
                  34);
    result.result_once->gameObject()->SetActive(false);
    result.results_obj =
        Put(Node("Ten Cards", t), engine::Vector2(0.0f, 40.0f), engine::Vector2(900.0f, 560.0f));
    for (size_t k = 0; k < result.results.size(); ++k) {
        result.results[k] =
            Part<Mystic_Cube_Result>("Card " + std::to_string(k), result.results_obj->transform());
        BuildCubeCard(*result.results[k], result,
                      engine::Vector2(-360.0f + 180.0f * static_cast<float>(k % 5), k < 5 ? 140.0f : -140.0f),
                      engine::Vector2(170.0f, 260.0f), 20);
    }
    result.results_obj->SetActive(false);
    const engine::Ref<Mystic_Cube_Result_Panel> ref(&result);
    result.close_btn = Press("Close", t, [ref] {
                           if (ref) ref->Close_result();
                       })->gameObject();
    Shape(result.close_btn.get(), engine::Vector2(0.0f, -top + 150.0f), engine::Vector2(320.0f, 120.0f),
          kCubeButton);
    result.close_btn->SetActive(false);
}

// The cube screen over the whole 1080 x 1920 screen: the counts and the close button on top, the season's
// title, detail and browser, its three limited skins and name tag, the pity count with its bar and claim,
// the list of what a cube gives, and the two opening buttons with their prices at the foot.
void BuildMysticCube(engine::GameObject& root) {
    auto* cube = root.AddComponent<Mystic_Cube_Manager>();
    const engine::Ref<Mystic_Cube_Manager> ref(cube);
    engine::Transform* t = root.transform();
    // The season's backdrop covers the lobby and takes the taps beside the screen's controls.
    cube->panel_image = Picture("Panel", t);
    Put(cube->panel_image->gameObject(), engine::Vector2::zero, engine::Vector2(1080.0f, 1920.0f));
    cube->panel_image->color = kCubeGround;

    // The player's cubes and diamonds, each under its name.
    const struct {
        const char* name;
        const char* key;
        float x;
    } kCounts[] = {{"Cube Count", "Event_MysticCube", -360.0f},
                   {"Diamond Count", "Shop_Diamond_Title", -40.0f}};
    for (const auto& c : kCounts) {
        engine::GameObject* box = Node(c.name, t);
        Paint(Put(box, engine::Vector2(c.x, kCubeTop - 55.0f), engine::Vector2(300.0f, 100.0f)), kCubeBand);
        PutText(Caption("Name", box->transform(), c.key), engine::Vector2(0.0f, 28.0f),
                engine::Vector2(290.0f, 44.0f), 26, kCubeGold);
    }
    cube->my_cube_text = Label("Cubes", t->Find("Cube Count"));
    cube->my_dia_text = Label("Diamonds", t->Find("Diamond Count"));
    PutText(cube->my_cube_text.get(), engine::Vector2(0.0f, -22.0f), engine::Vector2(290.0f, 54.0f), 38);
    PutText(cube->my_dia_text.get(), engine::Vector2(0.0f, -22.0f), engine::Vector2(290.0f, 54.0f), 38);
    Paint(Put(Press("Close Button", t,
                    [ref] {
                        if (ref) ref->Close_Panel();
                    })
                  ->gameObject(),
              engine::Vector2(420.0f, kCubeTop - 55.0f), engine::Vector2(180.0f, 100.0f)),
          kCubeButton);

    // The season: its title over a band, its detail, the browser and the time left.
    cube->title_image = Picture("Title", t);
    Paint(
        Put(cube->title_image->gameObject(), engine::Vector2(0.0f, 670.0f), engine::Vector2(1040.0f, 100.0f)),
        kCubeBand);
    cube->title_text = Label("Title Text", t);
    PutText(cube->title_text.get(), engine::Vector2(0.0f, 670.0f), engine::Vector2(1000.0f, 90.0f), 50);
    cube->title_outlines[0] = cube->title_text->gameObject()->AddComponent<engine::Outline>();
    cube->title_outlines[1] = Part<engine::Outline>("Title Outline", t);
    cube->detail_text = Label("Detail", t);
    PutText(cube->detail_text.get(), engine::Vector2(0.0f, 580.0f), engine::Vector2(1000.0f, 70.0f), 28);
    cube->detail_outline = cube->detail_text->gameObject()->AddComponent<engine::Outline>();
    cube->before_btn = Press("Before Season", t, [ref] {
                           if (ref) ref->Before_Season();
                       })->gameObject();
    Paint(Put(cube->before_btn.get(), engine::Vector2(-440.0f, 505.0f), engine::Vector2(170.0f, 80.0f)),
          kCubeButton);
    cube->next_btn = Press("Next Season", t, [ref] {
                         if (ref) ref->Next_Season();
                     })->gameObject();
    Paint(Put(cube->next_btn.get(), engine::Vector2(440.0f, 505.0f), engine::Vector2(170.0f, 80.0f)),
          kCubeButton);
    cube->remain_time = Label("Remain", t);
    PutText(cube->remain_time.get(), engine::Vector2(0.0f, 505.0f), engine::Vector2(640.0f, 70.0f), 34,
            kCubeGold);

    // The season's three limited skins: a card each with its name, a mark when owned.
    for (size_t j = 0; j < cube->limited_slot_images.size(); ++j) {
        const int32_t index = static_cast<int32_t>(j);
        engine::Button* slot = Press("Limited " + std::to_string(j), t, [ref, index] {
            if (ref) ref->Open_Limited_Panel(index);
        });
        Put(slot->gameObject(), engine::Vector2(-340.0f + 340.0f * static_cast<float>(j), 275.0f),
            engine::Vector2(310.0f, 300.0f));
        cube->limited_slot_images[j] = slot->gameObject()->AddComponent<engine::Image>();
        cube->limited_slot_names[j] = Label("Name", slot->transform());
        PutText(cube->limited_slot_names[j].get(), engine::Vector2(0.0f, -110.0f),
                engine::Vector2(300.0f, 70.0f), 26, kDarkText);
        cube->limited_slot_checks[j] = Node("Owned", slot->transform());
        Paint(Put(cube->limited_slot_checks[j].get(), engine::Vector2(115.0f, 110.0f),
                  engine::Vector2(60.0f, 60.0f)),
              kOwnedMark);
        cube->limited_slot_shining[j] = Node("Shine", slot->transform());
        Put(cube->limited_slot_shining[j].get(), engine::Vector2::zero, engine::Vector2(310.0f, 300.0f));
    }
    PutText(Caption("Limited Caption", t, "Event_MysticCube_Goods_Limited"), engine::Vector2(0.0f, 450.0f),
            engine::Vector2(1000.0f, 50.0f), 30, kCubeGold);

    // The season's name tag with the player's nickname on it, and its claim once the skins are owned.
    cube->nametag_image = Picture("Name Tag", t);
    Put(cube->nametag_image->gameObject(), engine::Vector2(-170.0f, 60.0f), engine::Vector2(520.0f, 90.0f));
    cube->nametag_anim = cube->nametag_image->gameObject()->AddComponent<engine::Animator>();
    cube->nametag_nickname = Label("Nickname", cube->nametag_image->transform());
    PutText(cube->nametag_nickname.get(), engine::Vector2::zero, engine::Vector2(500.0f, 90.0f), 34,
            kDarkText);
    cube->nametag_check = Node("Owned", cube->nametag_image->transform());
    Paint(Put(cube->nametag_check.get(), engine::Vector2(235.0f, 25.0f), engine::Vector2(50.0f, 50.0f)),
          kOwnedMark);
    cube->nametag_get_btn = Press("Get Name Tag", t, [ref] {
                                if (ref) ref->Get_NameTag();
                            })->gameObject();
    Paint(Put(cube->nametag_get_btn.get(), engine::Vector2(300.0f, 60.0f), engine::Vector2(300.0f, 90.0f)),
          kCubeButton);

    // The pity count towards a limited skin: its caption, count, bar (growing from its left end) and
    // claim; or, where no pity counts, a cover saying why.
    cube->pity_obj = Node("Pity", t);
    Paint(Put(cube->pity_obj.get(), engine::Vector2(0.0f, -100.0f), engine::Vector2(1040.0f, 190.0f)),
          kCubeBand);
    engine::Transform* pity = cube->pity_obj->transform();
    PutText(Caption("Caption", pity, "UI_Mystic_Cube_Pity"), engine::Vector2(-90.0f, 65.0f),
            engine::Vector2(820.0f, 50.0f), 30, kCubeGold);
    engine::GameObject* groove = Node("Bar Groove", pity);
    Paint(Put(groove, engine::Vector2(-90.0f, -10.0f), engine::Vector2(760.0f, 45.0f)),
          engine::Color(0.08f, 0.06f, 0.12f, 1.0f));
    cube->pity_bar = Rect(Node("Bar", pity));
    cube->pity_bar->SetPivot(engine::Vector2(0.0f, 0.5f));
    Put(cube->pity_bar->gameObject(), engine::Vector2(-470.0f, -10.0f), engine::Vector2(0.0f, 45.0f));
    Paint(cube->pity_bar->gameObject(), kCubeGold);
    cube->pity_bar_eff = Node("Bar Effect", pity);
    cube->pity_count = Label("Count", pity);
    PutText(cube->pity_count.get(), engine::Vector2(-90.0f, -10.0f), engine::Vector2(760.0f, 45.0f), 32);
    cube->pity_btn = Press("Claim", pity, [ref] {
        if (ref) ref->Click_Pity();
    });
    Paint(Put(cube->pity_btn->gameObject(), engine::Vector2(410.0f, 0.0f), engine::Vector2(180.0f, 100.0f)),
          kCubeButton);
    cube->pity_ready_eff = Node("Ready Effect", pity);
    cube->pity_ready_text = Node("Ready Text", pity);
    PutText(Caption("Text", cube->pity_ready_text->transform(), "UI_Mystic_Cube_Pity_Ready"),
            engine::Vector2::zero, engine::Vector2(820.0f, 40.0f), 26, kOwnedMark);
    Put(cube->pity_ready_text.get(), engine::Vector2(-90.0f, -70.0f), engine::Vector2(820.0f, 40.0f));
    cube->pity_block = Node("Pity Cover", t);
    Paint(Put(cube->pity_block.get(), engine::Vector2(0.0f, -100.0f), engine::Vector2(1040.0f, 190.0f)),
          kCubeBand);
    cube->pity_ment = Label("Text", cube->pity_block->transform());
    PutText(cube->pity_ment.get(), engine::Vector2::zero, engine::Vector2(1000.0f, 180.0f), 32);

    // What a cube gives: its caption, and the button of the draw's description that lists it.
    PutText(Caption("Prize Caption", t, "Event_MysticCube_Detail"), engine::Vector2(-100.0f, -245.0f),
            engine::Vector2(800.0f, 50.0f), 30, kCubeGold);
    Paint(Put(Press("Description Button", t,
                    [ref] {
                        if (ref) ref->Open_Description_Panel();
                    })
                  ->gameObject(),
              engine::Vector2(420.0f, -245.0f), engine::Vector2(200.0f, 70.0f)),
          kCubeButton);

    // The two openings, each with what it costs: one cube or ten.
    const struct {
        const char* name;
        const char* label;
        bool one;
        int32_t cubes;
        float x;
    } kOpenings[] = {{"Open One Button", "Open One", true, 1, -260.0f},
                     {"Open Ten Button", "Open Ten", false, 10, 260.0f}};
    for (size_t k = 0; k < 2; ++k) {
        const auto& o = kOpenings[k];
        const bool one = o.one;
        engine::Button* button = Press(o.name, t, [ref, one] {
            if (ref) ref->Open_Buy_Check(one);
        });
        Paint(Put(button->gameObject(), engine::Vector2(o.x, -680.0f), engine::Vector2(460.0f, 160.0f)),
              kCubeGold);
        cube->open_text[k] = Label(o.label, button->transform());
        PutText(cube->open_text[k].get(), engine::Vector2(0.0f, 25.0f), engine::Vector2(440.0f, 70.0f), 44,
                kDarkText);
        PutText(Label("Price", button->transform()), engine::Vector2(0.0f, -45.0f),
                engine::Vector2(440.0f, 50.0f), 30, kDarkText)
            ->text = TableText("Event_MysticCube") + " x" + std::to_string(o.cubes);
    }

    // The popups of the screen: the opening's confirmation, the purchase of cubes with diamonds, the
    // preview of a limited skin, the description and the result.
    cube->open_check_panel = MakePopup("Open Confirm", t);
    cube->open_image_10 = Node("Ten Cubes", cube->open_check_panel->transform());
    Paint(cube->open_image_10.get(), kCubeGold);
    // The question the confirmation asks: how many cubes the accept opens.
    {
        engine::Text* question = PutText(Label("Question", cube->open_check_panel->transform()),
                                         engine::Vector2(0.0f, 330.0f), engine::Vector2(860.0f, 120.0f), 40);
        question->raycastTarget = false;
        auto* look = question->gameObject()->AddComponent<CubeOpenQuestion>();
        look->cube = cube;
        look->question = question;
    }
    Press("Accept", cube->open_check_panel->transform(), [ref] {
        if (ref) ref->Open_Mystic_Cube_Server();
    });
    cube->buy_cube_panel = MakePopup("Buy Cube Panel", t);
    PutText(Label("Price", cube->buy_cube_panel->transform()), engine::Vector2(0.0f, 100.0f),
            engine::Vector2(860.0f, 80.0f), 36)
        ->text = TableText("Shop_Diamond_Title") + " " +
                 std::to_string(Mystic_Cube_Manager::kDiamondsPerCube) + " = " +
                 TableText("Event_MysticCube") + " x1";
    engine::Button* buy = Press("Buy With Diamonds", cube->buy_cube_panel->transform(), [ref] {
        if (ref) ref->Buy_Mystic_Cube_Dia();
    });
    // A face of the screen's button colour, so that its dark name reads on it.
    Paint(Put(buy->gameObject(), engine::Vector2(0.0f, -120.0f), engine::Vector2(420.0f, 130.0f)),
          kCubeButton);
    cube->buy_names[0] = Label("Diamond Entry", buy->transform());
    PutText(cube->buy_names[0].get(), engine::Vector2::zero, engine::Vector2(400.0f, 120.0f), 36, kDarkText);
    // A limited skin's preview: the figure in its frame, the hero's and the skin's names, the skin's own
    // option and the bonus it gives its owner.
    cube->preview_limited_panel = MakePopup("Limited Preview", t);
    engine::Transform* preview = cube->preview_limited_panel->transform();
    Paint(cube->preview_limited_panel->gameObject(), kCubeGround);
    const float popupTop = kPopupSize.y * 0.5f;
    PutText(Caption("Title", preview, "Event_MysticCube_Goods_Limited"),
            engine::Vector2(-170.0f, popupTop - 70.0f), engine::Vector2(600.0f, 100.0f), 46, kCubeGold);
    Shape(Node("Figure Frame", preview), engine::Vector2(0.0f, 250.0f), engine::Vector2(420.0f, 500.0f),
          kCubeBand);
    cube->heroSpine = Part<SpineFigureLayer>("Figure", preview);
    Put(cube->heroSpine->gameObject(), engine::Vector2(0.0f, 250.0f), engine::Vector2(420.0f, 500.0f));
    const struct {
        engine::Ref<engine::Text>* field;
        const char* name;
        float y;
        float height;
        int32_t size;
        engine::Color colour;
    } kPreviewTexts[] = {{&cube->preview_name, "Hero", -70.0f, 70.0f, 44, engine::Color::white},
                         {&cube->preview_skin_name, "Skin", -150.0f, 60.0f, 36, kCubeGold},
                         {&cube->preview_skin_unique, "Unique", -270.0f, 150.0f, 30, engine::Color::white},
                         {&cube->preview_skin_common, "Common", -400.0f, 70.0f, 32, kOwnedMark}};
    for (const auto& p : kPreviewTexts) {
        *p.field = Label(p.name, preview);
        PutText(p.field->get(), engine::Vector2(0.0f, p.y), engine::Vector2(860.0f, p.height), p.size,
                p.colour);
    }
    // The draw's description on two tabs: the rules, and the kinds of prize a cube gives.
    cube->description_panel = MakePopup("Description", t);
    engine::Transform* description = cube->description_panel->transform();
    Paint(cube->description_panel->gameObject(), kCubeGround);
    PutText(Caption("Title", description, "UI_Description_Button"),
            engine::Vector2(-170.0f, popupTop - 70.0f), engine::Vector2(600.0f, 100.0f), 46, kCubeGold);
    for (const bool info : {true, false}) {
        Paint(
            Put(Press(info ? "Info Tab" : "Percent Tab", description,
                      [ref, info] {
                          if (ref) ref->Description_Category(info);
                      })
                    ->gameObject(),
                engine::Vector2(info ? -160.0f : 160.0f, popupTop - 190.0f), engine::Vector2(300.0f, 100.0f)),
            kCubeButton);
    }
    cube->description_info =
        Put(Node("Info", description), engine::Vector2(0.0f, -120.0f), engine::Vector2(880.0f, 860.0f));
    PutText(Caption("Text", cube->description_info->transform(), "UI_Mystic_Cube_Rules"),
            engine::Vector2::zero, engine::Vector2(860.0f, 840.0f), 32);
    cube->description_percent =
        Put(Node("Percent", description), engine::Vector2(0.0f, -120.0f), engine::Vector2(880.0f, 860.0f));
    PutText(Caption("Caption", cube->description_percent->transform(), "Event_MysticCube_Detail"),
            engine::Vector2(0.0f, 380.0f), engine::Vector2(860.0f, 70.0f), 34, kCubeGold);
    cube->percent_text = Label("Prize Kinds", cube->description_percent->transform());
    PutText(cube->percent_text.get(), engine::Vector2(0.0f, -40.0f), engine::Vector2(860.0f, 760.0f), 32);
    cube->description_percent->SetActive(false);
    cube->result_manager = Part<Mystic_Cube_Result_Panel>("Cube Result", t);
    BuildCubeResult(*cube->result_manager, cube->result_manager->transform());
    // What the builder left unplaced inside the popups, the controls' labels and the pictures' colours.
    DressPopups(t);
    LabelControls(t);
    TintBareImages(t);
}

// The cube mission board on the event window's page: its title and the season's time left on top, the six
// missions in a column under them (a row that the board moves to the end goes to the foot of the column),
// each with its title, its progress over its bar, the cube a step gives and the step's claim.
void BuildCubeMissions(engine::GameObject& root) {
    auto* board = root.AddComponent<Mystic_Cube_Mission_Manager>();
    engine::Transform* t = root.transform();
    // The board's root is a plain object at the event window's centre: it carries its parts to the page.
    root.transform()->SetLocalPosition(engine::Vector3(kEventPageAt.x, kEventPageAt.y, 0.0f));
    const float top = kEventPageSize.y * 0.5f;
    PutText(Caption("Title", t, "UI_Cube_Missions_Button"), engine::Vector2(0.0f, top - 45.0f),
            engine::Vector2(880.0f, 70.0f), 44);
    board->remainTimeText = Label("Remain", t);
    PutText(board->remainTimeText.get(), engine::Vector2(0.0f, top - 110.0f), engine::Vector2(880.0f, 50.0f),
            30, kCubeGold);
    engine::GameObject* list = Node("Missions", t);
    Put(list, engine::Vector2(0.0f, -70.0f), engine::Vector2(900.0f, kEventPageSize.y - 160.0f));
    Column(list, 12.0f);
    for (size_t m = 0; m < board->mission_slots.size(); ++m) {
        auto* slot = Part<Mystic_Cube_Mission_Slot>("Mission " + std::to_string(m), list->transform());
        engine::Transform* s = slot->transform();
        Paint(Put(slot->gameObject(), engine::Vector2::zero, engine::Vector2(900.0f, 126.0f)), kCubeBand);
        slot->mission_manager = board;
        slot->mission_icon = Picture("Icon", s);
        Paint(Put(slot->mission_icon->gameObject(), engine::Vector2(-395.0f, 0.0f),
                  engine::Vector2(86.0f, 86.0f)),
              kCubeGold);
        slot->mission_title = Label("Title", s);
        PutText(slot->mission_title.get(), engine::Vector2(-30.0f, 30.0f), engine::Vector2(620.0f, 50.0f), 28,
                engine::Color::white, engine::TextAnchor::MiddleLeft);
        Paint(Put(Node("Bar Groove", s), engine::Vector2(-30.0f, -28.0f),
                  engine::Vector2(slot->sliderOriginWidth, 44.0f)),
              engine::Color(0.08f, 0.06f, 0.12f, 1.0f));
        slot->slideImageRT = Rect(Node("Bar", s));
        slot->slideImageRT->SetPivot(engine::Vector2(0.0f, 0.5f));
        Put(slot->slideImageRT->gameObject(),
            engine::Vector2(-30.0f - slot->sliderOriginWidth * 0.5f, -28.0f), engine::Vector2(0.0f, 44.0f));
        Paint(slot->slideImageRT->gameObject(), kOwnedMark);
        slot->mission_count = Label("Count", s);
        PutText(slot->mission_count.get(), engine::Vector2(-30.0f, -28.0f), engine::Vector2(600.0f, 44.0f),
                28);
        // Each step pays one cube: on one line over the claim, ending at its right edge, with the room left
        // of the claim for a long name ("Mystischer Würfel x1").
        PutText(Label("Reward", s), engine::Vector2(290.0f, 38.0f), engine::Vector2(300.0f, 40.0f), 26,
                kCubeGold, engine::TextAnchor::MiddleRight)
            ->text = TableText("Event_MysticCube") + " x1";
        const engine::Ref<Mystic_Cube_Mission_Slot> ref(slot);
        slot->achieveButton = Press("Claim", s, [ref] {
                                  if (ref) ref->Touch_Achieve_Button();
                              })->gameObject();
        Paint(Put(slot->achieveButton.get(), engine::Vector2(345.0f, -18.0f), engine::Vector2(180.0f, 72.0f)),
              kCubeGold);
        slot->achieveButton->SetActive(false);
        // A finished mission is dimmed under a cover.
        slot->blockPanel = Node("Done", s);
        Paint(Put(slot->blockPanel.get(), engine::Vector2::zero, engine::Vector2(900.0f, 126.0f)),
              engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
        slot->blockPanel->SetActive(false);
        board->mission_slots[m] = slot;
    }
    LabelControls(t);
    TintBareImages(t);
}

// The package shop on the 960 x 1280 window: its title at the top, the three page tabs under it, and on the
// shown page the time left until its reset over a grid of package cards (two across), each card with its
// name, its pictures and, once bought, its sold-out cover.
void BuildPackageShop(engine::GameObject& root) {
    auto* shop = root.AddComponent<Package_Shop_Manager>();
    const engine::Ref<Package_Shop_Manager> ref(shop);
    engine::Transform* t = root.transform();
    PutText("Title", t, TableText("UI_Package_Shop_Button"), engine::Vector2(-170.0f, 570.0f),
            engine::Vector2(600.0f, 100.0f), 46);
    const char* pages[] = {"One-off", "Daily", "Weekly"};
    for (size_t n = 0; n < 3; ++n) {
        const int32_t page = static_cast<int32_t>(n);
        engine::Button* tab = Press(std::string(pages[n]) + " Tab", t, [ref, page] {
            if (ref) ref->Open_Package_Shop(page);
        });
        Put(tab->gameObject(), engine::Vector2(-310.0f + 280.0f * static_cast<float>(n), 470.0f),
            engine::Vector2(260.0f, 90.0f));
        tab->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.3f, 0.34f, 0.46f, 1.0f);
        shop->category_titles[n] =
            PutText("Title", tab->transform(), TableText("UI_Package_Tab_" + std::to_string(n)),
                    engine::Vector2::zero, engine::Vector2(250.0f, 86.0f), 34);
        shop->package_contents[n] = Node(std::string(pages[n]) + " Page", t);
        Put(shop->package_contents[n].get(), engine::Vector2(0.0f, -80.0f), engine::Vector2(920.0f, 1000.0f));
        shop->contents[n] =
            Node("Content", shop->package_contents[n]->transform())->GetComponent<engine::RectTransform>();
        shop->contents[n]->SetSizeDelta(engine::Vector2(920.0f, 1000.0f));
    }
    // Each card's price under its name: the store's price of the paid packages (a fixed text, as the store
    // names it, since no purchase is made here), and the free daily package's own word.
    auto cards = [](auto& buttons, auto& covers, engine::Transform* page, const std::string& name,
                    const std::string& title, const auto& prices) {
        for (size_t k = 0; k < buttons.size(); ++k) {
            engine::Button* button = Part<engine::Button>(name + " " + std::to_string(k), page);
            buttons[k] = button;
            engine::GameObject* card = button->gameObject();
            Put(card,
                engine::Vector2(k % 2 == 0 ? -225.0f : 225.0f, 290.0f - 300.0f * static_cast<float>(k / 2)),
                engine::Vector2(430.0f, 270.0f));
            card->AddComponent<engine::Image>()->color = engine::Color(0.22f, 0.26f, 0.36f, 1.0f);
            PutText("Name", card->transform(), title + " " + std::to_string(k + 1),
                    engine::Vector2(0.0f, 90.0f), engine::Vector2(410.0f, 70.0f), 32);
            const std::string price = prices[k] ? std::string(prices[k]) : TableText("UI_Package_Price_Free");
            PutText("Price", card->transform(), price, engine::Vector2(0.0f, -92.0f),
                    engine::Vector2(410.0f, 44.0f), 30)
                ->color = engine::Color(1.0f, 0.81f, 0.53f, 1.0f);
            engine::GameObject* cover = Node("Sold Out", card->transform());
            covers[k] = cover;
            Put(cover, engine::Vector2::zero, engine::Vector2(430.0f, 270.0f));
            auto* shade = cover->AddComponent<engine::Image>();
            shade->color = engine::Color(0.05f, 0.06f, 0.09f, 0.75f);
            PutText("Text", cover->transform(), TableText("UI_Sold_Out"), engine::Vector2::zero,
                    engine::Vector2(410.0f, 80.0f), 36);
            cover->SetActive(false);
        }
    };
    const std::string packageName = TableText("UI_Package_Card");
    // None: the free daily package.
    static constexpr std::array<const char*, 6> kOneOffPrices = {"$4.99",  "$9.99",  "$19.99",
                                                                 "$29.99", "$49.99", "$99.99"};
    static constexpr std::array<const char*, 4> kDailyPrices = {nullptr, "$0.99", "$1.99", "$2.99"};
    static constexpr std::array<const char*, 6> kWeeklyPrices = {"$4.99", "$9.99", "$19.99",
                                                                 "$4.99", "$9.99", "$19.99"};
    cards(shop->package_btns, shop->packages_soldouts, shop->contents[0]->transform(), "Package",
          TableText("UI_Package_Tab_0") + " " + packageName, kOneOffPrices);
    cards(shop->daily_btns, shop->daily_soldouts, shop->contents[1]->transform(), "Daily",
          TableText("UI_Package_Tab_1") + " " + packageName, kDailyPrices);
    cards(shop->weekly_btns, shop->weekly_soldouts, shop->contents[2]->transform(), "Weekly",
          TableText("UI_Package_Tab_2") + " " + packageName, kWeeklyPrices);
    // The paid cards say what they hold; only the free daily package is claimed here.
    {
        const ProductInfo info = MakeProductInfo(t);
        const auto holds = [&info](auto& buttons, size_t from, const std::string& title, const auto& goods) {
            for (size_t k = from; k < buttons.size(); ++k) {
                ShowsProduct(buttons[k].get(), info, title + " " + std::to_string(k + 1),
                             PackageContents(goods[k][0], goods[k][1], goods[k][2]));
            }
        };
        // Rubies, gold and hero scrolls of each card, in the order of their prices.
        static constexpr std::array<std::array<int32_t, 3>, 6> kOneOff = {{{500, 50000, 30},
                                                                           {1100, 100000, 60},
                                                                           {2400, 200000, 120},
                                                                           {3800, 300000, 180},
                                                                           {6500, 500000, 300},
                                                                           {14000, 1000000, 600}}};
        static constexpr std::array<std::array<int32_t, 3>, 4> kDaily = {
            {{0, 0, 0}, {100, 10000, 10}, {220, 20000, 20}, {350, 30000, 30}}};
        static constexpr std::array<std::array<int32_t, 3>, 6> kWeekly = {{{600, 60000, 40},
                                                                           {1300, 120000, 80},
                                                                           {2800, 250000, 160},
                                                                           {600, 60000, 40},
                                                                           {1300, 120000, 80},
                                                                           {2800, 250000, 160}}};
        holds(shop->package_btns, 0, TableText("UI_Package_Tab_0") + " " + packageName, kOneOff);
        holds(shop->daily_btns, 1, TableText("UI_Package_Tab_1") + " " + packageName, kDaily);
        holds(shop->weekly_btns, 0, TableText("UI_Package_Tab_2") + " " + packageName, kWeekly);
    }
    // One-off cards 3 to 5 are shown only once their switch is set.
    for (size_t k = 3; k < 6; ++k) shop->package_btns[k]->gameObject()->SetActive(false);
    shop->daily_btns[0]->onClick.AddListener([ref] {
        if (ref) ref->Buy_Daily_Free_Package();
    });
    // The free package is named as such; its highlight is a bright band along the card's foot.
    if (engine::Transform* name = shop->daily_btns[0]->transform()->Find("Name"))
        name->gameObject()->GetComponent<engine::Text>()->text = TableText("UI_Package_Free");
    shop->highlight_free = Node("Highlight", shop->daily_btns[0]->transform());
    Put(shop->highlight_free.get(), engine::Vector2(0.0f, -125.0f), engine::Vector2(430.0f, 20.0f));
    auto* band = shop->highlight_free->AddComponent<engine::Image>();
    band->color = engine::Color(1.0f, 0.81f, 0.3f, 1.0f);
    band->raycastTarget = false;
    shop->highlight_free->transform()->SetSiblingIndex(0);
    for (size_t k = 0; k < 3; ++k) {
        shop->weekly_hero_images[k] = Picture("Hero", shop->weekly_btns[k]->transform());
        shop->weekly_mastery_images[k] = Picture("Mastery", shop->weekly_btns[3 + k]->transform());
        for (engine::Image* picture :
             {shop->weekly_hero_images[k].get(), shop->weekly_mastery_images[k].get()}) {
            Put(picture->gameObject(), engine::Vector2(0.0f, -10.0f), engine::Vector2(110.0f, 110.0f));
            picture->raycastTarget = false;
            // Under the sold-out cover.
            picture->transform()->SetSiblingIndex(1);
        }
    }
    const engine::Vector2 remainAt(0.0f, 470.0f);
    const engine::Vector2 remainSize(860.0f, 56.0f);
    shop->remain_time_monthly =
        PutText("Remain", shop->package_contents[0]->transform(), "", remainAt, remainSize, 30);
    shop->remain_time_daily =
        PutText("Remain", shop->package_contents[1]->transform(), "", remainAt, remainSize, 30);
    shop->remain_time_weekly =
        PutText("Remain", shop->package_contents[2]->transform(), "", remainAt, remainSize, 30);
    TintBareImages(t);
    // The contents window made here is dressed as the lobby's popups are, since the panel comes after them.
    DressPopups(t);
    LabelControls(t);
}

}  // namespace

void BuildShopPanels(engine::Transform* ui, LobbyManager& lobby, PopupManager& popups) {
    if (lobby.notice_reward_manager) BuildRewardPopup(*lobby.notice_reward_manager);
    if (lobby.buyBoxResultPanel) BuildItemBoxResult(*lobby.buyBoxResultPanel, lobby);
    if (popups.shop) BuildShop(*popups.shop, ui, lobby);
    // The won-name-tag popup and the diamond shop.
    lobby.notice_reward_nametag = Part<Notice_Reward_NameTag>("Name Tag Reward", ui);
    BuildNametagPopup(*lobby.notice_reward_nametag, ui);
    if (popups.shop && popups.shop->dia_shop_btn) {
        auto* dia = Part<Diamond_Shop_Manager>("Diamond Shop", ui);
        BuildDiamondShop(*dia, ui);
        auto* open = popups.shop->dia_shop_btn->GetComponent<engine::Button>();
        if (!open) open = popups.shop->dia_shop_btn->AddComponent<engine::Button>();
        open->onClick.AddListener([ref = engine::Ref<Diamond_Shop_Manager>(dia)] {
            if (ref) ref->Open_Shop();
        });
    }
}

void RegisterShopTemplates() {
    engine::RegisterTemplate(ShopManager::kHeroResultPath,
                             [](engine::GameObject& root) { BuildHeroResult(root); });
    engine::RegisterTemplate(ShopManager::kMysticCubePath,
                             [](engine::GameObject& root) { BuildMysticCube(root); });
    engine::RegisterTemplate(LobbyManager::kPackageShopPath,
                             [](engine::GameObject& root) { BuildPackageShop(root); });
    engine::RegisterTemplate(kCubeMissionPath, [](engine::GameObject& root) { BuildCubeMissions(root); });
}

void RegisterShopAnimationEvents() {
    using engine::AnimationEvents;
    AnimationEvents::Register<BuyBoxResultPanel>("Anim_Init", &BuyBoxResultPanel::Anim_Init);
    AnimationEvents::Register<BuyBoxResultPanel>("Box10_Init", &BuyBoxResultPanel::Box10_Init);
    AnimationEvents::Register<BuyBoxResultPanel>("PlayChargingClip", &BuyBoxResultPanel::PlayChargingClip);
    AnimationEvents::Register<BuyBoxResultPanel>("PlayHeroClip", &BuyBoxResultPanel::PlayHeroClip);
    AnimationEvents::Register<BuyBoxResultPanel>("PlaySlotClip", &BuyBoxResultPanel::PlaySlotClip);
    AnimationEvents::Register<BuyBoxResultPanel>("Anim_Open", &BuyBoxResultPanel::Anim_Open);
    AnimationEvents::Register<BuyBoxResultPanel>("Anim_Open_10", &BuyBoxResultPanel::Anim_Open_10);
    AnimationEvents::Register<BuyBoxResultPanel>("Open_Items", &BuyBoxResultPanel::Open_Items);
    AnimationEvents::Register<BuyBoxResultPanel>("Anim_Active_Skip", &BuyBoxResultPanel::Anim_Active_Skip);
    AnimationEvents::Register<BuyBoxResultPanel>("Anim_Active_Skip_False",
                                                 &BuyBoxResultPanel::Anim_Active_Skip_False);
    AnimationEvents::Register<BuyBoxResultPanel>("Anim_Active_Panel_10",
                                                 &BuyBoxResultPanel::Anim_Active_Panel_10);
    AnimationEvents::Register<BuyBoxResultPanel>("Anim_End", &BuyBoxResultPanel::Anim_End);
    AnimationEvents::Register<Box_Hero_Anim>("Anim_Event_Hero10_Init",
                                             &Box_Hero_Anim::Anim_Event_Hero10_Init);
    AnimationEvents::Register<Box_Hero_Anim>("Anim_Sound_Special", &Box_Hero_Anim::Anim_Sound_Special);
    AnimationEvents::Register<Box_Hero_Anim>("Anim_Event_Hero_Init", &Box_Hero_Anim::Anim_Event_Hero_Init);
    AnimationEvents::Register<Box_Hero_Anim_Show>("PlayHeroClip", &Box_Hero_Anim_Show::PlayHeroClip);
    AnimationEvents::Register<Box_Hero_Anim_Show>("PlaySlotClip", &Box_Hero_Anim_Show::PlaySlotClip);
    AnimationEvents::Register<Box_Hero_Anim_Show>("PlaySkillSelectClip",
                                                  &Box_Hero_Anim_Show::PlaySkillSelectClip);
    AnimationEvents::Register<Box_Hero_Anim_Show>("Anim_Show_Text", &Box_Hero_Anim_Show::Anim_Show_Text);
    AnimationEvents::Register<Box_Hero_Anim_Show>("Box10_Check_Hero", &Box_Hero_Anim_Show::Box10_Check_Hero);
    AnimationEvents::Register<Box_Hero_Result>("Anim_Show", &Box_Hero_Result::Anim_Show);
    AnimationEvents::Register<Mystic_Cube_Anim>("Anim_Event_Eff_Circle",
                                                &Mystic_Cube_Anim::Anim_Event_Eff_Circle);
    AnimationEvents::Register<Mystic_Cube_Anim>("Anim_Event_Off_Eff_Ready",
                                                &Mystic_Cube_Anim::Anim_Event_Off_Eff_Ready);
}

}  // namespace content::scenes
