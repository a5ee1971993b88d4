#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/local_backend/account_locks.h"
#include "tools/local_backend/backend_store.h"
#include "tools/local_backend/raid_ceiling.h"

namespace httplib {
class Server;
}

namespace local_backend {

// A reply as the handlers build it: status, body text and content type.
struct Reply {
    int status = 200;
    std::string body;
};

// A reply that is only a result code, quoted as the backend sends it ("OK" becomes "\"OK\"").
inline Reply Raw(const char* code) {
    return Reply{200, std::string("\"") + code + "\""};
}

// A stand-in for the game's web backend on loopback: plain HTTP bound to 127.0.0.1, one SQLite file.
// It answers the version check, the account and configuration requests, the login, the loads that
// follow a login (mailbox, advertisement times, season pass table and state, special event) and the
// chapter run (start, pre-start check, result, paid revive, skill reroll) and the item requests (equip
// and take off, level-up, bookmark) in the forms the client reads,
// and stores accounts with their records; every other endpoint gets the generic failure. A client's
// requests are tied to the installation that signed in: the login gives a session credential, and a
// request acting for an account without that account's credential is refused (HandleFromClient).
class LocalBackend {
public:
    // Values the version check reports.
    struct Configuration {
        int32_t serverVersion = 63;
        int32_t serverTrigger = 0;
        int32_t serverFlags = 0;
        int32_t serverFlags_2 = 0;
        // Energy a chapter start takes, and the level at or above which the energy timer stands still.
        int32_t runEnergyCost = 5;
        int32_t fullEnergy = 20;
        // Seconds for one point of energy to come back below full.
        int32_t energyRegenSeconds = 12 * 60;
        // Rubies a paid revive costs; paid revives allowed in one run.
        int32_t reviveRuby = 30;
        int32_t revivesPerRun = 1;
        // Experience that takes the account from a level to the next, by level; a level missing here
        // does not rise. Each level gained gives `levelUpRuby`. Empty: results never raise the level.
        std::map<int32_t, int32_t> levelExp;
        int32_t maxLevel = 65;
        int32_t levelUpRuby = 100;
        // The two scroll kinds of a stage (0 hero, 1 sword ... 8 necklace, as the record's scroll keys are
        // ordered), by stage key (chapter * 5 + stage - 6, both counted from 1), from "Stage_Info"
        // (Scroll_Type_1, Scroll_Type_2). A result of a stage missing here may carry none of its two
        // scroll counts.
        std::map<int32_t, std::pair<int32_t, int32_t>> stageScrollKinds;
        // What one kill can bring a run of a stage, by stage key, from "Stage_Info": the gold and
        // experience of a normal enemy and of a boss, as a drop's value (each kill drops up to five balls
        // of that value plus one). A result asking more than five times that per kill, times three for the
        // run's bonuses (and twice in hell), is refused. Then the scrolls of one scroll drop (twice that in
        // hell) and the chances of a scroll and an item drop (0: none drop); a result claiming more
        // scrolls or items than the stage's drops could give is refused (chapter_result_bounds.h). A stage
        // missing here is bounded by `anyStageEarnings`, the greatest values of the stage table.
        struct StageEarnings {
            int32_t monsterGold = 0;
            int32_t monsterExp = 0;
            int32_t bossGold = 0;
            int32_t bossExp = 0;
            int32_t scrollAmount = 0;
            int32_t scrollDrop = 0;
            int32_t itemDrop = 0;
        };
        std::map<int32_t, StageEarnings> stageEarnings;
        StageEarnings anyStageEarnings{86, 43, 5080, 2100, 3, 24, 12};
        // The most enemies a room of a chapter run can hold, summoned and split ones included.
        int32_t maxKillsPerRoom = 100;
        // The key the platform's services sign their proofs with (platform_proof.h): a platform sign-in's
        // identity token. Empty: no platform sign-in or link is accepted. Given by the launcher (main.cpp
        // reads it from the environment), never built in.
        std::string platformKey;
        // The key the chat tickets are signed with (chat_ticket.h), shared with the chat server's keeper.
        // Empty: no ticket is issued, and the chat takes nobody's lines. Given by the launcher.
        std::string chatTicketKey;
        // The running season pass season (0: none) and the seasons 1 to `seasonPassSeasons` whose reward
        // table the backend holds; the running special event season.
        int32_t seasonPassNow = 1;
        int32_t seasonPassSeasons = 1;
        int32_t specialSeason = 1;
        // A new account finds a welcome mail with this much gold (0: none), open for a week.
        int32_t welcomeMailGold = 1000;
        // The design rows the item rules read: the type (1 to 8) of each item number, the weapon kind (0
        // any, 1 to 3) of each hero number, and the gold and scrolls that take an item from a level to the
        // next. An item, hero or level missing here is refused.
        std::map<int32_t, int32_t> itemTypes;
        std::map<int32_t, int32_t> heroWeapons;
        std::map<int32_t, std::pair<int32_t, int32_t>> itemLevelPrices;
        // Launches of the other modes: energy of an adventure (event) stage and of a side story, and the
        // rubies of a paid adventure or raid entry.
        int32_t eventEnergyCost = 10;
        int32_t sideStoryEnergyCost = 5;
        int32_t paidEntryRuby = 100;

