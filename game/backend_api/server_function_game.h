#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_client.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/callback_pvp_start.h"
#include "game/account/record/ranking_raid_load_output.h"
#include "game/account/record/ranking_top_load_output.h"
#include "game/backend_api/game_request.h"
#include "game/backend_api/lobby_refresh_hooks.h"
#include "game/backend_api/records/boxherooutput.h"
#include "game/backend_api/records/boxoutput.h"
#include "game/backend_api/records/callback_clear_ticket.h"
#include "game/backend_api/records/callback_golden_carriage.h"
#include "game/backend_api/records/callback_pvp.h"
#include "game/backend_api/records/callback_pvp_ranking_detail.h"
#include "game/backend_api/records/callback_reward.h"
#include "game/backend_api/records/callback_season_pass.h"
#include "game/backend_api/records/disassemble_output.h"
#include "game/backend_api/records/event_bingo_load_output.h"
#include "game/backend_api/records/event_bingo_reward_output.h"
#include "game/backend_api/records/event_draw_load_output.h"
#include "game/backend_api/records/event_draw_reward_output.h"
#include "game/backend_api/records/friend_list_callback.h"
#include "game/backend_api/records/mystic_cube_output.h"
#include "game/backend_api/records/mystic_cube_output_10.h"
#include "game/backend_api/records/ranking_pvp_load_output.h"
#include "game/backend_api/records/server_callback.h"
#include "game/backend_api/records/user_info_callback.h"

class HostInfo;
class PlayerInfo;

// The game side of the backend client: one operation per game endpoint, the reply caches that the
// handlers fill and the reply records they hand over. An operation builds the endpoint's flat body,
// posts it in the foreground to the base address plus the path, and its handler turns the reply into a
// result code or a record. A reply is read and checked whole before anything is applied: what a success
// confirms is written into the player's record and the caches, and the screens are asked to refresh,
// before the callback runs. A reply that does not fit gives the request's failure ("ERROR") and changes
// nothing. Nothing is thrown; a request dropped by the transport never calls back.
//
// A plain class, meant to be a base of the request service.
class ServerFunctionGame {
public:
    using CodeCallback = std::function<void(const std::string&)>;
    using IntCallback = std::function<void(int32_t)>;
    using ClearTicketCallback = std::function<void(const Callback_Clear_Ticket&)>;
    using ServerCallbackCallback = std::function<void(const ServerCallback&)>;
    using RewardCallback = std::function<void(const Callback_Reward&)>;
    using PvpStartCallback = std::function<void(const Callback_PVP_Start&)>;

    // The reply records, under the service's name as callers spell them.
    using Disassemble_Output = ::Disassemble_Output;
    using Callback_Clear_Ticket = ::Callback_Clear_Ticket;
    using boxoutput = ::boxoutput;
    using Callback_SeasonPass = ::Callback_SeasonPass;
    using Ranking_Top_Load_Output = ::Ranking_Top_Load_Output;
    using Ranking_Raid_Load_Output = ::Ranking_Raid_Load_Output;
    using boxherooutput = ::boxherooutput;
    using ServerCallback = ::ServerCallback;
    using UserInfo_Callback = ::UserInfo_Callback;
    using FriendList_Callback = ::FriendList_Callback;
    using EventDrawLoad_Output = ::EventDrawLoad_Output;
    using EventDrawReward_Output = ::EventDrawReward_Output;
    using EventBingoLoad_Output = ::EventBingoLoad_Output;
    using EventBingoReward_Output = ::EventBingoReward_Output;
    using MysticCube_Output = ::MysticCube_Output;
    using MysticCube_Output_10 = ::MysticCube_Output_10;
    using Callback_Reward = ::Callback_Reward;
    using Callback_PVP = ::Callback_PVP;
    using Ranking_PVP_Load_Output = ::Ranking_PVP_Load_Output;
    using Callback_PVP_Ranking_Detail = ::Callback_PVP_Ranking_Detail;
    using Callback_PVP_Start = ::Callback_PVP_Start;
    using Callback_Golden_Carriage = ::Callback_Golden_Carriage;

    static constexpr int32_t kRankingRows = 100;
    // The server switch that moves run-start requests into the lobby (and lets them redraw energy).
    static constexpr int32_t kLobbyStartFlag = 13;

