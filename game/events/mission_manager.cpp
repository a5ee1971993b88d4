/*
 * Runs the mission window with its daily, weekly and achievement tabs, their point chests and the
 * red dots that announce something to claim. A tap is first checked against the player's record,
 * then sent to the backend, and only a confirming reply changes the record, opens the reward popup
 * and redraws the tab. The three canReward flags are shared by the tabs and joined into the
 * lobby's dot, and other screens have them worked out again through hooks. Since drawing and dots
 * both read the record, each reply must write the record before it redraws.
 */
#include "game/events/mission_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/text/format.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/ads_reward_grant.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_missions.h"
#include "game/events/achieve_panel.h"
#include "game/events/daily_mission_panel.h"
#include "game/events/lobby_event_pages.h"
#include "game/events/tax_manager.h"
#include "game/events/weekly_mission_panel.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/ability_manager.h"
#include "game/items/character_select_manager.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"
#include "game/items/mastery_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/lobby_core/screen_hooks.h"
#include "game/lobby_core/tap_manager.h"
#include "game/lobby_core/upper_ui_manager.h"
#include "game/shop/lobby_shop_pages.h"
#include "game/shop/shop_manager.h"

Mission_Manager* Mission_Manager::instance = nullptr;

namespace {

// The server switch that closes the season pass (no pass experience from daily missions).
constexpr int32_t kPassClosedFlag = 16;
constexpr int32_t kWeeklyMissionRuby = 50;
// The daily chests: gold of chests 0 and 2, ruby of chest 3, gold keys of chest 4.
constexpr int32_t kChest0Gold = 10000;
constexpr int32_t kChest2Gold = 50000;
constexpr int32_t kChest3Ruby = 100;
constexpr int32_t kChest4GoldKeys = 3;
constexpr float kLevelUpPopupDelay = 0.8f;

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

void Tint(const engine::Ref<engine::Image>& image, const engine::Color& color) {
    if (image) image->color = color;
}

// The set is one bit per mission: a value of 5 means missions 0 and 2. The cast to unsigned keeps
// the shift well defined when bit 31 is set, and a number outside 0 to 31 counts as not set.
bool Bit(int32_t set, int32_t k) {
    return k >= 0 && k < 32 && ((static_cast<uint32_t>(set) >> k) & 1u) != 0;
}

// A chest beyond the end of the list counts as not taken, so a short or empty list is read as
// nothing claimed yet.
bool Entry(const std::vector<bool>& list, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)];
}

// Missing entries read as 0, which makes progress the record does not hold count as none.
int32_t At(const std::vector<int32_t>& list, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0;
}

// Sums are made in 64 bits and cut to the 32-bit range here, so an overflow stops at the limit
// instead of wrapping round.
int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The result points into the design data's own map and may be null. Reply handlers look it up
// again by mission number instead of keeping the pointer while the request is under way.
const DailyMissionInfo* DailyRecord(int32_t k) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->dailyMissionInfo.find(k);
    return found == data->dailyMissionInfo.end() ? nullptr : &found->second;
}

const WeeklyMissionInfo* WeeklyRecord(int32_t k) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->weeklyMissionInfo.find(k);
    return found == data->weeklyMissionInfo.end() ? nullptr : &found->second;
}

const AchieveInfo* AchieveRecord(int32_t k) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->achieveInfo.find(k);
    return found == data->achieveInfo.end() ? nullptr : &found->second;
}

// Points a daily chest needs (20, 40, 60, 80, 100) and its id in requests.
int32_t ChestNeed(int32_t c) {
    const DataManager* data = DataManager::instance;
    if (data) {
        const auto found = data->dailyMissionRewardInfo.find(c);
        if (found != data->dailyMissionRewardInfo.end()) return found->second.requireExp;
    }
    // Without design data the need follows from the chest number: chest 2 needs 20 * 3 = 60
    // points.
    return 20 * (c + 1);
}

int32_t ChestId(int32_t c) {
    const DataManager* data = DataManager::instance;
    if (data) {
        const auto found = data->dailyMissionRewardInfo.find(c);
        if (found != data->dailyMissionRewardInfo.end()) return found->second.dailyMissionRewardIdx;
    }
    // The fallback id equals the fallback need, so chest 0 is requested as 20 and chest 4 as 100.
    return 20 * (c + 1);
}

// An unknown level gives 0, so the chest then credits no experience.
int32_t DailyExpOfLevel(int32_t level) {
    const DataManager* data = DataManager::instance;
    if (!data) return 0;
    const auto found = data->levelInfo.find(level);
    return found == data->levelInfo.end() ? 0 : found->second.levelDailyExp3;
}

bool ServerFlag(int32_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // A flag that is missing, or a server object that is not there, reads as off. For the season
    // pass this means it counts as open.
    return server && index >= 0 && static_cast<size_t>(index) < server->serverFlags.size() &&
           server->serverFlags[static_cast<size_t>(index)];
}

void MoveTap(int32_t page) {
    if (TapManager::instance) TapManager::instance->MoveTap(page);
}

ShopManager* Shop() {
    return LobbyShopPages::shop();
}

void PlayMissionSound() {
    if (SoundManager::instance) SoundManager::instance->PlayDailyMissionAchieve();
}

void RefreshPassDot() {
    LobbyRootHooks::crownPassHighlight();
}

}  // namespace

int32_t Mission_Manager::DailyChestNeed(int32_t c) {
    return ChestNeed(c);
}

// ---- rules ----

