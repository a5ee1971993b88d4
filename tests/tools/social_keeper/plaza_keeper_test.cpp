/*
 * Checks how ChooseRoom names the room a newcomer is sent to and which seat FreeSeat reports. Each
 * room case is a table row: the rooms seen, whether a new room is asked for, and the names that
 * would be right. The choice draws on a random generator, so every row is tried repeatedly and its
 * result only has to be among the allowed names.
 */
#include "tools/social_keeper/plaza_keeper.h"

#include <gtest/gtest.h>

namespace {

using social_keeper::RoomSeats;

// Fills seats from 0 upwards, so `taken` must not exceed kMaxPlayers. The tests use 20 as a full
// room.
RoomSeats Room(const std::string& name, int32_t taken) {
    RoomSeats room{name, std::vector<bool>(engine::RoomClient::kMaxPlayers, false)};
    for (int32_t i = 0; i < taken; ++i) room.taken[i] = true;
    return room;
}

TEST(PlazaKeeperTest, AJoinGoesToARoomWithPlayersAndAFreeSeatOrANewOne) {
    std::mt19937 random(7);
    struct Case {
        std::vector<RoomSeats> rooms;
        bool create;
        std::vector<std::string> allowed;
    };
    // A new room is numbered after the highest one, not in a gap: full r1 and r3 give r4, although
    // r2 is free.
    const Case cases[] = {
        {{}, false, {"r1"}},
        {{Room("r1", 19)}, false, {"r1"}},
        {{Room("r1", 20)}, false, {"r2"}},
        {{Room("r1", 20), Room("r3", 20)}, false, {"r4"}},
        {{Room("r1", 5)}, true, {"r2"}},
        // Rooms with players fill before an empty one, which is on its way out and never joined.
        {{Room("r1", 20), Room("r2", 3), Room("r3", 0)}, false, {"r2"}},
        {{Room("r1", 1), Room("r2", 0), Room("r3", 4)}, false, {"r1", "r3"}},
        {{Room("r1", 0)}, false, {"r2"}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 20; ++i) {
            const std::string room = social_keeper::ChooseRoom(c.rooms, c.create, random);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), room), c.allowed.end()) << room;
        }
    }
}

TEST(PlazaKeeperTest, AKeeperOfSeveralSeatsNewcomersInItsOwnRoomsOnly) {
    std::mt19937 random(7);
    struct Case {
        std::vector<RoomSeats> rooms;
        int32_t index;
        bool create;
        std::vector<std::string> allowed;
    };
    // Keeper `index` of three owns the rooms whose number leaves `index` divided by three.
    const Case cases[] = {
        {{}, 0, false, {"r3"}},
        {{}, 2, false, {"r2"}},
        // Another keeper's open room is not joined; a new room is numbered above every room.
        {{Room("r1", 3)}, 0, false, {"r3"}},
        {{Room("r1", 3), Room("r4", 20)}, 1, false, {"r1"}},
        {{Room("r1", 20), Room("r4", 20), Room("r5", 2)}, 1, false, {"r7"}},
        {{Room("r1", 3), Room("r4", 5), Room("r5", 2)}, 1, false, {"r1", "r4"}},
        {{Room("r1", 3), Room("r4", 5), Room("r5", 2)}, 2, false, {"r5"}},
        {{Room("r1", 3), Room("r4", 5), Room("r5", 2)}, 2, true, {"r8"}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 10; ++i) {
            // With r5 as the highest room, keeper 1 of three opens r7: 6 leaves 0, 7 leaves 1.
            const std::string room = social_keeper::ChooseRoom(c.rooms, c.create, random, c.index, 3);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), room), c.allowed.end()) << room;
        }
    }
}

TEST(PlazaKeeperTest, TheLowestFreeSeatIsTaken) {
    RoomSeats room = Room("r1", 20);
    // -1 means that no seat is free.
    EXPECT_EQ(social_keeper::FreeSeat(room), -1);
    room.taken[7] = false;
    room.taken[12] = false;
    EXPECT_EQ(social_keeper::FreeSeat(room), 7);
    EXPECT_EQ(social_keeper::FreeSeat(Room("r2", 0)), 0);
}

}  // namespace