    ServerFunctionGame();
    virtual ~ServerFunctionGame();
    ServerFunctionGame(const ServerFunctionGame&) = delete;
    ServerFunctionGame& operator=(const ServerFunctionGame&) = delete;

    // ---- reply caches: each keeps its last value until a handler overwrites it ----
    int32_t result_first_index = 0;  // user item index of the first item found in the last accepted run
    int32_t selectedAbilityIdx = 0;
    int32_t newRandomOptionIdx = 0;
    int32_t refundGold = 0;
    int32_t refundScroll = 0;
    int32_t newOptionIdx = 0;
    int32_t newOptionIdx_1 = 0;
    int32_t newOptionIdx_2 = 0;
    int32_t newOptionIdx_3 = 0;
    int32_t achieveReward = 0;
    // The daily missions the backend holds as claimed after a claim-all (bit k: mission k), when its reply
    // names them; absent after a bare "OK". The price in ruby the backend took for a season-pass level,
    // when its reply names it.
    std::optional<int32_t> dailyAllClaimed;
    std::optional<int32_t> passLevelPrice;
    int32_t buyEnergy = 0;
    int32_t buyBoxIdx = 0;
    int32_t buyHeroTokenCount = 0;
    std::map<int32_t, boxoutput> box10_output;
    std::map<int32_t, boxherooutput> boxhero10_output;
    int32_t event_box_item_index = 0;
    int32_t raid_shop_token = 0;
    std::vector<Ranking_Top_Load_Output> Ranking_Top_Arr_1 =
        std::vector<Ranking_Top_Load_Output>(kRankingRows);
    std::vector<Ranking_Top_Load_Output> Ranking_Top_Arr_2 =
        std::vector<Ranking_Top_Load_Output>(kRankingRows);
    std::vector<Ranking_Top_Load_Output> Ranking_Top_Arr_3 =
        std::vector<Ranking_Top_Load_Output>(kRankingRows);
    std::array<std::vector<Ranking_Raid_Load_Output>, 2> Ranking_Raid_Arr{
        std::vector<Ranking_Raid_Load_Output>(kRankingRows),
        std::vector<Ranking_Raid_Load_Output>(kRankingRows)};
    std::vector<Ranking_PVP_Load_Output> Ranking_PVP_Arr = std::vector<Ranking_PVP_Load_Output>(kRankingRows);

    // The screens' refreshes after a confirmed change (see LobbyRefreshHooks).
    LobbyRefreshHooks lobbyHooks = LobbyRefreshHooks::Defaults();

    // The base address's source. Unset: the request service's own HostInfo when one runs, else a HostInfo
    // read from the configuration and stored settings on first use.
    void SetHostInfo(const HostInfo* host) { host_ = host; }
    std::string GameUrl(std::string_view path) const;
    // A server feature switch; false when unset. Read from the running request service.
    virtual bool GameServerFlag(int32_t index) const;

    // ---- chapter runs ----
    void Game_Start(int32_t user_index, int32_t game_type, CodeCallback callback);
    void Game_Start_Check(int32_t user_index, int32_t game_type, CodeCallback callback);
    void Tutorial_Result(int32_t user_index, int32_t tuto_type, CodeCallback callback);
    void Game_Result_Renewal(int32_t user_index, bool game_type, int32_t chapter, int32_t stage,
                             int32_t clear_stage, int32_t monster_kill, int32_t result_gold,
                             int32_t result_exp, int32_t result_scroll_hero, int32_t result_scroll_1,
                             int32_t result_scroll_2, const std::string& result_item, int32_t weapon_type,
                             const std::string& random_seed, CodeCallback callback);
    void Game_Result_Renewal_Tutorial(int32_t user_index, int32_t clear_stage, int32_t monster_kill,
                                      int32_t result_gold, int32_t weapon_type, CodeCallback callback);
    void Buy_Resurrection_2(int32_t user_index, const std::string& random_seed, CodeCallback callback);
    void Use_Skill_Reset(CodeCallback callback);
    void Reward_Game_Clear(int32_t user_index, int32_t game_type, int32_t reward_index,
                           ServerCallbackCallback callback);
    void Reward_Game_Clear_Renewal(bool game_type, int32_t chapter, int32_t stage, CodeCallback callback);
    void Reward_Game_Clear_Nametag(int32_t chapter_index, CodeCallback callback);
    void Game_Clear_Ticket_Renewal(bool game_type, int32_t chapter, int32_t stage,
                                   ClearTicketCallback callback);

