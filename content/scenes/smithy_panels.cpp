/*
 * Builds the smithy's windows, the item comparison popup and the hero skin screen as trees of UI
 * nodes, and registers the templates for the fusion list cell and the option-change panel. The
 * smithy and the option-change panel are made in two passes: the first creates nodes and stores
 * references to them in the page and its controllers, the second places, sizes and colours them
 * through those references. The second pass looks some children up by name and uses most
 * references unchecked, so it may run only when the first has finished. Sibling order decides what
 * is drawn and tapped on top, which is why parts are often moved after creation. Button handlers
 * hold plain pointers to the components they call, and those must live as long as the buttons.
 */
#include "content/scenes/smithy_panels.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/items/character_select_manager.h"
#include "game/items/chroma_skin_slot.h"
#include "game/items/compare_items_manager.h"
#include "game/items/disassemble_result.h"
#include "game/items/drag_scroll_view.h"
#include "game/items/fusion_control.h"
#include "game/items/hero_skin_manager.h"
#include "game/items/hero_skin_slot.h"
#include "game/items/inventory.h"
#include "game/items/item_option_change_panel.h"
#include "game/items/item_slot.h"
#include "game/lobby_core/hero_figure.h"

namespace content::scenes {

namespace {

// Size of the fixed pool of disassembly cells that BuildSmithy makes up front, all inactive. In
// the six-column grid 100 cells make 16 full rows and one row of 4.
constexpr int32_t kDisassembleCells = 100;
// Also sets the width of the skin row: at 280 for each card, 8 slots make a strip 2240 wide, so
// the strip follows a change made here.
constexpr int32_t kSkinSlots = 8;
constexpr int32_t kChromaSlots = 4;

// The node is made first and then switched off, so it can still be given children, components and
// a size while it is hidden. The layout passes rely on that for covers, popups' lists and marks.
engine::GameObject* Hidden(const std::string& name, engine::Transform* parent) {
    engine::GameObject* node = Node(name, parent);
    node->SetActive(false);
    return node;
}

// Leaves the size, alignment and tap handling of the text as the component has them by default.
// Where a layout pass places the label, Style sets them.
engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

// Attaches the handler but adds no picture. Callers give the button one afterwards, either through
// TouchArea for a clear area or as an Image of its own. The handler is kept by the button, so
// whatever it captures by pointer must outlive it.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                           std::function<void()> onClick) {
    auto* button = Part<engine::Button>(name, parent);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// Gives null for a node without a UI rectangle, and nearly all callers use the result at once.
// BuildOptionChangePanel therefore adds the rectangle to its root before anything is laid out.
engine::RectTransform* Rect(engine::GameObject* node) {
    return node->GetComponent<engine::RectTransform>();
}

// For clips without events, such as the idle ones. The result is const, so a clip that needs
// AddEvent is made directly as a mutable object and only then handed to its state.
std::shared_ptr<const engine::AnimationClipInfo> Clip(const char* name, float length, bool loop) {
    return std::make_shared<engine::AnimationClipInfo>(name, length, loop);
}

// The fusion stage: idle, and the fusion clip whose events stop the sound, clear the materials and open
// the result.
std::shared_ptr<const engine::AnimatorController> FusionStageController() {
    // Built on the first call and shared by every later one. The lambda finishes all changes while
    // the controller is still mutable, and what it returns is const, so no user of the shared
    // object can alter it for the others.
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("FusionStage");
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Fusion_Init", Clip("Fusion_Init", 1.0f, true));
        auto fusion = std::make_shared<engine::AnimationClipInfo>("Fusion_Item", 2.0f, false);
        // Event times are seconds into the 2.0 second clip, so their order is the order of the
        // steps: sound at 1.0, materials at 1.2, result at 1.8. Handlers are named by string, so
        // renaming one of them is not caught by the compiler and has to be repeated here.
        fusion->AddEvent(1.0f, "StopFusionClip");
        fusion->AddEvent(1.2f, "ResetMaterialSlots");
        fusion->AddEvent(1.8f, "Anim_Fusion_End");
        layer.AddState("Fusion_Item", fusion);
        // Leads back to the idle state after the clip. There is no trigger and no transition into
        // Fusion_Item, so the state has to be entered by name from code.
        layer.AddExitTransition("Fusion_Item", "Fusion_Init");
        layer.defaultState = "Fusion_Init";
        return std::shared_ptr<const engine::AnimatorController>(controller);
    }();
    return made;
}

// The disassembly result: the clip ends by showing the result list.
std::shared_ptr<const engine::AnimatorController> DisassembleController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("DisassembleResult");
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Fusion_Init", Clip("Fusion_Init", 1.0f, true));
        auto clip = std::make_shared<engine::AnimationClipInfo>("Disassemble_Item", 1.5f, false);
        // Comes 0.1 seconds before the end of the 1.5 second clip. Unlike the fusion stage, this
        // layer has no transition at all: both states are entered by name, apart from the default
        // one at the start.
        clip->AddEvent(1.4f, "Disassemble_End");
        layer.AddState("Disassemble_Item", clip);
        layer.defaultState = "Fusion_Init";
        return std::shared_ptr<const engine::AnimatorController>(controller);
    }();
    return made;
}

// The after column of the option change: trigger "On" plays the reveal, whose end releases the block.
std::shared_ptr<const engine::AnimatorController> OptionAfterController() {
    // One controller serves both the normal and the special column of the option-change panel,
    // each of which has its own animator.
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("OptionAfter");
        controller->AddTrigger("On");
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Idle", Clip("Idle", 1.0f, true));
        auto reveal = std::make_shared<engine::AnimationClipInfo>("On", 0.6f, false);
        // The event sits exactly at the clip's length, 0.6 of 0.6 seconds, so it belongs to the
        // last moment of the reveal. If the clip is made shorter, the event has to move with it.
        reveal->AddEvent(0.6f, "EndAni");
        layer.AddState("On", reveal);
        // The trigger, the state and the clip are all called "On", but they are separate names:
        // the first argument is the target state, the condition names the trigger. Starting from
        // any state means the reveal does not depend on Idle being the current one.
        layer.AddAnyStateTransition("On", {engine::AnimatorCondition::If("On")});
        layer.AddExitTransition("On", "Idle");
        layer.defaultState = "Idle";
        return std::shared_ptr<const engine::AnimatorController>(controller);
    }();
    return made;
}

// ---- layout on the 960 x 1280 popup window (centre origin) ----

engine::RectTransform* Put(engine::GameObject* go, float x, float y, float w, float h) {
    // Anchors and pivot are left alone, so x and y count from the parent's centre with y upwards
    // only while the anchors are centred. A title at y 570 with height 100 spans 520 to 620, under
    // the window's top edge at 640. On a node that Fill has stretched, w and h would be added to
    // the parent's size instead of being the size.
    engine::RectTransform* rect = Rect(go);
    rect->SetAnchoredPosition(engine::Vector2(x, y));
    rect->SetSizeDelta(engine::Vector2(w, h));
    return rect;
}

// Stretches a part over its parent, `inset` inside each edge.
void Fill(engine::GameObject* go, float inset = 0.0f) {
    // With anchors on opposite corners, the size delta is the difference from the parent's size.
    // An inset of 18 gives -36 in each direction, so the icon of a 190 wide slot is 154 wide. The
    // part then follows its parent's size without being laid out again.
    engine::RectTransform* rect = Rect(go);
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetAnchoredPosition(engine::Vector2::zero);
    rect->SetSizeDelta(engine::Vector2(-2.0f * inset, -2.0f * inset));
}

// A text at a phone's reading size that takes no taps.
void Style(engine::Text* text, int32_t size,
           engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    // A missing text is skipped here. Taps are switched off so that a name lying over a button
    // does not catch the tap meant for the button.
    if (!text) return;
    text->fontSize = size;
    text->alignment = alignment;
    text->raycastTarget = false;
}

// A picture of a single colour (no art), taking no taps unless asked.
engine::Image* Tint(engine::GameObject* go, engine::Color colour, bool takesTaps = false) {
    // Reuses a picture already on the node and adds one only when there is none, so it can be
    // called on bare nodes and on picture nodes alike. It sets the tap flag every time, so calling
    // it without the third argument switches taps off again.
    auto* image = go->GetComponent<engine::Image>();
    if (!image) image = go->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = takesTaps;
    return image;
}

// A dark plate over a tab's face and under its name, inset so that the face shows as the tab's frame:
// the tab switch lights the face white for the chosen tab and writes its name in a pale gold, which on
// the soft face alone would barely read.
void TabPlate(engine::Image* face) {
    // The plate becomes a sibling of the face, not its child, so the face must already be under
    // its final parent and at its final place among the children when this runs. A face without a
    // parent gets no plate.
    engine::Transform* parent = face->transform()->parent();
    if (!parent) return;
    auto* plate = engine::GameObject::Create<engine::RectTransform>("Plate", parent);
    // Taking the index just after the face pushes the later children one place up. In a smithy
    // header the order face, name, touch becomes face, plate, name, touch, so the name stays
    // readable over the plate.
    plate->transform()->SetSiblingIndex(face->transform()->GetSiblingIndex() + 1);
    Fill(plate, 8.0f);
    Tint(plate, engine::Color(0.1f, 0.11f, 0.15f, 0.9f));
}

// A static label of the smithy from the language tables.
engine::Text* Caption(const std::string& name, engine::Transform* parent, const char* key, int32_t size) {
    // The text is looked up once, when the label is made, and the caller still has to place the
    // label.
    engine::Text* text = Label(name, parent);
    text->text = TableText(key);
    Style(text, size);
    return text;
}

// The cover lets what is under it show through at an alpha of 0.6, which makes a chosen or blocked
// cell look dimmed rather than empty. The other two are opaque: the ground of lists and pages, and
// the face of buttons.
constexpr engine::Color kCover{0.05f, 0.06f, 0.09f, 0.6f};
constexpr engine::Color kWell{0.09f, 0.1f, 0.15f, 1.0f};
constexpr engine::Color kTabFace{0.3f, 0.34f, 0.46f, 1.0f};

