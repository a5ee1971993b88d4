/*
 * Builds the hero, talent, mastery and multi-level-up pages in code, node by node, and registers
 * the templates for hero models and result rows. Each Build function creates its manager component
 * first, then makes the nodes, stores them in the manager's fields and ties each button to one of
 * the manager's methods, so the managers find their parts already in place.
 * RegisterGrowthTemplates has to run before BuildMultiLevelUp, which loads the result row by its
 * template path. Lists that describe the same star, talent or mastery are filled in the same loop
 * pass, so one index reaches all the parts of an entry. Nodes made with Hidden start inactive and
 * stay so until something activates them.
 */
#include "content/scenes/growth_pages.h"

#include <algorithm>
#include <functional>
#include <string>

#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/smithy_panels.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/items/ability_manager.h"
#include "game/items/ability_multi_result_panel.h"
#include "game/items/character_select_manager.h"
#include "game/items/combine_hero_panel.h"
#include "game/items/hero_material_manager.h"
#include "game/items/hero_select_slot.h"
#include "game/items/hero_skin_manager.h"
#include "game/items/level_up_multi_manager.h"
#include "game/items/mastery_manager.h"
#include "game/items/touch_character_animation_manager.h"
#include "game/lobby/widgets/ui_animator_event.h"
#include "game/lobby_core/hero_figure.h"

namespace content::scenes {

namespace {

// The number of hero cells used when the design data is absent or its hero table is empty; with
// data loaded, BuildHeroPage takes the table's size instead.
constexpr int32_t kHeroRows = 22;
// Fills the talent page's three by three grid exactly. A tenth talent (k = 9) would land in row 3
// at y = 180 - 540 = -360, on top of the price and the level-up buttons, so a larger count needs a
// new layout.
constexpr int32_t kTalents = 9;
// Fills three rows of four. A thirteenth mastery (m = 12) would be centred at y = 200 - 645 =
// -445, below the room's lower edge at -390.
constexpr int32_t kMasteries = 12;

// Makes a node that starts inactive, for marks, effects, tabs and input blocks that have to be
// absent until their page shows them.
engine::GameObject* Hidden(const std::string& name, engine::Transform* parent) {
    engine::GameObject* node = Node(name, parent);
    node->SetActive(false);
    return node;
}

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

template <typename T>
T* ScreenOf(const char* name, engine::Transform* parent) {
    // The component gets a node of its own under the parent, and the caller receives the
    // component, since the builders go on to fill its fields.
    return Node(name, parent)->AddComponent<T>();
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                           std::function<void()> onClick) {
    // The button gets its listener here but no picture or place: callers that need them add an
    // Image and set the rectangle afterwards, as FacedButton and LayOutHeroPanel do.
    auto* button = Part<engine::Button>(name, parent);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// The controller of every hero page model: the idle pose the drag area returns it to.
std::shared_ptr<const engine::AnimatorController> PreviewController() {
    // Built once, on the first call, and shared by the hero and skin models after that. The
    // controller is held as const, so a model can't change it for the others.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("EquipTapCharacter");
        // A one-second looping clip: the layer has no other state and no transition, so a model
        // given this controller stays in "Idle".
        made->AddLayer().AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
        return made;
    }();
    return controller;
}

// The talent result's showing: "On" plays it once from its resting state.
std::shared_ptr<const engine::AnimatorController> AbilityResultController() {
    // One shared instance, made on first use like the preview controller.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("AbilityResult");
        // The trigger, the state and the transition all carry the name "On"; the trigger has to be
        // declared here because the transition's condition refers to it by that name.
        made->AddTrigger("On");
        engine::AnimatorControllerLayer& layer = made->AddLayer();
        layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
        layer.AddState("On", std::make_shared<engine::AnimationClipInfo>("On", 0.3f, false));
        layer.defaultState = "Idle";
        // The transition starts from any state, so setting the trigger again replays the showing
        // even if the animator still stands in "On" from the last result. No transition leads back
        // to "Idle".
        layer.AddAnyStateTransition("On", {engine::AnimatorCondition::If("On")});
        return made;
    }();
    return controller;
}

// The star tab's two animations. A new star pops in and, at the end of "Star_Up", hands over to its lock
// block, whose "Star_Block_Remove" breaks the block and ends the star-up (the page then drops its input
// block). Both rest in an idle state that sends nothing, so drawing the tab never ends a star-up.
constexpr float kStarUpLength = 0.8f;
// The block's clip follows the star's, so a star-up takes about 0.8 + 0.5 = 1.3 seconds when the
// second starts at the first one's end event. Both events are placed by these lengths, so changing
// a length moves its event too.
constexpr float kStarBlockRemoveLength = 0.5f;

// Makes a controller with a resting "Idle" state and one named state whose clip sends endEvent at
// its very end. There is no parameter and no transition, so the named state is entered only when
// code plays it by name. Each call builds a new controller; the two functions below keep one each
// in a static.
std::shared_ptr<const engine::AnimatorController> StarAnimationController(const char* name, const char* state,
                                                                          float length,
                                                                          const char* endEvent) {
    // For the star, this gives a controller "HeroStarUp" with states "Idle" and "Star_Up", the
    // latter sending "Hero_Star_Up_End" at 0.8 seconds.
    auto made = std::make_shared<engine::AnimatorController>(name);
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
    auto clip = std::make_shared<engine::AnimationClipInfo>(state, length);
    // The event sits at the clip's full length, so the page hears of the end only after the whole
    // animation has been shown. The name must match a handler on the animated object, which here
    // is the relay added by StarAnimator.
    clip->AddEvent(length, endEvent);
    layer.AddState(state, clip);
    // The default has to be "Idle": with the named state as default, activating the node would
    // start the clip and send its end event without a star-up.
    layer.defaultState = "Idle";
    return made;
}

// The controller for the star itself, shared by the stars of the tab; each star still has its own
// animator, so one can play while the others rest.
std::shared_ptr<const engine::AnimatorController> StarUpController() {
    static const std::shared_ptr<const engine::AnimatorController> controller =
        StarAnimationController("HeroStarUp", "Star_Up", kStarUpLength, "Hero_Star_Up_End");
    return controller;
}

// The controller for the lock block over a star, shared in the same way. Its event name differs
// from the star's, which lets the page tell the first half of a star-up from the second.
std::shared_ptr<const engine::AnimatorController> StarBlockController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = StarAnimationController(
        "HeroStarBlock", "Star_Block_Remove", kStarBlockRemoveLength, "Hero_Star_Up_Block_End");
    return controller;
}

// An animator of the star tab with the relay that passes its end events to the hero page.
engine::Animator* StarAnimator(engine::GameObject& holder,
                               std::shared_ptr<const engine::AnimatorController> controller,
                               CharacterSelectManager& page) {
    // The animator and the relay go on the same object, because animation events are delivered to
    // the components beside the animator that plays the clip.
    auto* animator = holder.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    // The relay holds a plain pointer to the page, so the page has to exist before its star rows
    // are made, and BuildHeroPage creates it first.
    holder.AddComponent<UIAnimatorEvent>()->heroSelectManager = &page;
    return animator;
}

