/*
 * Registers the exhibition's scenes and templates and holds the builders that fill them. The lobby
 * builder makes the services that are missing, then wires panels for difficulty, hero choice and
 * details to two managers through button handlers. The stage builder dresses a chapter arena with
 * rooms of its own and replaces the exit and revive handlers of the shared interface. Five boss
 * rooms reuse chapter templates, and the sixth is the raid dragon's arena with exhibition parts
 * plugged in. Templates find each other by path, so a path must read the same where it is
 * registered and where it is loaded.
 */
#include "content/exhibition/exhibition_content.h"

#include <array>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "content/enemies/projectile_templates.h"
#include "content/enemies/raid_dragon_templates.h"
#include "content/enemies/roster_parts.h"
#include "content/hero/hero_templates.h"
#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/story_panels.h"
#include "content/stage/chapter_arena.h"
#include "content/stage/mode_panels.h"
#include "content/stage/room_description.h"
#include "content/stage/stage_interface.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/account/backend/http_client.h"
#include "game/account/backend/server_loading_manager.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/raid/vitrine_dragon_controller.h"
#include "game/enemies/raid/vitrine_dragon_ultimate.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/scenes/spine_figure_layer.h"
#include "game/foundation/sound/sound_clip_table.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/skill_manager.h"
#include "game/modes/exhibition/velmont_mode_select_manager.h"
#include "game/modes/exhibition/vitrine_breath_trap.h"
#include "game/modes/exhibition/vitrine_game_manager.h"
#include "game/modes/exhibition/vitrine_hero_select_slot.h"
#include "game/modes/exhibition/vitrine_lobby_manager.h"
#include "game/modes/exhibition/vitrine_rules.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/story_manager.h"

