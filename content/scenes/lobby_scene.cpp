#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/event_panels.h"
#include "content/scenes/growth_pages.h"
#include "content/scenes/inventory_panel.h"
#include "content/scenes/lobby_pages.h"
#include "content/scenes/lobby_tutorial_panel.h"
#include "content/scenes/mail_panels.h"
#include "content/scenes/mission_panels.h"
#include "content/scenes/mode_panels.h"
#include "content/scenes/number_names.h"
#include "content/scenes/options_panel.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/shop_panels.h"
#include "content/scenes/smithy_panels.h"
#include "content/scenes/social_screens.h"
#include "content/scenes/tab_name_look.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/events/event_mode_manager.h"
#include "game/events/event_special_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/scenes/spine_figure_layer.h"
#include "game/items/character_select_manager.h"
#include "game/items/compare_items_manager.h"
#include "game/items/fusion_control.h"
#include "game/items/inventory.h"
#include "game/items/level_up_multi_manager.h"
#include "game/items/mastery_manager.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/energy_timer.h"
#include "game/lobby/lobby_hero_spine_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/news_manager.h"
#include "game/lobby/scroll_rect_manager.h"
#include "game/lobby/scroll_rect_nested.h"
#include "game/lobby/widgets/ui_button_explain.h"
#include "game/lobby_core/tap_manager.h"
#include "game/lobby_core/upper_ui_manager.h"
#include "game/shop/buy_box_result_panel.h"
#include "game/shop/shop_manager.h"
#include "game/social/captain_hero_slot.h"
#include "game/social/captain_nametag_slot.h"
#include "game/social/chat_child.h"
#include "game/social/chat_manager.h"
#include "game/social/chat_test.h"
#include "game/social/friend_manager.h"
#include "game/social/lobby_info_manager.h"
#include "game/social/lobby_info_slot.h"

namespace content::scenes {

namespace {
template <typename T>
T* Screen(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::RectTransform>(name, parent)->AddComponent<T>();
}

engine::RectTransform* Rect(engine::GameObject* object) {
    return object->GetComponent<engine::RectTransform>();
}

// A label under `parent`.
engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

// Makes `object` a button that calls `click` (the social panels' buttons).
template <typename F>
void OnClick(engine::GameObject* object, F click) {
    auto* button = object->GetComponent<engine::Button>();
    if (!button) button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
}

// The lobby chat: the window with its title and close, the three channel buttons, the subscribed channel
// and the language code, the ring of lines in a clipped view whose newest line is at its foot, the
// input under it, and the client that connects when the lobby starts.
void BuildLobbyChat(engine::Transform* ui) {
    constexpr int32_t kChatLines = 20;
    constexpr engine::Vector2 kViewSize{900.0f, 800.0f};
    constexpr float kLineHeight = 80.0f;
    const float top = kPopupSize.y * 0.5f;
    auto* window = Screen<Chat_Manager>("Chat", ui);
    window->chat_panel = MakePopup("Chat Panel", window->transform());
    engine::Transform* panel = window->chat_panel->transform();
    PutText("Title", panel, TableText("UI_Chat_Button"), engine::Vector2(-150.0f, top - 70.0f),
            engine::Vector2(560.0f, 90.0f), 46);
    engine::GameObject* view = Put(Node("Chat View", panel), engine::Vector2(0.0f, -70.0f), kViewSize);
    auto* band = view->AddComponent<engine::Image>();
    band->color = engine::Color(0.08f, 0.09f, 0.13f, 1.0f);
    band->raycastTarget = false;
    view->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content =
        Rect(engine::GameObject::Create<engine::RectTransform>("Chat Content", view->transform()));
    content->SetAnchorMin(engine::Vector2(0.5f, 0.0f));
    content->SetAnchorMax(engine::Vector2(0.5f, 0.0f));
    content->SetPivot(engine::Vector2(0.5f, 0.0f));
    content->SetAnchoredPosition(engine::Vector2::zero);
    content->SetSizeDelta(engine::Vector2(kViewSize.x, kLineHeight * kChatLines));
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->padding.left = 20;
    column->padding.right = 20;
    window->chat_content = content;
    for (int32_t i = 0; i < kChatLines; ++i) {
        auto* line = Node("Chat Line " + std::to_string(i), content)->AddComponent<Chat_Child>();
        line->chat_text = Label("Text", line->transform());
        engine::RectTransform* text = Rect(line->chat_text->gameObject());
        text->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        text->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        text->SetSizeDelta(engine::Vector2::zero);
        line->chat_text->fontSize = 28;
        line->chat_text->alignment = engine::TextAnchor::MiddleLeft;
        line->chat_text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
        line->chat_text->raycastTarget = false;
        // The copy of the line each write keeps is not drawn: drawn, it lay over the line itself.
        line->chat_last = Label("Last", line->transform());
        line->chat_last->gameObject()->SetActive(false);
        window->chat_script.push_back(line);
    }
    window->server_change_text = Label("Channel", panel);
    PutText(window->server_change_text.get(), engine::Vector2(-110.0f, top - 285.0f),
            engine::Vector2(680.0f, 60.0f), 30, engine::Color(0.95f, 0.75f, 0.25f, 1.0f),
            engine::TextAnchor::MiddleLeft);
    window->server_csv_text = Label("Language", panel);
    PutText(window->server_csv_text.get(), engine::Vector2(360.0f, top - 285.0f),
            engine::Vector2(200.0f, 60.0f), 30);
    window->local_img = Part<engine::Image>("Local Button", panel);
    window->global_1_img = Part<engine::Image>("Global 1 Button", panel);
    window->global_2_img = Part<engine::Image>("Global 2 Button", panel);
    const engine::Ref<Chat_Manager> chatWindow(window);
    OnClick(Node("Chat Button", window->transform()), [chatWindow] {
        if (chatWindow) chatWindow->Open_Chat();
    });
    engine::GameObject* close = Node("Close Button", panel);
    Put(close, engine::Vector2(360.0f, top - 70.0f), engine::Vector2(180.0f, 100.0f));
    close->AddComponent<engine::Image>();
    OnClick(close, [chatWindow] {
        if (chatWindow) chatWindow->Close_Chat();
    });
    struct Channel {
        engine::Image* image;
        int32_t type;
        const char* title;
    };
    const Channel channels[] = {{window->local_img.get(), 0, "Chat_Channel_Local"},
                                {window->global_1_img.get(), 101, "Chat_Channel_Global_1"},
                                {window->global_2_img.get(), 102, "Chat_Channel_Global_2"}};
    for (size_t i = 0; i < std::size(channels); ++i) {
        const Channel& channel = channels[i];
        Put(channel.image->gameObject(),
            engine::Vector2(-300.0f + 300.0f * static_cast<float>(i), top - 185.0f),
            engine::Vector2(280.0f, 100.0f));
        PutText("Caption", channel.image->transform(), TableText(channel.title), engine::Vector2::zero,
                engine::Vector2(270.0f, 90.0f), 30, engine::Color(0.08f, 0.08f, 0.1f, 1.0f));
        OnClick(channel.image->gameObject(), [type = channel.type] {
            if (ChatTest::instance) ChatTest::instance->Change_Server(type);
        });
    }
    // The channel buttons' faces: the window shows the chosen one bright and the others dim.
    window->btn_on = engine::Sprite::Create("Chat Channel On", 280.0f, 100.0f, "Chat");
    window->btn_off = engine::Sprite::Create("Chat Channel Off", 280.0f, 100.0f, "Chat");
    window->online_mark = Node("Online", window->transform());
    window->online_mark->SetActive(false);
    auto* client = Node("ChatTest", ui)->AddComponent<ChatTest>();
    client->chat_manager = window;
    // The line to send: a field under the lines, and its send button beside it. The line goes when the
    // editing ends: Return, or a tap anywhere else, the send button included; a tap on the send button
    // while the field is not being edited sends what it holds (a line kept while the chat reconnected).
    client->inputField = MakeInputField(Node("Chat Input", panel), engine::Vector2(-110.0f, -top + 95.0f),
                                        engine::Vector2(680.0f, 110.0f), TableText("UI_Chat_Input_Hint"), 34);
    client->inputField->onEndEdit.AddListener([](const std::string&) {
        if (ChatTest::instance) ChatTest::instance->Input_OnEndEdit();
    });
    engine::GameObject* send = Node("Chat Send Button", panel);
    Put(send, engine::Vector2(350.0f, -top + 95.0f), engine::Vector2(200.0f, 110.0f));
    send->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.45f, 0.8f, 1.0f);
    PutText("Label", send->transform(), TableText("UI_Chat_Send_Button"), engine::Vector2::zero,
            engine::Vector2(190.0f, 100.0f), 34);
    OnClick(send, [] {
        if (ChatTest::instance) ChatTest::instance->Input_OnEndEdit();
    });
}

// Gives a control placed by hand a picture to be seen, labelled and pressed by (defined below).
void GiveFace(engine::GameObject* control);

// The profile window: the captain's portrait beside the nickname, level, captain and name tag; the
// records in a column of captions and values; the owned heroes in a grid; the buttons along the foot.
void LayOutProfile(Lobby_Info_Manager& profile) {
    engine::Transform* info = profile.user_info_panel->transform();
    const float top = kPopupSize.y * 0.5f;
    constexpr engine::Color kGold{0.95f, 0.75f, 0.25f, 1.0f};
    PutText("Title", info, TableText("UI_Profile"), engine::Vector2(-150.0f, top - 70.0f),
            engine::Vector2(560.0f, 90.0f), 46);
    Put(profile.info_captain_image->gameObject(), engine::Vector2(-340.0f, top - 230.0f),
        engine::Vector2(170.0f, 170.0f));
    PutText(profile.info_nickname.get(), engine::Vector2(50.0f, top - 175.0f), engine::Vector2(460.0f, 60.0f),
            40, engine::Color::white, engine::TextAnchor::MiddleLeft);
    Put(profile.info_nametag->gameObject(), engine::Vector2(370.0f, top - 175.0f),
        engine::Vector2(120.0f, 60.0f));
    PutText(profile.info_level.get(), engine::Vector2(50.0f, top - 235.0f), engine::Vector2(460.0f, 46.0f),
            30, engine::Color::white, engine::TextAnchor::MiddleLeft);
    PutText(profile.info_captain_text.get(), engine::Vector2(50.0f, top - 290.0f),
            engine::Vector2(460.0f, 46.0f), 30, kGold, engine::TextAnchor::MiddleLeft);
    // The records: a caption and its value a row.
    const struct {
        engine::Text* value;
        std::string caption;
    } rows[] = {
        {profile.chapter_text.get(), TableText("UI_Profile_Chapter")},
        {profile.hell_text.get(), TableText("UI_Profile_Hell")},
        {profile.top_text_1.get(), TableText("UI_Tower_Tab") + " 1"},
        {profile.top_text_2.get(), TableText("UI_Tower_Tab") + " 2"},
        {profile.top_text_3.get(), TableText("UI_Tower_Tab") + " 3"},
        {profile.raid_text.get(), TableText("UI_Raid") + " 1"},
        {profile.raid_text_2.get(), TableText("UI_Raid") + " 2"},
        {profile.pvp_text.get(), TableText("UI_PvP_Tab")},
        {profile.ability_text.get(), TableText("UI_Talent_Tab")},
        {profile.mastery_text.get(), TableText("UI_Profile_Mastery")},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const float y = top - 370.0f - 48.0f * static_cast<float>(i);
        PutText("Caption " + std::to_string(i + 1), info, rows[i].caption, engine::Vector2(-230.0f, y),
                engine::Vector2(400.0f, 44.0f), 28, engine::Color(0.75f, 0.78f, 0.88f, 1.0f))
            ->alignment = engine::TextAnchor::MiddleLeft;
        PutText(rows[i].value, engine::Vector2(200.0f, y), engine::Vector2(440.0f, 44.0f), 28,
                engine::Color::white, engine::TextAnchor::MiddleLeft);
    }
    Put(profile.pvp_tier->gameObject(), engine::Vector2(395.0f, top - 370.0f - 48.0f * 7.0f),
        engine::Vector2(44.0f, 44.0f));
    // The heroes, nine to a row.
    engine::RectTransform* heroes = profile.hero_slots_content.get();
    Put(heroes->gameObject(), engine::Vector2(0.0f, -330.0f), engine::Vector2(900.0f, 300.0f));
    auto* grid = heroes->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = engine::Vector2(92.0f, 92.0f);
    grid->spacing = engine::Vector2(8.0f, 8.0f);
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 9;
    for (const auto& cell : profile.hero_slots) {
        engine::RectTransform* portrait = Rect(cell->hero_image->gameObject());
        portrait->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        portrait->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        portrait->SetSizeDelta(engine::Vector2::zero);
        for (size_t star = 0; star < cell->starImages.size(); ++star) {
            Put(cell->starImages[star].get(),
                engine::Vector2(-32.0f + 16.0f * static_cast<float>(star), -38.0f),
                engine::Vector2(14.0f, 14.0f));
        }
    }
    // The buttons along the foot; the own profile shows the captain's, another player's the friend ones.
    engine::GameObject* const buttons[] = {profile.captain_btn.get(), profile.friend_btn.get(),
                                           profile.delete_btn.get()};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        Put(buttons[i], engine::Vector2(-300.0f + 300.0f * static_cast<float>(i), -top + 80.0f),
            engine::Vector2(280.0f, 100.0f));
        GiveFace(buttons[i]);
    }
}