// The highest colour-variant order the design data names for a hero (0, its own look, at least).
int32_t HighestChromaOrder(int32_t hero) {
    // Starting at 0 makes the result usable as a loop bound even without design data or variants:
    // BuildPreviewModel then still makes the material of order 0. With variants of orders 1 and 3
    // the result is 3, and the model gets four materials, 0 to 3, so the position in the list
    // equals the order despite the gap.
    int32_t highest = 0;
    if (DataManager::instance) {
        for (const auto& [k, chroma] : DataManager::instance->chromaInfo)
            if (chroma.chroma_hero == hero) highest = std::max(highest, chroma.chroma_order);
    }
    // The highest order, not the number of variants; callers loop up to and including it.
    return highest;
}

// A hero page model: the idle controller, a body and a face mesh (and the accessory of heroes 13, 15 and
// 17), with one body, face and accessory material per colour-variant order up to `orders`.
void BuildPreviewModel(engine::GameObject& root, int32_t hero, int32_t orders, const std::string& look) {
    // The controller only needs the "Idle" state, so the same one serves each hero and skin model
    // regardless of its meshes.
    root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(PreviewController());
    engine::Transform* t = root.transform();
    auto* looks = root.AddComponent<Hero_Material_Manager>();
    looks->hero_index = hero;
    // The body goes into a list while the face and the accessory are single fields. The list must
    // not stay empty, since the end of this function dresses its first entry.
    looks->body_meshes.emplace_back(
        engine::GameObject::Create("Body", t)->AddComponent<engine::SkinnedMeshRenderer>());
    auto* face = engine::GameObject::Create("Face", t)->AddComponent<engine::MeshRenderer>();
    looks->face_mesh = face;
    // The accessory mesh and its materials go together: for other heroes acc stays null, acc_mesh
    // is left unset and hero_acc_materials stays empty, so code that dresses a model has to check
    // before using that list.
    const bool accessory = hero == 13 || hero == 15 || hero == 17;
    engine::MeshRenderer* acc = nullptr;
    if (accessory) {
        acc = engine::GameObject::Create("Accessory", t)->AddComponent<engine::MeshRenderer>();
        looks->acc_mesh = acc;
    }
    // The bound is inclusive and orders is never negative here, so the loop runs at least once and
    // the front() calls below always find a material. With orders = 2 each list gets three
    // entries, named for example "Body_Hero4_0" to "Body_Hero4_2". The body, face and accessory
    // lists grow in step, so one order indexes all of them.
    for (int32_t order = 0; order <= orders; ++order) {
        const std::string n = look + "_" + std::to_string(order);
        looks->hero_materials.push_back(std::make_shared<engine::Material>());
        looks->hero_materials.back()->name = "Body_" + n;
        looks->hero_face_materials.push_back(std::make_shared<engine::Material>());
        looks->hero_face_materials.back()->name = "Face_" + n;
        if (accessory) {
            looks->hero_acc_materials.push_back(std::make_shared<engine::Material>());
            looks->hero_acc_materials.back()->name = "Acc_" + n;
        }
    }
    // The template wears its own look, order 0.
    looks->body_meshes.front()->SetSharedMaterial(looks->hero_materials.front());
    // Shared materials are assigned, so the meshes refer to the very objects in the lists and not
    // to copies of them.
    face->SetSharedMaterial(looks->hero_face_materials.front());
    if (acc) acc->SetSharedMaterial(looks->hero_acc_materials.front());
}

}  // namespace

// Registers a model template per hero row and per skin row, the reveal panel's animation events
// and the multi-level-up result row. Only the number of templates is fixed at this moment; variant
// orders and the skin's hero are looked up inside the builders, when these run.
void RegisterGrowthTemplates() {
    // The hero page's models: one per hero row (colour variants on its materials) and one per skin row.
    // The design data may not be loaded yet when templates register: the counts are the tables' sizes.
    const DataManager* data = DataManager::instance;
    // The larger of the fixed count and the loaded table wins: without data the fixed count still
    // yields a template per known hero, and a table that has grown past it gets templates for its
    // extra rows.
    const int32_t heroRows =
        std::max<int32_t>(DataManager::kHeroCount, data ? static_cast<int32_t>(data->heroInfo.size()) : 0);
    // The row number goes straight into the template path, so the paths run from 0 to heroRows - 1
    // without gaps, and a hero's index is enough to form its path.
    for (int32_t h = 0; h < heroRows; ++h) {
        // h is captured by value because the builder outlives the loop. The variant orders are
        // read inside it, so a table loaded after registration still counts if it is there when
        // the model is built.
        engine::RegisterTemplate(kHeroModelPath + std::to_string(h), [h](engine::GameObject& root) {
            BuildPreviewModel(root, h, HighestChromaOrder(h), "Hero" + std::to_string(h));
        });
    }
    // The same rule as for heroes, a fixed minimum or the table's size if larger. Skin ids are
    // taken to run from 0, as the path and the lookup both use the loop's number as the key.
    const int32_t skinRows = std::max<int32_t>(DataManager::kSkinPortraitCount,
                                               data ? static_cast<int32_t>(data->heroSkinInfo.size()) : 0);
    for (int32_t k = 0; k < skinRows; ++k) {
        // A skin model has just one look, hence the order count of 0. The hero it belongs to
        // decides whether it gets an accessory; if the data is not loaded or has no row for k,
        // hero 0 is used and the model has none.
        engine::RegisterTemplate(kHeroSkinModelPath + std::to_string(k), [k](engine::GameObject& root) {
            int32_t hero = 0;
            if (const DataManager* store = DataManager::instance) {
                const auto skin = store->heroSkinInfo.find(k);
                if (skin != store->heroSkinInfo.end()) hero = skin->second.heroIdx;
            }
            BuildPreviewModel(root, hero, 0, "Skin" + std::to_string(k));
        });
    }
    // The reveal panel's animation events.
    engine::AnimationEvents::Register<Combine_Hero_Panel>("Anim_Sound_Special",
                                                          &Combine_Hero_Panel::Anim_Sound_Special);
    // The registry ties the name an animation clip sends to a member function of the panel. The
    // string and the method are matched by hand, so renaming one means renaming the other and the
    // event in the clip.
    engine::AnimationEvents::Register<Combine_Hero_Panel>("Anim_Sound_Combine",
                                                          &Combine_Hero_Panel::Anim_Sound_Combine);
    engine::AnimationEvents::Register<Combine_Hero_Panel>("PlaySummonVoice",
                                                          &Combine_Hero_Panel::PlaySummonVoice);
    engine::AnimationEvents::Register<Combine_Hero_Panel>("Sound_BGM_Replay",
                                                          &Combine_Hero_Panel::Sound_BGM_Replay);

    // The row is registered under the path that BuildMultiLevelUp loads. Its fields are filled
    // here, and the text and the picture are left for whoever makes a row from it.
    engine::RegisterTemplate(kAbilityMultiResultPath, [](engine::GameObject& root) {
        // A row of the results' column: the talent's picture and name, its level before and after.
        root.AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(860.0f, 110.0f));
        // The parts are placed from the centre of the 860 wide row, whose edges are at -430 and
        // 430: the icon covers -415 to -325, the name -310 to 130, and the level before starts at
        // 135.
        Paint(&root, engine::Color(0.2f, 0.24f, 0.33f, 1.0f));
        auto* row = root.AddComponent<Ability_Multi_Result_Panel>();
        engine::Transform* t = root.transform();
        row->ability_image = Part<engine::Image>("Icon", t);
        Put(row->ability_image->gameObject(), engine::Vector2(-370.0f, 0.0f), engine::Vector2(90.0f, 90.0f));
        row->ability_image->raycastTarget = false;
        row->ability_name =
            PutText(Label("Name", t), engine::Vector2(-90.0f, 0.0f), engine::Vector2(440.0f, 90.0f), 32,
                    engine::Color::white, engine::TextAnchor::MiddleLeft);
        row->before_lv =
            PutText(Label("Before", t), engine::Vector2(210.0f, 0.0f), engine::Vector2(150.0f, 90.0f), 32);
        // The level after is the only text in green, which sets the gained level apart from the
        // old one on its left.
        row->after_lv = PutText(Label("After", t), engine::Vector2(350.0f, 0.0f),
                                engine::Vector2(150.0f, 90.0f), 32, engine::Color(0.55f, 0.95f, 0.55f, 1.0f));
        row->anim = root.AddComponent<engine::Animator>();
    });
}

