/*
 * Turns item and hero grants from replies into changes of the player's record and then tells the
 * screens about them. Items go through ReadItems and then ApplyItems, heroes through CanGrantHero
 * and then ApplyHero; the apply half trusts the check, so the record must not change between the
 * two. Hero design grade steers both the starting combat power and the chat line. Screens are
 * reached through hook slots and the top bar pointer, after the record already holds the new
 * values.
 */
#include "game/backend_api/reward_grant.h"

#include <optional>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/account/record/top_bar_view.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/foundation/design_data/data_manager.h"

namespace {
// Inclusive upper end of the energy range in which a sweep restarts the refill timer.
constexpr int32_t kEnergyTimerTop = 19;
}  // namespace

std::optional<std::vector<RewardGrant::GrantedItem>> RewardGrant::ReadItems(const engine::Json& reply,
                                                                            const PlayerInfo& player,
                                                                            const DataManager* data) {
    std::vector<GrantedItem> items;
    const auto keys = reply.find("user_item_index");
    if (keys == reply.end() || !keys->is_array()) return items;
    // An empty grant is accepted before `item_index` or the design data is looked at, so it passes
    // even when either is absent.
    if (keys->empty()) return items;

    ReplyReader read(reply);
    const engine::Json& itemIndexes = read.Array("item_index");
    // Equal lengths are what let one index walk both arrays below. Design data is required from
    // here on because the item type comes from it.
    if (!read.ok() || itemIndexes.size() != keys->size() || !data) return std::nullopt;

    // The record stays unchanged while reading, so checking against it cannot reveal a repeat
    // inside the reply. With indexes 7 and 7, both pass CheckNewItem, but the second insert fails
    // and the whole grant is refused.
    std::set<int32_t> seen;
    for (size_t i = 0; i < keys->size(); ++i) {
        GrantedItem item;
        item.userItemIndex = read.Int32At(*keys, i, "user_item_index");
        item.itemIdx = read.Int32At(itemIndexes, i, "item_index");
        if (!read.ok()) return std::nullopt;
        InvenItem candidate;
        candidate.invenIdx = item.userItemIndex;
        candidate.itemIdx = item.itemIdx;
        if (player.CheckNewItem(candidate, data) != PlayerInfo::NewItemRefusal::None ||
            !seen.insert(item.userItemIndex).second) {
            return std::nullopt;
        }
        // `at` would throw on an unknown item; CheckNewItem has already refused item indexes the
        // table lacks.
        item.itemType = data->itemInfo.at(item.itemIdx).itemType;
        items.push_back(item);
    }
    return items;
}

void RewardGrant::ApplyItems(const std::vector<GrantedItem>& items, PlayerInfo& player,
                             std::optional<std::vector<int32_t>>* collected) {
    if (items.empty()) return;
    std::vector<int32_t> indexes;
    indexes.reserve(items.size());
    for (const GrantedItem& granted : items) {
        InvenItem item;
        item.invenIdx = granted.userItemIndex;
        item.itemIdx = granted.itemIdx;
        item.itemType = granted.itemType;
        item.itemGrade = 0;
        item.randomOption = {0, 0, 0};
        item.itemLv = 1;
        item.isNew = true;
        // Read and checked by ReadItems against the same record.
        player.AddInvenItem(item);
        indexes.push_back(granted.itemIdx);
    }
    if (collected) *collected = std::move(indexes);
    // Runs after the loop, so one redraw covers the whole batch.
    RefreshHooks::initInvenPage(true);
    RecordScreenHooks::updateNewItemCount(1);
}

bool RewardGrant::CanGrantHero(const boxherooutput& result, const PlayerInfo& player) {
    // Replies count heroes from 1, the record from 0: hero 1 becomes 0, and 0 becomes -1, which
    // both branches refuse. Subtracting in 64 bits keeps the lowest 32-bit value from overflowing.
    const int64_t h = static_cast<int64_t>(result.hero_index) - 1;
    if (result.hero_token != 0)
        return h >= 0 && h < static_cast<int64_t>(player.Record().userHeroTokenInfo.size());
    // The entry must exist beforehand even for a hero not yet owned; a grant does not make room
    // for an unknown one.
    return h >= 0 && player.Record().userHeroInfo.count(static_cast<int32_t>(h)) != 0;
}

// A nonzero token count selects tokens and returns early, without the new-hero count or chat line.
// Example: index 5, no tokens, design grade 5 gives hero 4, combat power 500 and the
// systemChatHero line.
void RewardGrant::ApplyHero(const boxherooutput& result, PlayerInfo& player, const DataManager* data) {
    const int32_t h = result.hero_index - 1;
    if (result.hero_token != 0) {
        player.AddHeroTokens(h, result.hero_token);
        return;
    }
    player.GrantHero(h, StartingCombat(h, data));
    AnnounceHero(h, data);
}

namespace {

// Grade 0 stands for missing design data or an unlisted hero; it matches no case in StartingCombat
// and no chat line in AnnounceHero.
int32_t DesignGrade(int32_t hero, const DataManager* data) {
    if (!data) return 0;
    const auto design = data->heroInfo.find(hero);
    return design == data->heroInfo.end() ? 0 : design->second.heroGrade;
}

}  // namespace

std::optional<int32_t> RewardGrant::StartingCombat(int32_t hero, const DataManager* data) {
    // A hero of another grade keeps the power it had.
    switch (DesignGrade(hero, data)) {
        case 3:
            return 100;
        case 4:
            return 250;
        case 5:
            return 500;
        case 6:
            return 1000;
        default:
            return std::nullopt;
    }
}

void RewardGrant::AnnounceHero(int32_t hero, const DataManager* data) {
    RecordScreenHooks::updateNewHeroCount(1);
    const int32_t grade = DesignGrade(hero, data);
    if (grade == 5) RecordScreenHooks::systemChatHero(hero);
    if (grade == 6) RecordScreenHooks::systemChatHeroLegend(hero);
}

void RewardGrant::RefreshEnergyAfterSweep(int32_t energy, int32_t low, PlayerInfo& player) {
    player.SetEnergyBalance(energy);
    if (TopBarView* bar = TopBarView::current) bar->UpdateEnergyUI();
    // With `low` 15, an energy of 17 restarts the timer, while 14 or 20 is only stored and
    // displayed. The start time is written before the hook runs, so a timer that reads the record
    // finds the new one.
    if (energy >= low && energy <= kEnergyTimerTop) {
        player.SetCountStartTime(ServerNow());
        RecordScreenHooks::startEnergyTimer();
    }
}

engine::DateTime RewardGrant::ServerNow() {
    // The server's clock as the record keeps it (the server time of the login plus the time since).
    if (PlayerInfo::instance) return PlayerInfo::instance->ServerNow();
    // Without a player record the engine's clock stands in, shifted by nine hours; without an
    // engine too, the result is the Unix epoch plus nine hours.
    engine::Engine* running = engine::Engine::CurrentOrNull();
    const int64_t micros = running ? running->clock().NowUnixMicroseconds() : 0;
    const engine::DateTime utc = engine::DateTime::FromUnixMicroseconds(micros);
    return engine::DateTime::SpecifyKind(utc.AddHours(9), engine::DateTimeKind::Unspecified);
}
