/*
 * Checks the signed chat ticket without a backend: one ticket is issued and read back, then
 * altered copies and wrong conditions must each be refused. Time is passed in as a number, so
 * expiry is tested without waiting.
 */
#include "tools/local_backend/chat_ticket.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace tickets = local_backend::chat_ticket;

TEST(ChatTicketTest, OnlyAnUnchangedUnexpiredTicketUnderTheKeyNamesItsHolder) {
    const std::string key = "0123456789abcdef";
    const int64_t now = 1'800'000'000;
    // The literal is split because a hex escape takes every hex digit after it, and the B of Bob
    // is one.
    const std::string good = tickets::Issue(key, 42,
                                            "\xed\x95\x9c"
                                            "Bob",
                                            now);
    const std::optional<tickets::Holder> holder = tickets::Check(key, good, now + 10);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->account, 42);
    EXPECT_EQ(holder->nickname,
              "\xed\x95\x9c"
              "Bob");

    std::string otherAccount = good;
    otherAccount.replace(0, 2, "43");
    std::string otherName = good;
    // The nickname's hex starts after the first dot. The replacement is another valid hex digit,
    // so the ticket stays well formed and only its signature no longer fits.
    otherName[otherName.find('.') + 1] = otherName[otherName.find('.') + 1] == 'e' ? 'f' : 'e';
    std::string otherSignature = good;
    otherSignature.back() = otherSignature.back() == '0' ? '1' : '0';
    struct Case {
        const char* what;
        std::string key, ticket;
        int64_t at;
    };
    // "lives too long" is issued one lifetime ahead, so at now it has about two lifetimes left,
    // more than a ticket may have. "upper-case hex" spells Bob as 426F62 and keeps the last two
    // fields of the good ticket.
    const Case cases[] = {
        {"another account", key, otherAccount, now},
        {"another nickname", key, otherName, now},
        {"another signature", key, otherSignature, now},
        {"another key", "fedcba9876543210", good, now},
        {"no key", "", good, now},
        {"expired", key, good, now + tickets::kLifetimeSeconds + 1},
        {"lives too long", key, tickets::Issue(key, 42, "Bob", now + tickets::kLifetimeSeconds), now},
        {"empty", key, "", now},
        {"no nickname", key, "42..", now},
        {"upper-case hex", key, "42.426F62." + good.substr(good.rfind('.', good.rfind('.') - 1) + 1), now},
        {"not a number", key, "x" + good, now},
    };
    for (const Case& c : cases) EXPECT_FALSE(tickets::Check(c.key, c.ticket, c.at)) << c.what;
    // No key signs nothing.
    EXPECT_EQ(tickets::Issue("", 42, "Bob", now), "");
}

}  // namespace
