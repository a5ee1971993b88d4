// Scene 12, "PVP_Stage": the lane between the two castles, its navigation mesh, the battle manager
// with both side records, the health bars, the sounds, the intro cut-scene and the battle interface.
#include <functional>
#include <memory>
#include <string>

#include "content/pvp/pvp_templates.h"
#include "content/pvp/pvp_tutorial_scene.h"
#include "content/scenes/control_labels.h"
#include "content/scenes/number_names.h"
#include "content/scenes/scene_parts.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_obstacle_source.h"
#include "engine/navigation/nav_mesh_surface_source.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/pvp/battle/pvp_castle.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_ai.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_time_line.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "game/pvp/screens/pvp_game_result_panel.h"
#include "game/pvp/screens/pvp_panels.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_buff_screens.h"
#include "game/pvp/skills/pvp_skill_manager.h"
#include "game/pvp/skills/pvp_skill_screens.h"
#include "game/pvp/skills/pvp_skill_slot.h"
#include "game/pvp/units/pvp_hp_bar_manager.h"
#include "game/stage/game_mode_manager.h"

namespace content::scenes {

namespace {

using engine::Vector3;

// The lane: 14 wide (x from -7 to 7), from z = -2 behind the player's castle to z = 20 behind the
// opponent's. The castles stand at z 0 and 18, the zones in front of them reach 3 units into the lane.
constexpr float kLaneHalfWidth = 7.0f;
// The near and far ends give the floor its length (20 - -2 = 22) and place the two end walls. The
// floor's centre at z 9 and the side walls' length of 22 are written out as numbers, so a change
// of either end has to be carried over to them by hand.
constexpr float kLaneNear = -2.0f;
constexpr float kLaneFar = 20.0f;
// Used both as the timeline's length and as the time of its last signal, so the closing signal
// falls exactly on the end of the cut-scene however long it is made.
constexpr double kIntroLength = 3.0;
// With five slots 200 apart and the first at x -400, the row runs to x 400 and is centred. The
// strip of draw chances uses the same positions with its own count of five, so the two belong
// together.
constexpr int32_t kDrawSlotCount = 5;

// One box of the lane, its centre measured from the field's origin. In the table a box is either
// solid and an obstacle or a trigger and no obstacle, so units can walk into the castle zones but
// not through walls or castles. WallLeft, for example, is centred at x -7.5 and is 1 wide, so its
// inner face lies at x -7, on the floor's edge.
struct LaneBox {
    const char* name;
    const char* tag;
    Vector3 center;
    Vector3 size;
    bool trigger;
    bool obstacle;
};

// Each box is both a collider and, where it blocks walking, a navigation obstacle: what the units
// bump into and what they walk around are the same boxes.
constexpr LaneBox kLaneBoxes[] = {
    {"WallLeft", "Wall", {-kLaneHalfWidth - 0.5f, 1.0f, 9.0f}, {1.0f, 2.0f, 22.0f}, false, true},
    {"WallRight", "Wall", {kLaneHalfWidth + 0.5f, 1.0f, 9.0f}, {1.0f, 2.0f, 22.0f}, false, true},
    {"WallNear", "Wall", {0.0f, 1.0f, kLaneNear - 0.5f}, {16.0f, 2.0f, 1.0f}, false, true},
    {"WallFar", "Wall", {0.0f, 1.0f, kLaneFar + 0.5f}, {16.0f, 2.0f, 1.0f}, false, true},
    {"MyCastle", "PvpCastle", {0.0f, 1.5f, -0.5f}, {4.0f, 3.0f, 2.0f}, false, true},
    {"OtherCastle", "PvpCastle", {0.0f, 1.5f, 18.5f}, {4.0f, 3.0f, 2.0f}, false, true},
    {"MyCastleZone", "PvpCastle0", {0.0f, 1.0f, 1.5f}, {14.0f, 2.0f, 3.0f}, true, false},
    {"OtherCastleZone", "PvpCastle1", {0.0f, 1.0f, 16.5f}, {14.0f, 2.0f, 3.0f}, true, false},
};

// Makes the floor and then one object per table row, all under `parent`. The floor is 0.1 thick
// and centred at y -0.05, which puts its upper face at y 0, the height the boxes' centres are
// reckoned from: a wall 2 high has its centre at y 1 and so stands on the floor.
void BuildLane(engine::Transform* parent) {
    engine::GameObject* floor = Node("Floor", parent);
    floor->transform()->SetLocalPosition(Vector3(0.0f, -0.05f, 9.0f));
    floor->AddComponent<engine::BoxCollider>()->size =
        Vector3(2.0f * kLaneHalfWidth, 0.1f, kLaneFar - kLaneNear);
    // The walkable surface has the same extent as the floor's collider. If one is resized without
    // the other, units could be given paths over ground that does not hold them, or be kept off
    // ground that does.
    floor->AddComponent<engine::NavMeshSurfaceSource>()->size =
        Vector3(2.0f * kLaneHalfWidth, 0.1f, kLaneFar - kLaneNear);
    for (const LaneBox& box : kLaneBoxes) {
        engine::GameObject* object = Node(box.name, parent);
        object->tag = box.tag;
        object->transform()->SetLocalPosition(box.center);
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->size = box.size;
        collider->isTrigger = box.trigger;
        if (box.obstacle) object->AddComponent<engine::NavMeshObstacleSource>()->size = box.size;
        // The tag is compared whole, so the zones, tagged "PvpCastle0" and "PvpCastle1", get no
        // castle component. Wrapping it in std::string makes this a comparison of the text;
        // comparing two char pointers would compare addresses.
        if (std::string(box.tag) == "PvpCastle") {
            // The name alone tells the two castles apart: "MyCastle" gives true and "OtherCastle"
            // gives false. Renaming the row in the table without changing this text would leave
            // both castles counted as the opponent's.
            object->AddComponent<PvpCastle>()->isMyCastle = std::string(box.name) == "MyCastle";
        }
    }
}

// Builds a fresh asset on each call: a 3 second timeline with no tracks of its own here, only two
// signals, one after 1 second and one at the end. The director that plays it sits on the same
// object as PvpTimeLine.
std::shared_ptr<const engine::TimelineAsset> IntroTimeline() {
    auto timeline = std::make_shared<engine::TimelineAsset>("PvpIntro", kIntroLength);
    timeline->AddSignal(1.0, "OnStartUI");
    timeline->AddSignal(kIntroLength, "EndTimeLine");
    return timeline;
}

// Creates a text node with its starting text and leaves place, size and font alone. Callers that
// need a layout wrap it in PutText or call Place afterwards; without `text` the label starts empty
// until something fills it.
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text = {}) {
    auto* label = Part<engine::Text>(name, parent);
    label->text = text;
    return label;
}

// Places a UI node: its centre `position` from its parent's, and its size.
engine::GameObject* Place(engine::GameObject* object, engine::Vector2 position, engine::Vector2 size) {
    // A node whose transform is not a RectTransform is left as it is rather than failing. The
    // object is handed back in either case, so that the call can wrap Node and be used inside a
    // longer expression.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(object->transform())) {
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
    }
    return object;
}

// A button with its touch area (an image) at `position`.
engine::Button* ButtonOn(const std::string& name, engine::Transform* parent, std::function<void()> click,
                         engine::Vector2 position = {}, engine::Vector2 size = {160.0f, 100.0f}) {
    // The image is added before the button and is what the pointer hits. Clear, Captioned and
    // several callers fetch that image from the button and use it without a null test, so a button
    // passed to them has to have one, as those made here do.
    engine::GameObject* object = Place(Node(name, parent), position, size);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    return button;
}