// The hero list's window (960 x 1280, placed from its centre): the heroes in two rows that scroll
// sideways along its top, under them the shown hero's grade, names, level, health and attack with its
// figure at the right, its passive and unique skills, and its buttons in two rows at the foot, each on a
// place of its own.
void LayOutHeroPanel(CharacterSelectManager& page, engine::Transform& slots) {
    // All paths below are looked up from the panel's own transform, so this has to run after the
    // panel's children are made, and a renamed child loses its place without any error.
    engine::Transform* l = page.heroPanel->transform();
    const auto at = [l](const char* path, engine::Vector2 where,
                        engine::Vector2 size) -> engine::GameObject* {
        // A child that is not found is skipped and null is returned. The callers either ignore the
        // result or pass it to font, which accepts null.
        engine::Transform* found = l->Find(path);
        if (!found) return nullptr;
        Put(found->gameObject(), where, size);
        // Texts get left alignment and let taps through, so a label that reaches over a button
        // can't swallow the button's taps.
        if (auto* text = found->gameObject()->GetComponent<engine::Text>()) {
            text->raycastTarget = false;
            text->alignment = engine::TextAnchor::MiddleLeft;
        }
        // A button needs a graphic to be hit by a tap, so one without any gets an Image. The check
        // leaves a button that already has a graphic as it is, since a node carries one graphic.
        if (found->gameObject()->GetComponent<engine::Button>() &&
            !found->gameObject()->GetComponent<engine::Graphic>())
            found->gameObject()->AddComponent<engine::Image>();
        return found->gameObject();
    };
    const auto font = [](engine::GameObject* go, int32_t size) {
        if (go && go->GetComponent<engine::Text>()) go->GetComponent<engine::Text>()->fontSize = size;
    };
    // The list: a clipped view that scrolls its grid of cells sideways.
    engine::GameObject* view =
        Put(Node("Hero List", l), engine::Vector2(0.0f, 380.0f), engine::Vector2(900.0f, 280.0f));
    // The mask clips the cells outside the 900 x 280 view; without it the columns scrolled out
    // would be drawn over the rest of the panel and beyond.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // The list moves sideways only, and clamping stops it at its first and last columns instead of
    // letting it be pulled past them.
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // The cells were made under the panel and move below the view as a whole. The false keeps
    // their local placement instead of their place on screen; the anchors and sizes that count are
    // set just below.
    slots.SetParent(view->transform(), false);
    auto* content = slots.gameObject()->GetComponent<engine::RectTransform>();
    // Anchors and pivot all lie at the left middle, so the content grows to the right from the
    // view's left edge and the first column is visible at the start. With a centred pivot a long
    // list would open in its middle.
    content->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
    content->SetAnchorMax(engine::Vector2(0.0f, 0.5f));
    content->SetPivot(engine::Vector2(0.0f, 0.5f));
    content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    const int32_t count = static_cast<int32_t>(page.heroSelectSlots.size());
    // Rounds up, so an odd last hero still gets a column: 21 heroes give 11 columns and 22 give 11
    // too.
    const int32_t columns = (count + 1) / 2;
    // Each cell wide enough for its hero's name on one line along its foot, and three whole columns to
    // the view's width, so that no cell stands cut at its right edge before the list is dragged.
    constexpr float kColumnPitch = 300.0f;
    // The content is never narrower than the view. Twenty-two heroes need 300 * 11 - 10 = 3290,
    // the subtraction dropping the gap after the last column; four heroes would need 590 and get
    // 900.
    content->SetSizeDelta(
        engine::Vector2(std::max(900.0f, kColumnPitch * static_cast<float>(columns) - 10.0f), 280.0f));
    auto* grid = slots.gameObject()->AddComponent<engine::GridLayoutGroup>();
    // A cell of 290 and a gap of 10 make up the pitch of 300, so three columns take 890 of the
    // view's 900. In height, two cells of 130 and one gap take 270 of 280.
    grid->cellSize = engine::Vector2(kColumnPitch - 10.0f, 130.0f);
    grid->spacing = engine::Vector2(10.0f, 10.0f);
    // Cells fill downwards first: slot 0 is at the top of the first column, slot 1 under it and
    // slot 2 at the top of the next. New heroes therefore lengthen the list to the right, and the
    // row count stays at two.
    grid->startAxis = engine::GridLayoutGroup::Axis::Vertical;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 2;
    scroll->content = content;
    // The grid places the cells; this loop only arranges what is inside each of them, using
    // anchors relative to the cell so that the parts follow a change of cell size.
    for (const auto& slot : page.heroSelectSlots) {
        engine::Transform* cell = slot->transform();
        for (const char* part : {"Portrait", "Touch"}) {
            engine::Transform* found = cell->Find(part);
            if (!found) continue;
            auto* rect = found->gameObject()->GetComponent<engine::RectTransform>();
            // Anchors in opposite corners with a size delta of zero make the part as large as its
            // cell.
            rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
            rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
            rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        }
        // The touch area covers the portrait, so its image has zero alpha: it is invisible but can
        // still be hit. The colour is set only where the image is added here.
        if (engine::Transform* touch = cell->Find("Touch"))
            if (!touch->gameObject()->GetComponent<engine::Graphic>())
                touch->gameObject()->AddComponent<engine::Image>()->color =
                    engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        // The name is a strip along the cell's foot: 4 narrower than the cell, which makes 286, 40
        // high and 2 above the lower edge. It takes no taps, so a tap on the name still selects
        // the hero.
        if (slot->heroNameText) {
            engine::Text* name = slot->heroNameText.get();
            auto* rect = name->GetComponent<engine::RectTransform>();
            rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
            rect->SetAnchorMax(engine::Vector2(1.0f, 0.0f));
            rect->SetPivot(engine::Vector2(0.5f, 0.0f));
            rect->SetSizeDelta(engine::Vector2(-4.0f, 40.0f));
            rect->SetAnchoredPosition(engine::Vector2(0.0f, 2.0f));
            name->fontSize = 26;
            name->alignment = engine::TextAnchor::MiddleCenter;
            name->color = engine::Color(0.97f, 0.96f, 0.9f, 1.0f);
            name->raycastTarget = false;
        }
        // The grade sits in the upper left corner and the level-up arrow in the upper right. Each
        // is 32 wide with its centre 20 from both edges, which leaves a margin of 4.
        for (const char* mark : {"Grade", "Up"}) {
            engine::Transform* found = cell->Find(mark);
            if (!found) continue;
            auto* rect = found->gameObject()->GetComponent<engine::RectTransform>();
            const bool grade = std::string(mark) == "Grade";
            rect->SetAnchorMin(engine::Vector2(grade ? 0.0f : 1.0f, 1.0f));
            rect->SetAnchorMax(engine::Vector2(grade ? 0.0f : 1.0f, 1.0f));
            rect->SetSizeDelta(engine::Vector2(32.0f, 32.0f));
            rect->SetAnchoredPosition(engine::Vector2(grade ? 20.0f : -20.0f, -20.0f));
        }
    }
    // The view ends at 380 - 140 = 240 and the bar's upper edge is at 225 + 8 = 233, so the bar
    // sits just under the cells without touching them.
    at("Scrollbar", engine::Vector2(0.0f, 225.0f), engine::Vector2(900.0f, 16.0f));
    // As wide as its one-word label reads at its smallest size ("Verlassen").
    at("Exit", engine::Vector2(370.0f, 570.0f), engine::Vector2(200.0f, 100.0f));
    font(at("Title", engine::Vector2(-150.0f, 570.0f), engine::Vector2(400.0f, 70.0f)), 36);
    at("Title Ornament Left", engine::Vector2(-420.0f, 570.0f), engine::Vector2(30.0f, 30.0f));
    at("Title Ornament Right", engine::Vector2(160.0f, 570.0f), engine::Vector2(30.0f, 30.0f));
    at("Grade", engine::Vector2(-400.0f, 165.0f), engine::Vector2(70.0f, 70.0f));
    font(at("Name", engine::Vector2(-130.0f, 165.0f), engine::Vector2(440.0f, 64.0f)), 34);
    font(at("Level", engine::Vector2(-200.0f, 100.0f), engine::Vector2(380.0f, 52.0f)), 30);
    font(at("HP", engine::Vector2(-200.0f, 45.0f), engine::Vector2(380.0f, 52.0f)), 30);
    font(at("ATK", engine::Vector2(-200.0f, -10.0f), engine::Vector2(380.0f, 52.0f)), 30);
    // The stars stand side by side from x = -380 at a pitch of 46, which leaves 6 between stars of
    // 40: star 0 is at -380, star 1 at -334, star 2 at -288.
    for (int32_t i = 0; i < CharacterSelectManager::kMaxStar; ++i)
        at(("Star " + std::to_string(i)).c_str(),
           engine::Vector2(-380.0f + 46.0f * static_cast<float>(i), -65.0f), engine::Vector2(40.0f, 40.0f));
    // The two weapon marks share one place on purpose: the second is made hidden, and only one of
    // them should be active at a time.
    at("Weapon Type", engine::Vector2(400.0f, 165.0f), engine::Vector2(70.0f, 70.0f));
    at("Weapon Type Rodi", engine::Vector2(400.0f, 165.0f), engine::Vector2(70.0f, 70.0f));
    at("Figure", engine::Vector2(250.0f, 40.0f), engine::Vector2(300.0f, 240.0f));
    at("Passive Icon", engine::Vector2(-400.0f, -150.0f), engine::Vector2(80.0f, 80.0f));
    font(at("Passive", engine::Vector2(-150.0f, -150.0f), engine::Vector2(400.0f, 70.0f)), 30);
    at("Passive Button", engine::Vector2(300.0f, -150.0f), engine::Vector2(280.0f, 100.0f));
    // The block comes before its children because their positions count from its centre: an icon
    // at (-400, 0) inside it appears at (-400, -270) in the panel, in line with the passive's icon
    // above.
    at("Unique Skill", engine::Vector2(0.0f, -270.0f), engine::Vector2(900.0f, 110.0f));
    at("Unique Skill/Icon", engine::Vector2(-400.0f, 0.0f), engine::Vector2(80.0f, 80.0f));
    font(at("Unique Skill/Title", engine::Vector2(-150.0f, 0.0f), engine::Vector2(400.0f, 70.0f)), 30);
    at("Unique Skill/Button", engine::Vector2(300.0f, 0.0f), engine::Vector2(280.0f, 100.0f));
    // Three columns at a pitch of 310 leave 30 between buttons of 280, and the two rows, 120
    // apart, leave 20. The lower row ends at -590, which is 50 above the window's foot at -640.
    const struct {
        const char* button;
        engine::Vector2 where;
    } kButtons[] = {{"Select", {-310.0f, -420.0f}}, {"Upgrade", {0.0f, -420.0f}},
                    {"Detail", {310.0f, -420.0f}},  {"Summon", {-310.0f, -540.0f}},
                    {"Buy", {0.0f, -540.0f}},       {"Skin", {310.0f, -540.0f}}};
    for (const auto& b : kButtons) at(b.button, b.where, engine::Vector2(280.0f, 100.0f));
}