// The captain and name-tag picker: its two tabs under its close button; the heroes' page a grid of cells,
// each the hero's portrait over its name; the name tags' page the chosen tag's preview at the top, the tags
// in a grid under it, each its picture over its name, and the change button at the foot. A cell's name is its
// label, wide enough to read on one line.
void LayOutChangePanel(Lobby_Info_Manager& profile) {
    const DataManager* data = DataManager::instance;
    const float top = kPopupSize.y * 0.5f;
    const engine::Color kCell{0.22f, 0.26f, 0.36f, 1.0f};
    const engine::Vector2 kTab(400.0f, 90.0f);
    // The tabs stand under the title row, clear of the close button at its right.
    Put(profile.category_hero->gameObject(), engine::Vector2(-215.0f, top - 170.0f), kTab);
    Put(profile.category_nametag->gameObject(), engine::Vector2(215.0f, top - 170.0f), kTab);
    GiveFace(profile.category_hero->gameObject());
    GiveFace(profile.category_nametag->gameObject());
    // Four cells a row, 215 pixels wide, from under the tabs down.
    constexpr int32_t kColumns = 4;
    const engine::Vector2 kSpacing(10.0f, 10.0f);
    const auto cellAt = [&](size_t i, float firstRowY, engine::Vector2 cell) {
        const float column = static_cast<float>(static_cast<int32_t>(i) % kColumns);
        const float row = static_cast<float>(static_cast<int32_t>(i) / kColumns);
        const float left = -(kColumns * cell.x + (kColumns - 1) * kSpacing.x) * 0.5f + cell.x * 0.5f;
        return engine::Vector2(left + column * (cell.x + kSpacing.x),
                               firstRowY - row * (cell.y + kSpacing.y));
    };
    for (engine::GameObject* page : {profile.panel_hero.get(), profile.panel_nametag.get()})
        Put(page, engine::Vector2::zero, kPopupSize);
    const engine::Vector2 kHeroCell(215.0f, 165.0f);
    for (size_t i = 0; i < profile.hero_change_slots.size(); ++i) {
        Captain_Hero_Slot* cell = profile.hero_change_slots[i].get();
        Paint(Put(cell->gameObject(), cellAt(i, top - 300.0f, kHeroCell), kHeroCell), kCell);
        Put(cell->hero_image->gameObject(), engine::Vector2(0.0f, 22.0f), engine::Vector2(110.0f, 110.0f));
        Put(cell->grade_image->gameObject(), engine::Vector2(-80.0f, 55.0f), engine::Vector2(40.0f, 40.0f));
        cell->name_text = PutText("Name", cell->transform(), "", engine::Vector2(0.0f, -58.0f),
                                  engine::Vector2(205.0f, 44.0f), 26);
        // Until the picker reads the player's heroes, a cell names the table's hero of its place.
        if (data && i < data->heroInfo.size())
            cell->name_text->text =
                std::next(data->heroInfo.begin(), static_cast<std::ptrdiff_t>(i))->second.heroFirstName;
    }
    // The chosen tag's preview.
    Put(profile.preview_image->gameObject(), engine::Vector2(-300.0f, top - 310.0f),
        engine::Vector2(220.0f, 110.0f));
    PutText(profile.preview_title.get(), engine::Vector2(110.0f, top - 255.0f),
            engine::Vector2(560.0f, 46.0f), 28, engine::Color(0.95f, 0.75f, 0.25f, 1.0f),
            engine::TextAnchor::MiddleLeft);
    PutText(profile.preview_name.get(), engine::Vector2(110.0f, top - 310.0f), engine::Vector2(560.0f, 50.0f),
            34, engine::Color::white, engine::TextAnchor::MiddleLeft);
    PutText(profile.preview_nickname.get(), engine::Vector2(110.0f, top - 365.0f),
            engine::Vector2(560.0f, 46.0f), 28, engine::Color(0.75f, 0.78f, 0.88f, 1.0f),
            engine::TextAnchor::MiddleLeft);
    const engine::Vector2 kTagCell(215.0f, 130.0f);
    for (size_t i = 0; i < profile.nametag_change_slots.size(); ++i) {
        Captain_Nametag_Slot* cell = profile.nametag_change_slots[i].get();
        Paint(Put(cell->gameObject(), cellAt(i, top - 480.0f, kTagCell), kTagCell), kCell);
        Put(cell->nametag_image->gameObject(), engine::Vector2(0.0f, 38.0f), engine::Vector2(150.0f, 40.0f));
        cell->name_text = PutText("Name", cell->transform(), "", engine::Vector2(0.0f, -22.0f),
                                  engine::Vector2(205.0f, 76.0f), 26);
        if (data && i < data->nameTagInfo.size())
            cell->name_text->text =
                std::next(data->nameTagInfo.begin(), static_cast<std::ptrdiff_t>(i))->second.nametag_name;
    }
    // The picker opens on its heroes' page.
    profile.panel_nametag->SetActive(false);
    Put(profile.nametag_check.get(), engine::Vector2::zero, engine::Vector2(36.0f, 36.0f));
    Put(profile.nametag_change_btn->gameObject(), engine::Vector2(0.0f, -top + 80.0f),
        engine::Vector2(400.0f, 100.0f));
    GiveFace(profile.nametag_change_btn->gameObject());
}

// The friend window: its three lists' tabs, the shown list scrolled in a view with a row a player
// (portrait, nickname, level, last login and the row's buttons), the empty list's notice, and the search.
void LayOutFriends(Friend_Manager& friends) {
    engine::Transform* list = friends.friend_panel->transform();
    const float top = kPopupSize.y * 0.5f;
    PutText("Title", list, TableText("UI_Friend_Button"), engine::Vector2(-150.0f, top - 70.0f),
            engine::Vector2(560.0f, 90.0f), 46);
    for (size_t i = 0; i < friends.category_images.size(); ++i) {
        engine::GameObject* tab = friends.category_images[i]->gameObject();
        Put(tab, engine::Vector2(-300.0f + 300.0f * static_cast<float>(i), top - 185.0f),
            engine::Vector2(280.0f, 100.0f));
        PutText("Caption", tab->transform(), TableText("UI_Friend_Tab_" + std::to_string(i)),
                engine::Vector2::zero, engine::Vector2(270.0f, 90.0f), 32,
                engine::Color(0.08f, 0.08f, 0.1f, 1.0f));
    }
    constexpr engine::Vector2 kViewSize{900.0f, 840.0f};
    constexpr engine::Vector2 kRowSize{880.0f, 120.0f};
    engine::GameObject* view = Put(Node("Friend View", list), engine::Vector2(0.0f, -50.0f), kViewSize);
    auto* band = view->AddComponent<engine::Image>();
    band->color = engine::Color(0.08f, 0.09f, 0.13f, 1.0f);
    view->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = Rect(friends.friend_content.get());
    content->transform()->SetParent(view->transform(), false);
    content->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    content->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    content->SetPivot(engine::Vector2(0.5f, 1.0f));
    content->SetAnchoredPosition(engine::Vector2::zero);
    content->SetSizeDelta(engine::Vector2(kViewSize.x, (kRowSize.y + 10.0f) * Friend_Manager::kSlots));
    auto* column = Column(content->gameObject(), 10.0f);
    column->padding.top = 10;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    for (const auto& cell : friends.friend_slots) {
        Rect(cell->gameObject())->SetSizeDelta(kRowSize);
        auto* face = cell->gameObject()->AddComponent<engine::Image>();
        face->color = engine::Color(0.22f, 0.26f, 0.36f, 1.0f);
        Put(cell->hero_image->gameObject(), engine::Vector2(-370.0f, 0.0f), engine::Vector2(100.0f, 100.0f));
        PutText(cell->nickname.get(), engine::Vector2(-110.0f, 25.0f), engine::Vector2(380.0f, 50.0f), 32,
                engine::Color::white, engine::TextAnchor::MiddleLeft);
        PutText(cell->level.get(), engine::Vector2(-200.0f, -30.0f), engine::Vector2(200.0f, 44.0f), 28,
                engine::Color::white, engine::TextAnchor::MiddleLeft);
        PutText(cell->lastdate.get(), engine::Vector2(0.0f, -30.0f), engine::Vector2(200.0f, 44.0f), 26,
                engine::Color(0.75f, 0.78f, 0.88f, 1.0f), engine::TextAnchor::MiddleLeft);
        GiveFace(Put(cell->accept_btn.get(), engine::Vector2(190.0f, 0.0f), engine::Vector2(150.0f, 90.0f)));
        for (engine::GameObject* button :
             {cell->reject_btn.get(), cell->cancel_btn.get(), cell->delete_btn.get()})
            GiveFace(Put(button, engine::Vector2(355.0f, 0.0f), engine::Vector2(150.0f, 90.0f)));
    }
    // The empty list's notice lies in the list's view, over its rows' place: the view then says why it
    // shows no row. It shows once a list loaded empty.
    engine::GameObject* none = friends.notice_no_friend.get();
    none->transform()->SetParent(view->transform(), false);
    none->transform()->SetAsLastSibling();
    Put(none, engine::Vector2::zero, engine::Vector2(800.0f, 120.0f));
    none->SetActive(false);
    PutText("Text", none->transform(), TableText("UI_No_Friend"), engine::Vector2::zero,
            engine::Vector2(780.0f, 110.0f), 34, engine::Color(0.75f, 0.78f, 0.88f, 1.0f));
    if (engine::Transform* find = list->Find("Find User Button"))
        GiveFace(
            Put(find->gameObject(), engine::Vector2(0.0f, -top + 80.0f), engine::Vector2(400.0f, 100.0f)));
    // The search: the nickname's field a finger taps to type into, which says what it finds while empty
    // (it had no size and nothing drawn, so the window showed only its buttons).
    engine::InputField* field = friends.input_nickname.get();
    Paint(Put(field->gameObject(), engine::Vector2(0.0f, 150.0f), engine::Vector2(760.0f, 110.0f)),
          engine::Color(0.9f, 0.9f, 0.92f, 1.0f))
        ->raycastTarget = true;
    if (!field->textComponent)
        field->textComponent =
            PutText(Part<engine::Text>("Text", field->transform()), engine::Vector2::zero,
                    engine::Vector2(720.0f, 90.0f), 36, engine::Color(0.08f, 0.08f, 0.1f, 1.0f),
                    engine::TextAnchor::MiddleLeft);
    if (!field->placeholder)
        field->placeholder = PutText("Placeholder", field->transform(), TableText("UI_Find_User_Button"),
                                     engine::Vector2::zero, engine::Vector2(720.0f, 90.0f), 36,
                                     engine::Color(0.45f, 0.47f, 0.52f, 1.0f));
}

