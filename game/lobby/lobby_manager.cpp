/*
 * Runs the lobby hub: it connects requests from other screens to the pages the lobby holds, shows
 * buttons and badges by server flags and the player's record, and opens panels that are created on
 * first use. Awake claims the single instance, registers the hooks and sets up captain, badges and
 * advert countdown; Start then applies further flags and marks. Hooks are registered under this
 * object, so each one set in Awake or SetScreenHooks needs its Clear in OnDestroy or
 * ClearScreenHooks. The panel openers keep what they create, and a missing resource leaves the
 * reference empty so that the next press tries again.
 */
#include "game/lobby/lobby_manager.h"

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/platform/platform.h"
#include "engine/text/format.h"
#include "game/account/ads/ads_manager.h"
#include "game/account/backend/server_function.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/backend_api/ads_reward_grant.h"
#include "game/events/crown_pass_manager.h"
#include "game/events/event_manager.h"
#include "game/events/event_tap_panel_manger.h"
#include "game/events/golden_carriage_manager.h"
#include "game/events/lobby_event_pages.h"
#include "game/events/tax_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/items/character_select_manager.h"
#include "game/items/compare_items_manager.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"
#include "game/items/mastery_manager.h"
#include "game/lobby/lobby_arrival.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/lobby_screen_hooks.h"
#include "game/shop/buy_box_result_panel.h"
#include "game/shop/lobby_shop_pages.h"
#include "game/shop/notice_reward_nametag.h"
#include "game/shop/package_shop_manager.h"
#include "game/shop/shop_manager.h"
#include "game/social/chat_test.h"
#include "game/social/plaza/join_square.h"
#include "game/story/story_hooks.h"

// Claimed in Awake and released in OnDestroy. Start compares it with this object, so a second
// lobby does nothing there.
LobbyManager* LobbyManager::instance = nullptr;

namespace {
// An unset reference is skipped, so a scene that lacks one button or badge still handles the rest.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A panel created from its resource under `parent` (the hub itself without one); null when the resource
// is missing.
engine::GameObject* CreateFromResource(const char* path, engine::Transform* parent) {
    // Each call creates a new panel; it is the callers that keep the result and avoid a second
    // one.
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    return prefab ? engine::Instantiate(*prefab, parent) : nullptr;
}

// Reading past the end counts as false. Callers that negate the result, such as
// CrownPass_Highlight, therefore treat a missing entry as still open.
bool Entry(const std::vector<bool>& list, size_t i) {
    return i < list.size() && list[i];
}
}  // namespace

// A negative index turns into a huge size_t and fails the bound in Entry, so it gives false like
// an index past the end. Without an account instance the answer is false as well, and the buttons
// that a flag would hide stay as they are.
bool LobbyManager::Flag(int32_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && Entry(server->serverFlags, static_cast<size_t>(index));
}

// The two flag lists are numbered separately: Flag(7) and Flag2(7) are different switches.
bool LobbyManager::Flag2(int32_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && Entry(server->serverFlags_2, static_cast<size_t>(index));
}