// Makes the hero page with its popups and returns the manager that holds them. The popups are
// children of parent, beside the page's own node and not under it. The button callbacks keep plain
// pointers to the page or a popup, so these nodes have to live as long as the buttons do.
CharacterSelectManager* BuildHeroPage(engine::Transform* parent) {
    auto* page = ScreenOf<CharacterSelectManager>("Character Select", parent);
    // The preview models get a node of their own beside the page.
    page->parent = Node("Model Parent", parent)->transform();
    PopupFade* list = MakePopup("Hero Panel", parent, 1);
    page->heroPanel = list;
    page->chromaPanel = MakePopup("Chroma Panel", parent, 10);
    engine::Transform* l = list->transform();
    // One cell per hero row. The count is taken once, while the page is built, so data loaded
    // later doesn't add cells.
    const int32_t rows = DataManager::instance && !DataManager::instance->heroInfo.empty()
                             ? static_cast<int32_t>(DataManager::instance->heroInfo.size())
                             : kHeroRows;
    engine::Transform* slots = Node("Slots", l)->transform();
    for (int32_t i = 0; i < rows; ++i) {
        engine::GameObject* cell = Node("Slot " + std::to_string(i), slots);
        auto* slot = cell->AddComponent<HeroSelectSlot>();
        // Each cell knows its page and its row number, and the page's list is filled in the same
        // order, so heroSelectSlots[i] has slotIdx i. Sorting or removing entries in only one of
        // the two would make a tap select another hero.
        slot->characterSelectManager = page;
        slot->slotIdx = i;
        slot->heroSlotImage = Part<engine::Image>("Portrait", cell->transform());
        slot->herGradeIamge = Part<engine::Image>("Grade", cell->transform());
        slot->heroNameText = Label("Name", cell->transform());
        slot->levelUpButton = Hidden("Up", cell->transform());
        // The button is a child of the cell whose slot it calls, so the captured pointer is not
        // used after the cell is destroyed.
        MakeButton("Touch", cell->transform(), [slot] { slot->TouchSlot(); });
        page->heroSelectSlots.emplace_back(slot);
    }
    page->selectButton = MakeButton("Select", l, [page] { page->TouchSelectButton(); })->gameObject();
    page->levelUpButton = MakeButton("Upgrade", l, [page] { page->Open_Upgrade_Panel(); })->gameObject();
    // The summon button shows the token panel, whose unlock button sends the request.
    page->summonButton = MakeButton("Summon", l, [page] { page->Check_Combine_Token(); })->gameObject();
    page->buyButton = MakeButton("Buy", l, [page] { page->TouchBuyButton(); })->gameObject();
    page->heroGradeImage = Part<engine::Image>("Grade", l);
    page->heroNameText = Label("Name", l);
    page->heroTitleText = Label("Title", l);
    page->heroLevelText = Label("Level", l);
    page->heroHpText = Label("HP", l);
    page->heroAtkText = Label("ATK", l);
    for (int32_t i = 0; i < CharacterSelectManager::kMaxStar; ++i)
        page->heroStars.emplace_back(Hidden("Star " + std::to_string(i), l));
    // The title's width follows its text, so a short and a long title each take only the room they
    // need, between the two ornaments made next.
    page->heroTitleText->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    page->titleOrnamentLeft = Node("Title Ornament Left", l)->GetComponent<engine::RectTransform>();
    page->titleOrnamentRight = Node("Title Ornament Right", l)->GetComponent<engine::RectTransform>();
    page->heroListScrollbar = Part<engine::Scrollbar>("Scrollbar", l);
    page->heroPassiveImage = Part<engine::Image>("Passive Icon", l);
    page->heroPassiveText = Label("Passive", l);
    // The number picks the skill to show: 0 here for the passive, 1 for the unique skill's button
    // below. Both open the same skill panel.
    MakeButton("Passive Button", l, [page] { page->Open_Skill_Panel(0); });
    page->uniqueSkillBlock = Node("Unique Skill", l);
    page->uniqueSkillImage = Part<engine::Image>("Icon", page->uniqueSkillBlock->transform());
    page->uniqueSkillText = Label("Title", page->uniqueSkillBlock->transform());
    MakeButton("Button", page->uniqueSkillBlock->transform(), [page] { page->Open_Skill_Panel(1); });
    page->weapon_Type_Image = Part<engine::Image>("Weapon Type", l);
    // Fills indexes 0 to 5 with a separate sprite object each, so a lookup in this list has to
    // stay below six.
    for (int32_t w = 0; w < 6; ++w) page->weapon_Type_Sprites.push_back(std::make_shared<engine::Sprite>());
    page->weapon_Type_RODI = Hidden("Weapon Type Rodi", l);
    page->heroSpine = Part<HeroFigure>("Figure", l);
    MakeButton("Exit", l, [page] { page->TouchExitButton(); });
    MakeButton("Detail", l, [page] { page->ShowHeroDetail(); });
    page->skinButton = MakeButton("Skin", l, [page] { page->OpenHeroSkinPanel(); })->gameObject();
    // Called last for this panel because the layout finds the parts by name. A part added to the
    // list panel after this call would get no place, and a new part also needs its own line in
    // LayOutHeroPanel.
    LayOutHeroPanel(*page, *slots);

    // The detail panel with the story.
    PopupFade* detail = MakePopup("Hero Detail Panel", parent);
    page->heroDetailPanel = detail;
    engine::Transform* d = detail->transform();
    page->detailSpine = Part<HeroFigure>("Figure", d);
    page->heroDetailNameText = Label("Name", d);
    page->storyPanel = Node("Story Panel", d)->GetComponent<engine::RectTransform>();
    page->heroDetailStoryText = Label("Story", page->storyPanel->transform());
    // The story's height follows its length while its width stays fixed, so long stories grow
    // downwards or upwards but never sideways.
    page->heroDetailStoryText->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    // Both buttons go to StoryOpen and differ only in the flag, so opening and closing the story
    // stay in one method.
    page->storyOpenButton = MakeButton("Story Open", d, [page] { page->StoryOpen(true); })->gameObject();
    page->storyCloseButton = MakeButton("Story Close", d, [page] { page->StoryOpen(false); })->gameObject();
    MakeButton("Close", d, [detail] { detail->Close(); });
    // The story's switch at the panel's foot, its two buttons in one place (one is shown at a time), away
    // from the panel's close button at the top.
    for (engine::GameObject* story : {page->storyOpenButton.get(), page->storyCloseButton.get()}) {
        // Measured up from the popup's foot, so the buttons keep their distance if kPopupSize
        // changes. With a height of 1280, for example, y is -640 + 220 = -420, and the button's
        // lower edge is 165 above the foot.
        Put(story, engine::Vector2(0.0f, -kPopupSize.y * 0.5f + 220.0f), engine::Vector2(300.0f, 110.0f));
        if (!story->GetComponent<engine::Graphic>()) story->AddComponent<engine::Image>();
    }

    // The skill panel.
    PopupFade* skill = MakePopup("Hero Skill Panel", parent);
    page->skillPanel = skill;
    engine::Transform* k = skill->transform();
    page->skillImage = Part<engine::Image>("Icon", k);
    page->skillTitleText = Label("Title", k);
    page->skillDetailText = Label("Detail", k);
    page->skillTypeText = Label("Type", k);
    page->skillConditionText = Label("Condition", k);
    page->skillStarText = Label("Star", k);
    MakeButton("Close", k, [skill] { skill->Close(); });

    // The skin screen.
    page->heroSkinManager = BuildSkinScreen(parent, page->chromaPanel.get());

    // The drag area over the preview.
    page->characterAniManager = Part<TouchCharacterAnimationManager>("Preview Drag Area", parent);

    // The upgrade panel.
    PopupFade* upgrade = MakePopup("Upgrade Panel", parent);
    page->upgradePanel = upgrade;
    engine::Transform* u = upgrade->transform();
    // The image is added to the button's own node, so it is the surface that takes the tap as well
    // as the picture the page holds for this tab title. The argument names the tab: 0 for the
    // level, 1 for the star.
    page->title_level_btn = MakeButton("Level Title", u, [page] { page->Click_Hero_Upgrade(0); })
                                ->gameObject()
                                ->AddComponent<engine::Image>();
    page->title_star_btn = MakeButton("Star Title", u, [page] { page->Click_Hero_Upgrade(1); })
                               ->gameObject()
                               ->AddComponent<engine::Image>();
    // Three separate sprite objects for the states of the two tab titles: each title has its own
    // selected one, while btn_false is a single field for both.
    page->btn_level_true = std::make_shared<engine::Sprite>();
    page->btn_star_true = std::make_shared<engine::Sprite>();
    page->btn_false = std::make_shared<engine::Sprite>();
    MakeButton("Level Up", u, [page] { page->TouchCharacterLevelUpButton(); });
    MakeButton("Level Up Multi", u, [page] { page->Open_LevelUp_Multi(); });
    MakeButton("Close", u, [upgrade] { upgrade->Close(); });
    page->lvHeroImage = Part<engine::Image>("Portrait", u);
    page->lvHeroName = Label("Name", u);
    page->lvHeroLevel = Label("Level", u);
    page->lvHeroHp = Label("HP", u);
    page->lvHeroDamage = Label("ATK", u);
    page->lvIngredientText = Label("Scrolls", u);
    page->lvGoldText = Label("Gold", u);
    // Each unlock row starts in its locked state, with the lock shown and the open mark hidden.
    // The three lists share the row's index, and the two marks should be switched together.
    for (int32_t i = 0; i < 3; ++i) {
        engine::Transform* row = Node("Unlock " + std::to_string(i), u)->transform();
        page->lvUnlockTexts.emplace_back(Label("Text", row));
        page->lvLockImages.emplace_back(Node("Lock", row));
        page->lvUnlockImages.emplace_back(Hidden("Open", row));
    }
    page->lvHeroAnimator = Node("Figure", u)->AddComponent<engine::Animator>();
    page->Eff_Level_Up_Item = Hidden("Level Up Effect", u);
    // The panel starts on the level tab. Each tab consists of two nodes, a panel and its parts,
    // and both have to be switched together; otherwise pieces of one tab stay visible over the
    // other.
    page->upgrade_level_panel = Node("Level Tab", u);
    page->upgrade_level_obj = Node("Level Tab Parts", u);
    page->upgrade_star_panel = Hidden("Star Tab", u);
    page->upgrade_star_obj = Hidden("Star Tab Parts", u);
    page->alarm_level = Hidden("Level Alarm", u);
    page->alarm_star = Hidden("Star Alarm", u);
    // This mark belongs to the parent and not to the upgrade panel, so it can be shown while that
    // panel is closed.
    page->upImage = Hidden("Hero Up Mark", parent);
    engine::Transform* s = page->upgrade_star_panel->transform();
    // One pass per star fills six lists, so index j gives the star, its animator, its block, the
    // block's animator, the effect and the text of the same row. An entry that has no part still
    // needs a place in its list, or later rows shift.
    for (int32_t j = 0; j < CharacterSelectManager::kMaxStar; ++j) {
        engine::Transform* row = Node("Star " + std::to_string(j), s)->transform();
        // The star starts hidden and its animator sits on the same node, so the node has to be
        // activated before "Star_Up" can play on it.
        engine::GameObject* star = Hidden("Star", row);
        page->hero_stars_upgrade.emplace_back(star);
        page->star_anims.emplace_back(StarAnimator(*star, StarUpController(), *page));
        // The block is visible from the start, the reverse of its star: a row reads as locked
        // until the page decides otherwise.
        engine::GameObject* block = Part<engine::Image>("Block", row)->gameObject();
        page->hero_star_blocks.emplace_back(block);
        page->star_block_anims.emplace_back(StarAnimator(*block, StarBlockController(), *page));
        page->block_effects.emplace_back(Hidden("Block Effect", row));
        page->hero_star_detail.emplace_back(Label("Detail", row));
    }
    page->star_material_text = Label("Tokens", s);
    page->star_material_gold = Label("Gold", s);
    page->star_material_back = Part<engine::Image>("Cost Background", s);
    page->star_material_img = Part<engine::Image>("Token Icon", s);
    page->unlock_content = Node("Star Rows", s)->GetComponent<engine::RectTransform>();
    // The star-up button starts visible and the sign for the highest star hidden; they are
    // alternatives, so switching one calls for switching the other.
    page->star_up_btn =
        MakeButton("Star Up", s, [page] { page->TouchCharacterStarUpButton(); })->gameObject();
    page->star_max_btn = Hidden("Max Star", s);
    page->block_panel = Hidden("Block Panel", parent);

    // The token unlock.
    PopupFade* tokens = MakePopup("Token Panel", parent);
    // This popup stands between the list's "Summon" button and the request: the first tap only
    // opens it, and "Unlock" here calls TouchSummonButton.
    page->combine_token_panel = tokens;
    page->tokenRemainText = Label("Remain", tokens->transform());
    page->tokenText = Label("Text", tokens->transform());
    page->tokenImage = Part<engine::Image>("Token", tokens->transform());
    MakeButton("Unlock", tokens->transform(), [page] { page->TouchSummonButton(); });
    MakeButton("Close", tokens->transform(), [tokens] { tokens->Close(); });
    page->combine_hero_panel = MakePopup("Combine Hero Panel", parent);
    engine::Transform* c = page->combine_hero_panel->transform();
    // The reveal component sits on the popup's own node, so the animation events registered for
    // Combine_Hero_Panel reach it from an animator on that node.
    auto* reveal = page->combine_hero_panel->gameObject()->AddComponent<Combine_Hero_Panel>();
    reveal->character_select_manager = page;
    for (int32_t i = 0; i < 3; ++i)
        reveal->token_images.emplace_back(Part<engine::Image>("Token " + std::to_string(i), c));
    reveal->hero_spine = Part<HeroFigure>("Figure", c);
    reveal->hero_name = Label("Name", c);
    reveal->hero_ment = Label("Speech", c);
    reveal->hero_grade = Part<engine::Image>("Grade", c);
    page->combine_hero = reveal;
    // Unlike the other panels' close buttons, this one goes through the page and not straight to
    // the popup's Close, so the page takes part in ending the reveal.
    MakeButton("Close", c, [page] { page->Close_Combine_Panel(); });
    return page;
}

