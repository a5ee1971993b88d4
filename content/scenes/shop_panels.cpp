#include "content/scenes/shop_panels.h"
#include "content/scenes/control_labels.h"

#include <functional>
#include <string>
#include <utility>

#include "content/scenes/scene_parts.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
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
    for (size_t k = 0; k < 3; ++k) {
        (*pairs[k])[0] = Node(std::string(kinds[k]) + " Box Ruby Button", boxes);
        (*pairs[k])[1] = Node(std::string(kinds[k]) + " Box Key Button", boxes);
        // Each box opens the purchase panel of its offer: the gold, ruby and hero-card boxes for rubies
        // (offers 1, 2, 11) and for their keys or cards (3, 4, 13).
        static constexpr int32_t kOffers[3][2] = {{1, 3}, {2, 4}, {11, 13}};
        for (size_t way = 0; way < 2; ++way) {
            engine::GameObject* box = (*pairs[k])[way].get();
            box->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1000.0f, 150.0f));
            box->AddComponent<engine::Image>();
            const int32_t offer = kOffers[k][way];
            box->AddComponent<engine::Button>()->onClick.AddListener(
                [&shop, offer] { shop.Set_Buy_Box(offer); });
        }
        shop.keyCountTexts[k] = Label("Count", (*pairs[k])[1]->transform());
        shop.shop_ads[k] = Node(std::string(kinds[k]) + " Advert Box", boxes);
        shop.ads_remain_times[k] = Label("Remain", shop.shop_ads[k]->transform());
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
    shop.boxTitleText = Label("Title", buy);
    shop.boxImage = Picture("Box", buy);
    shop.boxContentsText = Label("Contents", buy);
    shop.boxPriceText = Label("Price", buy);
    shop.goodsImage = Picture("Price Icon", buy);
    shop.buy_10_mark = Node("Ten", buy);
    shop.buy_Key_10_btn = Node("Ten With Keys", buy);
    shop.goodsImage_10 = Picture("Icon", shop.buy_Key_10_btn->transform());
    shop.buy_Ads = Node("Advert", buy);
    shop.buy_Ads_btn = Part<engine::Button>("Button", shop.buy_Ads->transform());
    shop.buy_Ads_text = Label("Text", shop.buy_Ads_btn->transform());
    shop.buy_Free = Node("Free", buy);
    Part<engine::Button>("Buy", buy)->onClick.AddListener([&shop] { shop.TouchBuyBoxButton(); });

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
    root.AddComponent<Box_Hero_Anim>()->result_panel = result;
    engine::Transform* t = root.transform();
    result->show_hero_panel = Node("Show Hero", t);
    result->show_hero_panel->AddComponent<Box_Hero_Anim_Show>()->result_panel = result;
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

// A button that runs `click` when pressed.
engine::Button* Press(const std::string& name, engine::Transform* parent, std::function<void()> click) {
    auto* button = Part<engine::Button>(name, parent);
    button->onClick.AddListener(std::move(click));
    return button;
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
    dia.content = Node("Content", shop)->GetComponent<engine::RectTransform>();
    for (int32_t offer = 1; offer <= 8; ++offer) {
        Press("Offer " + std::to_string(offer), dia.content->transform(), [ref, offer] {
            if (ref) ref->Buy_Check(offer);
        });
    }
    dia.buy_check_panel = MakePopup("Diamond Shop Confirm", ui);
    dia.product_name = Label("Product", dia.buy_check_panel->transform());
    Press("Buy", dia.buy_check_panel->transform(), [ref] {
        if (ref) ref->Buy_Server();
    });
}

void BuildCubeCard(Mystic_Cube_Result& card, Mystic_Cube_Result_Panel& panel) {
    engine::Transform* t = card.transform();
    card.result_panel_script = &panel;
    card.card_image = Picture("Card", t);
    card.reward_grade_img = Picture("Grade", t);
    card.reward_img = Picture("Prize", t);
    card.reward_name = Label("Name", t);
    card.reward_amount = Label("Amount", t);
    card.limited_obj = Node("Limited", t);
    card.limited_obj->SetActive(false);
}

