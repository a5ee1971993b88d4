#include "content/scenes/shop_panels.h"

#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/shop/box_hero_result_panel.h"
#include "game/shop/buy_box_result_panel.h"
#include "game/shop/notice_reward_manager.h"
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
}

void BuildItemBoxResult(BuyBoxResultPanel& result, LobbyManager& lobby) {
    engine::Transform* root = result.panel->transform();
    result.userInventory = lobby.inven;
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
}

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
    const char* kinds[] = {"Gold", "Ruby", "Card"};
    std::array<engine::Ref<engine::GameObject>, 2>* pairs[] = {&shop.boxButtons_gold, &shop.boxButtons_ruby,
                                                               &shop.boxButtons_card};
    for (size_t k = 0; k < 3; ++k) {
        (*pairs[k])[0] = Node(std::string(kinds[k]) + " Box Ruby Button", boxes);
        (*pairs[k])[1] = Node(std::string(kinds[k]) + " Box Key Button", boxes);
        shop.keyCountTexts[k] = Label("Count", (*pairs[k])[1]->transform());
        shop.shop_ads[k] = Node(std::string(kinds[k]) + " Advert Box", boxes);
        shop.ads_remain_times[k] = Label("Remain", shop.shop_ads[k]->transform());
    }
    shop.new_item_obj = Node("Limited Strip", boxes);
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
    engine::Transform* dia = shop.dia_panel->transform();
    shop.diaOneButton = Part<engine::Button>("Daily One Diamond", dia);
    shop.diaOneSoldOut = Node("Sold", shop.diaOneButton->transform());
    shop.diaOneDailyText = Label("Daily", shop.diaOneButton->transform());
    for (size_t k = 0; k < shop.diaButtons.size(); ++k) {
        shop.diaButtons[k] = Part<engine::Button>("Diamond Offer " + std::to_string(k + 1), dia);
    }
    shop.dia_shop_btn = Node("Diamond Shop Button", dia);
    engine::Transform* hero = shop.hero_panel->transform();
    shop.pickup_panel = Node("Pick-up", hero);
    shop.pickup_title = Label("Title", shop.pickup_panel->transform());
    shop.pickup_remain = Label("Remain", shop.pickup_panel->transform());
    shop.hero_new_mark = Node("Hero Tab New", root);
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
    shop.boxPriceText = Label("Price", buy);
    shop.goodsImage = Picture("Price Icon", buy);
    shop.boxImage = Picture("Box", buy);
    shop.buy_10_mark = Node("Ten", buy);
    shop.buy_Key_10_btn = Node("Ten With Keys", buy);
    shop.goodsImage_10 = Picture("Icon", shop.buy_Key_10_btn->transform());
    shop.buy_Ads = Node("Advert", buy);
    shop.buy_Ads_btn = Part<engine::Button>("Button", shop.buy_Ads->transform());
    shop.buy_Ads_text = Label("Text", shop.buy_Ads_btn->transform());
    shop.buy_Free = Node("Free", buy);

    PopupFade* gold = MakePopup("Buy Gold Panel", ui);
    shop.product_image = Picture("Pile", gold->transform());
    shop.product_text = Label("Gold", gold->transform());
    shop.product_price = Label("Price", gold->transform());

    shop.energy_ads_btn = lobby.energy_ads_btn;
    shop.energy_ads_ok = lobby.energy_ads_ok;
    shop.energy_ads_no = lobby.energy_ads_no;
    shop.buyBoxResulPanel = lobby.buyBoxResultPanel;
    shop.result_hero_panel_parent = MakePopup("Hero Result Parent", ui, 12);
}