// The profile's panels and the friend window; the profile manager itself is made with the lobby hub.
void BuildProfileAndFriends(engine::Transform* ui, Lobby_Info_Manager& profile) {
    profile.user_info_panel = MakePopup("User Info Panel", profile.transform());
    engine::Transform* info = profile.user_info_panel->transform();
    profile.info_nickname = Label("Nickname", info);
    profile.info_level = Label("Level", info);
    profile.info_captain_text = Label("Captain", info);
    profile.info_captain_image = Part<engine::Image>("Captain Image", info);
    profile.info_nametag = Part<engine::Image>("Name Tag", info);
    profile.captain_btn = Node("Captain Button", info);
    profile.friend_btn = Node("Friend Button", info);
    profile.delete_btn = Node("Delete Button", info);
    profile.chapter_text = Label("Chapter", info);
    profile.hell_text = Label("Hell", info);
    profile.top_text_1 = Label("Top 1", info);
    profile.top_text_2 = Label("Top 2", info);
    profile.top_text_3 = Label("Top 3", info);
    profile.raid_text = Label("Raid", info);
    profile.raid_text_2 = Label("Raid 2", info);
    profile.pvp_tier = Part<engine::Image>("PvP Tier", info);
    profile.pvp_text = Label("PvP", info);
    profile.ability_text = Label("Ability", info);
    profile.mastery_text = Label("Mastery", info);
    engine::RectTransform* heroes = Rect(engine::GameObject::Create<engine::RectTransform>("Heroes", info));
    profile.hero_slots_content = heroes;
    const DataManager* data = DataManager::instance;
    const size_t heroCount = data ? data->heroInfo.size() : 0;
    for (size_t i = 0; i < heroCount; ++i) {
        auto* cell = Node("Hero " + std::to_string(i), heroes)->AddComponent<Lobby_Info_Slot>();
        cell->hero_image = Part<engine::Image>("Portrait", cell->transform());
        for (size_t star = 0; star < cell->starImages.size(); ++star)
            cell->starImages[star] = Node("Star " + std::to_string(star), cell->transform());
        profile.hero_slots.push_back(cell);
    }
    profile.change_panel = MakePopup("Change Panel", profile.transform());
    engine::Transform* change = profile.change_panel->transform();
    profile.category_hero = Part<engine::Button>("Hero Tab", change);
    profile.category_nametag = Part<engine::Button>("Name Tag Tab", change);
    profile.panel_hero = Node("Hero Page", change);
    profile.panel_nametag = Node("Name Tag Page", change);
    for (size_t i = 0; i < heroCount; ++i) {
        auto* cell = Node("Captain " + std::to_string(i), profile.panel_hero->transform())
                         ->AddComponent<Captain_Hero_Slot>();
        cell->info_manager = &profile;
        cell->slot_btn = cell->gameObject()->AddComponent<engine::Button>();
        cell->hero_image = Part<engine::Image>("Portrait", cell->transform());
        cell->grade_image = Part<engine::Image>("Grade", cell->transform());
        profile.hero_change_slots.push_back(cell);
    }
    const size_t tagCount = data ? data->nameTagInfo.size() : 0;
    for (size_t i = 0; i < tagCount; ++i) {
        auto* cell = Node("Name Tag " + std::to_string(i), profile.panel_nametag->transform())
                         ->AddComponent<Captain_Nametag_Slot>();
        cell->info_manager = &profile;
        cell->slot_btn = cell->gameObject()->AddComponent<engine::Button>();
        cell->nametag_image = Part<engine::Image>("Tag", cell->transform());
        profile.nametag_change_slots.push_back(cell);
    }
    profile.preview_image = Part<engine::Image>("Preview", profile.panel_nametag->transform());
    profile.preview_title = Label("Preview Title", profile.panel_nametag->transform());
    profile.preview_name = Label("Preview Name", profile.panel_nametag->transform());
    profile.preview_nickname = Label("Preview Nickname", profile.panel_nametag->transform());
    profile.nametag_check = Node("Equipped", profile.panel_nametag->transform());
    profile.nametag_change_btn = Part<engine::Button>("Change Name Tag", profile.panel_nametag->transform());

    auto* friends = Screen<Friend_Manager>("Friends", ui);
    profile.friend_manager = friends;
    friends->lobby_info_manager = &profile;
    friends->friend_panel = MakePopup("Friend Panel", friends->transform());
    friends->find_user_panel = MakePopup("Find User Panel", friends->transform());
    engine::Transform* list = friends->friend_panel->transform();
    for (size_t i = 0; i < friends->category_images.size(); ++i)
        friends->category_images[i] = Part<engine::Image>("Tab " + std::to_string(i), list);
    friends->friend_content = Node("Friend List", list);
    friends->notice_no_friend = Node("No Friend", list);
    for (int32_t i = 0; i < Friend_Manager::kSlots; ++i) {
        auto* cell = Node("Friend " + std::to_string(i), friends->friend_content->transform())
                         ->AddComponent<Friend_Slot>();
        cell->friend_manager = friends;
        cell->hero_image = Part<engine::Image>("Portrait", cell->transform());
        cell->nickname = Label("Nickname", cell->transform());
        cell->level = Label("Level", cell->transform());
        cell->lastdate = Label("Last Login", cell->transform());
        cell->delete_btn = Node("Delete", cell->transform());
        cell->accept_btn = Node("Accept", cell->transform());
        cell->reject_btn = Node("Reject", cell->transform());
        cell->cancel_btn = Node("Cancel", cell->transform());
        cell->gameObject()->SetActive(false);
        friends->friend_slots[static_cast<size_t>(i)] = cell;
    }
    friends->input_nickname =
        Part<engine::InputField>("Nickname Input", friends->find_user_panel->transform());

    // The buttons.
    const engine::Ref<Lobby_Info_Manager> shown(&profile);
    const engine::Ref<Friend_Manager> window(friends);
    OnClick(Node("Profile Button", ui), [shown] {
        if (shown) shown->Open_Info_Panel_Lobby();
    });
    OnClick(profile.captain_btn.get(), [shown] {
        if (shown) shown->Open_change_Panel();
    });
    OnClick(profile.friend_btn.get(), [shown] {
        if (shown) shown->Friend_Change_Status(1);
    });
    OnClick(profile.delete_btn.get(), [shown] {
        if (shown) shown->Friend_Change_Status(5);
    });
    profile.category_hero->onClick.AddListener([shown] {
        if (shown) shown->Change_Panel_Category(true);
    });
    profile.category_nametag->onClick.AddListener([shown] {
        if (shown) shown->Change_Panel_Category(false);
    });
    profile.nametag_change_btn->onClick.AddListener([shown] {
        if (shown) shown->Change_Captain_NameTag();
    });
    for (const auto& cell : profile.hero_change_slots) {
        const engine::Ref<Captain_Hero_Slot> slot = cell;
        cell->slot_btn->onClick.AddListener([slot] {
            if (slot) slot->Click_Slot();
        });
    }
    for (const auto& cell : profile.nametag_change_slots) {
        const engine::Ref<Captain_Nametag_Slot> slot = cell;
        cell->slot_btn->onClick.AddListener([slot] {
            if (slot) slot->Click_Slot();
        });
    }
    OnClick(Node("Friend Button", ui), [window] {
        if (window) window->Open_Friend_Panel();
    });
    for (int32_t tab = 0; tab < 3; ++tab) {
        OnClick(friends->category_images[static_cast<size_t>(tab)]->gameObject(), [window, tab] {
            if (window) window->Switch_Category(tab);
        });
    }
    OnClick(Node("Find User Button", list), [window] {
        if (window) window->Open_Find_User();
    });
    OnClick(Node("Confirm Button", friends->find_user_panel->transform()), [window] {
        if (window) window->Find_User();
    });
    for (const auto& cell : friends->friend_slots) {
        const engine::Ref<Friend_Slot> slot = cell;
        OnClick(cell->gameObject(), [slot] {
            if (slot) slot->Info_Friend();
        });
        const std::pair<engine::GameObject*, int32_t> actions[] = {{cell->accept_btn.get(), 2},
                                                                   {cell->reject_btn.get(), 3},
                                                                   {cell->cancel_btn.get(), 4},
                                                                   {cell->delete_btn.get(), 5}};
        for (const auto& [button, type] : actions) {
            OnClick(button, [slot, type = type] {
                if (slot) slot->Friend_Change_Status(type);
            });
        }
    }
    LayOutProfile(profile);
    LayOutChangePanel(profile);
    LayOutFriends(*friends);
}

// The top bar: level and experience, energy with its regeneration countdown, gold, ruby, daily points.
void BuildTopBar(engine::Transform* ui, LobbyManager& lobby) {
    engine::GameObject* barObject = Node("Upper UI", ui);
    auto* bar = barObject->AddComponent<UpperUIManager>();
    engine::Transform* top = barObject->transform();
    bar->horizontalLayout = barObject->AddComponent<engine::HorizontalLayoutGroup>();
    bar->levelLabel = Label("Level", top);
    bar->expImage = Part<engine::Image>("Exp", top);
    bar->expImage->type = engine::Image::Type::Filled;
    bar->level_Max_Text = Node("Level Max", top);
    bar->level_Max_Text->SetActive(false);
    bar->energyLabel = Label("Energy Amount", top);
    bar->goldLabel = Label("Gold Amount", top);
    bar->rubyLabel = Label("Ruby Amount", top);
    bar->dailyMissionSlider = Part<engine::Slider>("Daily Mission", top);
    bar->dailyMissionExpLabel = Label("Daily Mission Points", top);
    auto* timer = Part<EnergyTimer>("Energy Timer", top);
    timer->timeText = timer->gameObject()->AddComponent<engine::Text>();
    lobby.energyTimer = timer;
}

// The five pages in one horizontal scroll view with its scrollbar, each page with a vertical inner view
// that hands sideways swipes to the strip, and the tab bar below.
void BuildPager(engine::Transform* ui) {
    engine::GameObject* strip = Node("Pages", ui);
    Rect(strip)->SetSizeDelta(engine::Vector2(1500.0f, 2400.0f));
    auto* outer = strip->AddComponent<engine::ScrollRect>();
    outer->vertical = false;
    outer->movementType = engine::ScrollRect::MovementType::Unrestricted;
    outer->inertia = false;
    engine::GameObject* content = Node("Content", strip->transform());
    // The strip of five pages starts at the pager's left edge, so that at the pager's offset of a page
    // (minus its number of page widths) that page fills the pager.
    Rect(content)->SetSizeDelta(engine::Vector2(1500.0f * 5.0f, 2400.0f));
    Rect(content)->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
    Rect(content)->SetAnchorMax(engine::Vector2(0.0f, 0.5f));
    Rect(content)->SetPivot(engine::Vector2(0.0f, 0.5f));
    outer->content = Rect(content);
    auto* scrollbar = Part<engine::Scrollbar>("Pages Scrollbar", strip->transform());
    outer->SetHorizontalScrollbar(scrollbar);
    auto* pager = strip->AddComponent<ScrollRectManager>();
    pager->myRect = outer;
    static const char* const kPages[] = {"Shop Page", "Equipment Page", "Home Page", "Talent Page",
                                         "Modes Page"};
    for (int32_t p = 0; p < 5; ++p) {
        engine::GameObject* page = Node(kPages[p], content->transform());
        Rect(page)->SetSizeDelta(engine::Vector2(1500.0f, 2400.0f));
        Rect(page)->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
        Rect(page)->SetAnchorMax(engine::Vector2(0.0f, 0.5f));
        Rect(page)->SetAnchoredPosition(engine::Vector2(750.0f + 1500.0f * static_cast<float>(p), 0.0f));
        auto* inner = page->AddComponent<ScrollRectNested>();
        inner->horizontal = false;
        inner->parentScrollRect = outer;
        inner->rectManager = pager;
        inner->parentScrollbar = scrollbar;
        engine::GameObject* innerContent = Node("Content", page->transform());
        Rect(innerContent)->SetSizeDelta(engine::Vector2(1500.0f, 3600.0f));
        inner->content = Rect(innerContent);
        pager->childRects.emplace_back(inner);
    }

    engine::GameObject* barObject = Node("Tap Bar", ui);
    Rect(barObject)->SetSizeDelta(engine::Vector2(1500.0f, 120.0f));
    auto* tabs = barObject->AddComponent<TapManager>();
    tabs->horizontalLayout = barObject->AddComponent<engine::HorizontalLayoutGroup>();
    tabs->rectManager = pager;
    static const char* const kTabs[] = {"Shop Tab", "Equipment Tab", "Home Tab", "Talent Tab", "Modes Tab"};
    for (int32_t t = 0; t < 5; ++t) {
        engine::GameObject* tab = Node(kTabs[t], barObject->transform());
        tabs->taps.emplace_back(Rect(tab));
        engine::GameObject* label = Node("Label", tab->transform());
        label->AddComponent<engine::Text>()->text = TableText(ControlLabelKey(kTabs[t]));
        label->SetActive(false);
        tabs->texts.emplace_back(label);
        tabs->icons.emplace_back(Part<engine::Image>("Icon", tab->transform()));
        engine::GameObject* dot = Node("Red Dot", tab->transform());
        dot->AddComponent<engine::Image>();
        dot->SetActive(false);
        tabs->redHighlights.emplace_back(Rect(dot));
        auto* button = tab->AddComponent<engine::Button>();
        button->onClick.AddListener([t] {
            if (TapManager::instance) {
                TapManager::instance->Click_Sound();
                TapManager::instance->MoveTap(t);
            }
        });
    }
    engine::GameObject* sliderObject = Node("Tap Slider", barObject->transform());
    // The handle's slider lies under the tabs, not beside them: the five tabs share the bar's width. It
    // only shows which tab is chosen, and takes no taps from the tabs.
    sliderObject->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    sliderObject->transform()->SetAsFirstSibling();
    auto* sliderGroup = sliderObject->AddComponent<engine::CanvasGroup>();
    sliderGroup->blocksRaycasts = false;
    sliderGroup->interactable = false;
    tabs->tapSlider = sliderObject->AddComponent<engine::Slider>();
    tabs->tapSlider->interactable = false;
    tabs->tapSlider->handleRect = Rect(Node("Handle", sliderObject->transform()));
}

