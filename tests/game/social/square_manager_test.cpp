// The plaza's avatars against a real nats-server and keeper: this client's plaza manager and another
// player's room client in the same process.
#include "game/social/plaza/square_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/net/nats_room_client.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/social/plaza/plaza_rules.h"
#include "game/social/plaza/square_chat_manager.h"
#include "game/social/plaza/square_connection_manager.h"
#include "game/social/plaza/square_joystick.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/chat_servers.h"
#include "tests/support/chat_tickets.h"
#include "tests/support/player_info_test_access.h"

namespace {

// Records what the second room client receives. Calls and positions from the local sender are
// skipped, and with two clients in the room what remains came from the plaza under test. The lists
// only grow, so a test searches them or looks at the last entry.
struct Other : engine::RoomListener {
    void OnConnectedToMaster() override { ++connected; }
    void OnJoinedRoom() override { ++joined; }
    void OnRemoteCall(const engine::RoomPlayer& sender, const std::string& name,
                      const engine::RoomArgs& args) override {
        if (!sender.isLocal) calls.push_back({name, args});
    }
    void OnPosition(const engine::RoomPlayer& sender, const engine::RoomVector& position) override {
        if (!sender.isLocal) positions.push_back(position);
    }
    // Counters, never reset: waiting for a value above 0 tells the first connection or join, not a
    // later one.
    int connected = 0, joined = 0;
    std::vector<std::pair<std::string, engine::RoomArgs>> calls;
    std::vector<engine::RoomVector> positions;
};

class SquareManagerTest : public lobby_test::LobbyTest {
protected:
    // The order matters. The servers must run before their settings are handed out, and the
    // nickname and its ticket must be in place before joining. The plaza manager is created only
    // once the client is in the room, as happens when the plaza scene opens after a join.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(servers.Start(&error)) << error;
        engine::ChatSettings::Configure(servers.ClientSettings());
        BuildLobby();
        PlayerInfoTestAccess::Edit(*player).userNickname = "Me";
        // The ticket is made for the same name as the nickname set above; the two have to be
        // changed together.
        engine::ChatSettings::SetTicket(test_support::TicketFor(servers.ticketKey(), "Me"));
        PlayerInfoTestAccess::Edit(*player).squareHeroInfo.attack = 321;
        // Created only when there is none yet. The instance is used right after, so adding the
        // component has to register it at once.
        if (!ScenesManager::instance)
            engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        ScenesManager::instance->sceneIdx = ScenesManager::kLobby;
        engine::GameObject::Create("SquareConnectionManager")->AddComponent<SquareConnectionManager>();
        // Starts the join, which completes over later frames; the wait below sees it through.
        SquareConnectionManager::instance->click_gwang();
        ASSERT_TRUE(StepUntil([&] { return SquareConnectionManager::instance->Room()->InRoom(); }));
        // The plaza scene starts.
        engine::GameObject::Create("SquareManager")->AddComponent<SquareManager>();
        StepFrames(2);
        ASSERT_NE(SquareManager::instance, nullptr);
        ASSERT_NE(SquareManager::instance->MyCharacterSC(), nullptr);
    }
    // The chat settings are reached through static calls and hold this test's own servers, so they
    // are reset before another test can pick them up.
    void TearDown() override { engine::ChatSettings::Reset(); }