// A small mark (a red dot, an up arrow) at `at`, taking no taps.
void Mark(engine::GameObject* mark, engine::Vector2 at, engine::Color colour) {
    // The size is fixed at 28, so a mark given a place 14 or more inside an edge does not stick
    // out over it.
    Put(mark, at, engine::Vector2(28.0f, 28.0f));
    auto* image = mark->AddComponent<engine::Image>();
    image->color = colour;
    // Marks lie on the corners of buttons and cells; if they took taps, a tap on that corner would
    // not reach the button.
    image->raycastTarget = false;
}

// The three colours are shared by the talent and mastery pages, so a cell, a red dot and an up
// arrow look the same on both.
const engine::Color kCellFace(0.22f, 0.26f, 0.36f, 1.0f);
const engine::Color kRedDot(0.9f, 0.15f, 0.1f, 1.0f);
const engine::Color kUpMark(0.35f, 0.85f, 0.35f, 1.0f);

// Makes a growth page's cell its own button: the cell's face under its icon and texts, so that a tap
// anywhere on the cell reaches it.
void CellButton(engine::GameObject* cell, std::function<void()> onClick) {
    // The image goes on the cell itself, and a parent is drawn before its children, so adding it
    // after the icon and texts doesn't cover them. It is also the graphic that makes the whole
    // cell tappable.
    cell->AddComponent<engine::Image>()->color = kCellFace;
    cell->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
}