        // Hero growth (local_backend_growth.cpp), from the design tables: the grade of each hero number,
        // the gold and scrolls of a hero level, the gold and tokens of a star (by current star), the number
        // of talents, the gold of a talent level by talent total, each mastery number's type (1 to 3) and
        // cap, and the gold and scrolls of a mastery level. A row missing here is refused.
        std::map<int32_t, int32_t> heroGrades;
        std::map<int32_t, std::pair<int32_t, int32_t>> heroLevelPrices;
        std::map<int32_t, std::pair<int32_t, int32_t>> heroStarPrices;
        int32_t talentCount = 0;
        std::map<int32_t, int32_t> talentPrices;
        std::map<int32_t, std::pair<int32_t, int32_t>> masteries;
        std::map<int32_t, std::pair<int32_t, int32_t>> masteryPrices;

        // Missions (local_backend_missions.cpp), from the design tables by row: each daily mission's id,
        // points and condition; each weekly mission's id and condition; each achievement's id, ruby (in
        // `points`) and tier unit (in `condition`); the experience of the second daily chest by level.
        struct MissionRow {
            int32_t id = 0;
            int32_t points = 0;
            int32_t condition = 0;
        };
        std::vector<MissionRow> dailyMissions;
        std::vector<MissionRow> weeklyMissions;
        std::vector<MissionRow> achievements;
        std::map<int32_t, int32_t> levelDailyExp;

        // The smithy and the skin screen (local_backend_smithy.cpp), from the design tables: each item
        // number's option kind, each random option's kind and grade (by option number), the accumulated gold
        // and scrolls of an item level, each skin's hero (0-based) and diamond price (0: not for sale), each
        // colour variant's hero and price, by row.
        struct SmithyTables {
            std::map<int32_t, int32_t> itemOptionTypes;
            std::map<int32_t, int32_t> optionKinds;
            std::map<int32_t, int32_t> optionGrades;
            std::map<int32_t, std::pair<int32_t, int32_t>> accumulatedLevelCost;
            std::map<int32_t, std::pair<int32_t, int32_t>> skins;
            std::map<int32_t, std::pair<int32_t, int32_t>> chromas;
        };
        SmithyTables smithy;
        // The mystic cube (local_backend_shop2.cpp): the current season (1 to 6) and whether it runs
        // (only then are pity counts kept); the hero number of each skin key, from "Skin_Info".
        int32_t mysticCubeSeason = 1;
        bool mysticCubeRunning = true;
        std::map<int32_t, int32_t> skinHeroes;

        // The event stages (local_backend_event_stage.cpp) and their sweeps (local_backend_lobby2.cpp),
        // from "EventStage_Enemy_Info" by row (event level 1 is row 0): what one kill can bring (a
        // normal enemy's and a boss's gold and experience) and the amounts of a scroll box, each within
        // 32 bits. A level missing here is refused.
        struct EventStageRow {
            int64_t enemyGold = 0;
            int64_t enemyExp = 0;
            int64_t bossGold = 0;
            int64_t bossExp = 0;
            int64_t dropMin = 0;
            int64_t dropMax = 0;
        };
        std::vector<EventStageRow> eventStages;
        // Chapter select's sweeps (local_backend_lobby2.cpp), from "Stage_Info" (by row, chapter * 5 +
        // stage from 0).
        struct SweepStage {
            int64_t monsterGold = 0, monsterExp = 0, bossGold = 0, bossExp = 0;
            int64_t scrollKind1 = 0, scrollKind2 = 0, scrolls = 0, itemDrop = 0;
        };
        std::vector<SweepStage> sweepStages;
        // The tax income (local_backend_mail.cpp), from "Tax_Chapter_Info" by progress step (chapter
        // progress / 20) and "Tax_Hero_Info" by hero number: a hero's bonus kind (99 gold percent, else
        // the scroll kind 0 to 8) and its amounts from one and from four stars.
        struct TaxRow {
            int32_t gold = 0;
            std::array<int32_t, 9> scrolls{};
        };
        struct TaxHero {
            int32_t rewardType = 0;
            int32_t first = 0;
            int32_t second = 0;
        };
        std::map<int32_t, TaxRow> taxRows;
        std::map<int32_t, TaxHero> taxHeroes;

        // The bounds of the tower, raid and PvP results (local_backend_tower.cpp, local_backend_social.cpp),
        // measured on the server's own clock from the run's start or the opponent's draw, which are stored
        // with the record and so survive a restart. `clock` gives the UTC seconds (empty: the system clock).
        std::function<int64_t()> clock;
        // The fewest seconds a tower floor takes: a floor's enemies appear a second after it is entered,
        // and every floor has to be walked through; floor f needs f times this since the start.
        int32_t towerSecondsPerFloor = 1;
        // The raid: the design rows of its damage ceiling; the damage one point of a hero's attack
        // ceiling may deal per second, a generous factor over every multiplier a run stacks (percentages,
        // criticals, attack speed, extra projectiles, skills and ultimates); and the most seconds one
        // hero's turn can last (its 120 seconds, with a margin for the hits around its start and end).
        raid_ceiling::Tables raidTables;
        int64_t raidDamagePerAttackSecond = 100;
        int64_t raidTurnSeconds = 150;
        // PvP: the fewest seconds since the draw for a win (the first heroes enter at the first round
        // tick, 7 seconds of battle time, and still have to cross the lane and break a 50000 castle), and
        // for a draw (all 30 rounds, 255 seconds of battle time, at the fastest speed of 1.5); the battle
        // time a result reports may be at most `pvpSpeed` times the seconds since the draw, plus one.
        int64_t pvpMinWinSeconds = 10;
        int64_t pvpMinDrawSeconds = 170;
        double pvpSpeed = 1.5;
        // The side stories, measured the same way from their start: a survival run is a five-minute
        // clock, so its clear needs the whole clock and its tokens come at most twice as fast as an even
        // share of the run's cap over the clock; a dungeon floor takes at least its fight, these many
        // seconds, so floor f needs f times this since the start. A dungeon clear takes at least
        // `dungeonClearSeconds`: the opening story, the rooms on the shortest way to the boss node, and the
        // boss's two fights with the stories between them.
        int64_t survivalSeconds = 300;
        int64_t dungeonSecondsPerFloor = 2;
        int64_t dungeonClearSeconds = 60;
    };