    // Steps the game until the condition holds, or gives up after 10 seconds of real time, since
    // the servers answer in real time and not in frames. The condition is tried before the first
    // step, so one that already holds costs nothing. The short sleep keeps the loop from spinning
    // while the servers work.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            StepFrames(1);
            // The second client is serviced nowhere else, so plain StepFrames and StepSeconds
            // leave it unserviced. Wait through StepUntil for anything it should receive.
            if (other) other->Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Another player enters with its avatar and its start calls.
    void OtherEnters(const std::string& name) {
        other = std::make_unique<engine::NatsRoomClient>(
            otherEvents, test_support::TicketedSettings(servers.ClientSettings(), servers.ticketKey(), name));
        ASSERT_TRUE(other->Connect("0", name));
        ASSERT_TRUE(StepUntil([&] { return otherEvents.connected > 0; }));
        ASSERT_TRUE(other->JoinRandomRoom());
        ASSERT_TRUE(StepUntil([&] { return otherEvents.joined > 0; }));
        other->SetDispatch(true);
        other->Instantiate("Square/Hero/1", {2, 0, -14});
        // Sent before set_stat, which lets a test that has waited for hasStat expect the user id
        // as well. The braces with int32_t fix the argument's type, as RoomArgs holds typed
        // values.
        other->SendCall("set_userindex", engine::RoomTarget::AllBuffered, {int32_t{4242}});
        SquareHeroInfo info;
        info.attack = 999;
        // Five arguments in a fixed order: the whole numbers, the decimals, then three lists of
        // six for the items. The first two come from plaza_rules, so their lengths follow the
        // rules and not this test.
        other->SendCall("set_stat", engine::RoomTarget::AllBuffered,
                        {plaza_rules::ret_int_arr(info), plaza_rules::ret_float_arr(info),
                         std::vector<int32_t>(6, 0), std::vector<int32_t>(6, 0), std::vector<int32_t>(6, 0)});
    }

    // Members are destroyed in reverse order: first the client, then the listener it was given,
    // then the servers. Moving the client above the others would let it outlive what it uses.
    test_support::ChatServers servers{SOCIAL_KEEPER_PROGRAM};
    Other otherEvents;
    std::unique_ptr<engine::NatsRoomClient> other;
};

TEST_F(SquareManagerTest, AnotherPlayersAvatarAndRecordsArriveUnderItsSeatedName) {
    OtherEnters("Other");
    SquareManager* plaza = SquareManager::instance;
    const int32_t seat = other->LocalPlayer().seat;
    // The count comes first because operator[] on the map would add an empty entry for a seat that
    // is not there yet.
    ASSERT_TRUE(
        StepUntil([&] { return plaza->square_info.count(seat) && plaza->square_info[seat].hasStat; }));
    EXPECT_EQ(plaza->square_info[seat].nickName, "Other");
    EXPECT_EQ(plaza->square_info[seat].userId, 4242);
    EXPECT_EQ(plaza->square_info[seat].character_stat.attack, 999);
    ASSERT_NE(plaza->Avatar(seat), nullptr);
    EXPECT_EQ(plaza->Avatar(seat)->userName, "Other");
    // The other player got this client's buffered start calls.
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& [name, args] : otherEvents.calls)
            if (name == "set_stat") return true;
        return false;
    }));
    // Leaving removes the entry and the copy.
    other->Disconnect();
    // The entry is waited for and the avatar is looked up a frame later, so the two need not
    // vanish in the same frame.
    ASSERT_TRUE(StepUntil([&] { return !plaza->square_info.count(seat); }));
    StepFrames(1);
    EXPECT_EQ(plaza->Avatar(seat), nullptr);
}

TEST_F(SquareManagerTest, MyPosResendPutsEveryoneInPlace) {
    SquareManager* plaza = SquareManager::instance;
    // Nothing moves the own avatar in this test, so this position still holds when the resend
    // arrives and every recorded resend can be compared with it.
    const engine::Vector3 mine = plaza->MyCharacterSC()->transform()->position();
    OtherEnters("Other");
    // This client answers the newcomer's arrival with its own avatar's exact position.
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& [name, args] : otherEvents.calls)
            if (name == "my_pos_resend") return true;
        return false;
    }));
    for (const auto& [name, args] : otherEvents.calls) {
        if (name != "my_pos_resend") continue;
        const auto& p = std::get<engine::RoomVector>(args[0]);
        EXPECT_EQ(p, (engine::RoomVector{mine.x, mine.y, mine.z}));
    }
    // And the other player's resend makes its copy here jump, without sliding.
    const int32_t seat = other->LocalPlayer().seat;
    // This call is not buffered, so the copy must exist before it is sent; a resend that came
    // earlier would have no avatar to move.
    ASSERT_TRUE(StepUntil([&] { return plaza->Avatar(seat) != nullptr; }));
    other->SendCall("my_pos_resend", engine::RoomTarget::All, {engine::RoomVector{9, 0, 3}});
    // Exact comparison works here because 9, 0 and 3 are represented exactly as floats.
    ASSERT_TRUE(
        StepUntil([&] { return plaza->Avatar(seat)->transform()->position() == engine::Vector3(9, 0, 3); }));
}

