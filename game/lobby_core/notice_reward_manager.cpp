/*
 * Fills and opens the lobby's reward popup. Open_Reward_Panel resets the cell frames, hides the
 * last hero figure, decides whether the claim still has to be credited, and hands over to one
 * family method that picks icon, amount, name and frame. The families draw through two layouts, a
 * single reward or a row of up to five cells, and switching one on switches the other off. Credits
 * go through small helpers that change PlayerInfo and, except for gold and ruby, then call a
 * RefreshHooks slot; a granted hero and diamonds are credited in place. Sound and panel come last,
 * once the content is set.
 */
#include "game/lobby_core/notice_reward_manager.h"
#include "game/lobby_core/reward_texts.h"

#include <limits>
#include <vector>

#include "engine/storage/player_prefs.h"
#include "engine/text/string_util.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_rankings.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/lobby_screen_hooks.h"
#include "game/lobby_core/tap_manager.h"

namespace {

using reward_texts::HeroGrade;
using reward_texts::HeroOf;
using reward_texts::ItemName;
using reward_texts::ScrollName;
using reward_texts::Sprite;
using reward_texts::Text;
using reward_texts::TokenName;

// The atlas constants are the first argument of Sprite(); the second argument picks the picture
// inside that atlas. The same second number therefore means different pictures: 0 is used with the
// frame, item, scroll, currency and shop atlases alike.
constexpr int32_t kFrameAtlas = 3;
constexpr int32_t kPlainFrame = 2;
constexpr int32_t kItemAtlas = 2;
constexpr int32_t kScrollAtlas = 5;
constexpr int32_t kHeroGradeIconAtlas = 6;
constexpr int32_t kCurrencyAtlas = 11;
constexpr int32_t kTokenAtlas = 12;
constexpr int32_t kPinkItemAtlas = 10;
constexpr int32_t kShopAtlas = 16;
constexpr int32_t kAttendanceHero = 7;
// Day 21 of family 5 writes this amount on screen as the literal "x40", so the two have to change
// together.
constexpr int32_t kAttendanceHeroTokens = 40;
constexpr int32_t kAttendanceHeroCombat = 250;
// The index handed to CountMission for the achievement counter. It equals kAttendanceHero in value
// only; the two are unrelated and must not be merged.
constexpr size_t kOwnedHeroesAchievement = 7;

std::string Num(int64_t value) {
    return std::to_string(value);
}

// Narrows to 32 bits by saturating at the limits instead of wrapping. Family9 needs it for hero
// numbers computed as detail - 1 in 64 bits.
int32_t Clamp32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// ---- credits, each followed by the refresh of the screen that shows the balance ----

void RefreshShopBox() {
    RefreshHooks::initShopBox();
}

void CreditGold(PlayerInfo& player, int32_t amount) {
    player.UpdateUserGold(amount, true);
}

void CreditRuby(PlayerInfo& player, int32_t amount) {
    player.UpdateRuby(amount, true);
}

// For the plain counters (gold keys, ruby keys, summon cards). The shop box is redrawn after the
// change so that it reads the new count.
void CreditCount(PlayerInfo& player, PlayerInfo::Count count, int32_t amount) {
    player.AddCount(count, amount);
    RefreshShopBox();
}

// Credits `amount` scrolls of every kind listed, all or none.
void CreditScrolls(PlayerInfo& player, std::initializer_list<int32_t> kinds, int32_t amount) {
    // All kinds go into one batch, so {1, 2, 3} with 100 becomes the changes {1, 100}, {2, 100},
    // {3, 100} in a single ChangeScrolls call, followed by a single redraw rather than one per
    // kind.
    std::vector<PlayerInfo::ScrollChange> changes;
    for (const int32_t kind : kinds) changes.push_back({kind, amount});
    player.ChangeScrolls(changes);
    RefreshHooks::initUserScroll();
}

// `entry` is the slot to refresh, not part of the credit. Callers pass the same number they use
// for the ticket's icon in the scroll atlas: 15 for clear tickets, 22 for skill reset tickets.
void CreditTicket(PlayerInfo& player, PlayerInfo::Count count, int32_t amount, int32_t entry) {
    player.AddCount(count, amount);
    RefreshHooks::updateScrollSlotSpecial(entry);
}

void CreditTokens(PlayerInfo& player, int32_t hero, int32_t amount) {
    // The hero number may come straight from a caller's detail or from design data, so a number
    // outside the token record is dropped here, with neither a credit nor a slot refresh. The
    // negative test comes first because the cast to size_t would turn -1 into a huge value.
    if (hero < 0 || static_cast<size_t>(hero) >= player.Record().userHeroTokenInfo.size()) return;
    player.AddHeroTokens(hero, amount);
    RefreshHooks::updateHeroTokenSlot(hero);
}

}  // namespace