// A draw slot's face: a dark card with the picture on it, the price above and the name under it; the
// slot's touch area over it is clear, so that the face is what the player sees and presses.
constexpr engine::Vector2 kSlotSize{180.0f, 180.0f};
// Called before the face's other parts are made, because siblings are drawn in order and the card
// has to lie behind them. It takes no taps, so that they reach the face's touch area.
engine::Image* SlotBackground(engine::Transform* face) {
    auto* image = Part<engine::Image>("Background", face);
    Place(image->gameObject(), {}, kSlotSize);
    image->color = engine::Color(0.16f, 0.19f, 0.28f, 1.0f);
    image->raycastTarget = false;
    return image;
}
// The picture is 100 square and sits 5 above the centre, so it spans y -45 to 55 of a card that
// spans -90 to 90, which leaves the bands at the top and the foot to the texts.
engine::Image* SlotPicture(const std::string& name, engine::Transform* face) {
    auto* image = Part<engine::Image>(name, face);
    Place(image->gameObject(), {0.0f, 5.0f}, {100.0f, 100.0f});
    image->raycastTarget = false;
    return image;
}
// One line of the card, centred on `y`. The callers pass 68 for the price and -68 for the name; at
// 40 high these cover 48 to 88 and -88 to -48, both within the card's half height of 90.
engine::Text* SlotText(const std::string& name, engine::Transform* face, float y) {
    return PutText(Label(name, face), {0.0f, y}, {176.0f, 40.0f}, 26);
}
// Only the colour's alpha goes to 0. The image stays on the object and stays a raycast target,
// since disabling or removing it would take the button's touch area away with it.
engine::Button* Clear(engine::Button* touch) {
    touch->GetComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    return touch;
}
// A button of the battle's row with its caption.
engine::Button* Captioned(engine::Button* button, const std::string& key) {
    // Paints the touch image and adds a child named "Label", whose text comes from the
    // localisation key. The caption sits 12 above the centre to leave room for a price below it.
    // Callers without a price, or with more lines, find the child again by that name and move it,
    // so the name must stay.
    button->GetComponent<engine::Image>()->color = engine::Color(0.25f, 0.5f, 0.85f, 1.0f);
    engine::Text* caption = PutText(Label("Label", button->transform()), {0.0f, 12.0f}, {170.0f, 50.0f}, 28);
    caption->gameObject()->AddComponent<LocalizedText>()->SetKey(key);
    return button;
}

// One draw slot: the hero face and the battle-skill face over it, each with its price.
void DrawSlot(PvpGameManager& manager, int32_t index, engine::Transform* parent) {
    // Slot `index` stands at x -400 + 200 * index, so slot 3 is at x 200. Both faces share the
    // root's centre and start hidden, and both are appended to the manager's lists at the end. The
    // slots therefore have to be built in rising order for a position in either list to match the
    // slot's place in the row.
    engine::GameObject* root = Place(Node("DrawSlot" + std::to_string(index), parent),
                                     engine::Vector2(-400.0f + 200.0f * static_cast<float>(index), -800.0f),
                                     engine::Vector2(180.0f, 180.0f));
    engine::GameObject* heroFace = Place(Node("Hero", root->transform()), {}, kSlotSize);
    auto* hero = heroFace->AddComponent<PvpHeroSlot>();
    hero->backgroundImage = SlotBackground(heroFace->transform());
    hero->heroImage = SlotPicture("Portrait", heroFace->transform());
    hero->requiredGoldText = SlotText("Gold", heroFace->transform(), 68.0f);
    hero->heroNameText = SlotText("Name", heroFace->transform(), -68.0f);
    hero->heroAttackTypeImage = Part<engine::Image>("AttackType", heroFace->transform());
    Place(hero->heroAttackTypeImage->gameObject(), {66.0f, 30.0f}, {36.0f, 36.0f});
    hero->heroAttackTypeImage->raycastTarget = false;
    // The hero's stars down the card's left side, beside the picture.
    for (int32_t i = 0; i < 3; ++i)
        hero->stars.emplace_back(content::pvp::StarMark(
            heroFace->transform(), i, {-68.0f, 40.0f - 30.0f * static_cast<float>(i)}, 28.0f));
    // Walking over the addresses of the three fields lets one loop create a node for each and
    // store it in place. The nodes share the name "Mark", so they are reached through the fields
    // and not by a search for the name.
    for (engine::Ref<engine::GameObject>* mark :
         {&hero->blockPanel, &hero->upgradeEffect, &hero->grade6Effect}) {
        *mark = Node("Mark", heroFace->transform());
        (*mark)->SetActive(false);
    }
    // Made after the other parts of the face, so that it lies over them and takes the tap. The
    // handler keeps an engine::Ref and tests it before the call, so a tap does nothing once the
    // slot is gone.
    Clear(ButtonOn(
        "Touch", heroFace->transform(),
        [hero = engine::Ref<PvpHeroSlot>(hero)] {
            if (hero) hero->TouchSlot();
        },
        {}, kSlotSize));
    heroFace->SetActive(false);
    engine::GameObject* skillFace = Place(Node("Skill", root->transform()), {}, kSlotSize);
    auto* skill = skillFace->AddComponent<PvpSkillSlot>();
    // The skill face is told its place in the row.
    skill->slotIdx = index;
    skill->backgroundImage = SlotBackground(skillFace->transform());
    skill->skillImage = SlotPicture("Icon", skillFace->transform());
    skill->requiredGoldText = SlotText("Gold", skillFace->transform(), 68.0f);
    skill->skillNameText = SlotText("Name", skillFace->transform(), -68.0f);
    skill->blockPanel = Node("Block", skillFace->transform());
    skill->blockPanel->SetActive(false);
    Clear(ButtonOn(
        "Touch", skillFace->transform(),
        [skill = engine::Ref<PvpSkillSlot>(skill)] {
            if (skill) skill->TouchSlot();
        },
        {}, kSlotSize));
    skillFace->SetActive(false);
    // The two lists run in parallel: entry i of each is a face of the same draw slot.
    manager.drawHeroSlots.emplace_back(hero);
    manager.drawSkillSlots.emplace_back(skill);
}

// The battle economy's interface: the draw row, the summon-queue row, gold, level, re-roll, upgrades.
// The speed button: its icon shows the chosen speed and turns the faster the game runs.
std::shared_ptr<const engine::AnimatorController> SpeedIconController() {
    // Built on the first call and then shared, as the controller is handed out as const. The clip
    // lasts 2 seconds and loops, and RotateSpeed scales its playback: at the default 1.0 a turn
    // takes 2 seconds, at 1.5 about 1.33 seconds.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("PvpSpeedIcon");
        made->AddFloat("RotateSpeed", 1.0f);
        engine::AnimatorControllerLayer& layer = made->AddLayer();
        auto turn = std::make_shared<engine::AnimationClipInfo>("Rotate", 2.0f);
        turn->loop = true;
        layer.AddState("Rotate", turn).speedParameter = "RotateSpeed";
        layer.defaultState = "Rotate";
        return std::shared_ptr<const engine::AnimatorController>(made);
    }();
    return controller;
}

void SpeedUi(PvpGameManager& manager, engine::Transform* parent) {
    // The click handler can outlive the manager, so it captures this reference by value and tests
    // it on each tap instead of holding the bare address of `manager`.
    const engine::Ref<PvpGameManager> hub(&manager);
    engine::Button* button = ButtonOn("SpeedButton", parent,
                                      [hub] {
                                          if (hub) hub->TouchSpeedButton();
                                      },
                                      {430.0f, 820.0f}, {140.0f, 140.0f});
    auto* icon = Part<engine::Image>("SpeedIcon", button->transform());
    // The order matters: entry 0 is the normal speed and is the icon shown at the start, entry 1
    // the faster one.
    manager.speedSprits = {engine::Sprite::Create("PvpSpeed_1x", 96.0f, 96.0f, "PVP_UI"),
                           engine::Sprite::Create("PvpSpeed_1_5x", 96.0f, 96.0f, "PVP_UI")};
    icon->sprite = manager.speedSprits[0];
    manager.speedImage = icon;
    auto* turning = icon->gameObject()->AddComponent<engine::Animator>();
    turning->SetRuntimeAnimatorController(SpeedIconController());
    // The manager keeps the animator as well as the image, since a change of speed concerns both:
    // the sprite that is shown and the RotateSpeed parameter the icon turns by.
    manager.speedIconAnimation = turning;
}

