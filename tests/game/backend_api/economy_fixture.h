/*
 * Extends the shared request fixture for tests that spend or earn currency. Its constructor
 * replaces screen refreshes with recorders that append a line of text to calls, then gives the
 * player record known starting amounts. Run sends one request against a scripted reply and returns
 * its code. Tests can afterwards compare calls and the record with what they expect.
 */
#pragma once

#include <string>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {

// The game requests world with the lobby economy's screen refreshes recorded by name as well, and the
// record's talent levels, keys and mailbox filled.
class EconomyTest : public GameApiTest {
protected:
    // The recorders capture this, so they must not run once the fixture is gone. Arguments are
    // written in order, separated by commas without spaces; tests compare the full text, so
    // changing the format breaks their expected strings.
    EconomyTest() {
        screenHooks.Set(RecordScreenHooks::systemChatItem,
                        [this](int32_t i) { calls.push_back("Chat_Item(" + std::to_string(i) + ")"); });
        screenHooks.Set(RecordScreenHooks::systemChatItemLegend, [this](int32_t i) {
            calls.push_back("Chat_Item_Legend(" + std::to_string(i) + ")");
        });
        screenHooks.Set(RecordScreenHooks::systemChatItemEpic,
                        [this](int32_t i) { calls.push_back("Chat_Item_Epic(" + std::to_string(i) + ")"); });
        screenHooks.Set(RefreshHooks::setAbilityInfo, [this] { calls.push_back("Set_Ability_Info"); });
        screenHooks.Set(RefreshHooks::updateHeroTokenSlot, [this](int32_t h) {
            calls.push_back("UpdateHeroTokenSlot(" + std::to_string(h) + ")");
        });
        screenHooks.Set(RefreshHooks::initUserHeroToken, [this] { calls.push_back("InitUserHeroToken"); });
        screenHooks.Set(RefreshHooks::initShopBox, [this] { calls.push_back("InitShopBox"); });
        screenHooks.Set(RefreshHooks::openRewardPanel, [this](int32_t t, int32_t i, int32_t d) {
            calls.push_back("Open_Reward_Panel(" + std::to_string(t) + "," + std::to_string(i) + "," +
                            std::to_string(d) + ")");
        });
        screenHooks.Set(
            RefreshHooks::openRewardPanelMail, [this](int32_t t1, int32_t a1, int32_t t2, int32_t a2) {
                calls.push_back("Open_Reward_Panel_Mail(" + std::to_string(t1) + "," + std::to_string(a1) +
                                "," + std::to_string(t2) + "," + std::to_string(a2) + ")");
            });
        screenHooks.Set(RefreshHooks::packageConfirmOpenDaily, [this](int32_t p, int32_t s, int32_t t) {
            calls.push_back("Package_Confirm_Open_Daily(" + std::to_string(p) + "," + std::to_string(s) +
                            "," + std::to_string(t) + ")");
        });
        screenHooks.Set(RecordScreenHooks::startAdTimer, [this] { calls.push_back("StartAdTimer"); });
        // Replaces the whole list with nine talents at level 1, whatever it held before.
        PlayerInfoTestAccess::Edit(*player).userAbilityLevelInfo.assign(9, 1);
        // No two of these amounts are equal, so a price taken from the wrong currency shows up as
        // a wrong number.
        PlayerInfoTestAccess::Edit(*player).userDiamond = 100;
        PlayerInfoTestAccess::Edit(*player).goldKeyCount = 1;
        PlayerInfoTestAccess::Edit(*player).rubyKeyCount = 2;
        PlayerInfoTestAccess::Edit(*player).summonCard = 3;
        PlayerInfoTestAccess::Edit(*player).userMysticCube = 4;
        PlayerInfoTestAccess::Edit(*player).userRaidToken = 5;
    }

    // Sends a request with a code callback against a standing reply; the single code it reported.
    std::string Run(const std::string& path, const engine::ScriptedReply& reply, const Send& send) {
        // CodeOf supplies the callback and collects what it reports. The lambda just adds the game
        // object that a Send expects as its first argument.
        return CodeOf(path, reply, [&](auto cb) { send(*game, cb); });
    }
};

}  // namespace backend_api_test
