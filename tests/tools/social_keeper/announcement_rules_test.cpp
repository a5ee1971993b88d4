/*
 * Checks the rules for announcement messages in two steps, then the text of the chat server's
 * configuration. Decoding turns a message into a kind and a number and refuses malformed text, but
 * does not judge whether the number exists; the table check does that against the sizes of the
 * design tables. The sizes are given by hand where exact limits are tested and read from the real
 * tables in a test of their own.
 */
#include "tools/social_keeper/announcement_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using social_keeper::AnnouncementKind;

TEST(AnnouncementRulesTest, PrefixesAreDecodedAsClientsDecodeThem) {
    struct Case {
        const char* message;
        bool decoded;
        AnnouncementKind kind;
        int64_t number;
    };
    // Everything after the prefix has to be the number, so a missing number, a space before or
    // after it, or a letter refuses the whole message. The twenty nines exceed what int64_t can
    // hold and are refused, not wrapped or clamped.
    const Case cases[] = {
        {"ITEM12", true, AnnouncementKind::Item, 12},
        // "L_ITEM" is never read as a plain item: its first four letters are "L_IT".
        {"L_ITEM12", true, AnnouncementKind::LegendItem, 12},
        {"E_ITEM3", true, AnnouncementKind::EpicItem, 3},
        {"HERO0", true, AnnouncementKind::Hero, 0},
        {"L_HERO5", true, AnnouncementKind::LegendHero, 5},
        {"L_SKIN2", true, AnnouncementKind::LimitedSkin, 2},
        {"ITEMx", false, {}, 0},
        {"ITEM", false, {}, 0},
        {"ITEM 1", false, {}, 0},
        {"ITEM1 ", false, {}, 0},
        {"L_ITE", false, {}, 0},
        {"X_ITEM1", false, {}, 0},
        {"", false, {}, 0},
        {"ITEM99999999999999999999", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto got = social_keeper::DecodeAnnouncement(c.message);
        ASSERT_EQ(got.has_value(), c.decoded);
        // A refused message has no value to read; the kind and number in its row are only fillers.
        if (!got) continue;
        EXPECT_EQ(got->kind, c.kind);
        EXPECT_EQ(got->number, c.number);
    }
}

TEST(AnnouncementRulesTest, NumbersOutsideTheirTableAreRefused) {
    // The sizes are 30 items, 22 heroes and 10 skins. Items count from 1, so 30 is the last one
    // accepted and 0 is refused; heroes and skins count from 0, so 21 and 9 are the last.
    const social_keeper::AnnouncementTables tables{30, 22, 10};
    struct Case {
        const char* message;
        bool accepted;
    };
    const Case cases[] = {{"ITEM1", true},   {"ITEM30", true},   {"ITEM0", false},
                          {"ITEM31", false}, {"L_ITEM12", true}, {"L_ITEM999999", false},
                          {"HERO0", true},   {"HERO21", true},   {"L_HERO22", false},
                          {"HERO-1", false}, {"L_SKIN9", true},  {"L_SKIN10", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto got = social_keeper::DecodeAnnouncement(c.message);
        // Every row must decode, "HERO-1" included: a negative number is well formed and is turned
        // down only by the table check.
        ASSERT_TRUE(got);
        EXPECT_EQ(social_keeper::InTable(*got, tables), c.accepted);
    }
}

TEST(AnnouncementRulesTest, TheDesignTablesGiveTheBounds) {
    social_keeper::AnnouncementTables tables;
    std::string error;
    ASSERT_TRUE(social_keeper::ReadAnnouncementTables(std::string(SOURCE_ROOT) + "/content/data/Tables",
                                                      &tables, &error))
        << error;
    // Only lower limits are asked for, so rows added to the design tables do not break the test.
    EXPECT_GT(tables.items, 12);
    EXPECT_GT(tables.heroes, 0);
    EXPECT_GT(tables.skins, 0);
    EXPECT_FALSE(social_keeper::ReadAnnouncementTables("/nonexistent", &tables, &error));
}

TEST(AnnouncementRulesTest, TheServerConfigurationGivesClientsNoSystemChannelAndNoJetStream) {
    const auto config = social_keeper::ServerConfiguration({"k1", "b2", "c3"}, "/tmp/run", 0);
    ASSERT_TRUE(config);
    // Port 0 in the call becomes -1 in the text, which tells a NATS server to pick a free port by
    // itself.
    EXPECT_NE(config->find("port: -1"), std::string::npos);
    EXPECT_NE(config->find("store_dir: \"/tmp/run/jetstream\""), std::string::npos);
    const size_t client = config->find("user: \"client\"");
    ASSERT_NE(client, std::string::npos);
    // The text is cut from the client's name to the end, so the checks below also cover whatever
    // follows that user's entry.
    const std::string clientPart = config->substr(client);
    // A client publishes on no channel at all (the keeper posts its lines), and reads them all.
    const size_t publish = clientPart.find("publish:"), subscribe = clientPart.find("subscribe:");
    // The publish rules are taken as the text between the two words, so publish has to come first
    // for the slice to mean anything.
    ASSERT_LT(publish, subscribe);
    EXPECT_EQ(clientPart.substr(publish, subscribe - publish).find("chat.ch"), std::string::npos);
    EXPECT_NE(clientPart.substr(subscribe).find("chat.ch.*.*"), std::string::npos);
    // JetStream's API subjects begin with "$JS", so the client's part must not mention them.
    EXPECT_EQ(clientPart.find("$JS"), std::string::npos);
    // Passwords that could break out of their quotes, and folders with quotes, are refused.
    EXPECT_FALSE(social_keeper::ServerConfiguration({"k\"", "b", "c"}, "/tmp/run", 0));
    // An empty password is refused as well, though it has no quote in it.
    EXPECT_FALSE(social_keeper::ServerConfiguration({"k", "b", ""}, "/tmp/run", 0));
    EXPECT_FALSE(social_keeper::ServerConfiguration({"k", "b", "c"}, "/tmp/r\"un", 0));
}

}  // namespace
