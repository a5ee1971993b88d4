#include "content/scenes/social_screens.h"

#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "content/scenes/control_labels.h"
#include "content/scenes/number_names.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/season_reward_panels.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/options/option_hooks.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/social/pvp_panels.h"
#include "game/social/raid_manager.h"
#include "game/social/ranking_manager.h"
#include "game/social/ranking_panel.h"

namespace content::scenes {

namespace {

// The height a row of the raid shop takes, its gap under it included.
constexpr float kShopRowPitch = 100.0f;

// Puts one of the raid's two tabs (one per boss) beside the other along the top of its window, reading
// its boss's name on one line.
void PlaceBossTab(engine::GameObject& tab, int32_t type) {
    LabelControl(tab, RaidBossName(type));
    Put(&tab, engine::Vector2(-215.0f + 430.0f * static_cast<float>(type), 420.0f),
        engine::Vector2(400.0f, 100.0f));
}

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

template <typename F>
engine::GameObject* ButtonNode(const std::string& name, engine::Transform* parent, F click) {
    engine::GameObject* node = Node(name, parent);
    node->AddComponent<engine::Image>();
    node->AddComponent<engine::Button>()->onClick.AddListener(std::move(click));
    return node;
}

// A UI node's rectangle.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent) {
    return Node(name, parent)->GetComponent<engine::RectTransform>();
}

std::vector<std::shared_ptr<engine::Sprite>> Sprites(int count) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(std::make_shared<engine::Sprite>());
    return sprites;
}

// A tower ranking row with its button.
Ranking_Panel* TowerRow(const std::string& name, engine::Transform* parent, Ranking_Manager* owner) {
    engine::GameObject* node = Node(name, parent);
    auto* row = node->AddComponent<Ranking_Panel>();
    row->ranking_manager = owner;
    row->rank_panel = node->AddComponent<engine::Image>();
    row->rank_image = Part<engine::Image>("Medal", node->transform());
    row->rank_text = Label("Place", node->transform());
    row->character_image = Part<engine::Image>("Portrait", node->transform());
    row->nametag = Part<engine::Image>("Name Tag", node->transform());
    row->nickname = Label("Nickname", node->transform());
    row->floor = Label("Floor", node->transform());
    row->record = Label("Record", node->transform());
    const engine::Ref<Ranking_Panel> ref(row);
    node->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->Open_Ranker();
    });
    return row;
}

Raid_Ranking_Panel* RaidRow(const std::string& name, engine::Transform* parent, Raid_Manager* owner) {
    engine::GameObject* node = Node(name, parent);
    auto* row = node->AddComponent<Raid_Ranking_Panel>();
    row->ranking_manager = owner;
    row->rank_panel = node->AddComponent<engine::Image>();
    row->rank_image = Part<engine::Image>("Medal", node->transform());
    row->rank_text = Label("Place", node->transform());
    row->nickname = Label("Nickname", node->transform());
    row->nametag = Part<engine::Image>("Name Tag", node->transform());
    row->record = Label("Score", node->transform());
    row->hero_1 = Part<engine::Image>("Hero 1", node->transform());
    row->hero_2 = Part<engine::Image>("Hero 2", node->transform());
    row->hero_3 = Part<engine::Image>("Hero 3", node->transform());
    const engine::Ref<Raid_Ranking_Panel> ref(row);
    node->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->Open_Ranker();
    });
    return row;
}

// A tower ranking row as a player reads it across `width`: the medal behind the place, the hero's
// portrait, the nickname with its name tag beside it, the floor reached and the time.
void LayOutTowerRow(Ranking_Panel& row, float width, float height) {
    Put(row.gameObject(), engine::Vector2::zero, engine::Vector2(width, height));
    row.rank_panel->color = engine::Color(0.26f, 0.3f, 0.4f, 1.0f);
    const float left = -width * 0.5f;
    const float tall = height - 8.0f;
    const auto text = [tall](engine::Text* t, float x, float w, engine::TextAnchor anchor) {
        PutText(t, engine::Vector2(x, 0.0f), engine::Vector2(w, tall), 28, engine::Color::white, anchor);
    };
    Put(row.rank_image->gameObject(), engine::Vector2(left + 50.0f, 0.0f), engine::Vector2(tall, tall));
    row.rank_image->raycastTarget = false;
    text(row.rank_text.get(), left + 55.0f, 100.0f, engine::TextAnchor::MiddleCenter);
    Put(row.character_image->gameObject(), engine::Vector2(left + 145.0f, 0.0f), engine::Vector2(tall, tall));
    row.character_image->raycastTarget = false;
    text(row.nickname.get(), left + 370.0f, 360.0f, engine::TextAnchor::MiddleLeft);
    Put(row.nametag->gameObject(), engine::Vector2(left + 590.0f, 0.0f), engine::Vector2(60.0f, tall * 0.7f));
    row.nametag->raycastTarget = false;
    text(row.floor.get(), left + 690.0f, 110.0f, engine::TextAnchor::MiddleCenter);
    text(row.record.get(), left + 820.0f, 150.0f, engine::TextAnchor::MiddleCenter);
}

