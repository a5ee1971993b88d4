// What a player sees on the lobby's screens, read from the frame's UI state: the lobby reached as a
// logged-in player past the first-lobby tutorial, each page and panel opened as a player opens it, and on
// each the texts, the controls' labels and what a tap at a control's centre hits.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "content/content.h"
#include "content/scenes/control_labels.h"
#include "content/scenes/emote_bubble.h"
#include "content/scenes/lobby_pages.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_injector.h"
#include "engine/net/http_client_system.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_check.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite_caption.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/account/backend/host_info.h"
#include "game/account/backend/http_client.h"
#include "game/account/login/login_manager.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/castle/world/castle_hero_interact_slot.h"
#include "game/castle/world/castle_manager.h"
#include "game/events/event_manager.h"
#include "game/events/event_pvp_manager.h"
#include "game/events/event_tap_panel_manger.h"
#include "game/events/mission_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/items/character_select_manager.h"
#include "game/items/hero_select_slot.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/lobby_tutorial_manager.h"
#include "game/lobby_core/tap_manager.h"
#include "game/shop/shop_manager.h"
#include "game/social/captain_hero_slot.h"
#include "game/social/season_reward_rules.h"
#include "tests/app/screen_reading.h"
#include "tests/support/backend_scene_test.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace {

using namespace screen_reading;

class LobbyScreensTest : public test_support::BackendSceneTest {
protected:
    // The backend draws the golden carriage's stock from the item table.
    LobbyScreensTest() : BackendSceneTest("lobby_screens_test", true) {}

    // The click tutorials of the pages count as seen, so that a page opens on its own content.
    static void SkipClickTutorials() {
        for (int32_t n = 0; n < 16; ++n) engine::PlayerPrefs::SetInt("ClickTutorial" + std::to_string(n), 1);
    }

    // An item the player owns besides the starting ones: an item table key, the grade as stored
    // (counted from 1) and the first random option (0: none).
    struct Owned {
        int32_t item;
        int32_t storedGrade;
        int32_t option = 0;
    };

    // Signs a new player up, past the first-lobby tutorial, and opens the lobby; with `item` (an item
    // table key) the player owns that item at the grade stored as `storedGrade` (counted from 1).
    void EnterLobby(int32_t item = 0, int32_t storedGrade = 1) {
        std::vector<Owned> owned;
        if (item > 0) owned.push_back({item, storedGrade});
        EnterLobbyOwning(owned);
    }

    // As EnterLobby, the player owning each of `owned` as well.
    void EnterLobbyOwning(const std::vector<Owned>& owned) {
        ASSERT_TRUE(started);
        ASSERT_TRUE(Await([&] {
            return engine::SceneManager::GetActiveScene().name() == "Login" && ServerFunction::instance &&
                   PlayerInfo::instance && ScenesManager::instance &&
                   !ServerFunction::instance->serverFlags.empty() && Idle();
        }));
        ServerFunction* server = ServerFunction::instance;
        ASSERT_EQ(
            Request([&](auto cb) { server->Add_User_New("Painter", "paint-device", "uid", "English", cb); }),
            "OK");
        backend.WithStore([&](local_backend::BackendStore& store) {
            std::optional<local_backend::Account> account = store.FindByDevice("paint-device");
            if (!account) return false;
            account->record["tutorial_index"] = 6;
            if (editRecord) editRecord(account->record);
            for (const Owned& o : owned) {
                local_backend::fields::AppendItem(account->record,
                                                  local_backend::fields::NextItemKey(account->record), o.item,
                                                  o.storedGrade, o.option);
            }
            return store.SetRecord(account->userIndex, account->record);
        });
        ASSERT_TRUE(Await([&] { return Idle(); }));
        ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal("paint-device", cb); }), "OK");
        ASSERT_TRUE(Await([&] { return Idle(); }));
        ScenesManager::instance->LoadScene(ScenesManager::kLobby);
        ASSERT_TRUE(Await([&] {
            return LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading && Idle();
        }));
        StepSeconds(2.0f);
    }

    // Changes the new player's stored record before the login (progress, currencies).
    std::function<void(nlohmann::ordered_json&)> editRecord;
};

// A control's text key comes from its name's words; a numbered copy shares its original's key.
TEST(ControlLabelKey, IsMadeFromTheNamesWords) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Castle Button", "UI_Castle_Button"},
        {"Equipment Tab 2", "UI_Equipment_Tab"},
        {"Day 12", "UI_Day"},
        {"sign_in_guest", "UI_sign_in_guest"},
        {"Global 1 Button", "UI_Global_1_Button"},
        {"Pick-up", "UI_Pick_up"},
        {"7", "UI_7"},
    };
    for (const auto& c : cases) EXPECT_EQ(content::scenes::ControlLabelKey(c.name), c.key) << c.name;
}

class LobbyScreens : public LobbyScreensTest {
protected:
    // Taps the centre of the object at `path` as a finger does, then lets the screen settle.
    void Tap(const std::string& path) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(TapReaches(path)) << "a tap at its centre reaches " << TopAt(path);
        engine::InputInjector::ClickButton(path);
        StepSeconds(1.0f);
    }
    // Drags the scroll view that holds the object at `path` as a finger does, a screen's height at most,
    // until a tap at the object's centre reaches it; whether it does in the end.
    bool DragUntilTappable(const std::string& path) {
        engine::GameObject* target = engine::GameObject::Find(path);
        if (!target) return false;
        auto* view = target->GetComponentInParent<engine::ScrollRect>();
        if (!view) return false;
        for (int32_t drag = 0; drag < 6 && !TapReaches(path); ++drag) {
            const std::optional<engine::Vector2> at = engine::InputInjector::ScreenPointOf(target);
            const std::optional<engine::Vector2> centre =
                engine::InputInjector::ScreenPointOf(view->gameObject());
            if (!at || !centre) return false;
            // Towards the view's centre, by at most 300 pixels a drag.
            const float dy = std::clamp(centre->y - at->y, -300.0f, 300.0f);
            if (engine::InputInjector::DragScrollView(PathOf(view->gameObject()), engine::Vector2(0.0f, dy),
                                                      10, true) != engine::InputInjector::ClickResult::Queued)
                return false;
            StepSeconds(0.5f);
        }
        return TapReaches(path);
    }
    engine::Transform* Canvas() const { return engine::GameObject::Find("Canvas")->transform(); }

    // Every shown text is the game's own: no label shows the name of its object or of the control it
    // sits on, and a control's label is its language-table entry; no picture is a bare white square.
    void ExpectReadable(const std::string& screen, const char* canvas = "Canvas") {
        SCOPED_TRACE(screen);
        const engine::GameObject* root = engine::GameObject::Find(canvas);
        ASSERT_NE(root, nullptr) << canvas;
        const Shown shown = ReadScreen(root->transform());
        EXPECT_FALSE(shown.labels.empty());
        for (const Shown::Label& label : shown.labels) {
            SCOPED_TRACE(label.owner + "/" + label.object + ": " + label.text);
            EXPECT_NE(label.text, label.object);
            EXPECT_NE(label.text, label.owner);
            if (!label.key.empty()) {
                EXPECT_EQ(label.text, content::scenes::TableText(label.key));
            }
        }
        for (const std::string& white : shown.whiteImages) ADD_FAILURE() << "white picture " << white;
    }
};

// The tab bar shows each page's own screens (and only them), and each page's controls answer a tap.
TEST_F(LobbyScreens, EachTabShowsItsOwnPageInTheChosenLanguage) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    const struct {
        const char* tab;
        int32_t page;
        std::vector<std::string> shownScreens;
        std::vector<std::string> controls;
    } cases[] = {
        {"Canvas/Tap Bar/Shop Tab", 0, {"Canvas/Shop"}, {"Canvas/Shop/Category Button"}},
        {"Canvas/Tap Bar/Equipment Tab",
         1,
         {"Canvas/Inventory"},
         {"Canvas/Inventory/Sort", "Canvas/Inventory/Smithy",
          "Canvas/Inventory/Equip Slots/Equip Slot 0/Touch"}},
        {"Canvas/Tap Bar/Talent Tab", 3, {"Canvas/Ability", "Canvas/Mastery"}, {"Canvas/Ability/Level Up"}},
        {"Canvas/Tap Bar/Home Tab",
         2,
         {"Canvas/Home"},
         {"Canvas/Home/Chapter Button", "Canvas/Home/Castle Button", "Canvas/Home/Square Button",
          "Canvas/Options Button"}},
    };
    const char* const kScreens[] = {"Canvas/Shop", "Canvas/Inventory", "Canvas/Home", "Canvas/Ability",
                                    "Canvas/Mastery"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        Tap(c.tab);
        EXPECT_EQ(LobbyPages::ShownPage(), c.page);
        for (const char* screen : kScreens) {
            const bool wanted =
                std::find(c.shownScreens.begin(), c.shownScreens.end(), screen) != c.shownScreens.end();
            EXPECT_EQ(Drawn(*engine::GameObject::Find(screen)), wanted) << screen;
        }
        for (const std::string& control : c.controls)
            EXPECT_TRUE(TapReaches(control)) << control << " under " << TopAt(control);
        ExpectReadable(c.tab);
        // The chosen tab says its name once: its bold label, not also the name under its icon.
        StepFrames(1);
        int32_t names = 0;
        for (engine::Text* text :
             engine::GameObject::Find(c.tab)->GetComponentsInChildren<engine::Text>(false))
            names += text->enabled() && Drawn(*text->gameObject()) && !text->text.empty() ? 1 : 0;
        EXPECT_EQ(names, 1) << c.tab;
    }
    // The content modes are the pager's own fifth page: the pager brings its tab strip onto the screen,
    // each tab whole and in reach of a finger.
    Tap("Canvas/Tap Bar/Modes Tab");
    StepSeconds(2.0f);
    const std::string strip = "Canvas/Pages/Content/Modes Page/Content/Mode Tabs";
    for (const char* tab : {"/Adventure Tab", "/Tower Tab", "/Raid Tab", "/PvP Tab"}) {
        const auto corners =
            engine::GameObject::Find(strip + tab)->GetComponent<engine::RectTransform>()->GetWorldCorners();
        EXPECT_TRUE(corners[0].x >= 0.0f && corners[2].x <= 1080.0f && corners[0].y >= 0.0f &&
                    corners[2].y <= 1920.0f)
            << tab << " lies at x " << corners[0].x << ".." << corners[2].x;
        EXPECT_TRUE(TapReaches(strip + tab)) << tab << " under " << TopAt(strip + tab);
    }
    Tap("Canvas/Tap Bar/Home Tab");
    StepSeconds(2.0f);
    // The home screen's options and mail buttons answer on the home screen and are not drawn on the shop's
    // pages, whose buttons all lie wholly inside the screen.
    const char* const kHomeButtons[] = {"Canvas/Options Button", "Canvas/Mail Button"};
    for (const char* home : kHomeButtons) EXPECT_TRUE(TapReaches(home)) << home << " under " << TopAt(home);
    Tap("Canvas/Tap Bar/Shop Tab");
    for (const char* page : {"Ruby Tab", "Gold Tab", "Diamond Tab", "Hero Tab", "Box Tab"}) {
        SCOPED_TRACE(page);
        // A category's name lies over its button.
        engine::InputInjector::Tap(*engine::InputInjector::ScreenPointOf(
            engine::GameObject::Find("Canvas/Shop/" + std::string(page))));
        StepSeconds(1.0f);
        for (const char* home : kHomeButtons) EXPECT_FALSE(Drawn(*engine::GameObject::Find(home))) << home;
        for (engine::Button* button :
             engine::GameObject::Find("Canvas/Shop")->GetComponentsInChildren<engine::Button>(false)) {
            engine::GameObject* go = button->gameObject();
            if (!Drawn(*go)) continue;
            const auto b = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
            const bool inside = b[0].x >= 0.0f && b[0].y >= 0.0f && b[2].x <= 1080.0f && b[2].y <= 1920.0f;
            EXPECT_TRUE(inside) << PathOf(go) << " reaches past the screen's edge: x " << b[0].x << ".."
                                << b[2].x;
        }
    }
    EXPECT_TRUE(TapReaches("Canvas/Shop/Box Page/Card Box Ruby Button"))
        << "under " << TopAt("Canvas/Shop/Box Page/Card Box Ruby Button");
}

