// The mystic cube screen: the pity display and the season browser, openings in the running and in an
// earlier season, limited skins (newly owned or owned already), the name-tag claim and the purchase of
// cubes with diamonds, on a scripted backend.
#include <string>
#include <string_view>

#include "game/items/hero_skin_manager.h"
#include "game/items/hero_skin_slot.h"
#include "game/shop/mystic_cube_manager.h"
#include "game/shop/mystic_cube_result_panel.h"
#include "game/shop/notice_reward_nametag.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using engine::ScriptedReply;
using shop_test::ShopTest;

constexpr const char* kLoad = "/User/Mystic_Cube_Load_New";
constexpr const char* kOpen = "/User/Mystic_Cube_Open_New";
constexpr const char* kOpen10 = "/User/Mystic_Cube_Open_10_New";
constexpr const char* kPity = "/User/Mystic_Cube_Pity_New";
constexpr const char* kBuy = "/User/Mystic_Cube_Buy_Dia";
constexpr const char* kNametag = "/User/Mystic_Cube_Nametag";
// The running season in these tests and its three limited skins.
constexpr int32_t kSeason = 3;
// These are positions in my_skin, counted from 0. The one in the middle, 14, is also what
// limited_index_offset holds while season 3 is viewed.
constexpr int32_t kSkins[] = {13, 14, 15};

// Looks for the season with both of its quotes, so season 1 does not match a body that asks for
// 10.
bool ForSeason(std::string_view body, int32_t season) {
    return body.find("\"byte_index\":\"" + std::to_string(season) + "\"") != std::string_view::npos;
}

// Builds the answer to a single opening. The type decides how the amount is read: type 1 adds it
// as gold, while for type 99 it is the number of a limited skin, one above its position in
// my_skin.
std::string OnePrize(int32_t type, int32_t amount, int32_t detail) {
    return R"({"msg":"OK","reward_type":)" + std::to_string(type) + R"(,"reward_amount":)" +
           std::to_string(amount) + R"(,"detail_type":)" + std::to_string(detail) +
           R"(,"item_option_1":0,"item_option_2":0})";
}

// Sets a running season with three unowned skins and a pity of 12 on the server. A test that needs
// something else changes it before it opens the screen, because the pity is loaded on opening.
class MysticCubeTest : public ShopTest {
protected:
    MysticCubeTest() {
        content::scenes::RegisterShopTemplates();
        service->mystic_cube_season = kSeason;
        service->is_mystic_cube_limited = true;
        // Some time passes before a test reads the remaining time, so the full five hours are
        // never left: the display is expected to say 3 days and 4 hours.
        service->mystic_cube_end_date = ServerFunctionAccount::ServerNow().AddDays(3).AddHours(5);
        // All skins start as not owned, so one that is true at the end was granted by the test or
        // put there by it.
        PlayerInfoTestAccess::Edit(*player).my_skin.assign(31, false);
        PityOnServer(R"({"msg":"OK","byte_parameter":12})");
        BuildLobby();
    }

    // The pity load's answer for the running season; the backend answers 255 for the others.
    void PityOnServer(const std::string& running) {
        // Starts from no replies at all, so a second call replaces the first answer. A test that
        // calls this scripts its other paths afterwards, as the pity claim does.
        scripted->ClearReplies();
        scripted->SetReply(
            kLoad, [](std::string_view body) { return ForSeason(body, kSeason); },
            ScriptedReply::Ok(running));
        // Has no condition on the body, so it takes the seasons that the reply above turns down.
        scripted->SetReply(kLoad, ScriptedReply::Ok(R"({"msg":"OK","byte_parameter":255})"));
    }

    // Waits for the pity load as well, so the screen that comes back already shows the server's
    // count.
    Mystic_Cube_Manager* Open() {
        shop->Open_Mystic_Cube();
        Settle();
        return Cube();
    }
    // The shop holds the screen as a game object, so the manager is looked up on it each time;
    // before the screen has been opened the result is null.
    Mystic_Cube_Manager* Cube() const {
        return shop->mystic_cube_manager ? shop->mystic_cube_manager->GetComponent<Mystic_Cube_Manager>()
                                         : nullptr;
    }
    // A null reference counts as not shown, so the checks need no null test of their own.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static bool Shown(const engine::Ref<engine::Text>& text) {
        return text && text->gameObject()->activeSelf();
    }
    // Goes through the confirmation as a player would: true asks for one cube and false for ten,
    // and the server call then uses that choice.
    void OpenOne(Mystic_Cube_Manager& cube) {
        cube.Open_Buy_Check(true);
        cube.Open_Mystic_Cube_Server();
        Settle();
    }
};

