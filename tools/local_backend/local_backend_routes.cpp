/*
 * Maps each request path to the handler that answers it and to the rules the request runs under:
 * the form of a refusal, the accounts held meanwhile, and who may send it. The table is built
 * once, on the first call of Routes(); FindRoute() builds an index over it on its own first call
 * and from then on answers with a pointer to the matching row. The handlers are lambdas without
 * captures that get the backend, the path and the request as arguments, so the table holds no
 * backend's state. The index borrows from the rows, so the table must stay unchanged once built.
 */
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

#include <unordered_map>

namespace local_backend {

namespace {
using fields::MsgReply;
using Self = LocalBackend&;
using Path = const std::string&;
using Request = const nlohmann::json&;
// The refusal is a JSON object, the shape in which PvpLoad and its like put their code under
// "msg". This describes the refusal alone: on success the handler builds its own body, as PvpLoad
// does when it adds the season, rank and points. Names used inside Routes() are looked up in the
// class before this namespace, so a LocalBackend member with the name of one of these short
// constants would hide it in the rows.
constexpr LocalBackend::ReplyForm Object = LocalBackend::ReplyForm::Object;
// The refusal is the code itself as a JSON string, with the quotes part of the body:
// RewardGameClear recognises GOT from RewardStageClear by comparing with five characters, not
// three. One handler can serve both forms. SideStoryResult refuses with Raw for the survival story
// and with MsgReply for the dungeon, which is why /Event/SubStory2_Result is Code and
// /Event/Anniversary_Result is Object; a change of form on either side has to be made on the other
// too.
constexpr LocalBackend::ReplyForm Code = LocalBackend::ReplyForm::Code;
// For work on the one account the request names. Handlers such as WatchAds load the record, change
// their own copy and hand the whole of it back to SetRecord, so two overlapping requests for one
// account could lose an update: with revive_ads at 3, both would read 3 and both would store 4.
// PvpStart also reads a second account, the drawn opponent, but saves only the sender's record.
// Rows whose handler ignores the request, such as /Play/Server_Connect, carry this value as well.
constexpr LocalBackend::Locks Own = LocalBackend::Locks::Own;
// The widest hold, over all accounts instead of one. It appears only in the first group of rows,
// among them those for adding, linking, renaming and deleting an account; the game, shop and event
// rows do without it. A handler that has to compare or change accounts beyond the one named in its
// request is not covered by Own.
constexpr LocalBackend::Locks Every = LocalBackend::Locks::Every;
// Used by the two login rows alone, and there together with SignIn; neither value appears without
// the other. Both rows end in Login, and /User/Login_New_5 differs from /User/Login_Renewal only
// in passing true as the second argument.
constexpr LocalBackend::Locks Device = LocalBackend::Locks::Device;
// For a request that concerns two accounts at once. Only /User/Change_Friend_Status uses it; the
// friend rows for the list and the index stay with Own. With Own in its place, the second account
// could be changed by another request while this one runs.
constexpr LocalBackend::Locks Pair = LocalBackend::Locks::Pair;
// For what a client sends before it can have signed in: the version check, the adding of an
// account and the login check. The value has to be written out in the row. A row that ends after
// its handler gets the default session, the ordinary rule that the account named in the request
// sends it signed in, which a new client could not meet yet.
constexpr LocalBackend::Session BeforeSignIn = LocalBackend::Session::BeforeSignIn;
// For the requests that are the sign-in itself, so they can't be asked to come from an account
// already signed in. They are kept apart from BeforeSignIn, whose requests come earlier and do not
// go through Login.
constexpr LocalBackend::Session SignIn = LocalBackend::Session::SignIn;
// For requests whose account number says whom to show, not who is asking. PvpRankingDetail takes
// "user_index", finds that account and returns its four hero arrays through PutRoster, so tying
// the number to the sender would limit a player to their own roster. It only reads, which matters
// here: a handler that changes the account it names would let one player alter another's record
// under this value. PvpLoad reads the same key but shows the sender's own season, and so keeps the
// default.
constexpr LocalBackend::Session LookUp = LocalBackend::Session::LookUp;
// Used by /User/Login_Link_2 alone, next to Every. As a value of its own it lets the rule for
// linking differ from the rules for signing in and for the requests before it.
constexpr LocalBackend::Session Link = LocalBackend::Session::Link;
}  // namespace

// A new request is one row here: its path, the form its refusal takes (Code for a request whose replies
// are a bare quoted code), the accounts it holds while it runs, the handler that answers it, and, for the
// few that the account they name does not send signed in, who may send them.
const std::vector<LocalBackend::Route>& LocalBackend::Routes() {
    // Built on the first call, and only once even if several threads arrive together. The order of
    // the rows doesn't matter to FindRoute as long as the paths differ. Paths that share a handler
    // are told apart in two ways. Most fix the variant as an argument: /Event/Anniversary_Result
    // passes first as false, so SideStoryResult takes the run as not cleared without reading
    // "is_clear", while /Event/Anniversary_Result_First passes true and requires that field.
    // EventBingo, EventDraw, SpecialEvent and GoldenCarriage get the path itself instead, so their
    // rows must pass p on.
    static const std::vector<Route> routes{
        // Version check, accounts and sign-in, chat, the tutorial's saves (local_backend.cpp,
        // local_backend_chat.cpp, local_backend_tutorial2.cpp).
        {"/User/Server_Version_Check", Object, Own, [](Self b, Path, Request) { return b.VersionCheck(); },
         BeforeSignIn},
        {"/User/Add_User_Renewal", Code, Every, [](Self b, Path, Request r) { return b.AddUser(r); },
         BeforeSignIn},
        {"/User/Login_Check", Code, Every, [](Self b, Path, Request r) { return b.LoginCheck(r); },
         BeforeSignIn},
        {"/User/Login_Renewal", Object, Device, [](Self b, Path, Request r) { return b.Login(r); }, SignIn},
        {"/User/Login_New_5", Object, Device, [](Self b, Path, Request r) { return b.Login(r, true); },
         SignIn},
        {"/User/Login_Link_2", Code, Every, [](Self b, Path, Request r) { return b.LoginLink(r); }, Link},
        {"/Manager/Coupon_Use_Ingame", Object, Every, [](Self b, Path, Request r) { return b.CouponUse(r); }},
        {"/User/Change_Nickname", Code, Every, [](Self b, Path, Request r) { return b.ChangeNickname(r); }},
        {"/User/Chat_Ticket", Object, Own, [](Self b, Path, Request r) { return b.ChatTicket(r); }},
        {"/User/Chat_Announcement", Object, Own,
         [](Self b, Path, Request r) { return b.ChatAnnouncement(r); }},
        {"/User/Delete_Account", Code, Every, [](Self b, Path, Request r) { return b.DeleteAccount(r); }},
        {"/Play/Get_Refresh_Token", Object, Every, [](Self b, Path, Request r) { return b.RefreshToken(r); }},
        {"/Play/Revoke_Apple_Login", Code, Every,
         [](Self b, Path, Request r) { return b.RevokePlatformLogin(r); }},
        {"/Play/Server_Connect", Object, Own, [](Self, Path, Request) { return MsgReply("OK"); }},
        {"/User/Tutorial_Save", Code, Own, [](Self b, Path, Request r) { return b.TutorialSave(r); }},
        {"/User/Tutorial_Reset", Code, Own, [](Self b, Path, Request r) { return b.TutorialReset(r); }},
        // The side stories' boards and results, the new-year board, advertisements, the item list, the
        // tutorial draw (local_backend_modes2.cpp).
        {"/Event/Anniversary_Load", Object, Own,
         [](Self b, Path, Request r) { return b.SideStoryLoad(r, false); }},
        {"/Event/Anniversary_Result", Object, Own,
         [](Self b, Path, Request r) { return b.SideStoryResult(r, false, false); }},
        {"/Event/Anniversary_Result_First", Object, Own,
         [](Self b, Path, Request r) { return b.SideStoryResult(r, false, true); }},
        {"/Event/Anniversary_Reward", Code, Own,
         [](Self b, Path, Request r) { return b.SideStoryStepReward(r, false); }},
        {"/Event/Anniversary_Bonus", Object, Own,
         [](Self b, Path, Request r) { return b.SideStoryBonus(r); }},
        {"/Event/SubStory2_Load", Object, Own,
         [](Self b, Path, Request r) { return b.SideStoryLoad(r, true); }},
        {"/Event/SubStory2_Result", Code, Own,
         [](Self b, Path, Request r) { return b.SideStoryResult(r, true, false); }},
        {"/Event/SubStory2_Reward", Code, Own,
         [](Self b, Path, Request r) { return b.SideStoryStepReward(r, true); }},
        {"/Event/Attend_New_Year_Load", Object, Own,
         [](Self b, Path, Request r) { return b.NewYearLoad(r); }},
        {"/Event/Attend_New_Year_Reward", Code, Own,
         [](Self b, Path, Request r) { return b.NewYearReward(r); }},
        {"/User/Reward_Game_Clear", Object, Own,
         [](Self b, Path, Request r) { return b.RewardGameClear(r); }},
        {"/User/Watch_Ads", Code, Own, [](Self b, Path, Request r) { return b.WatchAds(r); }},
        {"/User/Watch_Ads_Shop_Check", Code, Own,
         [](Self b, Path, Request r) { return b.WatchAdsShopCheck(r); }},
        {"/User/Item_Load", Object, Own, [](Self b, Path, Request r) { return b.ItemLoad(r); }},
        {"/User/Tutorial_Buy_Hero_Check", Object, Own,
         [](Self b, Path, Request r) { return b.TutorialDrawCheck(r); }},
        {"/User/Tutorial_Buy_Hero", Code, Own, [](Self b, Path, Request r) { return b.TutorialDraw(r); }},
        {"/User/Tutorial_Buy_Hero_Confirm", Code, Own,
         [](Self b, Path, Request r) { return b.TutorialDrawConfirm(r); }},
        // Notices, the chapter run's start and the other modes' launches (local_backend.cpp,
        // local_backend_launch.cpp, local_backend_event_stage.cpp, local_backend_tower.cpp).
        {"/User/GetNoticeGlobal", Object, Own,
         [](Self, Path, Request) {
             // A fixed answer that needs neither the backend nor the request, hence the unnamed
             // parameters. The body is a JSON string whose quotes belong to the text, not an
             // object with "msg"; the row's Object still applies to a refusal, which is not made
             // here.
             return Reply{200, "\"\""};
         }},
        {"/User/Game_Start", Object, Own, [](Self b, Path, Request r) { return b.GameStart(r, true); }},
        {"/User/Game_Start_Check", Object, Own, [](Self b, Path, Request r) { return b.GameStartCheck(r); }},
        {"/User/Game_Start_Event", Object, Own, [](Self b, Path, Request r) { return b.EventStageStart(r); }},
        {"/Event/Ranking_Top_Start", Code, Own, [](Self b, Path, Request r) { return b.TowerStart(r); }},
        {"/Event/Ranking_Top_Result_New", Object, Own,
         [](Self b, Path, Request r) { return b.TowerResult(r); }},
        // Rankings, raid, PvP results, profiles, friends and the name tag (local_backend_social.cpp).
        {"/Event/Ranking_Top_Load_New", Object, Own,
         [](Self b, Path, Request r) { return b.TowerBoardPage(r); }},
        {"/Event/Ranking_Top_Load_My_New", Object, Own,
         [](Self b, Path, Request r) { return b.TowerBoardMine(r); }},
        {"/Event/Ranking_Raid_Load_New", Object, Own,
         [](Self b, Path, Request r) { return b.RaidBoardPage(r); }},
        {"/Event/Ranking_Raid_Load_My_New", Object, Own,
         [](Self b, Path, Request r) { return b.RaidBoardMine(r); }},
        {"/Event/Ranking_Raid_Result_New", Code, Own,
         [](Self b, Path, Request r) { return b.RaidResult(r); }},
        {"/Event/Ranking_Raid_Shop_New", Object, Own, [](Self b, Path, Request r) { return b.RaidShop(r); }},
        {"/Event/PVP_Load_Ranking", Object, Own, [](Self b, Path, Request r) { return b.PvpBoardPage(r); }},
        {"/Event/PVP_Result", Object, Own, [](Self b, Path, Request r) { return b.PvpResult(r); }},
        {"/User/Mail_Get_Ranking", Object, Own,
         [](Self b, Path, Request r) { return b.MailGetRankingFixed(r); }},
        {"/User/Mail_Get_Ranking_Raid", Object, Own,
         [](Self b, Path, Request r) { return b.MailGetRankingRaid(r); }},
        {"/User/Get_User_Info_Renewal", Object, Own,
         [](Self b, Path, Request r) { return b.UserInfoByIndex(r); }, LookUp},
        {"/User/Get_User_Info_Nickname_Renewal", Object, Own,
         [](Self b, Path, Request r) { return b.UserInfoByNickname(r); }},
        {"/User/Get_Friend_List", Object, Own, [](Self b, Path, Request r) { return b.FriendList(r); }},
        {"/User/Get_Friend_Index", Object, Own, [](Self b, Path, Request r) { return b.FriendIndex(r); }},
        {"/User/Change_Friend_Status", Code, Pair,
         [](Self b, Path, Request r) { return b.ChangeFriendStatus(r); }},
        {"/User/Change_Captain_Nametag", Code, Own,
         [](Self b, Path, Request r) { return b.ChangeCaptainNametag(r); }},
        // The raid and side-story starts (local_backend_launch.cpp), the chapter run's result, revive and
        // reroll, and the loads after a login (local_backend.cpp).
        {"/Event/Ranking_Raid_Start_New", Code, Own, [](Self b, Path, Request r) { return b.RaidStart(r); }},
        {"/Event/Anniversary_Start", Object, Own,
         [](Self b, Path, Request r) { return b.SideStoryStart(r, "dungeon"); }},
        {"/Event/SubStory2_Start", Object, Own,
         [](Self b, Path, Request r) { return b.SideStoryStart(r, "survival"); }},
        {"/User/Game_Result_Renewal", Object, Own, [](Self b, Path, Request r) { return b.GameResult(r); }},
        {"/User/Buy_Resurrection_2", Code, Own, [](Self b, Path, Request r) { return b.BuyResurrection(r); }},
        {"/User/Use_Skill_Reset", Code, Own, [](Self b, Path, Request r) { return b.UseSkillReset(r); }},
        {"/User/Mail_Load", Object, Own, [](Self b, Path, Request r) { return b.MailLoad(r); }},
        {"/User/Ads_Time_Load", Object, Own, [](Self b, Path, Request r) { return b.AdsTimeLoad(r); }},
        {"/Event/SeasonPass_Load_Info_New", Object, Own,
         [](Self b, Path, Request r) { return b.SeasonPassInfo(r); }},
        {"/Event/SeasonPass_Load_My_New", Object, Own,
         [](Self b, Path, Request r) { return b.SeasonPassLoad(r); }},
        {"/Event/Special_Load", Object, Own, [](Self b, Path, Request r) { return b.SpecialLoad(r); }},
        // Hero growth and items (local_backend_growth.cpp, local_backend_items.cpp).
        {"/User/Upgrade_Item_Multi", Code, Own,
         [](Self b, Path, Request r) { return b.UpgradeLevels(r, true); }},
        {"/User/Upgrade_Hero_Star", Code, Own, [](Self b, Path, Request r) { return b.UpgradeHeroStar(r); }},
        {"/User/Combine_Hero", Object, Own, [](Self b, Path, Request r) { return b.CombineHero(r); }},
        {"/User/Upgrade_Ability", Object, Own,
         [](Self b, Path, Request r) { return b.UpgradeAbility(r, false); }},
        {"/User/Upgrade_Ability_Multi", Object, Own,
         [](Self b, Path, Request r) { return b.UpgradeAbility(r, true); }},
        {"/User/Upgrade_Mastery", Code, Own, [](Self b, Path, Request r) { return b.UpgradeMastery(r); }},
        {"/User/Equip_Item_New_2", Code, Own, [](Self b, Path, Request r) { return b.EquipItem(r); }},
        {"/User/Upgrade_Item_New", Code, Own, [](Self b, Path, Request r) { return b.UpgradeItemOrHero(r); }},
        {"/User/Item_Bookmark", Code, Own, [](Self b, Path, Request r) { return b.ItemBookmark(r); }},
        // The tutorial's steps in the lobby (local_backend_tutorial.cpp).
        {"/User/Tutorial_Result", Code, Own, [](Self b, Path, Request r) { return b.TutorialResult(r); }},
        // The first-lobby tutorial's run (local_backend_tutorial2.cpp).
        {"/User/Game_Result_Renewal_Tutorial", Code, Own,
         [](Self b, Path, Request r) { return b.TutorialRunResult(r); }},
        // The stage's offer panels (local_backend_stage_offers.cpp).
        {"/User/Watch_Ads_RubyBox", Object, Own,
         [](Self b, Path, Request r) { return b.WatchAdsRubyBox(r); }},
        // The castle (local_backend_castle.cpp).
        {"/User/Clear_Hero_Special", Code, Own,
         [](Self b, Path, Request r) { return b.ClearHeroSpecial(r); }},
        // The side stories (local_backend_dungeon.cpp).
        {"/User/Substory_Reward", Code, Own, [](Self b, Path, Request r) { return b.SubStoryReward(r); }},
        // The event stages' results (local_backend_event_stage.cpp).
        {"/User/Game_Result_Event_Gold_New", Object, Own,
         [](Self b, Path, Request r) { return b.EventStageResult(r, 1); }},
        {"/User/Game_Result_Event_Upgrade_New", Object, Own,
         [](Self b, Path, Request r) { return b.EventStageResult(r, 2); }},
        {"/User/Game_Result_Event_Elite", Object, Own,
         [](Self b, Path, Request r) { return b.EventStageResult(r, 3); }},
        // The smithy and the skin screen (local_backend_smithy.cpp).
        {"/User/Combine_Item_New_2", Object, Own, [](Self b, Path, Request r) { return b.CombineItem(r); }},
        {"/User/Disassemble_Items", Object, Own,
         [](Self b, Path, Request r) { return b.DisassembleItems(r); }},
        {"/User/Buy_Option_Reroll_Ruby_New", Object, Own,
         [](Self b, Path, Request r) { return b.OptionRerollRuby(r); }},
        {"/User/Buy_Option_Reroll_New", Object, Own,
         [](Self b, Path, Request r) { return b.OptionRerollScroll(r); }},
        {"/User/Buy_Hero_Skin_New", Code, Own, [](Self b, Path, Request r) { return b.BuyHeroSkin(r); }},
        {"/User/Equip_Hero_Skin_New", Code, Own, [](Self b, Path, Request r) { return b.EquipHeroSkin(r); }},
        {"/User/Buy_Chroma", Code, Own, [](Self b, Path, Request r) { return b.BuyChroma(r); }},
        {"/User/Equip_Chroma", Code, Own, [](Self b, Path, Request r) { return b.EquipChroma(r); }},
        // Chapter select's rewards and sweeps, and the captain (local_backend_lobby2.cpp).
        {"/User/Reward_Game_Clear_Renewal", Code, Own,
         [](Self b, Path, Request r) { return b.RewardStageClear(r); }},
        {"/User/Reward_Game_Clear_Nametag", Code, Own,
         [](Self b, Path, Request r) { return b.RewardChapterNametag(r); }},
        {"/User/Change_Captain", Code, Own, [](Self b, Path, Request r) { return b.ChangeCaptain(r); }},
        {"/User/Game_Clear_Ticket_Renewal", Object, Own,
         [](Self b, Path, Request r) { return b.ChapterSweep(r); }},
        {"/User/Game_Clear_Ticket_Event_Gold", Object, Own,
         [](Self b, Path, Request r) { return b.EventSweep(r, 1); }},
        {"/User/Game_Clear_Ticket_Event_Upgrade", Object, Own,
         [](Self b, Path, Request r) { return b.EventSweep(r, 2); }},
        {"/User/Game_Clear_Ticket_Event_Elite", Object, Own,
         [](Self b, Path, Request r) { return b.EventSweep(r, 3); }},
        // The shop and the boxes (local_backend_shop.cpp).
        {"/User/Buy_Gold", Code, Own, [](Self b, Path, Request r) { return b.BuyGold(r); }},
        {"/User/Buy_Energy", Object, Own, [](Self b, Path, Request r) { return b.BuyEnergy(r); }},
        {"/User/Buy_Diamond_1", Code, Own, [](Self b, Path, Request r) { return b.BuyDiamondOne(r); }},
        {"/User/Buy_Box_Item", Object, Own, [](Self b, Path, Request r) { return b.BuyBoxItem(r, false); }},
        {"/User/Buy_Box_Item_Ads", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxItem(r, true); }},
        {"/User/Buy_Box_Item_10", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxItem10(r, false); }},
        {"/User/Buy_Box_Item_10_Key", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxItem10(r, true); }},
        {"/User/Buy_Box_Hero_New_2", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxHero(r, HeroPrice::Ruby, false); }},
        {"/User/Buy_Box_Hero_Card_New_2", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxHero(r, HeroPrice::Card, false); }},
        {"/User/Buy_Hero_Type", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxHero(r, HeroPrice::WeaponType, false); }},
        {"/User/Buy_Box_Hero_Pickup", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxHero(r, HeroPrice::Pickup, false); }},
        {"/User/Buy_Box_Hero_Ads_New_2", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxHero(r, HeroPrice::Advert, false); }},
        {"/User/Buy_Box_Hero_10_New_2", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxHero(r, HeroPrice::Ruby, true); }},
        {"/User/Buy_Box_Hero_10_Card", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxHero(r, HeroPrice::Card, true); }},
        {"/User/Buy_Hero_Type_10", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxHero(r, HeroPrice::WeaponType, true); }},
        {"/User/Buy_Box_Hero_Pickup_10", Object, Own,
         [](Self b, Path, Request r) { return b.BuyBoxHero(r, HeroPrice::Pickup, true); }},
        // The diamond shop, the free daily package and the mystic cube (local_backend_shop2.cpp).
        {"/User/Diamond_Shop", Code, Own, [](Self b, Path, Request r) { return b.DiamondShop(r); }},
        {"/User/Daily_Free_Package", Object, Own,
         [](Self b, Path, Request r) { return b.DailyFreePackage(r); }},
        {"/User/Mystic_Cube_Load_New", Object, Own, [](Self b, Path, Request r) { return b.CubeLoad(r); }},
        {"/User/Mystic_Cube_Open_New", Object, Own, [](Self b, Path, Request r) { return b.CubeOpen(r, 1); }},
        {"/User/Mystic_Cube_Open_10_New", Object, Own,
         [](Self b, Path, Request r) { return b.CubeOpen(r, 10); }},
        {"/User/Mystic_Cube_Pity_New", Object, Own,
         [](Self b, Path, Request r) { return b.CubePityClaim(r); }},
        {"/User/Mystic_Cube_Buy_Dia", Code, Own,
         [](Self b, Path, Request r) { return b.CubeBuyWithDiamonds(r); }},
        {"/User/Mystic_Cube_Nametag", Code, Own, [](Self b, Path, Request r) { return b.CubeNametag(r); }},
        {"/User/Mystic_Cube_Mission_Load", Object, Own,
         [](Self b, Path, Request r) { return b.CubeMissionLoad(r); }},
        {"/User/Mystic_Cube_Mission_Reward", Code, Own,
         [](Self b, Path, Request r) { return b.CubeMissionReward(r); }},
        // Missions and the season pass (local_backend_missions.cpp).
        {"/User/Clear_Daily", Code, Own, [](Self b, Path, Request r) { return b.ClearDaily(r); }},
        {"/User/Clear_Daily_All", Object, Own, [](Self b, Path, Request r) { return b.ClearDailyAll(r); }},
        {"/User/Reward_Daily_Renewal", Object, Own, [](Self b, Path, Request r) { return b.RewardDaily(r); }},
        {"/User/Clear_Weekly", Code, Own, [](Self b, Path, Request r) { return b.ClearWeekly(r); }},
        {"/User/Reward_Weekly", Object, Own, [](Self b, Path, Request r) { return b.RewardWeekly(r); }},
        {"/User/Clear_Achieve_New", Object, Own, [](Self b, Path, Request r) { return b.ClearAchieve(r); }},
        {"/Event/SeasonPass_Reward_New", Object, Own,
         [](Self b, Path, Request r) { return b.SeasonPassReward(r); }},
        {"/Event/SeasonPass_Daily_Ruby", Code, Own,
         [](Self b, Path, Request r) { return b.SeasonPassDailyRuby(r); }},
        {"/Event/SeasonPass_Level_Up_New", Code, Own,
         [](Self b, Path, Request r) { return b.SeasonPassLevelUp(r); }},
        // The PvP season page (local_backend_modes.cpp).
        {"/Event/PVP_Load", Object, Own, [](Self b, Path, Request r) { return b.PvpLoad(r); }},
        {"/Event/PVP_Load_Ranking_Detail", Object, Own,
         [](Self b, Path, Request r) { return b.PvpRankingDetail(r); }, LookUp},
        {"/Event/PVP_Start", Object, Own, [](Self b, Path, Request r) { return b.PvpStart(r); }},
        // Mail claims, the tax and the login boards (local_backend_mail.cpp).
        {"/User/Mail_Get", Object, Own, [](Self b, Path, Request r) { return b.MailGet(r); }},
        {"/User/Mail_Get_Ranking_New", Object, Own,
         [](Self b, Path, Request r) { return b.MailGetRanking(r, false); }},
        {"/User/Mail_Get_Ranking_PVP", Object, Own,
         [](Self b, Path, Request r) { return b.MailGetRanking(r, true); }},
        {"/User/Tax_Income_Renewal", Object, Own, [](Self b, Path, Request r) { return b.TaxIncome(r); }},
        {"/User/Attend_Reward", Code, Own, [](Self b, Path, Request r) { return b.AttendReward(r, 0); }},
        {"/User/Attend_Reward_Item", Object, Own,
         [](Self b, Path, Request r) { return b.AttendReward(r, 1); }},
        {"/User/Attend_Reward_Renewal", Code, Own,
         [](Self b, Path, Request r) { return b.AttendReward(r, 2); }},
        {"/Event/Event_New_Clear_Renewal", Code, Own,
         [](Self b, Path, Request r) { return b.EventNewClear(r); }},
        // The lobby's timed events (local_backend_events2.cpp).
        {"/Event/Event_Energy", Object, Own, [](Self b, Path, Request r) { return b.EventEnergy(r); }},
        {"/Event/Bingo_Load", Object, Own, [](Self b, Path p, Request r) { return b.EventBingo(p, r); }},
        {"/Event/Bingo_Mission_Clear", Code, Own,
         [](Self b, Path p, Request r) { return b.EventBingo(p, r); }},
        {"/Event/Bingo_Reward", Object, Own, [](Self b, Path p, Request r) { return b.EventBingo(p, r); }},
        {"/Event/Bingo_Reward_Once", Code, Own, [](Self b, Path p, Request r) { return b.EventBingo(p, r); }},
        {"/Event/Bingo_Watch_Ad", Code, Own, [](Self b, Path p, Request r) { return b.EventBingo(p, r); }},
        {"/Event/Draw_Load", Object, Own, [](Self b, Path p, Request r) { return b.EventDraw(p, r); }},
        {"/Event/Draw_Reward", Object, Own, [](Self b, Path p, Request r) { return b.EventDraw(p, r); }},
        {"/Event/Draw_Reward_Once", Code, Own, [](Self b, Path p, Request r) { return b.EventDraw(p, r); }},
        {"/Event/Draw_Watch_Ad", Code, Own, [](Self b, Path p, Request r) { return b.EventDraw(p, r); }},
        {"/Event/Special_Attend", Object, Own,
         [](Self b, Path p, Request r) { return b.SpecialEvent(p, r); }},
        {"/Event/Special_Event_Shop", Object, Own,
         [](Self b, Path p, Request r) { return b.SpecialEvent(p, r); }},
        {"/Event/Special_Roulette", Object, Own,
         [](Self b, Path p, Request r) { return b.SpecialEvent(p, r); }},
        {"/User/Golden_Carriage_Buy_Item", Object, Own,
         [](Self b, Path p, Request r) { return b.GoldenCarriage(p, r); }},
        {"/User/Golden_Carriage_Daily_Ads", Code, Own,
         [](Self b, Path p, Request r) { return b.GoldenCarriage(p, r); }},
        {"/User/Golden_Carriage_Daily_Package", Code, Own,
         [](Self b, Path p, Request r) { return b.GoldenCarriage(p, r); }},
        {"/User/Golden_Carriage_Load", Object, Own,
         [](Self b, Path p, Request r) { return b.GoldenCarriage(p, r); }},
    };
    // Each call gives the same vector by reference, and it lives until the program's statics are
    // destroyed, so pointers to its rows can be kept. A caller that copies the vector gets rows at
    // other addresses than those FindRoute returns.
    return routes;
}

