/*
 * Builds the tutorial's panel out of copies of lobby controls and links each copy to the real
 * control it stands for. The two halves meet by index: BuildPanel fills the copies and their press
 * handlers on LobbyTutorialContent, while BuildLobbyTutorial gives LobbyTutorialManager the real
 * controls in the same order. Presses on the copies go to the content component's TouchButton
 * methods, not to the real buttons. Nearly everything is created hidden, so showing a step means
 * turning on its parts. A change to the order or number of steps has to be made in both halves.
 */
#include "content/scenes/lobby_tutorial_panel.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/items/inventory.h"
#include "game/items/item_slot.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/lobby_tutorial_content.h"
#include "game/lobby/lobby_tutorial_manager.h"
#include "game/shop/buy_box_result_panel.h"
#include "game/shop/shop_manager.h"

namespace content::scenes {

namespace {

// Gives null for a null object as well as for one without a RectTransform, so lookups can be
// chained without checks in between.
engine::RectTransform* Rect(engine::GameObject* object) {
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// A null parent or a path that is not found gives null, which the callers store as a missing
// control.
engine::RectTransform* RectOf(engine::Transform* parent, const char* path) {
    engine::Transform* found = parent ? parent->Find(path) : nullptr;
    return found ? Rect(found->gameObject()) : nullptr;
}

// A hidden control of the panel that calls `press`.
engine::RectTransform* Control(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               std::function<void()> press) {
    engine::GameObject* object = Node(name, parent);
    // Rect's result is used unchecked here, so Node has to return an object that already has a
    // RectTransform.
    Rect(object)->SetSizeDelta(size);
    object->AddComponent<engine::Image>()->color = engine::Color(1.0f, 0.93f, 0.55f, 1.0f);
    object->AddComponent<engine::Button>()->onClick.AddListener(std::move(press));
    object->SetActive(false);
    return Rect(object);
}

// A hidden item-slot copy that calls `press`: the same parts as a bag cell.
ItemSlot* SlotCopy(const std::string& name, engine::Transform* parent, std::function<void()> press) {
    engine::GameObject* object = Node(name, parent);
    Rect(object)->SetSizeDelta(engine::Vector2(180.0f, 180.0f));
    engine::Transform* t = object->transform();
    auto* cell = object->AddComponent<ItemSlot>();
    cell->background = Part<engine::Image>("Background", t);
    cell->itemImage = Part<engine::Image>("Icon", t);
    // The icon, emblem and level let touches through, which leaves Background as the one part of
    // the cell with its raycast setting untouched.
    cell->itemImage->raycastTarget = false;
    cell->emblemImage = Part<engine::Image>("Emblem", t);
    cell->emblemImage->raycastTarget = false;
    cell->levelText = Part<engine::Text>("Level", t);
    cell->levelText->raycastTarget = false;
    object->AddComponent<engine::Button>()->onClick.AddListener(std::move(press));
    object->SetActive(false);
    return cell;
}

// Creation order matters here: a later child of the panel lies over an earlier one. The dim
// background therefore comes first, then the explanations, the copies, the purchase box, the
// closing button and finally the arrow.
void BuildPanel(engine::GameObject& root) {
    // The content component sits on the root rather than on the panel, so hiding the panel does
    // not deactivate the object that holds it.
    auto* content = root.AddComponent<LobbyTutorialContent>();
    engine::GameObject* panel = Node("Panel", root.transform());
    Rect(panel)->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    content->lobbyTutorialPanel = panel;
    engine::Transform* p = panel->transform();

    // The dim layer takes every touch that misses the copy over it.
    auto* background = Part<engine::Image>("Background", p);
    Rect(background->gameObject())->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    background->color = engine::Color(0.0f, 0.0f, 0.0f, 0.7f);
    content->lobbyTutorialBackgroundImage = background;

    // The explanations lie under the copies and take no touch.
    for (int32_t k = 0; k < LobbyTutorialManager::kExplainCount; ++k) {
        engine::GameObject* explain = Node("Explain " + std::to_string(k), p);
        Rect(explain)->SetAnchoredPosition(engine::Vector2(0.0f, 520.0f));
        Rect(explain)->SetSizeDelta(engine::Vector2(900.0f, 220.0f));
        auto* text = Part<engine::Text>("Text", explain->transform());
        Rect(text->gameObject())->SetSizeDelta(engine::Vector2(880.0f, 200.0f));
        text->raycastTarget = false;
        text->fontSize = 36;
        text->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        text->alignment = engine::TextAnchor::MiddleCenter;
        explain->SetActive(false);
        // Panel, text and key are appended together in each pass, so one index reaches all three
        // lists. For k = 2 the key is Lobby_Tutorial_Explain_2.
        content->explainPanels.emplace_back(explain);
        content->explainTexts.emplace_back(text);
        content->explainKeys.push_back("Lobby_Tutorial_Explain_" + std::to_string(k));
    }

    // The copies of the real buttons; 1 to 3 and 13 are item-slot copies.
    LobbyTutorialContent* c = content;
    // Ties a copy's place among the tutorial's buttons to its handler. The handlers capture a
    // plain pointer to the content component, which sits on the root above the buttons that hold
    // them.
    struct CopySpec {
        int32_t index;
        const char* name;
        std::function<void()> press;
    };
    // The index and the TouchButton number differ, because the three bag cells at 1 to 3 share
    // TouchButton1. Index 4 therefore calls TouchButton2, and the gap stays at two up to index 10,
    // which calls TouchButton8. TouchButton9 belongs to the purchase panel's buy button, so from
    // index 11, which calls TouchButton10, the gap is one.
    const CopySpec copies[] = {
        {0, "Equipment Tab", [c] { c->TouchButton0(); }},
        {4, "Close Info", [c] { c->TouchButton2(); }},
        {5, "Equip", [c] { c->TouchButton3(); }},
        {6, "Home Tab", [c] { c->TouchButton4(); }},
        {7, "Chapter Button", [c] { c->TouchButton5(); }},
        {8, "Game Start", [c] { c->TouchButton6(); }},
        {9, "Shop Tab", [c] { c->TouchButton7(); }},
        {10, "Gold Box", [c] { c->TouchButton8(); }},
        {11, "Box Result Exit", [c] { c->TouchButton10(); }},
        {12, "Equipment Tab 2", [c] { c->TouchButton11(); }},
        {14, "Level Up", [c] { c->TouchButton13(); }},
        {15, "Equip Armor", [c] { c->TouchButton14(); }},
    };
    // Sized in full first so that the copies can be written by index. Entries 1, 2, 3 and 13 stay
    // empty, since those copies go into tutorialItemSlot instead.
    content->tutorialButtonRect.assign(LobbyTutorialManager::kButtonCount, {});
    for (const CopySpec& spec : copies) {
        content->tutorialButtonRect[static_cast<size_t>(spec.index)] =
            Control(spec.name, p, engine::Vector2(216.0f, 120.0f), spec.press);
    }
    // k is captured by value, so each cell reports its own number, 0 to 2, through the shared
    // handler.
    for (int32_t k = 0; k < 3; ++k) {
        content->tutorialItemSlot.emplace_back(
            SlotCopy("Item Slot " + std::to_string(k), p, [c, k] { c->TouchButton1(k); }));
    }
    // This is element 3 of tutorialItemSlot but stands for button 13, so the two numberings must
    // not be mixed.
    content->tutorialItemSlot.emplace_back(SlotCopy("Item Slot 3", p, [c] { c->TouchButton12(); }));

    // The tutorial's own purchase panel of the gold box.
    engine::GameObject* box = Node("Buy Box Panel", p);
    Rect(box)->SetSizeDelta(engine::Vector2(800.0f, 600.0f));
    box->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.24f, 0.32f, 1.0f);
    engine::RectTransform* buy =
        Control("Buy Button", box->transform(), engine::Vector2(360.0f, 140.0f), [c] { c->TouchButton9(); });
    buy->SetAnchoredPosition(engine::Vector2(0.0f, -180.0f));
    // Control returns its object hidden. The buy button is turned on here so that showing or
    // hiding the box alone decides whether it is seen.
    buy->gameObject()->SetActive(true);
    box->SetActive(false);
    content->buyBoxPanel = box;

    engine::RectTransform* exit =
        Control("Exit Button", p, engine::Vector2(360.0f, 140.0f), [c] { c->TouchButton15(); });
    exit->SetAnchoredPosition(engine::Vector2(0.0f, -300.0f));
    content->exitButton = exit->gameObject();

    // The pointer is placed on the centre of the control it points at: its mark stands above that
    // centre, see-through, so that the control's label stays readable under it.
    engine::GameObject* arrow = Node("Arrow", p);
    Rect(arrow)->SetSizeDelta(engine::Vector2(60.0f, 90.0f));
    auto* mark = Part<engine::Image>("Mark", arrow->transform());
    mark->raycastTarget = false;
    mark->color = engine::Color(1.0f, 0.35f, 0.2f, 0.6f);
    Rect(mark->gameObject())->SetSizeDelta(engine::Vector2(50.0f, 70.0f));
    // With a centred pivot the mark covers 75 to 145 units above the pointed centre (110 plus or
    // minus half of 70). That clears a 120-high copy, whose top is at 60, and overlaps the top 15
    // units of a 180-high item slot.
    Rect(mark->gameObject())->SetAnchoredPosition(engine::Vector2(0.0f, 110.0f));
    arrow->SetActive(false);
    content->arrowImage = Rect(arrow);

    panel->SetActive(false);
    // Runs after the last control has been added, so that the whole tree is in place when it is
    // walked.
    LabelControls(root.transform());
}

// A stand-in kept hidden in the tab bar right after `tab`, so the bar keeps its shape while the tab is
// hidden under its copy.
engine::RectTransform* TabStandIn(engine::Transform* bar, const char* tab, const char* name) {
    engine::Transform* real = bar ? bar->Find(tab) : nullptr;
    if (!real) return nullptr;
    engine::GameObject* standIn = Node(name, bar);
    standIn->transform()->SetSiblingIndex(real->GetSiblingIndex() + 1);
    if (auto* rect = Rect(real->gameObject())) Rect(standIn)->SetSizeDelta(rect->sizeDelta());
    standIn->AddComponent<engine::Image>()->color = engine::Color(0.75f, 0.8f, 0.88f, 1.0f);
    standIn->SetActive(false);
    return Rect(standIn);
}

}  // namespace

void RegisterLobbyTutorialTemplate() {
    engine::RegisterTemplate(LobbyTutorialManager::kPanelPath, [](engine::GameObject& root) {
        // Over the popups its steps open, whose buttons it points at.
        KeepOverPopups(root);
        BuildPanel(root);
    });
}

// Needs a valid ui and does nothing when the lobby has no tutorial manager. Other lobby parts that
// are absent become null entries rather than stopping the setup.
void BuildLobbyTutorial(engine::Transform* ui, LobbyManager& lobby) {
    LobbyTutorialManager* tutorial = lobby.lobbyTutorialManager.get();
    if (!tutorial) return;
    Inventory* inven = lobby.inven.get();
    engine::Transform* bar = ui->Find("Tap Bar");
    // Gives null when there is no inventory, when it has too few cells, or when the cell itself is
    // empty.
    auto cell = [inven](size_t k) -> engine::RectTransform* {
        return inven && k < inven->invenSlots.size() && inven->invenSlots[k]
                   ? Rect(inven->invenSlots[k]->gameObject())
                   : nullptr;
    };
    // The item information's close button.
    engine::RectTransform* close = nullptr;
    if (inven && inven->itemInfoPanel) {
        engine::Transform* info = inven->itemInfoPanel->transform();
        close = RectOf(info, "Close");
        // An existing Close child is used as it stands. One is made only when the lookup fails, so
        // a second call finds the first call's button instead of adding another.
        if (!close) {
            engine::GameObject* object = Node("Close", info);
            object->AddComponent<engine::Image>();
            // The listener keeps a Ref and tests it at each press, so a press after the page is
            // gone does nothing.
            const engine::Ref<Inventory> page(inven);
            object->AddComponent<engine::Button>()->onClick.AddListener([page] {
                if (page) page->ExitItemInfo();
            });
            close = Rect(object);
            close->SetAnchoredPosition(engine::Vector2(400.0f, 700.0f));
            close->SetSizeDelta(engine::Vector2(160.0f, 110.0f));
        }
    }
    auto rectOf = [](const engine::Ref<engine::GameObject>& object) { return Rect(object.get()); };
    ShopManager* shop = lobby.shopManager.get();
    BuyBoxResultPanel* result = lobby.buyBoxResultPanel.get();
    Chapter_Select_Manager* chapters = lobby.chapterSelectManager.get();
    // Position is meaning here: entry i is the real control behind copy i, for example entry 10 is
    // the first gold box button and copy 10 is Gold Box. Missing controls stay as null so that
    // later entries do not shift. The equipment tab (0 and 12) and the equip button (5 and 15)
    // appear twice because each has two copies. An extra entry fails to compile, but one left out
    // would silently leave null at the end.
    const std::array<engine::RectTransform*, LobbyTutorialManager::kButtonCount> origins = {
        RectOf(bar, "Equipment Tab"),
        cell(0),
        cell(1),
        cell(2),
        close,
        inven ? rectOf(inven->equipButton) : nullptr,
        RectOf(bar, "Home Tab"),
        lobby.lobby_canvas ? RectOf(lobby.lobby_canvas->transform(), "Chapter Button") : nullptr,
        chapters && chapters->gameStartButtonImage ? Rect(chapters->gameStartButtonImage->gameObject())
                                                   : nullptr,
        RectOf(bar, "Shop Tab"),
        shop ? rectOf(shop->boxButtons_gold[0]) : nullptr,
        result ? rectOf(result->exit_Btn) : nullptr,
        RectOf(bar, "Equipment Tab"),
        // The new armor's cell is looked up when its step comes; the first cell until then.
        cell(0),
        inven && inven->levelUpButton ? Rect(inven->levelUpButton->gameObject()) : nullptr,
        inven ? rectOf(inven->equipButton) : nullptr,
    };
    tutorial->originButtonRect.assign(origins.begin(), origins.end());
    tutorial->emptyTapEquipSlot = TabStandIn(bar, "Equipment Tab", "Equipment Tab Stand-in");
    tutorial->emptyTapEquipSlot2 = TabStandIn(bar, "Equipment Tab", "Equipment Tab Stand-in 2");
    tutorial->emptyTapStageSlot = TabStandIn(bar, "Home Tab", "Home Tab Stand-in");
    tutorial->emptyTapShopSlot = TabStandIn(bar, "Shop Tab", "Shop Tab Stand-in");
    engine::GameObject* behind = Node("Empty Item Slot", tutorial->transform());
    behind->AddComponent<engine::Image>()->raycastTarget = false;
    behind->SetActive(false);
    tutorial->emptyItemSlot = behind;
    tutorial->chapterSelectPanel = chapters;
    if (bar && bar->Find("Shop Tab")) tutorial->drawShopTap = bar->Find("Shop Tab")->gameObject();
    tutorial->panelParent = tutorial->transform();
    // Done last because the order among siblings decides what lies on top. A screen added under
    // the same parent afterwards would cover the tutorial.
    tutorial->transform()->SetAsLastSibling();
}

}  // namespace content::scenes
