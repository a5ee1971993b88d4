// The reward popup's openers for the timed events, the mailbox and the package shop. Each numbers its
// rewards its own way; all share the popup's two layouts. Only the side-story board and the new-year
// board credit here, once per claim; the others show what their caller has credited already.
#include <optional>
#include <string>
#include <vector>

#include "engine/text/string_util.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/limited_skin_grant.h"
#include "game/lobby_core/lobby_screen_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/lobby_core/reward_texts.h"
#include "game/lobby_core/tap_manager.h"

namespace {

using reward_texts::HeroGrade;
using reward_texts::HeroOf;
using reward_texts::ItemName;
using reward_texts::ScrollName;
using reward_texts::Sprite;
using reward_texts::Text;
using reward_texts::TokenName;

// The atlas numbers go in as the first argument of Sprite and the picture's index within that
// atlas as the second. The reward frames come from atlas 3, written as a plain number in SetFrame
// and SetCellFrame.
constexpr int32_t kItemAtlas = 2;
constexpr int32_t kScrollAtlas = 5;
constexpr int32_t kHeroPortraitAtlas = 6;
constexpr int32_t kTopItemAtlas = 10;
constexpr int32_t kCurrencyAtlas = 11;
constexpr int32_t kTokenAtlas = 12;
constexpr int32_t kSkinAtlas = 13;
constexpr int32_t kShopAtlas = 16;
constexpr int32_t kChromaAtlas = 19;
// The side-story board's hero and skin.
constexpr int32_t kBoardHero = 13;
constexpr int32_t kBoardSkin = 22;
// Handed to GrantHero together with the hero when reward -1 adds it to the record.
constexpr int32_t kBoardHeroCombat = 500;
// Index of the achievement counter that moves up by one when reward -1 grants a hero the player
// did not have.
constexpr size_t kOwnedHeroesAchievement = 7;
// Entry passed to the special scroll slot's refresh after cubes are credited. The cube's picture
// in the scroll atlas has the same number but is written out separately.
constexpr int32_t kCubeEntry = 23;
// Claim families of the crediting openers (the popup's own families are 0 to 9).
constexpr int32_t kAnniversaryClaims = 100;
// The two boards number their rewards independently, so reward 1 of one and reward 1 of the other
// must not share a family, or claiming one would block the credit of the other.
constexpr int32_t kNewYearClaims = 101;

// Gold, Ruby and Diamond each start with a space so that they can be appended directly to an
// amount, as in "500" + Gold().
std::string Gold() {
    return engine::Concat({" ", Text("Lobby_Shop_Tap_2")});
}
std::string Ruby() {
    return engine::Concat({" ", Text("Lobby_Shop_Tap_1")});
}
std::string Diamond() {
    return engine::Concat({" ", Text("Shop_Diamond_Title")});
}

// The frame of a hero's tokens by grade: 3, 4, 5 (and 6 where the opener lists it); absent otherwise.
std::optional<int32_t> TokenFrame(int32_t hero, bool withTopGrade) {
    // An empty result tells the caller to skip setting a frame, so whatever frame is already in
    // place stays. Only the package shop asks for grade 6.
    switch (HeroGrade(hero)) {
        case 3:
            return 0;
        case 4:
            return 3;
        case 5:
            return 4;
        case 6:
            if (withTopGrade) return 5;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// ---- credits of the crediting openers ----

void RefreshShopBox() {
    RefreshHooks::initShopBox();
}

// The count changes before the hook runs, so a refresh that reads the record finds the new value.
void AddCount(PlayerInfo& player, PlayerInfo::Count count, int32_t amount, bool shopBox) {
    player.AddCount(count, amount);
    if (shopBox) RefreshShopBox();
}

// Credits `amount` scrolls of every kind from `first` to `last`, all or none.
void AddScrolls(PlayerInfo& player, int32_t first, int32_t last, int32_t amount) {
    // The whole range goes to the record in a single ChangeScrolls call. With first 4, last 8 and
    // amount 300 that is five changes of 300 each. Calling it once per kind would allow part of a
    // claim to go through.
    std::vector<PlayerInfo::ScrollChange> changes;
    for (int32_t kind = first; kind <= last; ++kind) changes.push_back({kind, amount});
    player.ChangeScrolls(changes);
    // One refresh after the combined change is enough for every kind in the range.
    RefreshHooks::initUserScroll();
}

}  // namespace

// ---- shared opening steps ----

void Notice_Reward_Manager::BeginOpener(bool resetFrames) {
    // Passing false leaves the frames alone, and the opener must then call
    // Refresh_Reward_Backgrounds itself if it uses the row of cells.
    if (resetFrames) Refresh_Reward_Backgrounds();
    // Hides the hero model left by an earlier opening. This has to happen before the opener's own
    // Show_Spine call, or the new model would be the one switched off.
    if (is_spine_obj) {
        if (spine_obj) spine_obj->SetActive(false);
        is_spine_obj = false;
    }
}

// Runs last in an opener, once the layout, pictures and texts are in place, so the panel opens
// with its new contents.
void Notice_Reward_Manager::FinishOpener(bool levelUpSound) {
    if (SoundManager::instance) {
        if (levelUpSound) {
            SoundManager::instance->PlayLevelUp();
        } else {
            SoundManager::instance->PlayDailyMissionAchieve();
        }
    }
    if (notice_reward_panel) notice_reward_panel->FastOpen();
}

// Sets the frame of the single-reward layout; the cells have their own in SetCellFrame. The same
// picture is also used for portraits, skins and chromas, which openers write to it directly.
void Notice_Reward_Manager::SetFrame(int32_t frame) {
    if (reward_image_back) reward_image_back->sprite = Sprite(3, frame);
}

// An index past the end or an empty entry is ignored, so a popup with fewer cells loses the frame
// but does not fail.
void Notice_Reward_Manager::SetCellFrame(size_t cell, int32_t frame) {
    if (cell < reward_image_back_5.size() && reward_image_back_5[cell])
        reward_image_back_5[cell]->sprite = Sprite(3, frame);
}

void Notice_Reward_Manager::SetCell(size_t cell, std::shared_ptr<engine::Sprite> icon,
                                    const std::string& amount) {
    // The length of rewards is the bound for all three cell lists, so the image and count lists
    // must be at least as long.
    if (cell >= rewards.size()) return;
    if (reward_image_5[cell]) reward_image_5[cell]->sprite = std::move(icon);
    if (reward_count_5[cell]) reward_count_5[cell]->text = AmountShown(amount);
}

// Switches from the single layout to the row and turns on the first `count` cells. It does not
// touch their contents, so an opener can call it again with a higher count after filling some
// cells, but must fill each cell it shows.
void Notice_Reward_Manager::ShowCells(size_t count) {
    if (reward_obj) reward_obj->SetActive(false);
    if (reward_obj_5) reward_obj_5->SetActive(true);
    for (size_t k = 0; k < rewards.size(); ++k) {
        if (rewards[k]) rewards[k]->SetActive(k < count);
    }
}

// The set keeps one entry per family and index, and insert reports true only when the pair is new.
// Asking is therefore also claiming: a second call with the same pair returns false for as long as
// the set keeps it.
bool Notice_Reward_Manager::FirstClaim(int32_t family, int32_t index) {
    return creditedClaims_.insert({family, index}).second;
}

// ---- special event ----

void Notice_Reward_Manager::Open_Reward_Panel_Event(int32_t type, int32_t index, int32_t detail_index) {
    BeginOpener();
    // The token picture is fetched before EventRow, which puts it in cell 0 of the attendance
    // days. If the hook is not set, the picture from before is kept.
    if (LobbyScreenHooks::eventTokenSprite.IsSet()) event_token = LobbyScreenHooks::eventTokenSprite();
    EventRow(type, index, detail_index);
    FinishOpener();
}

// Picks the reward from three numbering schemes: type 0 for attendance days, 1 for the roulette
// and 2 for the shop rows. An unknown type changes nothing, and the caller still opens the panel.
void Notice_Reward_Manager::EventRow(int32_t type, int32_t index, int32_t detail) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // Attendance days and shop rows show what their reply handed out, passed as the detail; the
    // roulette's detail is its amount.
    const int32_t e = detail;
    // Without a server account the season is 0, which matches no chroma row and counts as an early
    // season for the token amounts.
    const int32_t season = server ? server->event_special_season : 0;
    const std::string a = std::to_string(detail);
    const std::string xa = "x" + a;
    if (type == 0) {
        ShowCells(2);
        // A day the board does not have keeps the two cells as they were.
        if (index < 0 || index > 6) return;
        // Days 0 to 5 pair 50 event tokens with one more reward; day 6 doubles the tokens and adds
        // a third cell.
        SetCell(0, event_token, index == 6 ? "x100" : "x50");
        switch (index) {
            case 0:
                return SetCell(1, Sprite(kShopAtlas, 8), "500");
            case 1:
                return SetCell(1, Sprite(kScrollAtlas, 13), "x5");
            case 2:
            case 5:
                // Here the detail is used directly as the token's picture number, while the shop
                // rows of type 2 subtract one first.
                return SetCell(1, Sprite(kTokenAtlas, e), "x10");
            case 3:
                return SetCell(1, Sprite(kShopAtlas, 3), "100000");
            case 4:
                return SetCell(1, Sprite(kScrollAtlas, 14), "x5");
            default:
                SetCell(1, Sprite(kShopAtlas, 8), "1000");
                // Widens the row from two cells to three; cells 0 and 1 keep what was just written
                // to them.
                ShowCells(3);
                return SetCell(2, Sprite(kScrollAtlas, 15), "x10");
        }
    }
    if (type == 1) {
        switch (index) {
            case 0:
                return ShowOne(2, Sprite(kShopAtlas, 3), a, a + Gold());
            case 1:
                ShowCells(3);
                // The three kinds 1 to 3 all show the same amount, so a detail of 20 gives three
                // cells reading "x20".
                for (size_t k = 0; k < 3; ++k)
                    SetCell(k, Sprite(kScrollAtlas, 1 + static_cast<int32_t>(k)), xa);
                return;
            case 2:
                return ShowOne(4, Sprite(kShopAtlas, 15), a, a + Diamond());
            case 3:
                return ShowOne(2, Sprite(kScrollAtlas, 13), xa, ScrollName(13));
            case 4:
                return ShowOne(3, Sprite(kScrollAtlas, 12), xa, ScrollName(12));
            case 5:
                return ShowOne(2, Sprite(kShopAtlas, 10), a, a + Ruby());
            case 6:
                ShowCells(5);
                for (size_t k = 0; k < 5; ++k)
                    SetCell(k, Sprite(kScrollAtlas, 4 + static_cast<int32_t>(k)), xa);
                return;
            case 7:
                return ShowOne(2, Sprite(kScrollAtlas, 0), xa, ScrollName(0));
            case 8:
                return ShowOne(2, Sprite(kScrollAtlas, 14), xa, ScrollName(14));
            default:
                break;
        }
        // From 10 upwards the index carries the hero: 23 means hero 13. Index 9 has no reward and
        // falls through without a change.
        if (index >= 10) {
            const int32_t hero = index - 10;
            // The frame is set separately because KeepFrameShowOne takes none. Grade 6 is not
            // accepted here, so a hero of that grade keeps the frame already shown.
            if (const std::optional<int32_t> frame = TokenFrame(hero, false)) SetFrame(*frame);
            KeepFrameShowOne(Sprite(kTokenAtlas, hero), xa, TokenName(hero));
        }
        return;
    }
    if (type != 2) return;
    LayoutOne();
    // The season's chroma of rows 0 and 1: its picture number and the hero it belongs to.
    struct Chroma {
        int32_t season, chroma, hero;
    };
    // Lookup by season, not by position: the first row is for season 3. The first table reaches
    // season 20, the second covers seasons 3 to 5 only.
    static constexpr Chroma kFirst[] = {{3, 28, 7},   {4, 32, 6},   {5, 36, 8},   {6, 38, 10},  {7, 42, 11},
                                        {8, 43, 3},   {9, 44, 12},  {10, 49, 16}, {11, 50, 9},  {12, 51, 2},
                                        {13, 54, 14}, {14, 55, 15}, {15, 58, 17}, {16, 59, 20}, {17, 62, 18},
                                        {18, 63, 21}, {19, 64, 19}, {20, 65, 1}};
    static constexpr Chroma kSecond[] = {{3, 29, 13}, {4, 33, 4}, {5, 37, 5}};
    // The chroma's picture goes into the frame image, while the icon gets picture 0 of the item
    // atlas and the count is emptied. In season 7, row 0 shows picture 42 with the last name of
    // hero 11. A season missing from the table leaves the frame and name untouched.
    auto chromaRow = [&](const Chroma* begin, const Chroma* end) {
        if (reward_image) reward_image->sprite = Sprite(kItemAtlas, 0);
        if (reward_count) reward_count->text = std::string();
        for (const Chroma* row = begin; row != end; ++row) {
            if (row->season != season) continue;
            if (reward_image_back) reward_image_back->sprite = Sprite(kChromaAtlas, row->chroma);
            const HeroInfo* hero = HeroOf(row->hero);
            if (reward_name)
                reward_name->text = (hero ? hero->heroLastName : std::string()) + " " + Text("Chroma_Title");
        }
    };
    // Changes the amounts of rows 6 and 7 only: season 5 shows x20 for both, season 6 shows x10
    // and x15.
    const bool earlySeason = season < 6;
    switch (index) {
        case 0:
            return chromaRow(std::begin(kFirst), std::end(kFirst));
        case 1:
            return chromaRow(std::begin(kSecond), std::end(kSecond));
        case 2:
        case 3:
        case 4:
            // Rows 2, 3 and 4 map to scroll kinds 9, 10 and 11.
            return ShowOne(4, Sprite(kScrollAtlas, 7 + index), "x5", ScrollName(7 + index));
        case 5:
            return ShowOne(3, Sprite(kScrollAtlas, 12), "x10", ScrollName(12));
        case 6:
            // Token details of the shop count from 1, so a detail of 14 is hero 13 for both the
            // picture and the name.
            return ShowOne(4, Sprite(kTokenAtlas, e - 1), earlySeason ? "x20" : "x10", TokenName(e - 1));
        case 7:
            return ShowOne(3, Sprite(kTokenAtlas, e - 1), earlySeason ? "x20" : "x15", TokenName(e - 1));
        case 8:
            return ShowOne(0, Sprite(kTokenAtlas, e - 1), "x20", TokenName(e - 1));
        case 9:
            // Item details are used as they are, without the subtraction that the token rows and
            // row 101 make.
            return ShowOne(4, Sprite(kTopItemAtlas, e), "", ItemName("<color=#E200B2>", e));
        case 10:
            return ShowOne(3, Sprite(kItemAtlas, e), "", ItemName("<color=#A632CF>", e));
        case 100:
            return ShowOne(2, Sprite(kShopAtlas, 3), "50,000", "50,000" + Gold());
        case 101:
            return ShowOne(2, Sprite(kScrollAtlas, e - 1), "x30", ScrollName(e - 1));
        case 102:
            return ShowOne(2, Sprite(kScrollAtlas, 13), "x1", ScrollName(13));
        case 103:
            return ShowOne(2, Sprite(kScrollAtlas, 14), "x1", ScrollName(14));
        default:
            return;
    }
}

// ---- event draw and bingo ----

void Notice_Reward_Manager::Open_Reward_Panel_Draw(int32_t _type, int32_t _rewardIdx, int32_t) {
    // Only type 1 with reward 10, 20 or 30 has something to show. Any other pair still opens the
    // single layout with frame 0 and plays the sound. The third argument is not used.
    BeginOpener();
    LayoutOne();
    SetFrame(0);
    if (_type == 1) {
        switch (_rewardIdx) {
            case 10:
                ShowOne(0, Sprite(kShopAtlas, 3), "x500000", "500000" + Gold());
                break;
            case 20:
                ShowOne(0, Sprite(kShopAtlas, 11), "x2000", "2000" + Ruby());
                break;
            case 30:
                ShowOne(2, Sprite(kShopAtlas, 15), "10", "10" + Diamond());
                break;
            default:
                break;
        }
    }
    FinishOpener();
}

// Turns a bingo square into its reward and shows it either in the single layout or, with `asCell`,
// in cell 0 beside a line reward. The hero counts from 0 here and matters only for squares 1, 6
// and 31.
void Notice_Reward_Manager::BingoCell(int32_t index, int32_t hero, bool asCell) {
    struct Row {
        std::shared_ptr<engine::Sprite> icon;
        std::string amount, name;
        // Filled by the token rows alone; the others leave it empty so that the frame chosen by
        // the opener stays.
        std::optional<int32_t> frame;
    };
    // The lambda is called on the spot, so the table is read once and both layouts draw from the
    // same row.
    auto row = [&]() -> std::optional<Row> {
        auto scroll = [&](int32_t kind, const char* amount) {
            return Row{Sprite(kScrollAtlas, kind), amount, ScrollName(kind), std::nullopt};
        };
        auto gold = [&](const char* amount) {
            return Row{Sprite(kShopAtlas, 0), amount, std::string(amount) + Gold(), std::nullopt};
        };
        switch (index) {
            case 1:
                // The frames of the three token squares are fixed by the square: 0, 3 and 4 for
                // squares 1, 6 and 31. The hero's grade is not looked up, so the caller must pass
                // a hero that fits the square.
                return Row{Sprite(kTokenAtlas, hero), "x5", TokenName(hero), 0};
            case 6:
                return Row{Sprite(kTokenAtlas, hero), "x5", TokenName(hero), 3};
            case 31:
                return Row{Sprite(kTokenAtlas, hero), "x5", TokenName(hero), 4};
            case 2:
            case 17:
            case 20:
            case 30:
            case 34:
                // The amount is left empty for the squares of kinds 13 and 14, so only the picture
                // and name tell the reward.
                return scroll(13, "");
            case 8:
            case 11:
            case 26:
                return scroll(14, "");
            case 3:
            case 18:
                return gold("10,000");
            case 4:
            case 27:
            case 35:
                return gold("30,000");
            case 29:
                return gold("50,000");
            case 36:
                return gold("100,000");
            case 5:
            case 33:
                return scroll(0, "x30");
            case 7:
            case 32:
                return scroll(1, "x30");
            case 9:
            case 28:
                return scroll(2, "x30");
            case 10:
            case 25:
                return scroll(3, "x30");
            case 12:
            case 24:
                return scroll(4, "x30");
            case 13:
            case 23:
                return scroll(5, "x30");
            case 14:
            case 22:
                return scroll(6, "x30");
            case 15:
            case 21:
                return scroll(7, "x30");
            case 16:
            case 19:
                return scroll(8, "x30");
            default:
                // Squares 1 to 36 all have a row. Any other index yields none, and the function
                // returns without writing to the layout.
                return std::nullopt;
        }
    }();
    if (!row) return;
    if (asCell) {
        // A cell has no name text, so the row's name is dropped here and only the frame, icon and
        // amount are used.
        if (row->frame) SetCellFrame(0, *row->frame);
        return SetCell(0, row->icon, row->amount);
    }
    if (row->frame) SetFrame(*row->frame);
    KeepFrameShowOne(row->icon, row->amount, row->name);
}

void Notice_Reward_Manager::Open_Reward_Panel_Bingo(int32_t type, int32_t index, int32_t heroIdx,
                                                    int32_t lineReward) {
    // The frame reset is skipped at this point because the single layout sets its own frame; the
    // branch with two cells does the reset itself.
    BeginOpener(false);
    if (type == 1) {
        LayoutOne();
        SetFrame(2);
        if (index == 1) KeepFrameShowOne(Sprite(kShopAtlas, 5), "500,000", "500,000" + Gold());
        if (index == 2) KeepFrameShowOne(Sprite(kShopAtlas, 12), "2,000", "2,000" + Ruby());
        if (index == 3) KeepFrameShowOne(Sprite(kShopAtlas, 15), "x10", "10" + Diamond());
    } else if (type == 0) {
        // The board counts heroes from 1 while the atlas and name lookups count from 0.
        const int32_t hero = heroIdx - 1;
        // A line reward below 1 means that no line was completed, so the square's reward is shown
        // alone.
        if (lineReward < 1) {
            LayoutOne();
            SetFrame(2);
            BingoCell(index, hero, false);
        } else {
            // Needed before the cells are filled, since BingoCell sets a frame only for the token
            // squares and any other square would show the frame of an earlier opening.
            Refresh_Reward_Backgrounds();
            ShowCells(2);
            BingoCell(index, hero, true);
            // Line rewards come in hundreds: 3 is shown as "300". The value is widened to 64 bits
            // before the multiplication so that a large one cannot overflow.
            SetCell(1, Sprite(kShopAtlas, 8), std::to_string(static_cast<int64_t>(lineReward) * 100));
        }
    }
    FinishOpener();
}

// Shows the picture handed in by the caller with an empty amount; the name is the same for every
// token.
void Notice_Reward_Manager::Open_Reward_Panel_BingoToken(std::shared_ptr<engine::Sprite> tokenImage) {
    BeginOpener();
    ShowOne(2, std::move(tokenImage), "", Text("Bingo_Token"));
    FinishOpener();
}

// ---- golden carriage ----

void Notice_Reward_Manager::Open_Reward_Panel_Golden(int32_t type, int32_t index) {
    // Types 0 to 2 use the index as an item number, with type 0 drawing from a different atlas and
    // a higher frame. Type 3 is a fixed set of three cells and ignores the index.
    BeginOpener();
    switch (type) {
        case 0:
            ShowOne(4, Sprite(kTopItemAtlas, index), "", ItemName("<color=#FF00C9>", index));
            break;
        case 1:
        case 2:
            ShowOne(3, Sprite(kItemAtlas, index), "", ItemName("<color=#CF47FF>", index));
            break;
        case 3:
            ShowCells(3);
            SetCell(0, Sprite(kScrollAtlas, 12), "");
            SetCell(1, Sprite(kShopAtlas, 8), "300");
            SetCell(2, Sprite(kScrollAtlas, 13), "x3");
            break;
        default:
            break;
    }
    FinishOpener();
}

// ---- crediting boards ----

void Notice_Reward_Manager::Open_Reward_Panel_Anniversary(int32_t reward_index) {
    BeginOpener();
    LayoutOne();
    PlayerInfo* player = PlayerInfo::instance;
    // The player is tested first on purpose of order: with no player, FirstClaim is not reached
    // and the claim stays open for a later opening. Reopening a claimed reward draws the same
    // popup without crediting again.
    const bool credit = player && FirstClaim(kAnniversaryClaims, reward_index);
    const HeroInfo* hero = HeroOf(kBoardHero);
    const std::string lastName = hero ? hero->heroLastName : std::string();
    // Shows `count` neighbouring kinds and credits them together: first 4 and count 5 cover kinds
    // 4 to 8. The credit is always 300 of each, so the text passed as `amount` must say the same.
    auto scrolls = [&](int32_t first, int32_t count, const char* amount) {
        ShowCells(static_cast<size_t>(count));
        for (int32_t k = 0; k < count; ++k)
            SetCell(static_cast<size_t>(k), Sprite(kScrollAtlas, first + k), amount);
        if (credit) AddScrolls(*player, first, first + count - 1, 300);
    };
    switch (reward_index) {
        case -1:
            // The portrait takes the place of the frame, so the call that follows must be the one
            // that keeps the frame.
            if (reward_image_back) reward_image_back->sprite = Sprite(kHeroPortraitAtlas, kBoardHero);
            KeepFrameShowOne(
                Sprite(kItemAtlas, 0), "",
                "<color=white>" + (hero ? hero->heroFirstName : std::string()) + "</color> " + lastName);
            if (credit) {
                const ::userHeroInfo* record = player->Hero(kBoardHero);
                // A hero the record owns already is not counted a second time.
                if (!record || !record->hasHero) {
                    // The hero enters the record first, then the new-hero count and the
                    // achievement counter move, and the achievement check runs last so that it
                    // sees both changes.
                    player->GrantHero(kBoardHero, kBoardHeroCombat);
                    if (TapManager::instance) TapManager::instance->UpdateNewHeroCount(1);
                    player->CountMission(PlayerInfo::Counter::Achieve, kOwnedHeroesAchievement);
                    RecordScreenHooks::canRewardAchieve();
                }
            }
            // Outside the credit check, so the model also appears when the reward is opened again.
            Show_Spine(kBoardHero, -1, false);
            break;
        case 0:
            ShowOne(4, Sprite(kTokenAtlas, kBoardHero), "x50", TokenName(kBoardHero));
            // The record must have a token entry for the hero before tokens are added to it.
            if (credit && static_cast<size_t>(kBoardHero) < player->Record().userHeroTokenInfo.size()) {
                player->AddHeroTokens(kBoardHero, 50);
                RefreshHooks::updateHeroTokenSlot(kBoardHero);
            }
            Show_Spine(kBoardHero, -1, false);
            break;
        case 1: {
            if (reward_image_back) reward_image_back->sprite = Sprite(kSkinAtlas, kBoardSkin);
            const DataManager* data = DataManager::instance;
            std::string skinName;
            if (data) {
                // Looks the skin up with find, so a missing entry leaves the name empty and the
                // table unchanged.
                const auto skin = data->heroSkinInfo.find(kBoardSkin);
                if (skin != data->heroSkinInfo.end()) skinName = skin->second.skinName;
            }
            KeepFrameShowOne(Sprite(kItemAtlas, 0), "", "<color=white>" + skinName + "</color> " + lastName);
            if (credit) limited_skin::Grant(kBoardSkin);
            Show_Spine(kBoardHero, kBoardSkin, false);
            break;
        }
        case 2:
        case 8:
        case 11: {
            // The credited number and the shown text are two separate choices on the same index,
            // 1000 with "1,000" for reward 2, and must be changed together.
            const int32_t ruby = reward_index == 2 ? 1000 : reward_index == 8 ? 2000 : 3000;
            const std::string shown = reward_index == 2 ? "1,000" : reward_index == 8 ? "2,000" : "3,000";
            ShowOne(2, Sprite(kCurrencyAtlas, 1), shown, shown + Ruby());
            if (credit) player->UpdateRuby(ruby, true);
            break;
        }
        case 3:
            ShowOne(3, Sprite(kScrollAtlas, 16), "x10", ScrollName(16));
            if (credit) AddCount(*player, PlayerInfo::Count::SummonCards, 10, true);
            break;
        case 4:
            ShowOne(2, Sprite(kScrollAtlas, 0), "x500", ScrollName(0));
            if (credit) AddScrolls(*player, 0, 0, 500);
            break;
        case 5:
            ShowOne(2, Sprite(kCurrencyAtlas, 0), "1,000,000", "1,000,000" + Gold());
            if (credit) player->UpdateUserGold(1000000, true);
            break;
        case 6:
            ShowOne(2, Sprite(kScrollAtlas, 13), "x10", ScrollName(13));
            if (credit) AddCount(*player, PlayerInfo::Count::GoldKeys, 10, true);
            break;
        case 7:
            scrolls(1, 3, "x300");
            break;
        case 9:
            ShowOne(2, Sprite(kScrollAtlas, 14), "x10", ScrollName(14));
            if (credit) AddCount(*player, PlayerInfo::Count::RubyKeys, 10, true);
            break;
        case 10:
            scrolls(4, 5, "x300");
            break;
        default:
            break;
    }
    FinishOpener();
}

void Notice_Reward_Manager::Open_Reward_Panel_Attend_Year(int32_t reward_index) {
    BeginOpener();
    LayoutOne();
    PlayerInfo* player = PlayerInfo::instance;
    // As on the side-story board, a missing player does not use up the claim. This board has its
    // own family, so its reward 1 is independent of that board's reward 1.
    const bool credit = player && FirstClaim(kNewYearClaims, reward_index);
    // Text and credit are both fixed at 100 of each kind. Reward 2 covers kinds 0 to 3 and reward
    // 5 covers kinds 4 to 8.
    auto scrolls = [&](int32_t first, int32_t count) {
        ShowCells(static_cast<size_t>(count));
        for (int32_t k = 0; k < count; ++k)
            SetCell(static_cast<size_t>(k), Sprite(kScrollAtlas, first + k), "x100");
        if (credit) AddScrolls(*player, first, first + count - 1, 100);
    };
    switch (reward_index) {
        case 1:
            ShowOne(2, Sprite(kScrollAtlas, 14), "x10", ScrollName(14));
            if (credit) AddCount(*player, PlayerInfo::Count::RubyKeys, 10, true);
            break;
        case 2:
            scrolls(0, 4);
            break;
        case 3:
            ShowOne(2, Sprite(kShopAtlas, 3), "100,000", "100,000" + Gold());
            if (credit) player->UpdateUserGold(100000, true);
            break;
        case 4:
            ShowOne(3, Sprite(kScrollAtlas, 16), "x10", ScrollName(16));
            if (credit) AddCount(*player, PlayerInfo::Count::SummonCards, 10, true);
            break;
        case 5:
            scrolls(4, 5);
            break;
        case 6:
            ShowOne(3, Sprite(kScrollAtlas, 12), "x10", ScrollName(12));
            if (credit) AddScrolls(*player, 12, 12, 10);
            break;
        case 7:
            ShowOne(4, Sprite(kScrollAtlas, 23), "x10", Text("Event_MysticCube"));
            if (credit) {
                // Cubes are a count of their own and not a scroll kind in the record, so they go
                // through AddCount, and their scroll slot needs the extra refresh below.
                AddCount(*player, PlayerInfo::Count::MysticCubes, 10, true);
                RefreshHooks::updateScrollSlotSpecial(kCubeEntry);
            }
            break;
        default:
            break;
    }
    FinishOpener();
}

// ---- mail ----

void Notice_Reward_Manager::MailCell(size_t cell, int32_t type, int32_t amount) {
    // Fills one cell for mail types 1 to 14. Types 15 and 16 are bundles that spread over several
    // cells, so the opener handles them. Type 1 shows the bare number and the rest put an "x" in
    // front.
    const std::string a = std::to_string(amount);
    const std::string xa = "x" + a;
    switch (type) {
        case 1:
            return SetCell(cell, Sprite(kShopAtlas, 0), a);
        case 2:
            return SetCell(cell, Sprite(kShopAtlas, 8), xa);
        case 3:
            return SetCell(cell, Sprite(kScrollAtlas, 13), xa);
        case 4:
            return SetCell(cell, Sprite(kScrollAtlas, 14), xa);
        case 5:
            return SetCell(cell, enerygy_img, xa);
        case 6:
        case 7:
        case 8:
            // Types 6, 7 and 8 are scroll kinds 1, 2 and 3.
            return SetCell(cell, Sprite(kScrollAtlas, type - 5), xa);
        case 9:
            return SetCell(cell, Sprite(kScrollAtlas, 0), xa);
        case 10:
            return SetCell(cell, Sprite(kScrollAtlas, 12), xa);
        case 11:
            return SetCell(cell, Sprite(kScrollAtlas, 15), xa);
        case 12:
            return SetCell(cell, Sprite(kScrollAtlas, 16), xa);
        case 13:
            return SetCell(cell, Sprite(kScrollAtlas, 23), xa);
        case 14:
            return SetCell(cell, raid_token, xa);
        default:
            return;
    }
}

void Notice_Reward_Manager::Open_Reward_Panel_Mail(int32_t type_1, int32_t amount_1, int32_t type_2,
                                                   int32_t amount_2) {
    BeginOpener();
    const std::string a = std::to_string(amount_1);
    const std::string xa = "x" + a;
    // A second type of -1 marks mail with one reward, which gets the single layout with a name.
    // Only the bundles 15 and 16 switch to cells.
    if (type_2 == -1) {
        LayoutOne();
        switch (type_1) {
            case 1:
                ShowOne(2, Sprite(kShopAtlas, 0), a, a + Gold());
                break;
            case 2:
                ShowOne(2, Sprite(kShopAtlas, 8), a, a + Ruby());
                break;
            case 3:
            case 4:
                // Types 3 and 4 become scroll kinds 13 and 14.
                ShowOne(2, Sprite(kScrollAtlas, 10 + type_1), xa, ScrollName(10 + type_1));
                break;
            case 5:
                ShowOne(2, enerygy_img, xa, Text("Reward_Energy"));
                break;
            case 6:
            case 7:
            case 8:
                ShowOne(2, Sprite(kScrollAtlas, type_1 - 5), xa, ScrollName(type_1 - 5));
                break;
            case 9:
                ShowOne(2, Sprite(kScrollAtlas, 0), xa, ScrollName(0));
                break;
            case 10:
                ShowOne(3, Sprite(kScrollAtlas, 12), xa, ScrollName(12));
                break;
            case 11:
            case 12:
                // Types 11 and 12 become scroll kinds 15 and 16.
                ShowOne(3, Sprite(kScrollAtlas, type_1 + 4), xa, ScrollName(type_1 + 4));
                break;
            case 13:
                ShowOne(4, Sprite(kScrollAtlas, 23), xa, Text("Event_MysticCube"));
                break;
            case 14:
                ShowOne(2, raid_token, xa, Text("Honor_Token"));
                break;
            case 15:
                ShowCells(3);
                for (size_t k = 0; k < 3; ++k)
                    SetCell(k, Sprite(kScrollAtlas, 1 + static_cast<int32_t>(k)), xa);
                break;
            case 16:
                ShowCells(5);
                for (size_t k = 0; k < 5; ++k)
                    SetCell(k, Sprite(kScrollAtlas, 4 + static_cast<int32_t>(k)), xa);
                break;
            default:
                break;
        }
        return FinishOpener();
    }
    // Two cells are the starting point for a pair of rewards; a bundle as the first reward widens
    // the row to three or five.
    ShowCells(2);
    if (type_1 >= 1 && type_1 <= 14) {
        MailCell(0, type_1, amount_1);
    } else if (type_1 == 15) {
        ShowCells(3);
        for (size_t k = 0; k < 3; ++k) SetCell(k, Sprite(kScrollAtlas, 1 + static_cast<int32_t>(k)), xa);
    } else if (type_1 == 16) {
        ShowCells(5);
        for (size_t k = 0; k < 5; ++k) SetCell(k, Sprite(kScrollAtlas, 4 + static_cast<int32_t>(k)), xa);
    }
    // Bundle 15 fills cells 0 to 2, so this pairing is tested before the general branch, which
    // writes the second reward to cell 1.
    if (type_1 == 15 && type_2 == 9) {
        // The item-type scrolls keep cells 0 to 2; the hero scrolls take cell 3.
        if (rewards[3]) rewards[3]->SetActive(true);
        SetCell(3, Sprite(kScrollAtlas, 0), engine::Concat({"x", std::to_string(amount_2)}));
    } else if (type_2 >= 1 && type_2 <= 14) {
        MailCell(1, type_2, amount_2);
    }
    FinishOpener();
}

// ---- package shop ----

void Notice_Reward_Manager::Open_Reward_Panel_Package(int32_t package_index, int32_t, int32_t token_index) {
    // Only package 0 has a popup here. The return comes before BeginOpener, so for other packages
    // the popup's current state, sound and panel are left alone.
    if (package_index != 0) return;
    BeginOpener();
    ShowCells(3);
    // The frame follows the grade of the hero whose token is in cell 2, with grade 6 allowed. It
    // must come after BeginOpener, which resets the cell frames.
    if (const std::optional<int32_t> frame = TokenFrame(token_index, true)) SetCellFrame(2, *frame);
    SetCell(0, Sprite(kCurrencyAtlas, 1), "100");
    SetCell(1, Sprite(kScrollAtlas, 0), "x30");
    SetCell(2, Sprite(kTokenAtlas, token_index), "");
    // Passing true plays the level-up sound in place of the daily-mission one that the other
    // openers use.
    FinishOpener(true);
}