// The lobby's panels open at a tap on their buttons, show their texts at a readable size, and close at a
// tap on their close button.
TEST_F(LobbyScreens, PanelsOpenReadableAndCloseByTaps) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    // A long sword of the second grade with one option: its panel offers the option change, and the
    // comparison with the bow the starting hero wears.
    EnterLobbyOwning({{1, 2, 2}});
    Tap("Canvas/News Panel/Close");
    const std::string change = "Canvas/Item Option Change/Item Option Change Panel(Clone)";
    const std::string info = "Canvas/Inventory/Item Info Panel";
    const struct {
        std::string opener;
        const char* panel;  // none: the opener only moves to another page
        std::vector<std::string> texts;
        const char* close;  // none: the panel stays open for the next row
    } cases[] = {
        {"Canvas/Tap Bar/Shop Tab", nullptr, {}, nullptr},
        {"Canvas/Shop/Category Button", nullptr, {}, nullptr},
        {"Canvas/Shop/Box Page/Gold Box Ruby Button",
         "Canvas/Buy Box Panel",
         {"UI_Buy", "Shop_Box_Name_0", "Item_Grade_0", "Item_Grade_2"},
         "Canvas/Buy Box Panel/Close Button"},
        {"Canvas/Shop/Box Page/Ruby Box Ruby Button",
         "Canvas/Buy Box Panel",
         {"UI_Buy", "Shop_Box_Name_1", "Item_Grade_1", "Item_Grade_3"},
         "Canvas/Buy Box Panel/Close Button"},
        {"Canvas/Tap Bar/Equipment Tab", nullptr, {}, nullptr},
        {"Canvas/Inventory/Bag/Item Slot 0/Touch", "Canvas/Inventory/Item Info Panel", {}, nullptr},
        // The option change on each tab, with the item's options now and after, the prices and buttons.
        {info + "/Option Change",
         "Canvas/Item Option Change",
         {"UI_Option_Change", "OptionChange_Normal", "OptionChange_Special", "OptionChange_Current",
          "OptionChange_New", "UI_Change", "UI_Exit", "공격력 +4%"},
         nullptr},
        {change + "/Special Tab",
         "Canvas/Item Option Change",
         {"Lobby_ItemOptionChange_Warning", "OptionChange_Current", "OptionChange_New", "UI_Change"},
         nullptr},
        // A change with no option chosen opens the notice over the panel: it comes up on top, its button
        // answers the tap and the panel is there again.
        {change + "/Page 1/Change",
         "Canvas/Notice Panel",
         {"Lobby_ItemOptionChange_Warning"},
         "Canvas/Notice Panel/Close Button"},
        {change + "/Exit", nullptr, {}, nullptr},
        {info + "/Compare",
         "Canvas/Compare Panel",
         {"UI_Compare", "Compare_Equipped", "Compare_Selected", "Lv 1", "롱소드", "공격력 +4%"},
         "Canvas/Compare Panel/Close"},
        {info + "/Close", nullptr, {}, nullptr},
        {"Canvas/Inventory/Hero Page Button", "Canvas/Hero Panel", {}, "Canvas/Hero Panel/Exit"},
        {"Canvas/Tap Bar/Home Tab", nullptr, {}, nullptr},
        {"Canvas/Home/Chapter Button",
         "Canvas/Chapter Panel",
         {"Lobby_ChapterSelect_Chpater_0_Title"},
         "Canvas/Chapter Panel/Close"},
        {"Canvas/Mail Button", "Canvas/Mailbox/Mail Panel", {}, "Canvas/Mailbox/Mail Panel/Close Button"},
        {"Canvas/Home/Missions Button", "Canvas/Mission Panel", {}, "Canvas/Mission Panel/Close"},
        // The cube screen: its pity count, the prizes it gives and its openings.
        {"Canvas/Home/Mystic Cube Button",
         "Canvas/Mystic Cube Parent",
         {"Event_MysticCube_Goods_Limited", "UI_Mystic_Cube_Pity", "Event_MysticCube_Detail",
          "Event_MysticCube"},
         "Canvas/Mystic Cube Parent/Mystic_Cube_Panel_New(Clone)/Close Button"},
        // The event window on each of its categories, each page with its title and rows.
        {"Canvas/Event Hub/Right Icons/Energy Gift Button",
         "Canvas/Event Hub/Event Window",
         {"UI_Event_Window", "UI_Energy_Gift_Detail", "UI_Energy"},
         "Canvas/Event Hub/Event Window/Close Button"},
        {"Canvas/Event Hub/Right Icons/Cube Missions Button",
         "Canvas/Event Hub/Event Window",
         {"UI_Event_Window", "UI_Cube_Missions_Button", "Event_MysticCube", "SeasonPass_Remain"},
         "Canvas/Event Hub/Event Window/Close Button"},
        {"Canvas/Event Hub/Right Icons/Special Event Button",
         "Canvas/Event Hub/Event Window",
         {"UI_Attendance_Tab", "UI_Wheel_Tab", "UI_Token_Shop_Tab"},
         "Canvas/Event Hub/Event Window/Close Button"},
        {"Canvas/Event Hub/Right Icons/Event Draw Button",
         "Canvas/Event Hub/Event Window",
         {"Bingo_Title_Name", "UI_Rules_Button"},
         "Canvas/Event Hub/Event Window/Close Button"},
        {"Canvas/Options Button",
         "Canvas/Option Panel",
         {"UI_Options_Tab_0", "UI_Language_6"},
         "Canvas/Option Panel/Close Button"},
        // Last: its first opening plays the side story's lobby scene over the lobby.
        {"Canvas/Side Story Button",
         "Canvas/Sub Story Event Panel",
         {},
         "Canvas/Sub Story Event Panel/Close Button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        Tap(c.opener);
        if (!c.panel) continue;
        engine::GameObject* panel = engine::GameObject::Find(c.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(Drawn(*panel));
        const Shown shown = ReadScreen(panel->transform());
        for (const std::string& key : c.texts) {
            // A text key, or a text of the item shown (its name, level or option) as it is.
            std::string text = content::scenes::TableText(key);
            if (text.empty()) text = key;
            const bool found =
                std::any_of(shown.labels.begin(), shown.labels.end(),
                            [&](const Shown::Label& l) { return l.text.find(text) != std::string::npos; });
            EXPECT_TRUE(found) << key << " " << text;
        }
        for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>(false)) {
            if (!text->text.empty() && Drawn(*text->gameObject())) {
                EXPECT_GE(text->resolvedFontSize(), 18)
                    << PathOf(text->gameObject()) << " \"" << text->text << "\"";
            }
        }
        ExpectReadable(c.panel);
        if (!c.close) continue;
        Tap(c.close);
        EXPECT_FALSE(Drawn(*panel)) << "still open after its close button";
    }
}

// Whether every drawn picture and text under `screen` lies inside the rectangle of `frame`: the part of
// it a scroll view's clipping leaves seen (none, for a cell scrolled out of its list).
void ExpectInside(const engine::GameObject& screen, const engine::GameObject& frame) {
    const auto box = frame.GetComponent<engine::RectTransform>()->GetWorldCorners();
    for (engine::Graphic* graphic : screen.GetComponentsInChildren<engine::Graphic>(false)) {
        engine::GameObject* go = graphic->gameObject();
        const auto* text = go->GetComponent<engine::Text>();
        // A popup's modal cover is meant to reach past its window, over the whole screen.
        if (!graphic->enabled() || !Drawn(*go) || (text && text->text.empty()) || graphic->color.a <= 0.0f ||
            go->name == "Modal Cover")
            continue;
        auto c = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
        for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) {
            const auto* mask = t->gameObject()->GetComponent<engine::RectMask2D>();
            if (!mask || !mask->enabled()) continue;
            const auto clip = t->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
            c[0].x = std::max(c[0].x, clip[0].x);
            c[0].y = std::max(c[0].y, clip[0].y);
            c[2].x = std::min(c[2].x, clip[2].x);
            c[2].y = std::min(c[2].y, clip[2].y);
        }
        if (c[0].x >= c[2].x || c[0].y >= c[2].y) continue;
        constexpr float kSlack = 2.0f;
        EXPECT_TRUE(c[0].x >= box[0].x - kSlack && c[0].y >= box[0].y - kSlack &&
                    c[2].x <= box[2].x + kSlack && c[2].y <= box[2].y + kSlack)
            << PathOf(go) << " lies outside " << frame.name;
    }
}

// The smithy, the package shop, the season pass, the event window's pages and the cube's popups, each
// reached by taps as a player reaches it: its
// texts are the language tables' in the chosen language, its buttons answer a tap at their centres, its
// pictures and texts lie inside its window, and its figures that change (a countdown) are drawn at a size
// a player reads.
TEST_F(LobbyScreens, SmithyAndOfferScreensAreLaidOutInTheirWindows) {
    engine::PlayerPrefs::SetInt("Language", 6);
    SkipClickTutorials();
    // Two of each of 19 items at the second grade: nothing to fuse, and with the two starting items the
    // hero does not wear, 40 to disassemble, more than the list shows at once.
    std::vector<Owned> owned;
    for (int32_t item = 1; item <= 19; ++item) owned.insert(owned.end(), 2, Owned{item, 2});
    EnterLobbyOwning(owned);
    Tap("Canvas/News Panel/Close");
    const std::string cells = "Canvas/Fusion Window/Disassemble List View/Viewport/Content/Disassemble List/";
    // The cube screen opens ten cubes of the player's.
    backend.WithStore([](local_backend::BackendStore& store) {
        std::optional<local_backend::Account> account = store.FindByDevice("paint-device");
        if (!account) return false;
        account->record["mystic_cube"] = 10;
        return store.SetRecord(account->userIndex, account->record);
    });
    PlayerInfoTestAccess::Edit(*PlayerInfo::instance).userMysticCube = 10;
    const std::string pass = "Canvas/Season Pass Parent/CrownPassPanel(Clone)";
    const std::string packages = "Canvas/Package Shop Parent/Package_Shop_Panel(Clone)";
    const std::string window = "Canvas/Event Hub/Event Window";
    const std::string special = window + "/Event_Special_Panel(Clone)";
    const std::string bingo = window + "/Event_Bingo_Panel(Clone)";
    const std::string cube = "Canvas/Mystic Cube Parent/Mystic_Cube_Panel_New(Clone)";
    const std::string result = cube + "/Cube Result/Cube Result Panel";
    const std::string board = "Canvas/New Player Board/New Player Panel";
    const struct {
        std::vector<std::string> taps;
        std::string screen;
        std::string frame;
        std::vector<std::string> texts;
        std::vector<std::string> controls;
        std::vector<std::string> figures;  // texts of changing content, drawn large enough to read
        std::string close;                 // empty: the screen stays open for the next row
        // A cell of a list out of sight: a drag of its list brings it within reach, a tap on it then
        // chooses it and shows `chosen`.
        std::string dragTo = {};
        std::string chosen = {};
        float settle = 0.0f;  // seconds the screen plays before it is read
    } cases[] = {
        {{"Canvas/Tap Bar/Equipment Tab", "Canvas/Inventory/Smithy"},
         "Canvas/Fusion Window",
         "Canvas/Fusion Window",
         {"UI_Fusion", "UI_Disassemble", "Smithy_Main_Item", "Smithy_Material", "Smithy_Nothing_To_Fuse",
          "UI_Fuse"},
         {"Canvas/Fusion Window/Tab 0/Touch", "Canvas/Fusion Window/Tab 1/Touch",
          "Canvas/Fusion Window/Options", "Canvas/Fusion Window/Description",
          "Canvas/Fusion Window/Close Button"},
         {},
         ""},
        {{"Canvas/Fusion Window/Description"},
         "Canvas/Fusion Description",
         "Canvas/Fusion Description",
         {"Fusion_Description_Detail_2", "Fusion_Description_Detail_3"},
         {"Canvas/Fusion Description/Fusion", "Canvas/Fusion Description/Disassemble"},
         {},
         "Canvas/Fusion Description/Close"},
        {{"Canvas/Fusion Window/Options"},
         "Canvas/Show Option Panel",
         "Canvas/Show Option Panel",
         {"Smithy_Main_Item", "Smithy_Material"},
         {},
         {},
         "Canvas/Show Option Panel/Close"},
        {{"Canvas/Fusion Window/Tab 1/Touch"},
         "Canvas/Fusion Window",
         "Canvas/Fusion Window",
         {"UI_Disassemble", "Disassemble_Lots", "Disassemble_List"},
         {"Canvas/Fusion Window/Bottom/Grade", "Canvas/Fusion Window/Tab 0/Touch", cells + "Cell 0/Touch"},
         {"Canvas/Fusion Window/Count"},
         ""},
        {{},
         "Canvas/Fusion Window",
         "Canvas/Fusion Window",
         {"Disassemble_List"},
         {},
         {"Canvas/Fusion Window/Count"},
         "",
         cells + "Cell 39/Touch",
         cells + "Cell 39/Cover"},
        {{"Canvas/Fusion Window/Bottom/Grade"},
         "Canvas/Fusion Window/Grade Picker",
         "Canvas/Fusion Window",
         {"Disassemble_Lots_1", "Disassemble_Lots_4"},
         {"Canvas/Fusion Window/Grade Picker/Pick 0", "Canvas/Fusion Window/Grade Picker/Pick 4"},
         {},
         "Canvas/Fusion Window/Grade Picker/Pick 0"},
        {{}, "Canvas/Fusion Window", "Canvas/Fusion Window", {}, {}, {}, "Canvas/Fusion Window/Close Button"},
        {{"Canvas/Tap Bar/Home Tab", "Canvas/Home/Package Shop Button"},
         packages,
         "Canvas/Package Shop Parent",
         {"UI_Package_Shop_Button", "UI_Package_Tab_0", "UI_Package_Tab_1", "UI_Package_Tab_2",
          "UI_Package_Free", "UI_Package_Price_Free"},
         {packages + "/One-off Tab", packages + "/Weekly Tab", packages + "/Daily Page/Content/Daily 0"},
         {packages + "/Daily Page/Remain", packages + "/Daily Page/Content/Daily 0/Price",
          packages + "/Daily Page/Content/Daily 3/Price"},
         ""},
        {{packages + "/Weekly Tab"},
         packages,
         "Canvas/Package Shop Parent",
         {"UI_Package_Tab_2", "UI_Package_Card"},
         {packages + "/Weekly Page/Content/Weekly 5", packages + "/Daily Tab"},
         {packages + "/Weekly Page/Content/Weekly 0/Price", packages + "/Weekly Page/Content/Weekly 5/Price"},
         "Canvas/Package Shop Parent/Close Button"},
        // The new-player board from its icon: its days, its rows with their rewards, the first day claimed
        // by a tap on its row, which shows the day's reward and covers the row.
        {{"Canvas/New Player Icon"},
         board,
         board,
         {"UI_New_Player_Icon", "UI_New_Player_Days", "UI_Day"},
         {board + "/Rows/Day 1", board + "/Rows/Day 14", board + "/Close Button"},
         {board + "/Title Picture/Days"},
         ""},
        {{board + "/Rows/Day 1"},
         "Canvas/New Player Board/New Player Reward Panel",
         "Canvas/New Player Board/New Player Reward Panel",
         {},
         {"Canvas/New Player Board/New Player Reward Panel/Close Button"},
         {},
         "Canvas/New Player Board/New Player Reward Panel/Close Button"},
        {{}, board + "/Rows/Day 1/Cover", board, {"UI_Claimed"}, {}, {}, ""},
        {{}, board, board, {}, {}, {}, board + "/Close Button"},
        {{"Canvas/Home/Season Pass Button"},
         pass,
         "Canvas/Season Pass Parent",
         {"UI_Season_Pass_Button", "SeasonPass_Row_0", "SeasonPass_Row_1", "SeasonPass_Row_2"},
         {pass + "/Page Tabs/Page 0", pass + "/Page Tabs/Page 5", pass + "/Level 0", pass + "/Level 4",
          pass + "/Level Up", pass + "/Daily Ruby", pass + "/Normal Row/Icon", pass + "/Close"},
         {pass + "/Remaining Time", pass + "/Level 2/Number", pass + "/Current Level", pass + "/Experience"},
         ""},
        {{pass + "/Daily Ruby"},
         pass + "/Daily Ruby Panel",
         pass + "/Daily Ruby Panel",
         {"UI_Daily_Ruby", "SeasonPass_Row_1", "SeasonPass_Row_2"},
         {pass + "/Daily Ruby Panel/Claim"},
         {},
         pass + "/Daily Ruby Panel/Close"},
        {{pass + "/Level Up"},
         pass + "/Level Up Confirm",
         pass + "/Level Up Confirm",
         {"UI_Level_Up", "UI_Buy"},
         {pass + "/Level Up Confirm/Buy"},
         {pass + "/Level Up Confirm/Price"},
         pass + "/Level Up Confirm/Close"},
        {{}, pass, "Canvas/Season Pass Parent", {}, {}, {}, pass + "/Close"},
        // The special event opens on its help until the first day is claimed, then shows its pages.
        {{"Canvas/Event Hub/Right Icons/Special Event Button"},
         special + "/Description",
         window,
         {"UI_Special_Event_Help"},
         {special + "/Description/Close Button"},
         {},
         special + "/Description/Close Button"},
        {{},
         special,
         window,
         {"UI_Special_Event_Button", "UI_Special_Token", "UI_Day", "UI_Attendance_Tab", "UI_Claim"},
         {special + "/Attendance Tab", special + "/Wheel Tab", special + "/Token Shop Tab",
          special + "/Page 0/Attendance Content/Day 0/Claim",
          special + "/Page 0/Attendance Content/Day 6/Claim"},
         {special + "/Remain Time", special + "/Token Box/Token", special + "/Token Box/Token Limit"},
         ""},
        {{special + "/Wheel Tab"},
         special,
         window,
         {"Lobby_Shop_Tap_2", "Lobby_Shop_Tap_1", "UI_Wheel_Weapon_Scrolls", "Lobby_Equip_Token",
          "UI_Spin_Cost"},
         {special + "/Page 1/Spin"},
         {},
         ""},
        {{special + "/Token Shop Tab"},
         special,
         window,
         {"Shop_Speical_Box_Remain", "Lobby_Equip_Token", "Item_Grade_4"},
         {special + "/Page 2/Shop Content/Row 0/Buy", special + "/Page 2/Shop Content/Row 103/Buy"},
         {},
         ""},
        {{special + "/Page 2/Shop Content/Row 2/Buy"},
         special + "/Buy Check",
         window,
         {"UI_Buy"},
         {special + "/Buy Check/Buy", special + "/Buy Check/Close Button"},
         {},
         special + "/Buy Check/Close Button"},
        // This season's draw-or-bingo is the bingo: its board, tokens and lines, and its popups.
        {{window + "/Close Button", "Canvas/Event Hub/Right Icons/Event Draw Button"},
         bingo,
         window,
         {"Bingo_Title_Name", "Bingo_Token", "UI_Mission_Tab", "UI_Line_Tab", "UI_Open"},
         {bingo + "/Open", bingo + "/Mission Tab", bingo + "/Line Tab", bingo + "/Rules Button"},
         {bingo + "/Tokens", bingo + "/Lines", bingo + "/Remain Time"},
         ""},
        {{bingo + "/Mission Tab"},
         bingo + "/Missions",
         window,
         {"UI_Mission_Tab", "UI_Go"},
         {bingo + "/Missions/Mission 0/Go", bingo + "/Missions/Mission 3/Claim",
          bingo + "/Missions/Close Button"},
         {bingo + "/Missions/Mission 0/Label"},
         bingo + "/Missions/Close Button"},
        {{bingo + "/Line Tab"},
         bingo + "/Line Rewards",
         window,
         {"UI_Line_Tab", "Lobby_Shop_Tap_2", "Lobby_Shop_Tap_1", "Shop_Diamond_Title"},
         {bingo + "/Line Rewards/Close Button"},
         {bingo + "/Line Rewards/Lines", bingo + "/Line Rewards/Line Reward 0/Label"},
         bingo + "/Line Rewards/Close Button"},
        {{bingo + "/Rules Button"},
         bingo + "/Rules",
         window,
         {"UI_Rules_Button", "UI_Bingo_Rules"},
         {bingo + "/Rules/Close Button"},
         {},
         bingo + "/Rules/Close Button"},
        {{}, window, window, {}, {}, {}, window + "/Close Button"},
        // The cube's preview of a limited skin, its description's two tabs and the result of ten openings.
        {{"Canvas/Home/Mystic Cube Button", cube + "/Limited 0"},
         cube + "/Limited Preview",
         cube + "/Limited Preview",
         {"Event_MysticCube_Goods_Limited"},
         {cube + "/Limited Preview/Close Button"},
         {cube + "/Limited Preview/Hero", cube + "/Limited Preview/Skin", cube + "/Limited Preview/Common"},
         cube + "/Limited Preview/Close Button"},
        {{cube + "/Description Button"},
         cube + "/Description",
         cube + "/Description",
         {"UI_Description_Button", "UI_Mystic_Cube_Rules", "UI_Info_Tab", "UI_Percent_Tab"},
         {cube + "/Description/Info Tab", cube + "/Description/Percent Tab",
          cube + "/Description/Close Button"},
         {},
         ""},
        {{cube + "/Description/Percent Tab"},
         cube + "/Description",
         cube + "/Description",
         {"Event_MysticCube_Detail", "Event_MysticCube_Goods_Limited", "SeasonPass_Equip_Name_4"},
         {cube + "/Description/Info Tab"},
         {cube + "/Description/Percent/Prize Kinds"},
         cube + "/Description/Close Button"},
        {{cube + "/Open Ten Button", cube + "/Open Confirm/Accept"},
         result,
         result,
         {"Event_MysticCube"},
         {result + "/Close"},
         {},
         result + "/Close",
         {},
         {},
         3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        for (const std::string& tap : c.taps) Tap(tap);
        if (!c.dragTo.empty()) {
            ASSERT_NE(engine::GameObject::Find(c.dragTo), nullptr) << c.dragTo;
            EXPECT_FALSE(TapReaches(c.dragTo)) << c.dragTo << " is within reach before a drag";
            ASSERT_TRUE(DragUntilTappable(c.dragTo)) << c.dragTo << " under " << TopAt(c.dragTo);
            Tap(c.dragTo);
            engine::GameObject* chosen = engine::GameObject::Find(c.chosen);
            EXPECT_TRUE(chosen && Drawn(*chosen)) << c.chosen;
        }
        ASSERT_TRUE(Await([] { return Idle(); }));
        StepSeconds(c.settle);
        engine::GameObject* screen = engine::GameObject::Find(c.screen);
        engine::GameObject* frame = engine::GameObject::Find(c.frame);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(Drawn(*screen));
        const Shown shown = ReadScreen(screen->transform());
        for (const std::string& key : c.texts) {
            const std::string text = content::scenes::TableText(key);
            ASSERT_FALSE(text.empty()) << key;
            EXPECT_TRUE(
                std::any_of(shown.labels.begin(), shown.labels.end(),
                            [&](const Shown::Label& l) { return l.text.find(text) != std::string::npos; }))
                << key << " " << text;
        }
        for (const std::string& control : c.controls)
            EXPECT_TRUE(TapReaches(control)) << control << " under " << TopAt(control);
        for (const std::string& figure : c.figures) {
            engine::GameObject* go = engine::GameObject::Find(figure);
            ASSERT_NE(go, nullptr) << figure;
            const auto* text = go->GetComponent<engine::Text>();
            EXPECT_TRUE(Drawn(*go) && !text->text.empty()) << figure;
            EXPECT_GE(text->resolvedFontSize(), 28) << figure;
        }
        for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>(false)) {
            if (!text->text.empty() && Drawn(*text->gameObject())) {
                EXPECT_GE(text->resolvedFontSize(), 18)
                    << PathOf(text->gameObject()) << " \"" << text->text << "\"";
            }
        }
        ExpectInside(*screen, *frame);
        ExpectReadable(c.screen);
        if (c.close.empty()) continue;
        Tap(c.close);
        EXPECT_FALSE(Drawn(*screen)) << "still open after " << c.close;
    }
}