    // ---- event stages ----
    void Game_Start_Event(int32_t user_index, int32_t game_type, CodeCallback callback);
    void Game_Result_Event_1(int32_t user_index, int32_t event_level, int32_t clear_stage,
                             int32_t result_gold, int32_t result_exp, int32_t weapon_type,
                             const std::string& random_seed, CodeCallback callback);
    void Game_Result_Event_2(int32_t user_index, int32_t event_level, int32_t clear_stage,
                             int32_t result_gold, int32_t result_exp, int32_t result_scroll_sword,
                             int32_t result_scroll_bow, int32_t result_scroll_magic,
                             int32_t result_scroll_armor, int32_t result_scroll_ring,
                             int32_t result_scroll_bracelet, int32_t result_scroll_earring,
                             int32_t result_scroll_necklace, int32_t weapon_type,
                             const std::string& random_seed, CodeCallback callback);
    void Game_Result_Event_3(int32_t user_index, int32_t event_level, int32_t clear_stage,
                             int32_t result_gold, int32_t result_exp, int32_t result_scroll_hero,
                             const std::string& result_item, int32_t weapon_type,
                             const std::string& random_seed, CodeCallback callback);
    void Game_Clear_Ticket_Event_Gold(int32_t stage_level, CodeCallback callback);
    void Game_Clear_Ticket_Event_Upgrade(int32_t stage_level, int32_t result_scroll_sword,
                                         int32_t result_scroll_bow, int32_t result_scroll_magic,
                                         int32_t result_scroll_armor, int32_t result_scroll_ring,
                                         int32_t result_scroll_bracelet, int32_t result_scroll_earring,
                                         int32_t result_scroll_necklace, CodeCallback callback);
    void Game_Clear_Ticket_Event_Elite(int32_t stage_level, ClearTicketCallback callback);

    // ---- tower, raid and PvP runs ----
    void Ranking_Top_Start(int32_t user_index, int32_t top_type, CodeCallback callback);
    void Ranking_Top_Result(int32_t user_index, int32_t top_type, int32_t floor, const std::string& record,
                            int32_t character, int32_t character_skin, int32_t character_atk,
                            int32_t character_hp, const std::string& skill_list, CodeCallback callback);
    void Ranking_Raid_Start(int32_t user_index, int32_t raid_type, CodeCallback callback);
    void Ranking_Raid_Result(int32_t user_index, int32_t raid_type, int32_t raid_point, int32_t hero_index_1,
                             int32_t hero_index_2, int32_t hero_index_3, int32_t hero_skin_1,
                             int32_t hero_skin_2, int32_t hero_skin_3, int32_t hero_point_1,
                             int32_t hero_point_2, int32_t hero_point_3, int32_t hero_atk_1,
                             int32_t hero_atk_2, int32_t hero_atk_3, int32_t hero_hp_1, int32_t hero_hp_2,
                             int32_t hero_hp_3, CodeCallback callback);
    void PVP_Start(int32_t user_index, PvpStartCallback callback);
    void PVP_Result(int32_t vs_user_index, int32_t result_type, int32_t battle_second, int32_t user_combat,
                    int32_t vs_user_combat, int32_t use_gold, int32_t vs_use_gold, CodeCallback callback);

    // ---- side stories ----
    void Event_Anniversary_Load(int32_t user_index, CodeCallback callback);
    void Event_Anniversary_Reward(int32_t reward_index, CodeCallback callback);
    void Event_Anniversary_Start(CodeCallback callback);
    void Event_Anniversary_Result(int32_t clear_stage, int32_t result_token, CodeCallback callback);
    void Event_Anniversary_Result_First(int32_t clear_stage, int32_t result_token, bool is_clear,
                                        CodeCallback callback);
    void Event_Anniversary_Bonus(RewardCallback callback);
    void Event_SubStory2_Load(int32_t user_index, CodeCallback callback);
    void Event_SubStory2_Reward(int32_t reward_index, CodeCallback callback);
    void Event_SubStory2_Start(CodeCallback callback);
    void Event_SubStory2_Result(int32_t result_token, bool is_clear, CodeCallback callback);
    void SubStory_Reward(int32_t story_index, CodeCallback callback);