void EconomyUi(PvpGameManager& manager, engine::Transform* parent) {
    engine::GameObject* row = Node("DrawSlots", parent);
    for (int32_t i = 0; i < kDrawSlotCount; ++i) DrawSlot(manager, i, row->transform());
    // The summon queue right of the gold, over the button row.
    manager.summonSlotsParent =
        Place(Node("SummonSlots", parent), {200.0f, -470.0f}, {100.0f, 100.0f})->transform();
    manager.summonSlotTemplate = engine::Resources::LoadPrefab("PVP_UI/SummonSlot");
    // These labels are created with starting figures and get their place further down. They hang
    // on the panel itself and not on the buttons, so the price of a button is the button's sibling
    // and is placed in the panel's coordinates.
    manager.goldText = Label("GoldText", parent, "100");
    manager.goldPerRoundText = Label("GoldPerRoundText", parent, "+ 75");
    manager.levelImage = Part<engine::Image>("LevelImage", parent);
    manager.levelUpGoldText = Label("LevelUpGoldText", parent, "200");
    manager.changeSlotGoldText = Label("ChangeSlotGoldText", parent, "50");
    const engine::Ref<PvpGameManager> hub(&manager);
    // The row over the draw row: the level up and the reroll, each with its price under its caption,
    // then the three attack-type upgrades with their level and price; the gold left over the row.
    Captioned(ButtonOn("LevelUpButton", parent,
                       [hub] {
                           if (hub) hub->TouchLevelUpButton();
                       },
                       {-400.0f, -600.0f}, {180.0f, 110.0f}),
              "UI_Level_Up");
    Captioned(ButtonOn("ChangeSlotButton", parent,
                       [hub] {
                           if (hub) hub->TouchChangeHeroSlotButton();
                       },
                       {-200.0f, -600.0f}, {180.0f, 110.0f}),
              "UI_Refresh");
    // The prices lie on their buttons, drawn over them.
    for (engine::Text* price : {manager.levelUpGoldText.get(), manager.changeSlotGoldText.get()}) {
        // Each price takes its own button's x. At y -625 it lies in the lower part of the button,
        // which spans -655 to -545, and below the caption, which Captioned put at -600 + 12 =
        // -588.
        PutText(price, {price == manager.levelUpGoldText.get() ? -400.0f : -200.0f, -625.0f}, {170.0f, 40.0f},
                26);
        // The price labels were made before the buttons and would be drawn beneath them, so they
        // are moved to the end of the sibling list.
        price->transform()->SetAsLastSibling();
        // Each price says it is paid in gold, as the balance over the row does.
        NameNumber(price, "Lobby_Shop_Tap_2", 26, CaptionPlace::Left);
    }
    PutText(manager.goldText.get(), {-305.0f, -480.0f}, {230.0f, 56.0f}, 40,
            engine::Color(1.0f, 0.85f, 0.4f, 1.0f));
    NameNumber(manager.goldText.get(), "Lobby_Shop_Tap_2", 30, CaptionPlace::Left);
    PutText(manager.goldPerRoundText.get(), {-70.0f, -480.0f}, {200.0f, 56.0f}, 30);
    // The gold each round brings, named as the round's income beside the balance it adds to.
    NameNumber(manager.goldPerRoundText.get(), "Caption_Round_Income", 26, CaptionPlace::Left);
    Place(manager.levelImage->gameObject(), {-470.0f, -480.0f}, {60.0f, 60.0f});
    manager.levelImage->raycastTarget = false;
    manager.levelImage->color = engine::Color(0.55f, 0.6f, 0.75f, 1.0f);
    // Each upgrade names its attack type (melee, ranged, magic) over its caption.
    static const char* const kAttackTypeKeys[] = {"Lobby_Top_Melee", "Lobby_Top_Range", "Lobby_Top_Magic"};
    // The upgrade buttons stand at x 0, 200 and 400, to the right of the two buttons of this row.
    // `t` serves as the index in the manager's arrays and as the argument of the tap, and the
    // handler copies it, because the loop variable is gone by the time a tap comes.
    for (int32_t t = 0; t < 3; ++t) {
        const size_t k = static_cast<size_t>(t);
        const float x = 200.0f * static_cast<float>(t);
        manager.attackTypeUpgradeButtons[k] = Captioned(ButtonOn("UpgradeButton" + std::to_string(t), parent,
                                                                 [hub, t] {
                                                                     if (hub) hub->TouchAttackTypeUpgrade(t);
                                                                 },
                                                                 {x, -595.0f}, {180.0f, 150.0f}),
                                                        "UI_Upgrade");
        engine::Transform* button = manager.attackTypeUpgradeButtons[k]->transform();
        // This button holds three lines, so the caption drops from 12 to 8 and gets 40 high. It
        // then covers -12 to 28 of the button, and the attack type's line at 48 covers 28 to 68,
        // so the two meet without overlapping.
        if (engine::Transform* caption = button->Find("Label"))
            Place(caption->gameObject(), {0.0f, 8.0f}, {170.0f, 40.0f});
        PutText(Label("AttackType", button), {0.0f, 48.0f}, {170.0f, 40.0f}, 28)
            ->gameObject()
            ->AddComponent<LocalizedText>()
            ->SetKey(kAttackTypeKeys[k]);
        // The level and the price share the button's lowest line, 45 to either side of its centre.
        // Each is 85 wide, so the level runs from x - 87.5 to x - 2.5, inside the button's half
        // width of 90. Both are children of the panel made after the button, which already draws
        // them over it.
        manager.attackTypeUpgradeLevelTexts[k] =
            PutText(Label("UpgradeLevel" + std::to_string(t), parent, "Lv.0"), {x - 45.0f, -635.0f},
                    {85.0f, 40.0f}, 26);
        manager.attackTypeUpgradeGoldTexts[k] = PutText(
            Label("UpgradeGold" + std::to_string(t), parent, "50"), {x + 45.0f, -635.0f}, {85.0f, 40.0f}, 26);
    }
    // The draw chances of the five outcomes along a strip between the two rows, each after its name: a
    // hero of grade 3 to 6, or a battle skill.
    for (int32_t i = 0; i < 5; ++i) {
        // Entry i stands above draw slot i only by position; its content is the chance of an
        // outcome and not of that slot. At y -690 and 40 high it fills -710 to -670, exactly the
        // gap between the slots' upper edge (-800 + 90) and the lower edge of the upgrade buttons
        // (-595 - 75).
        engine::Text* chance =
            PutText(Label("DrawPercent" + std::to_string(i), parent),
                    {-400.0f + 200.0f * static_cast<float>(i), -690.0f}, {180.0f, 40.0f}, 26);
        manager.heroDrawPercentTexts.emplace_back(chance);
        // Entries 0 to 3 are named by grade i + 3, so entry 2 reads as grade 5. That name is put
        // together from the table's word and a number, so it is passed as finished text, while the
        // last entry has a key of its own.
        if (i < 4)
            content::scenes::NameNumberWith(chance, TableText("UI_Grade") + " " + std::to_string(i + 3), 26,
                                            content::scenes::CaptionPlace::Left);
        else
            content::scenes::NameNumber(chance, "Caption_Battle_Skill", 26,
                                        content::scenes::CaptionPlace::Left);
    }
    // The count comes from the manager's own container, so this loop follows its size. The effects
    // start hidden.
    for (size_t i = 0; i < manager.levelUpEffects.size(); ++i) {
        manager.levelUpEffects[i] = Node("LevelUpEffect" + std::to_string(i), parent);
        manager.levelUpEffects[i]->SetActive(false);
    }
}

