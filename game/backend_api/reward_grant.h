#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/net/json.h"
#include "engine/text/date_time.h"
#include "game/backend_api/records/boxherooutput.h"

class DataManager;
class PlayerInfo;

// The grant and refresh steps that several game replies share. Each grant is split in two: a read that
// checks the whole reply against the record and the design data and changes nothing, and an apply that
// cannot fail, so a reply that does not fit leaves the record as it was.
class RewardGrant {
public:
    // One item of an item grant, checked and ready to add.
    struct GrantedItem {
        int32_t userItemIndex = 0;
        int32_t itemIdx = 0;
        int32_t itemType = 0;
    };

    // Reads the parallel arrays "user_item_index" and "item_index". A missing or non-array
    // "user_item_index" grants nothing (an empty list). Absent when the reply does not fit: "item_index"
    // missing or of another length, an element that is not a whole number, a user item index the bag
    // already holds or that repeats within the reply, or an item index the item table lacks.
    static std::optional<std::vector<GrantedItem>> ReadItems(const engine::Json& reply,
                                                             const PlayerInfo& player,
                                                             const DataManager* data);
    // Adds the items as new, level 1, grade 0, without options; collects their item indexes into
    // `collected` when given (left as it is when nothing was granted); then redraws the bag and raises
    // the new-item count once when at least one item was added.
    static void ApplyItems(const std::vector<GrantedItem>& items, PlayerInfo& player,
                           std::optional<std::vector<int32_t>>* collected);

    // True when a hero result fits the record: tokens need the hero's token slot, a new hero its entry
    // in the hero map.
    static bool CanGrantHero(const boxherooutput& result, const PlayerInfo& player);
    // Credits one hero result (checked with CanGrantHero): its tokens, or the new hero with its starting
    // combat power by design grade and, for grades 5 and 6, the lobby's system chat line.
    static void ApplyHero(const boxherooutput& result, PlayerInfo& player, const DataManager* data);
    // The combat power a new hero `hero` (0-based) starts with by its design grade (100, 250, 500, 1000
    // for grades 3 to 6); none for another grade or a hero the design data lacks.
    static std::optional<int32_t> StartingCombat(int32_t hero, const DataManager* data);
    // After new hero `hero` (0-based) was granted: the new-hero count rises and, for grades 5 and 6, the
    // lobby shows its system chat line.
    static void AnnounceHero(int32_t hero, const DataManager* data);

    // Energy refresh after a sweep: the new energy, the energy display, and when the energy now lies
    // from `low` to 19 the refill start time (server time) and the lobby energy timer.
    static void RefreshEnergyAfterSweep(int32_t energy, int32_t low, PlayerInfo& player);

    // The current time of the server's zone (UTC plus 9 hours): the player record's server clock.
    static engine::DateTime ServerNow();
};