std::string Notice_Reward_Manager::AmountShown(const std::string& amount) {
    // A single reward (an item, a card, a token) is counted too, so that every cell says how many.
    return amount.empty() ? std::string("x1") : amount;
}

// True when the name starts with the whole amount followed by a space. The name must be strictly
// longer, which also keeps the index of the following character inside the string. "50" matches
// "50 EXP", but not "500 EXP", where the next character is "0". An empty amount never matches, so
// the "x1" that AmountShown puts in its place stays visible.
bool Notice_Reward_Manager::NameCarriesAmount(const std::string& name, const std::string& amount) {
    return !amount.empty() && name.size() > amount.size() && name.compare(0, amount.size(), amount) == 0 &&
           name[amount.size()] == ' ';
}

// ---- lifecycle ----

void Notice_Reward_Manager::Awake() {
    // The callbacks hold a Ref rather than the bare pointer and test it on each call, so a call
    // that finds the Ref empty does nothing.
    const engine::Ref<Notice_Reward_Manager> self(this);
    // The popup shows a reward without the request service too (the advertisement rewards, the raid shop).
    RefreshHooks::openRewardPanel.Set(this, [self](int32_t type, int32_t index, int32_t detail_index) {
        if (self) self->Open_Reward_Panel(type, index, detail_index);
    });
    // Has to stay below the first Set: without the request service only the mail slot is left
    // unset, while openRewardPanel is offered in either case.
    if (!ServerFunctionGameRankings::Running()) return;
    RefreshHooks::openRewardPanelMail.Set(
        this, [self](int32_t type_1, int32_t amount_1, int32_t type_2, int32_t amount_2) {
            if (self) self->Open_Reward_Panel_Mail(type_1, amount_1, type_2, amount_2);
        });
}

void Notice_Reward_Manager::OnDestroy() {
    // Each slot is cleared with the owner pointer it was set with. The mail slot is included even
    // though Awake may have returned before setting it.
    RefreshHooks::openRewardPanel.Clear(this);
    RefreshHooks::openRewardPanelMail.Clear(this);
}

// ---- layouts ----

void Notice_Reward_Manager::LayoutOne() {
    if (reward_obj) reward_obj->SetActive(true);
    if (reward_obj_5) reward_obj_5->SetActive(false);
    // Switched on again because an earlier reward whose name carried its amount may have left this
    // line hidden. KeepFrameShowOne runs this first and then decides anew for its own reward.
    if (reward_count) reward_count->gameObject()->SetActive(true);
}

// Draws the single reward without touching reward_image_back. Callers that choose the frame by a
// hero's grade, or use another atlas for it, set that image first and then come here; ShowOne is
// the variant for a frame number known up front.
void Notice_Reward_Manager::KeepFrameShowOne(std::shared_ptr<engine::Sprite> icon, const std::string& amount,
                                             const std::string& name) {
    LayoutOne();
    if (reward_image) reward_image->sprite = std::move(icon);
    if (reward_count) {
        reward_count->text = AmountShown(amount);
        // A name that begins with the amount ("50 EXP", "1000 Gold") says it already: the amount line is
        // not drawn then, so that the reward reads once, with its name and amount.
        reward_count->gameObject()->SetActive(!NameCarriesAmount(name, amount));
    }
    if (reward_name) reward_name->text = name;
}

void Notice_Reward_Manager::ShowOne(int32_t frame, std::shared_ptr<engine::Sprite> icon,
                                    const std::string& amount, const std::string& name) {
    if (reward_image_back) reward_image_back->sprite = Sprite(kFrameAtlas, frame);
    KeepFrameShowOne(std::move(icon), amount, name);
}