namespace content::exhibition {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using scenes::Node;

// The exhibition visitor's heroes: every hero at its full growth (the last level, five stars), so that
// any of them can play the stage's fixed enemy values.
constexpr int32_t kVisitorHeroLevel = 100;
constexpr int32_t kVisitorHeroStar = 5;
// The exhibition dragon's HP: unlike the raid's it can be beaten.
constexpr int32_t kVitrineDragonHp = 300000;

// Makes a node under the parent and returns the one T added to it. The node is switched on or off
// first, so with active false T joins an object that is already inactive.
template <typename T>
T* Widget(const std::string& name, engine::Transform* parent, bool active = true) {
    GameObject* node = Node(name, parent);
    node->SetActive(active);
    return node->AddComponent<T>();
}

// A button at `at` (from the parent's centre), taking touches through its own picture.
engine::Button* Control(const std::string& name, engine::Transform* parent, Vector2 at,
                        std::function<void()> onClick) {
    auto* button = Widget<engine::Button>(name, parent);
    button->gameObject()->AddComponent<engine::Image>();
    // The cast relies on Node making its objects with a RectTransform; a plain transform here
    // would be misread.
    auto* rect = static_cast<engine::RectTransform*>(button->transform());
    rect->SetSizeDelta(Vector2(240.0f, 100.0f));
    rect->SetAnchoredPosition(at);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// ---- the services of a visit that began in the exhibition ----

// The client enters the exhibition's mode select directly, without the login scene that creates the
// services kept for the whole run: they are created here when missing, with a visitor's record that holds
// every hero.
// Answers whether it made the player's record (a visitor's, which the mode select gives every hero).
bool EnsureVisitorServices() {
    // Each service is made only when its static instance is missing, so those already running are
    // kept. The flag turns true in the PlayerInfo branch alone: making another service does not
    // mean that the player is a visitor.
    bool visitorRecord = false;
    if (!ScenesManager::instance) {
        GameObject* root = engine::GameObject::Create<engine::RectTransform>("ScenesManager");
        auto* manager = root->AddComponent<ScenesManager>();
        GameObject* panel = Node("Loading Panel", root->transform());
        manager->LoadingPanel = panel;
        GameObject* bar = Node("Loading Bar", panel->transform());
        manager->loadingBarParentRT = static_cast<engine::RectTransform*>(bar->transform());
        manager->loadingBarRT =
            static_cast<engine::RectTransform*>(Node("Fill", bar->transform())->transform());
        manager->loadingText = Widget<engine::Text>("Loading Text", panel->transform());
        panel->SetActive(false);
    }
    if (!DataManager::instance) DataManager::Create();
    if (!PlayerInfo::instance) {
        engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        visitorRecord = true;
    }
    // ServerFunction stands for the whole group: when it exists, the HTTP client and the loading
    // manager are neither checked nor made here.
    if (!ServerFunction::instance) {
        ServerFunction::CreateDefault();
        engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        ServerLoadingManager::CreateDefault();
    }
    if (!SoundManager::instance) {
        std::string soundError;
        // A null service or a non-empty message is only reported, and the scene is still built.
        // The message is tested separately, so that one left by a call that did return a service
        // is printed too.
        if (SoundClipTable::CreateService(&soundError) == nullptr || !soundError.empty())
            std::cerr << "sound clips: " << soundError << "\n";
    }
    return visitorRecord;
}

// ---- the mode select and hero select ----

void BuildLobby() {
    const bool visitorRecord = EnsureVisitorServices();
    GameObject* canvas = engine::Canvas::CreateScreenCanvas("Canvas")->gameObject();
    engine::Transform* ui = canvas->transform();
    scenes::AddSceneServices(ui, false);

    auto* lobby = engine::GameObject::Create("VitrineLobbyManager")->AddComponent<VitrineLobbyManager>();
    auto* modes =
        engine::GameObject::Create("VelmontModeSelectManager")->AddComponent<VelmontModeSelectManager>();
    modes->vitrineLobbyManager = lobby;
    // Only a record made by the call above gets these values. For a player who came with a record
    // the two fields keep their defaults.
    if (visitorRecord) {
        modes->visitorHeroLevel = kVisitorHeroLevel;
        modes->visitorHeroStar = kVisitorHeroStar;
    }
    // The handlers below capture these Refs instead of raw pointers and test them on each click,
    // so a click with an empty Ref does nothing.
    const engine::Ref<VitrineLobbyManager> l(lobby);
    const engine::Ref<VelmontModeSelectManager> m(modes);

    engine::Button* stageMode = Control("StageModeButton", ui, Vector2(0.0f, 300.0f), [m] {
        if (m) m->OpenDifficultyPanel(VelmontModeSelectManager::kStageGameType);
    });
    // The button says what it starts.
    scenes::PutText("Label", stageMode->transform(), scenes::TableText("UI_Stage"), Vector2::zero,
                    Vector2(220.0f, 90.0f), 40, engine::Color(0.08f, 0.08f, 0.1f, 1.0f));
    GameObject* difficulty = Node("DifficultyPanel", ui);
    // The difficulty value also gives the place: 0.4 * (d - 2000) puts 1000 at x = -400, 2000 at 0
    // and 3000 at 400. With buttons 240 wide this leaves 160 between them, and a value far outside
    // this range would land off the row.
    for (int32_t d : {1000, 2000, 3000}) {
        Control("Difficulty" + std::to_string(d), difficulty->transform(),
                Vector2(0.4f * static_cast<float>(d - 2000), 0.0f), [m, d] {
                    if (m) m->SelectDifficulty(d);
                });
    }
    difficulty->SetActive(false);
    // Both managers hold the same object, so a change of its visibility by one is seen by the
    // other.
    modes->difficultyPanel = difficulty;
    lobby->difficultyPanel = difficulty;

    GameObject* select = Node("HeroSelectPanel", ui);
    lobby->heroSelectPanel = select;
    engine::Transform* s = select->transform();
    for (int32_t i = 0; i < 4; ++i)
        lobby->backgroundSprites.push_back(
            engine::Sprite::Create("HeroTab_" + std::to_string(i), 200.0f, 80.0f));
    // The tabs stand 260 apart, at x = -700, -440 and -180, which leaves 20 between pictures 240
    // wide. The index t is at once the image's place in the array and the category passed to
    // TouchHeroCategory, so the order of the tabs cannot change alone.
    for (int32_t t = 0; t < 3; ++t) {
        engine::Button* tab = Control("HeroTab" + std::to_string(t), s,
                                      Vector2(-700.0f + 260.0f * static_cast<float>(t), 420.0f), [l, t] {
                                          if (l) l->TouchHeroCategory(t);
                                      });
        lobby->heroCategoryBackgroundImages[static_cast<size_t>(t)] = tab->GetComponent<engine::Image>();
    }
    GameObject* list = Node("HeroList", s);
    lobby->heroSlotContent = static_cast<engine::RectTransform*>(list->transform());
    // One list for each tab, stored under the tab's index and placed inside the common content
    // node.
    for (int32_t t = 0; t < 3; ++t)
        lobby->heroSlotContents[static_cast<size_t>(t)] =
            Node("HeroList" + std::to_string(t), list->transform())->transform();
    // RegisterHeroSlot registers this path, so it has to run before the lobby is built.
    lobby->heroSlotPrefab = engine::Resources::LoadPrefab("Vitrine/HeroSlot");

    lobby->heroSpine = Widget<SpineFigureLayer>("HeroSpine", s);
    lobby->heroNameText = Widget<engine::Text>("HeroName", s);
    for (int32_t p = 0; p < 2; ++p) {
        lobby->heroPassiveImages[static_cast<size_t>(p)] =
            Widget<engine::Image>("PassiveImage" + std::to_string(p), s);
        lobby->heroPassiveTexts[static_cast<size_t>(p)] =
            Widget<engine::Text>("PassiveText" + std::to_string(p), s);
    }
    lobby->boostMark = Node("BoostMark", s);
    Control("DetailButton", s, Vector2(300.0f, -200.0f), [l] {
        if (l) l->ShowHeroDetail();
    });
    // This button and the next open the same skill panel and differ only in the index they pass, 0
    // here and 1 for the unique skill.
    Control("PassiveButton", s, Vector2(300.0f, -320.0f), [l] {
        if (l) l->OpenSkillPanel(0);
    });
    Control("UniqueSkillButton", s, Vector2(600.0f, -320.0f), [l] {
        if (l) l->OpenSkillPanel(1);
    });
    Control("StartButton", s, Vector2(700.0f, -440.0f), [l] {
        if (l) l->TouchStartButton();
    });

    GameObject* detail = Node("HeroDetailPanel", ui);
    lobby->heroDetailPanel = detail;
    lobby->heroDetailSpine = Widget<SpineFigureLayer>("DetailSpine", detail->transform());
    GameObject* story = Node("StoryPanel", detail->transform());
    lobby->storyPanel = static_cast<engine::RectTransform*>(story->transform());
    lobby->detailNameText = Widget<engine::Text>("DetailName", story->transform());
    lobby->detailText = Widget<engine::Text>("DetailText", story->transform());
    lobby->storyOpenButton = Control("StoryOpenButton", detail->transform(), Vector2(-700.0f, -440.0f), [l] {
                                 if (l) l->StoryOpen(true);
                             })->gameObject();
    lobby->storyCloseButton =
        Control("StoryCloseButton", detail->transform(), Vector2(-400.0f, -440.0f), [l] {
            if (l) l->StoryOpen(false);
        })->gameObject();
    detail->SetActive(false);

    GameObject* skill = Node("SkillDetailPanel", ui);
    lobby->skillDetailPanel = skill;
    engine::Transform* k = skill->transform();
    lobby->passiveDetailTitle = Widget<engine::Text>("Title", k);
    lobby->passiveDetailImage = Widget<engine::Image>("Image", k);
    lobby->passiveDetail = Widget<engine::Text>("Detail", k);
    lobby->skillType = Widget<engine::Text>("SkillType", k);
    lobby->boostCondition = Widget<engine::Text>("Condition", k);
    lobby->skillUpgradeStar = Widget<engine::Text>("UpgradeStar", k);
    skill->SetActive(false);
    // With this line all four panels made above are hidden, which leaves the stage mode button as
    // the only one of this function's controls to be seen at first.
    select->SetActive(false);
}

// The picture, the button and the slot logic share one object, so the whole 120 by 120 square
// takes the touch and no child has to pass it on.
void RegisterHeroSlot() {
    engine::RegisterTemplate("Vitrine/HeroSlot", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(120.0f, 120.0f));
        auto* slot = root.AddComponent<VitrineHeroSelectSlot>();
        slot->heroImage = root.AddComponent<engine::Image>();
        auto* button = root.AddComponent<engine::Button>();
        const engine::Ref<VitrineHeroSelectSlot> ref(slot);
        button->onClick.AddListener([ref] {
            if (ref) ref->TouchSlot();
        });
    });
}