    // ---- hero story and tutorial heroes ----
    void Clear_Hero_Special(int32_t user_index, int32_t hero_index, int32_t hero_special,
                            CodeCallback callback);
    void Tutorial_Buy_Hero_Check(int32_t user_index, IntCallback callback);
    void Tutorial_Buy_Hero(int32_t user_index, CodeCallback callback);
    void Tutorial_Buy_Hero_Confirm(int32_t user_index, CodeCallback callback);

    // ---- items ----
    using DisassembleCallback = std::function<void(const Disassemble_Output&)>;
    void Equip_Item_New(int32_t user_index, int32_t hero_index, int32_t user_item_index, int32_t item_type,
                        CodeCallback callback);
    void Upgrade_Item(int32_t user_index, int32_t user_item_index, int32_t item_type, bool ishighest,
                      CodeCallback callback);
    void Upgrade_Item_Multi(int32_t user_index, int32_t user_item_index, int32_t item_type, bool ishighest,
                            int32_t upgrade_level, CodeCallback callback);
    void Combine_Item(int32_t user_index, int32_t user_item_index, int32_t item_type,
                      int32_t item_option_type, int32_t user_item_index_2, int32_t user_item_index_3,
                      CodeCallback callback);
    void Disassemble_Item(int32_t user_index, const std::string& item_lists, DisassembleCallback callback);
    void Item_Load(int32_t user_index, CodeCallback callback);
    void Item_Bookmark(int32_t user_index, int32_t user_item_index, CodeCallback callback);
    void Buy_Option_Reroll(int32_t user_index, int32_t user_item_index, int32_t hero_index,
                           int32_t option_order, int32_t option_type, CodeCallback callback);
    // item_grade is the item's client grade; the wire carries it one higher.
    void Buy_Option_Reroll_Ruby(int32_t user_index, int32_t user_item_index, int32_t hero_index,
                                int32_t option_type, int32_t item_grade, CodeCallback callback);

    // ---- hero growth ----
    void Upgrade_Ability(int32_t user_index, CodeCallback callback);
    void Upgrade_Ability_Multi(int32_t user_index, int32_t upgrade_level, CodeCallback callback);
    void Upgrade_Mastery(int32_t user_index, int32_t mastery_index, CodeCallback callback);
    void Upgrade_Hero_Star(int32_t user_index, int32_t user_hero_index, bool ishighest,
                           CodeCallback callback);
    void Combine_Hero(int32_t user_index, int32_t hero_index, CodeCallback callback);
    void Equip_Hero_Skin(int32_t user_index, int32_t skin_index, bool is_equip, CodeCallback callback);
    void Buy_Hero_Skin(int32_t user_index, int32_t skin_index, CodeCallback callback);
    void Equip_Chroma(int32_t user_index, int32_t hero_index, int32_t chroma_index, CodeCallback callback);
    void Buy_Chroma(int32_t user_index, int32_t chroma_index, CodeCallback callback);

    // ---- missions and achievements ----
    void Clear_Daily(int32_t user_index, int32_t daily_index, CodeCallback callback);
    void Reward_Daily(int32_t user_index, int32_t reward_index, CodeCallback callback);
    void Clear_Daily_All(int32_t user_index, CodeCallback callback);
    void Clear_Weekly(int32_t user_index, int32_t weekly_index, CodeCallback callback);
    void Reward_Weekly(int32_t user_index, int32_t reward_index, CodeCallback callback);
    void Clear_Achieve(int32_t user_index, int32_t achieve_index, CodeCallback callback);

