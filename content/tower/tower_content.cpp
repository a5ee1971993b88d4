#include "content/tower/tower_content.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/enemies/framework_templates.h"
#include "content/scenes/number_names.h"
#include "content/stage/chapter_arena.h"
#include "content/stage/encount_stage_templates.h"
#include "content/stage/mode_panels.h"
#include "content/stage/offer_panels.h"
#include "content/stage/panel_parts.h"
#include "content/stage/room_description.h"
#include "content/stage/stage_templates.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/world_mark.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/modes/tower/move_stage_top.h"
#include "game/modes/tower/top_cat_merchant.h"
#include "game/modes/tower/top_game_manager.h"
#include "game/modes/tower/top_lightning_trap.h"
#include "game/modes/tower/top_path_game_manager.h"
#include "game/modes/tower/top_path_node.h"
#include "game/modes/tower/top_timer.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"

namespace content::tower {

namespace {

using engine::GameObject;
using engine::Vector3;

// Room slots stand 40 units apart along the climb; a room is 20 by 20.
constexpr float kSlotStep = 40.0f;
// The path map's rows: the first floor of a section, and the step between floors (a mark at its largest
// is 150 high).
constexpr float kPathFirstY = -600.0f;
constexpr float kPathStepY = 150.0f;

// A line of the path map, drawn from its start (its pivot) along its rotation; it takes no taps.
engine::RectTransform* PathLine(const std::string& name, engine::Transform* parent) {
    GameObject* line = GameObject::Create<engine::RectTransform>(name, parent);
    auto* rect = dynamic_cast<engine::RectTransform*>(line->transform());
    rect->SetPivot(engine::Vector2(0.0f, 0.5f));
    auto* picture = line->AddComponent<engine::Image>();
    picture->color = engine::Color(0.55f, 0.58f, 0.68f, 1.0f);
    picture->raycastTarget = false;
    return rect;
}

engine::BoxCollider* Box(const std::string& name, engine::Transform* parent, const Vector3& at,
                         const Vector3& size, bool trigger) {
    GameObject* made = GameObject::Create(name, parent);
    made->transform()->SetLocalPosition(at);
    auto* box = made->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

// A tower room: its floor, the side walls at the edges of what the follow camera shows at its sideways
// stop, and front and back walls leaving the 6-wide doorway that the room's up wall and down wall close.
// Without them the hero walked off a floorless room out of the camera's reach and seemed to vanish.
constexpr float kRoomHalfX = 8.0f;
constexpr float kRoomHalfZ = 10.5f;
constexpr float kDoorHalf = 3.0f;
constexpr float kWallHeight = 2.0f;

const stage::RoomDescription& TowerRoom() {
    static const stage::RoomDescription room = [] {
        stage::RoomDescription made;
        made.name = "TowerRoom";
        made.floorSize = engine::Vector2(2.0f * kRoomHalfX, 2.0f * kRoomHalfZ);
        const float h = kWallHeight * 0.5f;
        for (const float side : {-1.0f, 1.0f}) {
            made.walls.push_back({Vector3(side * (kRoomHalfX + 0.5f), h, 0.0f),
                                  Vector3(1.0f, kWallHeight, 2.0f * kRoomHalfZ + 1.0f)});
            const float piece = kRoomHalfX - kDoorHalf;
            const float middle = side * (kDoorHalf + piece * 0.5f);
            made.walls.push_back({Vector3(middle, h, kRoomHalfZ), Vector3(piece, kWallHeight, 0.5f)});
            made.walls.push_back(
                {Vector3(middle, h, -kRoomHalfZ - 0.25f), Vector3(piece, kWallHeight, 0.5f)});
        }
        return made;
    }();
    return room;
}

// The corridor from a room's doorway up to the next room's, as wide as the doorway.
const stage::RoomDescription& TowerCorridor() {
    static const stage::RoomDescription corridor = [] {
        stage::RoomDescription made;
        made.name = "TowerCorridor";
        const float length = kSlotStep - 2.0f * kRoomHalfZ;
        made.floorSize = engine::Vector2(2.0f * kDoorHalf, length);
        for (const float side : {-1.0f, 1.0f}) {
            made.walls.push_back({Vector3(side * (kDoorHalf + 0.5f), kWallHeight * 0.5f, 0.0f),
                                  Vector3(1.0f, kWallHeight, length)});
        }
        return made;
    }();
    return corridor;
}

}  // namespace

void BuildTowerArena(TopPathGameManager& game, UIManager& ui, engine::Transform* canvas) {
    GameObject* arena = GameObject::Create("TowerArena");
    for (int32_t slot = 0; slot < TopPathGameManager::kSlots; ++slot) {
        const Vector3 at(0.0f, 0.0f, kSlotStep * static_cast<float>(slot));
        game.towerMapPos[static_cast<size_t>(slot)] = at;
        GameObject* room = GameObject::Create("Slot" + std::to_string(slot), arena->transform());
        room->transform()->SetPosition(at);
        engine::Transform* r = room->transform();
        stage::BuildRoomGeometry(TowerRoom(), *room);
        if (slot + 1 < TopPathGameManager::kSlots) {
            GameObject* corridor = GameObject::Create("Corridor", r);
            corridor->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, kSlotStep * 0.5f));
            stage::BuildRoomGeometry(TowerCorridor(), *corridor);
        }
        auto* area = Box("CamArea", r, Vector3(0.0f, 0.0f, 0.0f), Vector3(20.0f, 1.0f, 20.0f), true);
        // Only its bounds count: switched off, it takes part in no contact and is not drawn as a zone.
        area->SetEnabled(false);
        game.towerCamAreas[static_cast<size_t>(slot)] = area;
        auto* entrance = Box("InPortal", r, Vector3(0.0f, 0.0f, -8.0f), Vector3(6.0f, 2.0f, 1.0f), true);
        entrance->gameObject()->AddComponent<MoveStageTop>()->type = 2;
        game.inPortals[static_cast<size_t>(slot)] = entrance;
        auto* exit = Box("OutPortal", r, Vector3(0.0f, 0.0f, 11.0f), Vector3(6.0f, 2.0f, 1.0f), true);
        exit->gameObject()->AddComponent<MoveStageTop>()->type = slot == 10 ? 3 : 0;
        game.outPortals[static_cast<size_t>(slot)] = exit;
        auto* up = Box("StageUpWall", r, Vector3(0.0f, 0.0f, 10.0f), Vector3(6.0f, 2.0f, 0.5f), false);
        stage::MarkAsWall(*up->gameObject());
        game.towerStageUpWalls[static_cast<size_t>(slot)] = up;
        auto* down = Box("DownWall", r, Vector3(0.0f, 0.0f, -10.5f), Vector3(6.0f, 2.0f, 0.5f), false);
        down->SetEnabled(false);
        stage::MarkAsWall(*down->gameObject());
        game.downWalls[static_cast<size_t>(slot)] = down;
        for (int32_t h = 0; h < 2; ++h) {
            auto* gate = Box("GateWall" + std::to_string(h), r, Vector3(h == 0 ? -3.5f : 3.5f, 0.0f, 11.0f),
                             Vector3(1.0f, 2.0f, 2.0f), false);
            gate->SetEnabled(false);
            stage::MarkAsWall(*gate->gameObject());
            game.towerGateWalls[static_cast<size_t>(2 * slot + h)] = gate;
        }
    }
    // A section's first floor starts with the hero just inside the room's doorway, below its entrance:
    // the first steps up into the room start the floor, as walking in from the corridor does.
    game.towerStartPos = game.towerMapPos[1] + Vector3(0.0f, 0.0f, -9.5f);
    // The spawn spots: a 3-wide grid of the room's middle, spots 2 to 13 the inner rows.
    for (int32_t s = 0; s < TopPathGameManager::kSpots; ++s)
        game.map21Pos[static_cast<size_t>(s)] =
            Vector3(-6.0f + 6.0f * static_cast<float>(s % 3), 0.0f, -6.0f + 2.0f * static_cast<float>(s / 3));
    game.expBall = engine::Resources::LoadPrefab("Stage/ExpBall");