// Fills the cells from the left and switches off the slots beyond the list: three cells light
// slots 0 to 2 and hide 3 and 4. The loop runs over the five slots, so a longer list is cut off
// and not written past the arrays. The cells have no names, and their frames stay as
// Refresh_Reward_Backgrounds left them.
void Notice_Reward_Manager::ShowFive(const std::vector<Cell>& cells) {
    if (reward_obj) reward_obj->SetActive(false);
    if (reward_obj_5) reward_obj_5->SetActive(true);
    for (size_t k = 0; k < rewards.size(); ++k) {
        const bool shown = k < cells.size();
        if (rewards[k]) rewards[k]->SetActive(shown);
        if (!shown) continue;
        if (reward_image_5[k]) reward_image_5[k]->sprite = cells[k].icon;
        if (reward_count_5[k]) reward_count_5[k]->text = AmountShown(cells[k].amount);
    }
}

void Notice_Reward_Manager::Refresh_Reward_Backgrounds() {
    if (reward_image_back_5[0]) reward_image_back_5[0]->sprite = Sprite(kFrameAtlas, kPlainFrame);
    // The other cells share the first cell's sprite, which saves a lookup per cell. The plain
    // frame is looked up separately only when the first cell has no image.
    const std::shared_ptr<engine::Sprite> first =
        reward_image_back_5[0] ? reward_image_back_5[0]->sprite : Sprite(kFrameAtlas, kPlainFrame);
    for (size_t k = 1; k < reward_image_back_5.size(); ++k) {
        if (reward_image_back_5[k]) reward_image_back_5[k]->sprite = first;
    }
}

// ---- opening ----

void Notice_Reward_Manager::Open_Reward_Panel(int32_t type, int32_t index, int32_t detail_index) {
    Refresh_Reward_Backgrounds();
    // Must come before the switch, since a family may call Show_Spine for its own hero; hiding
    // afterwards would remove the figure just shown. The flag is set by Show_Spine and spares the
    // call when no figure is up.
    if (is_spine_obj) {
        if (spine_obj) spine_obj->SetActive(false);
        is_spine_obj = false;
    }
    // A crediting family credits a claim once; opening the same claim again only shows it.
    const bool credits = type == 5 || type == 6 || type == 9;
    // insert().second is true only if the pair was new, so the first {6, 26} credits three ruby
    // keys and the next one merely draws them. The && skips the insert for display-only families,
    // which keeps them out of the set. detail_index is not part of the key: the same family and
    // index with another detail counts as the same claim.
    const bool credit = credits && creditedClaims_.insert({type, index}).second;
    switch (type) {
        case 0:
            Family0(index, detail_index);
            break;
        case 2:
            Family2(index);
            break;
        case 3:
            Family3(index, detail_index);
            break;
        case 5:
            Family5(index, detail_index, credit);
            break;
        case 6:
            Family6(index, credit);
            break;
        case 7:
            Family7(index);
            break;
        case 8:
            Family8(index, detail_index);
            break;
        case 9:
            Family9(index, detail_index, credit);
            break;
        default:
            break;
    }
    // Runs after the family method so that the panel opens with the new reward already in its
    // images and texts.
    if (SoundManager::instance) SoundManager::instance->PlayDailyMissionAchieve();
    if (notice_reward_panel) notice_reward_panel->FastOpen();
}

// `detail` is the amount here. Rows that pass the bare number repeat it in the name, so index 0
// with 50 gives "50" and "50 EXP" and the amount line is hidden; rows that pass "x" plus the
// number have a name without it and rely on that line.
void Notice_Reward_Manager::Family0(int32_t index, int32_t detail) {
    const std::string d = Num(detail);
    switch (index) {
        case 0:
            return ShowOne(kPlainFrame, exp_img, d, d + " EXP");
        case 1:
            return ShowOne(kPlainFrame, Sprite(kShopAtlas, 0), d, d + " " + Text("Lobby_Shop_Tap_2"));
        case 2:
            return ShowOne(kPlainFrame, Sprite(kShopAtlas, 8), d, d + " " + Text("Lobby_Shop_Tap_1"));
        case 3:
            return ShowOne(kPlainFrame, Sprite(kScrollAtlas, 13), "x" + d, ScrollName(13));
        case 4:
            return ShowOne(kPlainFrame, Sprite(kScrollAtlas, 14), "x" + d, ScrollName(14));
        case 5:
            return ShowOne(kPlainFrame, enerygy_img, "x" + d, Text("Reward_Energy"));
        case 99:
            return ShowOne(kPlainFrame, exp_daily_img, d, d + " EXP");
        case 100:
            return ShowOne(kPlainFrame, Sprite(kShopAtlas, 15), d, d + " " + Text("Shop_Diamond_Title"));
        default:
            return LayoutOne();
    }
}