Mission_Manager::PassCredit Mission_Manager::OneClaimPassCredit(int32_t level, int32_t exp, int32_t points) {
    // A single claim raises the level by one at most, and what is left of the points stays in exp.
    // At the top level the points still add up but the level stands still, and no recompute is
    // asked for.
    int64_t total = static_cast<int64_t>(exp) + points;
    PassCredit credit{level, Clamp32(total), false};
    if (level >= kPassMaxLevel) return credit;
    if (total >= kPassExpPerLevel) {
        credit.level = level + 1;
        total -= kPassExpPerLevel;
    }
    credit.exp = Clamp32(total);
    // Below the top level a recompute is asked for even when no level was gained, unlike in
    // ClaimAllPassCredit, which asks only after a rise.
    credit.recompute = true;
    return credit;
}

Mission_Manager::PassCredit Mission_Manager::ClaimAllPassCredit(int32_t level, int32_t exp, int32_t points) {
    const int64_t total = static_cast<int64_t>(exp) + points;
    PassCredit credit{level, Clamp32(total), false};
    // At the top level, or when the points do not fill one level, the sum is kept as it is and the
    // early return leaves recompute false.
    if (level > kPassMaxLevel - 1 || total < kPassExpPerLevel) return credit;
    // Claiming all can bring several levels at once. Points worth two and a half levels raise
    // level 4 to 6 and leave half a level in exp.
    const int64_t reached = static_cast<int64_t>(level) + total / kPassExpPerLevel;
    if (reached < kPassMaxLevel) {
        credit.level = static_cast<int32_t>(reached);
        credit.exp = static_cast<int32_t>(total % kPassExpPerLevel);
    } else {
        credit.level = kPassMaxLevel;
        // Levels beyond the top are turned back into points so that none are lost: two levels too
        // many with 15 points left over become two levels' worth of points plus 15.
        credit.exp = Clamp32((reached - kPassMaxLevel) * kPassExpPerLevel + total % kPassExpPerLevel);
    }
    credit.recompute = true;
    return credit;
}

// These achievements get no row, light no dot and cannot be claimed, as AchieveClaimable refuses
// them too.
bool Mission_Manager::IsHiddenAchievement(int32_t k) {
    return k == 0 || k == 1 || k == 9 || k == 10;
}

int64_t Mission_Manager::AchieveProgress(int32_t k) {
    const PlayerInfo* player = PlayerInfo::instance;
    return player ? At(player->Record().userAchieveInfo, k) : 0;
}

int64_t Mission_Manager::AchieveTarget(int32_t k) {
    const PlayerInfo* player = PlayerInfo::instance;
    const AchieveInfo* info = AchieveRecord(k);
    // The paid entry is the progress already rewarded, not a number of rubies. With 30 paid and a
    // unit of 10 the next target is 40, and after that claim it is 50.
    const int64_t paid = player ? At(player->Record().userAchieveRewardInfo, k) : 0;
    return paid + (info ? info->achieveUnit : 0);
}

bool Mission_Manager::AchieveClaimable(int32_t k) {
    // The design record is checked first, because without it the unit would be 0 and the target
    // could be met by progress that was already paid.
    if (IsHiddenAchievement(k) || !AchieveRecord(k) || !PlayerInfo::instance) return false;
    return AchieveProgress(k) >= AchieveTarget(k);
}

bool Mission_Manager::DailyMissionReached(int32_t k) {
    const PlayerInfo* player = PlayerInfo::instance;
    const DailyMissionInfo* info = DailyRecord(k);
    // The progress is a plain count from the record, compared with the condition in the design
    // data. Whether the mission was already claimed is not tested here; callers look at the clear
    // bits.
    return player && info && At(player->Record().userDailyMissionInfo, k) >= info->dailyMissionCondition;
}

bool Mission_Manager::WeeklyMissionReached(int32_t k) {
    const PlayerInfo* player = PlayerInfo::instance;
    const WeeklyMissionInfo* info = WeeklyRecord(k);
    return player && info && At(player->Record().userWeeklyMissionInfo, k) >= info->weeklyMissionCondition;
}

// ---- lifecycle ----

void Mission_Manager::Awake() {
    // A second manager that does not get the instance slot leaves here, so it sets no hooks and
    // does not replace those of the first.
    if (!engine::ClaimInstance(instance, this)) return;
    // These hooks capture a bare this and do not test it, so they must be cleared before the
    // object goes, which OnDestroy does with the same owner.
    AdsRewardHooks::missionCheck.Set(this, [this] {
        CanRewardDailyMission();
        CanRewardWeeklyMission();
    });
    RecordScreenHooks::canRewardAchieve.Set(this, [this] { CanRewardAchieve(); });
    MissionScreenHooks::canRewardDailyMission.Set(this, [this] { CanRewardDailyMission(); });
    // The box and summon replies, the item fusion and the shop re-check the weekly tab through this slot.
    RefreshHooks::canRewardWeeklyMission.Set(this, [this] { CanRewardWeeklyMission(); });
}

void Mission_Manager::Start() {
    // Only the manager that holds the instance draws the window's first state.
    if (instance != this) return;
    SetUp();
}

void Mission_Manager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    AdsRewardHooks::missionCheck.Clear(this);
    RecordScreenHooks::canRewardAchieve.Clear(this);
    MissionScreenHooks::canRewardDailyMission.Clear(this);
    RefreshHooks::canRewardWeeklyMission.Clear(this);
}