TEST_F(MysticCubeTest, PityCountsShowTheirBarAndTheClaimOpensFromTwoHundred) {
    Mystic_Cube_Manager* cube = Open();
    ASSERT_NE(cube, nullptr);
    struct Case {
        int32_t pity;
        const char* text;
        float width;
        bool barEffect;
        bool ready;
    };
    // The full bar is 760 wide for 200 counts, so each count adds 3.8: 199 gives 756.2. Counts
    // outside the range are held to it, -1 as 0 and 250 as 200, and the bar's effect shows only
    // strictly between the two ends.
    const Case cases[] = {
        {-1, "0 / 200", 0.0f, false, false},     {0, "0 / 200", 0.0f, false, false},
        {1, "1 / 200", 3.8f, true, false},       {199, "199 / 200", 756.2f, true, false},
        {200, "200 / 200", 760.0f, false, true}, {250, "200 / 200", 760.0f, false, true},
    };
    for (const Case& c : cases) {
        PlayerInfoTestAccess::Edit(*player).userMysticCube_pity = c.pity;
        // Only the local record was changed, so this call redraws the display from it without
        // another request.
        cube->Set_Pity(true);
        EXPECT_EQ(cube->pity_count->text, c.text) << c.pity;
        EXPECT_NEAR(cube->pity_bar->sizeDelta().x, c.width, 0.01f) << c.pity;
        EXPECT_FLOAT_EQ(cube->pity_bar->sizeDelta().y, 45.0f);
        EXPECT_EQ(Shown(cube->pity_bar_eff), c.barEffect) << c.pity;
        EXPECT_EQ(cube->pity_btn->interactable, c.ready) << c.pity;
        EXPECT_EQ(Shown(cube->pity_ready_text), c.ready) << c.pity;
        EXPECT_TRUE(Shown(cube->pity_obj));
        EXPECT_FALSE(Shown(cube->pity_block));
    }
}

TEST_F(MysticCubeTest, TheSeasonBrowserShowsTheButtonsSkinsAndPityOfTheViewedSeason) {
    Mystic_Cube_Manager* cube = Open();
    ASSERT_NE(cube, nullptr);
    // One row for each press: the move, then what the screen must show after it. The loads are the
    // running total since the test began, not the requests of that step.
    struct Step {
        void (Mystic_Cube_Manager::*move)();
        int32_t season;
        bool next, before, remain, pity;
        int32_t middleSkin;
        int32_t loads;
    };
    // The null move of the first row checks the screen as it opens, on the running season. From
    // there the rows go back to season 1, press against that end, return to season 3 and press
    // against the other.
    const Step steps[] = {
        {nullptr, 3, false, true, true, true, 14, 1},
        {&Mystic_Cube_Manager::Before_Season, 2, true, true, false, false, 10, 2},
        {&Mystic_Cube_Manager::Before_Season, 1, true, false, false, false, 7, 3},
        // Season 1 is the first: a further step back stays there.
        {&Mystic_Cube_Manager::Before_Season, 1, true, false, false, false, 7, 3},
        // Seasons already loaded are not asked again.
        {&Mystic_Cube_Manager::Next_Season, 2, true, true, false, false, 10, 3},
        {&Mystic_Cube_Manager::Next_Season, 3, false, true, true, true, 14, 3},
        {&Mystic_Cube_Manager::Next_Season, 3, false, true, true, true, 14, 3},
    };
    for (const Step& s : steps) {
        if (s.move) (cube->*s.move)();
        Settle();
        EXPECT_EQ(cube->now_season, s.season);
        EXPECT_EQ(Shown(cube->next_btn), s.next) << s.season;
        EXPECT_EQ(Shown(cube->before_btn), s.before) << s.season;
        EXPECT_EQ(Shown(cube->remain_time), s.remain) << s.season;
        EXPECT_EQ(Shown(cube->pity_obj), s.pity) << s.season;
        EXPECT_EQ(cube->limited_index_offset, s.middleSkin);
        // The total grows to 3 while each season is seen for the first time and then stays, which
        // shows that the way back uses what was loaded.
        EXPECT_EQ(scripted->CountTo(kLoad), s.loads) << s.season;
        if (!s.pity) {
            EXPECT_EQ(cube->pity_ment->text, Text("MysticCube_No_Pity"));
        }
    }
    // The last step is on season 3 again, so the 12 from its load must have outlived the visits to
    // the other seasons, which were answered with 255.
    EXPECT_EQ(cube->pity_count->text, "12 / 200");
    EXPECT_EQ(cube->remain_time->text, "3" + Text("SeasonPass_Remain_Day") + " 4" +
                                           Text("SeasonPass_Remain_Hour") + " " + Text("SeasonPass_Remain"));
}