// The result panel's title: won, lost or draw in words, chosen from the result the panel was opened
// with (the picture beside it has no art to tell them apart).
class PvpResultTitle : public engine::Behaviour {
public:
    // ResultUi sets the three references after adding the component. Until `panel` and `title` are
    // set Refresh does nothing, so being enabled early is harmless; `text` is optional and only
    // carries the colour.
    engine::Ref<PvpGameResultPanel> panel;
    engine::Ref<LocalizedText> title;
    engine::Ref<engine::Text> text;

protected:
    void OnEnable() override {
        // Over everything else of the battle's interface once it shows.
        transform()->SetAsLastSibling();
        Refresh();
    }
    // The result type can be set or changed after the panel was enabled, so it is looked at each
    // frame. Once the title matches, Refresh returns at its first test and the text is not written
    // again.
    void LateUpdate() override { Refresh(); }

private:
    void Refresh() {
        if (!panel || !title || panel->gameType == shown_) return;
        shown_ = panel->gameType;
        // 1 is a win and 0 a loss; any other value, 2 or -1 alike, is shown as a draw. The colour
        // below follows the same three cases and has to be changed together with this line.
        title->SetKey(shown_ == 1 ? "PVP_Result_Win" : shown_ == 0 ? "PVP_Result_Lose" : "PVP_Result_Draw");
        if (text) {
            text->color = shown_ == 1   ? engine::Color(1.0f, 0.85f, 0.3f, 1.0f)
                          : shown_ == 0 ? engine::Color(0.95f, 0.45f, 0.45f, 1.0f)
                                        : engine::Color(0.85f, 0.85f, 0.9f, 1.0f);
        }
    }
    // A value that stands for "nothing shown yet". It must differ from every result type in use:
    // had it started at 0, a lost battle would look already shown and its title would stay empty.
    int32_t shown_ = -99;
};

// A caption of `key` left of a figure.
engine::Text* Caption(const std::string& name, engine::Transform* parent, const char* key, engine::Vector2 at,
                      engine::Vector2 size) {
    // The text is aligned to the right, so captions of different lengths all end at the same edge
    // beside their figures. RatingLabel, centred at x -150 and 360 wide, ends at x 30, and the
    // rating, aligned to the left, begins at x 110.
    engine::Text* caption = PutText(Label(name, parent), at, size, 34, engine::Color(0.75f, 0.8f, 0.9f, 1.0f),
                                    engine::TextAnchor::MiddleRight);
    caption->gameObject()->AddComponent<LocalizedText>()->SetKey(key);
    return caption;
}

// The hero detail a long press on a draw slot opens: a window over a veil that holds the battle's taps,
// with the hero's name along its top, its portrait with its attack type and its stars (drawn as the
// slots' stars are) at the left, its combat power, attack and health, each under its name, at the right,
// the two skill tabs over the chosen skill's title and text, and the close at the foot.
void HeroDetailUi(engine::GameObject& detail) {
    Place(&detail, {}, {1080.0f, 1920.0f});
    // The veil keeps its raycast target, unlike the window, the portrait and the attack type,
    // which give theirs up. A tap on any of these therefore falls through to the veil and stops
    // there instead of reaching the battle's controls.
    detail.AddComponent<engine::Image>()->color = engine::Color(0.02f, 0.03f, 0.06f, 0.75f);
    auto* screen = detail.AddComponent<PvpHeroDetailPanel>();
    engine::Transform* d = detail.transform();
    auto* window = Part<engine::Image>("Window", d);
    Place(window->gameObject(), {0.0f, 40.0f}, {940.0f, 1240.0f});
    window->color = engine::Color(0.1f, 0.11f, 0.16f, 0.98f);
    window->raycastTarget = false;
    screen->heroNameText = PutText(Label("Name", d), {0.0f, 570.0f}, {860.0f, 80.0f}, 44);
    screen->heroImage = Part<engine::Image>("Portrait", d);
    Place(screen->heroImage->gameObject(), {-230.0f, 330.0f}, {280.0f, 280.0f});
    screen->heroImage->raycastTarget = false;
    screen->attackTypeImage = Part<engine::Image>("AttackType", d);
    Place(screen->attackTypeImage->gameObject(), {-55.0f, 440.0f}, {60.0f, 60.0f});
    screen->attackTypeImage->raycastTarget = false;
    for (int32_t i = 0; i < 3; ++i) {
        // The stars stand at x -290, -230 and -170, so that the row is centred on the portrait
        // above it at x -230.
        engine::GameObject* star =
            content::pvp::StarMark(d, i, {-290.0f + 60.0f * static_cast<float>(i), 150.0f}, 44.0f);
        // The glyph's line is taller than the glyph: the mark's box is made as tall as the line.
        Place(star, {-290.0f + 60.0f * static_cast<float>(i), 150.0f}, {56.0f, 60.0f});
        screen->stars.emplace_back(star);
    }
    // Creates one named figure at the right and returns its text, to be stored in the screen's
    // field. It captures the transform by value and is used only while the screen is being built.
    const auto figure = [d](const char* name, const char* key, float y) {
        engine::Text* value = PutText(Label(name, d), {220.0f, y}, {400.0f, 100.0f}, 40);
        NameNumber(value, key, 28);
        return value;
    };
    screen->heroCpText = figure("CombatPower", "Caption_Combat", 420.0f);
    // The order is fixed by position: entry 0 is the attack and entry 1 the health.
    screen->statusTexts = {figure("AttackFigure", "Caption_Attack", 300.0f),
                           figure("HealthFigure", "Caption_HP", 180.0f)};
    const engine::Ref<PvpHeroDetailPanel> ref(screen);
    Captioned(ButtonOn("PassiveTab", d,
                       [ref] {
                           if (ref) ref->TouchPassiveButton();
                       },
                       {-200.0f, 30.0f}, {380.0f, 90.0f}),
              "Hero_Skill_Passive");
    Captioned(ButtonOn("ActiveTab", d,
                       [ref] {
                           if (ref) ref->TouchActiveButton();
                       },
                       {200.0f, 30.0f}, {380.0f, 90.0f}),
              "Caption_Active_Skill");
    // These buttons have no price line, so their captions are moved from the raised place
    // Captioned gives them to the centre and widened to fit the tab. The path "PassiveTab/Label"
    // depends on both names staying as they are.
    for (const char* tab : {"PassiveTab", "ActiveTab"}) {
        if (engine::Transform* label = d->Find(std::string(tab) + "/Label"))
            Place(label->gameObject(), {}, {360.0f, 80.0f});
    }
    screen->passiveTitleText = PutText(Label("SkillTitle", d), {0.0f, -70.0f}, {860.0f, 70.0f}, 38);
    screen->passiveDetailText = PutText(Label("SkillDetail", d), {0.0f, -290.0f}, {860.0f, 340.0f}, 32);
    // Aligned to the top of its box, so that a text of any length begins right under the title and
    // grows downwards.
    screen->passiveDetailText->alignment = engine::TextAnchor::UpperCenter;
    Captioned(ButtonOn("CloseButton", d,
                       [ref] {
                           if (ref) ref->ClosePanel();
                       },
                       {0.0f, -500.0f}, {360.0f, 100.0f}),
              "UI_Close");
    if (engine::Transform* label = d->Find("CloseButton/Label"))
        Place(label->gameObject(), {}, {340.0f, 80.0f});
}