void Mission_Manager::SetUp() {
    // The reset time and the three flags come first and do their own checks for a missing player;
    // the chests below need the record.
    WeeklyResetTime();
    CanRewardDailyMission();
    CanRewardWeeklyMission();
    CanRewardAchieve();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    for (int32_t c = 0; c < kDailyChests; ++c) {
        const size_t i = static_cast<size_t>(c);
        // A chest has three looks. Taken means dimmed with the reward mark sprite, reached means
        // the active colour with its marker shown, and not yet reached means dimmed without a
        // marker.
        if (Entry(player->Record().userDailyMissionRewardInfo, c)) {
            Tint(reward_images[i], color_deactive);
            if (rewardRedImages[i]) rewardRedImages[i]->sprite = reward_mark_image;
            ShowImage(rewardRedImages[i], true);
        } else if (player->Record().userDailyMissionExp >= ChestNeed(c)) {
            Tint(reward_images[i], color_active);
            ShowImage(rewardRedImages[i], true);
        } else {
            Tint(reward_images[i], color_deactive);
            ShowImage(rewardRedImages[i], false);
        }
    }
    // Weekly chest c needs 2 * c + 1 points, so chests 0 to 3 open at 1, 3, 5 and 7.
    for (int32_t c = 0; c < kWeeklyChests; ++c) {
        const size_t i = static_cast<size_t>(c);
        if (Entry(player->Record().userWeeklyMissionRewardInfo, c)) {
            Tint(weekly_reward_images[i], color_deactive);
            if (weekly_reward_highlights[i]) weekly_reward_highlights[i]->sprite = reward_mark_image;
            ShowImage(weekly_reward_highlights[i], true);
        } else if (player->Record().userWeeklyMissionExp >= 2 * c + 1) {
            Tint(weekly_reward_images[i], color_active);
            ShowImage(weekly_reward_highlights[i], true);
        } else {
            Tint(weekly_reward_images[i], color_deactive);
            ShowImage(weekly_reward_highlights[i], false);
        }
    }
    const bool lastReached =
        !Entry(player->Record().userWeeklyMissionRewardInfo, 3) && player->Record().userWeeklyMissionExp >= 7;
    // The image at index 4 is a second picture of chest 3, not a chest of its own. It is lit under
    // the same condition, 7 points and not taken, and has to be changed wherever chest 3 changes.
    Tint(weekly_reward_images[4], lastReached ? color_active : color_deactive);
}

// ---- red dots ----

void Mission_Manager::CanRewardDailyMission() {
    // The flag starts from false on each call, so this can put the dot out as well as light it.
    canReward_daily = false;
    const PlayerInfo* player = PlayerInfo::instance;
    if (player) {
        for (int32_t k = 0; k < kDailyMissions && !canReward_daily; ++k) {
            // A mission counts when it is reached and its clear bit is not yet set. The chests are
            // looked at only if no mission already decided the answer.
            if (!Bit(player->Record().userDailyMissionClear, k) && DailyMissionReached(k))
                canReward_daily = true;
        }
        if (!canReward_daily) {
            // Only the first unclaimed chest counts.
            for (int32_t c = 0; c < kDailyChests; ++c) {
                if (Entry(player->Record().userDailyMissionRewardInfo, c)) continue;
                canReward_daily = player->Record().userDailyMissionExp >= ChestNeed(c);
                break;
            }
        }
    }
    Show(category_highlights[0], canReward_daily);
    // The lobby's dot depends on all three flags, so it is worked out again after each of them
    // changes.
    Check_Highlight();
}

void Mission_Manager::CanRewardWeeklyMission() {
    canReward_weekly = false;
    const PlayerInfo* player = PlayerInfo::instance;
    if (player) {
        for (int32_t k = 0; k < kWeeklyMissions && !canReward_weekly; ++k) {
            if (!Bit(player->Record().userWeeklyMissionClear, k) && WeeklyMissionReached(k))
                canReward_weekly = true;
        }
        if (!canReward_weekly) {
            for (int32_t c = 0; c < kWeeklyChests; ++c) {
                // Taken chests are passed over and the first one left decides alone. Needs rise
                // with the number, so if chest 1 is out of reach at 2 points, chests 2 and 3 are
                // as well.
                if (Entry(player->Record().userWeeklyMissionRewardInfo, c)) continue;
                canReward_weekly = player->Record().userWeeklyMissionExp >= 2 * c + 1;
                break;
            }
        }
    }
    Show(category_highlights[1], canReward_weekly);
    Check_Highlight();
}

void Mission_Manager::CanRewardAchieve() {
    canReward_achieve = false;
    // The rows of the layout bound the search; a window built without rows looks at every achievement.
    const int32_t rows = achievePanels.empty() ? kAchievements : static_cast<int32_t>(achievePanels.size());
    for (int32_t k = rows - 1; k >= 0; --k) {
        // One claimable achievement is enough, so the search stops at the first hit.
        if (AchieveClaimable(k)) {
            canReward_achieve = true;
            break;
        }
    }
    Show(category_highlights[2], canReward_achieve);
    Check_Highlight();
}

void Mission_Manager::Check_Highlight() {
    Show(highlight_obj, canReward_daily || canReward_weekly || canReward_achieve);
}

// ---- window ----

void Mission_Manager::Open_Panel() {
    // The daily tab is filled before the window opens, so it does not appear with the content of
    // an earlier visit.
    Click_Category(0);
    if (mission_panel) mission_panel->Open();
}

void Mission_Manager::LevelUp_Panel_Open() {
    if (userLevelUpPanel) userLevelUpPanel->OpenAfterTime(kLevelUpPopupDelay);
}

