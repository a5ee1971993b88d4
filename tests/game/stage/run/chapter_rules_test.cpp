/*
 * Checks two rules that depend only on the room number: the kind of room and whether the stage
 * music starts again.
 */
#include "game/stage/run/chapter_rules.h"

#include <gtest/gtest.h>

namespace {

using chapter_rules::RoomKind;

TEST(ChapterRules, RoomNumbersGiveTheirKinds) {
    struct Case {
        int32_t room;
        RoomKind kind;
    };
    // Not every multiple of 5 is an Angel room: 10 is Normal and 20 is Boss.
    const Case cases[] = {
        {1, RoomKind::Normal},  {4, RoomKind::Normal},  {5, RoomKind::Angel},  {9, RoomKind::Normal},
        {10, RoomKind::Normal}, {11, RoomKind::Normal}, {15, RoomKind::Angel}, {19, RoomKind::Normal},
        {20, RoomKind::Boss},   {0, RoomKind::Angel},
    };
    for (const Case& c : cases) EXPECT_EQ(chapter_rules::KindOfRoom(c.room), c.kind) << "room " << c.room;
}

TEST(ChapterRules, StageMusicStartsAgainAfterEachTenthPastTheEliteRoom) {
    struct Case {
        int32_t room;
        bool restarts;
    };
    // The restart falls on 11 and 21, not on 10 or 20 themselves.
    const Case cases[] = {{1, false}, {10, false}, {11, true}, {12, false}, {20, false}, {21, true}};
    for (const Case& c : cases) EXPECT_EQ(chapter_rules::RestartsStageMusic(c.room), c.restarts) << c.room;
}

}  // namespace
