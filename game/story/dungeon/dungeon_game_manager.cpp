/*
 * Runs a dungeon of rooms laid out on a node map. Awake borrows the hero's record, builds the map
 * and enemy pools, spawns the hero and opens the start room. Walking through a door or picking a
 * cleared node starts a coroutine that fades to black, changes the current node and fades back. An
 * uncleared node gets a room built by its type, and IsClearStage opens the doors once enemies and
 * experience balls are gone. gameState decides which steps may run, and currentStageInfo is the
 * room they share. The boss node adds story panels and may earn a skin.
 */
#include "game/story/dungeon/dungeon_game_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/account/record/original_player_info.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_side_story.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/enemies/framework/split.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/ui/acquired_item_slot.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/dungeon/hero_mesh_manager.h"
#include "game/story/dungeon/sub_story_manager.h"

namespace {

constexpr int32_t kMainMusic = 97;
constexpr int32_t kBossMusic = 96;
// The hero is moved here, 50 units behind the origin, while a boss story plays;
// MoveToNextStageCoroutine and StartSubStoryMiddle both rely on it.
const engine::Vector3 kStoryEndPos(0.0f, 0.0f, -50.0f);
const engine::Vector3 kOriginPos(0.0f, 0.0f, 3.0f);

void Trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

void SetCollider(const engine::Ref<engine::BoxCollider>& collider, bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Music(int32_t number) {
    if (SoundManager::instance) SoundManager::instance->ChangeBGMClip(number);
}

}  // namespace

// Null when no mode manager exists or no dungeon is registered. Awake fills the entry and
// OnDestroy empties it, so a caller has to test the result.
DungeonGameManager* DungeonGameManager::Current() {
    return GameModeManager::instance ? GameModeManager::instance->dungeonGameManager.get() : nullptr;
}

// ---- set-up ----

void DungeonGameManager::Awake() {
    GameModeManager* modes = GameModeManager::instance;
    if (modes) {
        // The same object goes into both entries: gameManager serves code shared by the modes,
        // such as the UIManager's mode lookup, and dungeonGameManager serves Current().
        modes->gameManager = this;
        modes->dungeonGameManager = this;
        modes->gameMode = GameMode::Dungeon;
    }
    engine::Application::SetTargetFrameRate(60);
    clearNodeCount = 0;

    BorrowRecord();
    if (modes && modes->originalPlayerInfo) modes->originalPlayerInfo->Init_Dungeon();

    map21Check.fill(0);
    // One empty slot for each enemy entry. EnemyPrefab fills a slot on first use and lengthens the
    // list for an id beyond it, so this size is just a start.
    enemyPrefabCache_.assign(DataManager::instance ? DataManager::instance->enemyInfo.size() : 0, nullptr);
    // The map comes before OpenDoorsOfStart, which asks for the current node and does nothing
    // without one. A failure to load the layouts is kept in loadError, and Start then ends the
    // loading with an error.
    InitPath();
    MakeEnemyPools();
    SpawnHero();
    // The hero's health is drawn by the scene's bar over it, as in every battle.
    HandPlayerHpBar();
    gameState = GameState::Loading;
    if (SoundManager::instance) SoundManager::instance->ClearEnemyBullet();
    OpenDoorsOfStart();
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = player ? player->Hero(kHero) : nullptr;
    // A negative heroSkin, or no record at all, gives marker 0; skin 0 and above give marker 1.
    // The map and the mini map use the same marker.
    const size_t marker = hero && hero->heroSkin >= 0 ? 1 : 0;
    for (const auto& image : mapHeroImages) {
        if (image) image->sprite = dungeonMapHeroSprite[marker];
    }
    if (miniMapHeroImage) miniMapHeroImage->sprite = dungeonMapHeroSprite[marker];
    if (mapHeroHolder) mapHeroHolder->SetAsLastSibling();
    map.UpdateMiniMap();
    isFirstResult = true;
}

void DungeonGameManager::Start() {
    for (size_t i = 0; i < acquiredItemSlotRTs.size(); ++i) {
        if (!acquiredItemSlotRTs[i]) continue;
        const float halfWidth = UIManager::instance && UIManager::instance->canvasRT
                                    ? UIManager::instance->canvasRT->rect().width * 0.5f
                                    : 0.0f;
        // The rows start at minus half the canvas width and go down in steps of 100: row 0 at 590,
        // row 1 at 490, row 2 at 390. A missing slot still uses up its row.
        acquiredItemSlotRTs[i]->SetAnchoredPosition(
            engine::Vector2(-halfWidth, 590.0f - 100.0f * static_cast<float>(i)));
    }
    isOption_focus = true;
    if (ScenesManager* scenes = ScenesManager::instance) {
        if (!loadError.empty())
            scenes->StartEndLoadingError();
        else
            scenes->StartEndLoading();
    }
}

// The record is restored here too, because the object can go without passing through
// ExitChapter_Dungeon. After that exit RestoreHero can run a second time and has to cope with it.
void DungeonGameManager::OnDestroy() {
    RestoreRecord();
    GameModeManager* modes = GameModeManager::instance;
    // The entry is cleared only if it still points at this object, so a dungeon that registered
    // itself in the meantime stays reachable through Current().
    if (modes && modes->dungeonGameManager.get() == this) modes->dungeonGameManager = nullptr;
}

void DungeonGameManager::BorrowRecord() {
    BorrowHero(PlayerInfo::instance, kHero, 3, 5);
}

void DungeonGameManager::RestoreRecord() {
    RestoreHero(PlayerInfo::instance, kHero);
}

void DungeonGameManager::InitPath() {
    layouts = DungeonLayouts::Load();
    if (!layouts.ok()) {
        loadError = layouts.error;
        return;
    }
    map.nodeTemplate = dungeonNodePrefab;
    // The map's callbacks hold this reference and test it on each call, so a request that arrives
    // after the manager is gone does nothing. They are assigned before map.InitPath, so they are
    // in place while the map is built.
    engine::Ref<DungeonGameManager> self(this);
    map.atlas = [self](int32_t idx) { return self ? self->GetSpriteFromAtlas(idx) : nullptr; };
    map.onMoveRequest = [self](int32_t x, int32_t y) {
        if (self) self->MoveToSelectedNode(x, y);
    };
    map.InitPath(layouts, dungeonMapParent ? dungeonMapParent.get() : transform(),
                 miniMapParent ? miniMapParent.get() : nullptr);
}

// An index below zero or past the list gives a null sprite instead of a read outside the array, so
// the map may ask without checking first.
std::shared_ptr<engine::Sprite> DungeonGameManager::GetSpriteFromAtlas(int32_t spriteIdx) const {
    if (spriteIdx < 0 || static_cast<size_t>(spriteIdx) >= dungeonNodeAtlas.size()) return nullptr;
    return dungeonNodeAtlas[static_cast<size_t>(spriteIdx)];
}

// Splits the design data into two pools by enemyDungeonDifficulty: entries with 0 from enemyInfo
// are for normal rooms, entries with 1 from enemyBossInfo for boss rooms. The room builders cope
// with an empty pool.
void DungeonGameManager::MakeEnemyPools() {
    const DataManager* data = DataManager::instance;
    if (!data) return;
    for (const auto& [key, info] : data->enemyInfo) {
        if (info.enemyDungeonDifficulty == 0) canSpawnEnemyIdxList.push_back(info.enemyIdx);
    }
    for (const auto& [key, info] : data->enemyBossInfo) {
        if (info.enemyDungeonDifficulty == 1) canSpawnBossIdxList.push_back(info.enemyIdx);
    }
    const int32_t count = static_cast<int32_t>(canSpawnBossIdxList.size());
    // With one boss there is nothing to reorder, and with none the swaps below would index an
    // empty list.
    if (count < 2) return;
    // Sixty random swaps mix the order but neither lose nor double an entry. BuildBossRoom then
    // walks the list from the front with bossSpawnIdx, so the bosses come in a random order
    // without drawing one entry twice.
    for (int32_t i = 0; i < 60; ++i) {
        const int32_t a = engine::Random::Range(0, count);
        const int32_t b = engine::Random::Range(0, count);
        std::swap(canSpawnBossIdxList[static_cast<size_t>(a)], canSpawnBossIdxList[static_cast<size_t>(b)]);
    }
}

void DungeonGameManager::SpawnHero() {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("Dungeon/Dungeon_Hero_8");
    // The dungeon's own hero is tried first, then the stage's. If neither loads, hero and
    // playerController stay unset, which is why later steps test them.
    if (!prefab) prefab = engine::Resources::LoadPrefab("Stage/HeroPrefab/" + std::to_string(kHero));
    heroPrefab = prefab;
    if (!prefab) return;
    hero = engine::Instantiate(*prefab, engine::Vector3(0.0f, 0.0f, 9.0f), engine::Quaternion::identity);
    playerController = hero->GetComponent<PlayerController>();
    heroMeshManager = hero->GetComponentInChildren<HeroMeshManager>(true);
    if (playerController && joystick) playerController->joyStick = joystick;
    if (levelHeroImage) levelHeroImage->sprite = AtlasManager::Find(6, kHero);
    if (ultimateImages.size() > 4) {
        if (UIManager* ui = UIManager::instance; ui && ui->ultimateBackgroundImgae)
            ui->ultimateBackgroundImgae->sprite = ultimateImages[4];
    }
}

// ---- doors ----

void DungeonGameManager::SetWalls(int32_t dir, bool open) {
    // A direction has one door wall and two gate walls, switched in opposite senses: direction 3
    // uses door wall 3 and gate walls 6 and 7. The value is not checked here, so it must lie in 0
    // to 3.
    SetCollider(doorUpWalls[static_cast<size_t>(dir)], !open);
    SetCollider(doorGateWalls[static_cast<size_t>(2 * dir)], open);
    SetCollider(doorGateWalls[static_cast<size_t>(2 * dir + 1)], open);
}

void DungeonGameManager::OpenDoorsOfStart() {
    DungeonNode* start = CurrentNode();
    if (!start) return;
    // The start room counts as cleared at once, without adding to clearNodeCount. The loop below
    // also sets the arrows and blocks, which PrepareDoors does for the rooms entered later.
    start->SetClearNode();
    for (int32_t d = 0; d < 4; ++d) {
        if (!start->GetHasPath(d)) continue;
        if (doorArrowImages[static_cast<size_t>(d)])
            doorArrowImages[static_cast<size_t>(d)]->color = colors[6];
        Show(portalBlocks[static_cast<size_t>(d)], false);
        Show(portalEffects[static_cast<size_t>(d)], true);
        Trigger(doorArrowAnimators[static_cast<size_t>(d)], "Clear");
        SetWalls(d, true);
    }
}

// Leaves portalBlocks alone, because PrepareDoors has already taken away the blocks of existing
// doors on arrival. Sides without a path keep their block and their shut walls.
void DungeonGameManager::OpenDoors(const DungeonNode& node) {
    for (int32_t d = 0; d < 4; ++d) {
        if (!node.GetHasPath(d)) continue;
        Show(portalEffects[static_cast<size_t>(d)], true);
        Trigger(doorArrowAnimators[static_cast<size_t>(d)], "Clear");
        SetWalls(d, true);
    }
}

void DungeonGameManager::OpenGate() {
    DungeonNode* node = CurrentNode();
    if (!node) return;
    // The boss node has no way on, so opening its gate means ending the run.
    if (node->nodeType == 1) {
        EndGame(true);
        return;
    }
    OpenDoors(*node);
}

// Sets how the doors look while their walls are still shut; OpenDoors unlocks them once the room
// is clear.
void DungeonGameManager::PrepareDoors(const DungeonNode& node) {
    for (int32_t d = 0; d < 4; ++d) {
        if (!node.GetHasPath(d)) {
            Show(portalBlocks[static_cast<size_t>(d)], true);
            continue;
        }
        Show(portalBlocks[static_cast<size_t>(d)], false);
        const DungeonNode* behind = map.Neighbour(node, d);
        // A door with the boss node behind it gets another arrow sprite and colour, so the player
        // can tell where it leads. CloseDoors takes the mark off again.
        if (behind && behind->nodeType == 1) {
            if (engine::Image* arrow = doorArrowImages[static_cast<size_t>(d)].get()) {
                if (arrowSprites.size() > 1) arrow->sprite = arrowSprites[1];
                arrow->color = colors[7];
            }
        }
    }
}

// Undoes what the left room showed, so it needs that room's node and not the next one.
void DungeonGameManager::CloseDoors(const DungeonNode& left) {
    for (int32_t d = 0; d < 4; ++d) {
        if (!left.GetHasPath(d)) continue;
        Show(portalBlocks[static_cast<size_t>(d)], true);
        Show(portalEffects[static_cast<size_t>(d)], false);
        Trigger(doorArrowAnimators[static_cast<size_t>(d)], "Reset");
    }
    // This loop covers all four sides, with or without a path, so that no open wall or boss mark
    // carries over into the next room.
    for (int32_t d = 0; d < 4; ++d) {
        SetWalls(d, false);
        if (engine::Image* arrow = doorArrowImages[static_cast<size_t>(d)].get()) {
            if (!arrowSprites.empty()) arrow->sprite = arrowSprites[0];
            arrow->color = colors[6];
        }
    }
}

bool DungeonGameManager::IsOnBossNode() const {
    const DungeonNode* node = CurrentNode();
    return node && node->nodeType == 1;
}

// ---- the map panel ----

void DungeonGameManager::OnDungeonMap() {
    // Start is the state of a room still being fought, and the map cannot be opened in it.
    if (gameState == GameState::Start) return;
    isOnDungeonMap = true;
    if (mapHeroHolder && CurrentNode()) {
        // The marker becomes a child of the current node and its offset is zeroed, so it sits on
        // that node wherever the map has drawn it.
        mapHeroHolder->SetParent(CurrentNode()->transform(), false);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(mapHeroHolder.get()))
            rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    map.RedrawAll();
    Show(dungeonMapPanel, true);
}

void DungeonGameManager::OffDungeonMap() {
    isOnDungeonMap = false;
    Show(dungeonMapPanel, false);
}

void DungeonGameManager::MoveToSelectedNode(int32_t x, int32_t y) {
    // A jump needs a cleared room, no other jump under way and a node other than the boss's.
    // isTouchMove is tested beside gameState because MapMoveCoroutine reaches Clear while it is
    // still fading back.
    if (gameState != GameState::Clear || isTouchMove || !canTouchMove || IsOnBossNode()) return;
    DungeonNode* target = map.NodeAt(x, y);
    // Only a cleared node can be picked, so a jump cannot skip a fight, and MapMoveCoroutine can
    // count on having no room to build.
    if (!target || target == CurrentNode() || !target->isClear) return;
    calcIdxX = x;
    calcIdxY = y;
    StopCoroutine(move_);
    move_ = StartCoroutine(MapMoveCoroutine());
}

// ---- room changes ----

void DungeonGameManager::MoveToNextStage(int32_t _dirIdx) {
    // The direction indexes the door arrays and start positions later, so values outside 0 to 3
    // stop here. The state test drops a second door touch while a room change is running.
    if (_dirIdx < 0 || _dirIdx > 3 || gameState == GameState::MoveNextStage) return;
    // A door the hero's node does not have (or one into no room) leads nowhere.
    DungeonNode* node = CurrentNode();
    if (!node || !node->GetHasPath(_dirIdx) || !map.Neighbour(*node, _dirIdx)) return;
    dirIdx = _dirIdx;
    playerHitCount = 0;
    // Both kinds of move share move_, so starting one stops the other and two fades cannot work on
    // the panel together.
    StopCoroutine(move_);
    move_ = StartCoroutine(MoveToNextStageCoroutine());
}

// Takes away movement, target and drag in one place, so the hero goes into the fade standing
// still. It does not give movement back; the coroutines do that after FadeOut.
void DungeonGameManager::StopHero() {
    if (playerController) {
        playerController->canMove = false;
        playerController->target = nullptr;
    }
    if (PlayerStatus::instance) PlayerStatus::instance->SetPlayerIdle();
    if (playerController) playerController->PlayerAnimControl();
    if (joystick) joystick->EndDrag();
}

// Alpha rises by 2 a second, so the screen is black after about half a second; at 60 frames a
// second one step is about 0.033. The last step passes 1, hence the clamp. The panel stays active
// and black until FadeOut has run.
engine::Routine DungeonGameManager::FadeIn() {
    if (fadePanel) fadePanel->SetActive(true);
    float alpha = 0.0f;
    if (fadePanelImage) fadePanelImage->color = engine::Color(fadeColor.r, fadeColor.g, fadeColor.b, 0.0f);
    while (alpha <= 1.0f) {
        alpha += 2.0f * engine::Time::deltaTime();
        if (fadePanelImage)
            fadePanelImage->color =
                engine::Color(fadeColor.r, fadeColor.g, fadeColor.b, std::min(alpha, 1.0f));
        co_await engine::NextFrame{};
    }
    if (fadePanelImage) fadePanelImage->color = engine::Color(fadeColor.r, fadeColor.g, fadeColor.b, 1.0f);
}

// Falls by 3 a second, which takes about a third of a second, and clamps the last step at 0 before
// the panel is switched off.
engine::Routine DungeonGameManager::FadeOut() {
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        alpha -= 3.0f * engine::Time::deltaTime();
        if (fadePanelImage)
            fadePanelImage->color =
                engine::Color(fadeColor.r, fadeColor.g, fadeColor.b, std::max(alpha, 0.0f));
        co_await engine::NextFrame{};
    }
    if (fadePanel) fadePanel->SetActive(false);
}