void LobbyManager::Awake() {
    // A second lobby object stops here, before it registers hooks or starts a countdown.
    if (!engine::ClaimInstance(instance, this)) return;
    // The hooks are set before the PlayerInfo check further down, so other screens reach the lobby
    // even without a player. Callbacks that forward to a page test it when they are called, not
    // here, so a page that is assigned later is picked up and one that is gone is skipped.
    JoinSquare::lobbyHooks.lobbyExists.Set(this, [] { return true; });
    JoinSquare::lobbyHooks.offSquareButton.Set(this, [this] { OffSquareButton(); });
    StoryHooks::startLobbyTutorial.Set(this, [this] {
        if (lobbyTutorialManager) lobbyTutorialManager->StartLobbyTutorial();
    });
    AdsRewardHooks::taxCollected.Set(this, [this] {
        if (tax_manager) tax_manager->End_Success();
    });
    AdsRewardHooks::taxFailed.Set(this, [this] {
        if (tax_manager) tax_manager->End_Failed();
    });
    AdsRewardHooks::shopAdsEnds.Set(this, [this](int32_t type, const BoxDrawReply& drawn) {
        if (shopManager) shopManager->Ads_Ends(type, drawn);
    });
    AdsRewardHooks::drawAdsAnswer.Set(this, [this](const std::string& code) {
        if (eventManager) eventManager->ReturnDrawAdsCallback(code);
    });
    AdsRewardHooks::bingoAdsAnswer.Set(this, [this](const std::string& code) {
        if (eventManager) eventManager->ReturnBingoAdsCallback(code);
    });
    // The arrival needs the ScenesManager and not the lobby, so nothing is captured. It is still
    // registered under this object and is withdrawn with it.
    SceneFlowHooks::lobbyArrival.Set(this, [] {
        if (ScenesManager::instance) LobbyArrival::Run(*ScenesManager::instance);
    });
    PopupHooks::lobbyClickTutorialRuns.Set(
        this, [this] { return lobbyClickTutorialManager && lobbyClickTutorialManager->isClickTutorial; });
    PopupHooks::lobbyCloseRoute.Set(this, [this](int32_t closeIdx) { CloseRoute(closeIdx); });
    RecordScreenHooks::setEquipmentPanelTexts.Set(this, [this](int32_t isChangeHero) {
        if (inven) inven->SetEquipmentPanelTexts(isChangeHero);
    });
    // Without the character page the answer is nullopt and not a pair of zeros, so the asker can
    // tell a missing page from real values.
    RecordScreenHooks::heroPageStats.Set(this, [this](int32_t hero) -> std::optional<HeroPageStats> {
        if (!characterSelectManager) return std::nullopt;
        return HeroPageStats{characterSelectManager->Calc_Hero_Atk(hero),
                             characterSelectManager->Calc_Hero_Hp(hero)};
    });
    RecordScreenHooks::startAdTimer.Set(this, [this] { StartAdTimer(); });
    RecordScreenHooks::systemChatItem.Set(this, [this](int32_t item) { Send_System_Chat_Item(item); });
    RecordScreenHooks::systemChatItemLegend.Set(this,
                                                [this](int32_t item) { Send_System_Chat_Item_Legend(item); });
    RecordScreenHooks::systemChatItemEpic.Set(this,
                                              [this](int32_t item) { Send_System_Chat_Item_Epic(item); });
    RecordScreenHooks::systemChatHero.Set(this, [this](int32_t hero) { Send_System_Chat_Hero(hero); });
    RecordScreenHooks::systemChatHeroLegend.Set(this,
                                                [this](int32_t hero) { Send_System_Chat_Hero_Legend(hero); });
    RecordScreenHooks::systemChatLimitedSkin.Set(
        this, [this](int32_t skin) { Send_System_Chat_Limited_Skin(skin); });
    // The shared reward popup's tutorial start.
    LobbyScreenHooks::startClickTutorial.Set(this, [this](int32_t step) {
        if (lobbyClickTutorialManager) lobbyClickTutorialManager->StartClickTutorial(step);
    });
    SetScreenHooks();

    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    player->InitPlayerStatus();
    // Here calcTime holds the time elapsed since the last advert; once AdTimer runs it holds the
    // time left. An advert 2 minutes ago starts the countdown, one 6 minutes ago does not.
    calcTime = player->ServerNow() - player->Record().lastAdsTime;
    if (AdvertCountdownDue(calcTime)) StartAdTimer();
    SetEventHighlight();
    // The record counts captains from 1 and Hero() takes keys from 0, so index 3 reads key 2.
    // Set_Captain_Hero below gets the index unshifted and subtracts the 1 itself; shifting it here
    // as well would show the neighbouring hero.
    const ::userHeroInfo* captain = player->Hero(player->Record().captain_hero_index - 1);
    const int32_t skin = captain && captain->heroSkin >= 0 ? captain->heroSkin : -1;
    Set_Captain_Hero(player->Record().captain_hero_index, skin);
    // A set flag hides its button, and a clear flag changes nothing, so a button that is already
    // hidden in the scene is not brought back.
    if (Flag2(7)) Show(castleButton, false);
    if (Flag2(26)) Show(mystic_cube_button, false);
    Show(castleRedDot, CastleRedDotOn());
}

void LobbyManager::Start() {
    if (instance != this) return;
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
    if (OptionManager::instance) OptionManager::instance->Init_Option_Panel();
    const PlayerInfo* player = PlayerInfo::instance;
    // With flag 16 set the pass button goes, and its alarm and red light are not worked out at
    // all.
    if (Flag(16)) {
        Show(crownpass_button, false);
    } else {
        CrownPass_Ment_Check();
        CrownPass_Highlight();
    }
    if (Flag(10)) {
        Show(package_shop_btn, false);
    } else if (player) {
        // The highlight is lit while isDailyFreePack is still false, whereas the alarm follows its
        // mark directly.
        Show(package_shop_highlight, !player->Record().isDailyFreePack);
        Show(package_alarm, player->Record().lobby_alarm_package);
    }
    if (Flag2(1)) Show(Chat, false);
    // The carriage's marks are applied only when its button stays, and only with a player;
    // otherwise the badges keep the state they have in the scene.
    if (Flag2(30)) {
        Show(golden_carriage_button, false);
    } else if (player) {
        Show(golden_carriage_redlight, player->Record().lobby_highlight_golden);
        Show(golden_carriage_alarm, player->Record().lobby_alarm_golden);
    }
    if (player) Show(mystic_highlight, player->Record().lobby_highlight_mystic);
}