// The season popups of the tower, the raid and PvP, each opened by taps as a player opens it: each lists
// its rows in the language tables' words with the figures the seasons pay, its tabs switch its pages, its
// buttons answer a tap at their centres and its rows lie inside its window.
TEST_F(LobbyScreens, SeasonPopupsListWhatTheSeasonsPay) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    // Far enough for the raid and PvP, past their tutorials.
    editRecord = [](nlohmann::ordered_json& record) {
        record["chapter_clear"] = 100;
        record["tutorial_index"] = 9;
    };
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    ASSERT_TRUE(LobbyManager::instance && LobbyManager::instance->eventTapPanelManger);
    EventTapPanelManger* modes = LobbyManager::instance->eventTapPanelManger.get();
    const std::string tabs = PathOf(modes->gameObject());
    const std::string tower = PathOf(modes->eventTapPanels[1].get());
    const std::string pvp = PathOf(modes->eventTapPanels[3].get());
    const std::string adventure = PathOf(modes->eventTapPanels[0].get());
    const std::string reward = "Canvas/PvP Reward Parent/PVP_Reward_Panel(Clone)";
    const std::string rules = "Canvas/PvP Rules Parent/PVP_Description_Panel(Clone)";
    const std::string rankerRow = "Canvas/PvP Ranking Parent/PVP_Ranker_Panel(Clone)/Content/Row 1";
    const std::string roster = "Canvas/PvP Roster Parent/PVP_Ranker_Info_Panel(Clone)";
    using content::scenes::TableText;
    const auto place = [](int32_t n) { return engine::Format(TableText("Season_Reward_Place"), n); };
    const auto places = [](int32_t a, int32_t b) {
        return engine::Format(TableText("Season_Reward_Places"), a, b);
    };
    const auto ruby = [](int32_t n) {
        return engine::Format("{0} {1:N0}", TableText("Lobby_Shop_Tap_1"), n);
    };
    // The design's PvP name tags by their names in the chosen language: the champion's for place 1.
    const auto& names = DataManager::instance->nameTagInfo;
    const auto tags = season_reward_rules::PvpNametagRewards(names);
    ASSERT_EQ(tags.size(), 2u);
    const std::string champion = names.at(tags[0].nametag).nametag_name;
    const std::string challenger = names.at(tags[1].nametag).nametag_name;
    // A description's line breaks are written as a backslash and an n in the tables.
    const auto lines = [](std::string text) {
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
            text.replace(at, 2, "\n");
        return text;
    };
    const auto level = [](int32_t n) { return engine::Format(TableText("Stage_Event_Level"), n); };
    const struct {
        std::vector<std::string> taps;
        std::string screen;
        std::string frame;
        std::vector<std::string> texts;   // shown, each in one label
        std::vector<std::string> hidden;  // on a page the tabs left hidden
        std::vector<std::string> controls;
        std::string close;  // empty: the screen stays open for the next row
    } cases[] = {
        // The adventure page: its three categories by name, the first one's description and entries, its
        // level list with the levels past the new player's first under a lock, and the shown level's card.
        {{"Canvas/Tap Bar/Modes Tab", tabs + "/Adventure Tab"},
         adventure,
         "Canvas",
         {TableText("Event_Daily_1"), TableText("Event_Daily_2"), TableText("Event_Daily_3"),
          lines(TableText("Event_Daily_Description_1")), engine::Format(TableText("Event_Start_Remain"), 2),
          level(1), level(2), level(15), TableText("UI_Level_Locked"), TableText("UI_Enemy_Attack"),
          TableText("UI_Enemy_HP"), TableText("UI_Clear_Ticket"), TableText("UI_Start")},
         {lines(TableText("Event_Daily_Description_2"))},
         {adventure + "/Category 1", adventure + "/Category 2", adventure + "/Category 3",
          adventure + "/Level Card/Start", adventure + "/Level Card/Clear Ticket",
          adventure + "/Level Card/Next"},
         ""},
        {{adventure + "/Category 3"},
         adventure,
         "Canvas",
         {lines(TableText("Event_Daily_Description_3")), level(1), "100%"},
         {lines(TableText("Event_Daily_Description_1"))},
         {adventure + "/Category 1", adventure + "/Level Card/Start"},
         ""},
        {{"Canvas/Tap Bar/Modes Tab", tabs + "/PvP Tab", pvp + "/Rewards"},
         reward,
         "Canvas/PvP Reward Parent",
         {TableText("PVP_Reward_Title"), TableText("PVP_Reward_Nametag_Tab"), place(1), champion,
          places(2, 10), challenger},
         {ruby(30000)},
         {reward + "/Ruby Tab", "Canvas/PvP Reward Parent/Close Button"},
         ""},
        {{reward + "/Ruby Tab"},
         reward,
         "Canvas/PvP Reward Parent",
         {place(1), ruby(30000), places(2, 5), ruby(25000), places(6, 10), ruby(20000),
          engine::Format(TableText("Season_Reward_Places_From"), 11), ruby(15000),
          engine::Format(TableText("PVP_Tier_Points"), 2700, 2799), ruby(12000)},
         {champion},
         {reward + "/Nametag Tab"},
         "Canvas/PvP Reward Parent/Close Button"},
        {{pvp + "/Rules"},
         rules,
         "Canvas/PvP Rules Parent",
         {TableText("PVP_Rules_Title"), TableText("PVP_Rule_Points"), TableText("PVP_Rule_Season"),
          TableText("PVP_Rule_Rewards")},
         {engine::Format(TableText("PVP_Tier_Name"), 14)},
         {rules + "/Tiers Tab", "Canvas/PvP Rules Parent/Close Button"},
         ""},
        {{rules + "/Tiers Tab"},
         rules,
         "Canvas/PvP Rules Parent",
         {engine::Format(TableText("PVP_Tier_Name"), 14),
          engine::Format(TableText("PVP_Tier_Points_From"), 2800),
          engine::Format(TableText("PVP_Tier_Name"), 13),
          engine::Format(TableText("PVP_Tier_Points"), 2700, 2799)},
         {TableText("PVP_Rule_Points")},
         {rules + "/Rules Tab"},
         "Canvas/PvP Rules Parent/Close Button"},
        {{tabs + "/Tower Tab", tower + "/Ranking", "Canvas/Tower Ranking Panel/Rewards"},
         "Canvas/Tower Season Rewards",
         "Canvas/Tower Season Rewards",
         {TableText("Top_Reward_Title"), TableText("Top_Reward_Detail"), place(1), ruby(3000),
          TableText("Honor_Token") + " 30", places(2, 3), ruby(2000),
          engine::Format(TableText("Season_Reward_Places_From"), 11), ruby(500),
          TableText("Honor_Token") + " 5"},
         {},
         {"Canvas/Tower Season Rewards/Close Button"},
         "Canvas/Tower Season Rewards/Close Button"},
        {{"Canvas/Tower Ranking Panel/Close Button", tabs + "/Raid Tab", "Canvas/Raid Lobby/Rewards"},
         "Canvas/Raid Rewards",
         "Canvas/Raid Rewards",
         {TableText("Raid_Reward_Title"), TableText("Raid_Reward_Detail"),
          engine::Format(TableText("Raid_Reward_Damage"), 0, 99999), "50",
          engine::Format(TableText("Raid_Reward_Damage"), 100000, 999999), "6 ~ 10", "51 ~ 59",
          engine::Format(TableText("Raid_Reward_Damage_From"), 20000000), "100",
          TableText("Raid_Reward_First"), "+ 1,000"},
         {},
         {"Canvas/Raid Rewards/Close Button"},
         "Canvas/Raid Rewards/Close Button"},
        // The raid's ready panel stays open under its rewards: the first boss, the day's entries, and the
        // start, ranking, rewards and shop buttons in reach.
        {{},
         "Canvas/Raid Lobby",
         "Canvas/Raid Lobby",
         {TableText("Raid_Boss_First_Name"), engine::Format(TableText("Event_Start_Remain"), 2)},
         {},
         {"Canvas/Raid Lobby/Boss 1", "Canvas/Raid Lobby/Boss 2", "Canvas/Raid Lobby/Start",
          "Canvas/Raid Lobby/Ranking", "Canvas/Raid Lobby/Rewards", "Canvas/Raid Lobby/Shop"},
         "Canvas/Raid Lobby/Close Button"},
        // A ranked player's roster, opened from the PvP ranking's first row (the new player alone): the
        // arena points and the heroes' combat power under their names.
        {{tabs + "/PvP Tab", pvp + "/Ranking", rankerRow},
         roster,
         "Canvas/PvP Roster Parent",
         {TableText("PVP_Result_Points"), "1000", TableText("Caption_Combat")},
         {},
         {"Canvas/PvP Roster Parent/Close Button"},
         "Canvas/PvP Roster Parent/Close Button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        for (const std::string& tap : c.taps) Tap(tap);
        ASSERT_TRUE(Await([] { return Idle(); }));
        engine::GameObject* screen = engine::GameObject::Find(c.screen);
        engine::GameObject* frame = engine::GameObject::Find(c.frame);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(Drawn(*screen));
        const Shown shown = ReadScreen(screen->transform());
        const auto showsText = [&](const std::string& text) {
            return std::any_of(shown.labels.begin(), shown.labels.end(),
                               [&](const Shown::Label& l) { return l.text == text; });
        };
        for (const std::string& text : c.texts) {
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(showsText(text)) << text;
        }
        for (const std::string& text : c.hidden) EXPECT_FALSE(showsText(text)) << text;
        for (const std::string& control : c.controls)
            EXPECT_TRUE(TapReaches(control)) << control << " under " << TopAt(control);
        for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>(false)) {
            if (!text->text.empty() && Drawn(*text->gameObject())) {
                EXPECT_GE(text->resolvedFontSize(), 18)
                    << PathOf(text->gameObject()) << " \"" << text->text << "\"";
            }
        }
        ExpectInside(*screen, *frame);
        ExpectReadable(c.screen);
        if (c.close.empty()) continue;
        Tap(c.close);
        EXPECT_FALSE(Drawn(*screen)) << "still open after " << c.close;
    }
    // The tower page's weapon pictures name the weapons their tower admits, by the item table's names: the
    // melee tower weapon types 1 and 2, the ranged tower 3 and 4, the magic tower 5 and 6.
    Tap("Canvas/PvP Ranking Parent/Close Button");
    Tap(tabs + "/Tower Tab");
    for (int32_t category = 1; category <= 3; ++category) {
        const std::string path = tower + "/Category " + std::to_string(category) + "/Weapon";
        SCOPED_TRACE(path);
        const engine::GameObject* weapon = engine::GameObject::Find(path);
        ASSERT_NE(weapon, nullptr);
        EXPECT_TRUE(Drawn(*weapon));
        const engine::Image* picture = weapon->GetComponent<engine::Image>();
        ASSERT_TRUE(picture && picture->sprite);
        const std::string caption = engine::SpriteCaption::Of(*picture->sprite);
        for (int32_t type : {2 * category - 1, 2 * category}) {
            const std::string& name = DataManager::instance->itemInfo.at(type).itemName;
            EXPECT_NE(caption.find(name), std::string::npos) << caption << " lacks " << name;
        }
    }
}

