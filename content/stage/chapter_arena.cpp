/*
 * Builds the chapter's playing field and the battle screen parts tied to it, and stores every
 * piece in GameManager's arrays for the run to use. BuildChapterArena does the whole job: prefabs
 * and looks for all chapters, then two arena halves with their gates, then the offers and the
 * camera, and last, if there is a canvas, the arrows, room strip, fade, health bars and item
 * notices. BuildArenaView is the small alternative with just the camera, ultimate images and bars.
 * FitArenaUnderHud adjusts what either has built, so it has to come after them. Many arrays are
 * flat and found by computed indices, so the order in which they are filled matters.
 */
#include "content/stage/chapter_arena.h"

#include <memory>
#include <string>

#include "content/hero/hero_templates.h"
#include "content/stage/gate_arrow.h"
#include "content/stage/room_description.h"
#include "content/stage/stage_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/ui/arrow_shape.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/battle_core/stage_info.h"
#include "game/hero/player_hp_bar.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/run/move_stage.h"
#include "game/stage/ui/acquired_item_slot.h"
#include "game/stage/ui/hp_canvas_manager.h"

namespace content::stage {

namespace {

using engine::Vector3;

// Where the arena halves stand: slot 0 (the angel room) far along z, slot 1 at the origin.
const Vector3 kSlotOrigin[2] = {Vector3(0.0f, 0.0f, 68.0f), Vector3(0.0f, 0.0f, 0.0f)};

// `at` is a world position, set after the box has its parent, so callers add the slot's origin
// themselves. Under the half at z = 68, a box given z = 68 + 10 stands at 78; as a local position
// the same value would put it at 146.
engine::BoxCollider* MakeBox(const std::string& name, engine::Transform* parent, const Vector3& at,
                             const Vector3& size, bool trigger, bool enabled) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    box->SetEnabled(enabled);
    return box;
}

// The gate leaves and the direction arrows all run on GateController's states, so a change to that
// controller affects both.
engine::Animator* MakeAnimator(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(GateController());
    return animator;
}

template <typename T>
T* MakeUi(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::RectTransform>(name, parent)->AddComponent<T>();
}

// The material carries nothing but its name, which is what tells one chapter's look from
// another's.
std::shared_ptr<engine::Material> Named(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

std::shared_ptr<engine::Sprite> Sprite(const char* name) {
    return engine::Sprite::Create(name, 64.0f, 64.0f, "StageUI");
}

}  // namespace

// Each call makes a new camera object and points game.mainCam at it, so BuildArenaView and
// BuildHpCanvas first test whether one is there. The lens is not added here: BuildHpCanvas finds
// or adds it.
FollowCam* BuildFollowCam(GameManager& game) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    game.mainCam = camera->AddComponent<FollowCam>();
    return game.mainCam.get();
}

HpCanvasManager* BuildArenaView(GameManager& game, engine::Transform* canvas, engine::Transform* under) {
    if (!game.mainCam) BuildFollowCam(game);
    // Images that are already set are kept.
    if (game.ultimateImages.empty()) game.ultimateImages = UltimateImages();
    HpCanvasManager* bars = BuildHpCanvas(game, canvas);
    // A sibling index has meaning only among children of one parent, hence the test. The bars take
    // the index of `under` and push it one place on: with `under` at 2, the bars end at 2 and
    // `under` at 3, so it is drawn over them. Otherwise the bars stay last.
    if (under && under->parent() == canvas) bars->transform()->SetSiblingIndex(under->GetSiblingIndex());
    return bars;
}

// Keeps the battlefield and its bars below a strip of `stripHeight` units at the top of a screen
// 1920 high. Both have to shrink by the same amount, or the bars would no longer float over their
// owners. It may be called again with another height, since each value is set and not added to.
void FitArenaUnderHud(GameManager& game, float stripHeight) {
    // A strip of 192 gives 1 - 192 / 1920 = 0.9, so the camera draws into the lower nine tenths of
    // the screen.
    const float view = 1.0f - stripHeight / 1920.0f;
    // The lens is there only once BuildHpCanvas has run; without it this part is skipped.
    if (game.mainCam && game.mainCam->mainCam)
        game.mainCam->mainCam->SetRect(engine::Rect(0.0f, 0.0f, 1.0f, view));
    HpCanvasManager* bars = game.hpCanvasManager.get();
    auto* rect = bars ? dynamic_cast<engine::RectTransform*>(bars->transform()) : nullptr;
    if (!rect) return;
    // The offsets below are measured from the anchors, so the anchors go to the canvas's corners
    // first. The zero and -stripHeight then mean flush at the bottom and stripHeight short of the
    // top.
    rect->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
    rect->SetOffsetMin(engine::Vector2(0.0f, 0.0f));
    rect->SetOffsetMax(engine::Vector2(0.0f, -stripHeight));
    // The mask cuts off bars that would reach into the strip. The test keeps a second call from
    // adding another one.
    if (!bars->gameObject()->GetComponent<engine::RectMask2D>())
        bars->gameObject()->AddComponent<engine::RectMask2D>();
}