void Mission_Manager::Click_Category(int32_t index) {
    switch (index) {
        case 0:
            // The flag is refreshed before the panel is drawn, because UpdateDailyMissionPanel
            // shows the tab's dot from canReward_daily. The weekly tab depends on the same order.
            CanRewardDailyMission();
            UpdateDailyMissionPanel();
            break;
        case 1:
            CanRewardWeeklyMission();
            UpdateWeeklyMissionPanel();
            break;
        case 2:
            CanRewardAchieve();
            UpdateAchievePanel();
            break;
        default:
            break;
    }
    for (int32_t i = 0; i < 3; ++i) {
        const size_t s = static_cast<size_t>(i);
        // Each tab has its own sprite for the chosen state, while all share one for the other
        // state. An index outside 0 to 2 would leave no tab chosen and hide all three panels.
        if (category_images[s]) category_images[s]->sprite = i == index ? btn_on[s] : btn_off;
        Show(category_panels[s], i == index);
    }
}

void Mission_Manager::CloseWindow() {
    if (mission_panel) mission_panel->Close();
}

void Mission_Manager::TouchMoveButton(int32_t k) {
    // The window closes for any mission number. A number without a case below therefore only
    // closes it and stays on the current page.
    CloseWindow();
    switch (k) {
        case 1:
            MoveTap(2);
            LobbyRootHooks::openChapterPanel();
            break;
        case 2:
            MoveTap(4);
            break;
        case 3:
        case 12:
        case 13:
        case 14:
            MoveTap(1);
            break;
        case 4: {
            MoveTap(-1);
            // The reference set on this window is used first, and the lobby's page only when that
            // one is empty. The mastery case does the same.
            CharacterSelectManager* heroes =
                characterSelectManager ? characterSelectManager.get() : LobbyItemPages::characterSelect();
            if (heroes) heroes->TouchCharacterChangeButton();
            break;
        }
        case 5: {
            MoveTap(3);
            // The ability and mastery panels are switched as a pair, one on and the other off,
            // before the chosen page is asked to draw itself.
            Show(abilityPanel, true);
            Show(masteryPanel, false);
            AbilityManager* talents = abilityManager ? abilityManager.get() : AbilityManager::instance;
            if (talents) talents->TouchAbilityButton();
            break;
        }
        case 6: {
            MoveTap(3);
            Show(abilityPanel, false);
            Show(masteryPanel, true);
            MasteryManager* masteries = masteryManager ? masteryManager.get() : LobbyItemPages::mastery();
            if (masteries) masteries->TouchMasteryButton();
            break;
        }
        case 7:
        case 8:
            MoveTap(0);
            // The shop is asked for after the page has changed and may be missing, in which case
            // only the page changes.
            if (Shop()) Shop()->Tap_Category(0);
            break;
        case 11:
            MoveTap(0);
            break;
        default:
            break;
    }
}

void Mission_Manager::TouchMoveButton_Weekly(int32_t k) {
    // Mission 5 opens a panel over the lobby instead of changing the page. It uses FastClose and
    // returns early, so the ordinary CloseWindow does not run for it.
    if (k == 5) {
        if (mission_panel) mission_panel->FastClose();
        if (TaxManager* tax = LobbyEventPages::taxManager()) tax->OpenPanel();
        return;
    }
    CloseWindow();
    switch (k) {
        case 1:
            MoveTap(2);
            LobbyRootHooks::openChapterPanel();
            break;
        case 2:
        case 3:
        case 4:
            MoveTap(4);
            break;
        case 6:
            // The fusion mission leads to the equipment page and opens its smithy on the fusion tab.
            MoveTap(1);
            if (Inventory* page = LobbyItemPages::inventory()) page->InitFusionSlot();
            break;
        case 7:
            MoveTap(0);
            if (Shop()) Shop()->Tap_Category(0);
            break;
        case 8:
            MoveTap(0);
            if (Shop()) Shop()->Tap_Category(4);
            break;
        default:
            break;
    }
}

// ---- weekly reset time ----

void Mission_Manager::WeeklyResetTime() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // The end date must be set before WeeklyLabel is called, since the label is bound to it there.
    // Without a server object the earlier date stays.
    if (server) End_Date = server->weekly_end_date;
    RemainTimeLabel& label = WeeklyLabel();
    label.Remain_Time();
    // The label does the counting; its result is copied back so that Remain_Span matches the text
    // on screen.
    Remain_Span = label.remainSpan;
}

void Mission_Manager::Event_Remain_Repeat() {
    RemainTimeLabel& label = WeeklyLabel();
    label.Event_Remain_Repeat();
    Remain_Span = label.remainSpan;
}

RemainTimeLabel& Mission_Manager::WeeklyLabel() {
    // The weekly reset comes again: past it the label reads the reconnect text, and every opening under
    // an hour restarts the minute timer.
    RemainTimeLabel& label = RemainTimeLabel::Of(remainLabel_, *gameObject(), remain_time, End_Date);
    label.endedKey = "Lobby_Daily_ReconnectError_Detail";
    label.restartTimer = true;
    return label;
}

// ---- shared steps ----

void Mission_Manager::Notice(const char* key) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

void Mission_Manager::NoticeClaimRefusal(const std::string& code) {
    // "PASS" tells the player the reward was already claimed and "CHECK" asks for a reconnect.
    // Every other code ends in the server error, and so does an "OK" that finds no record or
    // design data in the callers' checks.
    if (code == "PASS") {
        Notice("Lobby_Daily_ClearError_Detail");
    } else if (code == "CHECK") {
        Notice("Lobby_Daily_ReconnectError_Detail");
    } else {
        Notice("Lobby_ServerError_Detail");
    }
}

void Mission_Manager::OpenReward(int32_t type, int32_t index, int32_t amount) {
    if (Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup())
        popup->Open_Reward_Panel(type, index, amount);
}