// Each switch of the options shows its name and its two halves in the chosen language, the half of its
// stored state lit; a tap on the other half switches it, stores it and lights that half.
class OptionSwitches : public LobbyScreens, public ::testing::WithParamInterface<int32_t> {};

TEST_P(OptionSwitches, ShowTheirNameAndStateInTheChosenLanguage) {
    engine::PlayerPrefs::SetInt("Language", GetParam());
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Options Button");
    const struct {
        const char* stored;
        const char* onKey;
        const char* offKey;
    } switches[] = {
        {"IsOffVibrate", "UI_Option_On", "UI_Option_Off"},
        {"IsLowFrame", "UI_Option_High", "UI_Option_Low"},
        {"IsMuteBGM", "UI_Option_On", "UI_Option_Off"},
        {"IsMuteFBX", "UI_Option_On", "UI_Option_Off"},
        {"IsOffPush", "UI_Option_On", "UI_Option_Off"},
        {"IsOffCutScene", "UI_Option_On", "UI_Option_Off"},
        {"isOff3DMode", "UI_Option_On", "UI_Option_Off"},
        {"IsOffOneHand", "UI_Option_On", "UI_Option_Off"},
        {"IsRightButton", "UI_Option_Left", "UI_Option_Right"},
        {"IsOffSpineTouch", "UI_Option_On", "UI_Option_Off"},
        {"IsMuteVoice", "UI_Option_On", "UI_Option_Off"},
    };
    const auto text = [](const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && Drawn(*go) ? go->GetComponent<engine::Text>()->text : std::string("(not drawn)");
    };
    const auto lit = [](const std::string& half) {
        engine::GameObject* check = engine::GameObject::Find(half + "/Check");
        return check && Drawn(*check);
    };
    std::vector<std::string> names;
    for (size_t n = 0; n < std::size(switches); ++n) {
        const std::string row = "Canvas/Option Panel/Tab Content 0/Switch " + std::to_string(n);
        SCOPED_TRACE(row);
        const std::string name = text(row + "/Name");
        EXPECT_EQ(name, content::scenes::TableText("UI_Option_Switch_" + std::to_string(n)));
        EXPECT_TRUE(std::find(names.begin(), names.end(), name) == names.end()) << "twice: " << name;
        names.push_back(name);
        EXPECT_EQ(text(row + "/On/Label"), content::scenes::TableText(switches[n].onKey));
        EXPECT_EQ(text(row + "/Off/Label"), content::scenes::TableText(switches[n].offKey));
        // A new player's switches are all on: the "on" half is lit.
        ASSERT_EQ(engine::PlayerPrefs::GetInt(switches[n].stored, 0), 0);
        EXPECT_TRUE(lit(row + "/On"));
        EXPECT_FALSE(lit(row + "/Off"));
        Tap(row + "/Off");
        EXPECT_EQ(engine::PlayerPrefs::GetInt(switches[n].stored, 0), 1);
        EXPECT_FALSE(lit(row + "/On"));
        EXPECT_TRUE(lit(row + "/Off"));
        Tap(row + "/On");
        EXPECT_EQ(engine::PlayerPrefs::GetInt(switches[n].stored, 1), 0);
        EXPECT_TRUE(lit(row + "/On"));
        EXPECT_FALSE(lit(row + "/Off"));
    }
    ExpectReadable("options");
}

// Korean and German: two scripts, two lengths of words.
INSTANTIATE_TEST_SUITE_P(Languages, OptionSwitches, ::testing::Values(0, 6));

// Whether `go` is `root` or lies under it.
bool Under(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject() == root) return true;
    }
    return false;
}

// A tap at each of `points` is taken by the open `popup` (the top hit is a part of it) and leaves it open;
// `settle` lets the screen answer and `untouched` checks that nothing under it did.
using Points = std::vector<std::pair<std::string, engine::Vector2>>;
void ExpectTapsStayOn(engine::GameObject* popup, const Points& points, const std::function<void()>& settle,
                      const std::function<void()>& untouched) {
    for (const auto& [where, point] : points) {
        SCOPED_TRACE(where);
        const engine::GameObject* hit = engine::EventSystem::current()->RaycastTop(point);
        EXPECT_TRUE(Under(hit, popup)) << "a tap reaches " << (hit ? PathOf(hit) : "nothing");
        engine::InputInjector::Tap(point);
        settle();
        EXPECT_TRUE(Drawn(*popup)) << "closed by a tap beside its buttons";
        untouched();
    }
}

// The screen's corners, a corner of the popup's panel and the centres of `under`, controls under it.
Points BesideAPopup(const engine::GameObject& popup, const std::vector<std::string>& under) {
    const auto panel = popup.GetComponent<engine::RectTransform>()->GetWorldCorners();
    Points points = {
        {"lower left of the screen", engine::Vector2(20.0f, 20.0f)},
        {"upper right of the screen", engine::Vector2(1060.0f, 1900.0f)},
        {"the panel's body", engine::Vector2(panel[0].x + 30.0f, panel[0].y + 30.0f)},
    };
    for (const std::string& path : under) {
        const engine::GameObject* control = engine::GameObject::Find(path);
        EXPECT_NE(control, nullptr) << path;
        if (control) points.emplace_back(path, *engine::InputInjector::ScreenPointOf(control));
    }
    return points;
}

// An open popup is modal: a tap on its body, on the dim cover over the rest of the screen or where a
// lobby control lies under it is taken by the popup and does nothing under it; the popup's own close
// button still closes it, and then the lobby's controls answer again.
TEST_F(LobbyScreens, AnOpenPopupTakesTheTapsBesideItsButtons) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    const struct {
        const char* popup;
        std::function<void()> open;
        const char* close;
        // A tab under the popup whose page is not the one shown.
        const char* otherTab;
    } cases[] = {
        {"Canvas/Notice Panel", [] { PopupManager::instance->Open_Notice_Panel("Notice"); },
         "Canvas/Notice Panel/Close Button", "Canvas/Tap Bar/Shop Tab"},
        {"Canvas/Mission Panel", [this] { Tap("Canvas/Home/Missions Button"); }, "Canvas/Mission Panel/Close",
         "Canvas/Tap Bar/Shop Tab"},
        {"Canvas/Buy Box Panel",
         [this] {
             Tap("Canvas/Tap Bar/Shop Tab");
             Tap("Canvas/Shop/Category Button");
             Tap("Canvas/Shop/Box Page/Gold Box Ruby Button");
         },
         "Canvas/Buy Box Panel/Close Button", "Canvas/Tap Bar/Home Tab"},
        {"Canvas/New Player Board/New Player Panel",
         [this] {
             Tap("Canvas/Tap Bar/Home Tab");
             Tap("Canvas/New Player Icon");
         },
         "Canvas/New Player Board/New Player Panel/Close Button", "Canvas/Tap Bar/Shop Tab"},
    };
    const char* const kUnder[] = {"Canvas/Options Button", "Canvas/Mail Button"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        c.open();
        StepSeconds(1.0f);
        engine::GameObject* popup = engine::GameObject::Find(c.popup);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Drawn(*popup));
        const int32_t page = LobbyPages::ShownPage();

        // The points beside the popup's buttons: the screen's corners, a corner of its panel's body and
        // the lobby's controls under it.
        const Points points = BesideAPopup(*popup, {kUnder[0], kUnder[1], c.otherTab});
        ExpectTapsStayOn(
            popup, points, [this] { StepSeconds(1.0f); },
            [page] {
                EXPECT_EQ(LobbyPages::ShownPage(), page) << "the tab bar took the tap";
                for (const char* panelUnder : {"Canvas/Option Panel", "Canvas/Mailbox/Mail Panel"}) {
                    const engine::GameObject* opened = engine::GameObject::Find(panelUnder);
                    EXPECT_FALSE(opened && Drawn(*opened)) << panelUnder << " opened under the popup";
                }
            });

        // The popup's own button works, and with the popup closed the tab bar answers again.
        Tap(c.close);
        EXPECT_FALSE(Drawn(*popup)) << "still open after its close button";
        EXPECT_TRUE(TapReaches(c.otherTab)) << c.otherTab << " under " << TopAt(c.otherTab);
    }
}

// The login's popups and the castle's windows are modal as the lobby's are: a tap beside an open popup's
// buttons, where the screen's controls lie under it, is taken by the popup and reaches nothing under it;
// the popup's own button closes it, and the control under it answers a tap again.
TEST_F(LobbyScreens, LoginAndCastlePopupsTakeTheTapsBesideTheirButtons) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    ASSERT_TRUE(started);
    ASSERT_TRUE(
        Await([] { return LoginManager::instance && engine::GameObject::Find("login_ui/sign_in_guest"); }));
    // The title logo, drawn without art, reads as the game's logo, not by its sprite's own name.
    const engine::Image* logo = LoginManager::instance->logoImage.get();
    ASSERT_TRUE(logo && logo->sprite);
    EXPECT_EQ(engine::SpriteCaption::Of(*logo->sprite), content::scenes::TableText("Caption_Game_Logo"));
    struct Case {
        const char* popup;
        std::function<void()> open;
        // Null for a popup whose only way on is not a close (an update the player must take).
        const char* close;
        const char* under;
    };
    const auto check = [this](const std::vector<Case>& cases, const std::function<void()>& untouched) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.popup);
            c.open();
            StepSeconds(1.0f);
            engine::GameObject* popup = engine::GameObject::Find(c.popup);
            ASSERT_NE(popup, nullptr);
            ASSERT_TRUE(Drawn(*popup));
            const std::string path = c.popup;
            ExpectReadable(path, path.substr(0, path.find('/')).c_str());
            ExpectTapsStayOn(
                popup, BesideAPopup(*popup, {c.under}), [this] { StepSeconds(1.0f); }, untouched);
            if (c.close) {
                Tap(c.close);
            } else {
                popup->GetComponent<PopupFade>()->FastClose();
                StepSeconds(1.0f);
            }
            EXPECT_FALSE(Drawn(*popup)) << "still open after its own button";
            EXPECT_TRUE(TapReaches(c.under)) << c.under << " under " << TopAt(c.under);
        }
    };
    check({{"login_ui/agree_panel", [] { LoginManager::instance->agree_panel->FastOpen(); },
            "login_ui/agree_panel/Cancel_Button", "login_ui/sign_in_guest"},
           {"login_ui/sign_in_panel", [] { LoginManager::instance->sign_in_panel->FastOpen(); },
            "login_ui/sign_in_panel/Cancel_Button", "login_ui/sign_in_google"},
           {"login_ui/Notice Panel", [] { PopupManager::instance->Open_Notice_Panel("Notice"); },
            "login_ui/Notice Panel/Close Button", "login_ui/sign_in_guest"},
           {"login_ui/Update_Panel", [] { LoginManager::instance->Update_Panel->FastOpen(); }, nullptr,
            "login_ui/sign_in_google"}},
          [] {
              // The sign-in buttons under the popups would ask the backend and open the terms over it.
              EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Login");
              int32_t open = 0;
              for (const PopupFade* fade :
                   engine::GameObject::Find("login_ui")->GetComponentsInChildren<PopupFade>(false)) {
                  if (Drawn(*fade->gameObject())) ++open;
              }
              EXPECT_EQ(open, 1) << "another popup opened under the open one";
          });

    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Home/Castle Button");
    ASSERT_TRUE(Await([] {
        return engine::SceneManager::GetActiveScene().name() == "TarnhallCastle" && CastleManager::instance &&
               !ScenesManager::instance->isLoading;
    }));
    StepSeconds(2.0f);
    ExpectReadable("castle");
    const char* const kExit = "Canvas/Castle 2D Layer/Exit Button";
    check({{"Canvas/Castle 2D Layer/Castle Map", [this] { Tap("Canvas/Castle 2D Layer/Mini Map"); },
            "Canvas/Castle 2D Layer/Castle Map/Close", kExit},
           {"Canvas/Webtoon Parent/Webtoon Panel(Clone)/Webtoon List",
            [this] { Tap("Canvas/Castle 2D Layer/Webtoon Button"); },
            "Canvas/Webtoon Parent/Webtoon Panel(Clone)/Webtoon List/Close", kExit},
           {"Canvas/Story Replay Parent/Story Replay Panel(Clone)/Story Replay Main",
            [this] { Tap("Canvas/Castle 2D Layer/Story Replay Button"); },
            "Canvas/Story Replay Parent/Story Replay Panel(Clone)/Story Replay Main/Close", kExit},
           {"Canvas/Notice Panel", [] { PopupManager::instance->Open_Notice_Panel("Notice"); },
            "Canvas/Notice Panel/Close Button", kExit}},
          [] { EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "TarnhallCastle"); });
}