// The end of the battle: the result panel (its animation starts the rating count), the exit button that
// the result's acceptance enables, and the connection-lost screen with its retry. The panel covers the
// field: the result in words over its picture, the nickname, the arena points with their change and the
// tier, the battle's time, the heroes by the stars they reached, and the captioned exit at its foot.
void ResultUi(PvpGameManager& manager, engine::Transform* parent) {
    // Built while active and hidden at the end, once the panel, title and animator have their
    // references. It hangs on `parent` and so does not depend on whether the battle interface is
    // shown.
    engine::GameObject* root = Place(Node("GameResultPanel", parent), {}, {1080.0f, 1920.0f});
    auto* veil = root->AddComponent<engine::Image>();
    veil->color = engine::Color(0.04f, 0.05f, 0.09f, 0.94f);
    auto* panel = root->AddComponent<PvpGameResultPanel>();
    engine::Transform* r = root->transform();
    panel->gameResultImage = Part<engine::Image>("Result", r);
    Place(panel->gameResultImage->gameObject(), {0.0f, 700.0f}, {200.0f, 200.0f});
    panel->gameResultImage->raycastTarget = false;
    // The sprites carry a name and nothing else. Their order, win, loss, draw, is the same as that
    // of the sound manager's result clips.
    for (const char* name : {"Victory", "Defeat", "Draw"}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        panel->resultSprites.push_back(std::move(sprite));
    }
    auto* title = root->AddComponent<PvpResultTitle>();
    title->panel = panel;
    title->text = PutText(Label("Title", r), {0.0f, 520.0f}, {1000.0f, 130.0f}, 84);
    // Gets no key here, because the result is not known yet; PvpResultTitle sets it when the
    // panel's type is first seen.
    title->title = title->text->gameObject()->AddComponent<LocalizedText>();
    panel->userNameText = PutText(Label("UserName", r), {0.0f, 400.0f}, {900.0f, 70.0f}, 44);
    panel->userTierImage = Part<engine::Image>("UserTier", r);
    Place(panel->userTierImage->gameObject(), {-380.0f, 280.0f}, {120.0f, 120.0f});
    panel->userTierImage->raycastTarget = false;
    Caption("RatingLabel", r, "PVP_Result_Points", {-150.0f, 280.0f}, {360.0f, 70.0f});
    panel->ratingText = PutText(Label("Rating", r), {200.0f, 280.0f}, {180.0f, 70.0f}, 48,
                                engine::Color::white, engine::TextAnchor::MiddleLeft);
    panel->getRatingText = PutText(Label("GetRating", r), {400.0f, 280.0f}, {200.0f, 70.0f}, 44,
                                   engine::Color(1.0f, 0.85f, 0.3f, 1.0f), engine::TextAnchor::MiddleLeft);
    Caption("PlayTimeLabel", r, "PVP_Result_Time", {-150.0f, 170.0f}, {360.0f, 70.0f});
    panel->playTimeText = PutText(Label("PlayTime", r), {250.0f, 170.0f}, {300.0f, 70.0f}, 44,
                                  engine::Color::white, engine::TextAnchor::MiddleLeft);
    panel->timeText = PutText(Label("Time", r), {0.0f, 100.0f}, {600.0f, 50.0f}, 30);
    // The heroes of the battle, in rows of eight, each with the stars it reached along its top.
    constexpr float kHero = 110.0f;
    // One slot for each of the 22 heroes, filled row by row. The remainder by 8 gives the column
    // and the whole-number division the row: hero 21 is in column 5 of row 2, at x -420 + 600 =
    // 180 and y -20 - 270 = -290. The last row holds six.
    for (int32_t hero = 0; hero < 22; ++hero) {
        const float x = -420.0f + 120.0f * static_cast<float>(hero % 8);
        const float y = -20.0f - 135.0f * static_cast<float>(hero / 8);
        engine::GameObject* slotObject =
            Place(Node("HeroSlot" + std::to_string(hero), r), {x, y}, {kHero, kHero});
        auto* slot = slotObject->AddComponent<PvpResultHeroSlot>();
        slot->heroImage = Part<engine::Image>("Portrait", slotObject->transform());
        Place(slot->heroImage->gameObject(), {}, {kHero, kHero});
        slot->heroImage->raycastTarget = false;
        // The stars stand at -30, 0 and 30 around the slot's centre, at y 62, just above the
        // portrait's upper edge at 55. The rows are 135 apart for slots 110 high to leave space
        // for them.
        for (int32_t i = 0; i < 3; ++i) {
            slot->stars.emplace_back(content::pvp::StarMark(
                slotObject->transform(), i, {-30.0f + 30.0f * static_cast<float>(i), 62.0f}, 28.0f));
        }
        // Hidden until the panel fills it in. The list still receives all 22 in hero order, so its
        // indices do not depend on which heroes took part.
        slotObject->SetActive(false);
        panel->resultSlots.emplace_back(slot);
    }
    engine::GameObject* damage = Node("DamageDetailPanel", r);
    damage->SetActive(false);
    panel->damageDetailPanel = damage;
    panel->damageDetailParent = damage->transform();
    panel->damageSlotTemplate = engine::Resources::LoadPrefab("PVP_UI/DamageDetailSlot");
    for (engine::Ref<engine::GameObject>* effect : {&panel->tierUpEffect, &panel->tierDownEffect}) {
        *effect = Node("TierEffect", r);
        (*effect)->SetActive(false);
    }
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(content::pvp::PvpResultController());
    panel->animator = animator;
    root->SetActive(false);
    manager.gameResultPanel = panel;
    const engine::Ref<PvpGameManager> hub(&manager);
    manager.gameResultExitButton = ButtonOn("ExitButton", r,
                                            [hub] {
                                                if (hub) hub->ExitStage();
                                            },
                                            {0.0f, -700.0f}, {520.0f, 130.0f});
    manager.gameResultExitButton->GetComponent<engine::Image>()->color =
        engine::Color(0.25f, 0.5f, 0.85f, 1.0f);
    // Written out instead of using Captioned, because this caption is centred and larger, at size
    // 40 against 28.
    PutText(Label("Label", manager.gameResultExitButton->transform()), {}, {500.0f, 110.0f}, 40)
        ->gameObject()
        ->AddComponent<LocalizedText>()
        ->SetKey("Stage_Result_Exit");
    manager.gameResultExitButton->interactable = false;
    // A child of `parent` and not of the result panel, so that it can be shown while the result
    // panel is still hidden. Its button starts disabled, like the exit button, and showing the
    // screen does not by itself make the retry pressable.
    engine::GameObject* recheck = Node("RecheckConnectPanel", parent);
    manager.recheckConnectPanel = recheck;
    manager.recheckConnectButton = ButtonOn("RetryButton", recheck->transform(), [hub] {
        if (hub) hub->RetryConnect();
    });
    manager.recheckConnectButton->interactable = false;
    recheck->SetActive(false);
}

// Makes the record of one side. The scene calls it twice under the same root, and apart from the
// node's name only `isMine` sets the two apart. The two effect nodes start hidden, and hit effects
// are parented to the record itself.
PvpPlayerInfo* Side(const char* name, bool isMine, engine::Transform* parent) {
    auto* side = Node(name, parent)->AddComponent<PvpPlayerInfo>();
    side->isMyCastle = isMine;
    side->hitTemplate = engine::Resources::LoadPrefab("PVP_Effect/CastleHit");
    engine::GameObject* skill = Node("CastleSkillEffect", side->transform());
    skill->SetActive(false);
    side->castleSkillEffect = skill;
    engine::GameObject* fall = Node("NexusDestroyEffect", side->transform());
    fall->SetActive(false);
    side->nexusDestoryEffect = fall;
    side->hitEffectParent = side->transform();
    return side;
}