void Mission_Manager::CreditSeasonPass(int32_t points, bool claimAll) {
    // While the pass is closed the points are dropped for the pass only; the daily points were
    // already credited by the caller.
    if (ServerFlag(kPassClosedFlag)) return;
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // The new level and rest are worked out from the record before it is written. Claiming all can
    // cross several levels, a single claim only one, so each has its own rule.
    const PassCredit credit =
        claimAll
            ? ClaimAllPassCredit(player->Record().seasonPass_Level, player->Record().seasonPass_Exp, points)
            : OneClaimPassCredit(player->Record().seasonPass_Level, player->Record().seasonPass_Exp, points);
    player->SetSeasonPassProgress(credit.level, credit.exp);
    if (credit.recompute) RefreshPassDot();
}

void Mission_Manager::CreditDailyClaim(int32_t points, bool claimAll) {
    // The points go into the record first, since the top bar, the chests and the rows below all
    // read them there. The caller must already have marked the missions as claimed, or they would
    // be drawn as claimable again.
    if (PlayerInfo* record = PlayerInfo::instance) record->UpdateUserDailyMissionExp(points);
    RedrawTopBarPoints();
    OpenReward(0, 99, points);
    CheckDailyMissionReward();
    UpdateDailyMissionPanel();
    // CheckDailyMissionReward can only switch the flag on. This full recount comes after it and
    // puts the dot out when nothing is left to claim.
    CanRewardDailyMission();
    CreditSeasonPass(points, claimAll);
}

// ---- daily tab ----

void Mission_Manager::UpdateDailyMissionPanel() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int32_t points = player->Record().userDailyMissionExp;
    if (userExpText) userExpText->text = std::to_string(points) + "<size=30>/100</size>";
    if (sliderImage) {
        // The bar grows 7.5 units a point and stops at 750: 40 points give 300, and 100 or more
        // give the full width.
        const float width = points < 100 ? static_cast<float>(points) * 7.5f : 750.0f;
        sliderImage->SetSizeDelta(engine::Vector2(width, 54.0f));
    }
    // The three loops share this row counter and sort the missions into finished ones, unfinished
    // ones and claimed ones. Each mission passes the test of exactly one loop, so it is drawn once
    // at most.
    size_t row = 0;
    bool anyClaimable = false;
    const auto next = [&]() -> DailyMissionPanel* {
        // When the rows run out the remaining missions are not drawn, which affects the claimed
        // ones first. The claimable flag is set before a row is asked for, so it does not depend
        // on the number of rows.
        if (row >= dailyMissionPanels.size()) return nullptr;
        return dailyMissionPanels[row++].get();
    };
    for (int32_t k = 0; k < kDailyMissions; ++k) {
        if (Bit(player->Record().userDailyMissionClear, k) || !DailyMissionReached(k)) continue;
        anyClaimable = true;
        if (DailyMissionPanel* panel = next()) panel->InitMissionPanel2(k);
    }
    for (int32_t k = 0; k < kDailyMissions; ++k) {
        if (Bit(player->Record().userDailyMissionClear, k) || DailyMissionReached(k)) continue;
        if (DailyMissionPanel* panel = next()) panel->InitMissionPanel1(k);
    }
    for (int32_t k = 0; k < kDailyMissions; ++k) {
        if (!Bit(player->Record().userDailyMissionClear, k)) continue;
        if (DailyMissionPanel* panel = next()) panel->ClearMissionPanel(k);
    }
    if (dailyMissionContent) dailyMissionContent->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    Show(category_highlights[0], canReward_daily);
    // The button for claiming all works only while a finished mission is waiting. It ignores the
    // chests, which it does not claim.
    if (clear_mission_all) clear_mission_all->interactable = anyClaimable;
}

void Mission_Manager::TouchAchieveButton(int32_t k) {
    // The record is checked before the request, so a tap on an unfinished mission sends nothing.
    if (DailyMissionReached(k)) AchieveDailyMission_Server(k);
}

void Mission_Manager::AchieveDailyMission_Server(int32_t k) {
    ServerFunctionGameMissions* server = ServerFunctionGameMissions::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    const DailyMissionInfo* info = DailyRecord(k);
    if (!server || !player || !info) return;
    // The backend knows the mission by the id in the design data, while the record and the rows
    // use the number k. The two must not be mixed up.
    const int32_t id = info->dailyMissionIdx;
    server->Clear_Daily(player->Record().userID, id,
                        [this, self = engine::Ref<Mission_Manager>(this), k](const std::string& code) {
                            // The reply may come after the window is gone, so the Ref is tested
                            // before any member is touched. The record is fetched anew for the
                            // same reason.
                            if (!self) return;
                            PlayerInfo* record = PlayerInfo::instance;
                            const DailyMissionInfo* mission = DailyRecord(k);
                            if (code == "OK" && record && mission) {
                                PlayMissionSound();
                                // Marking the mission must come before the credit, because
                                // CreditDailyClaim redraws the rows from the clear bits.
                                record->ClaimDailyMission(k);
                                CreditDailyClaim(mission->dailyMissionExp, false);
                            } else {
                                NoticeClaimRefusal(code);
                            }
                        });
}