// Takes CurrentNode() as the room being left, so it has to run before SetCurrentNode moves on.
void DungeonGameManager::LeaveRoom(int32_t) {
    if (DungeonNode* left = CurrentNode()) {
        CloseDoors(*left);
        if (left->nodeType == 2) Show(dungeonRandomBox, false);
    }
    // The angel's room is left where it is; another room goes back to mapSpawnPos and is hidden,
    // not destroyed.
    if (StageInfo* room = currentStageInfo.get(); room && room != angelStageInfo.get()) {
        room->transform()->SetPosition(mapSpawnPos);
        room->gameObject()->SetActive(false);
    }
}

// The changes the player should not see lie between FadeIn and FadeOut. Their order matters: the
// left room is put away while its node is still current, then the node changes, its doors are
// prepared and its room is built.
engine::Routine DungeonGameManager::MoveToNextStageCoroutine() {
    gameState = GameState::MoveNextStage;
    OffDungeonMap();
    StopHero();
    co_await FadeIn();

    PutAwayLeftRoom(0);
    engine::Ref<DungeonNode> node(CurrentNode() ? map.Neighbour(*CurrentNode(), dirIdx) : nullptr);
    if (!node) co_return;
    map.SetCurrentNode(node.get());
    PrepareDoors(*node);
    // Balls left from the last room must not hold this one up, since IsClearStage waits for the
    // count to reach zero.
    expBallCount = 0;
    if (node->isClear) {
        Music(kMainMusic);
        // A room already cleared is not built again: IsClearStage finds isClear set and just opens
        // the doors.
        IsClearStage();
    } else {
        BuildRoomOf(*node);
        CountPendingBalls();
        if (StageInfo* room = currentStageInfo.get()) {
            if (room != angelStageInfo.get()) room->transform()->SetPosition(mapPos[1]);
            if (playerController) playerController->FindTarget();
            // During a boss story the room stays hidden; UIManager::OffStoryPanel_Dungeon shows it
            // when the panel for index 1 or 2 closes.
            if (!isOnStory) room->gameObject()->SetActive(true);
        }
        if (mainCam && camAreas[1]) mainCam->SetCamArea(camAreas[1].get());
        // The room's enemies walk its navigation mesh, made while the screen is black.
        engine::NavMesh::BuildFromScene();
    }
    if (playerController) {
        // Entries 0 to 3 place the hero by the door that was used; entry 4 is for jumps on the
        // map.
        const engine::Vector3 at = isOnStory ? kStoryEndPos : dungeonStartPos[static_cast<size_t>(dirIdx)];
        playerController->MovePlayerNextStage(at);
    }
    map.UpdateMiniMap();
    co_await engine::WaitForSeconds{0.1f};

    if (SkillManager::instance) SkillManager::instance->OnElementalTrail();
    co_await FadeOut();
    // The fight starts after the fade and just in an uncleared room; IsClearStage has already
    // dealt with a cleared one. The node is tested again because frames have passed since it was
    // found.
    if (node && !node->isClear) gameState = GameState::Start;
    if (PlayerStatus::instance) PlayerStatus::instance->ResetAttackCount18();
    if (playerController) playerController->canMove = true;
    // A room whose enemies have no template holds nobody to kill: it is clear on arrival.
    if (gameState == GameState::Start && currentStageInfo && !isOnStory && node && node->nodeType != 6 &&
        node->nodeType != 7) {
        // Types 6 and 7 are kept out of this check: they hold the angel and the devil, not enemies
        // to kill, and could otherwise count as cleared on entry.
        StageInfo* room = currentStageInfo.get();
        if (room->livingEnemyCount <= 0 && !room->HasLivingEnemy() && expBallCount <= 0) IsClearStage();
    }
}