// The chapter select panel: title, five stage buttons with their records and marks, the stage's monsters
// and drops, the difficulty switches and the play button.
void BuildChapterSelect(engine::Transform* ui, LobbyManager& lobby, PopupManager& popups) {
    auto* chapters = Screen<Chapter_Select_Manager>("Chapter Select", ui);
    lobby.chapterSelectManager = chapters;
    chapters->chapter_panel = MakePopup("Chapter Panel", ui, 99);
    popups.chapterSelectPanel = chapters->chapter_panel;
    engine::Transform* panel = chapters->chapter_panel->transform();
    chapters->chapterTitleText = Label("Title", panel);
    chapters->chapterDetailText = Label("Detail", panel);
    chapters->chapter_title_image = Part<engine::Image>("Title Image", panel);
    chapters->chapter_image = Part<engine::Image>("Chapter Picture", panel);
    for (int32_t c = 0; c <= Chapter_Select_Manager::MAX_CHAPTER_IDX; ++c) {
        const std::string n = std::to_string(c + 1);
        chapters->chapter_images.push_back(engine::Sprite::Create("chapter_" + n, 600.0f, 400.0f));
        chapters->ch_on_images.push_back(
            engine::Sprite::Create("chapter_" + n + "_stage_on", 120.0f, 120.0f));
        chapters->ch_off_images.push_back(
            engine::Sprite::Create("chapter_" + n + "_stage_off", 120.0f, 120.0f));
    }
    chapters->mapBackgroundImage = Part<engine::Image>("Map", panel);
    // The map's picture: without art, a soft tint of its name.
    chapters->mapBackgroundImage->sprite = engine::Sprite::Create("chapter_map", 1080.0f, 1920.0f);
    chapters->hardFireEffect = Node("Hell Fire", panel);
    chapters->difficultyButton = {Node("Hell Switch", panel), Node("Normal Switch", panel)};
    chapters->next_chapter_btn = Node("Next Chapter", panel);
    chapters->previous_chapter_btn = Node("Previous Chapter", panel);
    // The stage's monsters in a horizontal scroll list.
    engine::GameObject* monsters = Node("Monsters", panel);
    auto* monsterList = monsters->AddComponent<engine::ScrollRect>();
    monsterList->vertical = false;
    Rect(monsters)->SetSizeDelta(engine::Vector2(400.0f, 150.0f));
    monsterList->content = Rect(Node("Content", monsters->transform()));
    monsterList->content->SetSizeDelta(engine::Vector2(750.0f, 150.0f));
    chapters->content_monsters = monsterList;
    for (int32_t s = 0; s < Chapter_Select_Manager::kStages; ++s) {
        engine::GameObject* stage = Node("Stage " + std::to_string(s + 1), panel);
        chapters->stage_images.emplace_back(stage->AddComponent<engine::Image>());
        chapters->stage_texts.emplace_back(Label("Label", stage->transform()));
        chapters->stage_records.emplace_back(Label("Record", stage->transform()));
        chapters->stage_select_effs.emplace_back(Node("Selected", stage->transform()));
        chapters->stage_monsters.emplace_back(
            Part<engine::Image>("Monster " + std::to_string(s + 1), monsterList->content->transform()));
    }
    chapters->stage_monster_boss = Part<engine::Image>("Boss", panel);
    chapters->stage_scroll_1 = Part<engine::Image>("Scroll 1", panel);
    chapters->stage_scroll_2 = Part<engine::Image>("Scroll 2", panel);
    chapters->scroll_1_explain = chapters->stage_scroll_1->gameObject()->AddComponent<UIButton_Explain>();
    chapters->scroll_2_explain = chapters->stage_scroll_2->gameObject()->AddComponent<UIButton_Explain>();
    chapters->gameStartButtonImage = Part<engine::Image>("Play", panel);
    chapters->boss_name_anim = Node("Boss Name", panel);
    chapters->boss_name = chapters->boss_name_anim->AddComponent<engine::Text>();
    chapters->hero_image = Part<engine::Image>("Hero", panel);
    chapters->hero_grade = Part<engine::Image>("Hero Grade", panel);
    chapters->clear_ticket_btn = Node("Clear Ticket", panel);
    // The stage rewards' marks, the chapter's name-tag claim, the arrows' red lights, the sweep panel's
    // parent.
    for (int32_t s = 0; s < Chapter_Select_Manager::kStages; ++s)
        chapters->stage_rewards.emplace_back(Node("Stage Reward " + std::to_string(s + 1), panel));
    chapters->nametag_panel = Node("Name Tag Reward", panel);
    chapters->nametag_image = Part<engine::Image>("Name Tag", chapters->nametag_panel->transform());
    chapters->redlight_next = Node("Next Red Light", chapters->next_chapter_btn->transform());
    chapters->redlight_previous = Node("Previous Red Light", chapters->previous_chapter_btn->transform());
    chapters->clear_ticket_parent = Node("Clear Ticket Parent", ui)->transform();
    chapters->character_select_parent = MakePopup("Character Select Parent", ui);
}

// The speech bubble's controller: hidden at first, opened by "ExpOn2", closed by "ExpOff".
std::shared_ptr<const engine::AnimatorController> TalkController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("HeroTalk");
        made->AddTrigger("ExpOn2");
        made->AddTrigger("ExpOff");
        engine::AnimatorControllerLayer& layer = made->AddLayer();
        layer.AddState("Off", std::make_shared<engine::AnimationClipInfo>("Off", 0.3f, false));
        layer.AddState("On", std::make_shared<engine::AnimationClipInfo>("On", 0.3f, false));
        layer.defaultState = "Off";
        layer.AddAnyStateTransition("On", {engine::AnimatorCondition::If("ExpOn2")});
        layer.AddAnyStateTransition("Off", {engine::AnimatorCondition::If("ExpOff")});
        return made;
    }();
    return controller;
}

// The captain figure's touches: a touch surface under everything else of the lobby (every control drawn
// over the figure keeps its taps; the captain takes the rest that fall on the figure), the speech bubble
// beside the figure and the hero voice channel, which stays on while the home page is hidden so that the
// summon screens of the other pages can speak.
void BuildCaptainTouch(engine::Transform* ui, engine::Transform* home, LobbyManager& lobby) {
    engine::RectTransform* figure = Rect(lobby.lobby_spine->gameObject());
    // The portrait is a picture only.
    lobby.captain_hero->raycastTarget = false;
    engine::GameObject* surface = Node("Lobby Hero Spine", ui);
    surface->transform()->SetAsFirstSibling();
    engine::RectTransform* area = Rect(surface);
    area->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    area->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    area->SetOffsetMin(engine::Vector2(0.0f, 0.0f));
    area->SetOffsetMax(engine::Vector2(0.0f, 0.0f));
    surface->AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto* captain = surface->AddComponent<LobbyHeroSpineManager>();
    captain->heroGraphic = lobby.lobby_spine;
    captain->myRectTransform = figure;

    engine::GameObject* bubble = Node("Speech Bubble", home);
    Rect(bubble)->SetAnchoredPosition(engine::Vector2(250.0f, 450.0f));
    Rect(bubble)->SetSizeDelta(engine::Vector2(520.0f, 220.0f));
    auto* talk = bubble->AddComponent<engine::Animator>();
    talk->SetRuntimeAnimatorController(TalkController());
    captain->talkAnimator = talk;
    captain->talkText = Label("Ment", bubble->transform());
    bubble->SetActive(false);

    auto* voice = Node("Hero Voice", ui)->AddComponent<engine::AudioSource>();
    voice->playOnAwake = false;
    captain->spineAudioSource = voice;
    lobby.lobbyHeroSpineManager = captain;
}

// The home page's captain, feature buttons and badges, and the energy-advert countdown text.
void BuildHomeButtons(engine::Transform* ui, LobbyManager& lobby) {
    engine::Transform* home = Node("Home", ui)->transform();
    lobby.lobby_canvas = home->gameObject();
    lobby.lobby_spine = Part<SpineFigureLayer>("Captain Figure", home);
    lobby.captain_hero = Part<engine::Image>("Captain Portrait", home);
    BuildCaptainTouch(ui, home, lobby);
    lobby.castleButton = Node("Castle Button", home);
    lobby.castleRedDot = Node("Red Dot", lobby.castleButton->transform());
    lobby.squareButton = Node("Square Button", home);
    lobby.Chat = Node("Chat", home);
    lobby.mystic_cube_button = Node("Mystic Cube Button", home);
    lobby.mystic_highlight = Node("Highlight", lobby.mystic_cube_button->transform());
    lobby.event_highlight = Node("Event Red Dot", home);
    lobby.package_shop_btn = Node("Package Shop Button", home);
    lobby.package_shop_highlight = Node("Highlight", lobby.package_shop_btn->transform());
    lobby.package_alarm = Node("Alarm", lobby.package_shop_btn->transform());
    lobby.crownpass_button = Node("Season Pass Button", home);
    lobby.crownpass_alarm = Node("Alarm", lobby.crownpass_button->transform());
    lobby.crownpass_alarm_ment = Label("Ment", lobby.crownpass_alarm->transform());
    lobby.crownpass_redlight = Node("Red Dot", lobby.crownpass_button->transform());
    lobby.golden_carriage_button = Node("Golden Carriage Button", home);
    lobby.golden_carriage_redlight = Node("Red Dot", lobby.golden_carriage_button->transform());
    lobby.golden_carriage_alarm = Node("Alarm", lobby.golden_carriage_button->transform());
    lobby.package_shop_parent = MakePopup("Package Shop Parent", ui);
    lobby.crownpass_parent = MakePopup("Season Pass Parent", ui);
    lobby.gold_carriage_parent = MakePopup("Golden Carriage Parent", ui);
    lobby.noWeaponPanelParent = Node("Panel Parent", ui)->transform();
    lobby.topWeaponErrorPanel = MakePopup("Tower Weapon Error Panel", ui);
    lobby.topWeaponErrorText = Label("Ment", lobby.topWeaponErrorPanel->transform());
}
// A button under `parent` at `at` (canvas units, centre origin) that calls `click`; with no label of its
// own the window shows its name on it.
engine::Button* PlaceButton(engine::GameObject* object, engine::Vector2 at, engine::Vector2 size,
                            std::function<void()> click) {
    Rect(object)->SetAnchoredPosition(at);
    Rect(object)->SetSizeDelta(size);
    if (!object->GetComponent<engine::Image>()) object->AddComponent<engine::Image>();
    auto* button = object->GetComponent<engine::Button>();
    if (!button) button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    return button;
}

void PlaceLabel(engine::Text* label, engine::Vector2 at, engine::Vector2 size, int32_t fontSize) {
    Rect(label->gameObject())->SetAnchoredPosition(at);
    Rect(label->gameObject())->SetSizeDelta(size);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
}