    // What every battle arena has: the follow camera that the floors move, the ultimate button's pictures
    // and the health canvas with the hero's bar of the scene. The interface is built before the arena
    // here, so the canvas is moved below it, where a chapter arena puts it: the bars are drawn under the
    // panels and the sticks and never take their touches.
    stage::BuildFollowCam(game);
    game.ultimateImages = stage::UltimateImages();
    if (canvas) {
        HpCanvasManager* bars = stage::BuildHpCanvas(game, canvas);
        engine::Transform* hud = ui.transform();
        if (hud->parent() == canvas) bars->transform()->SetSiblingIndex(hud->GetSiblingIndex());
    }
    // On the path tower the HUD's goods figure counts the run's tower points: it says so over the figure,
    // in a box tall enough for both lines.
    if (!dynamic_cast<TopGameManager*>(&game) && ui.acquiredUserGoldText) {
        engine::Text* points = ui.acquiredUserGoldText.get();
        auto* box = points->gameObject()->GetComponent<engine::RectTransform>();
        if (box) box->SetSizeDelta(engine::Vector2(box->sizeDelta().x, 100.0f));
        content::scenes::NameNumber(points, stage::panel::kTowerPointsKey, 26);
    }
    game.trapPrefab = engine::Resources::LoadPrefab("Stage/Obstacle/Trap");
    game.encountStagePrefab = engine::Resources::LoadPrefab(stage::kEncountStagePath);
    if (auto* straight = dynamic_cast<TopGameManager*>(&game))
        straight->goldGoblinPrefab = engine::Resources::LoadPrefab(enemies::kGoldGoblinPath);