void Notice_Reward_Manager::Family2(int32_t index) {
    struct Row {
        int32_t frame;
        int32_t kind;
        const char* amount;
    };
    static const Row kRows[] = {{4, 9, "x10"},  {4, 10, "x10"}, {4, 11, "x10"},
                                {3, 12, "x10"}, {3, 15, "x10"}, {2, 0, "x100"}};
    if (index >= 1 && index <= 6) {
        // Table rows count from 0 and indexes from 1, so index 4 reads row 3: frame 3, scroll 12,
        // "x10". The range test above has to match the table's length.
        const Row& row = kRows[index - 1];
        return ShowOne(row.frame, Sprite(kScrollAtlas, row.kind), row.amount, ScrollName(row.kind));
    }
    if (index == 7 || index == 8) {
        // Index 7 shows scrolls 1 to 4 and index 8 shows scrolls 5 to 8, each as "x100".
        const int32_t first = index == 7 ? 1 : 5;
        std::vector<Cell> cells;
        for (int32_t k = first; k < first + 4; ++k) cells.push_back({Sprite(kScrollAtlas, k), "x100"});
        ShowFive(cells);
    }
}

void Notice_Reward_Manager::Family3(int32_t index, int32_t hero) {
    LayoutOne();
    // The leading space is needed by NameCarriesAmount: "100,000" + gold has a space right after
    // the amount, so the amount is not written twice.
    const std::string gold = engine::Concat({" ", Text("Lobby_Shop_Tap_2")});
    switch (index) {
        case 1:
        case 2:
        case 3:
            // Indexes 1, 2 and 3 map to scrolls 9, 10 and 11. The empty amount is shown as "x1".
            return ShowOne(4, Sprite(kScrollAtlas, 8 + index), "", ScrollName(8 + index));
        case 4: {
            const int32_t h = hero;
            const int32_t grade = HeroGrade(h);
            // Grades 5, 4 and 3 take frames 4, 3 and 0. The frame is set here because
            // KeepFrameShowOne below does not change it.
            if (grade == 5 || grade == 4 || grade == 3) {
                if (reward_image_back)
                    reward_image_back->sprite = Sprite(kFrameAtlas, grade == 5 ? 4 : grade == 4 ? 3 : 0);
            }
            return KeepFrameShowOne(Sprite(kTokenAtlas, h), "x5", TokenName(h));
        }
        case 5:
            return ShowOne(3, Sprite(kScrollAtlas, 12), "", ScrollName(12));
        case 6:
            return ShowOne(3, Sprite(kScrollAtlas, 16), "", ScrollName(16));
        case 7:
            return ShowOne(2, Sprite(kScrollAtlas, 14), "", ScrollName(14));
        case 8:
            return ShowOne(2, Sprite(kScrollAtlas, 13), "x2", ScrollName(13));
        case 9:
            return ShowOne(2, Sprite(kCurrencyAtlas, 0), "100,000", "100,000" + gold);
        case 10:
            return ShowOne(2, Sprite(kCurrencyAtlas, 0), "300,000", "300,000" + gold);
        default:
            return;
    }
}