// A level-up button with its face; its label comes from its name.
engine::Button* FacedButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, std::function<void()> onClick) {
    // Adds the face without checking for one, so it is meant for the new button made here and not
    // for a node that already has a graphic.
    engine::Button* button = MakeButton(name, parent, std::move(onClick));
    Put(button->gameObject(), at, size);
    button->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.75f, 0.8f, 0.88f, 1.0f);
    return button;
}

// The talent page over its 1040 x 820 room (placed from its centre): its title and the total against the
// cap at the top, the nine talents in three rows of three (each with its icon, name and level), and along
// the foot the price of the next level and the two level-up buttons.
AbilityManager* BuildTalentPage(engine::Transform* parent) {
    auto* page = ScreenOf<AbilityManager>("Ability", parent);
    engine::Transform* t = page->transform();
    // Column is k % 3 and row is k / 3 in whole numbers: talent 5 is in column 2, row 1, at x =
    // 345 and y = 0. Cells of 330 x 170 at pitches of 345 and 180 leave gaps of 15 and 10, and the
    // outer cells end at 510, inside the room's 520.
    for (int32_t k = 0; k < kTalents; ++k) {
        engine::GameObject* slot = Node("Talent " + std::to_string(k), t);
        Put(slot,
            engine::Vector2(-345.0f + 345.0f * static_cast<float>(k % 3),
                            180.0f - 180.0f * static_cast<float>(k / 3)),
            engine::Vector2(330.0f, 170.0f));
        // The rectangle, level, name, icon and effect of a talent are appended in the same pass,
        // so talent k has index k in each of the five lists.
        page->abilityRect.emplace_back(slot->GetComponent<engine::RectTransform>());
        engine::Text* level = Label("Level", slot->transform());
        PutText(level, engine::Vector2(0.0f, -55.0f), engine::Vector2(300.0f, 44.0f), 28);
        page->abilityLevelText.emplace_back(level);
        engine::Text* name = Label("Name", slot->transform());
        // Three lines between the icon's right and the cell's edge, over the level ("Training: Kritische
        // Trefferchance").
        PutText(name, engine::Vector2(42.0f, 26.0f), engine::Vector2(244.0f, 92.0f), 26, engine::Color::white,
                engine::TextAnchor::MiddleLeft);
        page->abilityNameText.emplace_back(name);
        auto* icon = Part<engine::Image>("Icon", slot->transform());
        // The icon covers x from -155 to -85 and the name starts at -80, so they stay apart even
        // when the name fills its whole box.
        Put(icon->gameObject(), engine::Vector2(-120.0f, 22.0f), engine::Vector2(70.0f, 70.0f));
        icon->raycastTarget = false;
        page->abilityImage.emplace_back(icon);
        // The effect covers the whole cell, whatever its size, and waits hidden.
        engine::GameObject* effect = Stretch(Hidden("Effect", slot->transform()));
        page->abilityEffetGO.emplace_back(effect);
        // k is captured by value, as each button has to remember its own talent after the loop has
        // moved on.
        CellButton(slot, [page, k] { page->ShowAbilityExplain(k); });
    }
    // The foot row, from left to right: the price from -490 to -170, the single level-up button
    // from -100 to 180 and the multiple one from 205 to 505. The gap between price and button is
    // 70, the one between the buttons 25.
    page->goldText =
        PutText(Label("Price", t), engine::Vector2(-330.0f, -340.0f), engine::Vector2(320.0f, 80.0f), 32);
    page->ability_Level_Text =
        PutText(Label("Total", t), engine::Vector2(0.0f, 300.0f), engine::Vector2(900.0f, 56.0f), 30);
    page->levelUpButton = FacedButton("Level Up", t, engine::Vector2(40.0f, -340.0f),
                                      engine::Vector2(280.0f, 100.0f), [page] { page->pushLevelUpButton(); });
    FacedButton("Level Up Multi", t, engine::Vector2(355.0f, -340.0f), engine::Vector2(300.0f, 100.0f),
                [page] { page->pushLevelUpButton_Multi(); });
    // When active, this panel is as large as the page, so it can catch taps meant for the cells
    // and buttons while a level-up runs.
    page->blockPanel = Stretch(Hidden("Block Panel", t));
    // The dot and the arrow below sit in the upper right and upper left corners of the "Level Up"
    // button, which spans -100 to 180, so moving that button means moving both marks.
    page->redHighlightImage = Hidden("Red Dot", t);
    Mark(page->redHighlightImage.get(), engine::Vector2(165.0f, -305.0f), kRedDot);
    page->upImage = Hidden("Up Mark", t);
    Mark(page->upImage.get(), engine::Vector2(-85.0f, -305.0f), kUpMark);
    // The result is a child of parent, not of the page's node, so it isn't bound to the page's
    // 1040 x 820 room.
    PopupFade* result = MakePopup("Ability Result Popup", parent);
    page->popupFade = result;
    engine::Transform* r = result->transform();
    page->abilityResultAnimator = result->gameObject()->AddComponent<engine::Animator>();
    page->abilityResultAnimator->SetRuntimeAnimatorController(AbilityResultController());
    // The result gives the back key and the top bar back (the end of its showing animation does it in the
    // shipped scene); its close button does the same.
    auto* events = result->gameObject()->AddComponent<UIAnimatorEvent>();
    // The relay is called before the popup closes, so the back key and the top bar are already
    // released when the popup goes. The relay sits on the popup's own node, which makes this order
    // the careful one to keep.
    MakeButton("Close", r, [events, result] {
        events->SetTruePopupManagerClose();
        result->Close();
    });
    page->abilityResultNameText = Label("Name", r);
    page->abilityResultImage = Part<engine::Image>("Icon", r);
    page->abilityResultPreLevelText = Label("Level Before", r);
    page->abilityResultLevelText = Label("Level After", r);
    page->abilityResultValueTitleText = Label("Value Title", r);
    page->abilityResultPreValueText = Label("Value Before", r);
    page->abilityResultValueText = Label("Value After", r);
    // The bubble lies over the middle of the grid and takes no taps, so the talents under it can
    // still be tapped while an explanation is open.
    engine::GameObject* bubble = Hidden("Explain Bubble", t);
    Put(bubble, engine::Vector2(0.0f, 10.0f), engine::Vector2(720.0f, 260.0f));
    bubble->AddComponent<engine::Image>()->color = engine::Color(0.08f, 0.09f, 0.13f, 0.95f);
    bubble->GetComponent<engine::Image>()->raycastTarget = false;
    page->abilityExplainRect = bubble->GetComponent<engine::RectTransform>();
    page->abilityExplain_Title = PutText(Label("Title", bubble->transform()), engine::Vector2(0.0f, 75.0f),
                                         engine::Vector2(680.0f, 60.0f), 32);
    page->abilityExplainText = PutText(Label("Text", bubble->transform()), engine::Vector2(0.0f, -35.0f),
                                       engine::Vector2(680.0f, 150.0f), 28);
    page->abilityExplainAnimator = bubble->AddComponent<engine::Animator>();
    // Light green, light blue and pink, at indexes 0 to 2; the assignment replaces the whole list,
    // so the order written here is the order the page sees.
    page->explainTextColors = {engine::Color(0.74f, 1.0f, 0.64f, 1.0f),
                               engine::Color(0.71f, 0.85f, 1.0f, 1.0f),
                               engine::Color(1.0f, 0.75f, 0.95f, 1.0f)};
    // The titles of the two sub-pages: the talents' over this page, the masteries' over the mastery page
    // under it.
    page->abilityTitleText =
        PutText(Label("Talent Title", t), engine::Vector2(0.0f, 365.0f), engine::Vector2(600.0f, 64.0f), 38);
    // The text is fetched once, while the page is built, and then stays as it is until something
    // sets it again.
    page->abilityTitleText->text = TableText("UI_Talent_Tab");
    // The room reaches down to -410, so -470 is 60 below this page's own area. The mastery title
    // belongs to this manager even though it is drawn over the other page, so moving the talent
    // page moves that title with it.
    page->masteryTitleText = PutText(Label("Mastery Title", t), engine::Vector2(0.0f, -470.0f),
                                     engine::Vector2(600.0f, 64.0f), 38);
    page->masteryTitleText->text = TableText("UI_Mastery_Title");
    return page;
}