// The castle's screen reads: its screens' buttons hold their labels on one line, and the list of the
// heroes to talk to names each hero under its portrait and is folded and unfolded by a labelled button
// that stays upright (the list showed a bare dark square, and a small "List" button turned on its side).
TEST_F(LobbyScreens, TheCastlesHeroListNamesItsHeroes) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Home/Castle Button");
    ASSERT_TRUE(Await([] {
        return engine::SceneManager::GetActiveScene().name() == "TarnhallCastle" && CastleManager::instance &&
               !ScenesManager::instance->isLoading;
    }));
    StepSeconds(2.0f);
    const std::string kList = "Canvas/Castle 2D Layer/Hero Interact List";
    const engine::GameObject* list = engine::GameObject::Find(kList);
    ASSERT_NE(list, nullptr);
    const auto textFaults = [] {
        std::vector<std::string> faults;
        for (const engine::ScreenCheck::Fault& f : engine::ScreenCheck::Check(nullptr)) {
            if (f.path.rfind("Canvas/Castle 2D Layer/", 0) == 0 &&
                f.path.find("Click Mark") == std::string::npos)
                faults.push_back(f.path + ": " + f.what);
        }
        return faults;
    };
    for (const bool unfolded : {false, true}) {
        SCOPED_TRACE(unfolded ? "unfolded" : "folded");
        if (unfolded) Tap(kList + "/Toggle");
        size_t slots = 0;
        for (const CastleHeroInteractSlot* slot :
             list->GetComponentsInChildren<CastleHeroInteractSlot>(false)) {
            ++slots;
            ASSERT_TRUE(slot->nameText);
            EXPECT_FALSE(slot->nameText->text.empty()) << slot->gameObject()->name;
        }
        EXPECT_GT(slots, 0u);
        const engine::GameObject* toggle = engine::GameObject::Find(kList + "/Toggle");
        ASSERT_NE(toggle, nullptr);
        EXPECT_FLOAT_EQ(toggle->transform()->localEulerAngles().z, 0.0f);
        EXPECT_TRUE(TapReaches(kList + "/Toggle"));
        EXPECT_EQ(textFaults(), std::vector<std::string>());
    }
}

// The plaza's screen (its touch layer for picking avatars under its controls) draws no bare white
// picture, labels its controls from the language tables and is hit at each control's centre; the open
// name box of a picked player shows its buttons labelled.
TEST_F(LobbyScreens, ThePlazaIsReadableAndItsControlsAreHitAtTheirCentres) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    ScenesManager::instance->LoadScene(ScenesManager::kSquare);
    ASSERT_TRUE(Await([] {
        return engine::SceneManager::GetActiveScene().name() == "Square" &&
               !ScenesManager::instance->isLoading;
    }));
    StepSeconds(1.0f);
    ExpectReadable("plaza");
    const struct {
        const char* control;
        const char* key;
    } cases[] = {
        {"Canvas/Exit Button", "UI_Exit_Button"},
        {"Canvas/Sit Button", "UI_Sit_Button"},
        {"Canvas/Emote Button", "UI_Emote_Button"},
        {"Canvas/Send Button", "UI_Send_Button"},
        {"Canvas/Chat Input", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_TRUE(TapReaches(c.control)) << "a tap at its centre reaches " << TopAt(c.control);
        if (!c.key) continue;
        const engine::GameObject* label =
            engine::GameObject::Find(std::string(c.control) + "/" + content::scenes::kControlLabelName);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<engine::Text>()->text, content::scenes::TableText(c.key));
    }
}

// The profile's captain and title picker reads on both its pages: each cell shows the name of its hero or
// title (not a "Captain" or "Title" cut in pieces over every cell), and no text of the picker is too small,
// cut, or wrapped into a narrow box.
TEST_F(LobbyScreens, TheCaptainAndTitlePickerNamesEachCell) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Profile Button");
    Tap("Canvas/User Info/User Info Panel/Captain Button");
    const std::string kPanel = "Canvas/User Info/Change Panel";
    const engine::GameObject* panel = engine::GameObject::Find(kPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Drawn(*panel));
    const DataManager* data = DataManager::instance;
    ASSERT_NE(data, nullptr);
    const struct {
        const char* page;
        const char* tab;  // null: the page the picker opens on
        size_t cells;
    } cases[] = {
        {"Hero Page", nullptr, data->heroInfo.size()},
        {"Name Tag Page", "Name Tag Tab", data->nameTagInfo.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        if (c.tab) Tap(kPanel + "/" + c.tab);
        const engine::GameObject* page = engine::GameObject::Find(kPanel + "/" + c.page);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->activeInHierarchy());
        std::vector<std::string> names;
        for (const engine::Transform* cell : page->transform()->children()) {
            if (!cell->gameObject()->GetComponent<engine::Button>() ||
                cell->gameObject()->name == "Change Name Tag")
                continue;
            SCOPED_TRACE(cell->gameObject()->name);
            EXPECT_EQ(cell->Find(content::scenes::kControlLabelName), nullptr)
                << "labelled by its object's name";
            const engine::Transform* name = cell->Find("Name");
            ASSERT_NE(name, nullptr);
            names.push_back(name->gameObject()->GetComponent<engine::Text>()->text);
            EXPECT_FALSE(names.back().empty());
            // A hero's cell names the hero it shows (a new player's heroes wear no skin).
            if (const auto* hero = cell->gameObject()->GetComponent<Captain_Hero_Slot>()) {
                EXPECT_EQ(names.back(), data->heroInfo.at(hero->hero_index).heroFirstName);
            }
        }
        EXPECT_EQ(names.size(), c.cells);
        std::vector<std::string> faults;
        for (const engine::ScreenCheck::Fault& f : engine::ScreenCheck::Check(panel)) {
            if (f.path.rfind(kPanel + "/", 0) == 0 && f.what.find("text") != std::string::npos)
                faults.push_back(f.path + ": " + f.what);
        }
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

// The golden carriage's chosen tab (the one that takes no tap) is drawn lit at full strength, the other
// one as it is; the chosen tab was greyed and half clear, as a refused button is, so that the tab not
// shown looked chosen.
TEST_F(LobbyScreens, TheCarriagesChosenTabIsDrawnLit) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Home/Golden Carriage Button");
    const engine::GameObject* parent = engine::GameObject::Find("Canvas/Golden Carriage Parent");
    ASSERT_NE(parent, nullptr);
    const auto tab = [parent](const char* name) -> engine::Button* {
        for (engine::Button* button : parent->GetComponentsInChildren<engine::Button>(false))
            if (button->gameObject()->name == name) return button;
        return nullptr;
    };
    const struct {
        const char* tap;  // null: the tab the window opens on
        const char* chosen;
        const char* other;
    } cases[] = {
        {nullptr, "Package Tab", "Special Tab"},
        {"Special Tab", "Special Tab", "Package Tab"},
        {"Package Tab", "Package Tab", "Special Tab"},
    };
    // The window shows its tabs once the backend's answer has filled it.
    ASSERT_TRUE(Await([&] {
        const engine::Button* opened = tab("Package Tab");
        return opened && !opened->IsInteractable();
    }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        if (c.tap) Tap(engine::ScreenCheck::PathOf(tab(c.tap)->gameObject()));
        engine::Button* chosen = tab(c.chosen);
        engine::Button* other = tab(c.other);
        ASSERT_TRUE(chosen && other);
        EXPECT_FALSE(chosen->IsInteractable());
        EXPECT_TRUE(other->IsInteractable());
        const engine::Color shown = chosen->targetGraphic->canvasRendererColor();
        EXPECT_FLOAT_EQ(shown.a, 1.0f);
        EXPECT_GE(shown.r + shown.g + shown.b, 2.9f) << "drawn greyed";
        EXPECT_NE(chosen->image()->sprite, other->image()->sprite) << "both tabs drawn alike";
    }
}

// An avatar's emote bubble stands over its head, clear of the avatar and of the talk bubble's place, not
// over the avatar's face.
TEST_F(LobbyScreens, ThePlazasEmoteBubbleStandsOverTheAvatar) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    ScenesManager::instance->LoadScene(ScenesManager::kSquare);
    ASSERT_TRUE(Await([] {
        return engine::SceneManager::GetActiveScene().name() == "Square" &&
               !ScenesManager::instance->isLoading;
    }));
    StepSeconds(1.0f);
    // An avatar as the plaza places one for each player.
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("Square/Hero/0");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* figure = engine::Instantiate(*prefab, engine::Vector3(0.0f, 0.0f, 0.0f),
                                                     engine::Quaternion::identity, nullptr);
    ASSERT_NE(figure, nullptr);
    const EmoteBubble* shown = figure->GetComponentInChildren<EmoteBubble>(true);
    ASSERT_TRUE(shown && shown->bubble);
    const auto* rect = shown->bubble->GetComponent<engine::RectTransform>();
    const auto* canvas = shown->gameObject()->GetComponent<engine::RectTransform>();
    const engine::Transform* avatar = shown->transform()->parent();
    ASSERT_TRUE(rect && canvas && avatar);
    // Heights in the world: the avatar's body is 2 units tall from its feet.
    const float scale = canvas->localScale().y;
    const float bottom =
        shown->transform()->position().y + (rect->anchoredPosition().y - rect->sizeDelta().y * 0.5f) * scale;
    EXPECT_GT(bottom, avatar->position().y + 2.0f) << "the bubble covers the avatar";
    const engine::Transform* talk = shown->transform()->Find("Talk");
    ASSERT_NE(talk, nullptr);
    const auto* talkRect = talk->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_GE(rect->anchoredPosition().y - rect->sizeDelta().y * 0.5f,
              talkRect->anchoredPosition().y + talkRect->sizeDelta().y * 0.5f)
        << "the bubble stands lower than the talk's place";
}

// The friend window's search shows a nickname field a tap reaches, which says what it finds while empty
// and shows what is typed.
TEST_F(LobbyScreens, TheFindPlayerWindowShowsItsNicknameField) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Friend Button");
    Tap("Canvas/Friends/Friend Panel/Find User Button");
    const std::string kField = "Canvas/Friends/Find User Panel/Nickname Input";
    const engine::GameObject* field = engine::GameObject::Find(kField);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(Drawn(*field));
    const auto* rect = field->GetComponent<engine::RectTransform>();
    EXPECT_GE(rect->rect().width, 400.0f);
    EXPECT_GE(rect->rect().height, 80.0f);
    EXPECT_TRUE(TapReaches(kField)) << TopAt(kField);
    auto* input = field->GetComponent<engine::InputField>();
    ASSERT_TRUE(input->textComponent);
    input->SetText("Finder");
    StepSeconds(0.5f);
    EXPECT_EQ(input->textComponent->text, "Finder");
    // While empty, the field says what it finds.
    ASSERT_TRUE(input->placeholder);
    const auto* hint = dynamic_cast<const engine::Text*>(input->placeholder.get());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text, content::scenes::TableText("UI_Find_User_Button"));
}