void LobbyManager::OnDestroy() {
    // The callbacks registered in Awake hold a plain pointer to this object, so one left in its
    // slot would be called on a destroyed lobby. A hook added in Awake needs its line here.
    engine::ReleaseInstance(instance, this);
    JoinSquare::lobbyHooks.lobbyExists.Clear(this);
    JoinSquare::lobbyHooks.offSquareButton.Clear(this);
    StoryHooks::startLobbyTutorial.Clear(this);
    AdsRewardHooks::taxCollected.Clear(this);
    AdsRewardHooks::taxFailed.Clear(this);
    AdsRewardHooks::shopAdsEnds.Clear(this);
    AdsRewardHooks::drawAdsAnswer.Clear(this);
    AdsRewardHooks::bingoAdsAnswer.Clear(this);
    SceneFlowHooks::lobbyArrival.Clear(this);
    PopupHooks::lobbyClickTutorialRuns.Clear(this);
    PopupHooks::lobbyCloseRoute.Clear(this);
    RecordScreenHooks::setEquipmentPanelTexts.Clear(this);
    RecordScreenHooks::heroPageStats.Clear(this);
    RecordScreenHooks::startAdTimer.Clear(this);
    // One loop can clear these six because the hooks share one type; a chat hook with another
    // signature would not fit into the list.
    for (auto* hook : {&RecordScreenHooks::systemChatItem, &RecordScreenHooks::systemChatItemLegend,
                       &RecordScreenHooks::systemChatItemEpic, &RecordScreenHooks::systemChatHero,
                       &RecordScreenHooks::systemChatHeroLegend, &RecordScreenHooks::systemChatLimitedSkin})
        hook->Clear(this);
    LobbyScreenHooks::startClickTutorial.Clear(this);
    ClearScreenHooks();
}