// Moves between cleared rooms, so it prepares the doors and lets IsClearStage open them but builds
// nothing.
engine::Routine DungeonGameManager::MapMoveCoroutine() {
    isTouchMove = true;
    OffDungeonMap();
    gameState = GameState::MoveNextStage;
    StopHero();
    co_await FadeIn();

    PutAwayLeftRoom(0);
    if (DungeonNode* node = map.NodeAt(calcIdxX, calcIdxY)) {
        map.SetCurrentNode(node);
        PrepareDoors(*node);
        expBallCount = 0;
        IsClearStage();
    }
    if (playerController) playerController->MovePlayerNextStage(dungeonStartPos[4]);
    if (playerSummonsEffet && hero) {
        // Read after MovePlayerNextStage, so the effect lands where the hero now stands, at a
        // fixed height of 0.04. It is switched off here and on again after the wait, so that it
        // can start afresh on each jump.
        const engine::Vector3 at = hero->transform()->position();
        playerSummonsEffet->transform()->SetPosition(engine::Vector3(at.x, 0.04f, at.z));
        playerSummonsEffet->SetActive(false);
    }
    map.UpdateMiniMap();
    co_await engine::WaitForSeconds{0.1f};
    Show(playerSummonsEffet, true);
    Music(kMainMusic);

    if (SkillManager::instance) SkillManager::instance->OnElementalTrail();
    co_await FadeOut();
    if (PlayerStatus::instance) PlayerStatus::instance->ResetAttackCount18();
    if (playerController) playerController->canMove = true;
    isTouchMove = false;
}