// The home page's offer and season buttons and the event entries say what they open, each by its own
// language-table entry.
TEST_F(LobbyScreens, HomeButtonsNameWhatTheyOpen) {
    engine::PlayerPrefs::SetInt("Language", 6);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    const struct {
        const char* button;
        const char* key;
        const char* opens;  // the screen a tap opens (none: not checked here)
        bool full = false;  // the screen covers the whole screen, the bars too
    } cases[] = {
        {"Canvas/Home/Package Shop Button", "UI_Package_Shop_Button", "Canvas/Package Shop Parent"},
        {"Canvas/Home/Season Pass Button", "UI_Season_Pass_Button", "Canvas/Season Pass Parent"},
        {"Canvas/Home/Golden Carriage Button", "UI_Golden_Carriage_Button", "Canvas/Golden Carriage Parent"},
        {"Canvas/Home/Mystic Cube Button", "UI_Mystic_Cube_Button", "Canvas/Mystic Cube Parent", true},
        {"Canvas/Event Hub/Right Icons/Energy Gift Button", "UI_Energy_Gift_Button", nullptr},
        {"Canvas/Event Hub/Right Icons/Special Event Button", "UI_Special_Event_Button",
         "Canvas/Event Hub/Event Window"},
        {"Canvas/Event Hub/Right Icons/Event Draw Button", "UI_Event_Draw_Button", nullptr},
        {"Canvas/Event Hub/Right Icons/Cube Missions Button", "UI_Cube_Missions_Button", nullptr},
        {"Canvas/Special Icon/Special Attendance Button", "UI_Special_Attendance_Button",
         "Canvas/Attendance/Special Attendance Panel"},
        {"Canvas/Event Shop/Event Pack Large", "UI_Event_Pack_Large", "Canvas/Event Shop/Event Shop Confirm"},
        {"Canvas/Event Shop/Event Pack Small", "UI_Event_Pack_Small", "Canvas/Event Shop/Event Shop Confirm"},
        // The new-player board's icon, while the board runs for the player (a new player's first day).
        {"Canvas/New Player Icon", "UI_New_Player_Icon", "Canvas/New Player Board/New Player Panel"},
        {"Canvas/Options Button", "UI_Options_Button", nullptr},
        {"Canvas/Home/Missions Button", "UI_Missions_Button", nullptr},
    };
    std::vector<std::string> labels;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        engine::GameObject* label = engine::GameObject::Find(std::string(c.button) + "/Control Label");
        ASSERT_NE(label, nullptr);
        const std::string text = label->GetComponent<engine::Text>()->text;
        EXPECT_EQ(text, content::scenes::TableText(c.key));
        EXPECT_TRUE(std::find(labels.begin(), labels.end(), text) == labels.end()) << "twice: " << text;
        labels.push_back(text);
        if (Drawn(*engine::GameObject::Find(c.button))) {
            EXPECT_TRUE(TapReaches(c.button)) << "under " << TopAt(c.button);
        }
    }
    ExpectReadable("home");
    for (const auto& c : cases) {
        if (!c.opens) continue;
        SCOPED_TRACE(c.button);
        Tap(c.button);
        // Some screens open when the backend has answered their load.
        engine::GameObject* screen = nullptr;
        EXPECT_TRUE(Await([&] {
            screen = engine::GameObject::Find(c.opens);
            return screen && Drawn(*screen) && Idle();
        }));
        if (!screen) continue;
        // A full screen lies over the top bar and the tab bar: a tap there is the screen's.
        if (c.full) {
            for (const char* bar :
                 {"Canvas/Tap Bar/Shop Tab", "Canvas/Tap Bar/Modes Tab", "Canvas/Upper UI"}) {
                const engine::GameObject* hit = engine::EventSystem::current()->RaycastTop(
                    *engine::InputInjector::ScreenPointOf(engine::GameObject::Find(bar)));
                EXPECT_TRUE(Under(hit, screen))
                    << bar << ": a tap reaches " << (hit ? PathOf(hit) : "nothing");
            }
        }
        engine::InputInjector::PressBack();
        StepSeconds(1.0f);
        EXPECT_FALSE(Drawn(*screen)) << "still open after the back key";
    }
}

// Whether the rectangle is still the default square its builder never placed.
bool Unplaced(const engine::RectTransform& rect) {
    const engine::Vector2 centre(0.5f, 0.5f);
    return rect.anchorMin() == centre && rect.anchorMax() == centre &&
           rect.anchoredPosition() == engine::Vector2::zero &&
           rect.sizeDelta() == engine::Vector2(100.0f, 100.0f);
}

// Nothing on the home page is drawn where a builder left a part unplaced: every text is drawn at a size a
// player reads, and every red dot sits at the upper right corner of a placed button or banner, through a
// whole turn of the event banners.
TEST_F(LobbyScreens, HomeShowsNoStrayLabelOrDot) {
    engine::PlayerPrefs::SetInt("Language", 2);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    bool sawBanner = false;
    for (int32_t turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        for (engine::Text* text : Canvas()->gameObject()->GetComponentsInChildren<engine::Text>(false)) {
            engine::GameObject* go = text->gameObject();
            if (text->text.empty() || !text->enabled() || !Drawn(*go)) continue;
            if (!OnScreen(*go->GetComponent<engine::RectTransform>())) continue;
            EXPECT_GE(text->resolvedFontSize(), 18) << PathOf(go) << ": " << text->text;
            EXPECT_FALSE(Unplaced(*go->GetComponent<engine::RectTransform>())) << PathOf(go);
        }
        for (engine::Image* image : Canvas()->gameObject()->GetComponentsInChildren<engine::Image>(false)) {
            engine::GameObject* go = image->gameObject();
            const bool dot = go->name == "Red Dot" || go->name == "Dot" || go->name == "Event Red Dot";
            if (!dot || !image->enabled() || !Drawn(*go)) continue;
            const auto* owner = dynamic_cast<const engine::RectTransform*>(go->transform()->parent());
            ASSERT_NE(owner, nullptr) << PathOf(go);
            EXPECT_FALSE(Unplaced(*owner)) << PathOf(go);
            const auto corner = owner->GetWorldCorners()[2];
            const auto mark = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
            const engine::Vector2 centre((mark[0].x + mark[2].x) * 0.5f, (mark[0].y + mark[2].y) * 0.5f);
            EXPECT_LT(std::abs(centre.x - corner.x), 40.0f) << PathOf(go);
            EXPECT_LT(std::abs(centre.y - corner.y), 40.0f) << PathOf(go);
        }
        for (int32_t b = 0; b < 4; ++b) {
            engine::GameObject* banner =
                engine::GameObject::Find("Canvas/Event Hub/Banners/Banner " + std::to_string(b));
            if (!banner || !Drawn(*banner)) continue;
            sawBanner = true;
            // A banner names its event in the chosen language.
            const Shown shown = ReadScreen(banner->transform());
            EXPECT_FALSE(shown.labels.empty()) << banner->name;
        }
        StepSeconds(5.0f);
    }
    EXPECT_TRUE(sawBanner);
    // The season pass's alarm says which of today's pass rewards wait, in a bubble under its button.
    engine::GameObject* ment = engine::GameObject::Find("Canvas/Home/Season Pass Button/Alarm/Ment");
    ASSERT_NE(ment, nullptr);
    ASSERT_TRUE(Drawn(*ment));
    EXPECT_EQ(ment->GetComponent<engine::Text>()->text,
              content::scenes::TableText("SeasonPass_Description_Reward_12"));
    EXPECT_TRUE(OnScreen(*ment->GetComponent<engine::RectTransform>()));

    // The marks a new player's first lobby shows, each only while it is due: the event modes' dot while a
    // mode has its entries untouched today, the package shop's and the golden carriage's alarms until
    // their screens are first opened, the new-player board's dot while a day waits to be claimed. Each is
    // drawn (a picture, not a bare square) on the screen.
    const struct {
        const char* mark;
        std::function<bool()> due;
        const char* opener;  // the screen that, opened, takes the mark away (none: it stays)
    } marks[] = {
        {"Canvas/Tap Bar/Modes Tab/Event Red Dot",
         [] {
             const auto& counts = PlayerInfo::instance->Record().eventModeCounts;
             return std::find(counts.begin(), counts.end(), 0) != counts.end();
         },
         nullptr},
        {"Canvas/Home/Package Shop Button/Alarm",
         [] { return PlayerInfo::instance->Record().lobby_alarm_package; },
         "Canvas/Home/Package Shop Button"},
        {"Canvas/Home/Golden Carriage Button/Alarm",
         [] { return PlayerInfo::instance->Record().lobby_alarm_golden; },
         "Canvas/Home/Golden Carriage Button"},
        {"Canvas/New Player Icon/Red Dot",
         [] {
             return PlayerInfo::instance->Record().attend_clear <
                    PlayerInfo::instance->Record().attend_condition;
         },
         nullptr},
    };
    for (const auto& m : marks) {
        SCOPED_TRACE(m.mark);
        engine::GameObject* mark = engine::GameObject::Find(m.mark);
        ASSERT_NE(mark, nullptr);
        ASSERT_TRUE(m.due());
        EXPECT_TRUE(Drawn(*mark));
        EXPECT_TRUE(OnScreen(*mark->GetComponent<engine::RectTransform>()));
        const auto* picture = mark->GetComponent<engine::Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->color, engine::Color::white);
        if (!m.opener) continue;
        Tap(m.opener);
        ASSERT_TRUE(Await([] { return Idle(); }));
        engine::InputInjector::PressBack();
        StepSeconds(1.0f);
        EXPECT_FALSE(m.due());
        EXPECT_FALSE(Drawn(*mark)) << "still shown once its screen was opened";
    }
}

// An owned item's cell in the bag opens the item's panel with its name, grade, level and stats (a long
// sword's base attack and its weapon stat), and the panel's buttons answer a tap.
TEST_F(LobbyScreens, AnOwnedItemShowsItsNameGradeLevelAndStats) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby(1, 3);
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Tap Bar/Equipment Tab");
    Tap("Canvas/Inventory/Bag/Item Slot 0/Touch");
    engine::GameObject* panel = engine::GameObject::Find("Canvas/Inventory/Item Info Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Drawn(*panel));
    const Shown shown = ReadScreen(panel->transform());
    const auto shows = [&](const std::string& object, const std::string& part) {
        return std::any_of(shown.labels.begin(), shown.labels.end(), [&](const Shown::Label& l) {
            return l.object == object && l.text.find(part) != std::string::npos;
        });
    };
    EXPECT_TRUE(shows("Name", "롱소드"));  // the long sword's Korean name
    EXPECT_TRUE(shows("Grade", content::scenes::TableText("Item_Grade_2")));
    EXPECT_TRUE(shows("Level", "1"));
    EXPECT_TRUE(shows("Base", "+30"));
    EXPECT_TRUE(shows("Fixed 0", content::scenes::TableText("Item_Explain_Pre_0")));
    for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>(false)) {
        if (!text->text.empty() && Drawn(*text->gameObject())) {
            EXPECT_GE(text->resolvedFontSize(), 18) << PathOf(text->gameObject());
        }
    }
    for (const char* button :
         {"Canvas/Inventory/Item Info Panel/Equip", "Canvas/Inventory/Item Info Panel/Level Up"}) {
        EXPECT_TRUE(TapReaches(button)) << button << " under " << TopAt(button);
    }
    ExpectReadable("item panel");
}

// The day's news names each running season on its banner: the mystic cube's and the PvP season's, each over
// its time left, in the chosen language.
TEST_F(LobbyScreens, NewsBannersShowTheirSeasonsTitles) {
    engine::PlayerPrefs::SetInt("Language", 6);
    SkipClickTutorials();
    EnterLobby();
    engine::GameObject* news = engine::GameObject::Find("Canvas/News Panel");
    ASSERT_NE(news, nullptr);
    ASSERT_TRUE(Drawn(*news));
    const struct {
        const char* banner;
        const char* key;
    } cases[] = {
        {"Canvas/News Panel/Mystic Cube", "Event_MysticCube"},
        {"Canvas/News Panel/PvP", "PVP_Title"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banner);
        engine::GameObject* banner = engine::GameObject::Find(c.banner);
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(Drawn(*banner));
        const Shown shown = ReadScreen(banner->transform());
        const auto shows = [&](const std::string& object, const std::string& text) {
            return std::any_of(shown.labels.begin(), shown.labels.end(),
                               [&](const Shown::Label& l) { return l.object == object && l.text == text; });
        };
        ASSERT_FALSE(content::scenes::TableText(c.key).empty());
        EXPECT_TRUE(shows("Detail", content::scenes::TableText(c.key)));
        const auto remain = std::find_if(shown.labels.begin(), shown.labels.end(),
                                         [](const Shown::Label& l) { return l.object == "Remain"; });
        ASSERT_NE(remain, shown.labels.end());
        EXPECT_NE(remain->text.find(content::scenes::TableText("SeasonPass_Remain")), std::string::npos);
    }
    ExpectReadable("news");
}

// The cube mission board lists the six missions with their steps' targets and progress; the step a player
// has reached is claimed by a tap on its row's claim button, which pays one cube and moves the row on.
TEST_F(LobbyScreens, ACubeMissionStepIsClaimedByATap) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Event Hub/Right Icons/Cube Missions Button");
    ASSERT_TRUE(Await([] { return Idle(); }));
    StepSeconds(1.0f);
    const std::string board = "Canvas/Event Hub/Event Window/Mystic_Cube_Mission_Panel(Clone)/Missions/";
    engine::GameObject* window = engine::GameObject::Find("Canvas/Event Hub/Event Window");
    ASSERT_NE(window, nullptr);
    const Shown shown = ReadScreen(window->transform());
    for (int32_t m = 0; m < 6; ++m) {
        SCOPED_TRACE(m);
        engine::GameObject* title =
            engine::GameObject::Find(board + "Mission " + std::to_string(m) + "/Title");
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(Drawn(*title));
        EXPECT_TRUE(OnScreen(*title->GetComponent<engine::RectTransform>()));
        EXPECT_EQ(title->GetComponent<engine::Text>()->text.find("[ERROR"), std::string::npos);
    }
    ExpectReadable("cube missions");
    // The login mission's first step is reached on the first day: its claim shows and answers a tap.
    const std::string claim = board + "Mission 0/Claim";
    engine::GameObject* button = engine::GameObject::Find(claim);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Drawn(*button));
    const int32_t cubes = PlayerInfo::instance->Record().userMysticCube;
    Tap(claim);
    ASSERT_TRUE(Await([] { return Idle(); }));
    EXPECT_EQ(PlayerInfo::instance->Record().userMysticCube, cubes + 1);
    EXPECT_FALSE(button->activeInHierarchy());
    engine::GameObject* count = engine::GameObject::Find(board + "Mission 0/Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetComponent<engine::Text>()->text, "1/3");
}

// The tabs stay where a finger expects them: each of the five has a fifth of the bar, also while the
// first-lobby tutorial lights the equipment tab's copy over its place and hides the tab itself.
// The tab bar as laid out: the five tabs fill the bar from its left edge, the selected one twice as wide
// as each other, and the selection handle lies under the selected tab.
// `lifted`: a tab the first-lobby tutorial has lifted out of the bar to light it (-1: none).
void ExpectTabsFillTheBar(int32_t selected, int32_t lifted = -1) {
    SCOPED_TRACE("selected tab " + std::to_string(selected));
    const char* const kTabs[] = {"Shop Tab", "Equipment Tab", "Home Tab", "Talent Tab", "Modes Tab"};
    engine::GameObject* bar = engine::GameObject::Find("Canvas/Tap Bar");
    ASSERT_NE(bar, nullptr);
    const auto barCorners = bar->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const float barWidth = barCorners[2].x - barCorners[0].x;
    const float w = barWidth / 6.0f;
    float left = barCorners[0].x;
    for (int32_t t = 0; t < 5; ++t) {
        SCOPED_TRACE(kTabs[t]);
        const float width = t == selected ? 2.0f * w : w;
        if (t == lifted) {
            left += width;
            continue;
        }
        engine::GameObject* tab = engine::GameObject::Find(std::string("Canvas/Tap Bar/") + kTabs[t]);
        ASSERT_NE(tab, nullptr);
        const auto c = tab->GetComponent<engine::RectTransform>()->GetWorldCorners();
        EXPECT_NEAR(c[0].x, left, 1.0f);
        EXPECT_NEAR(c[2].x - c[0].x, width, 1.0f);
        if (t == selected) {
            engine::GameObject* handle = engine::GameObject::Find("Canvas/Tap Bar/Tap Slider/Handle");
            ASSERT_NE(handle, nullptr);
            const auto h = handle->GetComponent<engine::RectTransform>()->GetWorldCorners();
            EXPECT_NEAR(h[0].x, c[0].x, 1.0f);
            EXPECT_NEAR(h[2].x, c[2].x, 1.0f);
        }
        left += width;
    }
    EXPECT_NEAR(left, barCorners[2].x, 1.0f);
}