// The news panel of the lobby's first run: the pick-up, mystic-cube, PvP and chapter banners, the
// hide-for-today check and the close button. No pick-up runs here, so its end date stays in the past
// and its banner hidden.
void BuildNews(engine::Transform* ui) {
    auto* news = Screen<News_Manager>("News", ui);
    news->news_panel = MakePopup("News Panel", ui);
    engine::GameObject* panel = news->news_panel->gameObject();
    Rect(panel)->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    panel->AddComponent<engine::Image>()->color = engine::Color(0.12f, 0.14f, 0.2f, 0.95f);
    engine::Transform* p = panel->transform();
    news->news_pickup = Node("Pickup", p);
    news->pickup_remain = Label("Remain", news->news_pickup->transform());
    news->pickup_detail = Label("Detail", news->news_pickup->transform());
    news->news_mystic_cube = Node("Mystic Cube", p);
    news->mystic_remain = Label("Remain", news->news_mystic_cube->transform());
    // The season banners name their season over its time left.
    Label("Detail", news->news_mystic_cube->transform())->text = TableText("Event_MysticCube");
    news->news_pvp = Node("PvP", p);
    news->pvp_remain = Label("Remain", news->news_pvp->transform());
    Label("Detail", news->news_pvp->transform())->text = TableText("PVP_Title");
    news->news_chapter = Node("Chapter", p);
    news->news_chapter_detail = Label("Detail", news->news_chapter->transform());
    // Each banner a card across the panel, one under the other, its news at a readable size over the
    // card and its remaining time under it.
    engine::GameObject* const banners[] = {news->news_pickup.get(), news->news_mystic_cube.get(),
                                           news->news_pvp.get(), news->news_chapter.get()};
    for (size_t b = 0; b < std::size(banners); ++b) {
        engine::GameObject* banner = banners[b];
        Rect(banner)->SetAnchoredPosition(engine::Vector2(0.0f, 600.0f - 370.0f * static_cast<float>(b)));
        Rect(banner)->SetSizeDelta(engine::Vector2(960.0f, 340.0f));
        auto* card = banner->AddComponent<engine::Image>();
        card->color = engine::Color(0.2f, 0.24f, 0.34f, 1.0f);
        card->raycastTarget = false;
        for (engine::Transform* child : banner->transform()->children()) {
            auto* text = child->gameObject()->GetComponent<engine::Text>();
            if (!text) continue;
            const bool detail = child->gameObject()->name == "Detail";
            PlaceLabel(text, engine::Vector2(0.0f, detail ? 40.0f : -120.0f),
                       engine::Vector2(900.0f, detail ? 240.0f : 70.0f), detail ? 42 : 32);
            text->raycastTarget = false;
        }
    }
    const engine::Ref<News_Manager> ref(news);
    // "Hide for today" with its box at the left: the mark in the box shows while the news is hidden for
    // the rest of the day.
    engine::GameObject* toggle = Node("Once Toggle", p);
    engine::GameObject* box = Node("Box", toggle->transform());
    Rect(box)->SetAnchoredPosition(engine::Vector2(-105.0f, 0.0f));
    Rect(box)->SetSizeDelta(engine::Vector2(64.0f, 64.0f));
    auto* boxFace = box->AddComponent<engine::Image>();
    boxFace->color = engine::Color(0.08f, 0.09f, 0.12f, 1.0f);
    boxFace->raycastTarget = false;
    news->once_check = Node("Check", box->transform());
    Rect(news->once_check.get())->SetSizeDelta(engine::Vector2(44.0f, 44.0f));
    auto* mark = news->once_check->AddComponent<engine::Image>();
    mark->color = engine::Color(0.4f, 0.85f, 0.45f, 1.0f);
    mark->raycastTarget = false;
    news->once_check->SetActive(false);
    auto* onceLabel = Label("Label", toggle->transform());
    onceLabel->text = TableText("UI_Once_Toggle");
    onceLabel->raycastTarget = false;
    PlaceLabel(onceLabel, engine::Vector2(38.0f, 0.0f), engine::Vector2(210.0f, 110.0f), 30);
    onceLabel->color = engine::Color(0.08f, 0.08f, 0.1f, 1.0f);
    PlaceButton(toggle, engine::Vector2(-280.0f, -800.0f), engine::Vector2(300.0f, 120.0f), [ref] {
        if (ref) ref->Once_Check();
    });
    PlaceButton(Node("Close", p), engine::Vector2(300.0f, -800.0f), engine::Vector2(300.0f, 120.0f), [ref] {
        if (ref && ref->news_panel) ref->news_panel->Close();
    });
}

// The controls each click tutorial explains, as many as the tutorial has steps, and the parents its
// effects light up under.
void BuildClickTutorialTargets(LobbyClickTutorialManager& tutorial) {
    engine::Transform* root = tutorial.transform();
    const auto targets = [root](const char* name, int32_t count,
                                std::vector<engine::Ref<engine::RectTransform>>& rects,
                                std::vector<engine::Ref<engine::Transform>>& parents) {
        for (int32_t k = 0; k < count; ++k) {
            engine::GameObject* target = Node(std::string(name) + " " + std::to_string(k), root);
            rects.emplace_back(Rect(target));
            parents.emplace_back(target->transform());
        }
    };
    std::vector<engine::Ref<engine::RectTransform>> none;
    targets("Hero Select", 5, tutorial.heroSelectPanelRect, tutorial.heroSelectEffectsParent);
    targets("Smith", 4, tutorial.smithPanelRect, tutorial.smithEffectsParent);
    targets("Ability", 3, tutorial.abilityPanelRect, tutorial.abilityEffectsParent);
    targets("Event", 6, none, tutorial.eventEffectsParent);
    targets("Skin", 3, tutorial.skinPanelRect, tutorial.skinEffectsParent);
    targets("Tax", 3, tutorial.taxPanelRect, tutorial.taxEffectsParent);
    targets("Chapter", 3, tutorial.chapterPanelRect, tutorial.chapterEffectsParent);
    targets("Captain", 4, none, tutorial.captainEffectsParent);
    targets("PvP", 1, tutorial.pvpPanelRect, tutorial.pvpEffectsParent);
    targets("Raid", 1, none, tutorial.raidEffectsParent);
}