// ---- the stage ----

// The scene's own 24 rooms, four per section, each with enemies of its section's chapter standing on the
// spawn grid of the arena half.
void BuildRooms(VitrineGameManager& game) {
    // Without the blank room nothing is built and stageInfos gets no entries.
    const engine::Prefab* blank = engine::Resources::LoadPrefab("Stage/BlankStage");
    if (!blank) return;
    // Only the spawn grid of this description is used, and the same grid serves the rooms of every
    // section.
    const stage::RoomDescription& description = stage::ChapterRoom(0);
    // Cells in the order they are filled: a room of three enemies uses 12, 16 and 18, and only a
    // fourth stands on 7. A count above four would read past the end of this array.
    constexpr std::array<int32_t, 4> kCells{12, 16, 18, 7};
    for (int32_t i = 0; i < vitrine_rules::kNormalRooms; ++i) {
        GameObject* made = engine::Instantiate(*blank, game.mapSpawnPos, engine::Quaternion::identity);
        made->name = "VitrineRoom" + std::to_string(i + 1);
        auto* room = made->GetComponent<StageInfo>();
        room->size = 1;
        room->stageIdx = i;
        // Integer division groups the rooms: 0 to 3 are section 0, and room 7 gives 7 / 4 = 1. The
        // last room of a section, where i % 4 is 3, has four enemies instead of three.
        const int32_t section = i / 4;
        const int32_t count = i % 4 == 3 ? 4 : 3;
        for (int32_t e = 0; e < count; ++e) {
            // A section owns six consecutive enemy numbers starting at 6 * section + 1. Room 7
            // starts at 7, and e = 0 to 3 gives the remainders 1, 3, 5 and 1, so enemies 8, 10, 12
            // and 8. The step of 2 keeps the first three different; the fourth always repeats the
            // first, because 2 * 3 is a full turn of 6.
            const int32_t enemyIdx = 6 * section + 1 + (i + 2 * e) % 6;
            const engine::Prefab* prefab =
                engine::Resources::LoadPrefab("Stage/Enemy/" + std::to_string(enemyIdx));
            if (!prefab) continue;
            const int32_t cell = kCells[static_cast<size_t>(e)];
            // The grid holds offsets within a room, so the room's own position is added to get the
            // place in the world.
            GameManager::SpawnOnSpot(*room, *prefab, enemyIdx, cell,
                                     game.mapSpawnPos + description.spawnGrid[static_cast<size_t>(cell)]);
        }
        // Taken from the list and not from count, because an enemy whose prefab is missing was
        // skipped above.
        room->livingEnemyCount = static_cast<int32_t>(room->enemyList.size());
        // All rooms are made at the same mapSpawnPos, so left active they would stand inside one
        // another.
        made->SetActive(false);
        game.stageInfos.emplace_back(room);
    }
}