// `index` selects the reward, and `detail` is read only by the item rows, as the item whose icon
// and name are shown. Those rows change no balance here; the others draw first and then credit the
// same amount if `credit` is still true. Text and credited number are written separately in each
// row, so a changed reward needs both edited.
void Notice_Reward_Manager::Family5(int32_t index, int32_t detail, bool credit) {
    LayoutOne();
    PlayerInfo* player = PlayerInfo::instance;
    // Each dereference of the player for a credit below is guarded by `credit` alone, so clearing
    // it here is what keeps a null PlayerInfo from being used while the reward is still drawn.
    if (!player) credit = false;
    const std::string ruby = engine::Concat({" ", Text("Lobby_Shop_Tap_1")});
    switch (index) {
        case 1:
        case 6:
        case 11:
        case 16:
            ShowOne(2, Sprite(kCurrencyAtlas, 1), "1000", "1000" + ruby);
            if (credit) CreditRuby(*player, 1000);
            return;
        case 2:
        case 12:
            ShowOne(2, Sprite(kScrollAtlas, 14), "x3", ScrollName(14));
            if (credit) CreditCount(*player, PlayerInfo::Count::RubyKeys, 3);
            return;
        case 3:
        case 8:
        case 13:
        case 18:
            return ShowOne(2, Sprite(kItemAtlas, detail), "",
                           ItemName("<color=#4593FF>", detail, "</color>"));
        case 4:
            ShowOne(2, Sprite(kCurrencyAtlas, 0), "100000", "100000 " + Text("Lobby_Shop_Tap_2"));
            if (credit) CreditGold(*player, 100000);
            return;
        case 5:
            ShowOne(3, Sprite(kScrollAtlas, 16), "x10", ScrollName(16));
            if (credit) CreditCount(*player, PlayerInfo::Count::SummonCards, 10);
            return;
        case 7:
        case 17:
            ShowOne(2, Sprite(kScrollAtlas, 13), "x5", ScrollName(13));
            if (credit) CreditCount(*player, PlayerInfo::Count::GoldKeys, 5);
            return;
        case 9:
            ShowFive({{Sprite(kScrollAtlas, 1), "x100"},
                      {Sprite(kScrollAtlas, 2), "x100"},
                      {Sprite(kScrollAtlas, 3), "x100"}});
            if (credit) CreditScrolls(*player, {1, 2, 3}, 100);
            return;
        case 10:
            return ShowOne(3, Sprite(kItemAtlas, detail), "",
                           ItemName("<color=#A632CF>", detail, "</color>"));
        case 14:
            ShowOne(2, Sprite(kScrollAtlas, 0), "x100", ScrollName(0));
            if (credit) CreditScrolls(*player, {0}, 100);
            return;
        case 15:
            ShowOne(3, Sprite(kScrollAtlas, 12), "x10", ScrollName(12));
            if (credit) CreditScrolls(*player, {12}, 10);
            return;
        case 19: {
            std::vector<Cell> cells;
            for (int32_t k = 4; k <= 8; ++k) cells.push_back({Sprite(kScrollAtlas, k), "x100"});
            ShowFive(cells);
            if (credit) CreditScrolls(*player, {4, 5, 6, 7, 8}, 100);
            return;
        }
        case 20:
            ShowFive({{Sprite(kScrollAtlas, 9), "x10"},
                      {Sprite(kScrollAtlas, 10), "x10"},
                      {Sprite(kScrollAtlas, 11), "x10"}});
            if (credit) CreditScrolls(*player, {9, 10, 11}, 10);
            return;
        case 21: {
            const ::userHeroInfo* hero = player ? player->Hero(kAttendanceHero) : nullptr;
            // Ownership is read before anything is credited, because GrantHero belongs to the
            // other branch. An owner gets 40 tokens of the hero; a player without the hero, or a
            // missing PlayerInfo, leads to the hero's own picture and name.
            if (hero && hero->hasHero) {
                ShowOne(3, Sprite(kTokenAtlas, kAttendanceHero), "x40", TokenName(kAttendanceHero));
                if (credit) CreditTokens(*player, kAttendanceHero, kAttendanceHeroTokens);
            } else {
                const HeroInfo* info = HeroOf(kAttendanceHero);
                if (reward_image_back)
                    reward_image_back->sprite = Sprite(kHeroGradeIconAtlas, kAttendanceHero);
                KeepFrameShowOne(
                    Sprite(kItemAtlas, 0), "",
                    info ? "<color=white>" + info->heroFirstName + "</color> " + info->heroLastName
                         : std::string());
                if (credit) {
                    player->GrantHero(kAttendanceHero, kAttendanceHeroCombat);
                    if (TapManager::instance) TapManager::instance->UpdateNewHeroCount(1);
                    // The achievement is counted before the re-check is asked for, so the re-check
                    // can see the new progress.
                    player->CountMission(PlayerInfo::Counter::Achieve, kOwnedHeroesAchievement);
                    RecordScreenHooks::canRewardAchieve();
                }
            }
            // Both branches show the figure: skin -1 selects the hero's normal pose entry, and
            // false places it on the right.
            Show_Spine(kAttendanceHero, -1, false);
            return;
        }
        default:
            return;
    }
}