// Picks the builder by nodeType and leaves the result in currentStageInfo, which
// MoveToNextStageCoroutine then places and shows. Types not listed become normal rooms.
void DungeonGameManager::BuildRoomOf(DungeonNode& node) {
    switch (node.nodeType) {
        case 1:
            BuildBossNode();
            Music(kBossMusic);
            break;
        case 2:
        case 4:
            // Chooses the music itself, as it may end up with a normal room when no boss is
            // available.
            BuildBossRoom();
            break;
        case 5:
            InstantiateStage(true);
            if (hpCanvasManager && currentStageInfo) hpCanvasManager->SetEnemyHpBar(*currentStageInfo);
            Music(kMainMusic);
            break;
        case 6:
            isAngelStage = true;
            // The angel's and devil's rooms are kept and reused, so just the figure is moved into
            // place; no enemies are spawned for them.
            currentStageInfo = angelStageInfo;
            if (angel) {
                angel->transform()->SetPosition(mapPos[1]);
                angel->gameObject()->SetActive(true);
            }
            break;
        case 7:
            currentStageInfo = devilStageInfo;
            if (devil) {
                devil->transform()->SetPosition(mapPos[1]);
                devil->gameObject()->SetActive(true);
            }
            break;
        default:
            InstantiateStage(false);
            if (hpCanvasManager && currentStageInfo) hpCanvasManager->SetEnemyHpBar(*currentStageInfo);
            Music(kMainMusic);
            break;
    }
}