std::vector<std::shared_ptr<engine::Sprite>> UltimateImages() {
    return {Sprite("SwordUltimate"),    Sprite("AxeUltimate"),  Sprite("BowUltimate"),
            Sprite("CrossbowUltimate"), Sprite("WandUltimate"), Sprite("StaffUltimate")};
}

// Ties the bars, the camera and the lens together: the bars need the lens to place themselves on
// the screen, and the follow camera gets the same one. A camera that already exists is reused.
HpCanvasManager* BuildHpCanvas(GameManager& game, engine::Transform* canvas) {
    auto* bars = engine::GameObject::Create<engine::RectTransform>("HpCanvas", canvas)
                     ->AddComponent<HpCanvasManager>();
    game.hpCanvasManager = bars;
    bars->hpBarPrefab = engine::Resources::LoadPrefab("UI/EnemyHpBar");
    // The follow camera is the scene's view; the bars float over their owners as it sees them.
    if (!game.mainCam) BuildFollowCam(game);
    engine::GameObject* camera = game.mainCam->gameObject();
    // The lens is looked for before it is added, so a camera that has one keeps it and its
    // settings.
    engine::Camera* lens = camera->GetComponent<engine::Camera>();
    if (!lens) lens = camera->AddComponent<engine::Camera>();
    bars->cam = lens;
    game.mainCam->mainCam = lens;
    // The hero's bar of the scene: the run hands it to the hero and shows it when the hero enters.
    engine::GameObject* heroBar =
        engine::GameObject::Create<engine::RectTransform>("PlayerHpBar", bars->transform());
    bars->playerHpBar = content::hero::BuildPlayerHpBar(*heroBar);
    heroBar->SetActive(false);
    return bars;
}