TEST_F(LobbyScreens, TheTabsFillTheBarUnderTheTutorial) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    editRecord = [](nlohmann::ordered_json& record) { record["tutorial_index"] = 0; };
    EnterLobby();
    const LobbyTutorialManager* tutorial = LobbyManager::instance->lobbyTutorialManager.get();
    ASSERT_TRUE(tutorial && tutorial->lobbyTutorialPanel && tutorial->lobbyTutorialPanel->activeInHierarchy())
        << "the first-lobby tutorial did not start";
    // The equipment tab lies under its lit copy.
    ExpectTabsFillTheBar(TapManager::instance->currentTap, 1);
}

// After start-up the home tab is the wide one; a tap on another tab makes that one wide, and the handle
// follows it there.
TEST_F(LobbyScreens, TheChosenTabIsTwiceAsWideAndTheTabsFillTheBar) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    ExpectTabsFillTheBar(2);
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Tap Bar/Shop Tab");
    StepSeconds(1.0f);
    ExpectTabsFillTheBar(0);
    Tap("Canvas/Tap Bar/Modes Tab");
    StepSeconds(1.0f);
    ExpectTabsFillTheBar(4);
}

// The events window opened on its energy gift shows each of its other categories by a tap on its tab,
// the panel made as its entry button makes it, and the energy gift again after them.
TEST_F(LobbyScreens, TheEventWindowsTabsShowTheirPanels) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    const std::string window = "Canvas/Event Hub/Event Window";
    Tap("Canvas/Event Hub/Right Icons/Energy Gift Button");
    ASSERT_TRUE(Drawn(*engine::GameObject::Find(window + "/Energy Panel")));
    const struct {
        const char* tab;
        const char* panel;
    } cases[] = {{"Special Event Button", "Event_Special_Panel(Clone)"},
                 {"Event Draw Button", "Event_Bingo_Panel(Clone)"},
                 {"Cube Missions Button", nullptr},
                 {"Energy Gift Button", "Energy Panel"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].tab);
        Tap(window + "/" + cases[i].tab);
        const Event_Manager* hub = LobbyManager::instance->eventManager.get();
        ASSERT_NE(hub, nullptr);
        const size_t category = i + 1 == std::size(cases) ? 0 : i + 1;
        ASSERT_TRUE(hub->event_panels[category]) << "no panel made";
        EXPECT_TRUE(Drawn(*hub->event_panels[category]));
        if (cases[i].panel) {
            EXPECT_EQ(hub->event_panels[category]->name, cases[i].panel);
        }
        for (size_t other = 0; other < hub->event_panels.size(); ++other) {
            if (other != category && hub->event_panels[other]) {
                EXPECT_FALSE(hub->event_panels[other]->activeSelf()) << other;
            }
        }
    }
}

// The missions window lists its rows: each tab shows its missions from the tables with the player's
// progress, one row under another, their names readable and wide enough, the shown row's button and the
// chests answering a tap at their centres, the rows' buttons clear of the chests.
TEST_F(LobbyScreens, TheMissionsWindowListsItsRows) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Home/Missions Button");
    const std::string window = "Canvas/Mission Panel";
    const struct {
        const char* tab;
        const char* page;
        const char* row;
        int32_t rows;
        int32_t chests;
    } cases[] = {
        {"/Daily Tab", "/Daily Page", "Mission ", 15, 5},
        {"/Weekly Tab", "/Weekly Page", "Mission ", 10, 4},
        // Four of the fourteen achievements are never listed.
        {"/Achievements Tab", "/Achievements Page", "Achievement ", 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        Tap(window + c.tab);
        const std::string list = window + c.page + "/Content View/Content/";
        std::vector<std::pair<float, float>> spans;  // each listed row's bottom and top
        for (int32_t r = 0; r < Mission_Manager::kDailyMissions; ++r) {
            engine::GameObject* row = engine::GameObject::Find(list + c.row + std::to_string(r));
            if (!row || !Drawn(*row)) continue;
            SCOPED_TRACE(r);
            engine::GameObject* name = engine::GameObject::Find(list + c.row + std::to_string(r) + "/Name");
            ASSERT_NE(name, nullptr);
            auto* text = name->GetComponent<engine::Text>();
            EXPECT_FALSE(text->text.empty());
            EXPECT_EQ(text->text.find("[ERROR"), std::string::npos) << text->text;
            EXPECT_GE(text->resolvedFontSize(), 26);
            EXPECT_GE(name->GetComponent<engine::RectTransform>()->rect().width, 200.0f);
            const auto corners = row->GetComponent<engine::RectTransform>()->GetWorldCorners();
            spans.emplace_back(corners[0].y, corners[2].y);
        }
        EXPECT_EQ(static_cast<int32_t>(spans.size()), c.rows);
        std::sort(spans.begin(), spans.end());
        for (size_t k = 1; k < spans.size(); ++k)
            EXPECT_LE(spans[k - 1].second, spans[k].first + 0.5f)
                << "rows " << k - 1 << " and " << k << " overlap";
        // The first row's shown button answers a tap.
        int32_t buttons = 0;
        for (const char* button : {"/Move", "/Claim"}) {
            const std::string path = list + c.row + "0" + button;
            engine::GameObject* go = engine::GameObject::Find(path);
            if (!go || !Drawn(*go) || !go->GetComponent<engine::Button>()->interactable) continue;
            ++buttons;
            EXPECT_TRUE(TapReaches(path)) << path << " under " << TopAt(path);
        }
        // A daily or weekly row shows its go or claim button; an achievement's claim shows once it pays.
        if (c.chests == 0) {
            EXPECT_LE(buttons, 1);
        } else {
            EXPECT_EQ(buttons, 1);
        }
        for (int32_t chest = 0; chest < c.chests; ++chest) {
            const std::string path = window + c.page + "/Chest " + std::to_string(chest);
            EXPECT_TRUE(TapReaches(path)) << path << " under " << TopAt(path);
        }
        ExpectReadable(c.tab, "Canvas/Mission Panel");
    }
    engine::GameObject* panel = engine::GameObject::Find(window);
    ASSERT_NE(panel, nullptr);
    Tap(window + "/Close");
    EXPECT_FALSE(Drawn(*panel));
}

// A claimed chest says so over the whole chest at a readable size, its points giving way, while a chest
// that can be opened shows only its small red dot beside its points: the two never look alike, whether
// the lobby drew the chest claimed from the record or it was just claimed.
TEST_F(LobbyScreens, AClaimedChestReadsClaimedUnlikeAClaimableOne) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    // The day's points reach the second chest; the first is claimed. The lobby is entered anew with them.
    backend.WithStore([&](local_backend::BackendStore& store) {
        std::optional<local_backend::Account> account = store.FindByDevice("paint-device");
        if (!account) return false;
        account->record["daily_exp"] = 50;
        account->record["reward_20"] = true;
        return store.SetRecord(account->userIndex, account->record);
    });
    ServerFunction* server = ServerFunction::instance;
    ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal("paint-device", cb); }), "OK");
    ASSERT_TRUE(Await([&] { return Idle(); }));
    ScenesManager::instance->LoadScene(ScenesManager::kLobby);
    ASSERT_TRUE(Await(
        [&] { return LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading && Idle(); }));
    StepSeconds(2.0f);
    if (engine::GameObject* news = engine::GameObject::Find("Canvas/News Panel/Close"); news && Drawn(*news))
        Tap("Canvas/News Panel/Close");
    Tap("Canvas/Home/Missions Button");
    StepSeconds(1.0f);
    const std::string claimed = content::scenes::TableText("UI_Claimed");
    ASSERT_FALSE(claimed.empty());
    const auto expectChest = [&](int32_t chest, bool isClaimed) {
        SCOPED_TRACE(chest);
        const std::string path = "Canvas/Mission Panel/Daily Page/Chest " + std::to_string(chest);
        engine::GameObject* marker = engine::GameObject::Find(path + "/Marker");
        engine::GameObject* points = engine::GameObject::Find(path + "/Label");
        ASSERT_TRUE(marker && points);
        ASSERT_TRUE(Drawn(*marker));
        engine::Transform* stampAt = marker->transform()->Find("Claimed");
        ASSERT_NE(stampAt, nullptr);
        const float chestWidth =
            engine::GameObject::Find(path)->GetComponent<engine::RectTransform>()->rect().width;
        const float markWidth = marker->GetComponent<engine::RectTransform>()->rect().width;
        const auto* stamp = stampAt->gameObject()->GetComponent<engine::Text>();
        const auto* pointsText = points->GetComponent<engine::Text>();
        if (isClaimed) {
            EXPECT_TRUE(Drawn(*stampAt->gameObject()));
            EXPECT_EQ(stamp->text, claimed);
            EXPECT_GE(stamp->resolvedFontSize(), 26);
            EXPECT_GE(markWidth, chestWidth - 0.5f);
            EXPECT_FALSE(pointsText->enabled()) << "the points are drawn under the stamp";
        } else {
            EXPECT_FALSE(Drawn(*stampAt->gameObject()));
            EXPECT_LT(markWidth, chestWidth * 0.5f);
            EXPECT_TRUE(pointsText->enabled() && Drawn(*points));
        }
    };
    {
        SCOPED_TRACE("drawn from the record");
        expectChest(0, true);
        expectChest(1, false);
        ExpectReadable("missions", "Canvas/Mission Panel");
    }
    ASSERT_NE(Mission_Manager::instance, nullptr);
    Mission_Manager::instance->TouchRewardDailyMission(1);
    ASSERT_TRUE(Await([&] { return Idle(); }));
    StepSeconds(1.0f);
    {
        SCOPED_TRACE("just claimed");
        expectChest(1, true);
    }
    // The chest's reward shows once, with its name: the popup draws no bare amount beside "N EXP".
    engine::GameObject* popup = engine::GameObject::Find("Canvas/Reward Panel");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Drawn(*popup));
    const Shown shown = ReadScreen(popup->transform());
    const std::string name =
        engine::GameObject::Find("Canvas/Reward Panel/One Reward/Name")->GetComponent<engine::Text>()->text;
    ASSERT_NE(name.find(" EXP"), std::string::npos) << name;
    const std::string amount = name.substr(0, name.find(' '));
    int32_t saying = 0;
    for (const Shown::Label& label : shown.labels) {
        if (label.text.find(amount) != std::string::npos) ++saying;
    }
    EXPECT_EQ(saying, 1) << "the amount " << amount << " is drawn more than once";
}

// The talent and mastery page names each talent and mastery on its cell at a readable size, in a box wide
// enough for the name's lines; the options name each volume bar and show the account number readably.
TEST_F(LobbyScreens, GrowthAndOptionsPagesNameWhatTheyShow) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Tap Bar/Talent Tab");
    const auto expectNamed = [](const std::string& path) {
        SCOPED_TRACE(path);
        engine::GameObject* go = engine::GameObject::Find(path);
        ASSERT_NE(go, nullptr);
        const auto* text = go->GetComponent<engine::Text>();
        EXPECT_TRUE(Drawn(*go));
        EXPECT_FALSE(text->text.empty());
        EXPECT_GE(text->resolvedFontSize(), 26);
        EXPECT_GE(go->GetComponent<engine::RectTransform>()->rect().width, 200.0f);
    };
    const struct {
        const char* cell;
        int32_t count;
    } cells[] = {{"Canvas/Ability/Talent ", 9}, {"Canvas/Mastery/Mastery ", 12}};
    for (const auto& c : cells) {
        for (int32_t k = 0; k < c.count; ++k) {
            const std::string cell = c.cell + std::to_string(k);
            expectNamed(cell + "/Name");
            expectNamed(cell + "/Level");
            EXPECT_TRUE(TapReaches(cell)) << cell << " under " << TopAt(cell);
        }
    }
    EXPECT_TRUE(TapReaches("Canvas/Ability/Level Up Multi"));
    Tap("Canvas/Tap Bar/Home Tab");
    Tap("Canvas/Options Button");
    for (const char* slider : {"BGM Slider", "FBX Slider", "Voice Slider"})
        expectNamed(std::string("Canvas/Option Panel/Tab Content 0/") + slider + "/Caption");
    Tap("Canvas/Option Panel/Tab Background 1");
    expectNamed("Canvas/Option Panel/Tab Content 1/Account Panel/User Index");
    expectNamed("Canvas/Option Panel/Tab Content 1/Account Panel/Nickname");
}