void Notice_Reward_Manager::Family6(int32_t index, bool credit) {
    LayoutOne();
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) credit = false;
    const std::string ruby = engine::Concat({" ", Text("Lobby_Shop_Tap_1")});
    auto rubyRow = [&](int32_t amount) {
        ShowOne(2, Sprite(kCurrencyAtlas, 1), Num(amount), Num(amount) + ruby);
        if (credit) CreditRuby(*player, amount);
    };
    // The tests form a ladder whose order matters: each upper bound relies on the lower indexes
    // having returned already. Index 28 fails "<= 25", is not 26 and passes "<= 30", giving 200
    // ruby. So 27 to 30 give 200, 32 to 35 give 300 and 37 to 40 give 500, with the single rewards
    // 26, 31, 36 and 41 between and after them. Moving a range above the single index before it
    // would swallow that reward.
    if (index <= 25) return rubyRow(100);
    if (index == 26) {
        ShowOne(2, Sprite(kScrollAtlas, 14), "x3", ScrollName(14));
        if (credit) CreditCount(*player, PlayerInfo::Count::RubyKeys, 3);
        return;
    }
    if (index <= 30) return rubyRow(200);
    if (index == 31) {
        ShowOne(3, Sprite(kScrollAtlas, 12), "x5", ScrollName(12));
        if (credit) CreditScrolls(*player, {12}, 5);
        return;
    }
    if (index <= 35) return rubyRow(300);
    if (index == 36) {
        ShowOne(3, Sprite(kScrollAtlas, 16), "x3", ScrollName(16));
        if (credit) CreditCount(*player, PlayerInfo::Count::SummonCards, 3);
        return;
    }
    if (index <= 40) return rubyRow(500);
    if (index == 41) {
        ShowOne(3, Sprite(kScrollAtlas, 15), "x10", ScrollName(15));
        if (credit) CreditTicket(*player, PlayerInfo::Count::ClearTickets, 10, 15);
    }
}

void Notice_Reward_Manager::Family7(int32_t index) {
    LayoutOne();
    if (index == 0) ShowOne(4, Sprite(kScrollAtlas, 23), "", Text("Event_MysticCube"));
}

void Notice_Reward_Manager::Family8(int32_t index, int32_t detail) {
    LayoutOne();
    switch (index) {
        case 0:
            return ShowOne(2, Sprite(kShopAtlas, 0), "100,000", "100,000 " + Text("Lobby_Shop_Tap_2"));
        case 1:
            return ShowOne(3, Sprite(kScrollAtlas, 12), "x5", ScrollName(12));
        case 2:
            return ShowOne(2, Sprite(kShopAtlas, 8), "1000", "1000 " + Text("Lobby_Shop_Tap_1"));
        case 3: {
            const int32_t grade = HeroGrade(detail);
            // Grade 5 takes frame 4 and grade 6 takes frame 5, set before the call below, which
            // does not touch the frame.
            if ((grade == 5 || grade == 6) && reward_image_back) {
                reward_image_back->sprite = Sprite(kFrameAtlas, grade == 5 ? 4 : 5);
            }
            return KeepFrameShowOne(Sprite(kTokenAtlas, detail), "x5", TokenName(detail));
        }
        default:
            return;
    }
}