    // The run clock high on the interface, under the result, which covers it; and a lightning hazard of
    // the climb.
    GameObject* clock = GameObject::Create<engine::RectTransform>("TopTimer", canvas);
    auto* timer = clock->AddComponent<TopTimer>();
    timer->timerText = clock->AddComponent<engine::Text>();
    stage::panel::Label(timer->timerText.get(), {0.0f, 790.0f}, {400.0f, 60.0f}, 36);
    if (ui.gameResultPanel)
        clock->transform()->SetSiblingIndex(ui.gameResultPanel->transform()->GetSiblingIndex());
    game.topTimer = timer;
    // The tower's figures on the stage's result: the run's time under the rooms reached, the raid tokens
    // it brought over the rewards, and the new record's banner under the title.
    if (ui.gameResultPanel) {
        engine::Transform* result = ui.gameResultPanel->transform();
        game.resultTimeText =
            stage::panel::Label(stage::panel::Node("TowerTime", result)->AddComponent<engine::Text>(),
                                {0.0f, 170.0f}, {600.0f, 70.0f}, 48);
        engine::GameObject* token = stage::panel::Node("TowerTokens", result);
        auto* tokenRect = dynamic_cast<engine::RectTransform*>(token->transform());
        tokenRect->SetAnchoredPosition(engine::Vector2(0.0f, -60.0f));
        tokenRect->SetSizeDelta(engine::Vector2(400.0f, 90.0f));
        auto tokenSprite = std::make_shared<engine::Sprite>();
        // Named by the text key its caption reads.
        tokenSprite->name = "Honor_Token";
        stage::panel::Picture(stage::panel::Node("Icon", token->transform())->AddComponent<engine::Image>(),
                              {-120.0f, 0.0f}, {80.0f, 80.0f}, {1.0f, 1.0f, 1.0f, 1.0f})
            ->sprite = std::move(tokenSprite);
        game.resultTokenText =
            stage::panel::Label(stage::panel::Node("Count", token->transform())->AddComponent<engine::Text>(),
                                {60.0f, 0.0f}, {240.0f, 80.0f}, 44, engine::TextAnchor::MiddleLeft);
        engine::GameObject* record = stage::panel::Node("NewRecord", result, false);
        auto* recordRect = dynamic_cast<engine::RectTransform*>(record->transform());
        recordRect->SetAnchoredPosition(engine::Vector2(0.0f, 480.0f));
        recordRect->SetSizeDelta(engine::Vector2(760.0f, 90.0f));
        auto* band = record->AddComponent<engine::Image>();
        band->color = engine::Color(0.55f, 0.4f, 0.1f, 1.0f);
        band->raycastTarget = false;
        game.newRecordMedal = stage::panel::Picture(
            stage::panel::Node("Medal", record->transform())->AddComponent<engine::Image>(), {-320.0f, 0.0f},
            {70.0f, 70.0f}, {1.0f, 0.85f, 0.3f, 1.0f});
        game.newRecordText =
            stage::panel::Label(stage::panel::Node("Text", record->transform())->AddComponent<engine::Text>(),
                                {40.0f, 0.0f}, {620.0f, 80.0f}, 40);
        game.newRecordObject = record;
    }
    GameObject* lightning = GameObject::Create("TopLightningTrap", arena->transform());
    auto* trap = lightning->AddComponent<TopLightningTrap>();
    // Without art the warning is a red ring as wide as the strike's reach, and the strike a bolt of that
    // width: a hero who leaves the ring in time is not hit.
    GameObject* mark = GameObject::Create("WarningMark", lightning->transform());
    auto* ring = mark->AddComponent<engine::WorldMark>();
    ring->shape = engine::WorldMark::Shape::Ring;
    ring->radius = TopLightningTrap::kStrikeRange;
    ring->color = engine::Color(1.0f, 0.15f, 0.1f, 0.95f);
    mark->SetActive(false);
    trap->warningMark = mark;
    GameObject* strike = GameObject::Create("Lightning", lightning->transform());
    auto* bolt = strike->AddComponent<engine::WorldMark>();
    bolt->shape = engine::WorldMark::Shape::Column;
    bolt->radius = TopLightningTrap::kStrikeRange;
    bolt->height = 7.0f;
    bolt->color = engine::Color(1.0f, 0.95f, 0.35f, 1.0f);
    strike->SetActive(false);
    trap->lightningEffect = strike;