// The tower ranking popup: the towers' tabs under the title, the page's range under them, the page's
// rows in a column, the player's own row under the column and the page arrows and the rewards along the
// foot.
void LayOutTowerRanking(Ranking_Manager& tower) {
    constexpr float kTop = kPopupSize.y * 0.5f;
    constexpr float kWidth = 900.0f;
    constexpr float kRowHeight = 60.0f;
    constexpr float kRowStep = 64.0f;
    for (size_t i = 0; i < tower.category_btn.size(); ++i) {
        engine::GameObject* tab = tower.category_btn[i]->gameObject();
        Put(tab, engine::Vector2(-300.0f + 300.0f * static_cast<float>(i), kTop - 190.0f),
            engine::Vector2(280.0f, 110.0f));
        Put(tower.category_icon[i]->gameObject(), engine::Vector2(-100.0f, 0.0f),
            engine::Vector2(64.0f, 64.0f));
        tower.category_icon[i]->raycastTarget = false;
        PutText(tower.category_text[i].get(), engine::Vector2(30.0f, 0.0f), engine::Vector2(200.0f, 100.0f),
                34);
    }
    PutText(tower.ranking_text.get(), engine::Vector2(0.0f, kTop - 285.0f), engine::Vector2(kWidth, 50.0f),
            30);
    const float listHeight = kRowStep * static_cast<float>(tower.ranking_panels.size());
    const float listTop = kTop - 320.0f;
    Put(tower.ranker_content->gameObject(), engine::Vector2(0.0f, listTop - listHeight * 0.5f),
        engine::Vector2(kWidth, listHeight));
    for (size_t i = 0; i < tower.ranking_panels.size(); ++i) {
        Ranking_Panel& row = *tower.ranking_panels[i];
        LayOutTowerRow(row, kWidth, kRowHeight);
        row.gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            engine::Vector2(0.0f, listHeight * 0.5f - kRowStep * (static_cast<float>(i) + 0.5f)));
    }
    LayOutTowerRow(*tower.myRankingPanel, kWidth, 80.0f);
    tower.myRankingPanel->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
        engine::Vector2(0.0f, listTop - listHeight - 60.0f));
    tower.myRankingPanel->rank_panel->color = engine::Color(0.34f, 0.32f, 0.22f, 1.0f);
    const float foot = -kTop + 90.0f;
    Put(tower.previous_btn.get(), engine::Vector2(-300.0f, foot), engine::Vector2(280.0f, 110.0f));
    Put(tower.next_btn.get(), engine::Vector2(300.0f, foot), engine::Vector2(280.0f, 110.0f));
    if (engine::Transform* rewards = tower.ranking_panel->transform()->Find("Rewards"))
        Put(rewards->gameObject(), engine::Vector2(0.0f, foot), engine::Vector2(280.0f, 110.0f));
}

// Places a picture that takes no taps.
void PutPicture(engine::Image* image, engine::Vector2 at, engine::Vector2 size) {
    Put(image->gameObject(), at, size);
    image->raycastTarget = false;
}

// Lays a raid ranking row out at `at` across its window: place and medal, nickname and name tag, score,
// then the three heroes' portraits.
void PlaceRaidRow(Raid_Ranking_Panel& row, engine::Vector2 at) {
    Put(row.gameObject(), at, engine::Vector2(880.0f, 110.0f));
    PutText(row.rank_text.get(), engine::Vector2(-385.0f, 0.0f), engine::Vector2(100.0f, 80.0f), 28);
    PutPicture(row.rank_image.get(), engine::Vector2(-385.0f, 0.0f), engine::Vector2(70.0f, 70.0f));
    PutText(row.nickname.get(), engine::Vector2(-195.0f, 0.0f), engine::Vector2(250.0f, 80.0f), 28,
            engine::Color::white, engine::TextAnchor::MiddleLeft);
    PutPicture(row.nametag.get(), engine::Vector2(-35.0f, 0.0f), engine::Vector2(60.0f, 60.0f));
    PutText(row.record.get(), engine::Vector2(85.0f, 0.0f), engine::Vector2(160.0f, 80.0f), 28);
    const engine::Ref<engine::Image> heroes[] = {row.hero_1, row.hero_2, row.hero_3};
    for (size_t k = 0; k < 3; ++k)
        PutPicture(heroes[k].get(), engine::Vector2(230.0f + 85.0f * static_cast<float>(k), 0.0f),
                   engine::Vector2(76.0f, 76.0f));
}