// Loads a room whose enemies are already part of its prefab. It is made at mapSpawnPos and has to
// be moved into place afterwards. A missing prefab gives null, so callers must test the result.
StageInfo* DungeonGameManager::BuildFixedRoom(const char* path) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::Instantiate(*prefab, mapSpawnPos, engine::Quaternion::identity);
    StageInfo* room = made->GetComponent<StageInfo>();
    if (!room) room = made->AddComponent<StageInfo>();
    for (EnemyStatus* enemy : made->GetComponentsInChildren<EnemyStatus>(true)) room->AddEnemy(enemy);
    // The count has to match the list, since IsClearStage waits for it to fall to zero.
    room->livingEnemyCount = static_cast<int32_t>(room->enemyList.size());
    room->stageIdx = 0;
    room->size = 1;
    return room;
}

// Takes enemy 0 as the boss and hands its maxHp to the bar, so that value must be final before the
// call.
void DungeonGameManager::ShowBossBar(const StageInfo& room) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    ui->OffPlayerLevelUI();
    if (!room.enemyList.empty() && room.enemyList[0]) ui->OnBossHpBar(room.enemyList[0]->maxHp);
}

void DungeonGameManager::BuildBossNode() {
    StageInfo* room = BuildFixedRoom("Dungeon/Dungeon_Boss_0_Start");
    if (!room) return;
    currentStageInfo = room;
    bossNodeStartStage = room;
    room->gameObject()->SetActive(false);
    ShowBossBar(*room);
    // Set before the builder returns, because MoveToNextStageCoroutine reads it next to keep the
    // room hidden and to send the hero to kStoryEndPos.
    isOnStory = true;
    if (UIManager::instance) UIManager::instance->OnStoryPanel_Dungeon(1);
}