// The shop opens on a page with something to buy, the box marked free is claimed by a tap without rubies,
// and a purchase the rubies do not cover says so.
TEST_F(LobbyScreens, TheShopsFreeBoxIsClaimedAndARefusalSaysWhy) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Tap Bar/Shop Tab");
    ShopManager* shop = LobbyManager::instance->shopManager.get();
    ASSERT_NE(shop, nullptr);
    // A player past the tutorial finds the shop on its hero page, which has boxes to buy, and its boxes
    // one category over.
    EXPECT_EQ(shop->currentCategory, 4);
    EXPECT_TRUE(Drawn(*engine::GameObject::Find("Canvas/Shop/Hero Page/Hero Box")));
    shop->Tap_Category(0);
    StepSeconds(0.5f);
    EXPECT_TRUE(Drawn(*engine::GameObject::Find("Canvas/Shop/Box Page")));
    // The ruby box's advertisement clock reads "Free now" for a new player and opens the box's panel.
    const std::string advert = "Canvas/Shop/Box Page/Ruby Advert Box";
    EXPECT_EQ(engine::GameObject::Find(advert + "/Remain")->GetComponent<engine::Text>()->text,
              content::scenes::TableText("Shop_Ads_Free_Available"));
    ASSERT_TRUE(TapReaches(advert)) << "under " << TopAt(advert);
    Tap(advert);
    ASSERT_TRUE(Drawn(*engine::GameObject::Find("Canvas/Buy Box Panel/Free")));
    const int64_t ruby = PlayerInfo::instance->Record().userRuby;
    const size_t items = PlayerInfo::instance->Record().invenItems.size();
    Tap("Canvas/Buy Box Panel/Free");
    ASSERT_TRUE(Await([] { return Idle(); }));
    StepSeconds(1.0f);
    EXPECT_EQ(PlayerInfo::instance->Record().invenItems.size(), items + 1);
    EXPECT_EQ(PlayerInfo::instance->Record().userRuby, ruby);
    engine::GameObject* result = engine::GameObject::Find("Canvas/Box Result Panel");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Drawn(*result));
    // Its exit shows once the box has opened, and a tap on it closes the result.
    for (int32_t step = 0; step < 10 && Drawn(*result); ++step) {
        engine::GameObject* exit = engine::GameObject::Find("Canvas/Box Result Panel/Exit");
        if (exit && Drawn(*exit)) Tap("Canvas/Box Result Panel/Exit");
        StepSeconds(1.0f);
    }
    EXPECT_FALSE(Drawn(*result));
    // The ruby box for rubies, which a new player does not have: the lack panel says what is short.
    ASSERT_LT(PlayerInfo::instance->Record().userRuby, 300);
    const std::string box = "Canvas/Shop/Box Page/Ruby Box Ruby Button";
    ASSERT_TRUE(TapReaches(box)) << "under " << TopAt(box);
    Tap(box);
    Tap("Canvas/Buy Box Panel/Buy");
    engine::GameObject* lack = engine::GameObject::Find("Canvas/Ruby Lack Panel");
    ASSERT_NE(lack, nullptr);
    EXPECT_TRUE(Drawn(*lack));
    const Shown shown = ReadScreen(lack->transform());
    EXPECT_TRUE(std::any_of(shown.labels.begin(), shown.labels.end(), [](const Shown::Label& l) {
        return l.text == content::scenes::TableText("Lobby_Ruby_Lack_Detail");
    }));
}

// The ruby, gold and hero pages each list their offers, named and pressable; a gold offer opens its
// purchase, which buys the gold for rubies.
TEST_F(LobbyScreens, TheShopsPagesListTheirOffers) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    editRecord = [](nlohmann::ordered_json& record) {
        record["ruby"] = 1000;
        record["diamond"] = 45;
    };
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Tap Bar/Shop Tab");
    ShopManager* shop = LobbyManager::instance->shopManager.get();
    ASSERT_NE(shop, nullptr);
    const struct {
        int32_t category;
        const char* page;
        std::vector<const char*> offers;
    } cases[] = {
        {1, "Canvas/Shop/Ruby Page/", {"Ten Ruby Boxes", "Energy Offer"}},
        {2,
         "Canvas/Shop/Gold Page/",
         {"Gold Offer 1", "Gold Offer 2", "Gold Offer 3", "Gold Offer 4", "Gold Offer 5", "Gold Offer 6"}},
        {4, "Canvas/Shop/Hero Page/", {"Hero Box", "Ten Hero Boxes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        shop->Tap_Category(c.category);
        StepSeconds(0.5f);
        for (const char* offer : c.offers) {
            const std::string path = c.page + std::string(offer);
            SCOPED_TRACE(path);
            engine::GameObject* row = engine::GameObject::Find(path);
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(Drawn(*row));
            EXPECT_NE(row->GetComponent<engine::Button>(), nullptr);
            const auto* name = engine::GameObject::Find(path + "/Name")->GetComponent<engine::Text>();
            EXPECT_FALSE(name->text.empty());
            EXPECT_EQ(name->text.find("[ERROR"), std::string::npos) << name->text;
            EXPECT_TRUE(TapReaches(path)) << "under " << TopAt(path);
        }
        ExpectReadable(c.page);
    }
    // The diamond shop's eight offers each read their own name: the two item-scroll bundles, which share
    // their table name, by the scroll kinds they give.
    shop->Tap_Category(3);
    StepSeconds(0.5f);
    const std::string diamondShop = "Canvas/Shop/Diamond Page/Diamond Shop Button";
    Tap(diamondShop);
    std::set<std::string> offerNames;
    for (int32_t offer = 1; offer <= 8; ++offer) {
        const std::string path =
            "Canvas/Diamond Shop Panel/Offers View/Content/Offer " + std::to_string(offer);
        SCOPED_TRACE(path);
        engine::GameObject* name = engine::GameObject::Find(path + "/Name");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(Drawn(*name));
        const auto* text = name->GetComponent<engine::Text>();
        EXPECT_GE(text->resolvedFontSize(), 26);
        offerNames.insert(text->text);
    }
    EXPECT_EQ(offerNames.size(), 8u) << "two offers read the same name";
    // The balance reads the player's diamonds under their name.
    const engine::GameObject* balance = engine::GameObject::Find("Canvas/Diamond Shop Panel/Diamonds");
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->GetComponent<engine::Text>()->text, "45");
    const engine::Transform* balanceName = balance->transform()->Find("Caption");
    ASSERT_NE(balanceName, nullptr);
    EXPECT_EQ(balanceName->gameObject()->GetComponent<engine::Text>()->text,
              content::scenes::TableText("Shop_Diamond_Title"));
    ExpectReadable("diamond shop", "Canvas/Diamond Shop Panel");
    engine::GameObject::Find("Canvas/Diamond Shop Panel")->GetComponent<PopupFade>()->FastClose();
    StepSeconds(1.0f);
    shop->Tap_Category(2);
    StepSeconds(0.5f);
    Tap("Canvas/Shop/Gold Page/Gold Offer 1");
    engine::GameObject* panel = engine::GameObject::Find("Canvas/Buy Gold Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Drawn(*panel));
    const int64_t gold = PlayerInfo::instance->Record().userGold;
    const int64_t ruby = PlayerInfo::instance->Record().userRuby;
    Tap("Canvas/Buy Gold Panel/Buy");
    ASSERT_TRUE(Await([] { return Idle(); }));
    StepSeconds(1.0f);
    EXPECT_EQ(PlayerInfo::instance->Record().userGold, gold + ShopManager::kGoldOfferGold[0]);
    EXPECT_EQ(PlayerInfo::instance->Record().userRuby, ruby - ShopManager::kGoldOfferRuby[0]);
}

// The chosen missions tab is lit and the others dimmed; the options' community, coupon and nickname
// buttons are buttons a finger presses.
TEST_F(LobbyScreens, TheChosenMissionTabIsLitAndTheAccountButtonsPress) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Home/Missions Button");
    const char* const tabs[] = {"Daily Tab", "Weekly Tab", "Achievements Tab"};
    for (int32_t chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE(tabs[chosen]);
        Tap(std::string("Canvas/Mission Panel/") + tabs[chosen]);
        const auto sprite = [&](int32_t t) {
            return engine::GameObject::Find(std::string("Canvas/Mission Panel/") + tabs[t])
                ->GetComponent<engine::Image>()
                ->sprite;
        };
        ASSERT_NE(sprite(chosen), nullptr);
        for (int32_t other = 0; other < 3; ++other) {
            if (other == chosen) continue;
            ASSERT_NE(sprite(other), nullptr);
            EXPECT_NE(sprite(other)->name, sprite(chosen)->name) << tabs[other];
        }
    }
    Tap("Canvas/Mission Panel/Close");
    Tap("Canvas/Options Button");
    Tap("Canvas/Option Panel/Tab Background 1");
    const std::string account = "Canvas/Option Panel/Tab Content 1/Account Panel/";
    auto* options = engine::FindObjectOfType<OptionManager>(true);
    ASSERT_NE(options, nullptr);
    // The community buttons a language does not show are hidden, and buttons all the same.
    for (engine::GameObject* button :
         {options->Cafe_Button.get(), options->reddit_btn.get(), options->twitter_btn.get(),
          options->kakao_Btn.get(), options->Coupon_Btn.get(), options->nickname_change_btn.get()}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->name);
        EXPECT_NE(button->GetComponent<engine::Button>(), nullptr);
        if (Drawn(*button)) {
            EXPECT_TRUE(TapReaches(account + button->name)) << "under " << TopAt(account + button->name);
        }
    }
    // The coupon button opens its panel.
    Tap(account + "Coupon Button");
    EXPECT_TRUE(Drawn(*options->Coupon_Panel->gameObject()));
}

// The hero list names each hero on its tile, on one line at a readable size.
TEST_F(LobbyScreens, TheHeroTilesNameTheirHeroes) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    CharacterSelectManager* heroes = LobbyManager::instance->characterSelectManager.get();
    ASSERT_NE(heroes, nullptr);
    heroes->TouchCharacterChangeButton();
    StepSeconds(1.0f);
    ASSERT_FALSE(heroes->heroSelectSlots.empty());
    std::set<std::string> names;
    for (const auto& slot : heroes->heroSelectSlots) {
        ASSERT_NE(slot, nullptr);
        SCOPED_TRACE(slot->slotIdx);
        ASSERT_NE(slot->heroNameText, nullptr);
        const engine::Text* name = slot->heroNameText.get();
        EXPECT_FALSE(name->text.empty());
        EXPECT_GE(name->resolvedFontSize(), 26);
        EXPECT_GE(name->GetComponent<engine::RectTransform>()->rect().width, name->preferredWidth())
            << name->text << " does not fit its tile";
        names.insert(name->text);
    }
    EXPECT_GT(names.size(), 1u);
}

// The skin cards stand side by side, each taking its own taps, its colours button over its foot.
TEST_F(LobbyScreens, TheSkinCardsTakeTheirOwnTaps) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    CharacterSelectManager* heroes = LobbyManager::instance->characterSelectManager.get();
    ASSERT_NE(heroes, nullptr);
    heroes->OpenHeroSkinPanel();
    StepSeconds(1.0f);
    const std::string row = "Canvas/Hero Skin Panel/Hero Skin/Row/Skin Slot ";
    std::vector<std::pair<float, float>> spans;  // each drawn card's left and right
    for (int32_t k = 0; k < 8; ++k) {
        engine::GameObject* card = engine::GameObject::Find(row + std::to_string(k));
        if (!card || !Drawn(*card)) continue;
        SCOPED_TRACE(k);
        const auto corners = card->GetComponent<engine::RectTransform>()->GetWorldCorners();
        spans.emplace_back(corners[0].x, corners[2].x);
        EXPECT_GE(corners[2].x - corners[0].x, 200.0f);
        const std::string colours = row + std::to_string(k) + "/Colours";
        engine::GameObject* button = engine::GameObject::Find(colours);
        if (button && Drawn(*button) && corners[2].x <= 1080.0f && corners[0].x >= 0.0f) {
            EXPECT_TRUE(TapReaches(colours)) << "under " << TopAt(colours);
        }
    }
    ASSERT_GE(spans.size(), 2u);
    std::sort(spans.begin(), spans.end());
    for (size_t k = 1; k < spans.size(); ++k) EXPECT_LE(spans[k - 1].second, spans[k].first + 0.5f);
}

// No picture of the chapter panel lies over a stage's button: each stage button is drawn clear and takes
// its taps.
TEST_F(LobbyScreens, NoPictureLiesOverAChaptersStages) {
    engine::PlayerPrefs::SetInt("Language", 0);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    Tap("Canvas/Home/Chapter Button");
    engine::GameObject* panel = engine::GameObject::Find("Canvas/Chapter Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Drawn(*panel));
    const auto box = [](engine::GameObject* go) {
        return go->GetComponent<engine::RectTransform>()->GetWorldCorners();
    };
    const engine::Rect panelRect = panel->GetComponent<engine::RectTransform>()->rect();
    for (int32_t s = 1; s <= Chapter_Select_Manager::kStages; ++s) {
        const std::string stage = "Canvas/Chapter Panel/Stage " + std::to_string(s);
        SCOPED_TRACE(stage);
        engine::GameObject* button = engine::GameObject::Find(stage);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(TapReaches(stage)) << "under " << TopAt(stage);
        const auto b = box(button);
        for (engine::Transform* child : panel->transform()->children()) {
            engine::GameObject* part = child->gameObject();
            auto* image = part->GetComponent<engine::Image>();
            if (part == button || !image || !Drawn(*part)) continue;
            // The panel's background covers it all, behind every button.
            const engine::Rect own = part->GetComponent<engine::RectTransform>()->rect();
            if (own.width >= panelRect.width && own.height >= panelRect.height) continue;
            const auto p = box(part);
            const bool overlaps = p[0].x < b[2].x && b[0].x < p[2].x && p[0].y < b[2].y && b[0].y < p[2].y;
            EXPECT_FALSE(overlaps) << part->name << " lies over the stage";
        }
    }
}

// The options' language buttons change every label: the lobby comes back in the new language.
TEST_F(LobbyScreens, ChangingTheLanguageInTheOptionsChangesTheLabels) {
    engine::PlayerPrefs::SetInt("Language", 2);
    SkipClickTutorials();
    EnterLobby();
    Tap("Canvas/News Panel/Close");
    const auto tabLabel = [] {
        engine::GameObject* name = engine::GameObject::Find("Canvas/Tap Bar/Shop Tab/Icon/Name");
        return name ? name->GetComponent<engine::Text>()->text : std::string();
    };
    const auto castleLabel = [] {
        engine::GameObject* label = engine::GameObject::Find("Canvas/Home/Castle Button/Control Label");
        return label ? label->GetComponent<engine::Text>()->text : std::string();
    };
    EXPECT_EQ(tabLabel(), "Shop");
    EXPECT_EQ(castleLabel(), "Castle");
    Tap("Canvas/Options Button");
    Tap("Canvas/Option Panel/Tab Content 0/Language Panel/Language 6");
    Tap("Canvas/Language Change Panel/Confirm Button");
    ASSERT_TRUE(Await([] { return engine::SceneManager::GetActiveScene().name() == "Login"; }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Language", 0), 6);
    ASSERT_TRUE(Await([&] { return !ScenesManager::instance->isLoading && Idle(); }));
    ScenesManager::instance->LoadScene(ScenesManager::kLobby);
    ASSERT_TRUE(Await(
        [&] { return LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading && Idle(); }));
    StepSeconds(1.0f);
    EXPECT_EQ(tabLabel(), "Laden");
    EXPECT_EQ(castleLabel(), "Burg");
}

}  // namespace