void BuildTowerRanking(engine::Transform* ui, Ranking_Manager& tower, LobbyManager& lobby) {
    const engine::Ref<Ranking_Manager> ref(&tower);
    tower.user_info_manager = lobby.user_info_manager;
    tower.ranking_image = Sprites(3);
    tower.ranking_panel_image = Sprites(3);
    tower.ranking_panel = MakePopup("Tower Ranking Panel", ui);
    engine::Transform* list = tower.ranking_panel->transform();
    for (int32_t c = 0; c < Ranking_Manager::kCategories; ++c) {
        const size_t i = static_cast<size_t>(c);
        engine::GameObject* tab = ButtonNode("Category " + std::to_string(c + 1), list, [ref, c] {
            if (ref) ref->Show_Rank_Category(c + 1);
        });
        tower.category_btn[i] = tab->GetComponent<engine::Image>();
        // The tab's face: the screen tints it white when chosen, grey otherwise.
        tower.category_btn[i]->sprite = std::make_shared<engine::Sprite>();
        tower.category_icon[i] = Part<engine::Image>("Icon", tab->transform());
        tower.category_text[i] = Label("Caption", tab->transform());
        // Each tab is named by its tower, as the towers' cards on the modes page are.
        static const char* const kTowerNames[] = {"Lobby_Top_Melee", "Lobby_Top_Range", "Lobby_Top_Magic"};
        static_assert(std::size(kTowerNames) == static_cast<size_t>(Ranking_Manager::kCategories));
        tower.category_text[i]->text = TableText(kTowerNames[i]);
    }
    tower.ranker_content = Rect("Content", list);
    // The rows stay hidden until a page of the ranking fills them, the player's own row until the player
    // has a place: an empty row would be a blank control.
    for (size_t i = 0; i < tower.ranking_panels.size(); ++i) {
        tower.ranking_panels[i] =
            TowerRow("Row " + std::to_string(i + 1), tower.ranker_content->transform(), &tower);
        tower.ranking_panels[i]->gameObject()->SetActive(false);
    }
    tower.myRankingPanel = TowerRow("My Ranking", list, &tower);
    tower.myRankingPanel->gameObject()->SetActive(false);
    tower.next_btn = ButtonNode("Next", list, [ref] {
        if (ref) ref->Next_Ranker();
    });
    tower.previous_btn = ButtonNode("Previous", list, [ref] {
        if (ref) ref->Previous_Ranker();
    });
    tower.ranking_text = Label("Range", list);
    ButtonNode("Rewards", list, [ref] {
        if (ref) ref->Open_Top_Reward();
    });
    LayOutTowerRanking(tower);

    tower.info_panel = MakePopup("Tower Ranker Info", ui);
    engine::Transform* info = tower.info_panel->transform();
    tower.info_nickname = Label("Nickname", info);
    tower.info_ranking = Label("Place", info);
    tower.info_floor = Label("Floor", info);
    tower.info_record = Label("Record", info);
    tower.info_atk = Label("Attack", info);
    tower.info_hp = Label("Health", info);
    tower.info_nametag = Part<engine::Image>("Name Tag", info);
    tower.info_spine = Part<SpineFigureLayer>("Figure", info);
    tower.skillContent = Rect("Skills", info);
    for (int i = 0; i < 12; ++i)
        tower.infoSkillImages.push_back(
            Part<engine::Image>("Skill " + std::to_string(i + 1), tower.skillContent->transform()));
    Put(ButtonNode("Profile", info,
                   [ref] {
                       if (ref) ref->Open_User_Info();
                   }),
        engine::Vector2(0.0f, -470.0f), engine::Vector2(300.0f, 110.0f));

    tower.top_reward_panel = MakePopup("Tower Season Rewards", ui);
    BuildTowerRewardPanel(tower);
    // The season's remaining time on the ranking itself, in the free band between the player's own row
    // and the page buttons, where it covers no tab or row once the rewards have filled it.
    tower.remain_time_2 = Label("Remain 2", tower.ranking_panel->transform());
    const float ownRowFoot =
        kPopupSize.y * 0.5f - 320.0f - 64.0f * static_cast<float>(tower.ranking_panels.size()) - 100.0f;
    const float buttonsTop = -kPopupSize.y * 0.5f + 90.0f + 55.0f;
    PutText(tower.remain_time_2.get(), engine::Vector2(0.0f, (ownRowFoot + buttonsTop) * 0.5f),
            engine::Vector2(900.0f, std::min(60.0f, ownRowFoot - buttonsTop)), 28,
            engine::Color(1.0f, 0.85f, 0.4f, 1.0f));
}