TEST_F(SquareManagerTest, TheOwnAvatarWalksWithTheStickAndTheOthersSeeWhereItStops) {
    SquareManager* plaza = SquareManager::instance;
    SquarePlayerController* mine = plaza->MyCharacterSC();
    // Only the stick's component and its rect are built, with no knob, base or pivot, so Press,
    // Drag and EndDrag must cope with those references being unset.
    auto* stick =
        engine::GameObject::Create<engine::RectTransform>("Square Joystick")->AddComponent<SquareJoystick>();
    mine->joystick = stick;
    OtherEnters("Other");
    const engine::Vector3 start = mine->transform()->position();
    // Inside the dead zone the avatar stands.
    stick->Press();
    stick->Drag(engine::Vector2(20.0f, 0.0f));
    StepSeconds(0.5f);
    EXPECT_EQ(mine->transform()->position(), start);
    EXPECT_EQ(mine->playerState, SquarePlayerController::State::Idle);
    // Up on the stick, with the camera pivot unturned: it walks along +z at 8 units a second, facing
    // that way.
    stick->Drag(engine::Vector2(0.0f, 80.0f));
    // One second at 8 units a second should give 8 units. The 0.2 allowed below equals 0.025
    // seconds of walking, room for a frame more or less at the ends.
    StepSeconds(1.0f);
    stick->EndDrag();
    // The avatar reads the stick while frames run, so it needs some after the release before its
    // state and end position are settled.
    StepFrames(2);
    const engine::Vector3 end = mine->transform()->position();
    EXPECT_EQ(mine->playerState, SquarePlayerController::State::Idle);
    EXPECT_NEAR(end.x, start.x, 1e-4f);
    EXPECT_NEAR(end.y, 0.0f, 1e-4f);
    EXPECT_NEAR(end.z - start.z, 8.0f, 0.2f);
    EXPECT_NEAR(mine->transform()->forward().z, 1.0f, 1e-4f);
    // Released, it stays where it stopped, and that is the last position the other player receives.
    StepSeconds(0.5f);
    EXPECT_EQ(mine->transform()->position(), end);
    // The second client was not serviced during the walk, so its positions are gathered in this
    // wait. The last one must match exactly, so a position sent shortly before the stop does not
    // pass. The empty check comes first because back() needs an element.
    ASSERT_TRUE(StepUntil([&] {
        return !otherEvents.positions.empty() &&
               otherEvents.positions.back() == engine::RoomVector{end.x, end.y, end.z};
    }));
}