void DungeonGameManager::BuildBossRoom() {
    const bool listed = bossSpawnIdx >= 0 && bossSpawnIdx < static_cast<int32_t>(canSpawnBossIdxList.size());
    // Past the end of the list the id becomes 0, which lies outside 1 to 40 and so leads to the
    // normal room below.
    const int32_t b = listed ? canSpawnBossIdxList[static_cast<size_t>(bossSpawnIdx)] : 0;
    StageInfo* room = nullptr;
    if (b >= 1 && b <= 40) {
        ++bossSpawnIdx;
        // Five bosses share a path. Id 12 gives 11 / 5 = 2 and 11 % 5 + 1 = 2, so the room is
        // mapPathArr[2] with "Boss2"; id 40 gives mapPathArr[7] with "Boss5".
        const std::string path =
            mapPathArr[static_cast<size_t>((b - 1) / 5)] + "Boss" + std::to_string((b - 1) % 5 + 1);
        room = BuildFixedRoom(path.c_str());
    }
    if (!room) {
        // No boss left in the list (or no room for it): the node is fought as a normal room.
        InstantiateStage(false);
        if (hpCanvasManager && currentStageInfo) hpCanvasManager->SetEnemyHpBar(*currentStageInfo);
        Music(kMainMusic);
        return;
    }
    currentStageInfo = room;
    if (!room->enemyList.empty() && room->enemyList[0]) {
        EnemyStatus* boss = EnemyStatus::Of(room->enemyList[0].get());
        boss->damage = kEnemyDamage;
        boss->maxHp = kBossRoomHp;
        boss->currentHp = kBossRoomHp;
    }
    // Comes after the new health is written, as the bar takes its full value from maxHp.
    ShowBossBar(*room);
    if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(*room);
    Music(kBossMusic);
}

// Ids start at 1, so id 1 is kept in slot 0. A loaded template is reused for later enemies of its
// kind; a load that fails leaves the slot null and is tried again on the next call.
const engine::Prefab* DungeonGameManager::EnemyPrefab(int32_t id) {
    if (id < 1) return nullptr;
    const size_t slot = static_cast<size_t>(id - 1);
    if (slot >= enemyPrefabCache_.size()) enemyPrefabCache_.resize(slot + 1, nullptr);
    if (!enemyPrefabCache_[slot])
        enemyPrefabCache_[slot] = engine::Resources::LoadPrefab("Stage/Enemy/" + std::to_string(id));
    return enemyPrefabCache_[slot];
}

// Builds a room in a fixed order: enemies take their spots, obstacles fill some of the rest, and
// then the living are counted. SpawnEnemy and SetObstacles work on tempStageInfo, but
// SetEnemyStatusFactor reads currentStageInfo, so that has to be set just before it.
void DungeonGameManager::InstantiateStage(bool isElite) {
    StageInfo* room = nullptr;
    if (dungeonBlankStage) {
        engine::GameObject* made =
            engine::Instantiate(*dungeonBlankStage, engine::Vector3::zero, engine::Quaternion::identity);
        room = made->GetComponent<StageInfo>();
        if (!room) room = made->AddComponent<StageInfo>();
    } else {
        engine::GameObject* made = engine::GameObject::Create("DungeonRoom");
        room = made->AddComponent<StageInfo>();
    }
    if (!room->monsterParent) {
        engine::GameObject* holder = engine::GameObject::Create("Monsters", room->transform());
        room->monsterParent = holder;
    }
    room->size = 1;
    // The room is placed before anything is spawned, because the spots are worked out from its
    // position.
    room->transform()->SetPosition(mapPos[1]);
    map21Check.fill(0);
    tempStageInfo = room;
    SpawnEnemy();
    if (isElite) {
        for (const auto& enemy : room->enemyList) MakeElite(EnemyStatus::Of(enemy.get()));
    }
    SetObstacles();
    room->livingEnemyCount = static_cast<int32_t>(room->enemyList.size());
    currentStageInfo = room;
    SetEnemyStatusFactor();
}

void DungeonGameManager::SpawnEnemy() {
    if (canSpawnEnemyIdxList.empty()) return;
    const int32_t count = static_cast<int32_t>(canSpawnEnemyIdxList.size());
    // n runs from 0 to spawnEnemyCount - 1 and splits the room between two kinds. With a count of
    // 5 and n = 2 there are two of the first and three of the second; both draws may hit the same
    // kind.
    const int32_t n = engine::Random::Range(0, spawnEnemyCount);
    const int32_t a = canSpawnEnemyIdxList[static_cast<size_t>(engine::Random::Range(0, count))];
    for (int32_t i = 0; i < n; ++i) SetEnemyMap_21(a);
    const int32_t b = canSpawnEnemyIdxList[static_cast<size_t>(engine::Random::Range(0, count))];
    for (int32_t i = n; i < spawnEnemyCount; ++i) SetEnemyMap_21(b);
}