void BuildRaidScreens(engine::Transform* ui, Raid_Manager& raid, LobbyManager& lobby) {
    const engine::Ref<Raid_Manager> ref(&raid);
    raid.user_info_manager = lobby.user_info_manager;
    raid.ranking_image = Sprites(3);
    raid.ranking_panel_image = Sprites(3);
    raid.empty_image = std::make_shared<engine::Sprite>();
    for (auto& sprite : raid.ready_boss_sprites) sprite = std::make_shared<engine::Sprite>();

    // The ready panel is the raid lobby the mode pages made.
    if (raid.raid_panel) {
        engine::Transform* ready = raid.raid_panel->transform();
        for (int32_t t = 0; t < Raid_Manager::kTypes; ++t) {
            raid.ready_category[static_cast<size_t>(t)] =
                ButtonNode("Boss " + std::to_string(t + 1), ready, [ref, t] {
                    if (ref) ref->Set_Ready_Category(t);
                })->GetComponent<engine::Image>();
            PlaceBossTab(*raid.ready_category[static_cast<size_t>(t)]->gameObject(), t);
            // The tab's face: the screen tints it full when chosen, faded otherwise.
            raid.ready_category[static_cast<size_t>(t)]->sprite = std::make_shared<engine::Sprite>();
        }
        // Under the tabs the chosen boss: its art on a band tinted by the boss, its title and name over
        // it.
        raid.back_image = Part<engine::Image>("Boss Back", ready);
        PutPicture(raid.back_image.get(), engine::Vector2(0.0f, 270.0f), engine::Vector2(880.0f, 140.0f));
        raid.inner_image = Part<engine::Image>("Boss", ready);
        PutPicture(raid.inner_image.get(), engine::Vector2(-370.0f, 270.0f), engine::Vector2(110.0f, 110.0f));
        raid.ready_boss_aka = PutText(Label("Boss Title", ready), engine::Vector2(50.0f, 300.0f),
                                      engine::Vector2(740.0f, 50.0f), 28);
        raid.ready_boss_name = PutText(Label("Boss Name", ready), engine::Vector2(50.0f, 245.0f),
                                       engine::Vector2(740.0f, 56.0f), 34);
        // Under the bosses' entries the entries left today and the player's own raid row.
        raid.remain_text = PutText(Label("Entries Left", ready), engine::Vector2(0.0f, -190.0f),
                                   engine::Vector2(860.0f, 50.0f), 28);
        raid.eventTapMyRankingPanel = RaidRow("My Ranking", ready, &raid);
        PlaceRaidRow(*raid.eventTapMyRankingPanel, engine::Vector2(0.0f, -300.0f));
        raid.eventTapMyRankingPanel->gameObject()->SetActive(false);
        raid.first_reward_alarm = Node("First Reward", ready);
        raid.first_reward_alarm->SetActive(false);
        // The panel's buttons in one row along its foot.
        const char* names[] = {"Ranking", "Rewards", "Shop", "Start"};
        const std::function<void()> actions[] = {[ref] {
                                                     if (ref) ref->Open_Ranking_Panel();
                                                 },
                                                 [ref] {
                                                     if (ref) ref->Open_Raid_Reward();
                                                 },
                                                 [ref] {
                                                     if (ref) ref->Open_Raid_Shop();
                                                 },
                                                 [ref] {
                                                     if (ref) ref->Open_Raid_Panel();
                                                 }};
        for (size_t b = 0; b < 4; ++b) {
            Put(ButtonNode(names[b], ready, actions[b]),
                engine::Vector2(-345.0f + 230.0f * static_cast<float>(b), -470.0f),
                engine::Vector2(210.0f, 100.0f));
        }
    }

    raid.ranking_panel = MakePopup("Raid Ranking Panel", ui);
    engine::Transform* list = raid.ranking_panel->transform();
    for (int32_t t = 0; t < Raid_Manager::kTypes; ++t) {
        raid.ranking_category[static_cast<size_t>(t)] =
            ButtonNode("Category " + std::to_string(t + 1), list, [ref, t] {
                if (ref) ref->Show_Rank_Category(t);
            })->GetComponent<engine::Image>();
        PlaceBossTab(*raid.ranking_category[static_cast<size_t>(t)]->gameObject(), t);
        raid.ranking_category[static_cast<size_t>(t)]->sprite = std::make_shared<engine::Sprite>();
    }
    raid.ranker_content = Rect("Content", list);
    // Hidden until filled, as the tower's rows.
    for (size_t i = 0; i < raid.ranking_panels.size(); ++i) {
        raid.ranking_panels[i] =
            RaidRow("Row " + std::to_string(i + 1), raid.ranker_content->transform(), &raid);
        raid.ranking_panels[i]->gameObject()->SetActive(false);
    }
    raid.myRankingPanel = RaidRow("My Ranking", list, &raid);
    raid.myRankingPanel->gameObject()->SetActive(false);
    raid.next_btn = ButtonNode("Next", list, [ref] {
        if (ref) ref->Next_Ranker();
    });
    raid.previous_btn = ButtonNode("Previous", list, [ref] {
        if (ref) ref->Previous_Ranker();
    });
    raid.ranking_text = Label("Range", list);

    raid.info_panel = MakePopup("Raid Ranker Info", ui);
    engine::Transform* info = raid.info_panel->transform();
    // The ranker's nickname and place under the title, its name tag beside them, then one row a hero:
    // the portrait at the left, the hero's names along the row's top and its attack, health and points
    // under them, each figure under the word that says what it is.
    const engine::Color ink = engine::Color::white;
    raid.info_nickname = PutText(Label("Nickname", info), engine::Vector2(-120.0f, 440.0f),
                                 engine::Vector2(560.0f, 70.0f), 40, ink, engine::TextAnchor::MiddleLeft);
    raid.info_ranking =
        PutText(Label("Place", info), engine::Vector2(-120.0f, 370.0f), engine::Vector2(560.0f, 60.0f), 32,
                engine::Color(1.0f, 0.86f, 0.45f, 1.0f), engine::TextAnchor::MiddleLeft);
    raid.info_nametag = Part<engine::Image>("Name Tag", info);
    Put(raid.info_nametag->gameObject(), engine::Vector2(300.0f, 405.0f), engine::Vector2(220.0f, 110.0f));
    raid.info_nametag->raycastTarget = false;
    for (size_t k = 0; k < 3; ++k) {
        engine::GameObject* row = Node("Hero " + std::to_string(k + 1), info);
        Put(row, engine::Vector2(0.0f, 220.0f - 200.0f * static_cast<float>(k)),
            engine::Vector2(880.0f, 180.0f));
        Paint(row, engine::Color(0.16f, 0.18f, 0.24f, 1.0f));
        engine::Transform* hero = row->transform();
        raid.info_hero_images[k] = Part<engine::Image>("Portrait", hero);
        Put(raid.info_hero_images[k]->gameObject(), engine::Vector2(-360.0f, 0.0f),
            engine::Vector2(140.0f, 140.0f));
        raid.info_hero_images[k]->raycastTarget = false;
        raid.info_hero_name[k] =
            PutText(Label("Name", hero), engine::Vector2(80.0f, 50.0f), engine::Vector2(680.0f, 60.0f), 34,
                    ink, engine::TextAnchor::MiddleLeft);
        const std::pair<engine::Ref<engine::Text>*, const char*> figures[] = {
            {&raid.info_hero_atks[k], "Caption_Attack"},
            {&raid.info_hero_hps[k], "Caption_HP"},
            {&raid.info_hero_points[k], "Caption_Damage"}};
        static const char* const kFigureNames[] = {"Hero Attack", "Health", "Points"};
        for (size_t f = 0; f < 3; ++f) {
            engine::Text* figure =
                PutText(Label(kFigureNames[f], hero),
                        engine::Vector2(-150.0f + 230.0f * static_cast<float>(f), -30.0f),
                        engine::Vector2(220.0f, 90.0f), 32, ink, engine::TextAnchor::MiddleLeft);
            NameNumber(figure, figures[f].second);
            *figures[f].first = figure;
        }
    }
    raid.info_spine = Part<SpineFigureLayer>("Figure", info);
    // The figure stands behind the rows at the window's right; it draws nothing where there is no art.
    Put(raid.info_spine->gameObject(), engine::Vector2(300.0f, -470.0f), engine::Vector2(200.0f, 120.0f));
    ButtonNode("Profile", info, [ref] {
        if (ref) ref->Open_User_Info();
    });

    raid.raid_reward_panel = MakePopup("Raid Rewards", ui);
    BuildRaidRewardPanel(*raid.raid_reward_panel);
    raid.raid_shop_panel = MakePopup("Raid Shop", ui);
    engine::Transform* shopPanel = raid.raid_shop_panel->transform();
    shopPanel->gameObject()->AddComponent<Raid_Shop_Panel>();
    auto* shop = shopPanel->gameObject()->AddComponent<Raid_Shop_Manager>();
    raid.shop_content = Rect("Content", shopPanel);
    // The player's raid tokens, over the goods beside the close button.
    raid.my_raid_token = PutText(Label("Raid Tokens", shopPanel), engine::Vector2(-170.0f, 555.0f),
                                 engine::Vector2(540.0f, 80.0f), 30, engine::Color(1.0f, 0.86f, 0.45f, 1.0f),
                                 engine::TextAnchor::MiddleLeft);
    shop->my_raid_token = raid.my_raid_token;
    NameNumber(raid.my_raid_token.get(), "Honor_Token");
    shop->buyCheckPanel = MakePopup("Raid Shop Confirmation", ui);
    const engine::Ref<Raid_Shop_Manager> shopRef(shop);
    // The goods, one row each: what it gives, its price in raid tokens and its buy button, which asks
    // for the purchase to be confirmed.
    Put(raid.shop_content->gameObject(), engine::Vector2(0.0f, 0.0f),
        engine::Vector2(900.0f, kShopRowPitch * static_cast<float>(Raid_Shop_Manager::kItems)));
    for (int32_t item = 1; item <= Raid_Shop_Manager::kItems; ++item) {
        engine::GameObject* row = Node("Item " + std::to_string(item), raid.shop_content->transform());
        Put(row,
            engine::Vector2(0.0f, kShopRowPitch * (static_cast<float>(Raid_Shop_Manager::kItems) * 0.5f -
                                                   static_cast<float>(item) + 0.5f)),
            engine::Vector2(900.0f, kShopRowPitch - 10.0f));
        Paint(row, engine::Color(0.16f, 0.18f, 0.24f, 1.0f));
        PutText(Label("Goods", row->transform()), engine::Vector2(-195.0f, 0.0f),
                engine::Vector2(470.0f, 80.0f), 28, engine::Color::white, engine::TextAnchor::MiddleLeft)
            ->text = Raid_Shop_Manager::GoodsName(item);
        engine::Text* price =
            PutText(Label("Price", row->transform()), engine::Vector2(155.0f, 0.0f),
                    engine::Vector2(190.0f, 80.0f), 28, engine::Color(1.0f, 0.86f, 0.45f, 1.0f));
        price->text = std::to_string(Raid_Shop_Manager::Price(item));
        NameNumber(price, "Honor_Token");
        Put(ButtonNode("Buy", row->transform(),
                       [shopRef, item] {
                           if (shopRef) shopRef->SetSelecedShopItmeIdx(item);
                       }),
            engine::Vector2(345.0f, 0.0f), engine::Vector2(190.0f, 76.0f));
    }
    ButtonNode("Buy", shop->buyCheckPanel->transform(), [shopRef] {
        if (shopRef) shopRef->TouchCheckPanelBuyButton();
    });
}

}  // namespace