TEST_F(MysticCubeTest, OpeningInAnEarlierSeasonDrawsFromItWithoutRaisingThePity) {
    PlayerInfoTestAccess::Edit(*player).userMysticCube = 3;
    scripted->SetReply(kOpen, ScriptedReply::Ok(OnePrize(1, 150000, 0)));
    Mystic_Cube_Manager* cube = Open();
    ASSERT_NE(cube, nullptr);
    cube->Before_Season();
    Settle();
    OpenOne(*cube);
    ASSERT_EQ(scripted->CountTo(kOpen), 1);
    // The request must name the season being viewed, 2, and not the running one, 3.
    EXPECT_TRUE(ForSeason(scripted->RequestsTo(kOpen).back().body, 2));
    // The opening costs a cube in an earlier season too, so 3 becomes 2 and the gold is paid out,
    // but the pity stays at the 12 it was loaded with.
    EXPECT_EQ(player->Record().userMysticCube, 2);
    EXPECT_EQ(player->Record().userGold, 150000);
    EXPECT_EQ(player->Record().userMysticCube_pity, 12);
    EXPECT_EQ(cube->my_cube_text->text, "2");
    // The same opening in the running season counts one more towards the pity.
    cube->Next_Season();
    Settle();
    OpenOne(*cube);
    EXPECT_EQ(player->Record().userMysticCube_pity, 13);
    EXPECT_EQ(cube->pity_count->text, "13 / 200");
    // Both openings paid 150000, so the gold adds up over the seasons while the pity counted only
    // the second.
    EXPECT_EQ(player->Record().userGold, 300000);
}

TEST_F(MysticCubeTest, ASkinAlreadyOwnedDoesNotAddItsBonusAgain) {
    const HeroSkinInfo& skin = data->heroSkinInfo.at(kSkins[0]);
    // A skin may have no bonus, so the value is checked before it is read; without one the test
    // would prove nothing.
    const std::optional<PlayerInfo::StatBonus> bonus =
        PlayerInfo::UnlockBonus(skin.unlock_index, skin.unlock_value);
    ASSERT_TRUE(bonus.has_value());
    // Reads the stat afresh at each call, from the percent field or the flat one, whichever the
    // bonus of this skin raises.
    auto part = [&]() {
        const PlayerStatusInfo* slot = PlayerInfoTestAccess::Status(*player, bonus->slot);
        return bonus->isPercent ? slot->statusPartnerP : slot->statusPartner;
    };
    const int32_t before = part();
    PlayerInfoTestAccess::Edit(*player).userMysticCube = 5;
    // The prize carries 14 for the skin at position 13, since the server counts the skins from 1.
    scripted->SetReply(kOpen, ScriptedReply::Ok(OnePrize(99, kSkins[0] + 1, 0)));
    Mystic_Cube_Manager* cube = Open();
    ASSERT_NE(cube, nullptr);
    OpenOne(*cube);
    EXPECT_TRUE(player->Record().my_skin[kSkins[0]]);
    EXPECT_EQ(part(), before + bonus->value);
    EXPECT_TRUE(Shown(cube->limited_slot_checks[0]));
    // The slot of a skin now owned gets its check mark and loses its shine, which shows that the
    // screen was refreshed after the grant.
    EXPECT_FALSE(Shown(cube->limited_slot_shining[0]));
    // The same skin again (owned already) changes no stat.
    cube->result_manager->Close_result();
    OpenOne(*cube);
    EXPECT_EQ(part(), before + bonus->value);
    // The duplicate still costs its cube: two openings take 5 down to 3, although the second one
    // raised nothing.
    EXPECT_EQ(player->Record().userMysticCube, 3);
}