// `index` is a key into the season pass table, which supplies the reward's type and amount.
// `detail` changes meaning with the type: an inventory key for types 11 to 14, a hero number
// counted from 1 for types 90 and 98 to 100, and unread otherwise.
void Notice_Reward_Manager::Family9(int32_t index, int32_t detail, bool credit) {
    LayoutOne();
    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!data) return;
    const auto step = data->seasonPassInfo.find(index);
    if (step == data->seasonPassInfo.end()) return;
    if (!player) credit = false;
    const int32_t type = step->second.pass_type;
    const int32_t a = step->second.pass_amount;
    const std::string amount = Num(a);
    // Two spellings of one amount: with 300, "300" goes to rows whose name repeats it, and "x300"
    // to rows whose name does not and to cells.
    const std::string xa = "x" + amount;
    auto itemRow = [&](int32_t frame, int32_t atlas, const char* tag) {
        // `detail` is the key of an inventory entry, not the item itself, so the item is found
        // through the player's record and must be there already when the popup opens. Without a
        // player or an entry it stays -1. Nothing is credited for these rows.
        int32_t item = -1;
        if (player) {
            const auto found = player->Record().invenItems.find(detail);
            if (found != player->Record().invenItems.end()) item = found->second.itemIdx;
        }
        ShowOne(frame, Sprite(atlas, item), "", ItemName(tag, item, "</color> "));
    };
    // The frame is optional because 0 is a real frame number and cannot stand for "none"; an empty
    // value leaves reward_image_back as it is. CreditTokens checks the hero number's range itself.
    auto tokenRow = [&](int32_t hero, std::optional<int32_t> frame) {
        if (frame && reward_image_back) reward_image_back->sprite = Sprite(kFrameAtlas, *frame);
        KeepFrameShowOne(Sprite(kTokenAtlas, hero), xa, TokenName(hero));
        if (credit) CreditTokens(*player, hero, a);
    };
    switch (type) {
        case 0:
            ShowOne(2, Sprite(kCurrencyAtlas, 0), amount, amount + " " + Text("Lobby_Shop_Tap_2"));
            if (credit) CreditGold(*player, a);
            return;
        case 1:
            ShowOne(2, Sprite(kCurrencyAtlas, 1), amount, amount + " " + Text("Lobby_Shop_Tap_1"));
            if (credit) CreditRuby(*player, a);
            return;
        case 2:
            ShowOne(2, Sprite(kScrollAtlas, 13), xa, ScrollName(13));
            if (credit) CreditCount(*player, PlayerInfo::Count::GoldKeys, a);
            return;
        case 3:
            ShowOne(2, Sprite(kScrollAtlas, 14), xa, ScrollName(14));
            if (credit) CreditCount(*player, PlayerInfo::Count::RubyKeys, a);
            return;
        case 4:
            ShowOne(2, Sprite(kScrollAtlas, 0), xa, ScrollName(0));
            if (credit) CreditScrolls(*player, {0}, a);
            return;
        case 5:
            ShowFive({{Sprite(kScrollAtlas, 1), xa},
                      {Sprite(kScrollAtlas, 2), xa},
                      {Sprite(kScrollAtlas, 3), xa}});
            if (credit) CreditScrolls(*player, {1, 2, 3}, a);
            return;
        case 6: {
            std::vector<Cell> cells;
            for (int32_t k = 4; k <= 8; ++k) cells.push_back({Sprite(kScrollAtlas, k), xa});
            ShowFive(cells);
            if (credit) CreditScrolls(*player, {4, 5, 6, 7, 8}, a);
            return;
        }
        case 7:
            ShowOne(3, Sprite(kScrollAtlas, 12), xa, ScrollName(12));
            if (credit) CreditScrolls(*player, {12}, a);
            return;
        case 8:
        case 9:
        case 10:
            // Types 8, 9 and 10 are scrolls 9, 10 and 11, hence type + 1 for the icon, the name
            // and the credit alike.
            ShowOne(3, Sprite(kScrollAtlas, type + 1), xa, ScrollName(type + 1));
            if (credit) CreditScrolls(*player, {type + 1}, a);
            return;
        case 11:
            return itemRow(1, kItemAtlas, "<color=#61DB33>");
        case 12:
            return itemRow(2, kItemAtlas, "<color=#4593FF>");
        case 13:
            return itemRow(3, kItemAtlas, "<color=#A632CF>");
        case 14:
            return itemRow(4, kPinkItemAtlas, "<color=#E200B2>");
        case 15:
            ShowOne(2, Sprite(kScrollAtlas, 15), xa, ScrollName(15));
            if (credit) CreditTicket(*player, PlayerInfo::Count::ClearTickets, a, 15);
            return;
        case 16:
            ShowOne(2, Sprite(kScrollAtlas, 22), xa, ScrollName(22));
            if (credit) CreditTicket(*player, PlayerInfo::Count::SkillResetTickets, a, 22);
            return;
        case 17:
            ShowOne(2, Sprite(kShopAtlas, 15), amount, amount + " " + Text("Shop_Diamond_Title"));
            if (credit) player->AddDiamonds(a);
            return;
        case 90:
            // The hero number counts from 1 here, so detail 8 means hero 7. The subtraction is
            // done in 64 bits because the smallest int32_t minus 1 would overflow; Clamp32 then
            // brings the result back into range.
            return tokenRow(Clamp32(static_cast<int64_t>(detail) - 1), 5);
        case 98:
            return tokenRow(Clamp32(static_cast<int64_t>(detail) - 1), 0);
        case 99:
            return tokenRow(Clamp32(static_cast<int64_t>(detail) - 1), 3);
        case 100:
            return tokenRow(Clamp32(static_cast<int64_t>(detail) - 1), 4);
        default:
            break;
    }
    if (type >= 101) {
        // From 101 on, the type itself encodes the hero: 108 is hero 7. The frame follows the
        // hero's grade, with grades 3, 4, 5 and 6 taking frames 0, 3, 4 and 5.
        const int32_t hero = type - 101;
        const int32_t grade = HeroGrade(hero);
        std::optional<int32_t> frame;
        if (grade == 3) frame = 0;
        if (grade == 4) frame = 3;
        if (grade == 5) frame = 4;
        if (grade == 6) frame = 5;
        tokenRow(hero, frame);
    }
}