    // Fills the item rules of the configuration from the design tables "Item_Info", "Character_Info" and
    // "Upgrade_Item_Info" (".csv" files in `folder`); false with `error` set when one cannot be read.
    bool LoadDesignTables(const std::string& folder, std::string* error = nullptr);

    // The reward rows of a season pass season: 90 entries, level index + 30 * grade (normal, special,
    // premium), each a reward kind and amount.
    static std::vector<std::pair<int32_t, int32_t>> SeasonPassTable(int32_t season);

    LocalBackend();
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // Opens the database and binds 127.0.0.1:port (a free port when 0) and serves on a thread of its
    // own. False with `error` set when the database or the port cannot be had.
    bool Start(int32_t port, const std::string& databasePath, std::string* error = nullptr);
    // Stops serving and waits for the thread; also done by the destructor.
    void Stop();
    int32_t port() const { return port_; }
    // "http://127.0.0.1:<port>".
    std::string baseUrl() const;

    Configuration& configuration() { return configuration_; }
    // Runs a store call while no request runs (tests seed coupons or ban accounts with it).
    template <typename F>
    auto WithStore(F&& call) {
        const AccountLocks::Hold hold = accountLocks_.Every();
        return call(store_);
    }

    // Answers one request by path and body as a trusted caller inside the process (tests seeding state):
    // no session is asked for.
    Reply Handle(const std::string& path, const std::string& body);
    // Answers one request from a client, as the server does for every request it receives: a request
    // that acts for an account must carry `credential`, the session credential that account's sign-in
    // gave (else it gets its failure reply and changes nothing); a successful sign-in sets `issued` to
    // the new session's credential (the server sends it in the "X-Session" reply header).
    Reply HandleFromClient(const std::string& path, const std::string& body, const std::string& credential,
                           std::string* issued);
    // For tests that talk to the server without signing in through a login request: opens a session of
    // the account and gives its credential; absent for an unknown account.
    std::optional<std::string> OpenSessionForTests(int64_t userIndex);

    // The mode the account launched last outside the chapter run ("event_1" to "event_3", "top_1" to
    // "top_3", "raid_1", "raid_2", "dungeon", "survival"), kept for that mode's result; absent when none.
    std::optional<std::string> LastLaunch(int64_t userIndex);

    // The server zone's time ("yyyy-MM-dd HH:mm:ss", UTC plus 9 hours).
    static std::string ServerZoneNow(int64_t offsetSeconds = 0);

    // The account's energy as of `now` (server zone text): below full, one point comes back every
    // `energyRegenSeconds` counted from its "energy_date", up to full, and the date moves on by the steps
    // given. An unreadable date restarts the count at `now`; a date after `now` gives nothing. False when
    // nothing changed.
    static bool RegenerateEnergy(nlohmann::ordered_json& record, const std::string& now, int32_t fullEnergy,
                                 int32_t energyRegenSeconds);

    // Today's entries of the daily modes (the three adventure events, the three towers, the two raids)
    // start unused on a new server day (`today`, "yyyy-MM-dd"). A record that has no day yet takes
    // today's without losing its counts. False when nothing changed.
    static bool RollEntryDay(nlohmann::ordered_json& record, const std::string& today);