// Where the hub's controls sit on the 1080 x 1920 canvas (centre origin): the top bar across the top,
// the chapter button above the tab bar along the bottom, and the chapter panel over the whole screen
// with its title, chapter arrows, five stage buttons and the play button.
void LayOutHub(engine::Transform* ui, LobbyManager& lobby) {
    if (auto* bar = ui->Find("Upper UI")) {
        Rect(bar->gameObject())->SetAnchoredPosition(engine::Vector2(0.0f, 890.0f));
        Rect(bar->gameObject())->SetSizeDelta(engine::Vector2(1060.0f, 90.0f));
        for (engine::Text* label : bar->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
            label->fontSize = 34;
            label->alignment = engine::TextAnchor::MiddleCenter;
        }
        // Each balance says what it counts above its number (there is no icon art to tell energy from
        // gold); the level reads "Lv." in its own text.
        if (auto* upper = bar->gameObject()->GetComponent<UpperUIManager>()) {
            const std::pair<engine::Text*, const char*> kNamed[] = {
                {upper->energyLabel.get(), "UI_Energy"},
                {upper->goldLabel.get(), "Lobby_Shop_Tap_2"},
                {upper->rubyLabel.get(), "Lobby_Shop_Tap_1"},
                {upper->dailyMissionExpLabel.get(), "Caption_Daily_Points"}};
            for (const auto& [label, key] : kNamed) {
                if (!label) continue;
                NameNumber(label, key);
                // Wide enough for its name, which is longer than the number in most languages.
                auto* element = label->gameObject()->GetComponent<engine::LayoutElement>();
                if (!element) element = label->gameObject()->AddComponent<engine::LayoutElement>();
                element->SetMinWidth(180.0f);
            }
        }
    }
    if (auto* tabs = ui->Find("Tap Bar")) {
        Rect(tabs->gameObject())->SetAnchoredPosition(engine::Vector2(0.0f, -900.0f));
        const float barWidth = 1080.0f;
        Rect(tabs->gameObject())->SetSizeDelta(engine::Vector2(barWidth, 120.0f));
        // The tab bar starts with the home tab (the one the lobby opens on) at twice the others' width,
        // so that the first tab's width w, from which the tab bar takes its sizes, is a sixth of the bar:
        // four tabs of w and the selected one of 2w fill it whichever tab is chosen.
        if (auto* home = tabs->Find("Home Tab")) {
            auto* element = home->gameObject()->GetComponent<engine::LayoutElement>();
            if (!element) element = home->gameObject()->AddComponent<engine::LayoutElement>();
            element->SetFlexibleWidth(2.0f);
        }
        // The selection slider spans four tabs from the bar's left edge: its handle, two tabs wide and one
        // tab in, then lies under the selected tab at each of its values.
        if (auto* slider = tabs->Find("Tap Slider")) {
            engine::RectTransform* rect = Rect(slider->gameObject());
            rect->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
            rect->SetAnchorMax(engine::Vector2(0.0f, 0.5f));
            rect->SetPivot(engine::Vector2(0.0f, 0.5f));
            rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        }
        // The tabs have no icon art yet: each icon is the tab's name, in grey on the other tabs, and the
        // selected tab's own label says the same in bold.
        if (auto* manager = tabs->gameObject()->GetComponent<TapManager>()) {
            const engine::Vector2 nameSize(barWidth / 6.0f - 4.0f, 100.0f);
            manager->originColor = engine::Color(0.6f, 0.6f, 0.6f, 0.0f);
            manager->selectColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
            for (size_t t = 0; t < manager->icons.size(); ++t) {
                engine::Image* icon = manager->icons[t].get();
                Rect(icon->gameObject())->SetSizeDelta(manager->originIconSize);
                icon->color = manager->originColor;
                icon->raycastTarget = false;
                // The name keeps a tab's width whatever size the icon takes.
                auto* name = Label("Name", icon->transform());
                Rect(name->gameObject())->SetSizeDelta(nameSize);
                name->text = t < manager->texts.size() && manager->texts[t]
                                 ? manager->texts[t]->GetComponent<engine::Text>()->text
                                 : std::string();
                name->fontSize = 28;
                name->color = engine::Color(0.2f, 0.22f, 0.28f, 1.0f);
                name->alignment = engine::TextAnchor::MiddleCenter;
                name->raycastTarget = false;
                auto* look = name->gameObject()->AddComponent<TabNameLook>();
                look->name = name;
                if (t < manager->texts.size()) look->label = manager->texts[t];
            }
            for (const auto& label : manager->texts) {
                if (auto* text = label->GetComponent<engine::Text>()) {
                    text->fontSize = 28;
                    text->fontStyle = engine::FontStyle::Bold;
                    text->raycastTarget = false;
                    text->color = engine::Color(0.1f, 0.1f, 0.15f, 1.0f);
                    text->alignment = engine::TextAnchor::MiddleCenter;
                    Rect(label.get())->SetSizeDelta(engine::Vector2(300.0f, 100.0f));
                }
            }
            // A red dot sits at its tab's upper right corner, small enough to leave the name free.
            manager->originRedSize = engine::Vector2(26.0f, 26.0f);
            manager->selectRedSize = engine::Vector2(30.0f, 30.0f);
            for (const auto& dot : manager->redHighlights) {
                dot->SetAnchorMin(engine::Vector2(1.0f, 1.0f));
                dot->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
                dot->SetSizeDelta(manager->originRedSize);
                dot->SetAnchoredPosition(engine::Vector2(-22.0f, -22.0f));
                if (auto* image = dot->GetComponent<engine::Image>()) image->raycastTarget = false;
                if (auto* image = dot->GetComponent<engine::Image>())
                    image->color = engine::Color(0.9f, 0.15f, 0.1f, 1.0f);
            }
        }
        for (int32_t t = 0; t < tabs->childCount(); ++t) {
            engine::GameObject* tab = tabs->GetChild(t)->gameObject();
            if (tab->GetComponent<engine::Button>() && !tab->GetComponent<engine::Image>()) {
                tab->AddComponent<engine::Image>()->color = engine::Color(0.75f, 0.8f, 0.88f, 1.0f);
            }
        }
    }

    Chapter_Select_Manager* chapters = lobby.chapterSelectManager.get();
    const engine::Ref<Chapter_Select_Manager> ref(chapters);
    PlaceButton(Node("Chapter Button", lobby.lobby_canvas->transform()), engine::Vector2(0.0f, -560.0f),
                engine::Vector2(480.0f, 160.0f), [ref] {
                    if (ref) ref->Open_Chapter_Panel();
                });

    engine::GameObject* panel = chapters->chapter_panel->gameObject();
    Rect(panel)->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    panel->AddComponent<engine::Image>()->color = engine::Color(0.16f, 0.2f, 0.27f, 1.0f);
    PlaceLabel(chapters->chapterTitleText.get(), engine::Vector2(0.0f, 760.0f),
               engine::Vector2(700.0f, 90.0f), 48);
    PlaceLabel(chapters->chapterDetailText.get(), engine::Vector2(0.0f, 670.0f),
               engine::Vector2(900.0f, 70.0f), 32);
    PlaceButton(chapters->previous_chapter_btn.get(), engine::Vector2(-440.0f, 760.0f),
                engine::Vector2(160.0f, 110.0f), [ref] {
                    if (ref) ref->Click_Prev();
                });
    PlaceButton(chapters->next_chapter_btn.get(), engine::Vector2(440.0f, 760.0f),
                engine::Vector2(160.0f, 110.0f), [ref] {
                    if (ref) ref->Click_Next();
                });
    for (int32_t s = 0; s < static_cast<int32_t>(chapters->stage_images.size()); ++s) {
        engine::GameObject* stage = chapters->stage_images[static_cast<size_t>(s)]->gameObject();
        PlaceButton(stage, engine::Vector2(0.0f, 420.0f - 140.0f * static_cast<float>(s)),
                    engine::Vector2(620.0f, 120.0f), [ref, s] {
                        if (ref) ref->Click_Stage(s);
                    });
        PlaceLabel(chapters->stage_texts[static_cast<size_t>(s)].get(), engine::Vector2(-120.0f, 0.0f),
                   engine::Vector2(340.0f, 100.0f), 36);
        PlaceLabel(chapters->stage_records[static_cast<size_t>(s)].get(), engine::Vector2(180.0f, 0.0f),
                   engine::Vector2(240.0f, 100.0f), 30);
        chapters->stage_texts[static_cast<size_t>(s)]->color = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
        chapters->stage_records[static_cast<size_t>(s)]->color = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
    }
    // The stage's pictures each have a place of their own under the stage buttons (unplaced, they lay
    // over the fourth stage's button): the map behind everything, the chapter's pictures by its title,
    // the monsters' strip with the boss at its right and the stage's scrolls at its left, the hero who
    // plays over the play button.
    {
        engine::RectTransform* map = Rect(chapters->mapBackgroundImage->gameObject());
        map->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        map->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        map->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        map->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        map->transform()->SetAsFirstSibling();
        chapters->mapBackgroundImage->raycastTarget = false;
        const struct {
            engine::GameObject* part;
            engine::Vector2 at;
            engine::Vector2 size;
        } kPictures[] = {
            {chapters->chapter_title_image->gameObject(), engine::Vector2(0.0f, 760.0f),
             engine::Vector2(700.0f, 90.0f)},
            {chapters->chapter_image->gameObject(), engine::Vector2(0.0f, 560.0f),
             engine::Vector2(600.0f, 130.0f)},
            {chapters->content_monsters->gameObject(), engine::Vector2(0.0f, -300.0f),
             engine::Vector2(640.0f, 130.0f)},
            {chapters->stage_monster_boss->gameObject(), engine::Vector2(420.0f, -300.0f),
             engine::Vector2(130.0f, 130.0f)},
            {chapters->stage_scroll_1->gameObject(), engine::Vector2(-460.0f, -300.0f),
             engine::Vector2(100.0f, 100.0f)},
            {chapters->stage_scroll_2->gameObject(), engine::Vector2(-380.0f, -420.0f),
             engine::Vector2(100.0f, 100.0f)},
            {chapters->hero_image->gameObject(), engine::Vector2(-60.0f, -420.0f),
             engine::Vector2(100.0f, 100.0f)},
            {chapters->hero_grade->gameObject(), engine::Vector2(60.0f, -420.0f),
             engine::Vector2(80.0f, 80.0f)},
        };
        for (const auto& picture : kPictures) {
            Rect(picture.part)->SetAnchoredPosition(picture.at);
            Rect(picture.part)->SetSizeDelta(picture.size);
        }
        // The title's picture lies behind the title.
        chapters->chapter_title_image->transform()->SetSiblingIndex(
            chapters->chapterTitleText->transform()->GetSiblingIndex());
        chapters->chapter_title_image->raycastTarget = false;
        chapters->chapter_image->raycastTarget = false;
    }
    PlaceButton(chapters->gameStartButtonImage->gameObject(), engine::Vector2(0.0f, -560.0f),
                engine::Vector2(480.0f, 160.0f), [ref] {
                    if (ref) ref->LoadSelectedChapter();
                });
    // The close button at the lower right, clear of the top bar that lies over the panel's top.
    PlaceButton(Node("Close", panel->transform()), engine::Vector2(400.0f, -730.0f),
                engine::Vector2(200.0f, 110.0f), [ref] {
                    if (ref) ref->Close_Chapter_Panel();
                });
    // The sweep of the selected stage, the stages' reward claims and the chapter's name-tag claim, beside
    // the stage buttons and the play button.
    PlaceButton(chapters->clear_ticket_btn.get(), engine::Vector2(400.0f, -560.0f),
                engine::Vector2(200.0f, 140.0f), [ref] {
                    if (ref) ref->Open_Clear_Ticket();
                });
    for (int32_t s = 0; s < static_cast<int32_t>(chapters->stage_rewards.size()); ++s) {
        PlaceButton(chapters->stage_rewards[static_cast<size_t>(s)].get(),
                    // Beside its stage's button, wide enough for its label on one line.
                    engine::Vector2(425.0f, 420.0f - 140.0f * static_cast<float>(s)),
                    engine::Vector2(190.0f, 100.0f), [ref, s] {
                        if (ref) ref->Get_Reward(s);
                    });
    }
    // Against the screen's left edge, wide enough that its label reads on one line.
    PlaceButton(chapters->nametag_panel.get(), engine::Vector2(-418.0f, -560.0f),
                engine::Vector2(232.0f, 140.0f), [ref] {
                    if (ref) ref->Get_Chapter_Nametag();
                });

    // ---- the bag ----
    // The bag's cells in a grid of five columns, each on a place of its own (the first-lobby tutorial lays
    // its copies over the first cells and the new armor's cell).
    if (lobby.inven && lobby.inven->invenSizeFitter) {
        engine::RectTransform* bag = lobby.inven->invenSizeFitter.get();
        bag->SetAnchoredPosition(engine::Vector2(0.0f, -100.0f));
        bag->SetSizeDelta(engine::Vector2(1000.0f, 1200.0f));
        auto* grid = bag->gameObject()->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = engine::Vector2(180.0f, 180.0f);
        grid->spacing = engine::Vector2(20.0f, 20.0f);
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 5;
        // The item information's buttons along its foot, each on a place of its own.
        // They are drawn, so that a finger finds them, and lie inside the popup's foot.
        const auto place = [](engine::GameObject* button, engine::Vector2 at) {
            if (!button) return;
            Rect(button)->SetAnchoredPosition(at);
            Rect(button)->SetSizeDelta(engine::Vector2(300.0f, 120.0f));
            if (!button->GetComponent<engine::Graphic>()) button->AddComponent<engine::Image>();
        };
        place(lobby.inven->equipButton.get(), engine::Vector2(200.0f, -560.0f));
        place(lobby.inven->unequipButton.get(), engine::Vector2(200.0f, -560.0f));
        if (lobby.inven->levelUpButton)
            place(lobby.inven->levelUpButton->gameObject(), engine::Vector2(-200.0f, -560.0f));
    }

    // ---- castle entry ----
    // The castle button leaves for the castle hub through the options' scene change.
    PlaceButton(lobby.castleButton.get(), engine::Vector2(-400.0f, 525.0f), engine::Vector2(200.0f, 110.0f),
                [] {
                    if (auto* options = engine::FindObjectOfType<OptionManager>(true)) options->TARNHALL();
                });
    // ---- plaza entry ----
    // The plaza button fills the avatar record and joins a plaza room, which loads the plaza.
    PlaceButton(lobby.squareButton.get(), engine::Vector2(400.0f, 525.0f), engine::Vector2(200.0f, 110.0f),
                [manager = &lobby] { manager->TouchSquareButton(); });
    // ---- offers and seasons ----
    // A row under the top bar: the package shop, the season pass, the golden carriage and the mystic
    // cube, each opening its screen.
    const struct {
        engine::GameObject* button;
        std::function<void()> click;
    } kOffers[] = {
        {lobby.package_shop_btn.get(), [manager = &lobby] { manager->TouchPackageShopButton(); }},
        {lobby.crownpass_button.get(), [manager = &lobby] { manager->TouchCrownPassButton(); }},
        {lobby.golden_carriage_button.get(), [manager = &lobby] { manager->Open_Golden_Carriage(); }},
        {lobby.mystic_cube_button.get(),
         [manager = &lobby] {
             if (manager->shopManager) manager->shopManager->Open_Mystic_Cube();
         }},
    };
    for (size_t b = 0; b < std::size(kOffers); ++b) {
        engine::GameObject* button = kOffers[b].button;
        if (!button) continue;
        PlaceButton(button, engine::Vector2(-390.0f + 260.0f * static_cast<float>(b), 690.0f),
                    engine::Vector2(240.0f, 90.0f), kOffers[b].click);
        // The season pass's alarm holds a countdown text; the button still says what it is.
        LabelControl(*button);
    }
    // Each alarm is a bubble under its button: the season pass's says which of today's pass rewards wait,
    // the package shop's and the golden carriage's that they have something new.
    const struct {
        engine::GameObject* alarm;
        const char* key;  // none: the owner writes the text
    } kAlarms[] = {
        {lobby.crownpass_alarm.get(), nullptr},
        {lobby.package_alarm.get(), "UI_Package_Alarm"},
        {lobby.golden_carriage_alarm.get(), "UI_Golden_Carriage_Alarm"},
    };
    for (const auto& a : kAlarms) {
        if (!a.alarm) continue;
        // A thin bubble hanging from the button's foot, clear of the castle and plaza buttons under it.
        // The season pass's longer words take three lines: its bubble hangs lower, where no button lies
        // under it.
        const float height = a.key ? 64.0f : 96.0f;
        Rect(a.alarm)->SetAnchoredPosition(engine::Vector2(0.0f, -76.0f - (height - 64.0f) * 0.5f));
        Rect(a.alarm)->SetSizeDelta(engine::Vector2(250.0f, height));
        auto* bubble = a.alarm->AddComponent<engine::Image>();
        bubble->color = engine::Color(0.98f, 0.9f, 0.55f, 1.0f);
        bubble->raycastTarget = false;
        engine::Text* ment = a.key ? Label("Ment", a.alarm->transform()) : lobby.crownpass_alarm_ment.get();
        if (!ment) continue;
        if (a.key) ment->text = TableText(a.key);
        PlaceLabel(ment, engine::Vector2::zero, engine::Vector2(246.0f, height), 26);
        ment->lineSpacing = 0.9f;
        ment->color = engine::Color(0.1f, 0.1f, 0.15f, 1.0f);
        ment->raycastTarget = false;
    }
}
// Gives a control with nothing to draw a face, so that it is seen and takes taps.
void GiveFace(engine::GameObject* control) {
    if (control && !control->GetComponent<engine::Graphic>()) control->AddComponent<engine::Image>();
}

// The equipment page: the hero's summary and equip cells above the bag, the bag's buttons under it.
void LayOutEquipmentPage(Inventory& inventory) {
    engine::Transform* page = inventory.transform();
    const auto place = [page](const char* path, engine::Vector2 at,
                              engine::Vector2 size) -> engine::GameObject* {
        engine::Transform* found = page->Find(path);
        if (!found) return nullptr;
        Rect(found->gameObject())->SetAnchoredPosition(at);
        Rect(found->gameObject())->SetSizeDelta(size);
        return found->gameObject();
    };
    if (engine::GameObject* summary =
            place("Hero Summary", engine::Vector2(85.0f, 760.0f), engine::Vector2(830.0f, 150.0f))) {
        // The hero's names along the summary's top (whole, in boxes wide enough for them), its grade at
        // the left, and its level, health, attack and combat power in a row under the names.
        const struct {
            const char* part;
            engine::Vector2 at;
            engine::Vector2 size;
            int32_t fontSize;
        } kParts[] = {{"Grade", {-370.0f, 0.0f}, {70.0f, 70.0f}, 0},
                      {"First Name", {-200.0f, 38.0f}, {240.0f, 60.0f}, 32},
                      {"Name", {140.0f, 38.0f}, {420.0f, 60.0f}, 32},
                      {"Hero Level", {-260.0f, -35.0f}, {140.0f, 80.0f}, 30},
                      {"Max HP", {-90.0f, -35.0f}, {190.0f, 80.0f}, 30},
                      {"Hero Attack", {105.0f, -35.0f}, {190.0f, 80.0f}, 30},
                      {"Combat", {310.0f, -35.0f}, {210.0f, 80.0f}, 30}};
        for (const auto& p : kParts) {
            engine::Transform* part = summary->transform()->Find(p.part);
            if (!part) continue;
            Rect(part->gameObject())->SetAnchoredPosition(p.at);
            Rect(part->gameObject())->SetSizeDelta(p.size);
            if (auto* text = part->gameObject()->GetComponent<engine::Text>()) {
                text->fontSize = p.fontSize;
                text->alignment = engine::TextAnchor::MiddleCenter;
                text->raycastTarget = false;
            }
        }
        // Each number of the row says what it is above it.
        const std::pair<engine::Text*, const char*> kNamed[] = {
            {inventory.heroLevelText.get(), "UI_Level_Title"},
            {inventory.maxHpText.get(), "Caption_HP"},
            {inventory.damageText.get(), "Caption_Attack"},
            {inventory.combatText.get(), "Caption_Combat"}};
        for (const auto& [label, key] : kNamed) {
            if (label) NameNumber(label, key);
        }
        LayOutPage(summary, engine::Vector2(830.0f, 150.0f));
    }
    place("Equip Slots", engine::Vector2(0.0f, 590.0f), engine::Vector2(1000.0f, 170.0f));
    for (size_t s = 0; s < inventory.equipSlots.size(); ++s) {
        if (!inventory.equipSlots[s]) continue;
        Rect(inventory.equipSlots[s]->gameObject())
            ->SetAnchoredPosition(engine::Vector2(-415.0f + 166.0f * static_cast<float>(s), 0.0f));
        Rect(inventory.equipSlots[s]->gameObject())->SetSizeDelta(engine::Vector2(150.0f, 150.0f));
    }
    // The hero page opens from the button beside the hero's summary.
    engine::GameObject* heroPage = Node("Hero Page Button", page);
    Rect(heroPage)->SetAnchoredPosition(engine::Vector2(-430.0f, 760.0f));
    Rect(heroPage)->SetSizeDelta(engine::Vector2(150.0f, 130.0f));
    heroPage->AddComponent<engine::Image>();
    heroPage->AddComponent<engine::Button>()->onClick.AddListener([] {
        if (LobbyManager::instance && LobbyManager::instance->characterSelectManager)
            LobbyManager::instance->characterSelectManager->TouchCharacterChangeButton();
    });
    const char* const kButtons[] = {"Page Left", "Sort", "Smithy", "Page Right"};
    for (int32_t b = 0; b < 4; ++b) {
        GiveFace(place(kButtons[b], engine::Vector2(-390.0f + 260.0f * static_cast<float>(b), -775.0f),
                       engine::Vector2(240.0f, 100.0f)));
    }
}

