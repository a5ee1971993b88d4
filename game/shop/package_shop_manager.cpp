/*
 * Draws the three package pages, covers what is already taken and shows the time left on each.
 * Init_Packages reads the server's switches and the player's record, then opens the daily page;
 * Open_Package_Shop changes the page and has Remain_Time work out its countdown. The monthly and
 * weekly countdowns are left to RemainTimeLabel objects, while the daily one is worked out here. A
 * free claim goes out through AdsManager, and its confirmation comes in through the hook that
 * Awake sets, ending in Package_Confirm_Open_Daily.
 */
#include "game/shop/package_shop_manager.h"

#include <string>

#include "game/account/ads/ads_manager.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_shop.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"

namespace {

constexpr int32_t kTokenAtlas = 12;
constexpr int32_t kScrollAtlas = 5;
// Added to the mastery index to find its picture in the scroll atlas: index 1 takes sprite 9.
constexpr int32_t kMasteryPictureOffset = 8;
// The daily page resets 30 hours after the start of the current day: 06:00 of the next day.
constexpr int32_t kDailyResetHours = 30;

std::string Text(const char* key) {
    return LocalizationService::Instance()->GetTextByKey(key);
}

bool Switch(const std::vector<bool>& flags, size_t index) {
    // An index past the end reads as unset, so a short or empty list covers nothing.
    return index < flags.size() && flags[index];
}

// The daily page counts up to 30 hours, so its hours are the span's whole hours, not the hours part of a
// day (which would read 3 hours for 27).
std::string WholeHoursMinutes(engine::TimeSpan span) {
    // The cast drops the fraction and Minutes() supplies it: 29.5 hours reads as 29 hours 30
    // minutes.
    const int64_t hours = static_cast<int64_t>(span.TotalHours());
    return std::to_string(hours) + Text("SeasonPass_Remain_Hour") + " " + std::to_string(span.Minutes()) +
           Text("SeasonPass_Remain_Minutes") + " " + Text("SeasonPass_Remain");
}

std::string Minutes(engine::TimeSpan span) {
    return std::to_string(span.Minutes()) + Text("SeasonPass_Remain_Minutes") + " " +
           Text("SeasonPass_Remain");
}

bool Ended(engine::TimeSpan span) {
    return span.TotalSeconds() < 0.0;
}

bool UnderAnHour(engine::TimeSpan span) {
    return span.TotalSeconds() < 3600.0;
}

}  // namespace

void Package_Shop_Manager::Awake() {
    if (!ServerFunctionGameShop::Running()) return;
    // The hook holds a Ref and tests it on each call, so a call with no panel behind it does
    // nothing.
    const engine::Ref<Package_Shop_Manager> self(this);
    RefreshHooks::packageConfirmOpenDaily.Set(this, [self](int32_t card, int32_t scroll, int32_t hero) {
        if (self) self->Package_Confirm_Open_Daily(card, scroll, hero);
    });
}

void Package_Shop_Manager::OnDestroy() {
    RefreshHooks::packageConfirmOpenDaily.Clear(this);
}

void Package_Shop_Manager::Cover(const engine::Ref<engine::Button>& card,
                                 const engine::Ref<engine::GameObject>& soldOut) {
    if (card) card->SetEnabled(false);
    if (soldOut) soldOut->SetActive(true);
}