void Mission_Manager::Clear_Mission_All() {
    ServerFunctionGameMissions* server = ServerFunctionGameMissions::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    server->Clear_Daily_All(player->Record().userID, [this, self = engine::Ref<Mission_Manager>(this)](
                                                         const MissionReply& reply) {
        if (!self) return;
        const std::string& code = reply.msg;
        PlayerInfo* record = PlayerInfo::instance;
        if (code == "OK" && record) {
            PlayMissionSound();
            // The missions claimed are the ones the backend names as claimed now and the record did not
            // hold as claimed; a bare "OK" leaves the record's own list of finished missions.
            const std::optional<int32_t> confirmed = reply.dailyAllClaimed;
            int64_t sum = 0;
            // The mask starts from what the record holds as claimed, and new bits are only added.
            // With 3 in the record and 6 confirmed, mission 1 is skipped as old, mission 2 is new,
            // the mask becomes 7 and only mission 2 adds points.
            uint32_t clear = static_cast<uint32_t>(record->Record().userDailyMissionClear);
            for (int32_t k = 0; k < kDailyMissions; ++k) {
                if (Bit(static_cast<int32_t>(clear), k)) continue;
                // When the reply names no missions, every unclaimed mission the record shows as
                // finished counts as claimed.
                const bool claimed = confirmed ? Bit(*confirmed, k) : DailyMissionReached(k);
                if (!claimed) continue;
                clear |= 1u << k;
                // A mission missing from the design data is still marked as claimed but adds no
                // points.
                if (const DailyMissionInfo* mission = DailyRecord(k)) sum += mission->dailyMissionExp;
            }
            // The whole mask is written before the points are credited, so the redraw inside
            // CreditDailyClaim sees all new claims. The sum is credited in one step, with the pass
            // rule that can cross several levels.
            record->SetDailyMissionClear(static_cast<int32_t>(clear));
            CreditDailyClaim(Clamp32(sum), true);
        } else {
            NoticeClaimRefusal(code);
        }
    });
}

void Mission_Manager::TouchRewardDailyMission(int32_t c) {
    const PlayerInfo* player = PlayerInfo::instance;
    // The range is checked here because the drawing after the reply uses the number directly as an
    // index into the image arrays.
    if (!player || c < 0 || c >= kDailyChests) return;
    if (Entry(player->Record().userDailyMissionRewardInfo, c)) {
        Notice("Lobby_Daily_ClearError_Detail");
        return;
    }
    // A tap on a chest whose points are not reached does nothing, unlike on the weekly tab, which
    // explains what is missing.
    if (player->Record().userDailyMissionExp >= ChestNeed(c)) RewardDailyMission_Server(c);
}

void Mission_Manager::DrawDailyChestClaimed(int32_t c) {
    const size_t i = static_cast<size_t>(c);
    Tint(reward_images[i], color_deactive);
    // Only the sprite is swapped and the marker is not switched on, since it is shown when a chest
    // becomes claimable. The number must be a valid chest.
    if (rewardRedImages[i]) rewardRedImages[i]->sprite = reward_mark_image;
}

void Mission_Manager::CreditDailyChestExp() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // The amount is read for the level held before the credit. The bar and the ability text follow
    // afterwards, because they show the changed state.
    player->UpdateUserExp(DailyExpOfLevel(player->Record().userLevel));
    if (UpperUIManager::instance) UpperUIManager::instance->UpdateExeUI();
    AbilityManager* talents = abilityManager ? abilityManager.get() : AbilityManager::instance;
    if (talents) talents->Set_Ability_Level_Text();
}

void Mission_Manager::RewardDailyMission_Server(int32_t c) {
    ServerFunctionGameMissions* server = ServerFunctionGameMissions::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    server->Reward_Daily(player->Record().userID, ChestId(c),
                         [this, self = engine::Ref<Mission_Manager>(this), c](const std::string& code) {
                             if (!self) return;
                             PlayerInfo* record = PlayerInfo::instance;
                             if (!record) return;
                             if (code == "OK") {
                                 // The chest is marked before anything is drawn, so that the
                                 // recount at the end no longer finds it waiting.
                                 record->MarkMissionChestTaken(PlayerInfo::Counter::Daily, c);
                                 switch (c) {
                                     case 0:
                                         record->UpdateUserGold(kChest0Gold, true);
                                         OpenReward(0, 1, kChest0Gold);
                                         break;
                                     case 1: {
                                         // The amount is read before the credit, which may change
                                         // the level and with it the table entry. The popup then
                                         // names what was really added.
                                         const int32_t exp = DailyExpOfLevel(record->Record().userLevel);
                                         CreditDailyChestExp();
                                         OpenReward(0, 0, exp);
                                         break;
                                     }
                                     case 2:
                                         record->UpdateUserGold(kChest2Gold, true);
                                         OpenReward(0, 1, kChest2Gold);
                                         break;
                                     case 3:
                                         record->UpdateRuby(kChest3Ruby, true);
                                         OpenReward(0, 2, kChest3Ruby);
                                         break;
                                     case 4:
                                         record->AddCount(PlayerInfo::Count::GoldKeys, kChest4GoldKeys);
                                         // The shop's boxes are set up again after the keys are
                                         // added, so that they are drawn from the new count.
                                         if (Shop()) Shop()->InitShopBox();
                                         OpenReward(0, 3, kChest4GoldKeys);
                                         break;
                                     default:
                                         break;
                                 }
                                 DrawDailyChestClaimed(c);
                                 CanRewardDailyMission();
                             } else if (code == "LEVEL") {
                                 // The chest's experience raised the level: the experience credit, whatever
                                 // the chest.
                                 record->MarkMissionChestTaken(PlayerInfo::Counter::Daily, c);
                                 CreditDailyChestExp();
                                 // After the credit the popup reads the entry one level below the
                                 // record's level: at level 12 it shows the amount of level 11.
                                 OpenReward(0, 0, DailyExpOfLevel(record->Record().userLevel - 1));
                                 DrawDailyChestClaimed(c);
                                 // This popup opens with a delay of 0.8 seconds, after the reward
                                 // popup was already asked for.
                                 LevelUp_Panel_Open();
                                 CanRewardDailyMission();
                             } else if (code == "CHECK") {
                                 Notice("Lobby_Daily_ReconnectError_Detail");
                             } else {
                                 Notice("Lobby_ServerError_Detail");
                             }
                         });
}