// Makes the grid of masteries and the popup for the chosen one. A cell's button doesn't level
// anything up: it passes its number to SelectMasteryButton, and the popup's "Level Up" button
// calls TouchLevelUpButton without a number, so the page has to remember the selection between the
// two.
MasteryManager* BuildMasteryPage(engine::Transform* parent) {
    auto* page = ScreenOf<MasteryManager>("Mastery", parent);
    engine::Transform* t = page->transform();
    // The twelve masteries in three rows of four over the 1040 x 780 room, under the title the talent page
    // puts at the room's top: each cell with its name and level, the whole cell a button.
    for (int32_t m = 0; m < kMasteries; ++m) {
        // Column is m % 4 and row is m / 4: mastery 6 is in column 2, row 1, at x = 130 and y =
        // -15. Cells of 250 x 200 leave gaps of 10 and 15, and the outer ones end at 515 of the
        // room's 520.
        engine::GameObject* cell = Node("Mastery " + std::to_string(m), t);
        Put(cell,
            engine::Vector2(-390.0f + 260.0f * static_cast<float>(m % 4),
                            200.0f - 215.0f * static_cast<float>(m / 4)),
            engine::Vector2(250.0f, 200.0f));
        // Name, level and up mark are appended in one pass, so mastery m has index m in all three
        // lists.
        page->masteryNameTexts.emplace_back(PutText(Label("Name", cell->transform()),
                                                    engine::Vector2(0.0f, 35.0f),
                                                    engine::Vector2(246.0f, 90.0f), 26));
        page->masteryLvTexts.emplace_back(PutText(Label("Level", cell->transform()),
                                                  engine::Vector2(0.0f, -55.0f),
                                                  engine::Vector2(230.0f, 44.0f), 28));
        engine::GameObject* up = Hidden("Up", cell->transform());
        // Placed from the cell's centre, the mark reaches to 114 and 94 while the cell ends at 125
        // and 100, so it stays within its corner.
        Mark(up, engine::Vector2(100.0f, 80.0f), kUpMark);
        page->upImages.emplace_back(up);
        CellButton(cell, [page, m] { page->SelectMasteryButton(m); });
    }
    page->redHighlightImage = Hidden("Red Dot", t);
    Mark(page->redHighlightImage.get(), engine::Vector2(320.0f, 350.0f), kRedDot);
    PopupFade* popup = MakePopup("Select Mastery Panel", parent, 7);
    page->selectMasteryPanel = popup;
    engine::Transform* p = popup->transform();
    page->masteryBackgroundImage = Part<engine::Image>("Picture", p);
    page->mastery_grade = Part<engine::Image>("Grade", p);
    page->arrowImgae = Part<engine::Image>("Arrow", p);
    page->masteryIngredientImage = Part<engine::Image>("Scroll", p);
    page->masteryNameText = Label("Name", p);
    page->masteryLevelText = Label("Level", p);
    page->masteryDetailText = Label("Detail", p);
    page->masteryPreValueText = Label("Value", p);
    page->masteryValueText = Label("Next Value", p);
    page->masteryIngredientText = Label("Requirement", p);
    page->goldText = Label("Gold", p);
    // "Level Up Label" starts visible and "Max Label" hidden, the state of a mastery that can
    // still rise; the two are alternatives and should be switched as a pair.
    page->levelUpText = Node("Level Up Label", p);
    page->maxLevelText = Hidden("Max Label", p);
    page->Eff_Level_Up_Item = Hidden("Level Up Effect", p);
    page->masterySelectAnimator = popup->gameObject()->AddComponent<engine::Animator>();
    MakeButton("Level Up", p, [page] { page->TouchLevelUpButton(); });
    return page;
}