// Finds the row for a path, or nullptr when there is none. The whole text has to match, including
// case: "/Event/PVP_Load" finds the row of PvpLoad, "/Event/PVP_Load/" and "/event/pvp_load" find
// nothing, and "/Event/PVP_Load_Ranking" is an entry of its own, not a longer match of the first.
// Anything after the path, such as a query string, has to be cut off before the call. The argument
// is used only during the call and is not kept.
const LocalBackend::Route* LocalBackend::FindRoute(std::string_view path) {
    // Made once, on the first lookup, and only read afterwards, so later lookups from several
    // threads need no lock. The initialiser calls Routes(), so the table is complete before the
    // index is, and statics are destroyed in reverse order: the rows outlive the views and
    // pointers that refer to them.
    static const std::unordered_map<std::string_view, const Route*> byPath = [] {
        // The keys are views, so a lookup builds no string; in return they own no text and rely on
        // the paths held by the table. This local map is left non-const so that it can be filled
        // before it becomes the constant index.
        std::unordered_map<std::string_view, const Route*> made;
        // The loop variable has to be a reference: with a copy, &route would point at a local that
        // ends with each pass. emplace leaves an existing key alone, so of two rows with the same
        // path the first would win and the second would never be reached, with no error to show
        // it.
        for (const Route& route : Routes()) made.emplace(route.path, &route);
        // Handing the map over does not disturb its contents: the stored pointers lead to rows of
        // the table, not to anything inside the map.
        return made;
    }();
    // Views are hashed and compared by their characters, so the caller's text need not be the
    // table's own. find also leaves the index as it is for an unknown path, where operator[] would
    // need a map it can change and would add an empty entry.
    const auto it = byPath.find(path);
    // nullptr has the single meaning that the path is unknown, since each stored pointer is the
    // address of a row. The caller has to test for it before reading the row or calling its
    // handler.
    return it == byPath.end() ? nullptr : it->second;
}

}  // namespace local_backend