void Mission_Manager::RedrawTopBarPoints() {
    if (UpperUIManager::instance) UpperUIManager::instance->UpdateDailyMissionExp();
}

void Mission_Manager::CheckDailyMissionReward() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    for (int32_t c = 0; c < kDailyChests; ++c) {
        // Unlike CanRewardDailyMission, this marks every chest that is reached and not taken. With
        // 60 points and chest 0 taken, chests 1 and 2 light up if the needs are 20, 40 and 60.
        if (Entry(player->Record().userDailyMissionRewardInfo, c) ||
            player->Record().userDailyMissionExp < ChestNeed(c))
            continue;
        canReward_daily = true;
        ShowImage(rewardRedImages[static_cast<size_t>(c)], true);
        Tint(reward_images[static_cast<size_t>(c)], color_active);
    }
    // The flag is only ever raised here, so putting the dot out is left to the recount that
    // follows in CreditDailyClaim.
    if (canReward_daily) Show(highlight_obj, true);
}

// ---- weekly tab ----

void Mission_Manager::UpdateWeeklyMissionPanel() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int32_t points = player->Record().userWeeklyMissionExp;
    if (userExpText_weekly) userExpText_weekly->text = std::to_string(points) + "<size=27>/7</size>";
    if (sliderImage_weekly) {
        float width = 0.0f;
        if (points >= 7) {
            width = 740.0f;
        } else if (points >= 1) {
            // The bar starts with an offset of 68 and adds 96 a point: 1 point gives 164 and 3
            // give 356. At 7 the formula would reach 740, which is the fixed width used from there
            // on.
            width = static_cast<float>(points * 96 + 68);
        }
        sliderImage_weekly->SetSizeDelta(engine::Vector2(width, 54.0f));
    }
    // The rows are shared out as on the daily tab, finished missions first, then unfinished, then
    // claimed, and missions without a row left are not drawn.
    size_t row = 0;
    const auto next = [&]() -> WeeklyMissionPanel* {
        if (row >= weeklyMissionPanels.size()) return nullptr;
        return weeklyMissionPanels[row++].get();
    };
    for (int32_t k = 0; k < kWeeklyMissions; ++k) {
        if (Bit(player->Record().userWeeklyMissionClear, k) || !WeeklyMissionReached(k)) continue;
        if (WeeklyMissionPanel* panel = next()) panel->InitMissionPanel2(k);
    }
    for (int32_t k = 0; k < kWeeklyMissions; ++k) {
        if (Bit(player->Record().userWeeklyMissionClear, k) || WeeklyMissionReached(k)) continue;
        if (WeeklyMissionPanel* panel = next()) panel->InitMissionPanel1(k);
    }
    for (int32_t k = 0; k < kWeeklyMissions; ++k) {
        if (!Bit(player->Record().userWeeklyMissionClear, k)) continue;
        if (WeeklyMissionPanel* panel = next()) panel->ClearMissionPanel(k);
    }
    if (weeklyMissionContent) weeklyMissionContent->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    Show(category_highlights[1], canReward_weekly);
}

void Mission_Manager::TouchAchieveButton_Weekly(int32_t k) {
    if (WeeklyMissionReached(k)) AchieveWeeklyMission_Server(k);
}

void Mission_Manager::AchieveWeeklyMission_Server(int32_t k) {
    ServerFunctionGameMissions* server = ServerFunctionGameMissions::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    const WeeklyMissionInfo* info = WeeklyRecord(k);
    if (!server || !player || !info) return;
    // The request carries the design data's id, while the handler keeps k to mark the mission in
    // the record.
    server->Clear_Weekly(player->Record().userID, info->weeklyMissionIdx,
                         [this, self = engine::Ref<Mission_Manager>(this), k](const std::string& code) {
                             if (!self) return;
                             PlayerInfo* record = PlayerInfo::instance;
                             if (code == "OK" && record) {
                                 PlayMissionSound();
                                 // The claim is recorded first, because the chest check and the
                                 // redraw below read the record.
                                 record->ClaimWeeklyMission(k);
                                 // The rubies of a weekly mission are added here, by a fixed
                                 // amount. The weekly chests differ: their reward is not credited
                                 // in this class.
                                 record->UpdateRuby(kWeeklyMissionRuby, true);
                                 OpenReward(0, 2, kWeeklyMissionRuby);
                                 CheckWeeklyMissionReward();
                                 UpdateWeeklyMissionPanel();
                                 // The recount comes last, since CheckWeeklyMissionReward can only
                                 // raise the flag and cannot clear it.
                                 CanRewardWeeklyMission();
                             } else {
                                 NoticeClaimRefusal(code);
                             }
                         });
}

void Mission_Manager::TouchRewardWeeklyMission(int32_t c) {
    const PlayerInfo* player = PlayerInfo::instance;
    // The number is checked before it is used for the need and, after the reply, as an index into
    // the images.
    if (!player || c < 0 || c >= kWeeklyChests) return;
    if (Entry(player->Record().userWeeklyMissionRewardInfo, c)) {
        Notice("Lobby_Daily_ClearError_Detail");
        return;
    }
    if (player->Record().userWeeklyMissionExp >= 2 * c + 1) {
        RewardWeeklyMission_Server(c);
        return;
    }
    // A chest the week's points do not reach yet says what it holds and how many points it needs, so
    // that a tap on it is not met with nothing.
    if (PopupManager::instance) {
        // The text key is put together from the chest number, so chest 2 reads
        // "Mission_Weekly_Chest_2". A new chest needs a text under such a key.
        const std::string holds = Text(("Mission_Weekly_Chest_" + std::to_string(c)).c_str());
        // The sentence gets the content, the points needed and the points held, in this order.
        // Chest 2 at 3 points passes 5 and 3.
        PopupManager::instance->Open_Notice_Panel(
            engine::Format(Text("Mission_Weekly_Chest_Locked"), holds, std::to_string(2 * c + 1),
                           std::to_string(player->Record().userWeeklyMissionExp)));
    }
}