void BuildHeroResult(engine::GameObject& root) {
    auto* result = root.AddComponent<Box_Hero_Result_Panel>();
    engine::Transform* t = root.transform();
    result->show_hero_panel = Node("Show Hero", t);
    result->heroNameText = Label("Name", result->show_hero_panel->transform());
    result->heroSpeechText = Label("Speech", result->show_hero_panel->transform());
    result->hero_grade_image = Picture("Grade", result->show_hero_panel->transform());
    result->hero_spine = Part<SpineFigureLayer>("Figure", result->show_hero_panel->transform());
    result->grade_eff = Node("Grade Effect", result->show_hero_panel->transform());
    result->show_hero_panel->SetActive(false);
    result->tornado_normal = Node("Whirl", t);
    result->tornado_legend = Node("Whirl Legend", t);
    result->open_all_btn = Node("Open All", t);
    result->close_btn = Node("Close", t);
    result->close_btn->SetActive(false);
    result->background = Picture("Background", t);
    auto card = [&](const std::string& name) {
        engine::GameObject* object = Node(name, t);
        auto* c = object->AddComponent<Box_Hero_Result>();
        c->result_panel_script = result;
        c->back_img = Picture("Back", object->transform());
        c->front_img = Picture("Face", object->transform());
        c->hero_img = Picture("Hero", c->front_img->transform());
        c->hero_grade_img = Picture("Grade", c->front_img->transform());
        c->hero_name = Label("Name", c->front_img->transform());
        c->hero_name_token = Label("Token Name", c->front_img->transform());
        c->new_img = Node("New", c->front_img->transform());
        c->Eff_Aura = Node("Aura", object->transform());
        c->Eff_Aura_Glows[0] = Node("Glow", c->Eff_Aura->transform());
        c->Eff_Aura_Glows[1] = Node("Glow Legend", c->Eff_Aura->transform());
        return c;
    };
    result->result_once = card("Card");
    for (size_t k = 0; k < result->results.size(); ++k)
        result->results[k] = card("Card " + std::to_string(k));
}

}  // namespace

void BuildShopPanels(engine::Transform* ui, LobbyManager& lobby, PopupManager& popups) {
    if (lobby.notice_reward_manager) BuildRewardPopup(*lobby.notice_reward_manager);
    if (lobby.buyBoxResultPanel) BuildItemBoxResult(*lobby.buyBoxResultPanel, lobby);
    if (popups.shop) BuildShop(*popups.shop, ui, lobby);
}

void RegisterShopTemplates() {
    engine::RegisterTemplate(ShopManager::kHeroResultPath,
                             [](engine::GameObject& root) { BuildHeroResult(root); });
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
    AnimationEvents::Register<Box_Hero_Result_Panel>("Anim_Event_Hero10_Init",
                                                     &Box_Hero_Result_Panel::Anim_Event_Hero10_Init);
    AnimationEvents::Register<Box_Hero_Result_Panel>("Anim_Sound_Special",
                                                     &Box_Hero_Result_Panel::Anim_Sound_Special);
    AnimationEvents::Register<Box_Hero_Result_Panel>("Anim_Event_Hero_Init",
                                                     &Box_Hero_Result_Panel::Anim_Event_Hero_Init);
    AnimationEvents::Register<Box_Hero_Result_Panel>("PlayHeroClip", &Box_Hero_Result_Panel::PlayHeroClip);
    AnimationEvents::Register<Box_Hero_Result_Panel>("PlaySlotClip", &Box_Hero_Result_Panel::PlaySlotClip);
    AnimationEvents::Register<Box_Hero_Result_Panel>("PlaySkillSelectClip",
                                                     &Box_Hero_Result_Panel::PlaySkillSelectClip);
    AnimationEvents::Register<Box_Hero_Result_Panel>("Anim_Show_Text",
                                                     &Box_Hero_Result_Panel::Anim_Show_Text);
    AnimationEvents::Register<Box_Hero_Result_Panel>("Box10_Check_Hero",
                                                     &Box_Hero_Result_Panel::Box10_Check_Hero);
    AnimationEvents::Register<Box_Hero_Result>("Anim_Show", &Box_Hero_Result::Anim_Show);
}

}  // namespace content::scenes