    // ---- mail ----
    void Mail_Load(int32_t user_index, CodeCallback callback);
    void Mail_Get(int32_t user_index, int32_t mail_index, CodeCallback callback);
    void Mail_Get_Ranking(int32_t user_index, int32_t mail_index, CodeCallback callback);
    void Mail_Get_Ranking_New(int32_t user_index, int32_t mail_index, CodeCallback callback);
    void Mail_Get_Ranking_PVP(int32_t user_index, int32_t mail_index, CodeCallback callback);
    void Mail_Get_Ranking_Raid(int32_t user_index, int32_t mail_index, CodeCallback callback);

    // ---- attendance, newcomer and tax ----
    void Attend_Reward(int32_t user_index, int32_t index, CodeCallback callback);
    void Attend_Reward_Item(int32_t user_index, int32_t index, CodeCallback callback);
    void Attend_Reward_Renewal(int32_t user_index, int32_t index, CodeCallback callback);
    void Event_New_Clear(int32_t user_index, int32_t index, CodeCallback callback);
    void Event_Attend_New_Year_Load(int32_t user_index, ServerCallbackCallback callback);
    void Event_Attend_New_Year_Reward(int32_t reward_index, CodeCallback callback);
    void Tax_Income(int32_t user_index, bool isAds, CodeCallback callback);

    // ---- shop purchases ----
    void Buy_Energy(int32_t user_index, int32_t type, CodeCallback callback);
    void Buy_Gold(int32_t user_index, int32_t type, CodeCallback callback);
    void Buy_Diamond_1(int32_t user_index, CodeCallback callback);
    void Diamond_Shop(int32_t user_index, int32_t shop_index, CodeCallback callback);

    // ---- box draws ----
    void Buy_Box_Hero(int32_t user_index, CodeCallback callback);
    void Buy_Box_Hero_Card(int32_t user_index, CodeCallback callback);
    void Buy_Hero_Type(int32_t weapon_type, CodeCallback callback);
    void Buy_Box_Hero_Pickup(int32_t user_index, int32_t pickup_index, CodeCallback callback);
    void Buy_Box_Hero_Ads(int32_t user_index, CodeCallback callback);
    void Buy_Box_Hero_10(int32_t user_index, CodeCallback callback);
    void Buy_Box_Hero_10_Card(int32_t user_index, CodeCallback callback);
    void Buy_Hero_Type_10(int32_t weapon_type, CodeCallback callback);
    void Buy_Box_Hero_Pickup_10(int32_t user_index, int32_t pickup_index, CodeCallback callback);
    void Buy_Box_Item(int32_t user_index, int32_t box_num, CodeCallback callback);
    void Buy_Box_Item_Ads(int32_t user_index, int32_t box_num, CodeCallback callback);
    void Buy_Box_Item_10(int32_t user_index, CodeCallback callback);
    void Buy_Box_Item_10_Key(int32_t user_index, bool is_ruby_key, CodeCallback callback);

    // ---- advert rewards ----
    void Watch_Ads(int32_t user_index, CodeCallback callback);
    void Watch_Ads_RubyBox(int32_t user_index, CodeCallback callback);
    void Ads_Time_Load(int32_t user_index, CodeCallback callback);
    void Watch_Ads_Shop_Check(int32_t user_index, int32_t type, CodeCallback callback);
    void Daily_Free_Package(CodeCallback callback);

    // ---- golden carriage ----
    using GoldenCarriageCallback = std::function<void(const Callback_Golden_Carriage&)>;
    void Golden_Carriage_Load(int32_t user_index, GoldenCarriageCallback callback);
    // index: the offer slot (0 unique, 1 and 2 rare); item_index, the slot's item, is kept to build the
    // bought item and never sent.
    void Golden_Carriage_Buy_Item(int32_t user_index, int32_t index, int32_t item_index,
                                  CodeCallback callback);
    void Golden_Carriage_Daily_Package(int32_t user_index, CodeCallback callback);
    void Golden_Carriage_Daily_Ads(CodeCallback callback);

    // ---- season pass ----
    void Load_SeasonPass_Info(int32_t season, CodeCallback callback);
    void SeasonPass_Load(int32_t user_index, CodeCallback callback);
    using SeasonPassCallback = std::function<void(const Callback_SeasonPass&)>;
    // pass_index: the reward table key + 1; pass_grade 0 normal, 1 special, 2 premium.
    void SeasonPass_Reward(int32_t user_index, int32_t pass_index, int32_t pass_grade, bool pass_isitem,
                           SeasonPassCallback callback);
    void SeasonPass_Daily_Ruby(int32_t user_index, bool is_special, bool is_premium, CodeCallback callback);
    void SeasonPass_Level_Up(int32_t user_index, CodeCallback callback);