void BuildCubeResult(Mystic_Cube_Result_Panel& result, engine::Transform* host) {
    result.panel = MakePopup("Cube Result Panel", host);
    engine::Transform* t = result.panel->transform();
    result.cube_3d = Node("Cube", t);
    result.cube_3d->AddComponent<Mystic_Cube_Anim>()->result_panel = &result;
    result.eff_ready = Node("Ready", t);
    result.eff_explosion = Node("Explosion", t);
    result.eff_open_circle = Node("Open Circle", t);
    for (engine::GameObject* hidden :
         {result.eff_ready.get(), result.eff_explosion.get(), result.eff_open_circle.get()})
        hidden->SetActive(false);
    result.result_once = Part<Mystic_Cube_Result>("Card", t);
    BuildCubeCard(*result.result_once, result);
    result.result_once->gameObject()->SetActive(false);
    result.results_obj = Node("Ten Cards", t);
    for (size_t k = 0; k < result.results.size(); ++k) {
        result.results[k] =
            Part<Mystic_Cube_Result>("Card " + std::to_string(k), result.results_obj->transform());
        BuildCubeCard(*result.results[k], result);
    }
    result.results_obj->SetActive(false);
    const engine::Ref<Mystic_Cube_Result_Panel> ref(&result);
    result.close_btn = Press("Close", t, [ref] {
                           if (ref) ref->Close_result();
                       })->gameObject();
    result.close_btn->SetActive(false);
}

void BuildMysticCube(engine::GameObject& root) {
    auto* cube = root.AddComponent<Mystic_Cube_Manager>();
    const engine::Ref<Mystic_Cube_Manager> ref(cube);
    engine::Transform* t = root.transform();
    cube->my_cube_text = Label("Cubes", t);
    cube->my_dia_text = Label("Diamonds", t);
    cube->title_image = Picture("Title", t);
    cube->title_text = Label("Title Text", t);
    cube->title_outlines[0] = cube->title_text->gameObject()->AddComponent<engine::Outline>();
    cube->title_outlines[1] = Part<engine::Outline>("Title Outline", t);
    cube->detail_text = Label("Detail", t);
    cube->detail_outline = cube->detail_text->gameObject()->AddComponent<engine::Outline>();
    cube->panel_image = Picture("Panel", t);
    cube->nametag_image = Picture("Name Tag", t);
    cube->nametag_anim = cube->nametag_image->gameObject()->AddComponent<engine::Animator>();
    cube->nametag_nickname = Label("Nickname", cube->nametag_image->transform());
    cube->nametag_check = Node("Owned", cube->nametag_image->transform());
    cube->nametag_get_btn = Press("Get Name Tag", t, [ref] {
                                if (ref) ref->Get_NameTag();
                            })->gameObject();
    cube->next_btn = Press("Next Season", t, [ref] {
                         if (ref) ref->Next_Season();
                     })->gameObject();
    cube->before_btn = Press("Before Season", t, [ref] {
                           if (ref) ref->Before_Season();
                       })->gameObject();
    for (size_t j = 0; j < cube->limited_slot_images.size(); ++j) {
        const int32_t index = static_cast<int32_t>(j);
        engine::Button* slot = Press("Limited " + std::to_string(j), t, [ref, index] {
            if (ref) ref->Open_Limited_Panel(index);
        });
        cube->limited_slot_images[j] = slot->gameObject()->AddComponent<engine::Image>();
        cube->limited_slot_names[j] = Label("Name", slot->transform());
        cube->limited_slot_checks[j] = Node("Owned", slot->transform());
        cube->limited_slot_shining[j] = Node("Shine", slot->transform());
    }
    cube->percent_text = Label("Prize Kinds", t);
    cube->open_text[0] = Label("Open One", Press("Open One Button", t, [ref] {
                                               if (ref) ref->Open_Buy_Check(true);
                                           })->transform());
    cube->open_text[1] = Label("Open Ten", Press("Open Ten Button", t, [ref] {
                                               if (ref) ref->Open_Buy_Check(false);
                                           })->transform());
    cube->open_check_panel = MakePopup("Open Confirm", t);
    cube->open_image_10 = Node("Ten Cubes", cube->open_check_panel->transform());
    Press("Accept", cube->open_check_panel->transform(), [ref] {
        if (ref) ref->Open_Mystic_Cube_Server();
    });
    cube->buy_cube_panel = MakePopup("Buy Cube Panel", t);
    cube->buy_names[0] =
        Label("Diamond Entry", Press("Buy With Diamonds", cube->buy_cube_panel->transform(), [ref] {
                                   if (ref) ref->Buy_Mystic_Cube_Dia();
                               })->transform());
    cube->remain_time = Label("Remain", t);
    cube->pity_obj = Node("Pity", t);
    cube->pity_bar = Node("Bar", cube->pity_obj->transform())->GetComponent<engine::RectTransform>();
    cube->pity_bar_eff = Node("Bar Effect", cube->pity_obj->transform());
    cube->pity_count = Label("Count", cube->pity_obj->transform());
    cube->pity_btn = Press("Claim", cube->pity_obj->transform(), [ref] {
        if (ref) ref->Click_Pity();
    });
    cube->pity_ready_eff = Node("Ready Effect", cube->pity_obj->transform());
    cube->pity_ready_text = Node("Ready Text", cube->pity_obj->transform());
    cube->pity_block = Node("Pity Cover", t);
    cube->pity_ment = Label("Text", cube->pity_block->transform());
    cube->preview_limited_panel = MakePopup("Limited Preview", t);
    engine::Transform* preview = cube->preview_limited_panel->transform();
    cube->preview_name = Label("Hero", preview);
    cube->preview_skin_name = Label("Skin", preview);
    cube->preview_skin_unique = Label("Unique", preview);
    cube->preview_skin_common = Label("Common", preview);
    cube->heroSpine = Part<SpineFigureLayer>("Figure", preview);
    cube->description_panel = MakePopup("Description", t);
    cube->description_info = Node("Info", cube->description_panel->transform());
    cube->description_percent = Node("Percent", cube->description_panel->transform());
    Press("Description Button", t, [ref] {
        if (ref) ref->Open_Description_Panel();
    });
    Press("Close Button", t, [ref] {
        if (ref) ref->Close_Panel();
    });
    cube->result_manager = Part<Mystic_Cube_Result_Panel>("Cube Result", t);
    BuildCubeResult(*cube->result_manager, cube->result_manager->transform());
}