// The chapter decorations of both halves (hidden until a section shows its two), the raid arena's marker
// and its camera area.
void WireVitrineArena(VitrineGameManager& game) {
    // Even entries go under the first half of the map and odd ones under the second, so
    // decorations 4 and 5 are the pair with index 2.
    for (size_t d = 0; d < game.chapterDecoArr.size(); ++d) {
        const engine::Prefab* prefab = game.chapterDecoArr[d];
        GameObject* half = game.chapterMapArr[d % 2].get();
        GameObject* made = prefab && half ? engine::Instantiate(*prefab, half->transform()) : nullptr;
        if (made) made->SetActive(false);
        // An entry is added even when it is null, so that an index into chapterMapDecArr still
        // names the same decoration as in chapterDecoArr.
        game.chapterMapDecArr.emplace_back(made);
    }
    BuildRooms(game);
    GameObject* raid = engine::GameObject::Create("MapRaid");
    raid->transform()->SetPosition(game.mapPos[1]);
    GameObject* area = engine::GameObject::Create("RaidCamArea", raid->transform());
    // Together with the size below this spans x from -13.5 to 13.5, y from 0 to 10 and z from -9
    // to 24, measured from the raid marker.
    area->transform()->SetLocalPosition(Vector3(0.0f, 5.0f, 7.5f));
    auto* box = area->AddComponent<engine::BoxCollider>();
    box->size = Vector3(27.0f, 10.0f, 33.0f);
    box->isTrigger = true;
    // The area takes the layer of an existing camera area, so that layer-based checks treat both
    // alike; without that area it keeps its default layer.
    if (game.camAreas[1]) area->layer = game.camAreas[1]->gameObject()->layer;
    raid->SetActive(false);
    game.mapRaid = raid;
    game.mapRaidCamArea = box;
    // The same object that the odd decorations hang under.
    game.map21 = game.chapterMapArr[1];
}