PvpSoundManager* Sounds(engine::Transform* parent) {
    engine::GameObject* object = Node("PvpSoundManager", parent);
    auto* sounds = object->AddComponent<PvpSoundManager>();
    // Effects and hero voices have a source each, so that a voice line and an effect can play side
    // by side with settings of their own.
    sounds->fbxSource = object->AddComponent<engine::AudioSource>();
    sounds->heroVoice = object->AddComponent<engine::AudioSource>();
    auto clip = [](const std::string& name, float length) { return engine::AudioClip::Create(name, length); };
    // The attack and the hit clips are listed in the same order, sword, bow, magic, which is also
    // the order of the attack types on the upgrade buttons. A new kind has to go to the same place
    // in both lists.
    for (const char* name : {"Pvp_Attack_Sword", "Pvp_Attack_Bow", "Pvp_Attack_Magic"}) {
        sounds->heroAttackClips.push_back(clip(name, 0.4f));
    }
    for (const char* name : {"Pvp_Hit_Sword", "Pvp_Hit_Arrow", "Pvp_Hit_Magic"}) {
        sounds->heroDamagedClips.push_back(clip(name, 0.3f));
    }
    // The clip's index is the hero's number, 0 to 21, in both voice lists. The count matches the
    // 22 hero slots of the result panel, and a new hero needs an entry in each of these places.
    for (int32_t hero = 0; hero < 22; ++hero) {
        sounds->heroActiveVoiceClips.push_back(clip("Pvp_Active_Voice_" + std::to_string(hero), 1.2f));
        sounds->heroDeathVoiceClips.push_back(clip("Pvp_Death_Voice_" + std::to_string(hero), 1.0f));
    }
    for (int32_t i = 0; i < 4; ++i)
        sounds->heroActiveClips.push_back(clip("Pvp_Active_" + std::to_string(i), 0.8f));
    sounds->nexusHitClip = clip("Pvp_Nexus_Hit", 0.3f);
    sounds->nexusDestoryRedayClip = clip("Pvp_Nexus_Falling", 1.5f);
    sounds->nexusDestoryClip = clip("Pvp_Nexus_Destroy", 2.0f);
    sounds->nexusAttackClip = clip("Pvp_Nexus_Attack", 1.0f);
    sounds->starUpClip = clip("Pvp_Star_Up", 0.6f);
    sounds->levelUpClip = clip("Pvp_Level_Up", 0.8f);
    sounds->onDevilBuffClip = clip("Pvp_Buff_Open", 0.8f);
    sounds->selectDevilBuffClip = clip("Pvp_Buff_Select", 0.6f);
    // The position chooses the clip: win, loss, draw. The tier sounds below work the same way,
    // with the rise first and the fall second.
    sounds->gameResultClips = {clip("Pvp_Win", 3.0f), clip("Pvp_Lose", 3.0f), clip("Pvp_Draw", 3.0f)};
    sounds->gameStartUIClip = clip("Pvp_Start_Banner", 1.2f);
    sounds->tierChangeSound = {clip("Pvp_Tier_Up", 1.5f), clip("Pvp_Tier_Down", 1.5f)};
    return sounds;
}

}  // namespace

