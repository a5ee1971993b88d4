/*
 * Builds the screens of the game's modes from code: the start panel with its hero picker and
 * extra-entry pop-ups, the strip of four mode tabs with its pages, and the templates of the PvP
 * screens. The builders make the nodes, store them in the fields of the manager that drives them,
 * and tie presses to that manager's methods. BuildEventModePanel goes first, as it leaves its
 * manager in the lobby for BuildModePages to hand to the pages. Press handlers hold a Ref and test
 * it before use, so a press whose manager is gone does nothing.
 */
#include "content/scenes/mode_panels.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/number_names.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/season_reward_panels.h"
#include "content/scenes/social_screens.h"
#include "content/scenes/sprite_captions.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/events/event_adventure_manager.h"
#include "game/events/event_daily_manager.h"
#include "game/events/event_mode_daily.h"
#include "game/events/event_mode_manager.h"
#include "game/events/event_pvp_manager.h"
#include "game/events/event_tap_panel_manger.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/social/pvp_panels.h"
#include "game/social/raid_manager.h"
#include "game/social/ranking_manager.h"
#include "game/social/ranking_panel.h"

namespace content::scenes {

namespace {

// The room of a mode's page under the mode tabs.
constexpr engine::Vector2 kModePageRoom{1000.0f, 1200.0f};

// Sets no place, size or words. Most callers pass the result straight to PutText for that; the
// others leave the label as made, for a manager or a page layout to deal with.
engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

// The Image sits on the same node as the Button, and callers rely on it: the hero portrait, the
// raid slots and the tab and category pictures are fetched from the returned node with
// GetComponent<Image>. The node gets no place here, so a caller has to give it one or lay out the
// page afterwards.
engine::GameObject* ButtonNode(const std::string& name, engine::Transform* parent,
                               std::function<void()> click) {
    engine::GameObject* object = Node(name, parent);
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>()->onClick.AddListener(std::move(click));
    return object;
}

// A sprite known by its name, so that a picture is drawn as what it shows and not as a bare square.
std::shared_ptr<engine::Sprite> Named(const std::string& name) {
    // A call makes a new sprite, so two sprites of one name are still separate objects. Nothing
    // but the name is filled in.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// A static label that shows `key`'s text in the current language and follows a change of language.
engine::Text* Keyed(engine::Text* text, const std::string& key) {
    // The component goes on the text's own object, so `text` must not be null. The same pointer
    // comes back, which lets the call wrap PutText and still be stored in a field, as the tower
    // captions do.
    text->gameObject()->AddComponent<LocalizedText>()->SetKey(key);
    return text;
}

// Hands the object back so that it can be hidden in the expression that makes it. Children can
// still be added afterwards: the picker's fit band gets its text once it is hidden.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// Puts a control at its own place on the screen, so that a tap on it reaches it and not a neighbour
// made at the same spot.
engine::GameObject* Place(engine::GameObject* object, engine::Vector2 position, engine::Vector2 size) {
    // An object without a RectTransform comes back unchanged. The returned pointer lets a node be
    // made, placed and stored in one expression.
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
    }
    return object;
}

// The start panel's and the picker's close, in the window's upper right corner (as wide as its one-word
// label reads at its smallest size, "Schließen"); the start at its foot.
constexpr engine::Vector2 kWindowClose{370.0f, 580.0f};
// Centred on (370, 580), the close covers x from 270 to 470 and y from 530 to 630. The picker's
// tower rule is measured against that left edge, so a wider button here needs a narrower rule
// there.
constexpr engine::Vector2 kWindowCloseSize{200.0f, 100.0f};
// The single-hero view and the raid view both put their start button here, so the two views must
// not be shown together.
constexpr engine::Vector2 kStartAt{0.0f, -560.0f};
constexpr engine::Vector2 kStartSize{400.0f, 130.0f};
// Cells are laid at steps of 230 by 185, which leaves gaps of 20 across and 15 down. A larger cell
// has to stay below those steps, or neighbours overlap and a tap may choose the wrong hero.
constexpr engine::Vector2 kPickerCell{210.0f, 170.0f};

// Fills the picker's fields of `m`: the pop-up, the content node, the rule text and one slot for
// each hero in the table. The number of cells is settled here, once, so the hero table has to be
// loaded before this runs; a row added later gets no cell.
void BuildPicker(Event_Mode_Manager& m, engine::Transform* ui) {
    const engine::Ref<Event_Mode_Manager> ref(&m);
    m.character_select_panel = MakePopup("Event Mode Hero Picker", ui);
    m.content_hero_select = Part<engine::RectTransform>("Content", m.character_select_panel->transform());
    // Without a DataManager the picker is still built, with its rule and its close button but with
    // no cells.
    const size_t heroes = DataManager::instance ? DataManager::instance->heroInfo.size() : 0;
    for (size_t h = 0; h < heroes; ++h) {
        engine::GameObject* cell = Node("Hero " + std::to_string(h), m.content_hero_select.get());
        // Four columns of cells inside the window, under its close button: every hero the table has
        // (up to 24) is on the screen at once.
        const int32_t column = static_cast<int32_t>(h % 4), row = static_cast<int32_t>(h / 4);
        // Hero 5 has column 1 and row 1, so it lands at x = -345 + 230 = -115 and y = 440 - 185 =
        // 255. Hero 23, the last of 24, has column 3 and row 5 and lands at (345, -485). A 25th
        // would open a seventh row at y = -670, below the others.
        Place(cell, engine::Vector2(-345.0f + 230.0f * static_cast<float>(column), 440.0f - 185.0f * row),
              kPickerCell);
        auto* slot = cell->AddComponent<Event_Mode_Hero_Slot>();
        slot->event_mode_manager = ref;
        slot->hero_image = cell->AddComponent<engine::Image>();
        const engine::Ref<Event_Mode_Hero_Slot> slotRef(slot);
        slot->slot_btn = cell->AddComponent<engine::Button>();
        // The handler holds a Ref to the slot instead of the raw pointer, and the slot reaches the
        // manager through the Ref it was given above.
        slot->slot_btn->onClick.AddListener([slotRef] {
            if (slotRef) slotRef->Click_Slot();
        });
        // A hero this pick cannot take (not owned, or of another weapon than the tower's) lies under a
        // dark cover; every cell names its hero.
        engine::GameObject* cover =
            Put(Node("Cover", cell->transform()), engine::Vector2(0.0f, 0.0f), kPickerCell);
        // The children's order matters, as later ones are drawn over earlier ones: the cover comes
        // first, then the name, the fit band and the chosen mark, so a covered hero can still be
        // read.
        Paint(cover, engine::Color(0.05f, 0.05f, 0.08f, 0.7f));
        slot->block_obj = Hidden(cover);
        slot->name_text = PutText(Label("Name", cell->transform()), engine::Vector2(0.0f, -55.0f),
                                  engine::Vector2(206.0f, 56.0f), 26);
        // In the tower: whether the hero enters with what it holds, else what it lacks, on a band across
        // the picture's middle, over the cover of a hero that cannot be picked.
        engine::GameObject* fitBand =
            Put(Node("Fit", cell->transform()), engine::Vector2(0.0f, 12.0f), engine::Vector2(206.0f, 64.0f));
        Paint(fitBand, engine::Color(0.05f, 0.06f, 0.1f, 0.85f));
        slot->fit_obj = Hidden(fitBand);
        // The text is a child of the band, so showing or hiding fit_obj takes both together.
        slot->fit_text = PutText(Label("Fit Text", fitBand->transform()), engine::Vector2(0.0f, 0.0f),
                                 engine::Vector2(200.0f, 60.0f), 26);
        engine::GameObject* chosen = Put(Node("Chosen", cell->transform()), engine::Vector2(0.0f, 70.0f),
                                         engine::Vector2(200.0f, 30.0f));
        Paint(chosen, engine::Color(0.95f, 0.75f, 0.2f, 1.0f));
        slot->ment_obj = Hidden(chosen);
        // Slots are added in table order, so slot h belongs to row h of heroInfo. The slot itself
        // is not told its hero here; its place in this list is what links the two, so do not sort
        // the list or skip rows.
        m.hero_select_slots.emplace_back(slot);
    }
    // The tower's rule over the cells, beside the close: the class the tower takes and the weapon to hold.
    m.picker_rule_text = PutText(Label("Tower Rule", m.character_select_panel->transform()),
                                 engine::Vector2(-70.0f, 580.0f), engine::Vector2(680.0f, 110.0f), 28);
    // The rule is hidden until the manager has a tower to speak of. Centred on x = -70 and 680
    // wide, it ends at 270, exactly where the close button begins.
    m.picker_rule_text->gameObject()->SetActive(false);
    Place(ButtonNode("Close", m.character_select_panel->transform(),
                     [ref] {
                         if (ref && ref->character_select_panel) ref->character_select_panel->Close();
                     }),
          kWindowClose, kWindowCloseSize);
}

}  // namespace

// Makes the manager under `ui` and its pop-ups beside it, also under `ui`, not inside the
// manager's node. The start panel carries two views, one for a single hero and one for a raid team
// of three; the single view is left active and the raid view hidden. The result is both returned
// and stored in the lobby.
Event_Mode_Manager* BuildEventModePanel(engine::Transform* ui, LobbyManager& lobby) {
    auto* m = Part<Event_Mode_Manager>("Event Mode", ui);
    const engine::Ref<Event_Mode_Manager> ref(m);
    m->start_panel = MakePopup("Event Mode Start Panel", ui);
    engine::Transform* panel = m->start_panel->transform();
    // Single-hero view.
    m->character_select_1 = Node("Single Hero", panel);
    engine::Transform* single = m->character_select_1->transform();
    // The chosen hero's picture (a tap opens the picker), its names and its numbers, and the start.
    engine::GameObject* heroButton = Place(ButtonNode("Hero", single,
                                                      [ref] {
                                                          if (ref) ref->Open_Character_Select();
                                                      }),
                                           engine::Vector2(0.0f, 380.0f), engine::Vector2(360.0f, 360.0f));
    // The portrait is the button's own Image, so changing its sprite leaves the press area as it
    // is.
    m->hero_slot = heroButton->GetComponent<engine::Image>();
    // The hint on a dark band across the picture's foot, with room for the three lines its longest
    // translation takes.
    Paint(Put(Node("Band", heroButton->transform()), engine::Vector2(0.0f, -115.0f),
              engine::Vector2(360.0f, 130.0f)),
          engine::Color(0.05f, 0.06f, 0.1f, 0.8f));
    Keyed(PutText(Label("Pick", heroButton->transform()), engine::Vector2(0.0f, -115.0f),
                  engine::Vector2(340.0f, 120.0f), 30),
          "Lobby_ClickTutorial_HeroSelect_0");
    m->hero_grade = Part<engine::Image>("Grade", single);
    Put(m->hero_grade->gameObject(), engine::Vector2(-150.0f, 530.0f), engine::Vector2(60.0f, 60.0f));
    // The grade badge covers x from -180 to -120 and y from 500 to 560, which is the upper left
    // corner of the hero button (y from 200 to 560). As it takes no taps, a press on that corner
    // still opens the picker.
    m->hero_grade->raycastTarget = false;
    m->hero_nick = PutText(Label("First Name", single), engine::Vector2(0.0f, 140.0f),
                           engine::Vector2(800.0f, 60.0f), 32);
    m->hero_name =
        PutText(Label("Last Name", single), engine::Vector2(0.0f, 80.0f), engine::Vector2(800.0f, 70.0f), 44);
    // The hero's figures, each under the word that says what it is.
    m->hero_atk = PutText(Label("Hero Attack", single), engine::Vector2(-280.0f, -30.0f),
                          engine::Vector2(260.0f, 90.0f), 34);
    m->hero_hp =
        PutText(Label("Hero HP", single), engine::Vector2(0.0f, -30.0f), engine::Vector2(260.0f, 90.0f), 34);
    m->hero_combat = PutText(Label("Hero Combat", single), engine::Vector2(280.0f, -30.0f),
                             engine::Vector2(260.0f, 90.0f), 34);
    // NameNumber is handed texts that already exist, so these calls must stay below the PutText
    // calls that fill the three fields.
    NameNumber(m->hero_atk.get(), "Caption_Attack");
    NameNumber(m->hero_hp.get(), "Caption_HP");
    NameNumber(m->hero_combat.get(), "Caption_Combat");
    Place(ButtonNode("Start", single,
                     [ref] {
                         if (ref) ref->Click_Game_Start();
                     }),
          kStartAt, kStartSize);
    // Raid view.
    m->character_select_2 = Hidden(Node("Raid Team", panel));
    engine::Transform* raid = m->character_select_2->transform();
    // The slots stand at x = -330, 0 and 330 and are 300 wide, so 30 units lie between neighbours.
    // `k` is captured by value, so the handlers of a slot keep its own index after the loop has
    // moved on.
    for (int32_t k = 0; k < 3; ++k) {
        const size_t i = static_cast<size_t>(k);
        engine::GameObject* slot = ButtonNode("Slot " + std::to_string(k + 1), raid, [ref, k] {
            if (ref) ref->Open_Character_Select_Raid(k);
        });
        Place(slot, engine::Vector2(-330.0f + 330.0f * static_cast<float>(k), 200.0f),
              engine::Vector2(300.0f, 400.0f));
        engine::Transform* t = slot->transform();
        // As with the single portrait, the hero's picture is the slot button's own Image. The
        // bands and texts below are children of the slot and lie over that picture.
        m->raid_hero_slot[i] = slot->GetComponent<engine::Image>();
        // The hero's names and numbers on a dark band across the slot's foot, each figure under the word
        // that says what it is; the combat power on a band of its own under the slot's top.
        Paint(Put(Node("Band", t), engine::Vector2(0.0f, -105.0f), engine::Vector2(300.0f, 190.0f)),
              engine::Color(0.05f, 0.06f, 0.1f, 0.8f));
        m->raid_hero_nick[i] = PutText(Label("First Name", t), engine::Vector2(0.0f, -35.0f),
                                       engine::Vector2(290.0f, 40.0f), 26);
        m->raid_hero_name[i] =
            PutText(Label("Last Name", t), engine::Vector2(0.0f, -78.0f), engine::Vector2(290.0f, 46.0f), 32);
        m->raid_hero_atk[i] =
            PutText(Label("Attack", t), engine::Vector2(-72.0f, -155.0f), engine::Vector2(140.0f, 80.0f), 28);
        m->raid_hero_hp[i] =
            PutText(Label("HP", t), engine::Vector2(72.0f, -155.0f), engine::Vector2(140.0f, 80.0f), 28);
        Paint(Put(Node("Combat Band", t), engine::Vector2(0.0f, 80.0f), engine::Vector2(300.0f, 90.0f)),
              engine::Color(0.05f, 0.06f, 0.1f, 0.8f));
        m->raid_hero_combat[i] =
            PutText(Label("Combat", t), engine::Vector2(0.0f, 80.0f), engine::Vector2(290.0f, 80.0f), 28);
        NameNumber(m->raid_hero_atk[i].get(), "Caption_Attack");
        NameNumber(m->raid_hero_hp[i].get(), "Caption_HP");
        NameNumber(m->raid_hero_combat[i].get(), "Caption_Combat");
        // The clear button lies wholly inside the slot, which is a button too, and is made last so
        // that it is on top. It covers y from 130 to 200, just above the combat band, which ends
        // at 125. It starts hidden, as a new slot holds no hero to clear.
        m->reset_btns[i] = Hidden(Place(ButtonNode("Clear", t,
                                                   [ref, k] {
                                                       if (ref) ref->Reset_Slot_Raid(k);
                                                   }),
                                        engine::Vector2(35.0f, 165.0f), engine::Vector2(210.0f, 70.0f)));
    }
    // The raid's start calls Check_Additional_Raid, not Click_Game_Start as the single view does,
    // so the two buttons are not interchangeable although they share a place and a name.
    Place(ButtonNode("Start", raid,
                     [ref] {
                         if (ref) ref->Check_Additional_Raid();
                     }),
          kStartAt, kStartSize);
    // The figure and the hint are shared by both views.
    m->hero_spine = Node("Hero Figure", panel);
    m->hero_spine_graphic = m->hero_spine->AddComponent<SpineFigureLayer>();
    m->select_ment = Node("Pick A Hero", panel);
    Place(ButtonNode("Close", panel,
                     [ref] {
                         if (ref && ref->start_panel) ref->start_panel->Close();
                     }),
          kWindowClose, kWindowCloseSize);
    // The picker is made after the start panel and under the same parent, so it lies over the
    // panel that opens it.
    BuildPicker(*m, ui);
    // Extra-entry panels.
    m->additional_panel_Free = MakePopup("Free Extra Entry Panel", ui);
    m->pass_image = Part<engine::Image>("Pass", m->additional_panel_Free->transform());
    m->free_text = Label("Ment", m->additional_panel_Free->transform());
    m->pass_special_sprite = std::make_shared<engine::Sprite>();
    m->pass_premium_sprite = std::make_shared<engine::Sprite>();
    ButtonNode("Confirm", m->additional_panel_Free->transform(), [ref] {
        if (ref) ref->Click_Additional_Panel_Free();
    });
    // The two extra-entry pop-ups are separate, with a confirm handler each, so which one is
    // opened decides whether the free or the ruby path runs.
    m->additional_panel = MakePopup("Ruby Extra Entry Panel", ui);
    m->additional_remain = Label("Remain", m->additional_panel->transform());
    ButtonNode("Confirm", m->additional_panel->transform(), [ref] {
        if (ref) ref->Click_Additional_Panel_Ruby();
    });
    // BuildModePages reads its start panel from this field, so it has to be set before that
    // function is called.
    lobby.event_mode_manager = m;
    return m;
}

// `page` receives the tab strip with its four pages, while screens that open over the page
// (ranking, raid lobby, PvP pop-ups) go under `ui`, so they are not hidden along with a tab's
// page. With no event mode manager in the lobby the pages are still built, but without the covers
// of closed modes and with no start panel behind them.
void BuildModePages(engine::Transform* page, engine::Transform* ui, LobbyManager& lobby) {
    Event_Mode_Manager* start = lobby.event_mode_manager.get();
    // The start panel and its pop-ups were made before the home page's buttons: they open over them.
    if (start) {
        // The order of this list is the order of stacking. SetAsLastSibling moves a pop-up past
        // those moved before it, so the start panel ends lowest, with the picker and then the two
        // extra-entry panels above it.
        for (PopupFade* popup : {start->start_panel.get(), start->character_select_panel.get(),
                                 start->additional_panel_Free.get(), start->additional_panel.get()}) {
            if (popup) popup->transform()->SetAsLastSibling();
        }
    }
    auto* tabs = Part<EventTapPanelManger>("Mode Tabs", page);
    lobby.eventTapPanelManger = tabs;
    const engine::Ref<EventTapPanelManger> tabsRef(tabs);
    // The order fixes the tab numbers used in the rest of the function: 0 adventure, 1 tower, 2
    // raid, 3 PvP. kTabs must not exceed the number of names here, and moving a name means moving
    // the indices below as well.
    static const char* const kTabNames[] = {"Adventure", "Tower", "Raid", "PvP"};
    for (int32_t t = 0; t < EventTapPanelManger::kTabs; ++t) {
        const size_t i = static_cast<size_t>(t);
        engine::GameObject* button =
            ButtonNode(std::string(kTabNames[t]) + " Tab", tabs->transform(), [tabsRef, t] {
                if (tabsRef) tabsRef->TouchCategoryButton(t);
            });
        // The tabs stand at x = -390, -130, 130 and 390 and are 240 wide, which leaves gaps of 20.
        // Their lower edge is at 645, above the 600 where a centred page room of 1200 ends.
        Place(button, engine::Vector2(-390.0f + 260.0f * static_cast<float>(t), 700.0f),
              engine::Vector2(240.0f, 110.0f));
        tabs->category_images[i] = button->GetComponent<engine::Image>();
        // A tab's picture, which the strip tints bright for the shown tab and grey for the others.
        auto tabPicture = std::make_shared<engine::Sprite>();
        tabPicture->name = "Mode Tab";
        tabs->category_images[i]->sprite = std::move(tabPicture);
        tabs->eventTapPanels[i] = Node(std::string(kTabNames[t]) + " Page", tabs->transform());
        // The strip opens on tab 0.
        tabs->category_images[i]->color = t == 0 ? tabs->color_on : tabs->color_off;
        // One page is active at the start, matching the one bright tab. The hidden pages are
        // filled by the sections below all the same.
        if (t != 0) tabs->eventTapPanels[i]->SetActive(false);
    }
    // Locks go on the raid and PvP tabs alone. They are children of the tab's picture, so they
    // move with it.
    tabs->raid_limit = Node("Lock", tabs->category_images[2]->transform());
    tabs->pvp_limit = Node("Lock", tabs->category_images[3]->transform());
    // Covers of closed modes over the tower, raid and PvP tabs.
    if (start) {
        // The covers belong to the event mode manager and not to the strip, so they are made just
        // when there is one. Index 0 has none: the adventure tab has no cover field here.
        start->block_panel_top = Hidden(Node("Closed", tabs->category_images[1]->transform()));
        start->block_panel_raid = Hidden(Node("Closed", tabs->category_images[2]->transform()));
        start->block_panel_pvp = Hidden(Node("Closed", tabs->category_images[3]->transform()));
    }

    // ---- adventure ----
    {
        engine::Transform* p = tabs->eventTapPanels[0]->transform();
        // The manager is a component of the page's own node, so hiding the page hides the object
        // it lives on. The other three pages are made in the same way.
        auto* a = p->gameObject()->AddComponent<Event_Adventure_Manager>();
        const engine::Ref<Event_Adventure_Manager> ref(a);
        a->event_mode_manager = start;
        // The page's background, tinted per category by the page.
        a->background_image = Part<engine::Image>("Background", p);
        Put(a->background_image->gameObject(), engine::Vector2(0.0f, 0.0f), kModePageRoom);
        a->background_image->sprite = Named("Adventure Background");
        // The background fills the whole page room. It is made first so that it lies behind the
        // controls, and it takes no taps.
        a->background_image->raycastTarget = false;
        // The level list under the category buttons: each level's number, the levels beyond the
        // player's progress under a lock.
        engine::GameObject* levels =
            Put(Node("Levels", p), engine::Vector2(0.0f, 160.0f), engine::Vector2(1000.0f, 240.0f));
        auto* list = levels->AddComponent<Event_Mode_Daily>();
        list->content = levels->GetComponent<engine::RectTransform>();
        // Five cells go in a row, and i / 5 is a whole-number division. Level 7 has i = 6, so
        // column 1 and row 1: x = -400 + 200 = -200 and y = 80 - 80 = 0. The 240 units of height
        // hold three such rows at y = 80, 0 and -80.
        for (int32_t i = 0; i < Event_Mode_Daily::kLevels; ++i) {
            const size_t k = static_cast<size_t>(i);
            engine::GameObject* cell =
                Put(Node("Level " + std::to_string(i + 1), levels->transform()),
                    engine::Vector2(-400.0f + 200.0f * static_cast<float>(i % 5), 80.0f - 80.0f * (i / 5)),
                    engine::Vector2(180.0f, 70.0f));
            Paint(cell, engine::Color(0.22f, 0.26f, 0.36f, 1.0f));
            list->level_texts[k] = PutText(Label("Level", cell->transform()), engine::Vector2(0.0f, 0.0f),
                                           engine::Vector2(180.0f, 70.0f), 28);
            engine::GameObject* lock = Put(Node("Locked", cell->transform()), engine::Vector2(0.0f, 0.0f),
                                           engine::Vector2(180.0f, 70.0f));
            Paint(lock, engine::Color(0.05f, 0.05f, 0.08f, 0.85f));
            Keyed(PutText(Label("Lock", lock->transform()), engine::Vector2(0.0f, 0.0f),
                          engine::Vector2(180.0f, 70.0f), 26, engine::Color(0.7f, 0.7f, 0.7f, 1.0f)),
                  "UI_Level_Locked");
            // The lock is stored while still active, unlike the page's other covers, which start
            // hidden. It is made after the level's number and lies over it.
            list->block_panels[k] = lock;
        }
        const engine::Ref<Event_Mode_Daily> listRef(list);
        // One name for each category, so kCategories must not exceed three. The name is also the
        // stem of the other two pictures: "Adventure Gold" leads to "Adventure Gold Card" and
        // "Adventure Gold Level".
        static const char* const kCategorySprites[] = {"Adventure Gold", "Adventure Upgrade",
                                                       "Adventure Elite"};
        for (int32_t c = 0; c < Event_Adventure_Manager::kCategories; ++c) {
            const size_t i = static_cast<size_t>(c);
            engine::GameObject* button =
                ButtonNode("Category " + std::to_string(c + 1), p, [ref, listRef, c] {
                    // A press tells two objects: the page, which shows the category, and the level
                    // list, which sets its locks for it. Leaving out either call would let the
                    // list and the card disagree. Categories count from 0 here, while the tower's
                    // handler below takes them from 1.
                    if (ref) ref->Click_Category(c);
                    if (listRef) listRef->Set_Block_Panel(c);
                });
            Put(button, engine::Vector2(-330.0f + 330.0f * static_cast<float>(c), 560.0f),
                engine::Vector2(310.0f, 100.0f));
            a->category_images[i] = button->GetComponent<engine::Image>();
            a->category_images[i]->sprite = Named("Adventure Category " + std::to_string(c + 1));
            Keyed(PutText(Label("Name", button->transform()), engine::Vector2(0.0f, 0.0f),
                          engine::Vector2(300.0f, 100.0f), 30, engine::Color(0.1f, 0.1f, 0.15f, 1.0f)),
                  "Event_Daily_" + std::to_string(c + 1));
            a->detail_images[i] = Named(kCategorySprites[c]);
            a->level_panels[i] = Named(std::string(kCategorySprites[c]) + " Card");
            a->level_images[i] = Named(std::string(kCategorySprites[c]) + " Level");
        }
        // The page opens on category 0.
        list->Set_Block_Panel(0);
        a->detail_image = Part<engine::Image>("Picture", p);
        Put(a->detail_image->gameObject(), engine::Vector2(-360.0f, 400.0f), engine::Vector2(240.0f, 180.0f));
        a->detail_image->raycastTarget = false;
        // The sprite comes from the array filled in the category loop, so that loop must have run
        // first. The same holds for the card and the level picture below.
        a->detail_image->sprite = a->detail_images[0];
        a->detail_ment =
            PutText(Label("Description", p), engine::Vector2(130.0f, 425.0f), engine::Vector2(700.0f, 130.0f),
                    28, engine::Color(0.1f, 0.1f, 0.15f, 1.0f), engine::TextAnchor::MiddleLeft);
        a->detail_remain =
            PutText(Label("Entries Left", p), engine::Vector2(130.0f, 330.0f), engine::Vector2(700.0f, 50.0f),
                    28, engine::Color(0.1f, 0.1f, 0.15f, 1.0f), engine::TextAnchor::MiddleLeft);
        // The card of the shown level, with its enemy's strength, its rewards and its buttons.
        a->level_panel = Part<engine::Image>("Level Card", p);
        Put(a->level_panel->gameObject(), engine::Vector2(0.0f, -300.0f), engine::Vector2(1000.0f, 560.0f));
        a->level_panel->raycastTarget = false;
        a->level_panel->sprite = a->level_panels[0];
        engine::Transform* card = a->level_panel->transform();
        a->level_image = Part<engine::Image>("Level Picture", card);
        Put(a->level_image->gameObject(), engine::Vector2(-300.0f, 110.0f), engine::Vector2(260.0f, 260.0f));
        a->level_image->raycastTarget = false;
        a->level_image->sprite = a->level_images[0];
        const engine::Color ink(0.1f, 0.1f, 0.15f, 1.0f);
        a->level_text = PutText(Label("Level", card), engine::Vector2(150.0f, 220.0f),
                                engine::Vector2(560.0f, 60.0f), 40, ink, engine::TextAnchor::MiddleLeft);
        // Caption and figure are two texts, because the caption is bound to a key while the figure
        // changes with the level. The caption ends at x = 190 and the figure begins at 200.
        Keyed(PutText(Label("Enemy Attack Caption", card), engine::Vector2(30.0f, 150.0f),
                      engine::Vector2(320.0f, 50.0f), 28, ink, engine::TextAnchor::MiddleLeft),
              "UI_Enemy_Attack");
        a->level_enemy_atk = PutText(Label("Enemy Attack", card), engine::Vector2(320.0f, 150.0f),
                                     engine::Vector2(240.0f, 50.0f), 28, ink, engine::TextAnchor::MiddleLeft);
        Keyed(PutText(Label("Enemy HP Caption", card), engine::Vector2(30.0f, 90.0f),
                      engine::Vector2(320.0f, 50.0f), 28, ink, engine::TextAnchor::MiddleLeft),
              "UI_Enemy_HP");
        a->level_enemy_hp = PutText(Label("Enemy HP", card), engine::Vector2(320.0f, 90.0f),
                                    engine::Vector2(240.0f, 50.0f), 28, ink, engine::TextAnchor::MiddleLeft);
        a->level_reward_image_1 = Part<engine::Image>("Reward Picture 1", card);
        a->level_reward_image_2 = Part<engine::Image>("Reward Picture 2", card);
        // The gold category's second reward shows the reward popup's experience picture: it gets one by
        // its name when the lobby gave it none.
        if (lobby.notice_reward_manager && !lobby.notice_reward_manager->exp_img)
            lobby.notice_reward_manager->exp_img = Named("Caption_Experience");
        a->reward_scroll_image = Named("Upgrade Scroll");
        a->reward_item_image = Named("Equipment");
        // The pictures land at y = 10 and y = 10 - 80 = -70, the same heights as the two reward
        // texts below, so picture and amount read as one row. A change to the step has to be made
        // in both places.
        for (int32_t r = 0; r < 2; ++r) {
            engine::Image* picture = r == 0 ? a->level_reward_image_1.get() : a->level_reward_image_2.get();
            Put(picture->gameObject(), engine::Vector2(-80.0f, 10.0f - 80.0f * static_cast<float>(r)),
                engine::Vector2(70.0f, 70.0f));
            picture->raycastTarget = false;
            picture->sprite = Named("Reward");
        }
        a->level_reward_1 = PutText(Label("Reward 1", card), engine::Vector2(150.0f, 10.0f),
                                    engine::Vector2(360.0f, 60.0f), 32, ink, engine::TextAnchor::MiddleLeft);
        a->level_reward_2 = PutText(Label("Reward 2", card), engine::Vector2(150.0f, -70.0f),
                                    engine::Vector2(360.0f, 60.0f), 32, ink, engine::TextAnchor::MiddleLeft);
        // A locked level's cover lies over its picture only, so that the buttons stay in reach.
        a->block_panel = Hidden(
            Put(Node("Locked", card), engine::Vector2(-300.0f, 110.0f), engine::Vector2(260.0f, 260.0f)));
        // The cover has the place and size of the level picture and is made after it, so it hides
        // exactly that. Its text is a child and goes with it.
        Paint(a->block_panel.get(), engine::Color(0.05f, 0.05f, 0.08f, 0.85f));
        Keyed(PutText(Label("Lock", a->block_panel->transform()), engine::Vector2(0.0f, 0.0f),
                      engine::Vector2(260.0f, 80.0f), 32, engine::Color(0.8f, 0.8f, 0.8f, 1.0f)),
              "UI_Level_Locked");
        // The mark runs from y = -90 to -30, just under the level picture, which ends at -20, so a
        // cleared level's picture stays in full view.
        a->clearObj = Hidden(
            Put(Node("Cleared", card), engine::Vector2(-300.0f, -60.0f), engine::Vector2(220.0f, 60.0f)));
        Paint(a->clearObj.get(), engine::Color(0.2f, 0.55f, 0.3f, 1.0f));
        Keyed(PutText(Label("Mark", a->clearObj->transform()), engine::Vector2(0.0f, 0.0f),
                      engine::Vector2(220.0f, 60.0f), 28),
              "UI_Level_Cleared");
        // The button reaches from x = -485 to -375 and so overlaps the level picture, which begins
        // at -430, by 55 units. It is made after the picture and its lock, so it stays on top and
        // one can leave a locked level.
        a->previous_btn = Put(ButtonNode("Previous", card,
                                         [ref] {
                                             if (ref) ref->Button_Previous();
                                         }),
                              engine::Vector2(-430.0f, 110.0f), engine::Vector2(110.0f, 140.0f));
        a->next_btn = Put(ButtonNode("Next", card,
                                     [ref] {
                                         if (ref) ref->Button_Next();
                                     }),
                          engine::Vector2(430.0f, 110.0f), engine::Vector2(110.0f, 140.0f));
        Put(ButtonNode("Clear Ticket", card,
                       [ref] {
                           if (ref) ref->OpenClearTicketPanel();
                       }),
            engine::Vector2(-220.0f, -200.0f), engine::Vector2(380.0f, 120.0f));
        // The handler passes no level or category, so what is started rests on what the manager
        // holds as shown at that moment.
        Put(ButtonNode("Start", card,
                       [ref] {
                           if (ref) ref->Click_Start();
                       }),
            engine::Vector2(220.0f, -200.0f), engine::Vector2(380.0f, 120.0f));
    }

    // ---- tower ----
    {
        engine::Transform* p = tabs->eventTapPanels[1]->transform();
        auto* d = p->gameObject()->AddComponent<Event_Daily_Manager>();
        // The lobby and the tab strip both keep this manager, so replacing it means setting both
        // fields.
        lobby.event_Daily_Manager = d;
        tabs->event_daily_manager = d;
        const engine::Ref<Event_Daily_Manager> ref(d);
        d->event_mode_manager = start;
        for (int32_t c = 0; c < Event_Daily_Manager::kCategories; ++c) {
            const size_t i = static_cast<size_t>(c);
            // The arrays are indexed by c from 0, but TouchTopCategoryButton takes the category
            // from 1. The first card therefore stores its parts at index 0 and sends 1 when
            // pressed.
            engine::GameObject* selector = ButtonNode("Category " + std::to_string(c + 1), p, [ref, c] {
                if (ref) ref->TouchTopCategoryButton(c + 1);
            });
            d->topCategoryBackgroundImages[i] = selector->GetComponent<engine::Image>();
            d->topCategoryWeaponImages[i] = Part<engine::Image>("Weapon", selector->transform());
            // The selector's card, tinted by its name (the page colours the chosen card), and the picture
            // of the weapons its tower admits: category c takes the heroes of attack type c + 1, whose
            // weapons are the items of kind c + 1, and the picture names them from the item table.
            auto card = std::make_shared<engine::Sprite>();
            card->name = "Tower Category " + std::to_string(c + 1);
            d->topCategoryBackgroundImages[i]->sprite = std::move(card);
            d->topCategoryWeaponImages[i]->sprite =
                engine::Sprite::Create(std::to_string(c + 1), 140.0f, 140.0f, kWeaponKindTexture);
            // The card: the tower's weapon, its name and its start buttons, large enough for a finger.
            Put(selector, engine::Vector2(-330.0f + 330.0f * static_cast<float>(c), 380.0f),
                engine::Vector2(310.0f, 360.0f));
            Put(d->topCategoryWeaponImages[i]->gameObject(), engine::Vector2(0.0f, 95.0f),
                engine::Vector2(140.0f, 140.0f));
            // The weapon lies on the selector, which is the button. Taking no taps, it lets a
            // press on the picture choose the card.
            d->topCategoryWeaponImages[i]->raycastTarget = false;
            static const char* const kTowerNames[] = {"Lobby_Top_Melee", "Lobby_Top_Range",
                                                      "Lobby_Top_Magic"};
            // The colour is read from the manager's own table, so the component has to exist
            // before its captions are made.
            d->topCategoryTexts[i] =
                Keyed(PutText(Label("Caption", selector->transform()), engine::Vector2(0.0f, -20.0f),
                              engine::Vector2(290.0f, 70.0f), 40, d->topCategoryTextColors[i]),
                      kTowerNames[c]);
            // A start button chooses its own tower first, so that it starts the tower it lies on.
            const auto start_this = [ref, c] {
                // One test covers both calls below. Click_Start takes no category, so the choice
                // has to come first: a press on the third card while the first is chosen sends 3
                // and then starts.
                if (!ref) return;
                ref->TouchTopCategoryButton(c + 1);
                ref->Click_Start();
            };
            // The start button, the extra start and the used-up mark share one place and size, so
            // one of the three should be active at a time. The plain start is the one showing at
            // first.
            d->topStartButtons[i] = Put(ButtonNode("Start", selector->transform(), start_this),
                                        engine::Vector2(0.0f, -120.0f), engine::Vector2(270.0f, 100.0f));
            // It runs the same handler as the plain start. Which kind of entry is used is left to
            // the manager and not to the button.
            d->topAddButtons[i] =
                Hidden(Put(ButtonNode("Extra Start", selector->transform(), start_this),
                           engine::Vector2(0.0f, -120.0f), engine::Vector2(270.0f, 100.0f)));
            engine::GameObject* used = Put(Node("Used Up", selector->transform()),
                                           engine::Vector2(0.0f, -120.0f), engine::Vector2(270.0f, 100.0f));
            Paint(used, engine::Color(0.3f, 0.3f, 0.34f, 1.0f));
            Keyed(PutText(Label("Label", used->transform()), engine::Vector2(0.0f, 0.0f),
                          engine::Vector2(260.0f, 90.0f), 30, engine::Color(0.8f, 0.8f, 0.8f, 1.0f)),
                  "Event_Start_3");
            // This one is a plain node without a Button, so it has no start handler to run.
            d->topOffStartButtons[i] = Hidden(used);
        }
        engine::GameObject* own =
            Put(Node("My Ranking", p), engine::Vector2(0.0f, 80.0f), engine::Vector2(980.0f, 110.0f));
        Paint(own, engine::Color(0.16f, 0.18f, 0.25f, 1.0f));
        auto* row = own->AddComponent<Ranking_Panel>();
        row->rank_text = PutText(Label("Rank", own->transform()), engine::Vector2(-330.0f, 0.0f),
                                 engine::Vector2(300.0f, 90.0f), 34);
        row->nickname = PutText(Label("Nickname", own->transform()), engine::Vector2(0.0f, 0.0f),
                                engine::Vector2(340.0f, 90.0f), 34);
        row->floor = PutText(Label("Floor", own->transform()), engine::Vector2(330.0f, 0.0f),
                             engine::Vector2(300.0f, 90.0f), 34);
        // The tower's manager is given the row once its three texts are set, so it can write the
        // player's rank, name and floor into them.
        d->myRankingPanel = row;
        d->remain_text = PutText(Label("Entries Left", p), engine::Vector2(0.0f, -60.0f),
                                 engine::Vector2(900.0f, 80.0f), 34);
        // The own ranking row follows the ranking screen's load of the player's rows.
        auto* ranking = Part<Ranking_Manager>("Ranking", ui);
        // The handler is assigned and not added to a list, so setting onMyTopRankingLoaded again
        // elsewhere would replace this one and the tower's own row would no longer follow the
        // load.
        ranking->onMyTopRankingLoaded = [ref] {
            if (ref) ref->UpdateEventTapRanking();
        };
        // The tower's ranking screen, with its season rewards, opens from the tower's page.
        const engine::Ref<Ranking_Manager> rankingRef(ranking);
        Put(ButtonNode("Ranking", p,
                       [rankingRef] {
                           if (rankingRef) rankingRef->Open_Ranking_Panel();
                       }),
            engine::Vector2(0.0f, -220.0f), engine::Vector2(300.0f, 110.0f));
        // This runs last, when the page's controls have all been made.
        LayOutPage(p->gameObject(), kModePageRoom);
    }

    // ---- raid ----
    {
        engine::Transform* p = tabs->eventTapPanels[2]->transform();
        auto* raid = p->gameObject()->AddComponent<Raid_Manager>();
        tabs->raid_manager = raid;
        // The raid page's node carries just the manager; the two entries are put on this pop-up
        // under `ui`.
        raid->raid_panel = MakePopup("Raid Lobby", ui);
        const engine::Ref<Raid_Manager> ref(raid);
        const engine::Ref<Event_Mode_Manager> startRef(start);
        // The raid manager is not given the event mode manager itself. It asks for the team screen
        // through this callback with a raid type, and without an event mode manager the call does
        // nothing.
        raid->characterSelectRaid = [startRef](int32_t type) {
            if (startRef) startRef->Character_Select_Raid(type);
        };
        for (int32_t type = 0; type < 2; ++type) {
            engine::GameObject* entry =
                ButtonNode("Raid " + std::to_string(type + 1), raid->raid_panel->transform(), [ref, type] {
                    if (!ref) return;
                    // Open_Raid_Panel takes no argument, so the type has to be stored before the
                    // call; the other way round it would open with the type of the previous press.
                    // Types are 0 and 1, while the nodes are named "Raid 1" and "Raid 2".
                    ref->raid_type = type;
                    ref->Open_Raid_Panel();
                });
            // Each entry names the boss it fights.
            LabelControl(*entry, RaidBossName(type));
            // The entries are centred at x = -250 and 250 and are 400 wide, which leaves 100 units
            // between them.
            Place(entry, engine::Vector2(-250.0f + 500.0f * static_cast<float>(type), 0.0f),
                  engine::Vector2(400.0f, 300.0f));
        }
    }

    // ---- PvP ----
    {
        engine::Transform* p = tabs->eventTapPanels[3]->transform();
        auto* pvp = p->gameObject()->AddComponent<Event_PVP_Manager>();
        tabs->pvp_manager = pvp;
        const engine::Ref<Event_PVP_Manager> ref(pvp);
        pvp->season_image = Part<engine::Image>("Season", p);
        pvp->season_odd = std::make_shared<engine::Sprite>();
        pvp->season_even = std::make_shared<engine::Sprite>();
        engine::GameObject* own = Node("My Ranking", p);
        auto* row = own->AddComponent<PVP_Ranking_Panel>();
        row->nickname = Label("Nickname", own->transform());
        row->point = Label("Points", own->transform());
        row->rank_text = Label("Rank", own->transform());
        // The row does not know the manager and hands its press on through this callback. Four of
        // the five values are of type int32_t, so swapping two of them would still compile; their
        // order has to match Open_Ranker_Info.
        row->openRankerInfo = [ref](int32_t user, int32_t ranking, const std::string& nickname, int32_t point,
                                    int32_t nametag) {
            if (ref) ref->Open_Ranker_Info(user, ranking, nickname, point, nametag);
        };
        pvp->my_ranking_panel = row;
        // The four parents are pop-ups of their own under `ui`, made without contents here. The
        // contents are registered in RegisterModeTemplates under the manager's path constants.
        pvp->ranker_parent = MakePopup("PvP Ranking Parent", ui);
        pvp->ranker_info_parent = MakePopup("PvP Roster Parent", ui);
        pvp->reward_parent = MakePopup("PvP Reward Parent", ui);
        pvp->description_parent = MakePopup("PvP Rules Parent", ui);
        ButtonNode("Ranking", p, [ref] {
            if (ref) ref->Open_Ranker_Panel();
        });
        ButtonNode("Rewards", p, [ref] {
            if (ref) ref->Open_Reward_Panel();
        });
        ButtonNode("Rules", p, [ref] {
            if (ref) ref->Open_Description_Panel();
        });
        ButtonNode("Start", p, [ref] {
            if (ref) ref->Click_Start();
        });
        // Each of the page's buttons apart, so that a tap reaches the one under the finger.
        LayOutPage(p->gameObject(), kModePageRoom);
    }
}

// Registers a builder for each of the four PvP screens, to be run on the root object it is handed.
// The paths are the constants of Event_PVP_Manager, so the names are kept in one place. This has
// to run before one of these templates is asked for.
void RegisterModeTemplates() {
    engine::RegisterTemplate(Event_PVP_Manager::kRankerPath, [](engine::GameObject& root) {
        // The manager component is added before the list is filled, because FillPvpRankerList gets
        // just the root and would otherwise run on an object without it.
        root.AddComponent<PVP_Ranker_Manager>();
        FillPvpRankerList(root);
    });
    engine::RegisterTemplate(Event_PVP_Manager::kRankerInfoPath, [](engine::GameObject& root) {
        // The three labels are stored in the component before FillPvpRankerInfo runs, so the
        // fields are already set when it works on the same root.
        auto* info = root.AddComponent<PVP_Ranker_Info_Manager>();
        info->user_nickname = Label("Nickname", root.transform());
        info->tier_text = Label("Points", root.transform());
        info->rank_text = Label("Rank", root.transform());
        FillPvpRankerInfo(root);
    });
    // These two builders take the root object themselves, so they are registered directly, without
    // a lambda that first adds a component.
    engine::RegisterTemplate(Event_PVP_Manager::kRewardPath, BuildPvpRewardPanel);
    engine::RegisterTemplate(Event_PVP_Manager::kDescriptionPath, BuildPvpDescriptionPanel);
}

}  // namespace content::scenes
