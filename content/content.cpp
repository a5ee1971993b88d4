#include "content/content.h"

#include "content/animation/animation_events.h"
#include "content/dungeon/dungeon_content.h"
#include "content/enemies/chapter1_templates.h"
#include "content/enemies/chapter2_templates.h"
#include "content/enemies/chapter3_templates.h"
#include "content/enemies/chapter4_templates.h"
#include "content/enemies/chapter5_templates.h"
#include "content/enemies/chapter6_templates.h"
#include "content/enemies/chapter7_templates.h"
#include "content/enemies/chapter8_templates.h"
#include "content/enemies/framework_templates.h"
#include "content/enemies/projectile_templates.h"
#include "content/enemies/raid_dragon_templates.h"
#include "content/enemies/raid_tiger_templates.h"
#include "content/exhibition/exhibition_content.h"
#include "content/hero/hero_templates.h"
#include "content/scenes/event_panels.h"
#include "content/scenes/event_stage_scene.h"
#include "content/scenes/mail_panels.h"
#include "content/scenes/mission_panels.h"
#include "content/scenes/mode_panels.h"
#include "content/scenes/raid_content.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/shop_panels.h"
#include "content/scenes/sprite_captions.h"
#include "content/stage/stage_interface.h"
#include "content/stage/stage_templates.h"
#include "content/survival/survival_content.h"
#include "content/templates/templates.h"
#include "content/tower/tower_content.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/dev_tools/developer_scene.h"
#include "game/foundation/scenes/scene_music.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/skill_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_skill_manager.h"
#include "game/story/dungeon/dungeon_layout.h"

namespace content {

void RegisterContent() {
    // The scene flow's music goes to the sound service of the run, when there is one.
    SceneMusic::Install(
        [](int32_t music, int32_t chapter) {
            if (SoundManager::instance) SoundManager::instance->ChangeBGMClip(music, chapter);
        },
        [] {
            if (SoundManager::instance) SoundManager::instance->PauseBGM();
        });
    // The tables the modes read when they start are checked with the others at the first load.
    DataManager::SetModeTableChecks({&PvpGameManager::TableFault, &PvpBuffManager::TableFault,
                                     &PvpSkillManager::TableFault, &SkillManager::TableFault,
                                     &DungeonLayouts::TableFault, &PlayerInfo::StatusTableFault});
    animation::RegisterAnimationEvents();
    templates::RegisterTemplates();
    scenes::RegisterSceneAssets();
    // Pictures without art say what they show; the lookup reads the tables once they have loaded.
    scenes::InstallSpriteCaptions();
    // The first scene starts the game: it loads the login scene.
    scenes::RegisterFirstScene();
    scenes::RegisterLoadingScene();
    scenes::RegisterLoginScene();
    scenes::RegisterLobbyScene();
    scenes::RegisterStageScenes();
    // The event stage scene replaces the plain stage scene registered under its name above.
    scenes::RegisterEventStageScene();
    stage::RegisterStageTemplates();
    tower::RegisterTowerTemplates();
    enemies::RegisterFrameworkTemplates();
    enemies::RegisterProjectileTemplates();
    // The chapter 1 roster replaces the stage's stand-in enemies and boss rooms of its chapter.
    enemies::RegisterChapter1Templates();
    // The chapter 2 roster likewise replaces the stand-ins of its chapter.
    enemies::RegisterChapter2Templates();
    // The tiger raid's arena, boss and projectiles.
    enemies::RegisterRaidTigerTemplates();
    // The dragon raid's arena, boss and projectiles.
    enemies::RegisterRaidDragonTemplates();
    scenes::RegisterRaidTemplates();
    // And the chapter 3 roster those of its chapter.
    enemies::RegisterChapter3Templates();
    // Chapters 4 to 8 likewise.
    enemies::RegisterChapter4Templates();
    enemies::RegisterChapter5Templates();
    enemies::RegisterChapter6Templates();
    enemies::RegisterChapter7Templates();
    enemies::RegisterChapter8Templates();
    stage::RegisterStageInterfaceTemplates();
    hero::RegisterHeroTemplates();
    hero::RegisterHeroAnimationEvents();
    scenes::RegisterTutorialScenes();
    scenes::RegisterCastleScene();
    scenes::RegisterSquareAndPvpScenes();
    scenes::RegisterShopTemplates();
    scenes::RegisterShopAnimationEvents();
    scenes::RegisterMissionTemplates();
    scenes::RegisterModeTemplates();
    // The event hub's panels and the golden carriage.
    scenes::RegisterEventTemplates();
    // The dungeon side story's rooms, boss, bomb and story panel.
    dungeon::RegisterDungeonTemplates();
    survival::RegisterSurvivalTemplates();
    // The mailbox's row.
    scenes::RegisterMailTemplates();
    // The exhibition edition's scenes, boss rooms and dragon, entered only through the client's --scene.
    exhibition::RegisterExhibitionContent();
}

void RegisterDeveloperContent() {
    templates::RegisterDeveloperTemplates();
    DeveloperScene::Register();
}

}  // namespace content