void BuildChapterArena(GameManager& game, engine::Transform* canvas, int32_t chapterIdx) {
    // An index out of range is clamped to the nearest chapter: -3 becomes 0 and 12 becomes 7.
    const int32_t c = chapterIdx < 0 ? 0 : (chapterIdx > 7 ? 7 : chapterIdx);
    // Both halves are built from this one room; the other chapters' rooms give only their gate
    // positions below.
    const RoomDescription& room = ChapterRoom(c);
    const float gateZ = room.gate.center.z;

    game.blankStagePrefab = engine::Resources::LoadPrefab("Stage/BlankStage");
    game.expBall = engine::Resources::LoadPrefab("Stage/ExpBall");
    game.healingBall = engine::Resources::LoadPrefab("Stage/HealingBall");
    game.dropItemBoxPrefab = engine::Resources::LoadPrefab("Stage/DropItemBox");
    game.eliteEffect = engine::Resources::LoadPrefab("Stage/EliteEffect");
    game.ch4SnowTrap = engine::Resources::LoadPrefab("Stage/Ch4SnowTrap");
    // Cleared first so that the 16 entries start at index 0. Chapter c and slot s are at 2c + s:
    // chapter 3, slot 1 is entry 7.
    game.chapterGatePos.clear();
    for (int32_t chapter = 0; chapter < 8; ++chapter) {
        for (int32_t s = 0; s < 2; ++s) {
            game.chapterGatePos.push_back(kSlotOrigin[s] +
                                          Vector3(0.0f, 0.0f, ChapterRoom(chapter).gate.center.z));
        }
    }

    // Each chapter's looks: two floor materials, the gate's normal and boss looks, the gate stands', the
    // temple's, and the two decorations of its arena halves.
    for (int32_t chapter = 0; chapter < 8; ++chapter) {
        // Chapters count from 0 in the code but from 1 in the names, so chapter 0 is "Ch1".
        const std::string ch = "Ch" + std::to_string(chapter + 1);
        // These lists are appended to, so their indices hold only if they start empty. There are
        // two floors for each chapter: chapter 2 has entries 4 and 5. The gate, stand and temple
        // lists get one entry a chapter.
        game.chapterMapMaterialArr.push_back(Named(ch + "_Floor0"));
        game.chapterMapMaterialArr.push_back(Named(ch + "_Floor1"));
        game.ChapterGateMaterialsArr.push_back({{Named(ch + "_Gate")}});
        game.ChapterGateBossMaterialsArr.push_back({{Named(ch + "_BossGate")}});
        game.chapterMapGateStandMaterialArr.push_back(Named(ch + "_GateStand"));
        game.templeMaterialArr.push_back(Named(ch + "_Temple"));
        for (int32_t s = 0; s < 2; ++s) {
            // The decorations also lie at 2 * chapter + s: entry 5 is chapter 2, half 1, named
            // "Stage/Decoration/Ch3_1".
            game.chapterDecoArr.push_back(
                engine::Resources::LoadPrefab("Stage/Decoration/" + ch + "_" + std::to_string(s)));
        }
    }
    game.templeMeshRenderer = engine::GameObject::Create("Temple")->AddComponent<engine::MeshRenderer>();

    for (int32_t s = 0; s < 2; ++s) {
        const Vector3 origin = kSlotOrigin[s];
        engine::GameObject* half = engine::GameObject::Create("ChapterMap" + std::to_string(s));
        // The half is moved to its place before anything is built under it, so what is later
        // placed by world position is not carried off by the move.
        half->transform()->SetPosition(origin);
        BuildRoomGeometry(room, *half);
        game.chapterMapArr[static_cast<size_t>(s)] = half;
        for (int32_t f = 0; f < 2; ++f) {
            engine::GameObject* floor =
                engine::GameObject::Create("FloorMesh" + std::to_string(f), half->transform());
            // The floor renderers of both halves share one list: floor f of half s is entry 2s +
            // f.
            game.chapterMapReandererArr.emplace_back(floor->AddComponent<engine::MeshRenderer>());
        }
        game.mapPos[static_cast<size_t>(s)] = origin;
        // The hero starts 2 units inside the edge opposite the gate. With a floor 20 deep that is
        // z = -8 in slot 1 and z = 68 - 8 = 60 in slot 0.
        game.startPos[static_cast<size_t>(s)] = origin + Vector3(0.0f, 0.0f, -room.floorSize.y / 2.0f + 2.0f);

        // The gate: its trigger zone beyond the opening, two leaves and the direction arrow.
        engine::GameObject* gate = engine::GameObject::Create("Gate" + std::to_string(s), half->transform());
        gate->transform()->SetPosition(origin + Vector3(0.0f, 0.0f, gateZ));
        game.chapterMapGate[static_cast<size_t>(s)] = gate;
        // Slot 0 holds the small angel room, whose room box ends at the opening (10.5 from its centre):
        // its zone lies in the opening, so the hero reaches it without leaving the box.
        const float zoneZ = s == 0 ? gateZ - 0.5f : gateZ + 1.0f;
        engine::BoxCollider* zone =
            MakeBox("GateZone", gate->transform(), origin + Vector3(0.0f, 1.0f, zoneZ),
                    Vector3(room.gate.size.x, 2.0f, 1.0f), true, true);
        // MoveStage shares the object with the trigger box, so it is the one told when something
        // enters the zone.
        zone->gameObject()->AddComponent<MoveStage>();
        for (int32_t h = 0; h < 2; ++h) {
            engine::Animator* leaf = MakeAnimator("GateLeaf" + std::to_string(h), gate->transform());
            // The leaves, their meshes and the gate walls are all indexed 2s + h: the second leaf
            // of slot 1 is entry 3. The three arrays must stay in step.
            game.gateAnimators[static_cast<size_t>(2 * s + h)] = leaf;
            game.gateMeshes[static_cast<size_t>(2 * s + h)] =
                leaf->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
            engine::GameObject* stand =
                engine::GameObject::Create("GateStand" + std::to_string(h), gate->transform());
            game.chapterMapGateStandMeshArr.emplace_back(stand->AddComponent<engine::MeshRenderer>());
            // The walls stand at x = -2 and 2 and are 1 wide, which leaves a passage 3 wide
            // between them, from -1.5 to 1.5. They reach from gateZ to gateZ + 3, past the trigger
            // zone. They are solid but start disabled.
            game.gateWalls[static_cast<size_t>(2 * s + h)] =
                MakeBox("GateWall" + std::to_string(h), gate->transform(),
                        origin + Vector3(h == 0 ? -2.0f : 2.0f, 1.0f, gateZ + 1.5f),
                        Vector3(1.0f, 2.0f, 3.0f), false, false);
            MarkAsWall(*game.gateWalls[static_cast<size_t>(2 * s + h)]->gameObject());
        }
        game.arrowAnimators[static_cast<size_t>(s)] = MakeAnimator("Arrow", gate->transform());
        // This wall fills the opening itself and starts enabled, so the gate is shut from the
        // beginning; it has to be switched off before the hero can reach the zone beyond.
        game.stageUpWalls[static_cast<size_t>(s)] =
            MakeBox("StageUpWall", half->transform(), origin + room.gate.center, room.gate.size, false, true);
        MarkAsWall(*game.stageUpWalls[static_cast<size_t>(s)]->gameObject());
        // The camera's area has the size of the floor and is 10 high, from y = 0 to 10. It is a
        // disabled trigger, so it blocks and reports nothing and serves just as a box to read
        // bounds from.
        game.camAreas[static_cast<size_t>(s)] =
            MakeBox("CamArea", half->transform(), origin + Vector3(0.0f, 5.0f, 0.0f),
                    Vector3(room.floorSize.x, 10.0f, room.floorSize.y), true, false);
    }

    // The angel room: no enemies, in slot 0.
    engine::GameObject* angelRoom =
        engine::GameObject::Create("AngelStage", game.chapterMapArr[0]->transform());
    // The room hangs under the first half, so it exists once, whatever the chapter.
    auto* angelStage = angelRoom->AddComponent<StageInfo>();
    angelStage->size = 0;
    game.angelStageInfo = angelStage;

    // The angel, the devil, the roulette and the summoning effect are made once, outside both
    // halves, and start inactive, so switching a half off does not touch them.
    engine::GameObject* angel = engine::GameObject::Create("Angel");
    game.angel = angel->AddComponent<AngelCollider>();
    angel->SetActive(false);
    engine::GameObject* devil = engine::GameObject::Create("Devil");
    game.devil = devil->AddComponent<DevilCollider>();
    devil->SetActive(false);
    engine::GameObject* roulette = engine::GameObject::Create("RouletteBox");
    game.rouletteBox = roulette->AddComponent<RouletteBoxCollider>();
    roulette->SetActive(false);
    engine::GameObject* summon = engine::GameObject::Create("PlayerSummonsEffect");
    summon->SetActive(false);
    game.playerSummonsEffet = summon;
    BuildFollowCam(game);

    // Only entries 6 and 7 are set here; the other colours keep the values they have.
    game.colors[6] = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    game.colors[7] = engine::Color(1.0f, 0.2f, 0.2f, 1.0f);
    // Filled before the canvas part, which takes arrowSprites[0] for both arrows.
    game.arrowSprites = {Sprite("Arrow"), Sprite("BossArrow")};
    game.stageSprites = {Sprite("StageMarker"), Sprite("AngelMarker"), Sprite("BossMarker")};
    game.stageBackgroundSprites = {Sprite("CurrentBackground"), Sprite("AheadBackground"),
                                   Sprite("AngelBackground"), Sprite("BossBackground"),
                                   Sprite("BehindBackground")};
    game.ultimateImages = UltimateImages();

    // Without a canvas the work ends here: the field, gates and camera are ready, while the
    // arrows, strip, fade, bars and notices are not built.
    if (!canvas) return;
    // Each gate's arrow toward it, drawn as an arrow over the battlefield's top only while its gate is
    // open: one at a time, as one gate is open at a time.
    for (int32_t s = 0; s < 2; ++s) {
        engine::Image* arrow = MakeUi<engine::Image>("ArrowImage", canvas);
        arrow->sprite = game.arrowSprites[0];
        arrow->raycastTarget = false;
        // Just the image is disabled and not the object, because GateArrow sits on the same object
        // and would stop with it.
        arrow->SetEnabled(false);
        arrow->gameObject()->AddComponent<engine::ArrowShape>();
        auto* rect = static_cast<engine::RectTransform*>(arrow->transform());
        rect->SetAnchoredPosition(engine::Vector2(0.0f, GateArrow::kHighest));
        rect->SetSizeDelta(engine::Vector2(90.0f, 90.0f));
        auto* follow = arrow->gameObject()->AddComponent<GateArrow>();
        follow->image = arrow;
        // The arrow on the canvas follows the animator made under the gate of the same slot, so
        // the gates must be built before this loop.
        follow->animator = game.arrowAnimators[static_cast<size_t>(s)];
        follow->gate = game.chapterMapGate[static_cast<size_t>(s)]
                           ? game.chapterMapGate[static_cast<size_t>(s)]->transform()
                           : nullptr;
        game.arrowImages[static_cast<size_t>(s)] = arrow;
    }
    engine::GameObject* strip = engine::GameObject::Create<engine::RectTransform>("StageUIPanel", canvas);
    strip->SetActive(false);
    game.stageUIPanel = strip;
    // The room strip on the top row, between the pause button and the run's gold: the room in play in
    // the middle cell (larger), the two before it on its left and the two ahead on its right, each cell
    // with its number or its mark (angel, boss).
    auto place = [](engine::Component* part, engine::Vector2 at, engine::Vector2 size) {
        auto* rect = static_cast<engine::RectTransform*>(part->transform());
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
    };
    static_cast<engine::RectTransform*>(strip->transform())
        ->SetAnchoredPosition(engine::Vector2(-120.0f, 880.0f));
    for (size_t i = 0; i < 5; ++i) {
        // The cells are centred on the third one: i = 0 gives x = -180, i = 2 gives 0 and i = 4
        // gives 180.
        const engine::Vector2 at(90.0f * (static_cast<float>(i) - 2.0f), 0.0f);
        // Cells 90 apart leave 90 - 38 - 38 = 14 between two small ones and 90 - 48 - 38 = 4
        // beside the large one, so the middle cell has little room left to grow.
        const float side = i == 2 ? 96.0f : 76.0f;
        engine::Image* background =
            MakeUi<engine::Image>("StageBackground" + std::to_string(i), strip->transform());
        place(background, at, {side, side});
        background->raycastTarget = false;
        game.stageBackgroundImages[i] = background;
        // The marker comes after the background and the number after both, so each lies over the
        // one before. The marker is 60% of its cell, 57.6 in the middle and 45.6 elsewhere, so the
        // background shows around it.
        engine::Image* marker = MakeUi<engine::Image>("StageImage" + std::to_string(i), strip->transform());
        place(marker, at, {side * 0.6f, side * 0.6f});
        marker->raycastTarget = false;
        game.stageImages[i] = marker;
        engine::Text* number = MakeUi<engine::Text>("StageText" + std::to_string(i), strip->transform());
        place(number, at, {side, side});
        number->fontSize = i == 2 ? 44 : 34;
        number->fontStyle = engine::FontStyle::Bold;
        number->alignment = engine::TextAnchor::MiddleCenter;
        number->raycastTarget = false;
        game.stageTexts[i] = number;
    }
    // The room change fades the whole screen to black and back.
    engine::GameObject* fade = engine::GameObject::Create<engine::RectTransform>("FadePanel", canvas);
    static_cast<engine::RectTransform*>(fade->transform())->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    game.fadePanelImage = fade->AddComponent<engine::Image>();
    // The veil starts fully transparent as well as inactive, so activating it does not flash black
    // before the fade begins.
    game.fadePanelImage->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // Only a veil: the hero is held still by the room change itself, and the stick keeps its finger.
    game.fadePanelImage->raycastTarget = false;
    fade->SetActive(false);
    game.fadePanel = fade;
    // Called after BuildFollowCam, so the bars use the camera made above and no second one
    // appears.
    BuildHpCanvas(game, canvas);

    engine::GameObject* slots =
        engine::GameObject::Create<engine::RectTransform>("AcquiredItemSlots", canvas);
    game.acquiredItemSlotParent = static_cast<engine::RectTransform*>(slots->transform());
    // Each notice is a background and a slot that are siblings, not parent and child, so each has
    // to be shown and moved by itself. The background starts inactive.
    for (size_t i = 0; i < 5; ++i) {
        engine::GameObject* background =
            engine::GameObject::Create<engine::RectTransform>("SlotBackground", slots->transform());
        background->SetActive(false);
        game.acquiredItemSlotBackground[i] = background;
        engine::GameObject* slot =
            engine::GameObject::Create<engine::RectTransform>("Slot" + std::to_string(i), slots->transform());
        game.acquiredItemSlots[i] = slot->AddComponent<AcquiredItemSlot>();
        game.acquiredItemSlotRTs[i] = static_cast<engine::RectTransform*>(slot->transform());
        // A column of notices low on the screen's left edge, under the battlefield's middle (they take no
        // touches, so the stick below them still does).
        game.acquiredItemSlotPos[i] = engine::Vector2(-380.0f, -420.0f - 80.0f * static_cast<float>(i));
        static_cast<engine::RectTransform*>(slot->transform())->SetSizeDelta(engine::Vector2(300.0f, 80.0f));
    }
}

}  // namespace content::stage