    // The form of a request's refusal: the quoted code "ERROR" for a request that answers a bare code,
    // {"msg":"ERROR"} for one that answers a JSON object.
    enum class ReplyForm : int32_t { Object = 0, Code = 1 };
    // The accounts a request holds while it runs (account_locks.h).
    enum class Locks : int32_t {
        Own = 0,     // the account its "user_index" names; every account when it names none
        Every = 1,   // every account: it may change another account, or finds its own by something else
                     // (a device, a platform id, a nickname or coupon that must stay unique)
        Device = 2,  // the account its "devicenumber" names (a sign-in by device key)
        Pair = 3,    // its own and the one its "int_index" names (a friendship changes both)
    };
    // Which installation may send a request (session_rules.h).
    enum class Session : int32_t {
        Named = 0,         // one signed in as the account its "user_index" names (anyone when it names none)
        BeforeSignIn = 1,  // anyone: asked before an installation has signed in
        SignIn = 2,        // anyone, and its "OK" reply signs the installation in
        LookUp = 3,        // any signed-in installation: its "user_index" names the player looked at
        Link = 4,          // one signed in as the guest account its "guest_index" names
    };
    // One request the server answers: its path, its reply form, the accounts it holds, its handler, and
    // who may send it.
    struct Route {
        std::string_view path;
        ReplyForm form = ReplyForm::Object;
        Locks locks = Locks::Own;
        Reply (*handler)(LocalBackend& backend, const std::string& path,
                         const nlohmann::json& request) = nullptr;
        Session session = Session::Named;
    };
    // Every request the server answers, each declared once (local_backend_routes.cpp); any other path
    // gets the generic failure.
    static const std::vector<Route>& Routes();
    // The route of a path; null for a path the server does not serve.
    static const Route* FindRoute(std::string_view path);

private:
    // Answers a request read whole, under the server's lock.
    Reply Dispatch(const std::string& path, const nlohmann::json& request);
    // The platform sign-out: acknowledged for a request naming an account.
    static Reply RevokePlatformLogin(const nlohmann::json& request);
    // HandleFromClient's answer inside the request's transaction: the session check, the request, and the
    // session a login opens.
    Reply AnswerClient(const std::string& path, const nlohmann::json& request, const std::string& credential,
                       std::string* issued);
    // Opens a session of the account (replacing its older ones) and gives its credential, under the
    // server's lock; absent when no credential could be made or stored.
    std::optional<std::string> OpenSession(int64_t userIndex);
    // Brings the energy and the daily entries of the request's account up to date before any handler
    // reads them.
    void BringAccountUpToDate(const nlohmann::json& request);
    Reply VersionCheck();
    Reply AddUser(const nlohmann::json& request);
    Reply LoginCheck(const nlohmann::json& request);
    // The logins by account key; `platformId`: the key is a platform account id (Login_New_5), which,
    // like the key of an account linked to a platform account, needs the platform's proof.
    Reply Login(const nlohmann::json& request, bool platformId = false);
    Reply LoginLink(const nlohmann::json& request);
    // Whether the request's "id_token" is the platform's proof of the platform account id `id`.
    bool PlatformProved(const std::string& id, const nlohmann::json& request) const;
    // What a sign-in request may do with the account under its key: nothing, sign it in, or sign it in
    // after making it the platform account of its key (an account signed up under a platform id before
    // the proofs were asked, whose owner's proof reclaims it).
    enum class KeyAccess : int32_t { Refused = 0, Owner = 1, Reclaim = 2 };
    KeyAccess AccessOf(const Account& account, const nlohmann::json& request);
    // A plain account signed up under a platform id before the proofs were asked.
    bool MadeUnderPlatformIdUnproved(const Account& account);
    // Makes `account` the platform account of its key, signing out whoever signed it in without the proof.
    bool ReclaimAccount(Account& account);
    // Moves a plain account off the platform id it holds without the proof, to a random key that no
    // sign-up may take; only the proof of that id signs it in afterwards.
    bool MoveAside(const Account& account, const std::string& platformId);
    Reply CouponUse(const nlohmann::json& request);
    Reply ChangeNickname(const nlohmann::json& request);
    // The chat ticket of the signed-in account under its nickname now (local_backend_chat.cpp).
    Reply ChatTicket(const nlohmann::json& request);
    // The grant of a system announcement ("msg", e.g. "L_ITEM12") of something the account was given: an
    // item it holds, a hero it has, a limited skin this backend gave it.
    Reply ChatAnnouncement(const nlohmann::json& request);
    bool AnnouncementGranted(const Account& account, const std::string& message) const;
    std::string IssueChatTicket(int64_t userIndex, const std::string& nickname) const;
    Reply DeleteAccount(const nlohmann::json& request);
    Reply RefreshToken(const nlohmann::json& request);
    Reply TutorialReset(const nlohmann::json& request);
    Reply GameStart(const nlohmann::json& request, bool takesEnergy);
    Reply GameResult(const nlohmann::json& request);
    Reply BuyResurrection(const nlohmann::json& request);
    Reply UseSkillReset(const nlohmann::json& request);
    Reply MailLoad(const nlohmann::json& request);
    Reply AdsTimeLoad(const nlohmann::json& request);
    Reply SeasonPassInfo(const nlohmann::json& request);
    Reply SeasonPassLoad(const nlohmann::json& request);
    Reply SpecialLoad(const nlohmann::json& request);
    Reply EquipItem(const nlohmann::json& request);
    Reply UpgradeItem(const nlohmann::json& request);
    Reply ItemBookmark(const nlohmann::json& request);
    // The launches of the modes other than the chapter run (local_backend_launch.cpp): the start check of
    // the event, tower and raid types, their starts, and the side-story starts.
    static bool IsOtherModeCheck(const nlohmann::json& request);
    // The start check of a chapter run or, for the other modes' types, of that mode.
    Reply GameStartCheck(const nlohmann::json& request);
    Reply OtherModeCheck(const nlohmann::json& request);
    Reply EventStart(const nlohmann::json& request);
    Reply TowerStart(const nlohmann::json& request);
    Reply RaidStart(const nlohmann::json& request);
    Reply SideStoryStart(const nlohmann::json& request, const char* mode);
    // Hero growth (local_backend_growth.cpp): hero and item level-ups (one or several levels), stars, the
    // token unlock, talents (one or several, rolled by the server) and masteries.
    bool LoadGrowthTables(const std::string& folder, std::string* error);
    static bool IsHeroUpgrade(const nlohmann::json& request);
    // The one level-up request of a hero (IsHeroUpgrade) or of an item.
    Reply UpgradeItemOrHero(const nlohmann::json& request);
    Reply UpgradeLevels(const nlohmann::json& request, bool multi);
    Reply UpgradeHeroStar(const nlohmann::json& request);
    Reply CombineHero(const nlohmann::json& request);
    Reply UpgradeAbility(const nlohmann::json& request, bool multi);
    Reply UpgradeMastery(const nlohmann::json& request);
    // The first-play tutorial's result (local_backend_tutorial.cpp): the tutorial's reward, granted once.
    Reply TutorialResult(const nlohmann::json& request);
    // The first-lobby tutorial (local_backend_tutorial2.cpp): its step saves, each step's effect given
    // once, and the result of the tutorial's chapter run.
    Reply TutorialSave(const nlohmann::json& request);
    Reply TutorialRunResult(const nlohmann::json& request);
    // The stage's offer panels (local_backend_stage_offers.cpp): the in-stage ruby box, five a day.
    Reply WatchAdsRubyBox(const nlohmann::json& request);
    // The castle (local_backend_castle.cpp): a hero's special-story step cleared, its rubies credited
    // once from the server's own table.
    Reply ClearHeroSpecial(const nlohmann::json& request);
    // The side stories (local_backend_dungeon.cpp): a side story's reward skin, once, after a run of that
    // story was started.
    Reply SubStoryReward(const nlohmann::json& request);
    // The event stages (local_backend_event_stage.cpp): the start (the launch, then the run recorded for
    // its result) and the three results, each checked against what the run could have earned at its
    // level and credited once.
    bool LoadEventStageTable(const std::string& folder, std::string* error);
    Reply EventStageStart(const nlohmann::json& request);
    Reply EventStageResult(const nlohmann::json& request, int32_t kind);