void BuildSocialScreens(engine::Transform* ui, LobbyManager& lobby) {
    auto* tower = engine::FindObjectOfType<Ranking_Manager>(true);
    auto* raid = engine::FindObjectOfType<Raid_Manager>(true);
    if (tower) BuildTowerRanking(ui, *tower, lobby);
    if (raid) BuildRaidScreens(ui, *raid, lobby);
    // After the options screen's nickname change the own ranking rows take the new nickname. Set as the
    // lobby is built, since a ranking screen wakes only when first shown; each clears its slot as it goes.
    if (tower) {
        const engine::Ref<Ranking_Manager> towerRef(tower);
        OptionHooks::CheckMyTowerRanking.Set(tower, [towerRef] {
            if (towerRef) towerRef->Check_My_Ranking();
        });
    }
    if (raid) {
        const engine::Ref<Raid_Manager> raidRef(raid);
        OptionHooks::CheckMyRaidRanking.Set(raid, [raidRef] {
            if (raidRef) raidRef->Check_My_Ranking();
        });
    }
}

namespace {
// The PvP ranking as a player reads it in its window: the page's range under the title row, the page's
// rows in a column (medal behind the place, the tier, the nickname with its name tag beside it, then the
// points), the page arrows along the foot. The list scrolls back to its centre at each page.
void LayOutPvpRankerList(PVP_Ranker_Manager& list) {
    constexpr float kTop = kPopupSize.y * 0.5f;
    constexpr float kWidth = 900.0f;
    constexpr float kRowStep = 80.0f;
    constexpr float kTall = 72.0f;
    PutText(list.ranking_text.get(), engine::Vector2(0.0f, kTop - 170.0f), engine::Vector2(kWidth, 60.0f),
            32);
    const float listHeight = kRowStep * static_cast<float>(list.ranking_panels.size());
    Put(list.ranker_content->gameObject(), engine::Vector2::zero, engine::Vector2(kWidth, listHeight));
    const float left = -kWidth * 0.5f;
    const auto text = [](engine::Text* t, float x, float w, engine::TextAnchor anchor) {
        PutText(t, engine::Vector2(x, 0.0f), engine::Vector2(w, kTall), 28, engine::Color::white, anchor);
    };
    const auto picture = [](engine::Image* image, float x, engine::Vector2 size) {
        Put(image->gameObject(), engine::Vector2(x, 0.0f), size);
        image->raycastTarget = false;
    };
    for (size_t i = 0; i < list.ranking_panels.size(); ++i) {
        PVP_Ranking_Panel& row = *list.ranking_panels[i];
        Put(row.gameObject(),
            engine::Vector2(0.0f, listHeight * 0.5f - kRowStep * (static_cast<float>(i) + 0.5f)),
            engine::Vector2(kWidth, kTall));
        row.rank_panel->color = engine::Color(0.26f, 0.3f, 0.4f, 1.0f);
        picture(row.rank_image.get(), left + 50.0f, engine::Vector2(kTall - 8.0f, kTall - 8.0f));
        text(row.rank_text.get(), left + 55.0f, 100.0f, engine::TextAnchor::MiddleCenter);
        picture(row.tier_image.get(), left + 145.0f, engine::Vector2(kTall - 8.0f, kTall - 8.0f));
        text(row.nickname.get(), left + 385.0f, 380.0f, engine::TextAnchor::MiddleLeft);
        picture(row.nametag.get(), left + 620.0f, engine::Vector2(70.0f, 44.0f));
        text(row.point.get(), left + 780.0f, 220.0f, engine::TextAnchor::MiddleCenter);
    }
    const float foot = -kTop + 90.0f;
    Put(list.previous_btn.get(), engine::Vector2(-300.0f, foot), engine::Vector2(280.0f, 110.0f));
    Put(list.next_btn.get(), engine::Vector2(300.0f, foot), engine::Vector2(280.0f, 110.0f));
}

// A ranked player's roster in its window: the nickname with the name tag under it, the tier beside the
// arena points and the place, the captain's figure, the five heroes' portraits with their combat power in
// two rows (three, then two: a combat power's name is wider than a fifth of the window) and the profile's
// button at the foot. The points and each combat power say what they count.
void LayOutPvpRankerInfo(PVP_Ranker_Info_Manager& info) {
    constexpr float kTop = kPopupSize.y * 0.5f;
    const auto picture = [](engine::Image* image, engine::Vector2 at, engine::Vector2 size) {
        Put(image->gameObject(), at, size);
        image->raycastTarget = false;
    };
    PutText(info.user_nickname.get(), engine::Vector2(-120.0f, kTop - 170.0f), engine::Vector2(600.0f, 70.0f),
            40);
    picture(info.nametag.get(), engine::Vector2(-120.0f, kTop - 240.0f), engine::Vector2(160.0f, 50.0f));
    picture(info.tier_image.get(), engine::Vector2(-330.0f, kTop - 350.0f), engine::Vector2(120.0f, 120.0f));
    PutText(info.tier_text.get(), engine::Vector2(60.0f, kTop - 320.0f), engine::Vector2(560.0f, 56.0f), 32,
            engine::Color::white, engine::TextAnchor::MiddleLeft);
    NameNumber(info.tier_text.get(), "PVP_Result_Points", 32, CaptionPlace::Left);
    PutText(info.rank_text.get(), engine::Vector2(60.0f, kTop - 380.0f), engine::Vector2(560.0f, 56.0f), 32,
            engine::Color::white, engine::TextAnchor::MiddleLeft);
    Put(info.info_spine->gameObject(), engine::Vector2(0.0f, 90.0f), engine::Vector2(360.0f, 240.0f));
    for (size_t i = 0; i < info.hero_images.size(); ++i) {
        const bool first = i < 3;
        const float column = first ? static_cast<float>(i) - 1.0f : static_cast<float>(i - 3) - 0.5f;
        engine::GameObject* hero = info.hero_images[i]->transform()->parent()->gameObject();
        Put(hero, engine::Vector2(300.0f * column, first ? -140.0f : -360.0f),
            engine::Vector2(300.0f, 210.0f));
        picture(info.hero_images[i].get(), engine::Vector2(0.0f, 42.0f), engine::Vector2(120.0f, 120.0f));
        if (i < info.hero_combats.size()) {
            // The combat power under its name, in a box tall enough for both lines.
            PutText(info.hero_combats[i].get(), engine::Vector2(0.0f, -68.0f), engine::Vector2(290.0f, 74.0f),
                    28);
            NameNumber(info.hero_combats[i].get(), "Caption_Combat", 26);
        }
    }
    if (engine::Transform* profile = info.transform()->Find("Profile"))
        Put(profile->gameObject(), engine::Vector2(0.0f, -kTop + 110.0f), engine::Vector2(320.0f, 110.0f));
}
}  // namespace