void DungeonGameManager::SetEnemyMap_21(int32_t enemyId) {
    StageInfo* room = tempStageInfo.get();
    if (!room) return;
    // Draw among the free spots, so that the draw always ends.
    std::vector<int32_t> free;
    for (int32_t s = 0; s < kSpotCount; ++s) {
        if (map21Check[static_cast<size_t>(s)] == 0) free.push_back(s);
    }
    // A full room takes no more enemies, and the request is dropped.
    if (free.empty()) return;
    const int32_t spot =
        free[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(free.size())))];
    // In map21Check 0 is a free spot, 1 an enemy, 2 an obstacle and 4 a trap. The mark keeps later
    // enemies and SetObstacles off this spot.
    map21Check[static_cast<size_t>(spot)] = 1;
    const engine::Prefab* prefab = EnemyPrefab(enemyId);
    if (!prefab) return;
    SpawnOnSpot(*room, *prefab, enemyId, spot,
                room->transform()->position() + map21Pos[static_cast<size_t>(spot)]);
}

void DungeonGameManager::SetObstacles() {
    StageInfo* room = tempStageInfo.get();
    if (!room) return;
    // The chance drops by 5 for each spot filled: 50, 45, 40 and so on. After ten it is 0 and no
    // draw can be below it, so at most ten of the twelve spots from 2 to 13 are used.
    int32_t chance = 50;
    for (int32_t s = 2; s <= 13; ++s) {
        if (map21Check[static_cast<size_t>(s)] != 0) continue;
        if (engine::Random::Range(0, 100) >= chance) continue;
        const engine::Vector3 spot = room->transform()->position() + map21Pos[static_cast<size_t>(s)];
        if (engine::Random::Range(0, 2) == 0) {
            map21Check[static_cast<size_t>(s)] = 4;
            // A trap is shifted by -1, 0 or 1 along both axes, while an obstacle stands exactly on
            // its spot.
            const float forward = static_cast<float>(engine::Random::Range(-1, 2));
            const float right = static_cast<float>(engine::Random::Range(-1, 2));
            if (trapPrefab)
                engine::Instantiate(*trapPrefab, spot + engine::Vector3(right, 0.0f, forward),
                                    engine::Quaternion::identity, room->transform());
        } else {
            map21Check[static_cast<size_t>(s)] = 2;
            const engine::Prefab* obstacle =
                obstaclePrefabs[static_cast<size_t>(engine::Random::Range(0, 3))];
            if (obstacle)
                engine::Instantiate(*obstacle, spot, engine::Quaternion::identity, room->transform());
        }
        chance -= 5;
    }
}

// Gives the enemies of the current room the same damage and health. currentHp is set along with
// maxHp so that they start at full health.
void DungeonGameManager::SetEnemyStatusFactor() {
    StageInfo* room = currentStageInfo.get();
    if (!room) return;
    for (const auto& enemy : room->enemyList) {
        if (!enemy) continue;
        enemy->damage = kEnemyDamage;
        enemy->maxHp = kEnemyHp;
        enemy->currentHp = kEnemyHp;
    }
}

// ---- kills and clears ----

GameManager::ExpBallValue DungeonGameManager::ExpBallValueOf(bool, bool, bool) {
    ExpBallValue value;
    // The three flags make no difference here: the experience for the run is drawn at random, and
    // the other fields keep their defaults.
    value.inRun = engine::Random::Range(kBallExpLow, kBallExpHigh);
    return value;
}

// Can be called repeatedly: it acts when the enemies and balls are gone, and the state Clear then
// keeps a later call from counting the same room twice.
void DungeonGameManager::IsClearStage() {
    StageInfo* room = currentStageInfo.get();
    const bool enemiesLeft = room && (room->livingEnemyCount > 0 || room->HasLivingEnemy());
    DungeonNode* node = CurrentNode();
    if (!enemiesLeft && expBallCount <= 0 && gameState != GameState::Clear && node) {
        map.StartMiniMapBlink();
        if (node->isClear) {
            // A room entered again opens its doors but does not add to clearNodeCount or mark its
            // node a second time.
            gameState = GameState::Clear;
            if (node->nodeType != 1) OpenDoors(*node);
        } else {
            ++clearNodeCount;
            node->SetClearNode();
            gameState = GameState::Clear;
            if (node->nodeType == 1) {
                // Clearing the boss node opens no doors. During the story it brings up panel 4,
                // and closing that panel makes the UIManager call EndGame(true).
                if (isOnStory) {
                    if (joystick) joystick->EndDrag();
                    if (UIManager::instance) UIManager::instance->OnStoryPanel_Dungeon(4);
                }
            } else if (node->nodeType != 2) {
                // A type 2 room is marked as clear, but its doors stay shut at this point.
                OpenDoors(*node);
            }
            map.UpdateMiniMap();
        }
        ReleaseDrops();
    }
    dropItemBoxes.clear();
}

// ---- the story ----

void DungeonGameManager::InitSubStoryPanel(int32_t idx) {
    // The panel is made on first use and kept, so later stories reuse it.
    // UIManager::OnStoryPanel_Dungeon leads here with the story's index.
    if (!subStoryManager) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("Dungeon/Sub Story Panel_Stage")) {
            engine::Transform* parent = subStoryParent ? subStoryParent.get() : transform();
            engine::GameObject* made = engine::Instantiate(*prefab, parent);
            subStoryManager = made->GetComponentInChildren<SubStoryManager>(true);
        }
    }
    if (!subStoryManager) return;
    subStoryManager->SetJoystick(joystick.get());
    OnSubStoryPanel();
    subStoryManager->Init(0, idx);
}