// The page getters return whatever the reference holds at the moment of the call, which may be
// null, so the asking screen has to test the result before using it.
void LobbyManager::SetScreenHooks() {
    // The pages the lobby holds and what the screens below it ask of the lobby itself.
    LobbyItemPages::inventory.Set(this, [this] { return inven.get(); });
    LobbyItemPages::characterSelect.Set(this, [this] { return characterSelectManager.get(); });
    LobbyItemPages::mastery.Set(this, [this] { return masteryManager.get(); });
    LobbyItemPages::compareItems.Set(this, [this] { return compare_item_manager.get(); });
    LobbyShopPages::shop.Set(this, [this] { return shopManager.get(); });
    LobbyShopPages::nameTagPopup.Set(this, [this] { return notice_reward_nametag.get(); });
    LobbyEventPages::eventManager.Set(this, [this] { return eventManager.get(); });
    LobbyEventPages::taxManager.Set(this, [this] { return tax_manager.get(); });
    LobbyEventPages::eventTapPanel.Set(this, [this] { return eventTapPanelManger.get(); });
    LobbyRootHooks::rewardPopup.Set(this, [this] { return notice_reward_manager.get(); });
    LobbyRootHooks::lobbyCanvasActive.Set(this, [this](bool active) { Lobby_Canvas_Active(active); });
    LobbyRootHooks::setCaptainHero.Set(this,
                                       [this](int32_t hero, int32_t skin) { Set_Captain_Hero(hero, skin); });
    // The kind is 1 for a skin and 0 for the hero itself. The hero is a key from 0 here, unlike
    // the setCaptainHero hook above, whose hero counts from 1.
    LobbyRootHooks::setHeroTouchPos.Set(this, [this](int32_t kind, int32_t hero, int32_t skin) {
        if (lobbyHeroSpineManager) lobbyHeroSpineManager->SetHeroTouchPos(kind, hero, skin);
    });
    LobbyRootHooks::setHeroSummonVoice.Set(this, [this](int32_t hero) {
        if (lobbyHeroSpineManager) lobbyHeroSpineManager->SetHeroSummonVoice(hero);
    });
    LobbyRootHooks::playSummonVoice.Set(this, [this] {
        if (lobbyHeroSpineManager) lobbyHeroSpineManager->PlaySummonVoice();
    });
    LobbyRootHooks::stopSummonVoice.Set(this, [this] {
        if (lobbyHeroSpineManager) lobbyHeroSpineManager->StopSummonVoice();
    });
    LobbyRootHooks::crownPassHighlight.Set(this, [this] { CrownPass_Highlight(); });
    LobbyRootHooks::mysticCubeHighlight.Set(this, [this](bool on) { Mystic_Cube_Highlight(on); });
    LobbyRootHooks::showCarriageRedlight.Set(this, [this](bool on) { Show(golden_carriage_redlight, on); });
    LobbyRootHooks::crownPassFrame.Set(this, [this] { return crownpass_parent.get(); });
    LobbyRootHooks::carriageFrame.Set(this, [this] { return gold_carriage_parent.get(); });
    // The carriage panel exists only after Open_Golden_Carriage has created it, and a text that
    // arrives earlier is dropped. The search includes inactive children, so a panel that is closed
    // at the moment is updated too.
    LobbyRootHooks::setCarriageRubyText.Set(this, [this](const std::string& text) {
        if (!gold_carriage_manager) return;
        auto* carriage = gold_carriage_manager->GetComponentInChildren<Golden_Carriage_Manager>(true);
        if (carriage && carriage->my_ruby) carriage->my_ruby->text = text;
    });
    LobbyRootHooks::noWeaponPanelParent.Set(this, [this] { return noWeaponPanelParent.get(); });
    // Answers from the flag that AdTimer raises at its start and lowers when the countdown ends.
    LobbyRootHooks::adTimerRuns.Set(this, [this] { return isAdTimer; });
    LobbyRootHooks::onAdTimerText.Set(this, [this] { OnAdTimerText(); });
    LobbyRootHooks::offAdTimerText.Set(this, [this] { OffAdTimerText(); });
    LobbyRootHooks::openChapterPanel.Set(this, [this] {
        if (chapterSelectManager) chapterSelectManager->Open_Chapter_Panel();
    });
    LobbyRootHooks::openClearTicketEvent.Set(this, [this](int32_t mode, int32_t level) {
        if (chapterSelectManager) chapterSelectManager->OpenClearTicket_Evnet(mode, level);
    });
    LobbyRootHooks::endBuyBoxAniTutorial.Set(this, [this] {
        if (lobbyTutorialManager) lobbyTutorialManager->EndBuyBoxAniTutorial();
    });
    LobbyRootHooks::loadStageEvent.Set(this,
                                       [this](int32_t mode, int32_t level) { LoadStage_Event(mode, level); });
    LobbyRootHooks::loadStageTop.Set(this, [this](int32_t mode) { LoadStage_Top(mode); });
    LobbyRootHooks::loadStageRaid.Set(this, [this] { LoadStage_Raid(); });
    LobbyRootHooks::loadStageSurvival.Set(this, [this] { LoadStage_Survival(); });
}

// Mirrors SetScreenHooks entry by entry. A hook added there needs its line here, because its
// callback must not outlive the lobby.
void LobbyManager::ClearScreenHooks() {
    LobbyItemPages::inventory.Clear(this);
    LobbyItemPages::characterSelect.Clear(this);
    LobbyItemPages::mastery.Clear(this);
    LobbyItemPages::compareItems.Clear(this);
    LobbyShopPages::shop.Clear(this);
    LobbyShopPages::nameTagPopup.Clear(this);
    LobbyEventPages::eventManager.Clear(this);
    LobbyEventPages::taxManager.Clear(this);
    LobbyEventPages::eventTapPanel.Clear(this);
    LobbyRootHooks::rewardPopup.Clear(this);
    LobbyRootHooks::lobbyCanvasActive.Clear(this);
    LobbyRootHooks::setCaptainHero.Clear(this);
    LobbyRootHooks::setHeroTouchPos.Clear(this);
    LobbyRootHooks::setHeroSummonVoice.Clear(this);
    LobbyRootHooks::playSummonVoice.Clear(this);
    LobbyRootHooks::stopSummonVoice.Clear(this);
    LobbyRootHooks::crownPassHighlight.Clear(this);
    LobbyRootHooks::mysticCubeHighlight.Clear(this);
    LobbyRootHooks::showCarriageRedlight.Clear(this);
    LobbyRootHooks::crownPassFrame.Clear(this);
    LobbyRootHooks::carriageFrame.Clear(this);
    LobbyRootHooks::setCarriageRubyText.Clear(this);
    LobbyRootHooks::noWeaponPanelParent.Clear(this);
    LobbyRootHooks::adTimerRuns.Clear(this);
    LobbyRootHooks::onAdTimerText.Clear(this);
    LobbyRootHooks::offAdTimerText.Clear(this);
    LobbyRootHooks::openChapterPanel.Clear(this);
    LobbyRootHooks::openClearTicketEvent.Clear(this);
    LobbyRootHooks::endBuyBoxAniTutorial.Clear(this);
    LobbyRootHooks::loadStageEvent.Clear(this);
    LobbyRootHooks::loadStageTop.Clear(this);
    LobbyRootHooks::loadStageRaid.Clear(this);
    LobbyRootHooks::loadStageSurvival.Clear(this);
}