// The shop page: its five category names along the top, each category's page under them, the whole
// width of the screen (the home screen's own buttons are not shown on it).
constexpr float kShopTabsY = 690.0f;
constexpr engine::Vector2 kShopPageAt{0.0f, -110.0f};
constexpr engine::Vector2 kShopPageSize{1040.0f, 1380.0f};

void LayOutShopPage(engine::Transform* ui) {
    engine::Transform* shop = ui->Find("Shop");
    if (!shop) return;
    const char* const kTabs[] = {"Box Tab", "Ruby Tab", "Gold Tab", "Diamond Tab", "Hero Tab"};
    const char* const kPages[] = {"Box Page", "Ruby Page", "Gold Page", "Diamond Page", "Hero Page"};
    auto* manager = shop->gameObject()->GetComponent<ShopManager>();
    for (int32_t c = 0; c < 5; ++c) {
        // Under the options button's row, so that neither lies over the other.
        const engine::Vector2 at(-416.0f + 208.0f * static_cast<float>(c), kShopTabsY);
        if (engine::Transform* tab = shop->Find(kTabs[c])) {
            // The category's button lies under its name, which the shop greys out on the other categories.
            engine::GameObject* button = Node("Category Button", shop);
            button->transform()->SetSiblingIndex(tab->GetSiblingIndex());
            Rect(button)->SetAnchoredPosition(at);
            Rect(button)->SetSizeDelta(engine::Vector2(200.0f, 90.0f));
            auto* face = button->AddComponent<engine::Image>();
            face->color = engine::Color(0.24f, 0.28f, 0.38f, 1.0f);
            // The tab's art under its name.
            face->sprite = engine::Sprite::Create("shop_category_tab", 200.0f, 90.0f);
            const engine::Ref<ShopManager> ref(manager);
            button->AddComponent<engine::Button>()->onClick.AddListener([ref, c] {
                if (ref) ref->Tap_Category(c);
            });
            Rect(tab->gameObject())->SetAnchoredPosition(at);
            Rect(tab->gameObject())->SetSizeDelta(engine::Vector2(200.0f, 90.0f));
            if (auto* text = tab->gameObject()->GetComponent<engine::Text>()) {
                text->text = TableText("UI_Shop_Category_" + std::to_string(c));
                text->fontSize = 30;
                text->alignment = engine::TextAnchor::MiddleCenter;
                text->raycastTarget = false;
            }
        }
        engine::Transform* page = shop->Find(kPages[c]);
        if (!page) continue;
        Rect(page->gameObject())->SetAnchoredPosition(kShopPageAt);
        Rect(page->gameObject())->SetSizeDelta(kShopPageSize);
        LayOutPage(page->gameObject(), kShopPageSize);
    }
    // The box page's adverts read at a phone's size; the shop opens on its boxes.
    for (const char* advert :
         {"Box Page/Gold Advert Box", "Box Page/Ruby Advert Box", "Box Page/Card Advert Box"}) {
        engine::Transform* row = shop->Find(advert);
        if (!row) continue;
        Rect(row->gameObject())->SetSizeDelta(engine::Vector2(1000.0f, 70.0f));
        for (engine::Text* text : row->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
            Rect(text->gameObject())->SetSizeDelta(engine::Vector2(1000.0f, 70.0f));
            text->fontSize = 28;
            text->alignment = engine::TextAnchor::MiddleCenter;
        }
    }
    // The two daily goods are cards of their own: their name, and under it the time left or the word
    // the shop writes once they are taken.
    const struct {
        const char* path;
        const char* key;
    } kDailyGoods[] = {{"Box Page/Daily Ruby", "UI_Daily_Ruby"},
                       {"Box Page/Daily Diamond", "UI_Daily_Diamond"}};
    for (const auto& goods : kDailyGoods) {
        engine::Transform* card = shop->Find(goods.path);
        if (!card) continue;
        Rect(card->gameObject())->SetSizeDelta(engine::Vector2(1000.0f, 130.0f));
        if (!card->gameObject()->GetComponent<engine::Image>())
            card->gameObject()->AddComponent<engine::Image>()->color =
                engine::Color(0.22f, 0.26f, 0.36f, 1.0f);
        engine::Text* name = Label("Name", card);
        name->text = TableText(goods.key);
        name->raycastTarget = false;
        PlaceLabel(name, engine::Vector2(0.0f, 25.0f), engine::Vector2(960.0f, 56.0f), 34);
        if (engine::Transform* remain = card->Find("Remain")) {
            if (auto* text = remain->gameObject()->GetComponent<engine::Text>())
                PlaceLabel(text, engine::Vector2(0.0f, -32.0f), engine::Vector2(960.0f, 44.0f), 26);
        }
    }
    // The hero category's new mark at its name's corner.
    if (engine::Transform* mark = shop->Find("Hero Tab New")) {
        Rect(mark->gameObject())->SetAnchoredPosition(engine::Vector2(500.0f, kShopTabsY + 35.0f));
        Rect(mark->gameObject())->SetSizeDelta(engine::Vector2(28.0f, 28.0f));
    }
    if (manager) manager->Tap_Category(0);
}

// The home screen's right column of event buttons, against the screen's right edge: wide enough that each
// button's label reads on one line or wraps in a box a player reads, and its longest word ("Energiegeschenk")
// fits whole at the smallest readable size.
constexpr float kRightColumnWidth = 280.0f;
constexpr float kRightColumnX = 540.0f - 4.0f - kRightColumnWidth * 0.5f;

// Each lobby page shows its own screens: the shop, the equipment, the home screen, the talents and
// mastery (the content modes lie on the pager's own fifth page), laid out over the room between the top
// bar and the tab bar.
void PutScreensOnPages(engine::Transform* ui, LobbyManager& lobby) {
    auto* pages = Node("Lobby Pages", ui)->AddComponent<LobbyPages>();
    const auto put = [&](int32_t page, const char* name, engine::Vector2 at, engine::Vector2 room) {
        engine::Transform* screen = ui->Find(name);
        if (!screen) return;
        if (room.x > 0.0f) {
            Rect(screen->gameObject())->SetAnchoredPosition(at);
            LayOutPage(screen->gameObject(), room);
        }
        pages->Add(page, screen->gameObject());
    };
    LayOutShopPage(ui);
    put(0, "Shop", engine::Vector2::zero, engine::Vector2::zero);
    if (lobby.inven) {
        LayOutEquipmentPage(*lobby.inven);
        pages->Add(1, lobby.inven->gameObject());
        // The hero page's popups open over the equipment page: it goes under them.
        if (engine::Transform* heroes = ui->Find("Character Select"))
            lobby.inven->transform()->SetSiblingIndex(heroes->GetSiblingIndex() + 1);
        // The smithy's windows open over the equipment page: right after it, in the order they were made.
        const char* const kSmithy[] = {"Fusion Window",     "Fusion Result",      "Fusion Description",
                                       "Show Option Panel", "Item Option Change", "Compare Panel"};
        for (size_t k = std::size(kSmithy); k-- > 0;) {
            engine::Transform* window = ui->Find(kSmithy[k]);
            if (!window) continue;
            window->SetAsLastSibling();
            window->SetSiblingIndex(lobby.inven->transform()->GetSiblingIndex() + 1);
        }
    }
    put(1, "Character Select", engine::Vector2::zero, engine::Vector2::zero);
    pages->Add(LobbyPages::kHomePage, lobby.lobby_canvas.get());
    pages->homeScreen = lobby.lobby_canvas;
    // The home screen's menus: the player's own buttons down the left side, the events' down the right.
    // The new-player board's icon and its follow-up board's (only one is shown, while its board runs) at
    // the foot of the column.
    const char* const kLeft[] = {"Profile Button",       "Friend Button", "Chat/Chat Button",
                                 "Home/Missions Button", "Mail Button",   "Tax Button",
                                 "New Player Icon",      "Follow-up Icon"};
    for (size_t b = 0; b < std::size(kLeft); ++b) {
        engine::Transform* button = ui->Find(kLeft[b]);
        if (!button) continue;
        const float row = static_cast<float>(b);
        // Wide enough for the longest label at its full size ("Missions" would otherwise break).
        Rect(button->gameObject())
            ->SetAnchoredPosition(engine::Vector2(-438.0f, b < 6 ? 400.0f - 125.0f * row : -600.0f));
        Rect(button->gameObject())->SetSizeDelta(engine::Vector2(196.0f, 105.0f));
        GiveFace(button->gameObject());
    }
    const struct {
        const char* path;
        engine::Vector2 at;
        engine::Vector2 size;
    } kRight[] = {
        {"Event Hub/Right Icons", engine::Vector2(kRightColumnX, 150.0f),
         engine::Vector2(kRightColumnWidth, 500.0f)},
        {"Special Icon", engine::Vector2(kRightColumnX, -170.0f), engine::Vector2(kRightColumnWidth, 110.0f)},
        {"Event Shop", engine::Vector2(kRightColumnX, -350.0f), engine::Vector2(kRightColumnWidth, 230.0f)},
        {"Side Story Button", engine::Vector2(kRightColumnX, -530.0f),
         engine::Vector2(kRightColumnWidth, 100.0f)},
        {"Dungeon Story Button", engine::Vector2(kRightColumnX, -680.0f),
         engine::Vector2(kRightColumnWidth, 110.0f)},
    };
    // The event icons' column moves to (434, 0) from its anchor when no banner shows: its anchor is the
    // point of the hub that puts it there at the column's place, so that it stands in the same column,
    // at its full width, with or without banners.
    if (engine::Transform* hub = ui->Find("Event Hub")) {
        const engine::Rect hubRect = Rect(hub->gameObject())->rect();
        engine::Transform* icons = hub->Find("Right Icons");
        if (icons && hubRect.width > 0.0f && hubRect.height > 0.0f) {
            const engine::Vector2 resting(434.0f, 0.0f);
            const engine::Vector2 place(kRightColumnX, 150.0f);
            const engine::Vector2 anchor(0.5f + (place.x - resting.x) / hubRect.width,
                                         0.5f + (place.y - resting.y) / hubRect.height);
            Rect(icons->gameObject())->SetAnchorMin(anchor);
            Rect(icons->gameObject())->SetAnchorMax(anchor);
        }
    }
    for (const auto& r : kRight) {
        engine::Transform* part = ui->Find(r.path);
        if (!part) continue;
        const bool eventIcons = std::string_view(r.path) == "Event Hub/Right Icons";
        Rect(part->gameObject())->SetAnchoredPosition(eventIcons ? engine::Vector2(434.0f, 0.0f) : r.at);
        Rect(part->gameObject())->SetSizeDelta(r.size);
        // A popup of a column's host (the event shop's confirmation) is a window at the screen's centre,
        // not squeezed into the host's place in the column.
        for (engine::Transform* child : part->children()) {
            if (child->gameObject()->GetComponent<PopupFade>())
                Put(child->gameObject(), engine::Vector2(-r.at.x, -r.at.y), kPopupSize);
        }
        LayOutPage(part->gameObject(), r.size);
    }
    // The special attendance board's opener fills its icon, and the event shop's two packs share theirs,
    // each as large as the column's other buttons, so that their labels read whole.
    const struct {
        const char* path;
        engine::Vector2 at;
    } kIconButtons[] = {
        {"Special Icon/Special Attendance Button", engine::Vector2(0.0f, 0.0f)},
        {"Event Shop/Event Pack Large", engine::Vector2(0.0f, 58.0f)},
        {"Event Shop/Event Pack Small", engine::Vector2(0.0f, -58.0f)},
    };
    for (const auto& b : kIconButtons) {
        engine::Transform* button = ui->Find(b.path);
        if (!button) continue;
        Rect(button->gameObject())->SetAnchoredPosition(b.at);
        Rect(button->gameObject())->SetSizeDelta(engine::Vector2(kRightColumnWidth, 106.0f));
    }
    // These lie under every panel and popup of the lobby: right after the home screen.
    const int32_t homeIndex = lobby.lobby_canvas->transform()->GetSiblingIndex();
    for (const char* name : {"Profile Button", "Friend Button", "Chat", "Mail Button", "Tax Button",
                             "Event Hub", "Special Icon", "Event Shop", "Options Button", "Side Story Button",
                             "Dungeon Story Button", "New Player Icon", "Follow-up Icon"}) {
        engine::Transform* screen = ui->Find(name);
        if (!screen) continue;
        pages->Add(LobbyPages::kHomePage, screen->gameObject());
        screen->SetSiblingIndex(homeIndex + 1);
    }
    // The event hub's window and then the cube screen open over the home screen's menus (which would
    // otherwise show through them and take their taps), under the top bar and the tab bar.
    int32_t lastMenu = homeIndex;
    for (const char* name :
         {"Profile Button", "Friend Button", "Chat", "Mail Button", "Tax Button", "Event Hub", "Special Icon",
          "Event Shop", "Options Button", "Side Story Button", "Dungeon Story Button"}) {
        if (engine::Transform* screen = ui->Find(name))
            lastMenu = std::max(lastMenu, screen->GetSiblingIndex());
    }
    for (const char* name : {"Event Hub"}) {
        engine::Transform* screen = ui->Find(name);
        if (!screen) continue;
        const int32_t at = screen->GetSiblingIndex();
        screen->SetSiblingIndex(at < lastMenu ? lastMenu : lastMenu + 1);
        lastMenu = screen->GetSiblingIndex();
    }
    // The cube screen and the new-player boards cover the whole screen, the top bar and the tab bar too,
    // as the other full screens do: they go over the bars (which would otherwise draw over them and take
    // their taps), under the popups that open over them.
    int32_t lastBar = lastMenu;
    for (const char* name : {"Upper UI", "Tap Bar"}) {
        if (engine::Transform* bar = ui->Find(name)) lastBar = std::max(lastBar, bar->GetSiblingIndex());
    }
    for (const char* name : {"Mystic Cube Parent", "New Player Board"}) {
        engine::Transform* screen = ui->Find(name);
        if (!screen) continue;
        const int32_t at = screen->GetSiblingIndex();
        screen->SetSiblingIndex(at < lastBar ? lastBar : lastBar + 1);
        lastBar = screen->GetSiblingIndex();
    }
    // The captain stands in the middle of the home screen, a figure without art.
    if (lobby.captain_hero) {
        Rect(lobby.captain_hero->gameObject())->SetAnchoredPosition(engine::Vector2(0.0f, 60.0f));
        Rect(lobby.captain_hero->gameObject())->SetSizeDelta(engine::Vector2(340.0f, 560.0f));
        lobby.captain_hero->color = engine::Color(0.42f, 0.46f, 0.6f, 1.0f);
    }
    // The event modes' red dot marks the tab of the content-mode page, where they are entered.
    if (engine::Transform* dot = ui->Find("Home/Event Red Dot")) {
        if (engine::Transform* tab = ui->Find("Tap Bar/Modes Tab")) dot->SetParent(tab, false);
        if (!dot->gameObject()->GetComponent<engine::Image>())
            dot->gameObject()->AddComponent<engine::Image>();
    }
    // Red dots: a small mark at the upper right corner of what they mark, leaving its label free.
    std::vector<engine::Transform*> open{ui};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        for (engine::Transform* child : t->children()) open.push_back(child);
        engine::GameObject* go = t->gameObject();
        const bool dot = go->name == "Red Dot" || go->name == "Dot" || go->name == "Event Red Dot" ||
                         go->name == "Fusion Red Dot";
        engine::RectTransform* rect = Rect(go);
        if (!dot || !rect || rect->sizeDelta() != engine::Vector2(100.0f, 100.0f)) continue;
        rect->SetAnchorMin(engine::Vector2(1.0f, 1.0f));
        rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        rect->SetSizeDelta(engine::Vector2(28.0f, 28.0f));
        rect->SetAnchoredPosition(engine::Vector2(-16.0f, -16.0f));
        // A hidden dot is shown by its owner when there is something to mark; one shown from the start
        // without a picture stays unseen, as before.
        auto* image = go->GetComponent<engine::Image>();
        if (!image && go->activeSelf()) continue;
        if (!image) image = go->AddComponent<engine::Image>();
        image->color = engine::Color(0.9f, 0.15f, 0.1f, 1.0f);
        image->raycastTarget = false;
    }
    if (engine::Transform* exp = ui->Find("Upper UI/Exp")) {
        if (auto* bar = exp->gameObject()->GetComponent<engine::Image>())
            bar->color = engine::Color(0.35f, 0.75f, 0.95f, 1.0f);
    }
    // The neighbouring event's icon has no event behind it here: it stays out of sight.
    if (engine::Transform* icon = ui->Find("Event Icon")) pages->Add(LobbyPages::kNoPage, icon->gameObject());
    // The talents above the mastery.
    put(3, "Ability", engine::Vector2(0.0f, 400.0f), engine::Vector2(1040.0f, 820.0f));
    put(3, "Mastery", engine::Vector2(0.0f, -420.0f), engine::Vector2(1040.0f, 780.0f));
}
}  // namespace