// Makes the panel for raising several levels at once, and a second popup that lists the talents
// that rose. The manager sits on a node of its own and holds both popups, so either can be closed
// without switching the manager off.
Level_Up_Multi_Manager* BuildMultiLevelUp(engine::Transform* parent) {
    auto* panel = ScreenOf<Level_Up_Multi_Manager>("Level Up Multi", parent);
    PopupFade* popup = MakePopup("Level Up Multi Panel", parent);
    panel->levelUp_Multi_Panel = popup;
    engine::Transform* p = popup->transform();
    panel->item_Name = Label("Name", p);
    panel->item_Image = Part<engine::Image>("Picture", p);
    panel->item_Image_Back = Part<engine::Image>("Background", p);
    panel->levelUp_Multi_Before_Lv = Label("Before", p);
    panel->levelUp_Multi_After_Lv = Label("After", p);
    // Plus, minus and level-up are kept as Button components and not as nodes, so the manager can
    // reach the button's own settings without looking the component up.
    panel->plus_btn = MakeButton("Plus", p, [panel] { panel->Level_Set_Plus(); });
    panel->minus_btn = MakeButton("Minus", p, [panel] { panel->Level_Set_Minus(); });
    panel->levelUp_btn = MakeButton("Level Up", p, [panel] { panel->LevelUp_Click(); });
    panel->levelUp_Multi_Ment = Label("Message", p);
    // Gold and scrolls each have a box whose texts and icon are its children, so hiding a box
    // takes its whole cost entry away in one step.
    panel->levelUp_Multi_Gold_Obj = Node("Gold Box", p);
    panel->levelUp_Multi_Gold = Label("Gold", panel->levelUp_Multi_Gold_Obj->transform());
    panel->levelUp_Multi_Material_Obj = Node("Scroll Box", p);
    engine::Transform* m = panel->levelUp_Multi_Material_Obj->transform();
    panel->levelUp_Multi_Material = Label("Scrolls", m);
    panel->levelUp_Multi_Material_Name = Label("Scroll Name", m);
    panel->levelUp_Multi_Material_Image = Part<engine::Image>("Scroll Icon", m);
    panel->eff_LevelUp = Hidden("Level Up Effect", p);
    PopupFade* results = MakePopup("Ability Multi Result Panel", parent);
    panel->ability_result_panel = results;
    // The results in a column under the title row, a row a talent that rose.
    engine::GameObject* rows =
        Put(Node("Rows", results->transform()), engine::Vector2::zero, engine::Vector2(860.0f, 1000.0f));
    // The column stacks the rows with a gap of 12, so rows don't need positions of their own: with
    // rows of 110, each one starts 122 below the one before.
    Column(rows, 12.0f);
    panel->ability_result_parent = rows->GetComponent<engine::RectTransform>();
    // The path must already be registered, so RegisterGrowthTemplates has to come first. Rows made
    // from this template go under ability_result_parent, whose width of 860 equals the row's.
    panel->ability_result_pref = engine::Resources::LoadPrefab(kAbilityMultiResultPath);
    return panel;
}

}  // namespace content::scenes