    // The smithy and the skin screen (local_backend_smithy.cpp): fusion, disassembly, the two option
    // rerolls (every outcome rolled here), and the purchase and equip of skins and colour variants.
    bool LoadSmithyTables(const std::string& folder, std::string* error);
    Reply CombineItem(const nlohmann::json& request);
    Reply DisassembleItems(const nlohmann::json& request);
    Reply OptionRerollRuby(const nlohmann::json& request);
    Reply OptionRerollScroll(const nlohmann::json& request);
    Reply BuyHeroSkin(const nlohmann::json& request);
    Reply EquipHeroSkin(const nlohmann::json& request);
    Reply BuyChroma(const nlohmann::json& request);
    Reply EquipChroma(const nlohmann::json& request);

public:
    // The rubies the server credits when a hero's cleared steps reach `clearedSteps` (0 for steps 0 and 1).
    static int64_t HeroSpecialReward(int64_t clearedSteps);

private:
    // Missions and the season pass (local_backend_missions.cpp). The day's and the week's counters start
    // afresh on the first login or mission request of a new day or week (RollMissionDay, true when it changed
    // the record; RollPassDay opens the pass's daily flags in the store, today's rubies only for the passes
    // the account holds, and marks the record). CountChapterResult raises the counters a confirmed chapter
    // result moves. A new day also counts the cube board's login mission.
    bool LoadMissionTables(const std::string& folder, std::string* error);
    bool RollMissionDay(nlohmann::ordered_json& record) const;
    void RollPassDay(int64_t userIndex, nlohmann::ordered_json& record);
    std::optional<Account> MissionAccount(const nlohmann::json& request, Reply* refusal, bool raw);
    static std::optional<std::pair<int32_t, Configuration::MissionRow>> MissionById(
        const std::vector<Configuration::MissionRow>& table, int64_t id, int32_t count);
    void PassDailyPoints(int64_t userIndex, int64_t points, bool claimAll);
    Reply ClearDaily(const nlohmann::json& request);
    Reply ClearDailyAll(const nlohmann::json& request);
    Reply RewardDaily(const nlohmann::json& request);
    Reply ClearWeekly(const nlohmann::json& request);
    Reply RewardWeekly(const nlohmann::json& request);
    Reply ClearAchieve(const nlohmann::json& request);
    Reply SeasonPassReward(const nlohmann::json& request);
    Reply SeasonPassDailyRuby(const nlohmann::json& request);
    // A season pass bought through the platform's store: its receipt proves the purchase.
    Reply SeasonPassLevelUp(const nlohmann::json& request);

public:
    void CountChapterResult(nlohmann::ordered_json& record, int64_t attackType, int64_t levelsGained) const;
    // The mystic cube board's missions, in the order of its rows; each counts confirmed actions.
    enum class CubeMission : int32_t { Login = 0, Story = 1, Adventure = 2, Tower = 3, Raid = 4, Pvp = 5 };
    // Counts one action of a cube mission while the cube season runs (local_backend_shop2.cpp).
    void CountCubeMission(nlohmann::ordered_json& record, CubeMission mission) const;
    // The counters a confirmed shop purchase or watched advertisement moves.
    enum class ShopMission : int32_t {
        GoldBox = 0,
        RubyBox = 1,
        TenRubyBoxes = 2,
        TenGoldBoxes = 3,
        HeroSummon = 4,
        TenSummons = 5,
        Advert = 6,
        NewHero = 7
    };
    static void CountShopMission(nlohmann::ordered_json& record, ShopMission what);
    // The counters the other confirmed actions move. `reached` is the level, talent total or star the
    // action reached (the achievements keep the highest), or the hero's attack type of a stage result.
    enum class MissionAction : int32_t {
        EventStageResult = 0,
        TowerResult = 1,
        RaidResult = 2,
        ItemLevelUp = 3,
        HeroLevelUp = 4,
        TalentLevelUp = 5,
        MasteryLevelUp = 6,
        HeroStarUp = 7,
        HeroMade = 8,
        TaxByAdvert = 9,
        ShopPurchase = 10,
        FreeDailyPack = 11
    };
    static void CountMission(nlohmann::ordered_json& record, MissionAction action, int64_t reached = 0);
    // An event stage result of event `kind` (1 melee, 2 ranged, 3 boss) at difficulty `level` (from 1):
    // its daily and weekly counters, and the event's achievement when the run was complete at the next
    // difficulty to clear.
    static void CountEventStageResult(nlohmann::ordered_json& record, int32_t kind, int64_t level,
                                      bool complete, int64_t attackType);

private:
    // The stored combat power of the heroes follows every confirmed change of what they wear
    // (local_backend_items.cpp): an item's combat power from the record (0 for an item it lacks), the
    // position of the first owned hero that wears an item, a hero's combat power moved by an amount, and
    // an item (0: none) put into a hero's slot with the old item's combat power off and the new one's on.
    int64_t ItemCombatOf(const nlohmann::ordered_json& record, int64_t userItemIndex) const;
    static std::optional<size_t> WearerOf(const nlohmann::ordered_json& record, int64_t userItemIndex);
    static void AddHeroCombat(nlohmann::ordered_json& record, size_t heroAt, int64_t amount);
    void WearItem(nlohmann::ordered_json& record, size_t heroAt, const char* slotKey,
                  int64_t userItemIndex) const;
    // The combat power an option adds to an item of the hero wearing it, from its option number.
    int64_t OptionBonusOf(int64_t option) const;
    // The combat power a newly obtained hero of `heroNumber` (from 1) starts with, by its grade.
    int64_t StartingCombatOf(int64_t heroNumber) const;
    // The attack type (1 sword, 2 bow, 3 magic) of the weapon the owned hero of `heroNumber` (from 1)
    // wears, for a result that names its hero and not its weapon; 0 without a weapon.
    int64_t AttackTypeOf(const nlohmann::ordered_json& record, int64_t heroNumber) const;