TEST_F(SquareManagerTest, CallsThatDoNotFitAreDroppedAndLogged) {
    OtherEnters("Other");
    SquareManager* plaza = SquareManager::instance;
    const int32_t seat = other->LocalPlayer().seat;
    ASSERT_TRUE(
        StepUntil([&] { return plaza->square_info.count(seat) && plaza->square_info[seat].hasStat; }));
    // Taken after the other player's valid start calls have arrived, so the difference counts just
    // the calls sent below.
    const int64_t before = plaza->DroppedCalls();
    // The list lengths do not fit the record. Had the call been applied, its ones would show in
    // the stats, which is why attack is checked for 999 afterwards.
    other->SendCall("set_stat", engine::RoomTarget::All,
                    {std::vector<int32_t>(27, 1), std::vector<float>(7, 1.0f), std::vector<int32_t>(6),
                     std::vector<int32_t>(6), std::vector<int32_t>(6)});
    other->SendCall("SetMasterClient", engine::RoomTarget::All, {});
    other->SendCall("set_emoji", engine::RoomTarget::All, {int32_t{-3}});
    // Valid and sent last, so it serves as a marker: calls from one sender are expected in order,
    // and once this text shows the three before it have been dealt with. The count must then be
    // exactly 3 higher.
    other->SendCall("input_chat", engine::RoomTarget::All, {std::string("<b>hi</b>")});
    ASSERT_TRUE(StepUntil([&] { return !plaza->Avatar(seat)->talkLine.empty(); }));
    EXPECT_EQ(plaza->DroppedCalls(), before + 3);
    EXPECT_EQ(plaza->square_info[seat].character_stat.attack, 999);
    // Chat text is escaped on receipt.
    EXPECT_EQ(plaza->Avatar(seat)->talkLine, engine::Text::EscapeRichText("<b>hi</b>"));
}

TEST_F(SquareManagerTest, ChatLinesAreMaskedWhenSentAndEscapedWhenShown) {
    SquareManager* plaza = SquareManager::instance;
    auto* chat = engine::GameObject::Create("Chat")->AddComponent<SquareChatManager>();
    // Three lines for two messages, so one is left over to show that an unwritten line stays
    // hidden.
    for (int i = 0; i < 3; ++i) {
        auto* line = engine::GameObject::Create("Line", chat->transform())->AddComponent<SquareChatLine>();
        line->chat_text = engine::GameObject::Create("Text", line->transform())->AddComponent<engine::Text>();
        // Hidden until written, as the plaza builds its lines.
        line->gameObject()->SetActive(false);
        chat->chatLines.push_back(line);
    }
    chat->inputField = engine::GameObject::Create("Input")->AddComponent<engine::InputField>();
    plaza->chatManager = chat;
    // (A nickname with markup never gets a seat: the keeper holds the nickname rule.)
    OtherEnters("Other");
    const int32_t seat = other->LocalPlayer().seat;
    ASSERT_TRUE(StepUntil([&] { return plaza->square_info.count(seat) > 0; }));
    other->SendCall("input_chat", engine::RoomTarget::All, {std::string("<color=red>hi</color>")});
    ASSERT_TRUE(StepUntil([&] { return !chat->chatLines[0]->chat_text->text.empty(); }));
    EXPECT_EQ(chat->chatLines[0]->chat_text->text, "<color=#BCB2F1>" + engine::Text::EscapeRichText("Other") +
                                                       "</color>  " +
                                                       engine::Text::EscapeRichText("<color=red>hi</color>"));
    // A text with a banned entry (the rich-text brackets) is sent masked; the own line shows in the own
    // colour.
    chat->inputField->SetText("look <here>");
    chat->TouchSendButton();
    EXPECT_EQ(chat->inputField->text(), "");
    // Checked without stepping a frame, so the own line must be written during TouchSendButton and
    // not when the message comes back from the server.
    EXPECT_EQ(chat->chatLines[1]->chat_text->text, "<color=#FFE388>Me</color>  ******");
    // A written line shows; one not yet written stays hidden, with nothing on it to read or touch.
    EXPECT_TRUE(chat->chatLines[0]->gameObject()->activeSelf());
    EXPECT_TRUE(chat->chatLines[1]->gameObject()->activeSelf());
    EXPECT_FALSE(chat->chatLines[2]->gameObject()->activeSelf());
    // Proves that the mask is applied before sending: the other client gets the asterisks and
    // never the typed words. The first input_chat found decides, which is enough as this client
    // sends one.
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& [name, args] : otherEvents.calls)
            if (name == "input_chat") return std::get<std::string>(args[0]) == "******";
        return false;
    }));
    // Markup typed at the end is taken off while typing.
    chat->inputField->SetText("ab<");
    chat->CheckInputText();
    EXPECT_EQ(chat->inputField->text(), "ab");
}

}  // namespace