void LobbyManager::CloseRoute(int32_t closeIdx) {
    // The numbers form a contract with the popups that send them through lobbyCloseRoute, so a
    // case must keep its number. A number without a case, such as 6, closes nothing.
    switch (closeIdx) {
        case 1:
            if (characterSelectManager) characterSelectManager->TouchExitButton();
            break;
        case 2:
            if (inven) inven->ExitItemInfo();
            break;
        case 3:
            if (inven) inven->ExitFusionWindow();
            break;
        case 4:
            // The fusion animation is reset before the item buttons are selected again. A missing
            // fusion part skips only the reset.
            if (inven) {
                if (inven->fusion) inven->fusion->Anim_Fusion_Init();
                inven->OnSelectedFusionItemButtons();
            }
            break;
        case 5:
            if (buyBoxResultPanel) buyBoxResultPanel->CloseResultPanel();
            break;
        case 7:
            if (masteryManager) masteryManager->ExitSelectMasteryPanel();
            break;
        case 10:
            if (characterSelectManager) characterSelectManager->Close_Chroma_Panel();
            break;
        case 11:
            if (notice_reward_manager) notice_reward_manager->CloseRewardPanel();
            break;
        // The shop's hero summon result (its panel is made on first use).
        case 12:
            if (shopManager) shopManager->CloseHeroResultPanel();
            break;
        case 99:
            if (chapterSelectManager) chapterSelectManager->Close_Chapter_Panel();
            break;
        default:
            break;
    }
}

// ---- captain ----

void LobbyManager::Set_Captain_Hero(int32_t hero, int32_t skin) {
    const DataManager* store = DataManager::instance;
    const bool withSkin = skin >= 0;
    // A skin is placed by its own index and a hero by its key. Hero 3 with skin -1 gives placement
    // 2 from the hero list; hero 3 with skin 5 gives placement 5 from the skin list, and the hero
    // number no longer matters.
    const int32_t placement = withSkin ? skin : hero - 1;
    if (captain_hero) captain_hero->sprite = AtlasManager::Find(withSkin ? 13 : 6, placement);
    // Stored before the table checks, so the chosen placement is known even when no figure data
    // exists for it. captainAnimation is set only once a row was found.
    captainPlacementIdx = placement;
    captainPlacementIsSkin = withSkin;
    if (!store || placement < 0) return;
    const std::vector<HeroSpinePosInfo>& list =
        withSkin ? store->heroSkinSpinePosInfos : store->heroSpinePosInfos;
    // A placement beyond the list leaves the previous figure standing, although the portrait
    // sprite has already been set.
    if (placement >= static_cast<int32_t>(list.size())) return;
    const HeroSpinePosInfo& info = list[static_cast<size_t>(placement)];
    if (lobby_spine) {
        // The asset goes in before Initialize, which builds the figure from it. The animation
        // comes last, because a rebuild would discard one started earlier.
        lobby_spine->skeletonDataAsset = info.spinData;
        // Position and size are set only on a RectTransform, since a plain transform has no size
        // delta. The scale below applies to both.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(lobby_spine->transform())) {
            rect->SetLocalPosition(engine::Vector3(info.localPos.x, info.localPos.y, 0.0f));
            rect->SetSizeDelta(info.sizeDelta);
        }
        lobby_spine->transform()->SetLocalScale(info.localScale);
        lobby_spine->Initialize(true);
        lobby_spine->SetAnimation(0, "normal", true);
    }
    captainAnimation = "normal";
}