void BuildCubeMissions(engine::GameObject& root) {
    auto* board = root.AddComponent<Mystic_Cube_Mission_Manager>();
    engine::Transform* t = root.transform();
    board->remainTimeText = Label("Remain", t);
    engine::Transform* list = Node("Missions", t)->transform();
    for (size_t m = 0; m < board->mission_slots.size(); ++m) {
        auto* slot = Part<Mystic_Cube_Mission_Slot>("Mission " + std::to_string(m), list);
        engine::Transform* s = slot->transform();
        slot->mission_manager = board;
        slot->mission_title = Label("Title", s);
        slot->mission_count = Label("Count", s);
        slot->mission_icon = Picture("Icon", s);
        slot->slideImageRT = Node("Bar", s)->GetComponent<engine::RectTransform>();
        const engine::Ref<Mystic_Cube_Mission_Slot> ref(slot);
        slot->achieveButton = Press("Claim", s, [ref] {
                                  if (ref) ref->Touch_Achieve_Button();
                              })->gameObject();
        slot->achieveButton->SetActive(false);
        slot->blockPanel = Node("Done", s);
        slot->blockPanel->SetActive(false);
        board->mission_slots[m] = slot;
    }
}

// Places a part of a panel at `at` (centre origin) with `size`.
engine::RectTransform* PutAt(engine::GameObject* go, engine::Vector2 at, engine::Vector2 size) {
    auto* rect = go->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Text* PanelText(const std::string& name, engine::Transform* parent, std::string text,
                        engine::Vector2 at, engine::Vector2 size, int32_t fontSize) {
    engine::Text* label = Label(name, parent);
    PutAt(label->gameObject(), at, size);
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// The package shop on the 960 x 1280 window: its title at the top, the three page tabs under it, and on the
// shown page the time left until its reset over a grid of package cards (two across), each card with its
// name, its pictures and, once bought, its sold-out cover.
void BuildPackageShop(engine::GameObject& root) {
    auto* shop = root.AddComponent<Package_Shop_Manager>();
    const engine::Ref<Package_Shop_Manager> ref(shop);
    engine::Transform* t = root.transform();
    PanelText("Title", t, TableText("UI_Package_Shop_Button"), engine::Vector2(-170.0f, 570.0f),
              engine::Vector2(600.0f, 100.0f), 46);
    const char* pages[] = {"One-off", "Daily", "Weekly"};
    for (size_t n = 0; n < 3; ++n) {
        const int32_t page = static_cast<int32_t>(n);
        engine::Button* tab = Press(std::string(pages[n]) + " Tab", t, [ref, page] {
            if (ref) ref->Open_Package_Shop(page);
        });
        PutAt(tab->gameObject(), engine::Vector2(-310.0f + 280.0f * static_cast<float>(n), 470.0f),
              engine::Vector2(260.0f, 90.0f));
        tab->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.3f, 0.34f, 0.46f, 1.0f);
        shop->category_titles[n] =
            PanelText("Title", tab->transform(), TableText("UI_Package_Tab_" + std::to_string(n)),
                      engine::Vector2::zero, engine::Vector2(250.0f, 86.0f), 34);
        shop->package_contents[n] = Node(std::string(pages[n]) + " Page", t);
        PutAt(shop->package_contents[n].get(), engine::Vector2(0.0f, -80.0f),
              engine::Vector2(920.0f, 1000.0f));
        shop->contents[n] =
            Node("Content", shop->package_contents[n]->transform())->GetComponent<engine::RectTransform>();
        shop->contents[n]->SetSizeDelta(engine::Vector2(920.0f, 1000.0f));
    }
    auto cards = [](auto& buttons, auto& covers, engine::Transform* page, const std::string& name,
                    const std::string& title) {
        for (size_t k = 0; k < buttons.size(); ++k) {
            engine::Button* button = Part<engine::Button>(name + " " + std::to_string(k), page);
            buttons[k] = button;
            engine::GameObject* card = button->gameObject();
            PutAt(card,
                  engine::Vector2(k % 2 == 0 ? -225.0f : 225.0f, 290.0f - 300.0f * static_cast<float>(k / 2)),
                  engine::Vector2(430.0f, 270.0f));
            card->AddComponent<engine::Image>()->color = engine::Color(0.22f, 0.26f, 0.36f, 1.0f);
            PanelText("Name", card->transform(), title + " " + std::to_string(k + 1),
                      engine::Vector2(0.0f, 90.0f), engine::Vector2(410.0f, 70.0f), 32);
            engine::GameObject* cover = Node("Sold Out", card->transform());
            covers[k] = cover;
            PutAt(cover, engine::Vector2::zero, engine::Vector2(430.0f, 270.0f));
            auto* shade = cover->AddComponent<engine::Image>();
            shade->color = engine::Color(0.05f, 0.06f, 0.09f, 0.75f);
            PanelText("Text", cover->transform(), TableText("UI_Sold_Out"), engine::Vector2::zero,
                      engine::Vector2(410.0f, 80.0f), 36);
            cover->SetActive(false);
        }
    };
    const std::string packageName = TableText("UI_Package_Card");
    cards(shop->package_btns, shop->packages_soldouts, shop->contents[0]->transform(), "Package",
          TableText("UI_Package_Tab_0") + " " + packageName);
    cards(shop->daily_btns, shop->daily_soldouts, shop->contents[1]->transform(), "Daily",
          TableText("UI_Package_Tab_1") + " " + packageName);
    cards(shop->weekly_btns, shop->weekly_soldouts, shop->contents[2]->transform(), "Weekly",
          TableText("UI_Package_Tab_2") + " " + packageName);
    // One-off cards 3 to 5 are shown only once their switch is set.
    for (size_t k = 3; k < 6; ++k) shop->package_btns[k]->gameObject()->SetActive(false);
    shop->daily_btns[0]->onClick.AddListener([ref] {
        if (ref) ref->Buy_Daily_Free_Package();
    });
    // The free package is named as such; its highlight is a bright band along the card's foot.
    if (engine::Transform* name = shop->daily_btns[0]->transform()->Find("Name"))
        name->gameObject()->GetComponent<engine::Text>()->text = TableText("UI_Package_Free");
    shop->highlight_free = Node("Highlight", shop->daily_btns[0]->transform());
    PutAt(shop->highlight_free.get(), engine::Vector2(0.0f, -125.0f), engine::Vector2(430.0f, 20.0f));
    auto* band = shop->highlight_free->AddComponent<engine::Image>();
    band->color = engine::Color(1.0f, 0.81f, 0.3f, 1.0f);
    band->raycastTarget = false;
    shop->highlight_free->transform()->SetSiblingIndex(0);
    for (size_t k = 0; k < 3; ++k) {
        shop->weekly_hero_images[k] = Picture("Hero", shop->weekly_btns[k]->transform());
        shop->weekly_mastery_images[k] = Picture("Mastery", shop->weekly_btns[3 + k]->transform());
        for (engine::Image* picture :
             {shop->weekly_hero_images[k].get(), shop->weekly_mastery_images[k].get()}) {
            PutAt(picture->gameObject(), engine::Vector2(0.0f, -30.0f), engine::Vector2(130.0f, 130.0f));
            picture->raycastTarget = false;
            // Under the sold-out cover.
            picture->transform()->SetSiblingIndex(1);
        }
    }
    const engine::Vector2 remainAt(0.0f, 470.0f);
    const engine::Vector2 remainSize(860.0f, 56.0f);
    shop->remain_time_monthly =
        PanelText("Remain", shop->package_contents[0]->transform(), "", remainAt, remainSize, 30);
    shop->remain_time_daily =
        PanelText("Remain", shop->package_contents[1]->transform(), "", remainAt, remainSize, 30);
    shop->remain_time_weekly =
        PanelText("Remain", shop->package_contents[2]->transform(), "", remainAt, remainSize, 30);
    TintBareImages(t);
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
        auto* open = popups.shop->dia_shop_btn->AddComponent<engine::Button>();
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