TEST_F(MysticCubeTest, TenCubesHoldingTwoLimitedSkinsGrantBothAndCountTenPity) {
    PlayerInfoTestAccess::Edit(*player).userMysticCube = 12;
    // Entry k of each array belongs to prize k. Amounts 14 and 16 of type 99 are the skins at
    // positions 13 and 15, and the two prizes of type 9 add 1 and 2 to make three gold keys.
    scripted->SetReply(
        kOpen10,
        ScriptedReply::Ok(R"({"msg":"OK","reward_type":[99,9,9,2,99,11,3,4,1,10],)"
                          R"("reward_amount":[14,1,2,300,16,1,30,2,5000,1],)"
                          R"("detail_type":[0,0,0,0,0,0,4,0,0,0],)"
                          R"("item_option_1":[0,0,0,0,0,0,0,0,0,0],"item_option_2":[0,0,0,0,0,0,0,0,0,0]})"));
    Mystic_Cube_Manager* cube = Open();
    ASSERT_NE(cube, nullptr);
    cube->Open_Buy_Check(false);
    cube->Open_Mystic_Cube_Server();
    Settle();
    EXPECT_TRUE(player->Record().my_skin[13]);
    EXPECT_TRUE(player->Record().my_skin[15]);
    EXPECT_FALSE(player->Record().my_skin[14]);
    // Ten cubes are taken from 12 and ten counts are added to the pity of 12, whatever the prizes
    // were.
    EXPECT_EQ(player->Record().userMysticCube, 2);
    EXPECT_EQ(player->Record().goldKeyCount, 3);
    EXPECT_EQ(player->Record().rubyKeyCount, 1);
    EXPECT_EQ(player->Record().summonCard, 1);
    EXPECT_EQ(player->Record().userRuby, 300);
    EXPECT_EQ(player->Record().userGold, 5000);
    // The detail of 4 picks the scroll at position 3, so it too counts from 1; the 30 is the
    // amount of that prize.
    EXPECT_EQ(player->Record().userScrollInfo[3], 30);
    EXPECT_EQ(player->Record().userScrollInfo[12], 2);
    EXPECT_EQ(player->Record().userMysticCube_pity, 22);
    // Skin 14 is still missing, so the pity goes on. It ends only when all three are owned.
    EXPECT_TRUE(cube->is_pity);
    EXPECT_EQ(cube->result_manager->results[0]->reward_name->text,
              data->heroSkinInfo.at(13).skinName + " " +
                  data->heroInfo.at(data->heroSkinInfo.at(13).heroIdx).heroLastName);
    // Prize 4 is the second limited skin and carries the mark; prize 1 is a gold key and must not.
    EXPECT_TRUE(cube->result_manager->results[4]->limited_obj->activeSelf());
    EXPECT_FALSE(cube->result_manager->results[1]->limited_obj->activeSelf());
}

TEST_F(MysticCubeTest, ShortOfCubesOpensThePurchaseInsteadOfARequest) {
    // One short of the ten that this opening needs, so the refusal is decided at the edge.
    PlayerInfoTestAccess::Edit(*player).userMysticCube = 9;
    Mystic_Cube_Manager* cube = Open();
    ASSERT_NE(cube, nullptr);
    cube->Open_Buy_Check(false);
    cube->Open_Mystic_Cube_Server();
    Settle();
    EXPECT_EQ(scripted->CountTo(kOpen10), 0);
    EXPECT_TRUE(cube->buy_cube_panel->gameObject()->activeSelf());
    EXPECT_EQ(NoticeShown(), Text("Event_MysticCube_NO"));
    EXPECT_EQ(player->Record().userMysticCube, 9);
}