// Lights the dot for either of two reasons: an owned hero has reached the level for its
// heroSpecial step, or one of two owned heroes lacks a certain skin. Without a player it stays
// dark.
bool LobbyManager::CastleRedDotOn() const {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return false;
    const int32_t count = static_cast<int32_t>(player->Record().userHeroInfo.size());
    for (int32_t key = 0; key < count; ++key) {
        const ::userHeroInfo* hero = player->Hero(key);
        if (!hero || !hero->hasHero) continue;
        const int32_t s = hero->heroSpecial;
        const int32_t level = hero->heroLevel;
        // Step 0 needs no level, and steps 1 to 4 need level 5, 10, 20 and 30. A hero at step 2
        // lights the dot at level 10 but not at 9. From step 5 on no level does, so fully raised
        // heroes stay quiet.
        if (s == 0 || (s == 1 && level >= 5) || (s == 2 && level >= 10) || (s == 3 && level >= 20) ||
            (s == 4 && level >= 30)) {
            return true;
        }
    }
    const auto owned = [player](int32_t key) {
        const ::userHeroInfo* hero = player->Hero(key);
        return hero && hero->hasHero;
    };
    const auto hasSkin = [player](size_t skin) { return Entry(player->Record().my_skin, skin); };
    // Hero key 8 goes with skin 12 and key 13 with skin 22. A skin list too short for the index
    // counts as not having the skin: with 12 entries, index 12 is missing and owning hero 8 lights
    // the dot.
    return (owned(8) && !hasSkin(12)) || (owned(13) && !hasSkin(22));
}

// ---- badges ----

void LobbyManager::SetEventHighlight() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // Flag 22 takes the tower counts out of the decision; the event counts are looked at either
    // way.
    const bool towerOpen = !Flag(22);
    bool on = false;
    for (size_t i = 0; i < 3; ++i) {
        // A count of 0 lights the badge, while a missing entry does not. Counts of 1, 0 and 2
        // light it through the middle one, and an empty list leaves it dark.
        const bool eventFree =
            i < player->Record().eventModeCounts.size() && player->Record().eventModeCounts[i] == 0;
        const bool towerFree =
            towerOpen && i < player->Record().topModeCounts.size() && player->Record().topModeCounts[i] == 0;
        on = on || eventFree || towerFree;
    }
    Show(event_highlight, on);
}

void LobbyManager::CrownPass_Highlight() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // Either daily reward still open is enough, and the levels are then not searched.
    bool on = !player->Record().seasonPass_daily_special || !player->Record().seasonPass_daily_premium;
    for (int32_t level = 0; !on && level < player->Record().seasonPass_Level; ++level) {
        const size_t i = static_cast<size_t>(level);
        // Levels below seasonPass_Level are checked in all three lists. At level 3 the indexes 0
        // to 2 must be true in each; a list with only two entries leaves index 2 open and lights
        // the badge.
        on = !Entry(player->Record().seasonPass_Normal, i) ||
             !Entry(player->Record().seasonPass_Special, i) || !Entry(player->Record().seasonPass_Premium, i);
    }
    Show(crownpass_redlight, on);
}

void LobbyManager::CrownPass_Ment_Check() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || !player->Record().lobby_alarm_seasonpass) {
        Show(crownpass_alarm, false);
        return;
    }
    const bool special = player->Record().seasonPass_daily_special;
    const bool premium = player->Record().seasonPass_daily_premium;
    // The key stays null when both daily rewards are taken, and the alarm is then hidden even
    // though its mark is set. The three other combinations each have their own text.
    const char* key = nullptr;
    if (special && !premium) key = "SeasonPass_Description_Reward_11";
    if (!special && premium) key = "SeasonPass_Description_Reward_9";
    if (!special && !premium) key = "SeasonPass_Description_Reward_12";
    Show(crownpass_alarm, key != nullptr);
    if (key && crownpass_alarm_ment) {
        LocalizationService* texts = LocalizationService::Instance();
        // Without the localisation service the key itself is shown, so the bubble is never blank
        // for that reason.
        crownpass_alarm_ment->text = texts ? texts->GetTextByKey(key) : std::string(key);
    }
}

void LobbyManager::Mystic_Cube_Highlight(bool on) {
    Show(mystic_highlight, on);
}

void LobbyManager::Lobby_Canvas_Active(bool active) {
    // Flag 25 blocks both directions: a request to show the canvas is dropped just like one to
    // hide it.
    if (Flag2(25)) return;
    Show(lobby_canvas, active);
}

// ---- energy advert ----

bool LobbyManager::AdvertCountdownDue(engine::TimeSpan sinceLastAdvert) {
    // The window includes 0 and excludes 5 minutes: 4:59 counts, 5:00 does not. A negative span,
    // from a last advert that lies ahead of the server's time, is outside as well. Awake and
    // AdTimer both use this test, so they agree on when a countdown may run.
    return sinceLastAdvert >= engine::TimeSpan() && sinceLastAdvert < engine::TimeSpan::FromMinutes(5);
}

// Like the five senders below, this drops the message when no chat instance exists; the lobby does
// not keep it for later.
void LobbyManager::Send_System_Chat_Item(int32_t itemIndex) {
    if (ChatTest* chat = ChatTest::instance) chat->Send_Item_Draw(itemIndex);
}