    // ---- special event ----
    void Special_Load(int32_t user_index, CodeCallback callback);
    void Special_Event_Attend(int32_t user_index, int32_t day, CodeCallback callback);
    void Special_Roulette(int32_t user_index, ServerCallbackCallback callback);
    // shop_index: 1 to 11 one-time rows, 101 to 104 repeatable rows.
    void Special_Event_Shop(int32_t user_index, int32_t shop_index, CodeCallback callback);

    // ---- draw, bingo and daily energy ----
    using DrawLoadCallback = std::function<void(const EventDrawLoad_Output&)>;
    using DrawRewardCallback = std::function<void(const EventDrawReward_Output&)>;
    using BingoLoadCallback = std::function<void(const EventBingoLoad_Output&)>;
    using BingoRewardCallback = std::function<void(const EventBingoReward_Output&)>;
    void Event_Energy_Get(int32_t user_index, CodeCallback callback);
    void Event_Draw_Load(int32_t user_index, DrawLoadCallback callback);
    void Event_Draw_Reward(int32_t user_index, int32_t draw_index, DrawRewardCallback callback);
    void Event_Draw_Reward_Once(int32_t user_index, int32_t reward_index, CodeCallback callback);
    void Event_Watch_Ad(int32_t user_index, CodeCallback callback);
    void Event_Bingo_Load(int32_t user_index, BingoLoadCallback callback);
    void Event_Bingo_Reward(int32_t user_index, int32_t bingo_index, BingoRewardCallback callback);
    void Event_Bingo_Reward_Once(int32_t user_index, int32_t bingo_reward_index, CodeCallback callback);
    void Event_Bingo_Mission_Clear(int32_t user_index, int32_t mission_index, CodeCallback callback);
    void Event_Bingo_Watch_Ad(int32_t user_index, CodeCallback callback);

    // ---- mystic cube ----
    using MysticCubeCallback = std::function<void(const MysticCube_Output&)>;
    using MysticCube10Callback = std::function<void(const MysticCube_Output_10&)>;
    void Mystic_Cube_Buy_Dia(int32_t user_index, CodeCallback callback);
    void Mystic_Cube_Load_New(int32_t season_index, CodeCallback callback);
    void Mystic_Cube_Open_New(int32_t season_index, MysticCubeCallback callback);
    void Mystic_Cube_Open_10_New(int32_t season_index, MysticCube10Callback callback);
    void Mystic_Cube_Pity_New(int32_t season_index, MysticCubeCallback callback);
    void Mystic_Cube_Nametag(int32_t season_index, CodeCallback callback);
    void Mystic_Cube_Mission_Load(CodeCallback callback);
    // mission_index: the reward bit number, mission (0 to 5) * 5 + step (0 to 4).
    void Mystic_Cube_Mission_Reward(int32_t mission_index, CodeCallback callback);

    // ---- rankings and PvP lists ----
    using PvpCallback = std::function<void(const Callback_PVP&)>;
    using PvpRankingDetailCallback = std::function<void(const Callback_PVP_Ranking_Detail&)>;
    static constexpr int32_t kRankingPageRows = 10;
    // A ranking slot holds a row once a page load filled it (its rank is then 1 or more).
    static bool HasRankingRow(const Ranking_Top_Load_Output& row) { return row.ranking > 0; }
    static bool HasRankingRow(const Ranking_Raid_Load_Output& row) { return row.ranking > 0; }
    static bool HasRankingRow(const Ranking_PVP_Load_Output& row) { return row.ranking > 0; }
    // Fresh empty caches, as the ranking screens ask for when they are created.
    void ResetTopRankings();
    void ResetRaidRankings();
    void ResetPvpRankings();
    // top_type: tower category 1 to 3; page: 1 to 10.
    void Ranking_Top_Load(int32_t user_index, int32_t top_type, int32_t page, CodeCallback callback);
    void Ranking_Top_Load_My(int32_t user_index, CodeCallback callback);
    // raid_type: 0 or 1 (sent one higher).
    void Ranking_Raid_Load(int32_t user_index, int32_t raid_type, int32_t page, CodeCallback callback);
    void Ranking_Raid_Load_My(int32_t user_index, int32_t raid_type, CodeCallback callback);
    // shop_index: the raid shop row, 1 to 10.
    void Ranking_Raid_Shop(int32_t user_index, int32_t shop_index, CodeCallback callback);
    void PVP_Load(PvpCallback callback);
    void PVP_Load_Ranking(int32_t user_index, int32_t season, int32_t page, CodeCallback callback);
    // user_index: the ranked player whose roster is wanted.
    void PVP_Load_Ranking_Detail(int32_t user_index, PvpRankingDetailCallback callback);