void FillPvpRankerList(engine::GameObject& root) {
    auto* list = root.GetComponent<PVP_Ranker_Manager>();
    if (!list) return;
    const engine::Ref<PVP_Ranker_Manager> ref(list);
    engine::Transform* panel = root.transform();
    list->ranker_content = Rect("Content", panel);
    for (size_t i = 0; i < list->ranking_panels.size(); ++i) {
        engine::GameObject* node = Node("Row " + std::to_string(i + 1), list->ranker_content->transform());
        auto* row = node->AddComponent<PVP_Ranking_Panel>();
        row->ranking_manager = list;
        row->rank_panel = node->AddComponent<engine::Image>();
        row->rank_image = Part<engine::Image>("Medal", node->transform());
        row->rank_text = Label("Place", node->transform());
        row->tier_image = Part<engine::Image>("Tier", node->transform());
        row->nametag = Part<engine::Image>("Name Tag", node->transform());
        row->nickname = Label("Nickname", node->transform());
        row->point = Label("Points", node->transform());
        const engine::Ref<PVP_Ranking_Panel> rowRef(row);
        node->AddComponent<engine::Button>()->onClick.AddListener([rowRef] {
            if (rowRef) rowRef->Open_Ranker();
        });
        list->ranking_panels[i] = row;
    }
    list->next_btn = ButtonNode("Next", panel, [ref] {
        if (ref) ref->Next_Ranker();
    });
    list->previous_btn = ButtonNode("Previous", panel, [ref] {
        if (ref) ref->Previous_Ranker();
    });
    list->ranking_text = Label("Range", panel);
    LayOutPvpRankerList(*list);
    LabelControls(panel);
}

void FillPvpRankerInfo(engine::GameObject& root) {
    auto* info = root.GetComponent<PVP_Ranker_Info_Manager>();
    if (!info) return;
    engine::Transform* panel = root.transform();
    info->nametag = Part<engine::Image>("Name Tag", panel);
    info->tier_image = Part<engine::Image>("Tier", panel);
    for (int i = 0; i < 5; ++i) {
        engine::Transform* hero = Node("Hero " + std::to_string(i + 1), panel)->transform();
        info->hero_images.push_back(Part<engine::Image>("Portrait", hero));
        info->hero_combats.push_back(Label("Combat", hero));
    }
    info->info_spine = Part<SpineFigureLayer>("Figure", panel);
    if (LobbyManager* lobby = LobbyManager::instance) info->user_info_manager = lobby->user_info_manager;
    const engine::Ref<PVP_Ranker_Info_Manager> ref(info);
    ButtonNode("Profile", panel, [ref] {
        if (ref) ref->Open_User_Info();
    });
    LayOutPvpRankerInfo(*info);
    LabelControls(panel);
}

}  // namespace content::scenes