    // The shop and box requests (local_backend_shop.cpp).
    enum class HeroPrice : int32_t { Ruby = 0, Card = 1, WeaponType = 2, Pickup = 3, Advert = 4 };
    Reply BuyGold(const nlohmann::json& request);
    Reply BuyEnergy(const nlohmann::json& request);
    Reply BuyDiamondOne(const nlohmann::json& request);
    Reply BuyBoxItem(const nlohmann::json& request, bool byAdvert);
    Reply BuyBoxItem10(const nlohmann::json& request, bool withKeys);
    Reply BuyBoxHero(const nlohmann::json& request, HeroPrice price, bool ten);
    // Stamps an advertisement box (0 gold, 1 ruby, 2 hero) when its cool-down has passed; false otherwise.
    bool TakeAdsBox(int64_t user, int32_t box);
    std::optional<int32_t> RollHero(int32_t weaponType, int32_t pickup);
    std::optional<int32_t> RollItem();
    // The highest hero number of the design rows.
    int32_t HeroCount() const;

public:
    // Gives the record's "hero_token" one entry per hero number 1 to heroCount (missing ones 0).
    static void PadHeroTokens(nlohmann::ordered_json& record, int32_t heroCount);

    // ---- the diamond shop, the free daily package and the mystic cube (local_backend_shop2.cpp) ----
    // A system message of the server: a player has drawn or claimed a limited skin (0-based skin key).
    struct SystemMessage {
        int64_t userIndex = 0;
        std::string nickname;
        int32_t skinKey = 0;
    };
    // The system messages posted so far, oldest first.
    std::vector<SystemMessage> SystemMessages();

private:
    bool LoadSkinTable(const std::string& folder, std::string* error);
    // Clears a free daily package taken before today's reset (06:00 in the server zone); true when it
    // changed the record.
    static bool RollFreePackDay(nlohmann::ordered_json& record);
    Reply DiamondShop(const nlohmann::json& request);
    Reply DailyFreePackage(const nlohmann::json& request);
    bool CubeSeasonOpen(int64_t season) const;
    bool CubeSeasonCountsPity(int64_t season) const;
    static int64_t CubePity(const nlohmann::ordered_json& record, int64_t season);
    static void SetCubePity(nlohmann::ordered_json& record, int64_t season, int64_t count);
    void AnnounceLimitedSkin(const Account& account, int32_t skinKey);
    Reply CubeLoad(const nlohmann::json& request);
    Reply CubeOpen(const nlohmann::json& request, int32_t cubes);
    Reply CubePityClaim(const nlohmann::json& request);
    Reply CubeBuyWithDiamonds(const nlohmann::json& request);
    Reply CubeNametag(const nlohmann::json& request);
    // The cube board belongs to one cube season: a record of an earlier season's board starts again
    // from nothing (a record without a season takes the current one and keeps its counts). True when it
    // changed the record.
    bool RollCubeBoard(nlohmann::ordered_json& record) const;
    Reply CubeMissionLoad(const nlohmann::json& request);
    Reply CubeMissionReward(const nlohmann::json& request);
    std::vector<SystemMessage> systemMessages_;

public:
    // ---- mail, tax and the login boards (local_backend_mail.cpp) ----
    // The text of the server zone's time (UTC plus 9 hours) at a UTC moment in seconds.
    static std::string ServerZoneText(int64_t utcSeconds);
    // A new server day (`now`, server zone text) counts one more attendance day: the special board up to
    // its 21st day (waiting there until all 21 are claimed), then the regular week up to its seventh day,
    // a fully claimed week starting again; today's tax opens again. False when the day is the same.
    static bool RollLoginDay(nlohmann::ordered_json& record, const std::string& now);
    // Today's tax opens again on a new server day (`today`, "yyyy-MM-dd"). False when nothing changed.
    static bool RollTaxDay(nlohmann::ordered_json& record, const std::string& today);
    // The rubies of a PvP-ranking mail by score and rank.
    static int64_t PvpRankingRuby(int64_t score, int64_t rank);
    // The PvP name tag (a key of the owned name-tag bits) a PvP-ranking mail's rank brings; -1 for none.
    static int32_t PvpRankingNametag(int64_t rank);
    // The tax of a record: gold, then scroll kinds 0 to 8; nothing below chapter progress 20.
    std::optional<std::array<int64_t, 10>> TaxIncomeOf(const nlohmann::ordered_json& record,
                                                       bool boosted) const;

private:
    bool LoadMailTables(const std::string& folder, std::string* error);
    Reply MailGet(const nlohmann::json& request);
    Reply MailGetRanking(const nlohmann::json& request, bool pvp);
    Reply TaxIncome(const nlohmann::json& request);
    Reply AttendReward(const nlohmann::json& request, int32_t board);
    Reply EventNewClear(const nlohmann::json& request);

private:
    // What the server remembers of an account's paid revives in its current run (not stored: a restart
    // forgets it). The seed makes a resent revive (its reply was lost) answer as the first one did
    // without charging twice. Starts and results are stored (BackendStore).
    struct RunState {
        int32_t revives = 0;
        std::string reviveSeed;
    };
    RunState& RunOf(int64_t userIndex);
    // The launch of a mode an account's result must match (launches_, read by LastLaunch), under the
    // shared state's lock.
    void SetLaunch(int64_t userIndex, std::string mode);
    // Forgets the account's launch when it is `mode`.
    void EndLaunch(int64_t userIndex, const std::string& mode);