    // ---- profile and friends ----
    using UserInfoCallback = std::function<void(const UserInfo_Callback&)>;
    using FriendListCallback = std::function<void(const FriendList_Callback&)>;
    // user_index: the player whose profile is wanted.
    void Get_User_Info(int32_t user_index, UserInfoCallback callback);
    void Get_User_Info_Nickname(const std::string& nickname, UserInfoCallback callback);
    // hero_index: the hero number (hero index + 1).
    void Change_Captain_Hero(int32_t user_index, int32_t hero_index, CodeCallback callback);
    void Change_Captain_Nametag(int32_t nametag_index, CodeCallback callback);
    // type: 1 friends, 2 requests received, 3 requests sent.
    void Get_Friend_List(int32_t user_index, int32_t type, FriendListCallback callback);
    void Get_Friend_Index(int32_t user_index, CodeCallback callback);
    // type: 1 send a request, 2 accept, 3 reject, 4 cancel a sent request, 5 delete a friend.
    void Change_Friend_Status(int32_t user_index, int32_t friend_index, int32_t type, CodeCallback callback);

protected:
    using Params = GameRequest::Params;
    using ReplyHandler = std::function<void(const engine::HttpResponse&)>;

    // Posts the body in the foreground; the handler runs once with the final reply unless the transport
    // dropped the request, or never when this service is gone by then. Without a transport nothing is sent.
    void PostGame(std::string_view path, const Params& params, ReplyHandler handler);
    // The signed-in player's account index (0 without a record).
    static int32_t OwnUserIndex() { return ServerFunctionAccount::OwnUserIndex(); }
    static void Answer(const CodeCallback& callback, const std::string& code) {
        ServerFunctionAccount::Answer(callback, code);
    }

private:
    // The shared handler of the three result requests that store the first item's index.
    std::string ApplyRunResult(const engine::HttpResponse& response, bool storesFirstItem);
    // The shared handler of the energy starts (chapter and event): "OK" writes "energy" and, with the
    // lobby-start switch on, redraws the energy display.
    std::string ApplyRunStart(const engine::HttpResponse& response,
                              std::initializer_list<std::string_view> codes);
    // The side-story starts: "OK" and "NEED" both write "my_energy".
    std::string ApplySideStoryStart(const engine::HttpResponse& response);
    std::string ApplySideStoryResult(const engine::HttpResponse& response);
    // The side-story progress loads.
    std::string ApplyProgressLoad(const engine::HttpResponse& response, std::string_view clearKey,
                                  std::string_view tokenKey, bool readsStoryClear);
    Callback_Clear_Ticket ApplyChapterSweep(const engine::HttpResponse& response, int32_t chapter,
                                            int32_t stage);
    // The event sweeps: 0 gold, 1 scroll (with the request's eight counts), 2 elite.
    enum class EventSweep : int32_t { Gold = 0, Scroll = 1, Elite = 2 };
    Callback_Clear_Ticket ApplyEventSweep(const engine::HttpResponse& response, EventSweep kind,
                                          const std::array<int32_t, 8>& scrolls);
    std::string ApplyTopResult(const engine::HttpResponse& response, int32_t top_type, int32_t floor);
    Callback_PVP_Start ApplyPvpStart(const engine::HttpResponse& response);
    std::string ApplyTutorialDraw(const engine::HttpResponse& response);
    std::string ApplyTutorialConfirm(const engine::HttpResponse& response);