void RegisterLobbyScene() {
    engine::RegisterScene("Lobby", [] {
        engine::Transform* ui = engine::Canvas::CreateScreenCanvas("Canvas")->transform();
        PopupManager* popups = AddSceneServices(ui, true);

        auto* lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
        lobby->characterSelectManager = BuildHeroPage(ui);
        lobby->inven = BuildInventoryPanel(ui);
        BuildSmithy(ui, *lobby->inven);
        lobby->compare_item_manager = BuildCompareItems(ui);
        lobby->lobbyTutorialManager = Screen<LobbyTutorialManager>("Lobby Tutorial", ui);
        lobby->lobbyClickTutorialManager = Screen<LobbyClickTutorialManager>("Lobby Click Tutorial", ui);
        // The click tutorials' panel goes over the whole lobby; the captain tutorial uses the profile
        // screen's captain change, which the captain figure follows.
        lobby->lobbyClickTutorialManager->panelParent = ui;
        {
            auto* profile = Screen<Lobby_Info_Manager>("User Info", ui);
            lobby->lobbyClickTutorialManager->info_manager = profile;
            lobby->user_info_manager = profile;
            BuildProfileAndFriends(ui, *profile);
            BuildLobbyChat(ui);
            profile->onCaptainChanged = [](int32_t hero, int32_t skin) {
                LobbyManager* hub = LobbyManager::instance;
                if (!hub) return;
                hub->Set_Captain_Hero(hero, skin);
                if (hub->lobbyHeroSpineManager)
                    hub->lobbyHeroSpineManager->SetHeroTouchPos(skin >= 0 ? 1 : 0, hero - 1, skin);
            };
        }
        // The hero page: the equipment content it scrolls back.
        lobby->characterSelectManager->equipContent = lobby->inven->contentSizeFitter;
        BuildChapterSelect(ui, *lobby, *popups);
        lobby->buyBoxResultPanel = Screen<BuyBoxResultPanel>("Buy Box Result", ui);
        lobby->buyBoxResultPanel->panel = MakePopup("Box Result Panel", ui, 5);
        lobby->masteryManager = BuildMasteryPage(ui);
        BuildTalentPage(ui);
        lobby->levelup_multi_manager = BuildMultiLevelUp(ui);
        lobby->notice_reward_manager = Screen<Notice_Reward_Manager>("Notice Reward", ui);
        // The rewards without a table picture are named by their texts' keys, which their captions read.
        lobby->notice_reward_manager->enerygy_img = engine::Sprite::Create("Reward_Energy", 96.0f, 96.0f);
        lobby->notice_reward_manager->raid_token = engine::Sprite::Create("Honor_Token", 96.0f, 96.0f);
        lobby->notice_reward_manager->notice_reward_panel = MakePopup("Reward Panel", ui, 11);
        BuildEventModePanel(ui, *lobby);

        popups->characterSelectPanel = lobby->characterSelectManager->heroPanel;
        popups->energyBuyPanel = MakePopup("Energy Buy Panel", ui);
        popups->goldLackPanel = MakePopup("Gold Lack Panel", ui);
        popups->rubyLackPanel = MakePopup("Ruby Lack Panel", ui);
        popups->diamondLackPanel = MakePopup("Diamond Lack Panel", ui);
        // Each lack panel says what is short.
        Label("Detail", popups->goldLackPanel->transform())->text = TableText("Lobby_Gold_Lack_Detail");
        Label("Detail", popups->rubyLackPanel->transform())->text = TableText("Lobby_Ruby_Lack_Detail");
        Label("Detail", popups->diamondLackPanel->transform())->text = TableText("Lobby_Dia_Lack_Detail");
        popups->reviewPanel = MakePopup("Review Panel", ui);
        {
            // The store-review prompt asks for a review; its button hands over to the platform's review
            // flow and closes the prompt, its close declines.
            engine::Transform* review = popups->reviewPanel->transform();
            Label("Detail", review)->text = TableText("Lobby_Review_Detail");
            const engine::Ref<PopupFade> prompt(popups->reviewPanel.get());
            const engine::Ref<LobbyManager> hub(lobby);
            Part<engine::Button>("Review Button", review)->onClick.AddListener([prompt, hub] {
                if (hub) hub->Request_Review_Test();
                if (prompt) prompt->Close();
            });
        }
        popups->shop = Screen<ShopManager>("Shop", ui);
        lobby->shopManager = popups->shop;
        popups->shopScrollbar = Screen<engine::Scrollbar>("Shop Scrollbar", ui);
        BuildShopPanels(ui, *lobby, *popups);

        BuildHomeButtons(ui, *lobby);
        BuildMissionPanel(ui, *lobby);
        // The mailbox, the tax panel and the login and event boards.
        BuildMailAndBoardPanels(ui, *lobby);
        lobby->timeText = Label("Energy Ads Time", popups->energyBuyPanel->transform());
        lobby->energy_ads_btn =
            Part<engine::Button>("Energy Ads Button", popups->energyBuyPanel->transform());
        // The advert's energy: the advert plays, and its reward sends the energy request.
        lobby->energy_ads_btn->onClick.AddListener([shop = engine::Ref<ShopManager>(popups->shop.get())] {
            if (shop) shop->TouchBuyEnergyButton(1);
        });
        lobby->energy_ads_ok = Node("Ads Ready", lobby->energy_ads_btn->transform());
        lobby->energy_ads_no = Node("Ads Not Ready", lobby->energy_ads_btn->transform());
        BuildTopBar(ui, *lobby);
        BuildPager(ui);
        // A swipe of the pages is no tap on the captain.
        if (engine::Transform* homePage = ui->Find("Pages/Content/Home Page"))
            lobby->lobbyHeroSpineManager->parent = homePage->gameObject()->GetComponent<ScrollRectNested>();
        // The content-mode page (the fifth page): the mode tabs and their pages.
        engine::Transform* modesPage = ui->Find("Pages/Content/Modes Page/Content");
        BuildModePages(modesPage ? modesPage : ui, ui, *lobby);
        // The event hub with its window, banners and energy gift.
        BuildEventHub(ui, *lobby);
        BuildOptionsPanel(ui, ScenesManager::kLobby);
        BuildSocialScreens(ui, *lobby);
        LayOutHub(ui, *lobby);
        // The panels made on first use (the lobby story, the no-weapon panel) open over the whole hub.
        lobby->noWeaponPanelParent->SetAsLastSibling();
        BuildNews(ui);
        BuildClickTutorialTargets(*lobby->lobbyClickTutorialManager);
        // The first-lobby tutorial's panel lies over everything, the story panel included.
        BuildLobbyTutorial(ui, *lobby);
        PutScreensOnPages(ui, *lobby);
        // The lobby's popups go over its pages and bars, under the story and no-weapon panels, the news
        // and the tutorials, which come after those panels. The season pass and the option change close
        // by their own screens' closes, made in their frames on the first press, in the place a second one
        // would take.
        DressPopups(ui, lobby->noWeaponPanelParent->transform(),
                    {lobby->crownpass_parent.get(), lobby->inven->itemOptionChangePanelParent.get()});
        LabelControls(ui);
        TintBareImages(ui);
    });
}

}  // namespace content::scenes
