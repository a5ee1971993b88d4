#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/spine_figure_layer.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/energy_timer.h"
#include "game/lobby/lobby_click_tutorial_manager.h"
#include "game/lobby/lobby_hero_spine_manager.h"
#include "game/lobby/lobby_tutorial_manager.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/story/story_manager.h"

// The other screens' classes are only named here; their headers stay with the files that call them.
class CharacterSelectManager;
class Compare_Items_Manager;
class Inventory;
class Level_Up_Multi_Manager;
class MasteryManager;
class BuyBoxResultPanel;
class ShopManager;
class TaxManager;
class Event_Manager;
class Event_Mode_Manager;
class EventTapPanelManger;
class Event_Daily_Manager;
class Notice_Reward_NameTag;
class Lobby_Info_Manager;

// The lobby scene's root: it holds the lobby's screens for the others to reach, shows the captain,
// keeps the feature buttons and badges in step with the player record and the server switches, runs the
// energy-advert countdown, and starts every game mode (its local checks, one start request, the scene
// change).
class LobbyManager : public engine::Behaviour {
public:
    static LobbyManager* instance;

    // Resources created on first use.
    static constexpr const char* kStoryPanelPath = "Lobby/Story Background Panel";
    static constexpr const char* kNoWeaponPanelPath = "Lobby/Player No Weapon Error Panel";
    static constexpr const char* kPackageShopPath = "Lobby/Package_Shop_Panel";
    static constexpr const char* kCrownPassPath = "Lobby/CrownPassPanel";
    static constexpr const char* kGoldenCarriagePath = "Lobby/Golden_Carriage_Panel";

    // Energy a launch needs: chapter stages and side stories 5, adventure stages 10.
    static constexpr int32_t kStageEnergy = 5;
    static constexpr int32_t kEventEnergy = 10;
    // Rubies of a paid adventure or raid entry.
    static constexpr int32_t kPaidEntryRuby = 100;

    // ---- screens ----
    engine::Ref<CharacterSelectManager> characterSelectManager;
    engine::Ref<Inventory> inven;
    engine::Ref<StoryManager> lobbyStoryManager;
    engine::Ref<LobbyTutorialManager> lobbyTutorialManager;
    engine::Ref<Chapter_Select_Manager> chapterSelectManager;
    engine::Ref<LobbyClickTutorialManager> lobbyClickTutorialManager;
    engine::Ref<EnergyTimer> energyTimer;
    engine::Ref<BuyBoxResultPanel> buyBoxResultPanel;
    engine::Ref<MasteryManager> masteryManager;
    engine::Ref<Level_Up_Multi_Manager> levelup_multi_manager;
    engine::Ref<Notice_Reward_Manager> notice_reward_manager;
    // The profile panel, which the ranker popups open.
    engine::Ref<Lobby_Info_Manager> user_info_manager;
    engine::Ref<ShopManager> shopManager;
    engine::Ref<TaxManager> tax_manager;
    engine::Ref<Event_Manager> eventManager;
    engine::Ref<Event_Mode_Manager> event_mode_manager;
    engine::Ref<engine::GameObject> storyPanel;

    // ---- mode launch ----
    int32_t selectedChapterIdx = 0;
    int32_t selectedChapterDifficulty = 0;
    int32_t tempNoWeaponIdx0 = -1;
    int32_t tempNoWeaponIdx1 = -1;
    int32_t tempNoWeaponGameType = -1;
    engine::Ref<PopupFade> topWeaponErrorPanel;
    engine::Ref<engine::Text> topWeaponErrorText;
    engine::Ref<PopupFade> noWeaponPanel;
    engine::Ref<engine::Transform> noWeaponPanelParent;

    // ---- captain ----
    engine::Ref<SpineFigureLayer> lobby_spine;
    engine::Ref<engine::Image> captain_hero;
    // The captain's placement record in use, and the animation it plays.
    int32_t captainPlacementIdx = -1;
    bool captainPlacementIsSkin = false;
    std::string captainAnimation;

    // ---- energy advert ----
    engine::Ref<engine::Text> timeText;
    std::string adTimerText;
    engine::TimeSpan calcTime;
    engine::TimeSpan adTime = engine::TimeSpan::FromMinutes(5);
    bool isAdTimer = false;
    engine::Ref<engine::Button> energy_ads_btn;
    engine::Ref<engine::GameObject> adUIButton;
    engine::Ref<engine::GameObject> energy_ads_ok;
    engine::Ref<engine::GameObject> energy_ads_no;

    // ---- buttons and badges ----
    engine::Ref<engine::GameObject> castleButton;
    engine::Ref<engine::GameObject> castleRedDot;
    engine::Ref<engine::GameObject> squareButton;
    engine::Ref<engine::GameObject> Chat;
    engine::Ref<engine::GameObject> mystic_cube_button;
    engine::Ref<engine::GameObject> mystic_highlight;
    engine::Ref<engine::GameObject> event_highlight;
    engine::Ref<engine::GameObject> package_shop_btn;
    engine::Ref<engine::GameObject> package_shop_highlight;
    engine::Ref<engine::GameObject> package_alarm;
    engine::Ref<engine::GameObject> crownpass_button;
    engine::Ref<engine::GameObject> crownpass_alarm;
    engine::Ref<engine::Text> crownpass_alarm_ment;
    engine::Ref<engine::GameObject> crownpass_redlight;
    engine::Ref<engine::GameObject> golden_carriage_button;
    engine::Ref<engine::GameObject> golden_carriage_redlight;
    engine::Ref<engine::GameObject> golden_carriage_alarm;
    engine::Ref<PopupFade> package_shop_parent;
    engine::Ref<PopupFade> crownpass_parent;
    engine::Ref<PopupFade> gold_carriage_parent;
    engine::Ref<engine::GameObject> package_shop_manager;
    engine::Ref<engine::GameObject> crownpass_manager;
    engine::Ref<engine::GameObject> gold_carriage_manager;
    engine::Ref<engine::GameObject> lobby_canvas;
    int32_t packageShopOpenings = 0;
    int32_t crownPassOpenings = 0;
    int32_t goldenCarriageLoads = 0;
    int32_t reviewRequests = 0;
    int32_t squareTouches = 0;