void DungeonGameManager::OnSubStoryPanel() {
    if (subStoryParent) subStoryParent->gameObject()->SetActive(true);
    if (subStoryManager) subStoryManager->gameObject()->SetActive(true);
}

void DungeonGameManager::OffSubStoryPanel() {
    if (subStoryManager) subStoryManager->gameObject()->SetActive(false);
    if (subStoryParent) subStoryParent->gameObject()->SetActive(false);
}

void DungeonGameManager::OffBossAppearStory() {
    if (subStoryManager) subStoryManager->OffBossAppearStory();
}

void DungeonGameManager::MovePlayerOriginPos() {
    if (playerController) playerController->MovePlayerNextStage(kOriginPos);
}

void DungeonGameManager::MovePlayerStoryEndPos() {
    if (playerController) playerController->MovePlayerNextStage(kStoryEndPos);
}

// Switches to the next part of the boss node: the room in play is hidden, the hero is moved aside
// and changes mesh, and a new room takes over as currentStageInfo before story panel 2 opens.
void DungeonGameManager::StartSubStoryMiddle() {
    if (StageInfo* room = currentStageInfo.get()) room->gameObject()->SetActive(false);
    MovePlayerStoryEndPos();
    if (heroMeshManager) heroMeshManager->ChangeMesh(1);
    StageInfo* room = BuildFixedRoom("Dungeon/Dungeon_Boss_0_Middle");
    if (room) {
        room->transform()->SetPosition(mapPos[1]);
        currentStageInfo = room;
        if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(*room);
        ShowBossBar(*room);
        // Built after the room has been moved to mapPos[1], so that the mesh fits the place where
        // the fight goes on.
        engine::NavMesh::BuildFromScene();
    }
    isOnStory = true;
    if (UIManager::instance) UIManager::instance->OnStoryPanel_Dungeon(2);
}

// ---- the end of the run ----

bool DungeonGameManager::OwnsRewardSkin() const {
    const PlayerInfo* player = PlayerInfo::instance;
    // A skin list too short to hold the entry counts as not owned, and so does a missing player
    // record.
    return player && kRewardSkin < static_cast<int32_t>(player->Record().my_skin.size()) &&
           player->Record().my_skin[static_cast<size_t>(kRewardSkin)];
}

void DungeonGameManager::EndGame(bool _isRuby) {
    GameManager::EndGame(_isRuby);
    // The result panel, which comes up before the exit, shows the skin as won: the reward is known at the
    // end. A later call does not take back a reward this run has already earned.
    if (!isClearStory) isClearStory = endedCleared && IsOnBossNode() && !OwnsRewardSkin();
}

void DungeonGameManager::ExitChapter_Ready() {
    stageCount = std::max(0, clearNodeCount);
    // The stage core's end has set the state End; the state the run ended in is kept beside it.
    const bool cleared = gameState == GameState::Clear || (gameState == GameState::End && endedCleared);
    // Worked out anew from three conditions that must all hold: the skin is not yet owned, the
    // hero is on the boss node and the run ended cleared.
    isClearStory = !OwnsRewardSkin() && IsOnBossNode() && cleared;
    // The dungeon sends no run result: the reward request of a cleared story is its only request at the
    // end, and the backend reads the time since the run's start as the story's clear.
    ExitChapter_Server();
}

// The exit button comes on along both paths: at once when there is nothing to ask for, otherwise
// when the reply arrives, whatever its code.
void DungeonGameManager::ExitChapter_Server() {
    auto exitUsable = [](const engine::Ref<engine::Button>& button) {
        if (!button) return;
        button->gameObject()->SetActive(true);
        button->interactable = true;
    };
    if (OwnsRewardSkin() || !isClearStory || !ServerFunctionGameSideStory::Running()) {
        exitUsable(exitButton);
        return;
    }
    engine::Ref<DungeonGameManager> self(this);
    ServerFunctionGameSideStory::Running()->SubStory_Reward(1, [self, exitUsable](const std::string& code) {
        // The reply can come after the scene has gone, so the captured reference is tested before
        // the button or the record is touched.
        if (!self) return;
        exitUsable(self->exitButton);
        PlayerInfo* p = PlayerInfo::instance;
        // "GOT": the backend already holds the skin (an earlier reply was lost), so the record takes it.
        // Any other answer changes nothing, and nothing is sent again.
        if ((code == "OK" || code == "GOT") && p) p->MarkSkinOwned(kRewardSkin);
    });
}

void DungeonGameManager::ExitChapter_Dungeon() {
    // A slowed or stopped game must not carry its time scale over into the next scene.
    engine::Time::SetTimeScale(1.0f);
    InGameSaveManager::DeleteSavedRun();
    // The borrowed values are taken back before scene 0 is loaded, so that it finds the player's
    // own record.
    RestoreRecord();
    if (ScenesManager* scenes = ScenesManager::instance) {
        scenes->gameObject()->SetActive(true);
        scenes->LoadScene(0);
    }
}

void DungeonGameManager::TouchRecheckConnectButton_Dungeon() {
    // Disabled and hidden before the check is passed on, so a second tap cannot start another one.
    if (recheckConnectButton) recheckConnectButton->interactable = false;
    Show(recheckConnectPanel, false);
    TouchRecheckConnectButton();
}
