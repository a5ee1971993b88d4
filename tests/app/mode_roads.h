// The roads by finger that the mode roads' test plays: one row a road, and the account a row's preparation
// readies through the local backend's database before the road is played.
//
// A rows file tests/app/mode_roads_<name>.inc holds, in this order, its preparation functions and then its
// rows, one C++ initializer a line:
//   void PrepareCastle(RoadAccount& account) { account.Edit([](nlohmann::ordered_json& r) { ... }); }
//   { "castle", "content/data/scripts/roads/castle.txt", "/User/Some_Result", PrepareCastle },
// Each rows file is compiled in a namespace of its own, so its functions' names need not differ from
// another file's. A row's script path is relative to the source root and lies under
// content/data/scripts/roads/; a road that needs no preparation names PrepareNothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "tools/local_backend/backend_store.h"

// The signed-up account a road is played on, while the test holds the backend's store: nothing else
// touches the store while a preparation runs.
struct RoadAccount {
    local_backend::BackendStore& store;
    int64_t userIndex = 0;

    // The account's record, changed by `edit` and stored; false when the account or the store fails.
    bool Edit(const std::function<void(nlohmann::ordered_json&)>& edit) {
        std::optional<local_backend::Account> account = store.FindByIndex(userIndex);
        if (!account) return false;
        nlohmann::ordered_json record = account->record;
        edit(record);
        return store.SetRecord(userIndex, record);
    }
};

// A road: its name, its script, the result request it must have answered "OK", and what readies the
// account for it.
struct ModeRoad {
    const char* name;
    const char* script;
    const char* resultRequest;
    void (*prepare)(RoadAccount&);
};

inline void PrepareNothing(RoadAccount&) {}