    // The PvP season page's requests (local_backend_modes.cpp): the player's season record, a ranked
    // player's roster and the draw of an opponent.

    // The lobby's timed events (local_backend_events2.cpp): the energy gift, the event draw, the bingo,
    // the special event's attendance and roulette and the golden carriage. The draw, bingo, special
    // event and carriage handlers serve several paths each and tell them apart by `path`.
    Reply EventEnergy(const nlohmann::json& request);
    // Whether the account took the energy gift of the current server day (sent at login as
    // "is_got_energy").
    static bool EnergyGiftTaken(const nlohmann::ordered_json& record);
    Reply EventDraw(const std::string& path, const nlohmann::json& request);
    Reply EventBingo(const std::string& path, const nlohmann::json& request);
    Reply SpecialEvent(const std::string& path, const nlohmann::json& request);
    Reply GoldenCarriage(const std::string& path, const nlohmann::json& request);
    // Special-event tokens earned by a stage result or a sweep: `amount`, or what is left of today's 100
    // when that is less; none while server switch 26 is on. False when the store failed.
    bool CreditSpecialTokens(int64_t userIndex, int64_t amount);
    Reply PvpLoad(const nlohmann::json& request);
    Reply PvpRankingDetail(const nlohmann::json& request);
    Reply PvpStart(const nlohmann::json& request);
    // The tower's result (local_backend_tower.cpp): accepted once for a started tower run (its start
    // stored with the record) whose floor it could reach in the time since; the server keeps each
    // account's best run per tower type and ranks it.
    Reply TowerResult(const nlohmann::json& request);
    static int32_t TowerRaidTokens(int64_t floor);
    // The server's clock for the tower, raid and PvP bounds: UTC seconds (`Configuration::clock`).
    int64_t ResultClock() const;
    // The design rows of the raid's damage ceiling (local_backend_social.cpp).
    bool LoadRaidTables(const std::string& folder, std::string* error);

public:
    // The name tag of a chapter (0 to 7): 6 to 12, then 19; 0 for any other chapter.
    static int32_t ChapterNametag(int64_t chapter);

private:
    // Chapter select's stage and name-tag rewards, its sweeps (the server rolls what they pay) and the
    // captain (an owned hero only), in local_backend_lobby2.cpp.
    bool LoadLobby2Tables(const std::string& folder, std::string* error);
    Reply RewardStageClear(const nlohmann::json& request);
    Reply RewardChapterNametag(const nlohmann::json& request);
    Reply ChangeCaptain(const nlohmann::json& request);
    Reply ChapterSweep(const nlohmann::json& request);
    Reply EventSweep(const nlohmann::json& request, int32_t type);
    bool SettleSweep(Account& account, int64_t energyCost, int64_t gold, int64_t exp, int64_t tokens,
                     nlohmann::ordered_json& body);
    bool GrantSweepItems(nlohmann::ordered_json& record, int64_t count, nlohmann::ordered_json& body);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    // Requests hold the accounts they act for (account_locks.h); `mutex_` guards the in-memory state that
    // every account's requests share (the runs' and launches' maps, the announcements, loaded tables).
    AccountLocks accountLocks_;
    AccountLocks::Hold HoldAccountsOf(const std::string& path, const nlohmann::json& request);
    mutable std::mutex mutex_;
    BackendStore store_;
    Configuration configuration_;
    std::map<int64_t, RunState> runs_;
    std::map<int64_t, std::string> launches_;
    int32_t port_ = 0;