// ---- hero figure and closing ----

void Notice_Reward_Manager::Show_Spine(int32_t spine_index, int32_t skin_index, bool is_left) {
    // Set even if no pose is found below, because spine_obj is switched on at the end regardless
    // and the next opening must know to hide it.
    is_spine_obj = true;
    const DataManager* data = DataManager::instance;
    if (data) {
        const std::vector<HeroSpinePosInfo>& list =
            skin_index >= 0 ? data->heroSkinSpinePosInfos : data->heroSpinePosInfos;
        // A skin index of 0 or more is used both to choose the skin list and as the position in
        // it, and spine_index is then ignored. With (7, -1) the entry is heroSpinePosInfos[7]. An
        // index outside the list leaves the figure's data and placement unchanged.
        const int32_t at = skin_index >= 0 ? skin_index : spine_index;
        if (at >= 0 && static_cast<size_t>(at) < list.size()) {
            heroSpinPosInfo = list[static_cast<size_t>(at)];
            if (hero_spine) {
                hero_spine->skeletonDataAsset = heroSpinPosInfo.spinData;
                engine::Transform* figure = hero_spine->gameObject()->transform();
                figure->SetLocalPosition(
                    engine::Vector3(heroSpinPosInfo.localPos.x, heroSpinPosInfo.localPos.y, 0.0f));
                figure->SetLocalScale(heroSpinPosInfo.localScale);
                if (auto* rect = hero_spine->gameObject()->GetComponent<engine::RectTransform>()) {
                    rect->SetSizeDelta(heroSpinPosInfo.sizeDelta);
                }
                // Comes after the new skeleton asset has been assigned, so that it works on this
                // hero's data and not on the previous figure's.
                hero_spine->Initialize(true);
            }
        }
    }
    if (spine_mask_rt) {
        spine_mask_rt->SetAnchoredPosition(is_left ? engine::Vector2(-323.0f, -270.0f)
                                                   : engine::Vector2(265.0f, -270.0f));
    }
    if (spine_obj) spine_obj->SetActive(true);
}

void Notice_Reward_Manager::CloseRewardPanel() {
    if (notice_reward_panel) notice_reward_panel->FastClose();
    // The panel has been closed by now in every case. The tutorial goes on only if the stored
    // "ClickTutorial7" value is 0, which is also the default for a missing key, and isTutorial has
    // been set on this popup.
    if (engine::PlayerPrefs::GetInt("ClickTutorial7", 0) != 0 || !isTutorial) return;
    // Cleared before the tutorial starts, so another close does not start it again. The remaining
    // popups are closed first and step 7 is started last.
    isTutorial = false;
    if (PopupManager::instance) PopupManager::instance->CloseAllFast(true);
    LobbyScreenHooks::startClickTutorial(7);
}