void Package_Shop_Manager::Init_Packages(bool first) {
    PlayerInfo* player = PlayerInfo::instance;
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (first) {
        // Only the first drawing sets the highlight, lit while today's free pack is unclaimed, and
        // clears the lobby's package alarm.
        if (highlight_free) highlight_free->SetActive(!(player && player->Record().isDailyFreePack));
        if (player) player->SetLobbyMark(PlayerInfo::LobbyMark::AlarmPackage, false);
    }
    static const std::vector<bool> kNone;
    const std::vector<bool>& flags = server ? server->packageFlags : kNone;
    const std::vector<bool>& flags2 = server ? server->packageFlags_2 : kNone;
    auto cover = [](bool on, const engine::Ref<engine::Button>& card,
                    const engine::Ref<engine::GameObject>& soldOut, bool visible) {
        if (!on) return;
        // With `visible` the card's object is switched on first, so a card that was hidden still
        // appears, covered.
        if (visible && card) card->gameObject()->SetActive(true);
        Cover(card, soldOut);
    };
    cover(Switch(flags, 0), package_btns[0], packages_soldouts[0], false);
    cover(Switch(flags, 1), package_btns[1], packages_soldouts[1], false);
    // The switches do not follow the card order: cards 2, 3 and 4 read switches 17, 23 and 24, and
    // card 5 reads entry 3 of the second list.
    cover(Switch(flags, 17), package_btns[2], packages_soldouts[2], false);
    cover(Switch(flags, 23), package_btns[3], packages_soldouts[3], true);
    // Switch 27 of the second server list takes card 4 away altogether, whatever its sold-out
    // switch says.
    if (server && Switch(server->serverFlags_2, 27)) {
        if (package_btns[4]) package_btns[4]->gameObject()->SetActive(false);
    } else {
        cover(Switch(flags, 24), package_btns[4], packages_soldouts[4], true);
    }
    cover(Switch(flags2, 3), package_btns[5], packages_soldouts[5], true);
    cover(player && player->Record().isDailyFreePack, daily_btns[0], daily_soldouts[0], false);
    // Cards 1 to 3 read switches 11 to 13. Card 0 is the free pack and is covered from the
    // player's record above.
    for (size_t k = 1; k <= 3; ++k) cover(Switch(flags, 10 + k), daily_btns[k], daily_soldouts[k], false);
    for (size_t k = 0; k < 3; ++k) {
        // Cards 0 to 2 read switches 14 to 16, and the next line gives cards 3 to 5 entries 0 to 2
        // of the second list.
        cover(Switch(flags, 14 + k), weekly_btns[k], weekly_soldouts[k], false);
        cover(Switch(flags2, k), weekly_btns[3 + k], weekly_soldouts[3 + k], false);
    }
    const int32_t hero = server ? server->weekly_hero_index : 0;
    const int32_t mastery = server ? server->weekly_mastery_index : 0;
    for (size_t k = 0; k < 3; ++k) {
        // Hero numbers count from 1 and the token sprites from 0, so hero 5 takes sprite 4.
        if (weekly_hero_images[k]) weekly_hero_images[k]->sprite = AtlasManager::Find(kTokenAtlas, hero - 1);
        if (weekly_mastery_images[k])
            weekly_mastery_images[k]->sprite =
                AtlasManager::Find(kScrollAtlas, mastery + kMasteryPictureOffset);
    }
    Open_Package_Shop(1);
}

void Package_Shop_Manager::Open_Package_Shop(int32_t page) {
    // A page outside 0 to 2 is dropped before it can index the arrays below.
    if (page < 0 || page > 2) return;
    const size_t n = static_cast<size_t>(page);
    for (size_t k = 0; k < 3; ++k) {
        if (category_titles[k]) category_titles[k]->color = k == n ? color_on : color_off;
        if (package_contents[k]) package_contents[k]->SetActive(k == n);
    }
    if (contents[n]) contents[n]->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    Remain_Time(page);
    if (SoundManager::instance) SoundManager::instance->PlayClick();
}