    // ---- hub operations ----
    // Shows the captain: a hero number (1-based) and a skin (-1 none).
    void Set_Captain_Hero(int32_t hero, int32_t skin);
    void SetEventHighlight();
    void CrownPass_Ment_Check();
    void CrownPass_Highlight();
    void StartAdTimer();
    void Ads_Watching();
    void UpdateAdTimerText();
    void OnAdTimerText();
    void OffAdTimerText();
    // Creates the lobby story panel from its resource on first use and shows it; true when it is shown,
    // false when it could not be created. The panel's story player becomes `lobbyStoryManager`.
    bool OpenLobbyStoryPanel();
    void Lobby_Canvas_Active(bool active);
    void Mystic_Cube_Highlight(bool on);
    void TouchSquareButton();
    void OffSquareButton();
    void TouchPackageShopButton();
    void TouchCrownPassButton();
    void Open_Golden_Carriage();
    void TouchTutorialReplayButton();
    void Request_Review_Test();
    // True when the countdown runs on at lobby start: the last advert lies less than five minutes back.
    // The whole span counts, not its minutes part, so an advert of an hour and two minutes ago starts
    // nothing; a span below zero (a last advert after the server's now) neither.
    static bool AdvertCountdownDue(engine::TimeSpan sinceLastAdvert);
    // System announcements of what a player obtained, for the lobby chat; nothing without a chat client.
    void Send_System_Chat_Item(int32_t itemIndex);
    void Send_System_Chat_Item_Legend(int32_t itemIndex);
    void Send_System_Chat_Item_Epic(int32_t itemIndex);
    void Send_System_Chat_Hero(int32_t heroIndex);
    void Send_System_Chat_Hero_Legend(int32_t heroIndex);
    void Send_System_Chat_Limited_Skin(int32_t skinIndex);
    // True when some owned hero has a bond story waiting or a story skin not yet owned.
    bool CastleRedDotOn() const;

    // ---- mode launch ----
    void LoadStage(int32_t _chIdx, int32_t _diff);
    void LoadStage_Event(int32_t _gameMode, int32_t _gameLevel);
    void LoadStage_Top(int32_t _gameMode);
    void LoadStage_Raid();
    void LoadStage_Raid_Additional();
    void LoadStage_Dungeon();
    void LoadStage_Survival();
    void LoadStage_Server();
    void LoadStage_Server_Event(int32_t game_type, int32_t _gameLevel);
    void LoadStage_Server_Top(int32_t game_type);
    void LoadStage_Server_Raid(int32_t raid_type);
    void LoadStage_Dungeon_Server();
    void LoadStage_Survival_Server();
    void OpenNoWeaponPanel();
    void StartGameNoWeapon();

    // The scene a successful launch loaded last (-1 none); kept for the lobby's own checks.
    int32_t launchedScene = -1;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The slots of the pages it holds and of what the screens below it ask of it, set while it is the
    // lobby (LobbyItemPages, LobbyShopPages, LobbyEventPages, LobbyRootHooks).
    void SetScreenHooks();
    void ClearScreenHooks();
    // The popup close routes of the lobby's screens (PopupFade::closeIdx).
    void CloseRoute(int32_t closeIdx);
    engine::Routine AdTimer();
    void Notice(const char* key);
    void OpenEnergyPanel();
    void OpenRubyLackPanel();
    // True when the current hero carries a weapon; otherwise parks the launch behind the no-weapon panel
    // (or refuses it with the server switch) and answers false.
    bool CheckWeapon(int32_t gameType, int32_t idx0, int32_t idx1);
    void ChangeScene(int32_t scene);
    // The answer to a side story's start: on "OK" the energy count restarts and the scene loads; on "NEED"
    // the temporary weapon goes and the energy panel opens.
    std::function<void(const std::string&)> SideStoryStartReply(int32_t scene);
    void RaidLaunch(bool additional);
    void ClearRaidParty();
    static bool Flag(int32_t index);
    static bool Flag2(int32_t index);

    engine::CoroutineHandle adTimer;

public:
    // ---- hero page ----
    // The captain figure's touch zones and the hero voice channel (the hero page's skin change and reveal).
    engine::Ref<LobbyHeroSpineManager> lobbyHeroSpineManager;

public:
    // ---- content-mode page ----
    // The mode tab strip and the tower tab of the content-mode page.
    engine::Ref<EventTapPanelManger> eventTapPanelManger;
    engine::Ref<Event_Daily_Manager> event_Daily_Manager;
    // Refreshes the tower tab's entry buttons after the entry counts may have changed.
    void UpdateEventTapButtons();
    // ---- smithy ----
    // The item comparison popup the item-info popup's compare button fills.
    engine::Ref<Compare_Items_Manager> compare_item_manager;
    // ---- reward popups and the package shop (shop screens) ----
    // The won-name-tag popup.
    engine::Ref<Notice_Reward_NameTag> notice_reward_nametag;
};