void Mission_Manager::RewardWeeklyMission_Server(int32_t c) {
    ServerFunctionGameMissions* server = ServerFunctionGameMissions::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    // The backend knows a weekly chest by the points it needs, not by its number: chest 2 is sent
    // as 5.
    server->Reward_Weekly(player->Record().userID, 2 * c + 1,
                          [this, self = engine::Ref<Mission_Manager>(this), c](const std::string& code) {
                              if (!self) return;
                              PlayerInfo* record = PlayerInfo::instance;
                              if (code == "OK" && record) {
                                  // The reply handler has credited the chest and opened the popup.
                                  record->MarkMissionChestTaken(PlayerInfo::Counter::Weekly, c);
                                  const size_t i = static_cast<size_t>(c);
                                  // The image is dimmed and its marker changed, while the marker
                                  // stays visible from when the chest became claimable.
                                  Tint(weekly_reward_images[i], color_deactive);
                                  if (weekly_reward_highlights[i])
                                      weekly_reward_highlights[i]->sprite = reward_mark_image;
                                  // The second picture of the last chest is dimmed together with
                                  // the first.
                                  if (c == 3) Tint(weekly_reward_images[4], color_deactive);
                                  CanRewardWeeklyMission();
                              } else if (code == "CHECK") {
                                  Notice("Lobby_Daily_ReconnectError_Detail");
                              } else {
                                  Notice("Lobby_ServerError_Detail");
                              }
                          });
}

void Mission_Manager::CheckWeeklyMissionReward() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    for (int32_t c = 0; c < kWeeklyChests; ++c) {
        if (Entry(player->Record().userWeeklyMissionRewardInfo, c) ||
            player->Record().userWeeklyMissionExp < 2 * c + 1)
            continue;
        // As on the daily tab, all chests that are reached and not taken light up, and the flag is
        // only raised, not cleared.
        canReward_weekly = true;
        Tint(weekly_reward_images[static_cast<size_t>(c)], color_active);
        ShowImage(weekly_reward_highlights[static_cast<size_t>(c)], true);
        if (c == 3) Tint(weekly_reward_images[4], color_active);
    }
    if (canReward_weekly) Show(highlight_obj, true);
}

// ---- achievements tab ----

void Mission_Manager::UpdateAchievePanel() {
    size_t row = 0;
    // Every listed achievement fills a row, claimable ones first; the rows left over show nothing.
    for (const engine::Ref<AchievePanel>& panel : achievePanels) {
        // All rows are switched off first, because the loops below switch on only those they fill.
        if (panel) panel->gameObject()->SetActive(false);
    }
    // The first pass takes the claimable achievements and the second the others, so each gets one
    // row at most and keeps its order within its group.
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (int32_t k = 0; k < kAchievements; ++k) {
            if (IsHiddenAchievement(k) || row >= achievePanels.size()) continue;
            const bool claimable = AchieveClaimable(k);
            if (claimable != (pass == 0)) continue;
            // The row is counted even if its reference turns out empty; the achievement that would
            // have used it is then not drawn.
            AchievePanel* panel = achievePanels[row++].get();
            if (!panel) continue;
            panel->gameObject()->SetActive(true);
            if (claimable) {
                panel->InitAchievePanel1(k);
            } else {
                panel->InitAchievePanel2(k);
            }
        }
    }
    if (achieveMissionContent) achieveMissionContent->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

void Mission_Manager::TouchRewardButton(int32_t k) {
    // This refuses hidden and unknown achievements as well as unfinished ones, all with the same
    // notice, and no request is sent.
    if (!AchieveClaimable(k)) {
        Notice("Lobby_Achieve_NotAchieveError_Detail");
        return;
    }
    ClearAchieve_Server(k);
}

void Mission_Manager::ClearAchieve_Server(int32_t k) {
    ServerFunctionGameMissions* server = ServerFunctionGameMissions::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    const AchieveInfo* info = AchieveRecord(k);
    if (!server || !player || !info) return;
    // The achievement's own id goes to the backend, while the record's progress and paid lists are
    // read by k.
    server->Clear_Achieve(player->Record().userID, info->achieveIdx,
                          [this, self = engine::Ref<Mission_Manager>(this), k](const MissionReply& reply) {
                              if (!self) return;
                              const std::string& code = reply.msg;
                              PlayerInfo* record = PlayerInfo::instance;
                              const AchieveInfo* achievement = AchieveRecord(k);
                              if (code == "OK" && record && achievement) {
                                  // The ruby paid is the backend's amount, whatever the row shows.
                                  const int32_t ruby = reply.achieveReward;
                                  record->UpdateRuby(ruby, true);
                                  // One claim pays one unit, and it must be recorded before the
                                  // redraw, as the next target is built on it. With progress 25
                                  // and a unit of 10 the achievement stays claimable after the
                                  // first claim, at target 20, and stops after the second, at
                                  // target 30.
                                  record->AddAchieveRewardPaid(k, achievement->achieveUnit);
                                  OpenReward(0, 2, ruby);
                                  UpdateAchievePanel();
                                  // The recount runs after the paid amount has moved, so the dot
                                  // goes out only when no achievement has another unit to claim.
                                  CanRewardAchieve();
                              } else if (code == "NO") {
                                  Notice("Lobby_Achieve_NotAchieveError_Detail");
                              } else {
                                  Notice("Lobby_ServerError_Detail");
                              }
                          });
}