    // The prepared merchant room and its character; the panel lies on the interface.
    GameObject* merchantRoom = GameObject::Create("TopCatMerchantStage", arena->transform());
    merchantRoom->transform()->SetPosition(game.mapSpawnPos);
    game.catMerchantStageInfo = merchantRoom->AddComponent<StageInfo>();
    // The stage's interface has made the merchant's window already; a scene without one gets it here.
    GameObject* panel = ui.catMerchantPanel
                            ? ui.catMerchantPanel.get()
                            : GameObject::Create<engine::RectTransform>("CatMerchantPanel", canvas);
    panel->SetActive(false);
    ui.catMerchantPanel = panel;
    if (!panel->GetComponent<TopCatMerchant>()) stage::BuildMerchantWindow(*panel);

    // The prepared angel and devil rooms, parked until a node of their kind is entered.
    const auto prepared = [&game](const char* path) -> StageInfo* {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        GameObject* made =
            prefab ? engine::Instantiate(*prefab, game.mapSpawnPos, engine::Quaternion::identity) : nullptr;
        return made ? made->GetComponent<StageInfo>() : nullptr;
    };
    game.angelStageInfo = prepared(kTopAngelStagePath);
    game.devilStageInfo = prepared(kTopDevilStagePath);

    // The path map's panel over the whole screen, hidden until the map opens: its nodes lie on it, so
    // that they show and take taps only with the map, under the stage's skill choice.
    if (!ui.topPathPanel) {
        stage::BuildTopPathPanel(ui, canvas);
        if (engine::Transform* choice = canvas->Find("SkillSelectPanel"))
            ui.topPathPanel->transform()->SetSiblingIndex(choice->GetSiblingIndex());
    }
    // The path map's nodes: three columns of nine on the path panel, a column a path (its nodes zig-zag
    // about the column's x + 100), the floors 150 apart from the section's start up to its boss.
    engine::Transform* map = ui.topPathPanel->transform();
    engine::Ref<TopPathGameManager> g(&game);
    game.pathColumnX = {-400.0f, -100.0f, 200.0f};
    for (int32_t p = 0; p < 3; ++p) {
        for (int32_t j = 0; j < tower_rules::kPathLength; ++j) {
            GameObject* node = GameObject::Create<engine::RectTransform>(
                "PathNode" + std::to_string(p) + "_" + std::to_string(j), map);
            auto* n = node->AddComponent<TopPathNode>();
            n->myRectTransform = dynamic_cast<engine::RectTransform*>(node->transform());
            n->myRectTransform->SetAnchoredPosition(
                engine::Vector2(game.pathColumnX[static_cast<size_t>(p)] + 100.0f,
                                kPathFirstY + kPathStepY * static_cast<float>(j)));
            n->myRectTransform->SetSizeDelta(n->originSize);
            GameObject* mark = GameObject::Create<engine::RectTransform>("Mark", node->transform());
            n->backgroundImage = mark->AddComponent<engine::Image>();
            n->backgroundRectTransform = dynamic_cast<engine::RectTransform*>(mark->transform());
            n->backgroundRectTransform->SetSizeDelta(n->originSize);
            n->backgroundImage->raycastTarget = j == 0;
            // The line back to the previous floor starts at the foot of the mark and lies under it.
            n->myLineRectTransform = PathLine("Line", node->transform());
            n->myLineRectTransform->SetAnchoredPosition(engine::Vector2(0.0f, -45.0f));
            n->myLineRectTransform->transform()->SetAsFirstSibling();
            GameObject* tick = GameObject::Create<engine::RectTransform>("Clear", node->transform());
            tick->SetActive(false);
            n->clearImage = tick;
            if (j == 0) {
                n->myButton = node->AddComponent<engine::Button>();
                n->myButton->interactable = false;
                engine::Ref<TopPathNode> self(n);
                n->myButton->onClick.AddListener([self, p] {
                    if (self) self->TouchStartNode(p);
                });
                GameObject* effect =
                    GameObject::Create<engine::RectTransform>("StartEffect", node->transform());
                effect->SetActive(false);
                game.pathStartEffects[static_cast<size_t>(p)] = effect;
            }
            game.pathNodes[static_cast<size_t>(p)][static_cast<size_t>(j)] = n;
        }
        // Each path's line to the boss starts at the boss's place.
        engine::RectTransform* toBoss = PathLine("DesLine" + std::to_string(p), map);
        toBoss->SetAnchoredPosition(
            engine::Vector2(0.0f, kPathFirstY + kPathStepY * static_cast<float>(tower_rules::kPathLength)));
        toBoss->transform()->SetAsFirstSibling();
        game.pathDesLines[static_cast<size_t>(p)] = toBoss;
    }
    game.pathStartNode = dynamic_cast<engine::RectTransform*>(
        GameObject::Create<engine::RectTransform>("StartNode", map)->transform());
    game.pathStartNode->SetAnchoredPosition(engine::Vector2(0.0f, kPathFirstY - kPathStepY));
    game.pathDesNode = dynamic_cast<engine::RectTransform*>(
        GameObject::Create<engine::RectTransform>("BossNode", map)->transform());
    game.pathDesNode->SetAnchoredPosition(
        engine::Vector2(0.0f, kPathFirstY + kPathStepY * static_cast<float>(tower_rules::kPathLength)));
    game.currentPosEffect = dynamic_cast<engine::RectTransform*>(
        GameObject::Create<engine::RectTransform>("CurrentPos", map)->transform());
    GameObject* close = GameObject::Create<engine::RectTransform>("PathExitButton", map);
    auto* closeRect = dynamic_cast<engine::RectTransform*>(close->transform());
    closeRect->SetAnchoredPosition(engine::Vector2(400.0f, 840.0f));
    closeRect->SetSizeDelta(engine::Vector2(200.0f, 110.0f));
    close->AddComponent<engine::Image>()->color = engine::Color(0.25f, 0.5f, 0.85f, 1.0f);
    auto* closeLabel = stage::panel::Node("Label", close->transform())->AddComponent<engine::Text>();
    stage::panel::Label(closeLabel, {0.0f, 0.0f}, {190.0f, 100.0f}, 36)
        ->gameObject()
        ->AddComponent<LocalizedText>()
        ->SetKey("UI_Close");
    close->AddComponent<engine::Button>()->onClick.AddListener([] {
        if (UIManager::instance) UIManager::instance->OffTopPathPanel();
    });
    close->SetActive(false);
    game.pathExitButton = close;
    // The map button of the interface opens the panel for viewing.
    GameObject* open = GameObject::Create<engine::RectTransform>("TopPathButton", canvas);
    auto* openRect = dynamic_cast<engine::RectTransform*>(open->transform());
    openRect->SetAnchoredPosition(engine::Vector2(440.0f, 740.0f));
    openRect->SetSizeDelta(engine::Vector2(160.0f, 110.0f));
    auto mapPicture = std::make_shared<engine::Sprite>();
    mapPicture->name = "Tower Map";
    open->AddComponent<engine::Image>()->sprite = std::move(mapPicture);
    open->AddComponent<engine::Button>()->onClick.AddListener([g] {
        if (g) g->TouchOpenPath();
    });
    // Under the run's result: once the run has ended the map is no way on, and the result covers it.
    if (ui.gameResultPanel && ui.gameResultPanel->transform()->parent() == open->transform()->parent())
        open->transform()->SetSiblingIndex(ui.gameResultPanel->transform()->GetSiblingIndex());
    GameObject* cat = GameObject::Create("TopCatMerchant", arena->transform());
    cat->SetActive(false);
    auto* trigger = cat->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = Vector3(2.0f, 2.0f, 2.0f);
    auto* character = cat->AddComponent<TopCatMerchantCollider>();
    character->catMerchant = panel->GetComponent<TopCatMerchant>();
    character->boxCollider = trigger;
    game.catMerchant = character;
}

void BuildTowerRoomFigures(GameManager& game) {
    GameObject* angel = GameObject::Create("Angel");
    game.angel = angel->AddComponent<AngelCollider>();
    angel->SetActive(false);
    GameObject* devil = GameObject::Create("Devil");
    game.devil = devil->AddComponent<DevilCollider>();
    devil->SetActive(false);
}

void RegisterTowerTemplates() {
    // Rooms without enemies: the figure of the node stands in them, and their exit opens on entry.
    for (const char* path : {kTopAngelStagePath, kTopDevilStagePath}) {
        engine::RegisterTemplate(path, [](GameObject& root) {
            auto* room = root.AddComponent<StageInfo>();
            room->size = 1;
            room->monsterParent = GameObject::Create("Monsters", root.transform());
        });
    }
}

}  // namespace content::tower