TEST_F(MysticCubeTest, ARefusedOrFailedOpeningChangesNothing) {
    PlayerInfoTestAccess::Edit(*player).userMysticCube = 4;
    Mystic_Cube_Manager* cube = Open();
    ASSERT_NE(cube, nullptr);
    struct Case {
        const char* reply;
        const char* notice;
    };
    // A refusal, a message the screen does not expect, and an OK whose prize type is text instead
    // of a number. The last must fail as a whole and not grant a part of the prize or take the
    // cube.
    const Case cases[] = {{R"({"msg":"NO"})", "Event_MysticCube_NO"},
                          {R"({"msg":"DATE"})", "Lobby_ServerError_Detail"},
                          {R"({"msg":"OK","reward_type":"x"})", "Lobby_ServerError_Detail"}};
    for (const Case& c : cases) {
        scripted->SetReply(kOpen, ScriptedReply::Ok(c.reply));
        // Hides the notice of the case before, so the text read below belongs to this opening.
        popups->notice_panel->gameObject()->SetActive(false);
        OpenOne(*cube);
        EXPECT_EQ(NoticeShown(), Text(c.notice)) << c.reply;
        EXPECT_EQ(player->Record().userMysticCube, 4);
        EXPECT_EQ(player->Record().userMysticCube_pity, 12);
    }
}

TEST_F(MysticCubeTest, ThePityClaimGrantsTheSkinAndStartsTheCountAgain) {
    // The local count starts at 0 and the server answers 200, so a button that can be pressed
    // proves the loaded count was used.
    PlayerInfoTestAccess::Edit(*player).userMysticCube_pity = 0;
    PityOnServer(R"({"msg":"OK","byte_parameter":200})");
    // The answer names the skin from 1 again: 15 grants the one at position 14.
    scripted->SetReply(kPity, ScriptedReply::Ok(R"({"msg":"OK","byte_parameter":15})"));
    Mystic_Cube_Manager* cube = Open();
    ASSERT_NE(cube, nullptr);
    EXPECT_TRUE(cube->pity_btn->interactable);
    cube->Click_Pity();
    Settle();
    EXPECT_TRUE(player->Record().my_skin[14]);
    EXPECT_EQ(player->Record().userMysticCube_pity, 0);
    EXPECT_EQ(cube->pity_count->text, "0 / 200");
    EXPECT_TRUE(cube->result_manager->panel->gameObject()->activeSelf());
    EXPECT_TRUE(cube->result_manager->result_once->limited_obj->activeSelf());
    // The result panel is open now and holds the back key, as the box reveals do.
    EXPECT_FALSE(popups->close);
}

TEST_F(MysticCubeTest, OwningTheThreeSkinsOffersTheNameTagOnce) {
    // Owning all three ends the pity for the season, so its display gives way to the message and
    // the name tag can be claimed.
    for (const int32_t k : kSkins) PlayerInfoTestAccess::Edit(*player).my_skin[k] = true;
    scripted->SetReply(kNametag, ScriptedReply::Ok("\"OK\""));
    Mystic_Cube_Manager* cube = Open();
    ASSERT_NE(cube, nullptr);
    EXPECT_FALSE(cube->is_pity);
    EXPECT_FALSE(Shown(cube->pity_obj));
    EXPECT_EQ(cube->pity_ment->text, Text("Event_MysticCube_Pity_Complete"));
    EXPECT_TRUE(Shown(cube->nametag_get_btn));
    cube->Get_NameTag();
    Settle();
    // The claim has to do three things at once: record the tag, swap the button for the check mark
    // so it cannot be claimed twice, and show the notice with the tag's name.
    EXPECT_TRUE(PlayerInfoTestAccess::Edit(*player).my_nametag[15]);
    EXPECT_FALSE(Shown(cube->nametag_get_btn));
    EXPECT_TRUE(Shown(cube->nametag_check));
    EXPECT_TRUE(lobby->notice_reward_nametag->notice_nametag_panel->gameObject()->activeSelf());
    EXPECT_EQ(
        lobby->notice_reward_nametag->reward_name->text,
        "<color=#4CFF9E>" + Text("NameTag_Title") + "</color> - " + data->nameTagInfo.at(15).nametag_name);
}