// Builds the whole scene in one pass, with the build scope held until the function returns. The
// order counts, as later parts take references from earlier ones: the records before the manager,
// the buff manager before the AI, the health bars before the castle texts, the buff detail screen
// before the pause panel. `makeManager` and `extras` may both be empty.
void BuildPvpBattleWith(const PvpManagerMaker& makeManager, const PvpSceneExtras& extras) {
    engine::Engine::BuildScope scope;
    engine::GameObject* canvas = engine::Canvas::CreateScreenCanvas("Canvas")->gameObject();
    engine::Transform* ui = canvas->transform();
    AddSceneServices(ui, false);

    engine::GameObject* world = engine::GameObject::Create("PvpField");
    BuildLane(world->transform());
    engine::GameObject* camObject = Node("PvpCam", world->transform());
    // The camera stands 16 up and 4 behind the lane's near end. Tilted down by 55 degrees, its
    // centre line meets the floor 16 / tan 55, about 11.2, further on, near z 5.2, so the view is
    // centred on the player's half of the lane.
    camObject->transform()->SetLocalPosition(Vector3(0.0f, 16.0f, -6.0f));
    camObject->transform()->SetLocalEulerAngles(Vector3(55.0f, 0.0f, 0.0f));
    auto* cam = camObject->AddComponent<engine::Camera>();

    // The side records before the manager, so that their rosters are built with their side known.
    engine::GameObject* root = engine::GameObject::Create("GameModeManager");
    root->AddComponent<GameModeManager>();
    PvpPlayerInfo* mine = Side("MyPlayerInfo", true, root->transform());
    PvpPlayerInfo* other = Side("OtherPlayerInfo", false, root->transform());
    Sounds(root->transform());
    // A caller can supply a manager of its own, made on `root`; with no maker the plain one is
    // added. The maker must not return null, since the result is used on the next line without a
    // test.
    PvpGameManager* manager = makeManager ? makeManager(*root) : root->AddComponent<PvpGameManager>();
    manager->myPlayerInfo = mine;
    manager->otherPlayerInfo = other;
    manager->emptyHeroTemplate = engine::Resources::LoadPrefab("PVP/EmptyHero");
    manager->deathEffectTemplate = engine::Resources::LoadPrefab("PVP_Effect/Death");
    manager->selectedHeroBuffEffect = engine::Resources::LoadPrefab("PVP_Skill/HeroBuff/SelectedHeroBuff");
    manager->heroBuff7Effect = engine::Resources::LoadPrefab("PVP_Skill/HeroBuff/HeroBuff7Effect");
    manager->arrowTemplate = engine::Resources::LoadPrefab("PVP/Arrow");
    manager->arrowTemplate_16 = engine::Resources::LoadPrefab("PVP/Arrow_16");
    manager->magicBallTemplate = engine::Resources::LoadPrefab("PVP/MagicBall");
    manager->magicBallTemplate_14 = engine::Resources::LoadPrefab("PVP/MagicBall_14");
    // The index in the array is the number the controller is made from, so the two cannot drift
    // apart.
    for (int32_t i = 0; i < 4; ++i) {
        manager->weaponAnimationControllers[static_cast<size_t>(i)] = content::pvp::PvpWeaponController(i);
    }
    manager->buffManager = Node("PvpBuffManager", root->transform())->AddComponent<PvpBuffManager>();
    auto* skills = Node("PvpSkillManager", root->transform())->AddComponent<PvpSkillManager>();
    skills->myPlayerInfo = mine;
    skills->otherPlayerInfo = other;
    // Pushed in id order, so that a skill's id is the index of its sprite. Skipping an id here
    // would shift the pictures of all the skills after it.
    for (int32_t id = 0; id < PvpSkillManager::kSkillCount; ++id) {
        skills->skillSprites.push_back(
            engine::Resources::Load<engine::Sprite>("PVP_UI/Skill/" + std::to_string(id)));
    }
    auto* ai = Node("PvpPlayerAI", root->transform())->AddComponent<PvpPlayerAI>();
    // Copied from the manager, so the buff manager has to exist by now. The AI, the skill manager
    // and the battle manager all work on the same two side records.
    ai->buffManager = manager->buffManager;
    ai->myPlayerInfo = mine;
    ai->otherPlayerInfo = other;
    manager->pvpPlayerAI = ai;

    // Health bars on the screen canvas.
    auto* bars = Node("PvpHpBarManager", ui)->AddComponent<PvpHpBarManager>();
    // The bars live on the screen canvas while the units stand in the field, so the bar manager
    // needs the field's camera to relate the one to the other.
    bars->cam = cam;
    bars->hpBarTemplate = engine::Resources::LoadPrefab("PVP_UI/HpBar");
    // The castles' bars hang on the canvas itself and not on the battle interface, so hiding that
    // interface does not hide them. Made before it, they are also drawn beneath it.
    bars->myCastleHpBarParent = Node("MyCastleHpBar", ui)->transform();
    bars->otherCastleHpBarParent = Node("OtherCastleHpBar", ui)->transform();
    manager->pvpHpBarManager = bars;

    // The battle interface, shown when the intro ends and hidden at the end.
    engine::GameObject* battleUi = Node("BattleUI", ui);
    battleUi->SetActive(false);
    manager->canvasPanels.emplace_back(battleUi);
    manager->endOffCanvasPanels.emplace_back(battleUi);
    manager->roundText = Label("RoundText", battleUi->transform(), "ROUND 1 / 30");
    EconomyUi(*manager, battleUi->transform());
    SpeedUi(*manager, battleUi->transform());
    // Hung on the canvas, because the battle interface is switched off when the battle ends and
    // would take a result panel inside it along.
    ResultUi(*manager, ui);
    manager->timerRectTransfom = Part<engine::RectTransform>("TimerBar", battleUi->transform());
    // The texts and fills are children of the bar parents the health bar manager holds, which is
    // why that manager has to be set up first.
    manager->myCastleHpText = Label("MyCastleHpText", bars->myCastleHpBarParent.get(), "50000");
    manager->otherCastleHpText = Label("OtherCastleHpText", bars->otherCastleHpBarParent.get(), "50000");
    // The castles' health, readable: the player's own at the foot of the lane, the opponent's at its head.
    Place(bars->myCastleHpBarParent->gameObject(), {0.0f, -820.0f}, {520.0f, 64.0f});
    Place(bars->otherCastleHpBarParent->gameObject(), {0.0f, 700.0f}, {520.0f, 64.0f});
    for (engine::Text* hp : {manager->myCastleHpText.get(), manager->otherCastleHpText.get()}) {
        Place(hp->gameObject(), {0.0f, 0.0f}, {520.0f, 64.0f});
        hp->fontSize = 36;
        hp->alignment = engine::TextAnchor::MiddleCenter;
    }
    manager->myCastleHpRect = Part<engine::RectTransform>("MyCastleHpFill", bars->myCastleHpBarParent.get());
    manager->otherCastleHpRect =
        Part<engine::RectTransform>("OtherCastleHpFill", bars->otherCastleHpBarParent.get());
    // The two players along the top, each name beside its tier, the player's own first; the round and its
    // clock under them.
    for (size_t i = 0; i < 2; ++i) {
        // The two halves are not mirrored: each side has its own numbers. The player's tier ends
        // at x -455 and the name begins at -450; the opponent's name ends at x 290 and the tier
        // begins at 295.
        const float x = i == 0 ? -300.0f : 160.0f;
        manager->playerNameTexts[i] = PutText(Label("PlayerName" + std::to_string(i), battleUi->transform()),
                                              {x, 900.0f}, {i == 0 ? 300.0f : 260.0f, 50.0f}, 30);
        manager->playerTierImages[i] =
            Part<engine::Image>("PlayerTier" + std::to_string(i), battleUi->transform());
        Place(manager->playerTierImages[i]->gameObject(), {i == 0 ? -480.0f : 320.0f, 900.0f},
              {50.0f, 50.0f});
        manager->playerTierImages[i]->raycastTarget = false;
    }
    PutText(manager->roundText.get(), {-360.0f, 830.0f}, {280.0f, 50.0f}, 32);
    // The bar starts with a width of 0, so none of it is seen until the manager, which holds its
    // rectangle, gives it a width.
    Place(manager->timerRectTransfom->gameObject(), {0.0f, 755.0f}, {0.0f, 25.0f});
    Paint(manager->timerRectTransfom->gameObject(), engine::Color(1.0f, 0.8f, 0.3f, 1.0f));
    // Makes a hidden child of the canvas. Components are added to these nodes while they are
    // already inactive, so their enabling waits until the node is shown, and by then the fields
    // set below are in place.
    auto banner = [ui](const char* name) {
        engine::GameObject* object = Node(name, ui);
        object->SetActive(false);
        return object;
    };
    engine::GameObject* vs = banner("StartVsUI");
    manager->startVsUI = vs;
    for (size_t i = 0; i < 2; ++i) {
        manager->startPlayerNameTexts[i] = Label("StartPlayerName" + std::to_string(i), vs->transform());
        manager->startPlayerTierImage[i] =
            Part<engine::Image>("StartPlayerTier" + std::to_string(i), vs->transform());
    }
    manager->finalRoundUI = banner("FinalRoundUI");
    manager->timeOutUI = banner("TimeOutUI");
    manager->gameResultDelayPanel = banner("GameResultDelayPanel");
    // The buff offers: two slots, each with the touch area its appearance opens ("Choice0", "Choice1").
    engine::GameObject* buffPanel = banner("BuffPanel");
    PvpBuffManager* buffs = manager->buffManager.get();
    buffs->buffPanel = buffPanel;
    // The animator sits on the buff manager's object and not on the panel, so hiding the panel
    // does not stop it.
    buffs->myAnimation = buffs->gameObject()->AddComponent<engine::Animator>();
    // With unscaled time the offer's animation keeps its pace when the game time is sped up, and
    // it runs on even when that time is stopped.
    buffs->myAnimation->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    buffs->myAnimation->SetRuntimeAnimatorController(content::pvp::PvpBuffPanelController());
    buffs->spriteAtlas = engine::Resources::Load<engine::SpriteAtlas>("PVP_UI/BuffIcons");
    for (size_t i = 0; i < 2; ++i) {
        buffs->buffEffects[i] = Node(i == 0 ? "DevilBuffEffect" : "HeroBuffEffect", buffPanel->transform());
        const std::string index = std::to_string(i);
        engine::GameObject* slotObject =
            Place(Node("Slot" + index, buffPanel->transform()),
                  engine::Vector2(i == 0 ? -220.0f : 220.0f, 0.0f), {400.0f, 600.0f});
        buffs->slotBackgroundImages.emplace_back(slotObject->AddComponent<engine::Image>());
        buffs->slotBackgroundImages.back()->color = engine::Color(0.16f, 0.19f, 0.28f, 1.0f);
        auto* slot = slotObject->AddComponent<PvpBuffSlot>();
        slot->buffManager = buffs;
        // A buff card: its name at the top, its picture (or the hero's portrait) in the middle, what it
        // does under it. The touch area over the card is clear, so that the card is what the player reads.
        slot->buffNameText =
            PutText(Label("Name", slotObject->transform()), {0.0f, 225.0f}, {380.0f, 110.0f}, 38);
        slot->buffImage = Part<engine::Image>("Icon", slotObject->transform());
        Place(slot->buffImage->gameObject(), {0.0f, 60.0f}, {180.0f, 180.0f});
        slot->buffImage->raycastTarget = false;
        engine::GameObject* portrait =
            Place(Node("HeroBuff", slotObject->transform()), {0.0f, 60.0f}, {180.0f, 180.0f});
        slot->heroBuffParent = portrait;
        slot->heroBuffImage = Part<engine::Image>("Portrait", portrait->transform());
        Place(slot->heroBuffImage->gameObject(), {}, {180.0f, 180.0f});
        slot->heroBuffImage->raycastTarget = false;
        slot->buffDetailText =
            PutText(Label("Detail", slotObject->transform()), {0.0f, -165.0f}, {370.0f, 250.0f}, 30);
        // The touch area is a child of the panel and not of its card, so position and size repeat
        // the card's and have to be changed with them.
        engine::Button* touch =
            Clear(ButtonOn("Choice" + index, buffPanel->transform(),
                           [slot = engine::Ref<PvpBuffSlot>(slot)] {
                               if (slot) slot->TouchBuffSlot();
                           },
                           engine::Vector2(i == 0 ? -220.0f : 220.0f, 0.0f), {400.0f, 600.0f}));
        // The slot keeps the touch area because, as a sibling, it is not found among the slot's
        // own children. It starts switched off, so the card cannot be chosen before it has
        // appeared.
        slot->touchArea = touch->gameObject();
        touch->gameObject()->SetActive(false);
        buffs->buffSlots[i] = slot;
    }
    // The chosen buffs of both sides, and their detail screen.
    for (size_t i = 0; i < 2; ++i) {
        // Each pass makes the player's and the opponent's button of the same number. Button 0
        // stands at x -460 and button 1 at x -350, at y -380 for the player and 560 for the
        // opponent. They start hidden, as no buff is chosen yet.
        for (const bool isMine : {true, false}) {
            const std::string name =
                std::string(isMine ? "MyBuffButton" : "OtherBuffButton") + std::to_string(i);
            // The player's chosen buffs left over the gold, the opponent's under its castle; each a dark
            // button with the buff's picture on it.
            const engine::Vector2 at(-460.0f + 110.0f * static_cast<float>(i), isMine ? -380.0f : 560.0f);
            engine::GameObject* object = Place(Node(name, battleUi->transform()), at, {100.0f, 100.0f});
            auto* button = object->AddComponent<PvpBuffButton>();
            engine::Button* touch = ButtonOn("Touch", object->transform(),
                                             [button = engine::Ref<PvpBuffButton>(button)] {
                                                 if (button) button->TouchDetailButton();
                                             },
                                             {}, {100.0f, 100.0f});
            touch->GetComponent<engine::Image>()->color = engine::Color(0.2f, 0.12f, 0.28f, 1.0f);
            button->buffImage = Part<engine::Image>("Icon", object->transform());
            Place(button->buffImage->gameObject(), {}, {80.0f, 80.0f});
            button->buffImage->raycastTarget = false;
            // The small portrait lies over the lower right corner of the picture: centred at 25,
            // -25 and 44 wide, it reaches to 47, just inside the button's half width of 50.
            engine::GameObject* portrait =
                Place(Node("HeroBuff", object->transform()), {25.0f, -25.0f}, {44.0f, 44.0f});
            button->heroBuffParent = portrait;
            button->heroBuffImae = Part<engine::Image>("Portrait", portrait->transform());
            Place(button->heroBuffImae->gameObject(), {}, {44.0f, 44.0f});
            button->heroBuffImae->raycastTarget = false;
            object->SetActive(false);
            (isMine ? manager->myBuffButtons : manager->otherBuffButtons)[i] = button;
        }
    }
    // The active battle skills of both sides: a row of icons each, animated in a skill's last second.
    for (const bool isMine : {true, false}) {
        engine::GameObject* row = Node(isMine ? "MySkillIcons" : "OtherSkillIcons", battleUi->transform());
        for (int32_t i = 0; i < 5; ++i) {
            auto* icon = Part<engine::Image>("Icon" + std::to_string(i), row->transform());
            auto* animation = icon->gameObject()->AddComponent<engine::Animator>();
            // The animator is disabled separately from hiding the icon, so that showing a skill
            // does not start its closing animation; that has to be enabled on its own.
            animation->SetEnabled(false);
            icon->gameObject()->SetActive(false);
            (isMine ? skills->skillBuffInfoImages : skills->skillBuffInfoImages2).emplace_back(icon);
            (isMine ? skills->skillBuffInfoAnimation : skills->skillBuffInfoAnimation2)
                .emplace_back(animation);
        }
    }
    engine::GameObject* skillDetail = banner("SkillDetailPanel");
    auto* skillDetailScreen = skillDetail->AddComponent<PvpSkillBuffDetailPanel>();
    skillDetailScreen->skillImage = Part<engine::Image>("Icon", skillDetail->transform());
    skillDetailScreen->skillCategoryImage = Part<engine::Image>("Category", skillDetail->transform());
    skillDetailScreen->skillNameText = Label("Name", skillDetail->transform());
    skillDetailScreen->skillDetailText = Label("Detail", skillDetail->transform());
    manager->skillDetailPanel = skillDetailScreen;
    // One detail screen serves two users, the battle manager and the pause panel, so it is built
    // before the pause panel that is given a reference to it.
    engine::GameObject* buffDetail = banner("BuffDetailPanel");
    auto* buffDetailScreen = buffDetail->AddComponent<PvpBuffDetailPanel>();
    buffDetailScreen->buffImage = Part<engine::Image>("Icon", buffDetail->transform());
    engine::GameObject* buffDetailPortrait = Node("HeroBuff", buffDetail->transform());
    buffDetailScreen->heroBuffParent = buffDetailPortrait;
    buffDetailScreen->heroBuffImage = Part<engine::Image>("Portrait", buffDetailPortrait->transform());
    buffDetailScreen->buffNameText = Label("Name", buffDetail->transform());
    buffDetailScreen->buffDetailText = Label("Detail", buffDetail->transform());
    ButtonOn("Close", buffDetail->transform(), [panel = engine::Ref<PvpBuffDetailPanel>(buffDetailScreen)] {
        if (panel) panel->ClosePanel();
    });
    manager->buffDetailPanel = buffDetailScreen;
    engine::GameObject* pause = banner("PausePanel");
    auto* pauseScreen = pause->AddComponent<PvpPausePanel>();
    pauseScreen->heroInfoParentRect = Node("Roster", pause->transform())->transform();
    pauseScreen->slotTemplate = engine::Resources::LoadPrefab("PVP_UI/PauseHeroSlot");
    pauseScreen->buffNameText = Label("BuffName", pause->transform());
    pauseScreen->heroBuffNameText = Label("HeroBuffName", pause->transform());
    pauseScreen->buffDetailPanel = buffDetailScreen;
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* object = Node("BuffButton" + std::to_string(i), pause->transform());
        auto* button = object->AddComponent<PvpBuffButton>();
        button->buffImage = Part<engine::Image>("Icon", object->transform());
        engine::GameObject* portrait = Node("HeroBuff", object->transform());
        button->heroBuffParent = portrait;
        button->heroBuffImae = Part<engine::Image>("Portrait", portrait->transform());
        // In the pause panel a tap goes to the panel with the button's number, and not to the
        // button's own TouchDetailButton as in the battle interface. `i` is copied into the
        // handler because it changes with each pass of the loop.
        ButtonOn("Touch", object->transform(), [screen = engine::Ref<PvpPausePanel>(pauseScreen), i] {
            if (screen) screen->OpenBuffDetailPanel(static_cast<int32_t>(i));
        });
        object->SetActive(false);
        pauseScreen->buffButtons[i] = button;
    }
    manager->pausePanel = pauseScreen;
    engine::GameObject* detail = banner("HeroDetailPanel");
    HeroDetailUi(*detail);
    // HeroDetailUi adds the screen component but returns nothing, so it is fetched from the object
    // afterwards.
    auto* detailScreen = detail->GetComponent<PvpHeroDetailPanel>();
    manager->detailPanel = detailScreen;
    manager->exitGamePanel = banner("ExitGamePanel");

    // The intro cut-scene: shown on the first frame, its signals cue the banner and its end.
    engine::GameObject* timeLine = banner("TimeLine");
    timeLine->AddComponent<PvpTimeLine>();
    timeLine->AddComponent<engine::PlayableDirector>()->SetPlayableAsset(IntroTimeline());
    manager->timeLine = timeLine;
    // Runs last, so a caller's additions find the manager with its references set and the whole
    // canvas built, and what they append to the canvas lies over the parts made here.
    if (extras) extras(*manager, *ui);
}

// Registers the PVP templates first, so that they are in place before the scene can be loaded. The
// builder only runs when the scene is loaded, with an empty maker and empty extras, which gives
// the plain battle.
void RegisterPvpBattleScene() {
    content::pvp::RegisterPvpTemplates();
    engine::RegisterScene("PVP_Stage", [] { BuildPvpBattleWith({}, {}); });
}

}  // namespace content::scenes