    // ---- the side stories' boards and results, the new-year board, the old stage-clear reward, the
    // revive and shop advertisements, the item list reload and the tutorial draw (local_backend_modes2.cpp).
public:
    // The run types under which the dungeon and survival side-story starts are recorded for their results.
    static constexpr int32_t kDungeonRunType = 41;
    static constexpr int32_t kSurvivalRunType = 42;
    // The record's marks of a side story cleared (by the rule of SideStoryCleared).
    static constexpr const char* kDungeonStoryKey = "side_dungeon_story";
    static constexpr const char* kSurvivalStoryKey = "side_survival_story";
    // The fewest floors a dungeon clear can count: the rooms on the shortest way from the start to the
    // boss node of any of the dungeon's map layouts, the boss node included.
    static constexpr int64_t kDungeonClearFloors = 3;

private:
    Reply SideStoryLoad(const nlohmann::json& request, bool survival);
    Reply SideStoryResult(const nlohmann::json& request, bool survival, bool first);
    // Whether a side-story result is within what `elapsed` seconds since its start (-1: no start
    // recorded) could have earned (Configuration::survivalSeconds, dungeonSecondsPerFloor).
    bool SideStoryInReach(bool survival, int64_t elapsed, int64_t floors, int64_t tokens, bool cleared) const;
    // The one rule by which a side story counts as cleared, read by its results, its reward skin
    // (SubStoryReward) and its board's steps: see local_backend_modes2.cpp.
    bool SideStoryCleared(const nlohmann::ordered_json& record, bool survival) const;
    Reply SideStoryStepReward(const nlohmann::json& request, bool survival);
    Reply SideStoryBonus(const nlohmann::json& request);
    Reply NewYearLoad(const nlohmann::json& request);
    Reply NewYearReward(const nlohmann::json& request);
    Reply RewardGameClear(const nlohmann::json& request);
    Reply WatchAds(const nlohmann::json& request);
    Reply WatchAdsShopCheck(const nlohmann::json& request);
    Reply ItemLoad(const nlohmann::json& request);
    Reply TutorialDrawCheck(const nlohmann::json& request);
    Reply TutorialDraw(const nlohmann::json& request);
    Reply TutorialDrawConfirm(const nlohmann::json& request);

    // ---- rankings, raid, PvP results, profiles, friends and the name tag (local_backend_social.cpp) ----
    // Boards are
    // counted over every account's stored results; a raid or PvP result is taken once for the run the
    // server started or the opponent it drew.
public:
    // The most friends an account may have, and the most requests it may have sent or received.
    static constexpr int64_t kMaxFriends = 30;
    // The longest PvP battle a result may report, in seconds.
    static constexpr int64_t kMaxPvpSeconds = 600;
    // The PvP points after a battle from `point` (0 loss, 1 win, 2 draw), as the client's result screen
    // counts them: +10 for a win, 0 for a draw, -10 for a loss unless the points are 500 or less.
    static int64_t PvpPointAfter(int64_t point, int32_t resultType);
    // A PvP start still open (an opponent drawn whose result never came) counts as a lost battle, as a
    // battle left midway costs the client: the points fall as for a loss and the loss is counted. True
    // when the record changed. Run at the next PvP start and at login.
    static bool SettleAbandonedPvp(nlohmann::ordered_json& record);
    // Whether a battle of outcome `resultType` reported as `battleSeconds` long can have been fought in
    // the `elapsed` seconds since its opponent was drawn (Configuration's PvP bounds).
    static bool PvpLengthFits(const Configuration& configuration, int32_t resultType, int64_t battleSeconds,
                              int64_t elapsed);

private:
    Reply TowerBoardPage(const nlohmann::json& request);
    Reply TowerBoardMine(const nlohmann::json& request);
    Reply RaidBoardPage(const nlohmann::json& request);
    Reply RaidBoardMine(const nlohmann::json& request);
    Reply RaidResult(const nlohmann::json& request);
    Reply RaidShop(const nlohmann::json& request);
    Reply PvpBoardPage(const nlohmann::json& request);
    Reply PvpResult(const nlohmann::json& request);
    Reply MailGetRankingFixed(const nlohmann::json& request);
    Reply MailGetRankingRaid(const nlohmann::json& request);
    Reply UserInfo(const Account& account);
    Reply UserInfoByIndex(const nlohmann::json& request);
    Reply UserInfoByNickname(const nlohmann::json& request);
    Reply FriendList(const nlohmann::json& request);
    Reply FriendIndex(const nlohmann::json& request);
    Reply ChangeFriendStatus(const nlohmann::json& request);
    Reply ChangeCaptainNametag(const nlohmann::json& request);
};

}  // namespace local_backend