void BuildStage() {
    EnsureVisitorServices();
    GameObject* canvas = engine::Canvas::CreateScreenCanvas("Canvas")->gameObject();
    scenes::AddSceneServices(canvas->transform(), false);
    auto* modes = engine::GameObject::Create("GameModeManager")->AddComponent<GameModeManager>();
    modes->gameMode = GameMode::Normal;
    // The manager is wired before it is made live: its creation dresses the arena it is given.
    GameObject* managerObject = engine::GameObject::Create("GameManager");
    managerObject->SetActive(false);
    auto* game = managerObject->AddComponent<VitrineGameManager>();
    stage::BuildChapterArena(*game, canvas->transform(), 0);
    // Runs after the arena is built, because it reads the manager's decorations, map halves,
    // positions and camera areas.
    WireVitrineArena(*game);
    modes->gameManager = game;
    auto* ui = engine::GameObject::Create("UIManager", canvas->transform())->AddComponent<UIManager>();
    game->joystick = content::hero::BuildBattleSticks(canvas->transform());
    stage::BuildStageInterface(*ui, game, canvas->transform());
    // The result panel's exit goes back to the exhibition, and the revive is the exhibition's own.
    const engine::Ref<VitrineGameManager> g(game);
    // The listeners are cleared after the interface is built, so that nothing attached there runs
    // alongside the exhibition's own exit. Moving this block above BuildStageInterface would let
    // that call add to the button again.
    if (game->exitButton) {
        game->exitButton->onClick.RemoveAllListeners();
        game->exitButton->onClick.AddListener([g] {
            if (g) g->ExitStage();
        });
    }
    if (ui->rubyResurrectionPanel) {
        // The button is looked up by its child name. If that child or its Button component is
        // missing, the panel stays as the interface built it.
        if (engine::Transform* revive = ui->rubyResurrectionPanel->transform()->Find("RubyButton")) {
            if (auto* button = revive->gameObject()->GetComponent<engine::Button>()) {
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener([g] {
                    if (g) g->TouchRubyResurrectionBUtton();
                });
            }
        }
    }
    GameObject* story = Node("StoryPanel", canvas->transform());
    StoryManager* player = scenes::BuildStoryPanel(*story, scenes::StoryPanelKind::Stage);
    ui->storyPanel = story;
    ui->storyManager = player;
    // The interface uses the story player's own input panel, so the story panel has to be built
    // before this point.
    ui->storyInputPanel = player->storyInputPanel;
    story->SetActive(false);
    engine::GameObject::Create("InGameSaveManager")->AddComponent<InGameSaveManager>();
    // The search includes inactive objects, and whatever puts the InfoSlotManager on the canvas
    // has to run earlier. When no skill manager comes back, the select panel is left unwired.
    SkillManager* skills =
        content::hero::BuildSkillManager(canvas->GetComponentInChildren<InfoSlotManager>(true));
    if (skills) stage::WireSkillSelectPanel(*ui, *skills);
    // Waking the manager is the last step, so new wiring that its creation relies on belongs above
    // this line.
    managerObject->SetActive(true);
}

// ---- the boss rooms ----

// The exhibition dragon: the raid dragon's arena and body with the exhibition's controller, the
// framework's status and breath volumes that keep the dragon's damage.
enemies::DragonVariant VitrineDragon() {
    // The hooks capture nothing and get what they need from BuildDragonArena as arguments. The
    // controller hook uses Wire, which writes to b.status and b.model, so it can only run on a
    // finished body.
    enemies::DragonVariant v;
    v.addStatus = [](GameObject& root) -> EnemyStatus* { return root.AddComponent<EnemyStatus>(); };
    v.addController = [](GameObject& root, const enemies::parts::Body& b) -> DragonBossController* {
        return enemies::parts::Wire<VitrineDragonController>(root, b);
    };
    v.addTrap = [](GameObject& volume) -> Trap* { return volume.AddComponent<VitrineBreathTrap>(); };
    // Must equal the path under which RegisterBossRooms registers the ultimate.
    v.ultimatePath = "Vitrine/Dragon/MeteorUltimate";
    v.hp = kVitrineDragonHp;
    return v;
}