TEST_F(MysticCubeTest, CubesCostTenDiamondsCheckedBeforeTheRequest) {
    scripted->SetReply(kBuy, ScriptedReply::Ok("\"OK\""));
    Mystic_Cube_Manager* cube = Open();
    ASSERT_NE(cube, nullptr);
    // One short of the price: the notice must appear without a request.
    PlayerInfoTestAccess::Edit(*player).userDiamond = 9;
    cube->Buy_Mystic_Cube_Dia();
    Settle();
    EXPECT_EQ(scripted->CountTo(kBuy), 0);
    EXPECT_EQ(NoticeShown(), Text("Lobby_Dia_Lack_Detail"));
    PlayerInfoTestAccess::Edit(*player).userDiamond = 10;
    cube->Buy_Mystic_Cube_Dia();
    Settle();
    EXPECT_EQ(scripted->CountTo(kBuy), 1);
    // The price of ten takes 10 down to 0, and one cube is added.
    EXPECT_EQ(player->Record().userDiamond, 0);
    EXPECT_EQ(player->Record().userMysticCube, 1);
    EXPECT_EQ(cube->my_dia_text->text, "0");
    EXPECT_TRUE(reward->notice_reward_panel->gameObject()->activeSelf());
    // "NEED" from the backend is the same lack.
    PlayerInfoTestAccess::Edit(*player).userDiamond = 10;
    // The local count is enough this time, so the request goes out and the backend refuses it. The
    // ten diamonds and the single cube from before must both stay.
    scripted->SetReply(kBuy, ScriptedReply::Ok("\"NEED\""));
    cube->Buy_Mystic_Cube_Dia();
    Settle();
    EXPECT_EQ(player->Record().userMysticCube, 1);
    EXPECT_EQ(player->Record().userDiamond, 10);
}

// The skin screen's way to a limited skin opens the cube screen on the season that offered the skin (its
// get type), stepping back one season at a time, and that season's pity state is loaded even though its
// load was asked while the running season's was still on the way.
TEST_F(MysticCubeTest, TheSkinScreenOpensTheSeasonThatOfferedTheSkin) {
    // The loop below writes the get type itself, so the first skin in the table other than 12 and
    // 22 serves.
    int32_t skin = -1;
    for (const auto& [key, info] : data->heroSkinInfo) {
        if (key != 12 && key != 22) {
            skin = key;
            break;
        }
    }
    ASSERT_GE(skin, 0);
    engine::GameObject* screen = engine::GameObject::Create("Skin Screen");
    auto* skins = screen->AddComponent<Hero_Skin_Manager>();
    // The screen acts on the selected slot, so the skin is put in slot 1 with a plain slot 0
    // before it.
    skins->heroSkinSlots.emplace_back(engine::GameObject::Create("Base")->AddComponent<HeroSkinSlot>());
    skins->heroSkinSlots.emplace_back(engine::GameObject::Create("Skin")->AddComponent<HeroSkinSlot>());
    skins->heroSkinSlots[1]->skinIdx = skin;
    skins->selectedSlotIdx = 1;
    StepFrames(1);
    struct Case {
        int32_t getType;
        int32_t season;
    };
    // Get type 0 is a skin of no season; a season after the running one stays on the running one.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{0, 3}, Case{9, 3}}) {
        SCOPED_TRACE(c.getType);
        data->heroSkinInfo[skin].skinGetType = c.getType;
        skins->TouchMoveButton();
        Settle();
        Mystic_Cube_Manager* cube = Cube();
        ASSERT_NE(cube, nullptr);
        EXPECT_TRUE(shop->mystic_parent->gameObject()->activeSelf());
        EXPECT_EQ(cube->now_season, c.season);
        // There is one flag for each season up to the running one, and season n has its flag at
        // position n - 1.
        ASSERT_EQ(cube->is_season_info.size(), static_cast<size_t>(kSeason));
        EXPECT_TRUE(cube->is_season_info[static_cast<size_t>(c.season - 1)]);
        EXPECT_EQ(Shown(cube->pity_obj), c.season == kSeason);
    }
    // Each season was asked once.
    EXPECT_EQ(scripted->CountTo(kLoad), 3);
}

TEST_F(MysticCubeTest, AFailedPityLoadClosesTheScreenAndIsAskedAgainNextTime) {
    PityOnServer(R"({"msg":"ERROR"})");
    // The load is refused on opening, so the screen must not stay up with a pity it does not know.
    Open();
    EXPECT_FALSE(shop->mystic_parent->gameObject()->activeSelf());
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    shop->Open_Mystic_Cube();
    Settle();
    // The failed load is not remembered as done, so the second opening sends a second request.
    EXPECT_EQ(scripted->CountTo(kLoad), 2);
}

}  // namespace