// The parts of one item cell over the cell: the grade's background, the icon inside it, the type's
// emblem at the upper left, the level along the foot, the marks in the corners and the cover over all.
void LayOutCell(ItemSlot& cell) {
    // Places everything relative to the cell's edges, because the cell's own size comes later,
    // from a grid or from Put. The background, icon, emblem, level, cover and check must exist;
    // only the three corner marks may be missing.
    Fill(cell.background->gameObject());
    Fill(cell.itemImage->gameObject(), 18.0f);
    // Anchored to the upper left corner: a 40 wide square centred 24 in from both edges covers 4
    // to 44, whatever the size of the cell.
    engine::RectTransform* emblem = Rect(cell.emblemImage->gameObject());
    emblem->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
    emblem->SetAnchorMax(engine::Vector2(0.0f, 1.0f));
    emblem->SetAnchoredPosition(engine::Vector2(24.0f, -24.0f));
    emblem->SetSizeDelta(engine::Vector2(40.0f, 40.0f));
    for (engine::Image* picture : {cell.background.get(), cell.itemImage.get(), cell.emblemImage.get()})
        picture->raycastTarget = false;
    // Stretched along the foot only. The width is the cell's less 10, 5 at each side, and a height
    // of 36 centred at 20 covers 2 to 38 above the foot.
    engine::RectTransform* level = Rect(cell.levelText->gameObject());
    level->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    level->SetAnchorMax(engine::Vector2(1.0f, 0.0f));
    level->SetAnchoredPosition(engine::Vector2(0.0f, 20.0f));
    level->SetSizeDelta(engine::Vector2(-10.0f, 36.0f));
    Style(cell.levelText.get(), 26);
    // Pins a mark to the corner given by ax and ay, each 0 or 1, and turns the offset inwards. For
    // 1, 1 the offset is -18, -18, so a mark 28 wide lies 4 to 32 in from the right and upper
    // edges. The marks are made as bare nodes, and Tint gives them their picture.
    const auto corner = [](engine::GameObject* mark, float ax, float ay, engine::Color colour) {
        if (!mark) return;
        engine::RectTransform* rect = Rect(mark);
        rect->SetAnchorMin(engine::Vector2(ax, ay));
        rect->SetAnchorMax(engine::Vector2(ax, ay));
        rect->SetAnchoredPosition(engine::Vector2(ax > 0.5f ? -18.0f : 18.0f, ay > 0.5f ? -18.0f : 18.0f));
        rect->SetSizeDelta(engine::Vector2(28.0f, 28.0f));
        Tint(mark, colour);
    };
    // The marks take the three corners the emblem leaves free: upper right, lower left and lower
    // right.
    corner(cell.equipImage.get(), 1.0f, 1.0f, engine::Color(0.35f, 0.8f, 0.4f, 1.0f));
    corner(cell.levelUpImage.get(), 0.0f, 0.0f, engine::Color(0.3f, 0.7f, 1.0f, 1.0f));
    corner(cell.bookmark_image.get(), 1.0f, 0.0f, engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
    // The cover takes no taps itself. A disassembly cell stays tappable under it, and in the
    // fusion list it is a touch area inside the cover that answers.
    Fill(cell.newItemImage.get());
    Tint(cell.newItemImage.get(), kCover);
    // The check mark of a chosen cell over the cover; its picture is the check sprite the smithy gives.
    engine::GameObject* check = cell.checkImage.get();
    // MakeCell has to add the check's picture before calling this function, since the picture is
    // used below without a test. Moving the check to the end keeps it above the cover, which would
    // dim it otherwise.
    Put(check, 0.0f, 0.0f, 64.0f, 64.0f);
    check->GetComponent<engine::Image>()->raycastTarget = false;
    check->transform()->SetAsLastSibling();
}

// A clear touch area over the whole of its parent.
engine::Button* TouchArea(engine::Button* touch) {
    // The picture has an alpha of 0 but accepts taps, so the button reacts over its whole parent
    // without being seen. The button is returned so that the call can wrap MakeButton. Areas added
    // later under the same parent lie above this one.
    Fill(touch->gameObject());
    Tint(touch->gameObject(), engine::Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    return touch;
}

// A grid of cells in `list`, `columns` across, the list as tall as its rows.
void CellGrid(engine::RectTransform* list, float width, int32_t columns, float cell) {
    auto* grid = list->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Shares the width left by the cells among the gaps between them and the two outer margins.
    // For 900, 5 and 160 that is (900 - 800) / 6, about 16.7; for 900, 6 and 130 it is (900 - 780)
    // / 7, about 17.1. The cells together must not be wider than the list, or the gap turns
    // negative and they overlap.
    const float gap = (width - cell * static_cast<float>(columns)) / static_cast<float>(columns + 1);
    grid->cellSize = engine::Vector2(cell, cell);
    grid->spacing = engine::Vector2(gap, gap);
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    // Centring is what leaves the outer margins: five cells and four gaps take about 866.7 of 900,
    // and the remaining 33.3 is split into two margins as wide as a gap. The same gap is used
    // between rows.
    grid->childAlignment = engine::TextAnchor::UpperCenter;
}

// Makes `view` a vertical scroll view over `content`, which holds the list `body`: both hang from the
// view's top, the body as tall as its rows (the smithy copies its size to the content a frame after
// filling it), and the view clips what lies past its edges, so that a cell scrolled out of it is neither
// seen nor tapped. A drag over the list (on a cell or between cells) scrolls it; a tap still chooses.
void ScrollList(engine::GameObject* view, engine::RectTransform* content, engine::RectTransform* body,
                float width) {
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->content = content;
    // Read from the view's size delta, so the view must have been sized with Put before this call.
    // On a stretched view the delta would be a difference and not a height.
    const float height = Rect(view)->sizeDelta().y;
    for (engine::RectTransform* rect : {content, body}) {
        // Anchor and pivot both lie on the top edge, so a list that gets taller grows downwards
        // and its first row stays where it is.
        rect->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
        rect->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
        rect->SetPivot(engine::Vector2(0.5f, 1.0f));
        rect->SetAnchoredPosition(engine::Vector2::zero);
        rect->SetSizeDelta(engine::Vector2(width, height));
    }
    // The fitter replaces the height set above by that of the grid, while the width stays fixed.
    // Eleven cells of 160 in five columns need three rows, 3 * 160 + 2 * 16.7, about 513. Only the
    // body has a fitter, not the content around it.
    body->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
}

// One item cell of the smithy lists.
ItemSlot* MakeCell(engine::GameObject& root, Inventory* page) {
    // Creates the parts from back to front and lays them out at the end, when every field that
    // LayOutCell reads is set. It adds no touch area: each caller adds its own, with the behaviour
    // its list needs.
    engine::Transform* t = root.transform();
    auto* cell = root.AddComponent<ItemSlot>();
    // Null for cells made from the list template, which therefore have no inventory until one is
    // assigned. The chosen slots and the disassembly cells get the smithy's page at once.
    cell->inventory = page;
    cell->background = Part<engine::Image>("Background", t);
    cell->itemImage = Part<engine::Image>("Icon", t);
    cell->emblemImage = Part<engine::Image>("Emblem", t);
    cell->levelText = Label("Level", t);
    // The field named newItemImage holds the cover in these cells. Its active state is also what
    // the disassembly cells read to tell whether they are chosen.
    cell->newItemImage = Hidden("Cover", t);
    cell->equipImage = Hidden("Equipped", t);
    engine::GameObject* check = Hidden("Check", t);
    check->AddComponent<engine::Image>();
    cell->checkImage = check;
    cell->levelUpImage = Hidden("Level Up", t);
    cell->bookmark_image = Hidden("Bookmark", t);
    LayOutCell(*cell);
    return cell;
}

// The option-change panel over its popup: the title and exit button along the top, the two tabs under
// them (each tab's label and background on its button), then the shown tab's page. The normal tab lists
// the item's three options, the current ones on the left and the new ones on the right, over the price in
// rubies and the change button. The special tab lists the three options to choose from, the chosen one
// before and after, the hint to choose one, the price of one option scroll and the change and confirm
// buttons. The block lies over everything while a change runs.
void LayOutOptionChangePanel(ItemOptionChangePanel& panel, engine::Transform* t) {
    // Called once, after BuildOptionChangePanel has filled the panel's fields. Children without a
    // field of their own are found by the names given there and used without a test, so the names
    // in both functions have to agree.
    Fill(t->gameObject());
    // The background accepts taps, so those that miss the panel's buttons end here instead of
    // reaching what lies below.
    Tint(t->gameObject(), engine::Color(0.13f, 0.15f, 0.21f, 0.98f), true);
    Put(Caption("Title", t, "UI_Option_Change", 46)->gameObject(), -120.0f, 570.0f, 640.0f, 100.0f);
    engine::GameObject* exit = t->Find("Exit")->gameObject();
    Put(exit, 370.0f, 570.0f, 180.0f, 100.0f);
    exit->AddComponent<engine::Image>()->color = kTabFace;

    const char* const kTabs[] = {"Normal Tab", "Special Tab"};
    const char* const kTabKeys[] = {"OptionChange_Normal", "OptionChange_Special"};
    engine::Text* const labels[] = {panel.category0.get(), panel.category1.get()};
    // Puts the tabs at x -230 and 230. With a width of 440 they cover -450 to -10 and 10 to 450.
    // The index is the same for button, label, background and key: 0 is the normal tab, 1 the
    // special one.
    for (int32_t k = 0; k < 2; ++k) {
        engine::GameObject* tab = t->Find(kTabs[k])->gameObject();
        Put(tab, -230.0f + 460.0f * static_cast<float>(k), 440.0f, 440.0f, 110.0f);
        Tint(tab, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), true);
        // The background is lit or greyed by the tab switch: a sprite of its own keeps it from being
        // drawn as a bare white square when lit.
        engine::Image* face = panel.categoryBackgroundImages[static_cast<size_t>(k)].get();
        face->sprite = engine::Sprite::Create("option_tab", 64.0f, 64.0f);
        // Label and background are created beside the buttons and move onto them here, so each
        // goes with its tab. The background has to move before TabPlate is called, because the
        // plate is placed beside it under its current parent.
        face->transform()->SetParent(tab->transform(), false);
        Fill(face->gameObject());
        face->raycastTarget = false;
        TabPlate(face);
        // Joins the tab after face and plate, and so is drawn over both.
        labels[k]->transform()->SetParent(tab->transform(), false);
        Fill(labels[k]->gameObject(), 6.0f);
        labels[k]->text = TableText(kTabKeys[k]);
        Style(labels[k], 36);
    }
    // Places an existing text and gem as one row of width w around x. For x 0 and w 440 the gem is
    // centred at -185 and covers -210 to -160, and the text is 360 wide around 30 and starts at
    // -150, which leaves 10 between them.
    const auto option = [](engine::Text* text, engine::Image* gem, float x, float y, float w) {
        Put(text->gameObject(), x + 30.0f, y, w - 80.0f, 110.0f);
        Style(text, 30, engine::TextAnchor::MiddleLeft);
        Put(gem->gameObject(), x - w * 0.5f + 35.0f, y, 50.0f, 50.0f);
        gem->raycastTarget = false;
    };
    // Unlike the option helper, this one creates its icon and text, so it is called just once for
    // each page. The amount is written here and stays as it is.
    const auto price = [&](engine::Transform* page, const char* icon, const std::string& amount, float y) {
        engine::Image* picture = Part<engine::Image>("Price Icon", page);
        picture->sprite = engine::Sprite::Create(icon, 48.0f, 48.0f);
        picture->raycastTarget = false;
        Put(picture->gameObject(), -330.0f, y, 60.0f, 60.0f);
        engine::Text* text = Label("Price", page);
        text->text = amount;
        Put(text->gameObject(), -190.0f, y, 200.0f, 80.0f);
        Style(text, 36, engine::TextAnchor::MiddleLeft);
    };
    const auto button = [](engine::GameObject* go, float x, float y) {
        Put(go, x, y, 320.0f, 120.0f);
        go->AddComponent<engine::Image>()->color = kTabFace;
    };

    // The normal tab.
    engine::GameObject* normal = panel.optionChangePanel[0].get();
    // Centred at -120 with height 900, the page reaches up to 330 and stays clear of the tabs,
    // whose lower edge is at 440 - 55 = 385. The special page uses the same rectangle, as the two
    // take turns.
    Put(normal, 0.0f, -120.0f, 920.0f, 900.0f);
    Tint(normal, kWell);
    Put(Caption("Current", normal->transform(), "OptionChange_Current", 32)->gameObject(), -225.0f, 380.0f,
        430.0f, 70.0f);
    Put(Caption("New", normal->transform(), "OptionChange_New", 32)->gameObject(), 225.0f, 380.0f, 430.0f,
        70.0f);
    // This column has the page's height and vertical centre, so a y measured in it means the same
    // as on the page. That lets one y serve the current option at the left and the new one at the
    // right.
    engine::GameObject* after = panel.normalAfterSlotAnimator->gameObject();
    Put(after, 225.0f, 0.0f, 440.0f, 900.0f);
    for (int32_t k = 0; k < 3; ++k) {
        const size_t s = static_cast<size_t>(k);
        const float y = 250.0f - 160.0f * static_cast<float>(k);
        engine::GameObject* row = panel.normalSlotRectTransforms[s]->gameObject();
        Put(row, -225.0f, y, 440.0f, 140.0f);
        option(panel.normalBeforeSlotTexts[s].get(), panel.normalBeforeSlotGemImages[s].get(), 0.0f, 0.0f,
               440.0f);
        // The new option's gem goes with its text, hidden with it until a change shows it.
        engine::Text* newText = panel.normalAfterSlotTexts[s].get();
        engine::Image* newGem = panel.normalAfterSlotImages[s].get();
        option(newText, newGem, 0.0f, y, 440.0f);
        // The move to the text changes the gem's origin, so it has to be placed again. Measured
        // from the text's centre, a gem 50 wide at -205 covers -230 to -180 and ends where the 360
        // wide text begins.
        newGem->transform()->SetParent(newText->transform(), false);
        Put(newGem->gameObject(), -205.0f, 0.0f, 50.0f, 50.0f);
    }
    // Takes the amount from the panel's own constant, so the price shown follows a change of that
    // constant.
    price(normal->transform(), "ruby", std::to_string(ItemOptionChangePanel::kRubyPrice), -340.0f);
    button(normal->transform()->Find("Change")->gameObject(), 230.0f, -340.0f);

    // The special tab.
    engine::GameObject* special = panel.optionChangePanel[1].get();
    Put(special, 0.0f, -120.0f, 920.0f, 900.0f);
    Tint(special, kWell);
    for (int32_t k = 0; k < 3; ++k) {
        const size_t s = static_cast<size_t>(k);
        engine::GameObject* row = panel.specialSlotRectTransforms[s]->gameObject();
        // Rows at 360, 230 and 100 with height 116, which leaves 14 between them.
        Put(row, 0.0f, 360.0f - 130.0f * static_cast<float>(k), 880.0f, 116.0f);
        engine::Image* background = panel.specialSlotBackgroundImages[s].get();
        background->sprite = engine::Sprite::Create("option_row", 64.0f, 64.0f);
        background->raycastTarget = false;
        Fill(background->gameObject());
        // The background was created after the row's text and gem and would cover them if it
        // stayed there.
        background->transform()->SetAsFirstSibling();
        option(panel.specialSlotTexts[s].get(), panel.specialSlotGemImages[s].get(), 0.0f, 0.0f, 880.0f);
        engine::GameObject* check = panel.checkMarks[s].get();
        Put(check, 400.0f, 0.0f, 50.0f, 50.0f);
        Tint(check, engine::Color(0.35f, 0.8f, 0.4f, 1.0f));
        TouchArea(row->transform()->Find("Touch")->gameObject()->GetComponent<engine::Button>());
        // The touch area goes to the end so that no part of the row lies between it and the tap.
        row->transform()->Find("Touch")->SetAsLastSibling();
    }
    Put(Caption("Current", special->transform(), "OptionChange_Current", 32)->gameObject(), -225.0f, -10.0f,
        430.0f, 70.0f);
    Put(Caption("New", special->transform(), "OptionChange_New", 32)->gameObject(), 225.0f, -10.0f, 430.0f,
        70.0f);
    option(panel.specialBeforeSlotText.get(), panel.specialBeforeSlotGemImage.get(), -225.0f, -110.0f,
           440.0f);
    engine::GameObject* specialAfter = panel.specialAfterSlotAnimator->gameObject();
    Put(specialAfter, 225.0f, -110.0f, 440.0f, 120.0f);
    engine::Text* newText = panel.specialAfterSlotText.get();
    engine::Image* newGem = panel.specialAfterSlotImage.get();
    option(newText, newGem, 0.0f, 0.0f, 440.0f);
    newGem->transform()->SetParent(newText->transform(), false);
    Put(newGem->gameObject(), -205.0f, 0.0f, 50.0f, 50.0f);
    engine::GameObject* hint = panel.slotSelectWarningPanel.get();
    Put(hint, 0.0f, -220.0f, 880.0f, 70.0f);
    engine::Text* hintText = Caption("Text", hint->transform(), "Lobby_ItemOptionChange_Warning", 30);
    Fill(hintText->gameObject());
    hintText->color = engine::Color(1.0f, 0.85f, 0.5f, 1.0f);
    price(special->transform(), "scroll_12", "x1", -340.0f);
    // Both buttons take the same place because only one is meant to be up at a time. The confirm
    // button starts inactive, so the change button is the one seen first.
    button(panel.specialButton.get(), 230.0f, -340.0f);
    button(panel.specialCheckButton.get(), 230.0f, -340.0f);

    engine::GameObject* block = panel.blockPanel.get();
    // While active, the block accepts every tap over the whole panel. It was created as the first
    // child and has to move to the end to lie above the buttons it holds off.
    Fill(block);
    Tint(block, kCover, true);
    block->transform()->SetAsLastSibling();
}

// Fills the panel's lists in a fixed order that the layout and the handlers depend on: index k
// always stands for the same tab or option row. The layout, the labelling and the tinting follow
// when all nodes exist.
void BuildOptionChangePanel(engine::GameObject& root) {
    // The panel covers its popup: its root is a UI rectangle.
    if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
    engine::Transform* t = root.transform();
    auto* panel = root.AddComponent<ItemOptionChangePanel>();
    // Made first because both animation event components below store a reference to it. The layout
    // moves it above the other parts later.
    panel->blockPanel = Hidden("Block Panel", t);
    for (int32_t k = 0; k < 2; ++k) panel->optionChangePanel.push_back(Node("Page " + std::to_string(k), t));
    panel->category0 = Label("Category 0", t);
    panel->category1 = Label("Category 1", t);
    for (int32_t k = 0; k < 2; ++k)
        panel->categoryBackgroundImages.push_back(
            Part<engine::Image>("Category Background " + std::to_string(k), t));
    panel->optionColors = {engine::Color(0.76f, 0.76f, 0.76f), engine::Color(0.36f, 0.76f, 0.36f),
                           engine::Color(0.31f, 0.55f, 0.83f), engine::Color(0.68f, 0.43f, 1.0f),
                           engine::Color(0.96f, 0.38f, 0.8f)};
    // Names count from 1 and the list from 0, so gem_1 is at index 0 and gem_5 at index 4. There
    // are as many gems as option colours above, and a change to one list should be made to the
    // other.
    for (int32_t k = 1; k <= 5; ++k)
        panel->gemSprites.push_back(engine::Sprite::Create("gem_" + std::to_string(k), 32.0f, 32.0f));
    panel->lockSprite = engine::Sprite::Create("option_lock", 32.0f, 32.0f);
    MakeButton("Normal Tab", t, [panel] { panel->InitNormalChangePanel(); });
    MakeButton("Special Tab", t, [panel] { panel->InitSpecialChangePanel(); });
    MakeButton("Exit", t, [panel] { panel->TouchExitButton(); });

    // The normal tab: the options before and after, the change button.
    engine::Transform* normal = panel->optionChangePanel[0]->transform();
    // The new options hang under this one animated node instead of under their rows, so the reveal
    // can act on all three together.
    engine::GameObject* after = Node("After Column", normal);
    auto* afterAnimator = after->AddComponent<engine::Animator>();
    afterAnimator->SetRuntimeAnimatorController(OptionAfterController());
    // Sits on the same object as the animator whose clip raises the event, and knows which block
    // to release. The special column has a component of its own that points to the same block.
    after->AddComponent<ItemOptionChangeAnimatorEvent>()->blockPanel = panel->blockPanel;
    panel->normalAfterSlotAnimator = afterAnimator;
    for (int32_t k = 0; k < 3; ++k) {
        engine::GameObject* row = Node("Row " + std::to_string(k), normal);
        panel->normalSlotRectTransforms.push_back(Rect(row));
        panel->normalBeforeSlotTexts.push_back(Label("Before", row->transform()));
        panel->normalBeforeSlotGemImages.push_back(Part<engine::Image>("Before Gem", row->transform()));
        engine::Text* afterText = Label("After " + std::to_string(k), after->transform());
        // Only the text is switched off. Its gem is visible on its own until the layout makes it a
        // child of the text, after which the two are hidden and shown as one.
        afterText->gameObject()->SetActive(false);
        panel->normalAfterSlotTexts.push_back(afterText);
        panel->normalAfterSlotImages.push_back(
            Part<engine::Image>("After Gem " + std::to_string(k), after->transform()));
    }
    panel->normalEffect = Hidden("Normal Effect", normal);
    // The argument is not the page index: the normal tab, page 0, passes 1 here, and the special
    // tab, page 1, passes 0 below.
    MakeButton("Change", normal, [panel] { panel->ChangeItemOption(1); });

    // The special tab: three option rows to choose from, the chosen option before and after.
    engine::Transform* special = panel->optionChangePanel[1]->transform();
    for (int32_t k = 0; k < 3; ++k) {
        engine::GameObject* row = Node("Row " + std::to_string(k), special);
        panel->specialSlotRectTransforms.push_back(Rect(row));
        panel->specialSlotTexts.push_back(Label("Text", row->transform()));
        panel->specialSlotGemImages.push_back(Part<engine::Image>("Gem", row->transform()));
        panel->specialSlotBackgroundImages.push_back(Part<engine::Image>("Background", row->transform()));
        panel->checkMarks.push_back(Hidden("Check", row->transform()));
        // The row number is captured by value, so each button keeps its own 0, 1 or 2 after the
        // loop has ended.
        MakeButton("Touch", row->transform(), [panel, k] { panel->TouchSpecialSlot(k); });
    }
    panel->specialBeforeSlotText = Label("Before", special);
    panel->specialBeforeSlotGemImage = Part<engine::Image>("Before Gem", special);
    engine::GameObject* specialAfter = Node("After", special);
    auto* specialAnimator = specialAfter->AddComponent<engine::Animator>();
    specialAnimator->SetRuntimeAnimatorController(OptionAfterController());
    specialAfter->AddComponent<ItemOptionChangeAnimatorEvent>()->blockPanel = panel->blockPanel;
    panel->specialAfterSlotAnimator = specialAnimator;
    panel->specialAfterSlotText = Label("After Text", specialAfter->transform());
    panel->specialAfterSlotImage = Part<engine::Image>("After Gem", specialAfter->transform());
    panel->specialEffect = Hidden("Special Effect", special);
    panel->slotSelectWarningPanel = Hidden("Choose Hint", special);
    panel->specialButton =
        MakeButton("Change", special, [panel] { panel->ChangeItemOption(0); })->gameObject();
    panel->specialCheckButton =
        MakeButton("Confirm", special, [panel] { panel->TouchSpecialCheckButton(); })->gameObject();
    // Switched off once its handler and reference are in place, so that the special tab starts
    // with the change button alone.
    panel->specialCheckButton->SetActive(false);
    LayOutOptionChangePanel(*panel, t);
    // The panel is made on first use, after the lobby's controls were labelled: its own are labelled here.
    LabelControls(t);
    // Comes after the layout because that is where the buttons and tabs get many of their
    // pictures.
    TintBareImages(t);
}

// The smithy window as a player sees it: the two tab headers along the top beside the description and
// close buttons; on the fusion tab the three chosen slots (main item, two materials) with the options
// button, the list of candidates in a grid under them and the fuse button at the foot; on the disassembly
// tab the list with its title, page arrows and counter, the reward preview over the foot and the grade
// picker and disassemble button along it; the disassembly result over the window.
void LayOutSmithyWindow(Inventory& page, FusionControl& fusion, engine::Transform* w) {
    // Needs the window's nodes, the page's fields and the fusion control's lists to be complete,
    // since it finds children by name and reads the lists by index without testing them. It also
    // adds pictures and texts with AddComponent, so it is meant to run once for a window.
    const char* const kTabKeys[] = {"UI_Fusion", "UI_Disassemble"};
    for (int32_t k = 0; k < 2; ++k) {
        engine::GameObject* header = w->Find("Tab " + std::to_string(k))->gameObject();
        // Headers at -330 and -40 with width 280 cover -470 to -190 and -180 to 100, which leaves
        // the right end of the strip to the other buttons.
        Put(header, -330.0f + 290.0f * static_cast<float>(k), 565.0f, 280.0f, 100.0f);
        // The header's picture is lit or greyed by the tab switch; a sprite of its own keeps it from
        // being drawn as a bare white square when lit.
        engine::Image* face = fusion.smith_category_image[static_cast<size_t>(k)].get();
        face->sprite = engine::Sprite::Create("smith_tab", 64.0f, 64.0f);
        face->raycastTarget = false;
        Fill(face->gameObject());
        // The face first, its plate over it, the name over both.
        face->transform()->SetSiblingIndex(0);
        TabPlate(face);
        engine::Text* title = fusion.smith_category_title[static_cast<size_t>(k)].get();
        Fill(title->gameObject(), 6.0f);
        title->text = TableText(kTabKeys[k]);
        Style(title, 38);
        engine::Transform* touch = header->transform()->Find("Touch");
        TouchArea(touch->gameObject()->GetComponent<engine::Button>());
        // The touch area ends up above the plate, which TabPlate has just inserted, and above the
        // name.
        touch->SetAsLastSibling();
    }
    for (const char* button : {"Description", "Options"})
        w->Find(button)->gameObject()->AddComponent<engine::Image>();
    // The description button beside the close button has room for a short name only: it reads the
    // button's short word on one line.
    engine::GameObject* description = w->Find("Description")->gameObject();
    Put(description, 410.0f, 565.0f, 140.0f, 100.0f);
    engine::Text* descriptionName = Caption("Name", description->transform(), "UI_Description_Button", 30);
    Fill(descriptionName->gameObject(), 8.0f);
    descriptionName->color = engine::Color(0.08f, 0.08f, 0.1f, 1.0f);
    // The text shrinks from 30 to no less than 26 to fit the 124 units left by the inset in a
    // button 140 wide.
    descriptionName->resizeTextForBestFit = true;
    descriptionName->resizeTextMinSize = 26;
    descriptionName->resizeTextMaxSize = 30;
    Put(fusion.block_title_panel.get(), 0.0f, 565.0f, 960.0f, 130.0f);
    Tint(fusion.block_title_panel.get(), kCover, true);
    // The stage has the same centre and height as the panel of chosen slots below, so that its
    // effects play where the items are. Move the two together.
    Put(fusion.anim->gameObject(), 0.0f, 360.0f, 900.0f, 300.0f);

    // The fusion tab.
    Put(fusion.slot_panel.get(), 0.0f, 360.0f, 960.0f, 300.0f);
    for (int32_t k = 0; k < 3; ++k) {
        ItemSlot* chosen = page.selectedFusionItemSlots[static_cast<size_t>(k)].get();
        // The slots are centred at -200, 20 and 240, 30 apart. Slot 0 is the main item, 1 and 2
        // are the materials, and the same order holds for the touch handlers and for the options
        // popup.
        Put(chosen->gameObject(), -200.0f + 220.0f * static_cast<float>(k), 30.0f, 190.0f, 190.0f);
        engine::Text* caption =
            Caption("Caption", chosen->transform(), k == 0 ? "Smithy_Main_Item" : "Smithy_Material", 28);
        // A little wider than the slot, for a long one-word name ("Hauptgegenstand").
        Put(caption->gameObject(), 0.0f, -122.0f, 236.0f, 44.0f);
    }
    // Left of the chosen slots, wide enough for its name on one line.
    Put(w->Find("Options")->gameObject(), -380.0f, 390.0f, 170.0f, 100.0f);
    engine::GameObject* fusionView = fusion.smith_scroll_view[0].get();
    // Centred at -150 with height 740, the list ends at -520, which is the upper edge of the
    // action button at -575 with height 110. ScrollList reads this height, so the size must be set
    // before it is called.
    Put(fusionView, 0.0f, -150.0f, 920.0f, 740.0f);
    Tint(fusionView, kWell, true);
    ScrollList(fusionView, page.contentRectTransform.get(), page.fusionRectTransform.get(), 900.0f);
    CellGrid(page.fusionRectTransform.get(), 900.0f, 5, 160.0f);
    Put(page.ment_NoFusion.get(), 0.0f, 0.0f, 860.0f, 120.0f);
    // The note was made as a bare hidden node and gets its text component only here. It stays
    // hidden; the layout merely prepares its wording.
    Style(page.ment_NoFusion->AddComponent<engine::Text>(), 34);
    page.ment_NoFusion->GetComponent<engine::Text>()->text = TableText("Smithy_Nothing_To_Fuse");
    // Fuse and disassemble share one place at the foot. BuildSmithy leaves the second inactive, so
    // only the fuse button is up when the window is first shown.
    for (engine::Button* action : {fusion.smith_button[0].get(), fusion.smith_button[1].get()}) {
        Put(action->gameObject(), 300.0f, -575.0f, 300.0f, 110.0f);
        action->gameObject()->AddComponent<engine::Image>();
    }

    // The disassembly tab.
    engine::GameObject* list = fusion.smith_scroll_view[1].get();
    // The list covers -430 to 430. Inside it the title row takes 355 to 425 and the viewport -420
    // to 340, so scrolled cells are clipped before they reach the title and the page arrows.
    Put(list, 0.0f, 0.0f, 920.0f, 860.0f);
    Tint(list, kWell);
    Put(page.disassemble_page_text->gameObject(), 0.0f, 390.0f, 580.0f, 70.0f);
    Style(page.disassemble_page_text.get(), 34);
    page.disassemble_Previous->AddComponent<engine::Image>();
    page.disassemble_Next->AddComponent<engine::Image>();
    Put(page.disassemble_Previous.get(), -370.0f, 390.0f, 160.0f, 70.0f);
    Put(page.disassemble_Next.get(), 370.0f, 390.0f, 160.0f, 70.0f);
    // The viewport has no field of its own and is reached as the parent of the content, so the
    // content must stay its direct child.
    engine::GameObject* viewport = page.disassemble_contentRectTransform->parent()->gameObject();
    Put(viewport, 0.0f, -40.0f, 900.0f, 760.0f);
    // The well behind it takes no taps, so this clear picture is what a drag starting between two
    // cells lands on.
    Tint(viewport, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    ScrollList(viewport, page.disassemble_contentRectTransform.get(), page.disassembleRectTransform.get(),
               900.0f);
    CellGrid(page.disassembleRectTransform.get(), 900.0f, 6, 130.0f);
    Put(page.ment_NoAssemble.get(), 0.0f, 0.0f, 860.0f, 120.0f);
    Style(page.ment_NoAssemble->AddComponent<engine::Text>(), 34);
    page.ment_NoAssemble->GetComponent<engine::Text>()->text = TableText("Smithy_Nothing_To_Disassemble");
    // The counter belongs to the window, not to the list, so its y counts from the window's
    // centre. At 470 with height 56 it stands just above the list, whose upper edge is at 430.
    Put(page.disassemble_cnt_text->gameObject(), 330.0f, 470.0f, 260.0f, 56.0f);
    Style(page.disassemble_cnt_text.get(), 30);
    Put(fusion.bottom_panel.get(), 0.0f, -575.0f, 920.0f, 120.0f);
    Put(fusion.disassemble_Grade_btn.get(), -310.0f, 0.0f, 280.0f, 110.0f);
    fusion.disassemble_Grade_btn->AddComponent<engine::Image>();
    Fill(fusion.disassemble_grade_text->gameObject(), 8.0f);
    Style(fusion.disassemble_grade_text.get(), 30);
    fusion.disassemble_grade_text->color = engine::Color(0.08f, 0.08f, 0.1f, 1.0f);
    fusion.disassemble_grade_text->text = TableText("Disassemble_Lots");
    // Measured from the bottom panel: 105 above -575 is -470 in the window, so the strip covers
    // -510 to -430. That fits between the list's lower edge at -430 and the panel's upper edge at
    // -515.
    Put(fusion.disassemble_reward.get(), 0.0f, 105.0f, 920.0f, 80.0f);
    Put(fusion.disassemble_reward_gold->gameObject(), -360.0f, 0.0f, 190.0f, 70.0f);
    Style(fusion.disassemble_reward_gold.get(), 32);
    for (int32_t k = 0; k < 8; ++k) {
        const size_t s = static_cast<size_t>(k);
        // Eight entries 80 wide at steps of 84 run from -220 to 368. The first begins at -260,
        // just right of the gold amount, which ends at -265, and the last ends at 408, inside the
        // panel's half width of 460.
        Put(fusion.disassemble_reward_scrolls[s].get(), -220.0f + 84.0f * static_cast<float>(k), 0.0f, 80.0f,
            70.0f);
        Put(fusion.disassemble_reward_scroll_images[s]->gameObject(), -20.0f, 0.0f, 36.0f, 36.0f);
        fusion.disassemble_reward_scroll_images[s]->raycastTarget = false;
        Put(fusion.disassemble_reward_scroll_texts[s]->gameObject(), 20.0f, 0.0f, 44.0f, 60.0f);
        Style(fusion.disassemble_reward_scroll_texts[s].get(), 22);
    }
    // The grade picker opens over the list, above its button: "none" empties the choice, the others
    // choose a whole grade.
    engine::GameObject* picker = fusion.disassemble_grade.get();
    // Covers -520 to 60 in the window, so its lower edge rests on the upper edge of the grade
    // button. That button is placed inside the bottom panel, so moving the panel means moving the
    // picker too.
    Put(picker, -310.0f, -230.0f, 300.0f, 580.0f);
    Tint(picker, kWell, true);
    for (int32_t index = 0; index <= 4; ++index) {
        engine::GameObject* pick = picker->transform()->Find("Pick " + std::to_string(index))->gameObject();
        // Five choices from 228 down to -228, each 104 high with 10 between them, which fill the
        // picker's 580 with a margin of 10 at both ends.
        Put(pick, 0.0f, 228.0f - 114.0f * static_cast<float>(index), 280.0f, 104.0f);
        pick->AddComponent<engine::Image>()->color = kTabFace;
        // Index 0 has a key of its own and 1 to 4 build theirs, for example Disassemble_Lots_3.
        // The string is a named local because c_str must stay valid during the call to Caption.
        const std::string key = index == 0 ? "UI_Cancel" : "Disassemble_Lots_" + std::to_string(index);
        engine::Text* name = Caption("Name", pick->transform(), key.c_str(), 30);
        Fill(name->gameObject(), 6.0f);
    }
    // The result over the window, its close button at the foot.
    engine::GameObject* result = fusion.anim_disassemble->gameObject();
    Put(result, 0.0f, -40.0f, 920.0f, 1060.0f);
    // Takes taps over its whole area, so the list below cannot be reached while the result is up.
    Tint(result, kWell, true);
    Fill(fusion.disassemble_result.get());
    for (int32_t k = 0; k <= 8; ++k) {
        Disassemble_Result_Slot* cell = fusion.result_anim_slots[static_cast<size_t>(k)].get();
        // Fills a grid of three by three row by row. Cell 5 has column 5 % 3 = 2 and row 5 / 3 =
        // 1, which puts it at x 280 and y 90. The row uses integer division before the conversion
        // to float.
        Put(cell->gameObject(), -280.0f + 280.0f * static_cast<float>(k % 3),
            320.0f - 230.0f * static_cast<float>(k / 3), 250.0f, 200.0f);
        Put(cell->reward_image->gameObject(), 0.0f, 30.0f, 110.0f, 110.0f);
        cell->reward_image->raycastTarget = false;
        Put(cell->reward_amount->gameObject(), 0.0f, -65.0f, 240.0f, 56.0f);
        Style(cell->reward_amount.get(), 32);
    }
    engine::GameObject* close = fusion.disassemble_result->transform()->Find("Close")->gameObject();
    close->AddComponent<engine::Image>();
    Put(close, 0.0f, -440.0f, 300.0f, 110.0f);
}

// The fusion result: the item's name and new grade at the top, the level cap before and after, the new
// option with its gem, the fixed option raised at grade 4, the refund, and the exit button at the foot.
void LayOutFusionResult(Inventory& page, engine::Transform* r) {
    // Places a label and styles it in one step. It changes neither the text nor whether the label
    // is active, so headings that need a fixed wording get it separately below.
    const auto text = [](engine::Text* label, float x, float y, float w, float h, int32_t size) {
        Put(label->gameObject(), x, y, w, h);
        Style(label, size);
    };
    text(page.fusionResultText[0].get(), 0.0f, 470.0f, 860.0f, 80.0f, 46);
    text(page.fusionResultText[1].get(), 0.0f, 390.0f, 860.0f, 60.0f, 34);
    text(Caption("Level Cap", r, "Smithy_Level_Cap", 30), 0.0f, 300.0f, 860.0f, 50.0f, 30);
    // The three entries of this list differ in kind: 0 and 1 stand side by side as the level cap
    // before and after, and 2 is the line for the new option.
    text(page.fusionOptionIncreaseText[0].get(), -150.0f, 230.0f, 240.0f, 70.0f, 42);
    text(page.fusionOptionIncreaseText[1].get(), 150.0f, 230.0f, 240.0f, 70.0f, 42);
    text(page.fusionResultText[2].get(), 0.0f, 120.0f, 860.0f, 50.0f, 30);
    page.fusionResultText[2]->text = TableText("Smithy_New_Option");
    text(page.fusionOptionIncreaseText[2].get(), 40.0f, 50.0f, 760.0f, 70.0f, 32);
    Put(page.fusionResultGemImage->gameObject(), -380.0f, 50.0f, 60.0f, 60.0f);
    // The name and both values are children of this node, so their positions count from its
    // centre: a y of 35 is -55 in the popup. The group starts hidden and appears or vanishes as a
    // whole.
    Put(page.fusionResultBaseOptionParent.get(), 0.0f, -90.0f, 860.0f, 140.0f);
    text(page.fusionResultBaseOptionName.get(), 0.0f, 35.0f, 800.0f, 50.0f, 30);
    text(page.fusionResultBaseOptionTexts[0].get(), -150.0f, -30.0f, 240.0f, 60.0f, 34);
    text(page.fusionResultBaseOptionTexts[1].get(), 150.0f, -30.0f, 240.0f, 60.0f, 34);
    engine::GameObject* refund = page.fusionRefundTitle.get();
    text(refund->AddComponent<engine::Text>(), 0.0f, -220.0f, 860.0f, 50.0f, 30);
    refund->GetComponent<engine::Text>()->text = TableText("Smithy_Refund");
    for (int32_t k = 0; k < 2; ++k) {
        // Gives the two refund entries their centres, -200 and 200. The picture stands 80 left of
        // the centre and the text 60 right of it, so the first entry has them at -280 and -140.
        const float x = -200.0f + 400.0f * static_cast<float>(k);
        text(page.fusionRefundTexts[static_cast<size_t>(k)].get(), x + 60.0f, -300.0f, 200.0f, 60.0f, 32);
        Put(page.fusionRefundImages[static_cast<size_t>(k)]->gameObject(), x - 80.0f, -300.0f, 60.0f, 60.0f);
    }
    // The gold of the refund has no picture of its own in the code: the gold sprite.
    page.fusionRefundImages[0]->sprite = engine::Sprite::Create("refund_gold", 48.0f, 48.0f);
    engine::GameObject* exit = r->Find("Exit")->gameObject();
    exit->AddComponent<engine::Image>();
    Put(exit, 0.0f, -520.0f, 300.0f, 110.0f);
}

// The description popup: its two page buttons at the top, the shown page's three lines under them.
void LayOutDescription(FusionControl& fusion, engine::Transform* d) {
    // Pairs each button's node name with its label, text key and position, so both go through the
    // same steps. At -250 and 70 with width 300 they cover -400 to -100 and -80 to 220, which
    // leaves the right end of the row free.
    const struct {
        const char* button;
        engine::Text* label;
        const char* key;
        float x;
    } kButtons[] = {{"Fusion", fusion.description_btn_text_fusion.get(), "UI_Fusion", -250.0f},
                    {"Disassemble", fusion.description_btn_text_disassemble.get(), "UI_Disassemble", 70.0f}};
    for (const auto& b : kButtons) {
        engine::GameObject* button = d->Find(b.button)->gameObject();
        Put(button, b.x, 450.0f, 300.0f, 100.0f);
        Tint(button, kTabFace, true);
        Fill(b.label->gameObject(), 6.0f);
        b.label->text = TableText(b.key);
        Style(b.label, 34);
    }
    const struct {
        engine::GameObject* page;
        engine::Text* lines[3];
    } kPages[] = {
        {fusion.fusion_description_panel.get(),
         {fusion.description_Detail_1.get(), fusion.description_Detail_2.get(),
          fusion.description_Detail_3.get()}},
        {fusion.disassemble_description_panel.get(),
         {fusion.description_Detail_1_disassemble.get(), fusion.description_Detail_2_disassemble.get(),
          fusion.description_Detail_3_disassemble.get()}}};
    // Both pages get the same rectangle, and only the fusion page is active when built. Their
    // three lines are centred at 280, 0 and -280, each 260 high, so the page's 840 is split into
    // thirds with 20 between the lines.
    for (const auto& p : kPages) {
        Put(p.page, 0.0f, -60.0f, 880.0f, 840.0f);
        for (int32_t k = 0; k < 3; ++k) {
            Put(p.lines[k]->gameObject(), 0.0f, 280.0f - 280.0f * static_cast<float>(k), 860.0f, 260.0f);
            Style(p.lines[k], 32);
        }
    }
}

// The chosen items' options: the main item's picture, then each chosen item's two option rows under its
// caption.
void LayOutShowOption(FusionControl& fusion, engine::Transform* o) {
    Put(fusion.item_background->gameObject(), 0.0f, 440.0f, 180.0f, 180.0f);
    Put(fusion.item_image->gameObject(), 0.0f, 440.0f, 140.0f, 140.0f);
    fusion.item_background->raycastTarget = false;
    fusion.item_image->raycastTarget = false;
    // Puts the main item and the two materials into one indexed table, so that one loop can place
    // all of them. The texts and gems must be listed in the same order, and each list needs two
    // entries by now, as the rows are read without a size check.
    std::vector<engine::Ref<engine::Text>>* texts[] = {&fusion.item_options, &fusion.material_options_1,
                                                       &fusion.material_options_2};
    std::vector<engine::Ref<engine::Image>>* gems[] = {
        &fusion.item_option_images, &fusion.material_option_images_1, &fusion.material_option_images_2};
    for (int32_t c = 0; c < 3; ++c) {
        const float top = 250.0f - 250.0f * static_cast<float>(c);
        engine::Text* caption =
            Caption("Caption " + std::to_string(c), o, c == 0 ? "Smithy_Main_Item" : "Smithy_Material", 30);
        Put(caption->gameObject(), 0.0f, top, 860.0f, 50.0f);
        for (int32_t row = 0; row < 2; ++row) {
            // Each group has its caption at the top and rows 70 and 140 below it. For the first
            // material the caption is at 0 and the rows at -70 and -140; the next caption follows
            // at -250.
            const float y = top - 70.0f - 70.0f * static_cast<float>(row);
            engine::Text* line = (*texts[c])[static_cast<size_t>(row)].get();
            Put(line->gameObject(), 40.0f, y, 760.0f, 60.0f);
            Style(line, 30);
            Put((*gems[c])[static_cast<size_t>(row)]->gameObject(), -390.0f, y, 50.0f, 50.0f);
            (*gems[c])[static_cast<size_t>(row)]->raycastTarget = false;
        }
    }
}

}  // namespace

// Registers builders only; no node is made here. BuildSmithy loads the cell template by the same
// path, so this has to be called before it.
void RegisterSmithyTemplates() {
    engine::RegisterTemplate(kFusionItemSlotPath, [](engine::GameObject& root) {
        ItemSlot* cell = MakeCell(root, nullptr);
        // This touch is created after the cover and would lie above it, which is why the cover is
        // moved to the end below.
        TouchArea(MakeButton("Touch", root.transform(), [cell] { cell->TouchFusionSlot(); }));
        // The cover lies over the choosing touch and carries the un-choosing one: a covered cell (chosen,
        // or not choosable with the chosen main item) is never chosen again by a tap.
        engine::GameObject* cover = cell->newItemImage.get();
        // As a child of the cover, this area exists for taps only while the cover is active.
        // Choosing and un-choosing thus need no test in the handlers: whichever area is on top
        // decides.
        TouchArea(MakeButton("Untouch", cover->transform(), [cell] { cell->TouchSelectedFusionSlot(); }));
        // The check has to follow the cover once more, because this move undoes the order that
        // LayOutCell set up.
        cover->transform()->SetAsLastSibling();
        cell->checkImage->transform()->SetAsLastSibling();
    });
    engine::RegisterTemplate(kItemOptionChangePanelPath, BuildOptionChangePanel);
}

// Creates the window, then the result, description, options and option-change popups as siblings
// under the parent, and fills the page and the fusion control as it goes. It appends to their
// lists without clearing them, so it expects a page whose lists are still empty. The page itself
// must outlive the buttons, whose handlers call it.
void BuildSmithy(engine::Transform* parent, Inventory& page) {
    Inventory* inven = &page;
    PopupFade* window = MakePopup("Fusion Window", parent, 3);
    page.fusionWindow = window;
    engine::Transform* w = window->transform();
    // The window's panel takes the taps beside its parts: the equipment page under it is out of reach
    // while the smithy is open.
    Tint(window->gameObject(), engine::Color(0.13f, 0.15f, 0.21f, 0.98f), true);

    engine::GameObject* stage = Node("Fusion", w);
    auto* fusion = stage->AddComponent<FusionControl>();
    page.fusion = fusion;
    fusion->inven = inven;
    // Kept on the same object as the fusion control, just as the other animators here sit beside
    // the component that deals with their clip's events.
    auto* animator = stage->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(FusionStageController());
    fusion->anim = animator;
    // Each name is both the node's name and the key that picks the field. A name added to this
    // list without a matching test below would make a node that nothing refers to.
    for (const char* effect : {"Eff_Fusion_Basic", "Eff_Level_1", "Eff_Level_2", "Eff_Level_3",
                               "Eff_Fusion_Legend", "Eff_Fusion_Epic", "Eff_Result_Confetti"}) {
        engine::GameObject* made = Hidden(effect, stage->transform());
        const std::string name = effect;
        if (name == "Eff_Fusion_Basic") fusion->Eff_Fusion_Basic = made;
        if (name == "Eff_Level_1") fusion->Eff_Level_1 = made;
        if (name == "Eff_Level_2") fusion->Eff_Level_2 = made;
        if (name == "Eff_Level_3") fusion->Eff_Level_3 = made;
        if (name == "Eff_Fusion_Legend") fusion->Eff_Fusion_Legend = made;
        if (name == "Eff_Fusion_Epic") fusion->Eff_Fusion_Epic = made;
        if (name == "Eff_Result_Confetti") fusion->Eff_Result_Confetti = made;
    }
    fusion->block_title_panel = Hidden("Block Title Panel", w);

    // Tab headers and buttons.
    for (int32_t k = 0; k < 2; ++k) {
        engine::Transform* header = Node("Tab " + std::to_string(k), w)->transform();
        fusion->smith_category_title.push_back(Label("Title", header));
        fusion->smith_category_image.push_back(Part<engine::Image>("Image", header));
        // The index is captured by value and is the one used for the headers, scroll views and
        // action buttons: 0 for fusion, 1 for disassembly.
        MakeButton("Touch", header, [fusion, k] { fusion->Smith_Init(k); });
    }
    engine::Button* fuse = MakeButton("Fuse", w, [inven] { inven->TouchFusionButton(); });
    // Neither action can be pressed at first, since nothing is chosen yet. The disassemble button
    // is also inactive, which matches the fusion list being the one in view. The order of the two
    // push_back calls fixes their indices, 0 and 1.
    fuse->interactable = false;
    page.fusionButton = fuse;
    fusion->smith_button.push_back(fuse);
    engine::Button* disassemble = MakeButton("Disassemble", w, [inven] { inven->TouchDisassembleButton(); });
    disassemble->interactable = false;
    disassemble->gameObject()->SetActive(false);
    fusion->smith_button.push_back(disassemble);
    MakeButton("Description", w, [fusion] { fusion->OpenFusionDescription(); });
    MakeButton("Options", w, [fusion] { fusion->Show_Option(); });

    // The fusion list and the chosen slots.
    engine::GameObject* fusionView = Node("Fusion List View", w);
    fusion->smith_scroll_view.push_back(fusionView);
    page.contentRectTransform = Rect(Node("Content", fusionView->transform()));
    page.fusionRectTransform = Rect(Node("Fusion List", page.contentRectTransform->transform()));
    // Only the template is stored; the list starts without cells. The disassembly list is
    // different, as its cells are all made below and kept.
    page.fusionSlotTemplate = engine::Resources::LoadPrefab(kFusionItemSlotPath);
    page.ment_NoFusion = Hidden("Nothing To Fuse", fusionView->transform());
    page.fusion_check_item = engine::Sprite::Create("fusion_check_item", 48.0f, 48.0f);
    page.fusion_check_material = engine::Sprite::Create("fusion_check_material", 48.0f, 48.0f);
    engine::Transform* chosen = Node("Chosen Slots", w)->transform();
    fusion->slot_panel = chosen->gameObject();
    for (int32_t k = 0; k < 3; ++k) {
        engine::GameObject* node = Node("Chosen " + std::to_string(k), chosen);
        ItemSlot* cell = MakeCell(*node, inven);
        page.selectedFusionItemSlots.push_back(cell);
        engine::Button* touch = TouchArea(MakeButton("Touch", node->transform(), [cell, k] {
            // A negative index marks an empty slot, so tapping one does nothing. Otherwise slot 0
            // releases the main item, and slots 1 and 2 release the material with that number.
            if (cell->invenIdx < 0) return;
            if (k == 0) {
                cell->ResetFusionItemSlot();
            } else {
                cell->ResetSacrificeFusionItemSlot(k);
            }
        }));
        page.selectedFusionItemButtons.push_back(touch);
    }

    // The disassembly list.
    engine::GameObject* disassembleView = Hidden("Disassemble List View", w);
    fusion->smith_scroll_view.push_back(disassembleView);
    // The same node is known under two names, as entry 1 of the scroll views and as this field, so
    // a change made through one is seen through the other.
    fusion->scroll_view_panel = disassembleView;
    // The cells scroll inside a viewport of their own under the list's title and page arrows.
    engine::GameObject* viewport = Node("Viewport", disassembleView->transform());
    page.disassemble_contentRectTransform = Rect(Node("Content", viewport->transform()));
    page.disassembleRectTransform =
        Rect(Node("Disassemble List", page.disassemble_contentRectTransform->transform()));
    for (int32_t i = 0; i < kDisassembleCells; ++i) {
        engine::GameObject* node =
            Node("Cell " + std::to_string(i), page.disassembleRectTransform->transform());
        ItemSlot* cell = MakeCell(*node, inven);
        TouchArea(MakeButton("Touch", node->transform(), [cell] {
            // Asks for the cover at the moment of the tap, so a single touch area can both choose
            // and un-choose. This works because the cover takes no taps itself and lets them
            // through to the button.
            if (cell->newItemImage && cell->newItemImage->activeSelf()) {
                cell->TouchDisassembleSlot_Seleted();
            } else {
                cell->TouchDisassembleSlot();
            }
        }));
        // An unused cell must be inactive, or it would show as an empty square and take up a place
        // in the grid.
        node->SetActive(false);
        page.disassembleSlots.push_back(cell);
    }
    page.ment_NoAssemble = Hidden("Nothing To Disassemble", disassembleView->transform());
    page.disassemble_cnt_text = Label("Count", w);
    page.disassemble_page_text = Label("Title", disassembleView->transform());
    page.disassemble_Next = MakeButton("Next", disassembleView->transform(), [fusion] {
                                fusion->Disassemble_Next();
                            })->gameObject();
    page.disassemble_Previous = MakeButton("Previous", disassembleView->transform(), [fusion] {
                                    fusion->Disassemble_Previous();
                                })->gameObject();
    engine::Transform* bottom = Node("Bottom", w)->transform();
    fusion->bottom_panel = bottom->gameObject();
    fusion->disassemble_Grade_btn =
        MakeButton("Grade", bottom, [fusion] { fusion->Disassemble_Grade_Open(); })->gameObject();
    // The label is made as a child of the button, so it is hidden and shown together with it.
    fusion->disassemble_Grade_btn->SetActive(false);
    fusion->disassemble_grade_text = Label("Grade Label", fusion->disassemble_Grade_btn->transform());
    // A child of the window rather than of the bottom panel. It is made after the list and so
    // opens above it.
    fusion->disassemble_grade = Hidden("Grade Picker", w);
    for (int32_t index = 0; index <= 4; ++index) {
        MakeButton("Pick " + std::to_string(index), fusion->disassemble_grade->transform(),
                   [fusion, index] { fusion->Disassemble_Grade_Select(index); });
    }
    fusion->disassemble_reward = Hidden("Reward Preview", bottom);
    fusion->disassemble_reward_gold = Label("Gold", fusion->disassemble_reward->transform());
    // The nodes are numbered 1 to 8 but stored at 0 to 7, so Scroll 1 is entry 0 in all three
    // lists. The three lists grow together and must keep the same order.
    for (int32_t k = 1; k <= 8; ++k) {
        engine::GameObject* entry =
            Hidden("Scroll " + std::to_string(k), fusion->disassemble_reward->transform());
        fusion->disassemble_reward_scrolls.push_back(entry);
        fusion->disassemble_reward_scroll_images.push_back(Part<engine::Image>("Icon", entry->transform()));
        fusion->disassemble_reward_scroll_texts.push_back(Label("Count", entry->transform()));
    }

    // The disassembly result over the smithy.
    engine::GameObject* result = Hidden("Disassemble Result", w);
    auto* resultAnimator = result->AddComponent<engine::Animator>();
    resultAnimator->SetRuntimeAnimatorController(DisassembleController());
    // Placed beside the animator whose clip ends with Disassemble_End, and given the fusion
    // control to pass on to. The list with the rewards is a separate hidden child, so the result
    // can be active while the clip plays without showing them yet.
    result->AddComponent<Disassemble_Result>()->Fusion = fusion;
    fusion->anim_disassemble = resultAnimator;
    fusion->Eff_Disassemble = Hidden("Eff_Disassemble", result->transform());
    fusion->disassemble_result = Hidden("Result List", result->transform());
    // Nine cells, 0 to 8, to fill the grid of three by three that the layout gives them.
    for (int32_t k = 0; k <= 8; ++k) {
        engine::GameObject* cellNode =
            Node("Result " + std::to_string(k), fusion->disassemble_result->transform());
        auto* cell = cellNode->AddComponent<Disassemble_Result_Slot>();
        cell->reward_image = Part<engine::Image>("Icon", cellNode->transform());
        cell->reward_amount = Label("Amount", cellNode->transform());
        fusion->result_anim_slots.push_back(cell);
    }
    MakeButton("Close", fusion->disassemble_result->transform(),
               [fusion] { fusion->Disassemble_Result_Close(); });

    // The fusion result popup (close route 4).
    PopupFade* resultPopup = MakePopup("Fusion Result", parent, 4);
    fusion->fusion_result = resultPopup;
    engine::Transform* r = resultPopup->transform();
    // All three are plain labels at this point. LayOutFusionResult gives the last one a fixed
    // heading, while the first two are left for the result to fill.
    for (int32_t k = 0; k < 3; ++k) page.fusionResultText.push_back(Label("Result " + std::to_string(k), r));
    for (int32_t k = 0; k < 3; ++k)
        page.fusionOptionIncreaseText.push_back(Label("Increase " + std::to_string(k), r));
    page.fusionResultGemImage = Part<engine::Image>("Gem", r);
    page.fusionResultBaseOptionParent = Hidden("Fixed Option", r);
    page.fusionResultBaseOptionName = Label("Name", page.fusionResultBaseOptionParent->transform());
    for (int32_t k = 0; k < 2; ++k)
        page.fusionResultBaseOptionTexts.push_back(
            Label("Value " + std::to_string(k), page.fusionResultBaseOptionParent->transform()));
    page.fusionRefundTitle = Hidden("Refund", r);
    for (int32_t k = 0; k < 2; ++k) {
        page.fusionRefundTexts.push_back(Label("Refund Text " + std::to_string(k), r));
        page.fusionRefundImages.push_back(Part<engine::Image>("Refund Image " + std::to_string(k), r));
    }
    // Two effect layers for each number from 1 to 6, stored at the number less 1. All start
    // hidden.
    for (int32_t g = 1; g <= 6; ++g) {
        page.Fusion_Result_Eff_Back.push_back(Hidden("Back " + std::to_string(g), r));
        page.Fusion_Result_Eff_Front.push_back(Hidden("Front " + std::to_string(g), r));
    }
    // Leaves through ExitPanel, whereas the buttons of the description and options popups call
    // Close.
    fusion->exitButton = MakeButton("Exit", r, [resultPopup] { resultPopup->ExitPanel(); })->gameObject();
    page.fusionResultPanel = Hidden("Fusion Result Window", r);

    // The description and options popups.
    PopupFade* description = MakePopup("Fusion Description", parent);
    fusion->fusion_Description = description;
    engine::Transform* d = description->transform();
    fusion->fusion_description_panel = Node("Fusion Page", d);
    fusion->disassemble_description_panel = Hidden("Disassemble Page", d);
    // These point to the rectangles of the pages themselves, not to nodes of their own, so
    // resizing one resizes the whole page.
    fusion->description_Details = Rect(fusion->fusion_description_panel.get());
    fusion->description_Details_disassemble = Rect(fusion->disassemble_description_panel.get());
    // The detail texts are separate fields, not a list. Tables of pointers to them let one loop
    // fill all six, with detail 1 at index 0.
    engine::Ref<engine::Text>* fusionDetails[] = {
        &fusion->description_Detail_1, &fusion->description_Detail_2, &fusion->description_Detail_3};
    engine::Ref<engine::Text>* disassembleDetails[] = {&fusion->description_Detail_1_disassemble,
                                                       &fusion->description_Detail_2_disassemble,
                                                       &fusion->description_Detail_3_disassemble};
    for (int32_t k = 1; k <= 3; ++k) {
        *fusionDetails[k - 1] =
            Label("Detail " + std::to_string(k), fusion->fusion_description_panel->transform());
        *disassembleDetails[k - 1] =
            Label("Detail " + std::to_string(k), fusion->disassemble_description_panel->transform());
    }
    // The button is made first, as the inner call, and the label becomes its child, so the layout
    // can stretch the label over it.
    fusion->description_btn_text_fusion =
        Label("Fusion Label",
              MakeButton("Fusion", d, [fusion] { fusion->Open_Fusion_Description(0); })->transform());
    fusion->description_btn_text_disassemble =
        Label("Disassemble Label",
              MakeButton("Disassemble", d, [fusion] { fusion->Open_Fusion_Description(1); })->transform());
    MakeButton("Close", d, [description] { description->Close(); });
    PopupFade* options = MakePopup("Show Option Panel", parent);
    fusion->show_option_panel = options;
    engine::Transform* o = options->transform();
    fusion->item_background = Part<engine::Image>("Background", o);
    fusion->item_image = Part<engine::Image>("Icon", o);
    fusion->lock_image = engine::Sprite::Create("option_lock", 32.0f, 32.0f);
    // Points at the lists themselves, so the loop below appends to the right one: two rows for the
    // main item, then two for each material, six in all. LayOutShowOption reads them back in this
    // same order.
    std::vector<engine::Ref<engine::Text>>* optionTexts[] = {
        &fusion->item_options, &fusion->material_options_1, &fusion->material_options_2};
    std::vector<engine::Ref<engine::Image>>* optionGems[] = {
        &fusion->item_option_images, &fusion->material_option_images_1, &fusion->material_option_images_2};
    for (int32_t c = 0; c < 3; ++c) {
        for (int32_t row = 0; row < 2; ++row) {
            const std::string name = "Slot " + std::to_string(c) + " Row " + std::to_string(row);
            optionTexts[c]->push_back(Label(name, o));
            optionGems[c]->push_back(Part<engine::Image>(name + " Gem", o));
        }
    }
    MakeButton("Close", o, [options] { options->Close(); });

    // The layout passes come last on purpose: they read fields and look up nodes that are made
    // throughout this function, up to the options popup just above.
    LayOutSmithyWindow(page, *fusion, w);
    LayOutFusionResult(page, r);
    LayOutDescription(*fusion, d);
    LayOutShowOption(*fusion, o);

    // The option-change panel's popup; the panel itself is made on first use.
    page.itemOptionChangePanelParent = MakePopup("Item Option Change", parent);
}

// The manager stands on a node of its own beside the popup, not inside it. The scene tree holds
// both, and the caller gets a plain pointer to the manager. Everything is built and laid out in
// one pass here.
Compare_Items_Manager* BuildCompareItems(engine::Transform* parent) {
    auto* compare = Node("Compare Items", parent)->AddComponent<Compare_Items_Manager>();
    PopupFade* popup = MakePopup("Compare Panel", parent);
    compare->compare_panel = popup;
    compare->lock_image = engine::Sprite::Create("option_lock", 32.0f, 32.0f);
    for (int32_t k = 1; k <= 5; ++k)
        compare->gemSprites.push_back(engine::Sprite::Create("gem_" + std::to_string(k), 32.0f, 32.0f));
    // The title and close button along the top; the worn item on the left, the shown one on the right,
    // each under its caption: its grade's background with its picture, its name, level and two options.
    engine::Transform* p = popup->transform();
    Put(Caption("Title", p, "UI_Compare", 46)->gameObject(), -120.0f, 570.0f, 640.0f, 100.0f);
    // Captured by reference and negated at the end of each call to side. The first call builds its
    // column at -235 and the second at 235; with a width of 450 they cover -460 to -10 and 10 to
    // 460. The order of the two calls therefore decides which item is on the left.
    float x = -235.0f;
    // The references are outputs: each call creates the parts of one column and stores them in the
    // manager's fields that are passed in. The argument order matters, since several of them have
    // the same type and a swap would compile.
    const auto side = [&](const char* name, engine::Ref<engine::Image>& back,
                          engine::Ref<engine::Image>& image, engine::Ref<engine::Text>& itemName,
                          engine::Ref<engine::Text>& level, engine::Ref<engine::Image>& gem1,
                          engine::Ref<engine::Image>& gem2, engine::Ref<engine::Text>& option1,
                          engine::Ref<engine::Text>& option2) {
        engine::Transform* t = Node(name, popup->transform())->transform();
        back = Part<engine::Image>("Background", t);
        image = Part<engine::Image>("Icon", t);
        itemName = Label("Name", t);
        level = Label("Level", t);
        gem1 = Part<engine::Image>("Gem 1", t);
        gem2 = Part<engine::Image>("Gem 2", t);
        option1 = Label("Option 1", t);
        option2 = Label("Option 2", t);
        Put(t->gameObject(), x, -40.0f, 450.0f, 1060.0f);
        Tint(t->gameObject(), kWell);
        // The node's name also chooses the caption, so it must be spelled exactly like this for
        // the worn item; any other name gets the caption of the selected one.
        const bool worn = std::string(name) == "Equipped";
        Put(Caption("Caption", t, worn ? "Compare_Equipped" : "Compare_Selected", 34)->gameObject(), 0.0f,
            460.0f, 430.0f, 70.0f);
        Put(back->gameObject(), 0.0f, 270.0f, 240.0f, 240.0f);
        Put(image->gameObject(), 0.0f, 270.0f, 190.0f, 190.0f);
        back->raycastTarget = false;
        image->raycastTarget = false;
        Put(itemName->gameObject(), 0.0f, 100.0f, 430.0f, 80.0f);
        Style(itemName.get(), 36);
        Put(level->gameObject(), 0.0f, 25.0f, 430.0f, 60.0f);
        Style(level.get(), 30);
        const engine::Ref<engine::Image>* gems[] = {&gem1, &gem2};
        engine::Text* options[] = {option1.get(), option2.get()};
        for (int32_t k = 0; k < 2; ++k) {
            // The option rows are at -100 and -220. In each the gem covers -210 to -160 and the
            // text, 360 wide around 30, begins at -150.
            const float y = -100.0f - 120.0f * static_cast<float>(k);
            Put((*gems[k])->gameObject(), -185.0f, y, 50.0f, 50.0f);
            (*gems[k])->raycastTarget = false;
            Put(options[k]->gameObject(), 30.0f, y, 360.0f, 110.0f);
            Style(options[k], 28, engine::TextAnchor::MiddleLeft);
        }
        x = -x;
    };
    side("Equipped", compare->equipped_back, compare->equipped_image, compare->equipped_name,
         compare->equipped_level, compare->equipped_option_image_1, compare->equipped_option_image_2,
         compare->equipped_option_text_1, compare->equipped_option_text_2);
    side("Selected", compare->selected_back, compare->selected_image, compare->selected_name,
         compare->selected_level, compare->selected_option_image_1, compare->selected_option_image_2,
         compare->selected_option_text_1, compare->selected_option_text_2);
    engine::GameObject* close = MakeButton("Close", p, [popup] { popup->Close(); })->gameObject();
    Put(close, 370.0f, 570.0f, 180.0f, 100.0f);
    close->AddComponent<engine::Image>()->color = kTabFace;
    return compare;
}

// Builds the skin carousel, the purchase confirmation and the colour panel around one manager,
// which the slots, the variant list and the buttons all refer back to. A popup for the colours may
// be passed in; with null, one is made. The pointer returned is the manager on its node inside the
// panel.
Hero_Skin_Manager* BuildSkinScreen(engine::Transform* parent, PopupFade* chroma) {
    PopupFade* panel = MakePopup("Hero Skin Panel", parent);
    engine::Transform* p = panel->transform();
    auto* skins = Node("Hero Skin", p)->AddComponent<Hero_Skin_Manager>();
    skins->panel = panel;
    // The row's scroll view sits on the screen's own object, so that its drags reach the carousel.
    engine::GameObject* view = skins->gameObject();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // The row moves sideways only, so the vertical direction is switched off.
    scroll->vertical = false;
    skins->myRect = scroll;
    auto* bar = Part<engine::Scrollbar>("Scrollbar", view->transform());
    skins->scrollbar = bar;
    engine::GameObject* row = Node("Row", view->transform());
    skins->rowRect = Rect(row);
    for (int32_t k = 0; k < kSkinSlots; ++k) {
        engine::GameObject* node = Node("Skin Slot " + std::to_string(k), row->transform());
        auto* slot = node->AddComponent<HeroSkinSlot>();
        slot->heroSkinManager = skins;
        slot->slotIdx = k;
        slot->skinImage = Part<engine::Image>("Portrait", node->transform());
        slot->lockImgae = Hidden("Lock", node->transform());
        slot->limitImage = Hidden("Limited", node->transform());
        slot->slotButton = MakeButton("Touch", node->transform(), [slot] { slot->ClickButton(); });
        slot->chroma_btn = MakeButton("Colours", node->transform(), [slot] { slot->Open_Chroma(); });
        // This list and the one of rectangles below grow together, and slotIdx equals the position
        // in both. Code that goes from a slot to its rectangle depends on that.
        skins->heroSkinSlots.push_back(slot);
        skins->chapterUIRectTransforms.push_back(Rect(node));
        // A card of its own: the portrait and its touch over the whole card, the colours button along its
        // foot over the touch, wide enough for its label on one line.
        Rect(node)->SetSizeDelta(engine::Vector2(260.0f, 400.0f));
        for (engine::GameObject* whole : {slot->skinImage->gameObject(), slot->slotButton->gameObject()}) {
            engine::RectTransform* rect = Rect(whole);
            rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
            rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
            rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
            rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        }
        // Clear but present, so the whole card reacts to a tap while the portrait beneath stays
        // visible.
        slot->slotButton->gameObject()->AddComponent<engine::Image>()->color =
            engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        slot->skinImage->raycastTarget = false;  // a picture only: the touch over it takes the taps
        engine::GameObject* colours = slot->chroma_btn->gameObject();
        // The card is 400 high, so its foot is at -200. The button covers -190 to -120 and stays
        // 10 inside.
        Put(colours, engine::Vector2(0.0f, -155.0f), engine::Vector2(240.0f, 70.0f));
        colours->AddComponent<engine::Image>();
        // The card's touch covers this button's area too, so the button must lie above it to get
        // its own taps.
        colours->transform()->SetAsLastSibling();
    }
    // The cards in a row that scrolls sideways inside its clipped view, over the panel's buttons.
    Put(view, engine::Vector2(0.0f, 230.0f), engine::Vector2(960.0f, 420.0f));
    view->AddComponent<engine::RectMask2D>();
    {
        engine::RectTransform* strip = Rect(row);
        // Anchor and pivot lie on the left edge, so at offset 0 the first card is at the start of
        // the view and the strip extends to the right.
        strip->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
        strip->SetAnchorMax(engine::Vector2(0.0f, 0.5f));
        strip->SetPivot(engine::Vector2(0.0f, 0.5f));
        strip->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        // Each card counts 280, 260 for itself and 20 for the gap, which gives 2240 for eight
        // cards. The view is 960 wide, so 1280 of the strip can be scrolled.
        strip->SetSizeDelta(engine::Vector2(280.0f * static_cast<float>(kSkinSlots), 400.0f));
        auto* grid = row->AddComponent<engine::GridLayoutGroup>();
        // The same 260 by 400 that each card was given above, and the grid sets the size of its
        // children. Change both together, along with the 280 in the strip's width.
        grid->cellSize = engine::Vector2(260.0f, 400.0f);
        grid->spacing = engine::Vector2(20.0f, 0.0f);
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        scroll->content = strip;
    }
    skins->heroSpine = Part<HeroFigure>("Figure", p);
    skins->spineAlpha = Hidden("Figure Dim", p);
    skins->parent = Node("Model Parent", p)->transform();
    skins->skinNameText = Label("Skin Name", p);
    skins->nameText = Label("Name", p);
    skins->priceText = Label("Price", p);
    skins->diaText = Label("Diamonds", p);
    // The base look's information starts visible and the skin's hidden, so the two do not overlap
    // before a skin is selected.
    skins->normalSkinOptionGo = Node("Base Look Info", p);
    skins->skinOptionGO = Hidden("Skin Info", p);
    for (int32_t k = 0; k < 2; ++k)
        skins->skinOptionTexts.push_back(
            Label("Text " + std::to_string(k), skins->skinOptionGO->transform()));
    // Buying only opens the confirmation, and its buttons start the purchase. Equipping, on the
    // next line, is called directly.
    skins->buyButton = MakeButton("Buy", p, [skins] { skins->Open_Buy_Check(); })->gameObject();
    skins->equipButton = MakeButton("Equip", p, [skins] { skins->EquipSkin_Server(); })->gameObject();
    skins->limitMent = Hidden("Limited Note", p);
    skins->limitMent_text = Label("Text", skins->limitMent->transform());
    skins->go_mystic = MakeButton("Move", skins->limitMent->transform(), [skins] {
                           skins->TouchMoveButton();
                       })->gameObject();
    skins->heroErrorMent = Hidden("Hero Missing", p);
    // The handler reads selectedHeroIdx when the button is tapped, so it follows the current
    // selection and not the one at the time of building. The buttons on the cards go through their
    // slot instead.
    skins->chroma_btn = MakeButton("Colours", p, [skins] {
                            skins->Open_Chroma_Panel(skins->selectedHeroIdx, -1);
                        })->gameObject();
    skins->title_line_left = Rect(Node("Title Line Left", p));
    skins->title_line_right = Rect(Node("Title Line Right", p));
    MakeButton("Exit", p, [panel] { panel->Close(); });

    // The purchase confirmation.
    PopupFade* check = MakePopup("Buy Check Panel", parent);
    skins->buy_check_panel = check;
    engine::Transform* c = check->transform();
    skins->check_image = Part<engine::Image>("Portrait", c);
    skins->check_skin_name = Label("Skin Name", c);
    skins->check_hero_name = Label("Hero Name", c);
    skins->check_price = Label("Price", c);
    skins->check_price_chroma = Label("Price Colour", c);
    // Skin and colour purchases have a button each in the same popup. Both handlers close the
    // confirmation before they start the purchase, so it is already on its way out when the
    // purchase call runs.
    skins->buy_skin_btn = MakeButton("Buy Skin", c, [skins, check] {
                              check->Close();
                              skins->BuySkin_Server();
                          })->gameObject();
    skins->buy_chroma_btn = MakeButton("Buy Colour", c, [skins, check] {
                                check->Close();
                                skins->Buy_Chroma_Server();
                            })->gameObject();
    MakeButton("Cancel", c, [check] { check->Close(); });

    // The colour-variant panel in the hero page's popup (close route 10).
    if (!chroma) chroma = MakePopup("Chroma Panel", parent, 10);
    // From here on it makes no difference whether the popup was passed in or just made: the same
    // children are added to it. A popup that is passed in should therefore be used for one skin
    // screen only.
    skins->chroma_panel = chroma;
    // A transform here, although the loops above use the same letter as an index; the loop over
    // the colour slots below counts with s.
    engine::Transform* k = chroma->transform();
    auto* variants = Node("Drag Scroll View", k)->AddComponent<Drag_Scroll_View>();
    // The manager and the variant list refer to each other. Both links are set before the slots
    // are made, which in turn point to the variant list.
    skins->chroma_manager = variants;
    variants->skin_manager = skins;
    auto* chromaScroll = variants->gameObject()->AddComponent<engine::ScrollRect>();
    chromaScroll->vertical = false;
    variants->myRect = chromaScroll;
    variants->scrollbar = Part<engine::Scrollbar>("Scrollbar", variants->transform());
    for (int32_t s = 0; s < kChromaSlots; ++s) {
        engine::GameObject* node = Node("Chroma Slot " + std::to_string(s), variants->transform());
        auto* slot = node->AddComponent<Chroma_Skin_Slot>();
        slot->drag_scroll = variants;
        slot->slotIdx = s;
        slot->slot_image = Part<engine::Image>("Icon", node->transform());
        slot->block_panel = Hidden("Cover", node->transform());
        slot->limited_icon = Hidden("Limited", node->transform());
        MakeButton("Touch", node->transform(), [slot] { slot->ClickButton(); });
        // As in the skin row, slots and rectangles are stored in step, and slotIdx is the position
        // in both lists.
        variants->chroma_slots.push_back(slot);
        variants->chroma_slots_RT.push_back(Rect(node));
    }
    variants->priceText = Label("Price", k);
    variants->buyButton = MakeButton("Buy", k, [variants] { variants->Click_Buy_Chroma(); })->gameObject();
    variants->equipButton = MakeButton("Equip", k, [variants] { variants->Equip_Chroma(); })->gameObject();
    variants->equipped_text = Label("Status", k);
    // Closes through the manager rather than by calling Close on the popup, as the other close
    // buttons of this screen do, so the manager takes part in the closing.
    MakeButton("Close", k, [skins] { skins->Close_Chroma_Panel(); });
    return skins;
}

}  // namespace content::scenes