void RegisterBossRooms() {
    // Bosses 1 to 5 are the chapters' last bosses, each in its own room, with its template's values.
    for (int32_t b = 1; b <= 5; ++b) {
        // With b = 3, "Vitrine/Boss3" is built from "Stage/Ch3/Boss5", the path RegisterBossRoom
        // makes from chapter 2 and stage 4.
        const std::string chapterBoss = "Stage/Ch" + std::to_string(b) + "/Boss5";
        // The path is captured by value because the builder outlives this loop. The chapter's
        // template is looked up only when the room is built, so it may be registered later than
        // this one; if it is not found, the root stays empty.
        engine::RegisterTemplate("Vitrine/Boss" + std::to_string(b), [chapterBoss](GameObject& root) {
            if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(chapterBoss))
                prefab->Build(root);
        });
    }
    engine::RegisterTemplate("Vitrine/Boss6", [](GameObject& root) {
        enemies::BuildDragonArena(root, VitrineDragon());
        // Applied after the arena is built, since that is what fills the enemy list; 1 is also the
        // enemyType that BossNumbers gives.
        if (auto* info = root.GetComponent<StageInfo>()) {
            for (const auto& enemy : info->enemyList)
                if (enemy) enemy->enemyType = 1;
        }
    });
    engine::RegisterTemplate("Vitrine/Dragon/MeteorUltimate", [](GameObject& root) {
        auto* u = root.AddComponent<VitrineDragonUltimate>();
        // The name matters: it contains "Warning", so Part adds the red ring to this mark, while
        // "MeteorEffect" gets none.
        u->warningMark = enemies::parts::Part(root, "WarningMark", false);
        u->meteroEffect = enemies::parts::Part(root, "MeteorEffect", false);
        // The slots fill rows of three: i % 3 picks x from -4.5, 0 and 4.5, and the integer i / 3
        // moves z on by 4.5 from -3.5. Slot 4 therefore lands at x = 0 and z = 1.
        for (int32_t i = 0; i < DragonBossMeteorUltimate::kSlots; ++i) {
            GameObject* slot = GameObject::Create("Marble" + std::to_string(i), root.transform());
            slot->layer = enemies::kEnemyBulletLayer;
            slot->transform()->SetLocalPosition(Vector3(-4.5f + 4.5f * static_cast<float>(i % 3), 0.5f,
                                                        -3.5f + 4.5f * static_cast<float>(i / 3)));
            auto* sphere = slot->AddComponent<engine::SphereCollider>();
            sphere->radius = 0.7f;
            sphere->isTrigger = true;
            auto* marble = slot->AddComponent<VitrineDragonUltimateChild>();
            // Left active inside a slot that is itself hidden below, so this effect shows as soon
            // as the slot is switched on, while "GetEffect" has to be shown separately.
            marble->marbleEffect = enemies::parts::Part(*slot, "MarbleEffect", true);
            marble->getEffect = enemies::parts::Part(*slot, "GetEffect", false);
            // The link goes both ways: each marble knows its ultimate, and the ultimate lists the
            // marbles in slot order.
            marble->dragonBossMeteorUltimate = u;
            slot->SetActive(false);
            u->marbles.push_back(marble);
        }
    });
    VitrineDragonController::RegisterAnimationEvents();
}

}  // namespace

// This only stores builders under their names; scenes and templates are made when they are opened
// or loaded. It has to run before either scene is opened.
void RegisterExhibitionContent() {
    RegisterHeroSlot();
    RegisterBossRooms();
    engine::RegisterScene(ScenesManager::SceneName(ScenesManager::kVitrineLobby), [] { BuildLobby(); });
    engine::RegisterScene(ScenesManager::SceneName(ScenesManager::kVitrineStage), [] { BuildStage(); });
}

}  // namespace content::exhibition
