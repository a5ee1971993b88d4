// Scene 12, "PVP_Stage": the lane between the two castles, its navigation mesh, the battle manager
// with both side records, the health bars, the sounds, the intro cut-scene and the battle interface.
#include <memory>
#include <string>

#include "content/pvp/pvp_templates.h"
#include "content/scenes/scene_parts.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_obstacle_source.h"
#include "engine/navigation/nav_mesh_surface_source.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/pvp/battle/pvp_castle.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_time_line.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/units/pvp_hp_bar_manager.h"
#include "game/stage/game_mode_manager.h"

namespace content::scenes {

namespace {

using engine::Vector3;

// The lane: 14 wide (x from -7 to 7), from z = -2 behind the player's castle to z = 20 behind the
// opponent's. The castles stand at z 0 and 18, the zones in front of them reach 3 units into the lane.
constexpr float kLaneHalfWidth = 7.0f;
constexpr float kLaneNear = -2.0f;
constexpr float kLaneFar = 20.0f;
constexpr double kIntroLength = 3.0;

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

void BuildLane(engine::Transform* parent) {
    engine::GameObject* floor = Node("Floor", parent);
    floor->transform()->SetLocalPosition(Vector3(0.0f, -0.05f, 9.0f));
    floor->AddComponent<engine::BoxCollider>()->size =
        Vector3(2.0f * kLaneHalfWidth, 0.1f, kLaneFar - kLaneNear);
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
        if (std::string(box.tag) == "PvpCastle") {
            object->AddComponent<PvpCastle>()->isMyCastle = std::string(box.name) == "MyCastle";
        }
    }
}

std::shared_ptr<const engine::TimelineAsset> IntroTimeline() {
    auto timeline = std::make_shared<engine::TimelineAsset>("PvpIntro", kIntroLength);
    timeline->AddSignal(1.0, "OnStartUI");
    timeline->AddSignal(kIntroLength, "EndTimeLine");
    return timeline;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text = {}) {
    auto* label = Part<engine::Text>(name, parent);
    label->text = text;
    return label;
}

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
    sounds->fbxSource = object->AddComponent<engine::AudioSource>();
    sounds->heroVoice = object->AddComponent<engine::AudioSource>();
    auto clip = [](const std::string& name, float length) { return engine::AudioClip::Create(name, length); };
    for (const char* name : {"Pvp_Attack_Sword", "Pvp_Attack_Bow", "Pvp_Attack_Magic"}) {
        sounds->heroAttackClips.push_back(clip(name, 0.4f));
    }
    for (const char* name : {"Pvp_Hit_Sword", "Pvp_Hit_Arrow", "Pvp_Hit_Magic"}) {
        sounds->heroDamagedClips.push_back(clip(name, 0.3f));
    }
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
    sounds->gameResultClips = {clip("Pvp_Win", 3.0f), clip("Pvp_Lose", 3.0f), clip("Pvp_Draw", 3.0f)};
    sounds->gameStartUIClip = clip("Pvp_Start_Banner", 1.2f);
    sounds->tierChangeSound = {clip("Pvp_Tier_Up", 1.5f), clip("Pvp_Tier_Down", 1.5f)};
    return sounds;
}

void BuildPvpBattle() {
    engine::Engine::BuildScope scope;
    engine::GameObject* canvas = MakeCanvas("Canvas");
    engine::Transform* ui = canvas->transform();
    AddSceneServices(ui, false);

    engine::GameObject* world = engine::GameObject::Create("PvpField");
    BuildLane(world->transform());
    engine::GameObject* camObject = Node("PvpCam", world->transform());
    camObject->transform()->SetLocalPosition(Vector3(0.0f, 16.0f, -6.0f));
    camObject->transform()->SetLocalEulerAngles(Vector3(55.0f, 0.0f, 0.0f));
    auto* cam = camObject->AddComponent<engine::Camera>();

    // The side records before the manager, so that their rosters are built with their side known.
    engine::GameObject* root = engine::GameObject::Create("GameModeManager");
    root->AddComponent<GameModeManager>();
    PvpPlayerInfo* mine = Side("MyPlayerInfo", true, root->transform());
    PvpPlayerInfo* other = Side("OtherPlayerInfo", false, root->transform());
    Sounds(root->transform());
    auto* manager = root->AddComponent<PvpGameManager>();
    manager->myPlayerInfo = mine;
    manager->otherPlayerInfo = other;
    manager->emptyHeroTemplate = engine::Resources::LoadPrefab("PVP/EmptyHero");
    manager->deathEffectTemplate = engine::Resources::LoadPrefab("PVP_Effect/Death");
    manager->selectedHeroBuffEffect = engine::Resources::LoadPrefab("PVP_Skill/HeroBuff/SelectedHeroBuff");
    for (int32_t i = 0; i < 4; ++i) {
        manager->weaponAnimationControllers[static_cast<size_t>(i)] = content::pvp::PvpWeaponController(i);
    }
    manager->buffManager = Node("PvpBuffManager", root->transform())->AddComponent<PvpBuffManager>();

    // Health bars on the screen canvas.
    auto* bars = Node("PvpHpBarManager", ui)->AddComponent<PvpHpBarManager>();
    bars->cam = cam;
    bars->hpBarTemplate = engine::Resources::LoadPrefab("PVP_UI/HpBar");
    bars->myCastleHpBarParent = Node("MyCastleHpBar", ui)->transform();
    bars->otherCastleHpBarParent = Node("OtherCastleHpBar", ui)->transform();
    manager->pvpHpBarManager = bars;

    // The battle interface, shown when the intro ends and hidden at the end.
    engine::GameObject* battleUi = Node("BattleUI", ui);
    battleUi->SetActive(false);
    manager->canvasPanels.emplace_back(battleUi);
    manager->endOffCanvasPanels.emplace_back(battleUi);
    manager->roundText = Label("RoundText", battleUi->transform(), "ROUND 1 / 30");
    manager->timerRectTransfom = Part<engine::RectTransform>("TimerBar", battleUi->transform());
    manager->myCastleHpText = Label("MyCastleHpText", bars->myCastleHpBarParent.get(), "50000");
    manager->otherCastleHpText = Label("OtherCastleHpText", bars->otherCastleHpBarParent.get(), "50000");
    manager->myCastleHpRect = Part<engine::RectTransform>("MyCastleHpFill", bars->myCastleHpBarParent.get());
    manager->otherCastleHpRect =
        Part<engine::RectTransform>("OtherCastleHpFill", bars->otherCastleHpBarParent.get());
    for (size_t i = 0; i < 2; ++i) {
        manager->playerNameTexts[i] = Label("PlayerName" + std::to_string(i), battleUi->transform());
        manager->playerTierImages[i] =
            Part<engine::Image>("PlayerTier" + std::to_string(i), battleUi->transform());
    }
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
    manager->pausePanel = banner("PausePanel");
    manager->exitGamePanel = banner("ExitGamePanel");

    // The intro cut-scene: shown on the first frame, its signals cue the banner and its end.
    engine::GameObject* timeLine = banner("TimeLine");
    timeLine->AddComponent<PvpTimeLine>();
    timeLine->AddComponent<engine::PlayableDirector>()->SetPlayableAsset(IntroTimeline());
    manager->timeLine = timeLine;
}

}  // namespace

void RegisterPvpBattleScene() {
    content::pvp::RegisterPvpTemplates();
    engine::RegisterScene("PVP_Stage", BuildPvpBattle);
}

}  // namespace content::scenes