void LobbyManager::Send_System_Chat_Item_Legend(int32_t itemIndex) {
    if (ChatTest* chat = ChatTest::instance) chat->Send_Item_Draw_Legend(itemIndex);
}

void LobbyManager::Send_System_Chat_Item_Epic(int32_t itemIndex) {
    if (ChatTest* chat = ChatTest::instance) chat->Send_Item_Draw_Epic(itemIndex);
}

void LobbyManager::Send_System_Chat_Hero(int32_t heroIndex) {
    if (ChatTest* chat = ChatTest::instance) chat->Send_Hero_Draw(heroIndex);
}

void LobbyManager::Send_System_Chat_Hero_Legend(int32_t heroIndex) {
    if (ChatTest* chat = ChatTest::instance) chat->Send_Hero_Draw_Legend(heroIndex);
}

void LobbyManager::Send_System_Chat_Limited_Skin(int32_t skinIndex) {
    if (ChatTest* chat = ChatTest::instance) chat->Send_Limited_Skin(skinIndex);
}

void LobbyManager::StartAdTimer() {
    // The running countdown is stopped first, so two loops never write the same text. The new one
    // reads lastAdsTime from the record on every round, so the caller has to update the record
    // before it restarts the timer.
    StopCoroutine(adTimer);
    adTimer = StartCoroutine(AdTimer());
}

// Each second the time left of the five minutes since the last advert is shown; the countdown ends when
// the minutes and the seconds shown have both reached 0. The time since the last advert is held to the
// window the lobby start counts down in: a last advert in the future (a clock the record does not agree
// with) or five minutes ago or more ends the countdown, rather than showing a "05 : 00" that would stand
// until the clocks met.
engine::Routine LobbyManager::AdTimer() {
    isAdTimer = true;
    for (;;) {
        // Looked up again on every round, because the player may be gone after a wait.
        const PlayerInfo* player = PlayerInfo::instance;
        if (!player) break;
        const engine::TimeSpan since = player->ServerNow() - player->Record().lastAdsTime;
        if (!AdvertCountdownDue(since)) break;
        // With five minutes in adTime, an advert 1:30 ago leaves 3:30. The time left comes from
        // the clock on each round and is not counted down, so late frames or a long pause add no
        // error.
        calcTime = adTime - since;
        UpdateAdTimerText();
        // Minutes and seconds are whole parts, so with 0.4 seconds left both read 0 and the loop
        // ends after showing the zeros, without another second of waiting.
        if (calcTime.Minutes() <= 0 && calcTime.Seconds() <= 0) break;
        co_await engine::WaitForSeconds(1.0f);
    }
    // Every break leads here, also the one for a missing player, so the flag, the text and the
    // advert buttons end in a consistent state. On a start outside the window the loop breaks at
    // once and these steps run without any wait.
    isAdTimer = false;
    adTimerText.clear();
    // Emptied before it is hidden, so showing the text again later does not bring back an old
    // time.
    if (timeText) timeText->text.clear();
    OffAdTimerText();
    // Availability is asked once, when the countdown ends. Without an AdsManager it is false: the
    // unavailable sign shows and the button takes no press.
    const bool available = AdsManager::instance && AdsManager::instance->Check_Ads_Available();
    Show(energy_ads_ok, available);
    Show(energy_ads_no, !available);
    if (energy_ads_btn) energy_ads_btn->interactable = available;
    Show(adUIButton, available);
}

void LobbyManager::UpdateAdTimerText() {
    adTimerText = EnergyTimer::SpanText(calcTime, adTime);
    // A hidden text is not written, while adTimerText is always kept current. After OnAdTimerText
    // shows the object, the time therefore appears with the next round, up to a second later.
    if (timeText && timeText->gameObject()->activeSelf()) timeText->text = adTimerText;
}

void LobbyManager::OnAdTimerText() {
    if (timeText) timeText->gameObject()->SetActive(true);
}

void LobbyManager::OffAdTimerText() {
    if (timeText) timeText->gameObject()->SetActive(false);
}

void LobbyManager::Ads_Watching() {
    if (AdsManager::instance) AdsManager::instance->Show_Ads_Reward(0);
}

// ---- panels created on first use ----

bool LobbyManager::OpenLobbyStoryPanel() {
    // Without the usual parent the panel hangs under the lobby itself. On a missing resource the
    // method returns false and storyPanel stays empty, so a later call tries again.
    if (!storyPanel) {
        engine::Transform* parent = noWeaponPanelParent ? noWeaponPanelParent.get() : transform();
        engine::GameObject* panel = CreateFromResource(kStoryPanelPath, parent);
        if (!panel) return false;
        storyPanel = panel;
        // Looked up only when the panel is created. The search includes inactive children, and a
        // panel without the component leaves lobbyStoryManager as it was.
        if (auto* story = panel->GetComponentInChildren<StoryManager>(true)) lobbyStoryManager = story;
    }
    storyPanel->SetActive(true);
    return true;
}