    // ---- lobby economy handlers (items, growth, missions, mail, attendance, shop, boxes, adverts) ----
    std::string ApplyCombineItem(const engine::HttpResponse& response, int32_t user_item_index);
    Disassemble_Output ApplyDisassemble(const engine::HttpResponse& response);
    std::string ApplyItemLoad(const engine::HttpResponse& response);
    std::string ApplyOptionReroll(const engine::HttpResponse& response);
    std::string ApplyOptionRerollRuby(const engine::HttpResponse& response);
    std::string ApplyAbilityMulti(const engine::HttpResponse& response);
    std::string ApplyCombineHero(const engine::HttpResponse& response, int32_t hero_index);
    std::string ApplyRewardDaily(const engine::HttpResponse& response);
    std::string ApplyRewardWeekly(const engine::HttpResponse& response, int32_t reward_index);
    std::string ApplyMailLoad(const engine::HttpResponse& response);
    std::string ApplyMailGet(const engine::HttpResponse& response, int32_t mail_index);
    std::string ApplyMailGetRanking(const engine::HttpResponse& response, int32_t mail_index);
    // The ranking claims that pay rubies and maybe raid tokens: 0 the season ranking (with its two-reward
    // popup), 1 the PvP ranking (with its ruby popup), 2 the raid ranking (no popup).
    enum class RankingMail : int32_t { Season = 0, Pvp = 1, Raid = 2 };
    std::string ApplyMailGetRubyRanking(const engine::HttpResponse& response, int32_t mail_index,
                                        RankingMail kind);
    std::string ApplyAttendItem(const engine::HttpResponse& response, int32_t day);
    std::string ApplyTaxIncome(const engine::HttpResponse& response);
    std::string ApplyBuyEnergy(const engine::HttpResponse& response, int32_t type);
    std::string ApplyBuyDiamondOne(const engine::HttpResponse& response);
    std::string ApplyDiamondShop(const engine::HttpResponse& response, int32_t shop_index);
    // The four box handlers; the advertisement forms count no weekly mission and turn "NO" into "ERROR".
    std::string ApplyHeroDraw(const engine::HttpResponse& response, bool isAds);
    std::string ApplyHeroDraw10(const engine::HttpResponse& response);
    std::string ApplyItemBox(const engine::HttpResponse& response, bool isAds);
    std::string ApplyItemBox10(const engine::HttpResponse& response);
    std::string ApplyRubyBox(const engine::HttpResponse& response);
    std::string ApplyAdsTimeLoad(const engine::HttpResponse& response);
    std::string ApplyDailyFreePackage(const engine::HttpResponse& response);
    // Posts without the network-wait overlay and beside a foreground request in flight.
    void PostGameBackground(std::string_view path, const Params& params, ReplyHandler handler);

    // ---- event, pass, ranking and social handlers ----
    std::string ApplyRankingTopPage(const engine::HttpResponse& response, int32_t top_type, int32_t page);
    std::string ApplyRankingRaidPage(const engine::HttpResponse& response, int32_t raid_type, int32_t page);
    std::string ApplyRankingPvpPage(const engine::HttpResponse& response, int32_t page);
    std::string ApplyRaidShop(const engine::HttpResponse& response, int32_t shop_index);
    std::string ApplySpecialShop(const engine::HttpResponse& response, int32_t shop_index);
    // The running special event season (0 without a request service).
    static int32_t SpecialEventSeason();

    const HostInfo* host_ = nullptr;
    mutable std::unique_ptr<HostInfo> ownHost_;
    // Lets a reply that arrives after this service is gone find out and do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The tutorial draw waiting for its confirm; credited once, then cleared.
    std::optional<std::map<int32_t, boxherooutput>> pendingTutorialDraw_;

public:
    // ---- chapter select's sweeps ----
    // The scroll counts per item type (sword to necklace) the last upgrade sweep credited: the backend's
    // own roll when its reply names them ("result_scroll_sword" ...), else the counts sent.
    std::array<int32_t, 8> lastUpgradeSweepScrolls{};
    // What the last credited adventure sweep paid: its gold, experience, hero scrolls and items.
    Callback_Clear_Ticket lastEventSweep;
};