void Package_Shop_Manager::Remain_Time(int32_t page) {
    const engine::DateTime now = ServerFunctionAccount::ServerNow();
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    switch (page) {
        case 0: {
            // Written before the label is fetched, because MonthlyLabel passes this date on to it.
            // The weekly page keeps the same order.
            End_Date_monthly = server ? server->event_special_end_date : now;
            RemainTimeLabel& label = MonthlyLabel();
            label.Remain_Time();
            Remain_Span_monthly = label.remainSpan;
            return;
        }
        case 1: {
            // The device's current date is taken in the server's zone, as every daily reset of the shop.
            End_Date_daily = now.Date().AddHours(kDailyResetHours);
            Remain_Span_daily = End_Date_daily - now;
            // The end date and the span are set even when there is no label to write them to.
            if (!remain_time_daily) return;
            if (Ended(Remain_Span_daily)) {
                remain_time_daily->text = std::string();
            } else if (UnderAnHour(Remain_Span_daily)) {
                remain_time_daily->text = Minutes(Remain_Span_daily);
            } else {
                remain_time_daily->text = WholeHoursMinutes(Remain_Span_daily);
            }
            return;
        }
        case 2: {
            End_Date_weekly = server ? server->weekly_end_date : now;
            RemainTimeLabel& label = WeeklyLabel();
            label.Remain_Time();
            Remain_Span_weekly = label.remainSpan;
            return;
        }
        default:
            return;
    }
}

// The monthly and weekly pages count down to a reset that comes again: past it they read the reconnect
// text, and the next opening looks again.
RemainTimeLabel& Package_Shop_Manager::MonthlyLabel() {
    // Each fetch passes the current end date and sets the ended text again, so it does not matter
    // which caller made the label. WeeklyLabel works alike.
    RemainTimeLabel& label =
        RemainTimeLabel::Of(monthlyLabel_, *gameObject(), remain_time_monthly, End_Date_monthly);
    label.endedKey = "Lobby_Daily_ReconnectError_Detail";
    return label;
}

RemainTimeLabel& Package_Shop_Manager::WeeklyLabel() {
    RemainTimeLabel& label =
        RemainTimeLabel::Of(weeklyLabel_, *gameObject(), remain_time_weekly, End_Date_weekly);
    label.endedKey = "Lobby_Daily_ReconnectError_Detail";
    return label;
}

void Package_Shop_Manager::Event_Remain_Monthly() {
    RemainTimeLabel& label = MonthlyLabel();
    label.Event_Remain_Repeat();
    // Copied back so that the panel's span agrees with what the label last counted.
    Remain_Span_monthly = label.remainSpan;
}

void Package_Shop_Manager::Event_Remain_Repeat() {
    // Despite its general name this serves the weekly page; the monthly page has
    // Event_Remain_Monthly.
    RemainTimeLabel& label = WeeklyLabel();
    label.Event_Remain_Repeat();
    Remain_Span_weekly = label.remainSpan;
}

void Package_Shop_Manager::Buy_Daily_Free_Package() {
    AdsManager* ads = AdsManager::instance;
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!ads) return;
    // With switch 12 of the second list set, the claim goes through an advertisement; otherwise,
    // or with no server object, through the premium pass call. Nothing is covered here: that waits
    // for the confirmation.
    if (server && Switch(server->serverFlags_2, 12)) {
        ads->Show_Ads_Reward(AdsManager::kDailyPackage);
    } else {
        ads->GetAdReward_premiumPass(AdsManager::kDailyPackage);
    }
}

void Package_Shop_Manager::Package_Confirm_Open_Daily(int32_t card, int32_t scroll_kind, int32_t hero) {
    // The sign is tested before the cast, since a negative card would become a huge index. A card
    // out of range gets no cover, but the popup and the redraws still run.
    if (card >= 0 && static_cast<size_t>(card) < daily_btns.size())
        Cover(daily_btns[static_cast<size_t>(card)], daily_soldouts[static_cast<size_t>(card)]);
    // The hero number counts from 1 here and from 0 in the popup and the token slot, so hero 5 is
    // passed on as 4.
    if (Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup())
        popup->Open_Reward_Panel_Package(card, scroll_kind, hero - 1);
    RefreshHooks::initUserScroll();
    RefreshHooks::updateHeroTokenSlot(hero - 1);
    if (card == 0 && highlight_free) highlight_free->SetActive(false);
}