void LobbyManager::TouchPackageShopButton() {
    // Remembered before the creation, because afterwards the reference is set and the first
    // opening could no longer be told apart.
    const bool first = !package_shop_manager;
    if (first) {
        engine::Transform* parent = package_shop_parent ? package_shop_parent->transform() : transform();
        package_shop_manager = CreateFromResource(kPackageShopPath, parent);
        if (!package_shop_manager) return;
        // The alarm goes out only when the panel is first created; later presses do not touch it.
        Show(package_alarm, false);
    }
    ++packageShopOpenings;
    // The packages are set up on every press, and the flag tells the shop whether this is its
    // first time.
    if (auto* packages = package_shop_manager->GetComponentInChildren<Package_Shop_Manager>(true))
        packages->Init_Packages(first);
    if (package_shop_parent) package_shop_parent->FastOpen();
}

void LobbyManager::TouchCrownPassButton() {
    if (!crownpass_manager) {
        engine::Transform* parent = crownpass_parent ? crownpass_parent->transform() : transform();
        crownpass_manager = CreateFromResource(kCrownPassPath, parent);
        // Leaves before the counter, the alarm and the frame, so a failed press changes nothing
        // and the next one still counts as the first opening.
        if (!crownpass_manager) return;
    }
    // Raised before Open_Panel is called, which is why the first opening is recognised by the
    // value 1 and not 0.
    ++crownPassOpenings;
    // The season pass screen draws itself afresh on every press (page 0, level 0, its remaining time).
    if (auto* pass = crownpass_manager->GetComponentInChildren<CrownPass_Manager>(true))
        pass->Open_Panel(crownPassOpenings == 1);
    PlayerInfo* player = PlayerInfo::instance;
    // The badge and its mark are put out together. Hiding the badge alone would not last, because
    // CrownPass_Ment_Check reads the mark and would show the alarm again at the next lobby start.
    if (player && player->Record().lobby_alarm_seasonpass) {
        Show(crownpass_alarm, false);
        player->SetLobbyMark(PlayerInfo::LobbyMark::AlarmSeasonPass, false);
    }
    if (crownpass_parent) crownpass_parent->FastOpen();
}

// Unlike the two openers above, this one creates and loads the panel but does not open its frame.
void LobbyManager::Open_Golden_Carriage() {
    if (!gold_carriage_manager) {
        engine::Transform* parent = gold_carriage_parent ? gold_carriage_parent->transform() : transform();
        gold_carriage_manager = CreateFromResource(kGoldenCarriagePath, parent);
        if (!gold_carriage_manager) return;
    }
    ++goldenCarriageLoads;
    // The information is loaded on every call and not only after the creation, so a reopened panel
    // does not keep old values.
    if (auto* carriage = gold_carriage_manager->GetComponent<Golden_Carriage_Manager>())
        carriage->Load_Info();
    PlayerInfo* player = PlayerInfo::instance;
    // As with the season pass, the mark goes out with the badge, since Start shows the alarm from
    // the record.
    if (player && player->Record().lobby_alarm_golden) {
        Show(golden_carriage_alarm, false);
        player->SetLobbyMark(PlayerInfo::LobbyMark::AlarmGolden, false);
    }
}

// ---- plaza, replay, review ----

void LobbyManager::TouchSquareButton() {
    // Both plaza buttons go through the plaza entry, which fills the avatar record and gives up after
    // its time-out.
    ++squareTouches;
    // The component is added to the lobby's own object on the first touch and reused afterwards,
    // so repeated touches do not pile up copies.
    JoinSquare* join = gameObject()->GetComponent<JoinSquare>();
    if (!join) join = gameObject()->AddComponent<JoinSquare>();
    join->test();
}

void LobbyManager::OffSquareButton() {
    // Reached through the offSquareButton hook set in Awake; nothing in the lobby's code shows the
    // button again.
    Show(squareButton, false);
}

void LobbyManager::TouchTutorialReplayButton() {
    ChangeScene(ScenesManager::kTutorialStage);
}

void LobbyManager::Request_Review_Test() {
    // Flag 29 turns the request off, and a request stopped here is not counted in reviewRequests.
    if (Flag(29)) return;
    ++reviewRequests;
    // The platform's review service launches its flow itself once the request completes.
    engine::Platform::Services().review().RequestReview([](bool) {});
}
