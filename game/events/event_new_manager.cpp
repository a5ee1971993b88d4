/*
 * Runs the attendance board: one row of slots for the first kNewDays days, a follow-up row after
 * them, and the reward panels for both. A fixed table maps a day to its pictures, labels and
 * amounts. InitBoard derives the whole board from two counters in the player's record,
 * attend_clear and attend_condition. When a claim is answered, Show_Reward or Show_Reward_Attend
 * updates the row and passes the day to ShowAndCredit, which draws it and pays it into the local
 * record. Both expect attend_clear to include the claimed day already, while ShowDayReward draws
 * the same cells without paying.
 */
#include "game/events/event_new_manager.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/instance_slot.h"
#include "engine/math/vector3.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/sound/sound_manager.h"

Event_New_Manager* Event_New_Manager::instance = nullptr;

namespace {

using Picture = Event_New_Manager::Picture;
using DayReward = Event_New_Manager::DayReward;

// Index into the server's flag list; when that flag is set, InitBoard leaves the follow-up row
// out.
constexpr int32_t kHiddenFlag = 8;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

// A missing server account, a negative index or a list too short for the index all read as false,
// so a feature behind a flag stays off until its flag is really there.
bool Flag(int32_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return false;
    const std::vector<bool>& flags = server->serverFlags;
    return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)];
}

// The count is only the label on the cells, while the amount is what gets paid per scroll kind, so
// the two must be changed together. Day 2 shows three cells marked "x50" and pays 50 scrolls each
// of kinds 1, 2 and 3.
DayReward Scrolls(std::vector<Picture> pictures, const char* count, std::vector<int32_t> kinds,
                  int32_t amount) {
    DayReward reward;
    for (Picture p : pictures) reward.cells.push_back({p, count});
    reward.scrollKinds = std::move(kinds);
    reward.scrollAmount = amount;
    return reward;
}

// One cell and up to four currency amounts, where 0 means none of that currency. The scroll kinds
// stay empty, so such a day changes no scrolls.
DayReward Single(Picture picture, const char* count, int32_t gold, int32_t ruby, int32_t goldKeys,
                 int32_t rubyKeys) {
    DayReward reward;
    reward.cells.push_back({picture, count});
    reward.gold = gold;
    reward.ruby = ruby;
    reward.goldKeys = goldKeys;
    reward.rubyKeys = rubyKeys;
    return reward;
}

// These lists set the order of the cells. The scroll kinds are written separately in BuildRewards,
// so a picture added here also needs its kind there.
const std::vector<Picture> kWeapons = {Picture::Sword, Picture::Bow, Picture::Magic};
const std::vector<Picture> kArmour = {Picture::Armor, Picture::Ring, Picture::Bracelet, Picture::Earring,
                                      Picture::Necklace};
const std::vector<Picture> kSkills = {Picture::SkillSword, Picture::SkillBow, Picture::SkillMagic};

std::map<int32_t, DayReward> BuildRewards() {
    std::map<int32_t, DayReward> days;
    days[1] = Single(Picture::Ruby, "500", 0, 500, 0, 0);
    days[2] = Scrolls(kWeapons, "x50", {1, 2, 3}, 50);
    days[3] = Single(Picture::Gold, "50000", 50000, 0, 0, 0);
    days[4] = Scrolls(kArmour, "x50", {4, 5, 6, 7, 8}, 50);
    days[5] = Single(Picture::GoldKey, "x5", 0, 0, 5, 0);
    days[6] = Scrolls({Picture::Hero}, "x50", {0}, 50);
    days[7] = Single(Picture::Ruby, "1000", 0, 1000, 0, 0);
    days[8] = Single(Picture::Gold, "100000", 100000, 0, 0, 0);
    days[9] = Scrolls(kWeapons, "x100", {1, 2, 3}, 100);
    days[10] = Single(Picture::Ruby, "1500", 0, 1500, 0, 0);
    days[11] = Scrolls(kArmour, "x100", {4, 5, 6, 7, 8}, 100);
    days[12] = Single(Picture::RubyKey, "x3", 0, 0, 0, 3);
    days[13] = Scrolls({Picture::Hero}, "x100", {0}, 100);
    days[14] = Scrolls(kSkills, "x10", {9, 10, 11}, 10);
    days[15] = Single(Picture::Gold, "10000", 10000, 0, 0, 0);
    days[16] = Single(Picture::GoldKey, "x3", 0, 0, 3, 0);
    days[17] = Scrolls(kWeapons, "x10", {1, 2, 3}, 10);
    days[18] = Single(Picture::Ruby, "100", 0, 100, 0, 0);
    days[19] = Scrolls({Picture::Hero}, "x20", {0}, 20);
    days[20] = Scrolls(kArmour, "x10", {4, 5, 6, 7, 8}, 10);
    // The last day mixes three currencies with a label for each, which neither helper can build,
    // so it is filled by hand.
    DayReward last;
    last.cells = {{Picture::Gold, "50000"}, {Picture::Ruby, "100"}, {Picture::RubyKey, "x1"}};
    last.gold = 50000;
    last.ruby = 100;
    last.rubyKeys = 1;
    days[21] = last;
    return days;
}

}  // namespace

// The table is built on the first call and kept until the program ends, so the returned pointer
// stays valid. A day outside 1 to 21 gives null, which callers must check.
const DayReward* Event_New_Manager::RewardOf(int32_t day) {
    static const std::map<int32_t, DayReward> kRewards = BuildRewards();
    const auto found = kRewards.find(day);
    return found == kRewards.end() ? nullptr : &found->second;
}

void Event_New_Manager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    const DataManager* data = DataManager::instance;
    if (!data || !upperImage) return;
    const std::string& lang = data->csv_Lang;
    // Any other language gives -1, and the picture already set on the image stays.
    const int32_t pick = lang == "KR" ? 0 : lang == "JP" ? 1 : lang == "EN" ? 2 : -1;
    if (pick >= 0 && upperSprites[static_cast<size_t>(pick)])
        upperImage->sprite = upperSprites[static_cast<size_t>(pick)];
}

void Event_New_Manager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void Event_New_Manager::Start() {
    InitBoard();
}

// Rows are zero-based, so attend_clear is both the number of claimed days and the index of the
// next row to claim. With c = 2 and d = 3, rows 0 and 1 are marked as claimed and row 2 becomes
// ready; with c = 3 and d = 3 nothing is left to claim.
void Event_New_Manager::InitBoard() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int32_t c = player->Record().attend_clear;
    const int32_t d = player->Record().attend_condition;
    if (d <= kNewDays) {
        Show(icon_event_new, true);
        Show(icon_attend, false);
        if (day_text) day_text->text = std::to_string(d);
        for (int32_t r = 0; r < kNewDays; ++r) {
            if (r < c && event_slots[r]) {
                event_slots[r]->Init(true);
                event_slots[r]->Set_Ready(false);
            }
            // Every button is switched off first, so the single one enabled after the loop is the
            // only one that can be pressed.
            Interactable(eventNewButtons[r], false);
        }
        // The upper bound keeps c inside the row once all the first days are claimed.
        if (c >= 0 && c < d && c <= kNewDays - 1) {
            if (event_slots[c]) event_slots[c]->Set_Ready(true);
            Show(redHighlightImage, true);
            Interactable(eventNewButtons[c], true);
        }
        return;
    }
    Show(icon_event_new, false);
    if (Flag(kHiddenFlag)) {
        Show(icon_attend, false);
        if (icon_event_ice)
            icon_event_ice->transform()->SetLocalPosition(engine::Vector3(-425.0f, -618.0f, 0.0f));
        return;
    }
    Show(icon_attend, true);
    // Days claimed in the follow-up row. It is negative while first days are still unclaimed, and
    // then no row here is marked or made ready. With c = kNewDays + 2 and d = kNewDays + 3, n is
    // 2: rows 0 and 1 are claimed and row 2 is ready.
    const int32_t n = c - kNewDays;
    for (int32_t r = 0; r < kFollowDays; ++r) {
        if (r < std::min(n, kFollowDays) && attend_slots[r]) {
            attend_slots[r]->Init_Attend(true);
            attend_slots[r]->Set_Ready_Attend(false);
        }
        Interactable(attend_Buttons[r], false);
    }
    if (n >= 0 && n <= kFollowDays - 1 && d - kNewDays > n) {
        if (attend_slots[n]) attend_slots[n]->Set_Ready_Attend(true);
        Show(attend_redHighlightImage, true);
        Interactable(attend_Buttons[n], true);
    }
}

const Event_New_Manager::DayReward* Event_New_Manager::FillReward(
    int32_t day, std::array<engine::Ref<engine::GameObject>, kCells>& lists,
    std::array<engine::Ref<engine::Image>, kCells>& pictures,
    std::array<engine::Ref<engine::Text>, kCells>& counts) {
    // An earlier day may have used more cells, so the extra ones are hidden before filling. Cell 0
    // is left alone because every day in the table has at least one picture.
    for (int32_t cell = 1; cell < kCells; ++cell) Show(lists[cell], false);
    const DayReward* reward = RewardOf(day);
    if (!reward) return nullptr;
    // Pictures beyond kCells are not drawn, but the payment does not depend on the cells.
    for (size_t cell = 0; cell < reward->cells.size() && cell < static_cast<size_t>(kCells); ++cell) {
        Show(lists[cell], true);
        if (pictures[cell]) pictures[cell]->sprite = PictureSprite(reward->cells[cell].picture);
        if (counts[cell]) counts[cell]->text = reward->cells[cell].count;
    }
    return reward;
}

void Event_New_Manager::ShowDayReward(int32_t day, bool followUp) {
    if (followUp) {
        FillReward(day, attend_reward_lists, attend_reward_images, attend_reward_counts);
        if (attend_reward_panel) attend_reward_panel->Open();
    } else {
        FillReward(day, reward_lists, reward_images, reward_counts);
        if (reward_panel) reward_panel->Open();
    }
}

// Draws first and pays second, so a repeated answer still fills the panel. An unknown day leaves
// before it is recorded as credited.
void Event_New_Manager::ShowAndCredit(int32_t day, std::array<engine::Ref<engine::GameObject>, kCells>& lists,
                                      std::array<engine::Ref<engine::Image>, kCells>& pictures,
                                      std::array<engine::Ref<engine::Text>, kCells>& counts) {
    const DayReward* reward = FillReward(day, lists, pictures, counts);
    if (!reward) return;
    // A day is credited once: an answer that comes again for a day already paid only shows it.
    if (!creditedDays.insert(day).second) return;
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (reward->ruby != 0) player->UpdateRuby(reward->ruby, true);
    if (reward->gold != 0) player->UpdateUserGold(reward->gold, true);
    player->AddCount(PlayerInfo::Count::GoldKeys, reward->goldKeys);
    player->AddCount(PlayerInfo::Count::RubyKeys, reward->rubyKeys);
    // The scroll changes are gathered and handed over in one call. Day 4 gives five entries of 50,
    // for kinds 4 to 8.
    std::vector<PlayerInfo::ScrollChange> scrolls;
    for (const int32_t kind : reward->scrollKinds) scrolls.push_back({kind, reward->scrollAmount});
    player->ChangeScrolls(scrolls);
    // The refreshes come after the record has changed, and only for the kinds of reward this day
    // holds.
    if (!reward->scrollKinds.empty()) RefreshHooks::initUserScroll();
    if (reward->goldKeys != 0 || reward->rubyKeys != 0) RefreshHooks::initShopBox();
}

void Event_New_Manager::Show_Reward(int32_t day) {
    if (SoundManager::instance) SoundManager::instance->PlayDailyMissionAchieve();
    Show(redHighlightImage, false);
    const PlayerInfo* player = PlayerInfo::instance;
    // attend_clear already counts this claim, so the claimed row is one below it: a value of 3
    // means row 2. Without a player the row is -1 and no button is touched.
    const int32_t row = player ? player->Record().attend_clear - 1 : -1;
    if (row >= 0 && row < kNewDays) Interactable(eventNewButtons[row], false);
    ShowAndCredit(day, reward_lists, reward_images, reward_counts);
    if (reward_panel) reward_panel->Open();
    // If more days are open, the next row is made ready at once, without another InitBoard. With
    // attend_clear 3 and attend_condition 5, that is row 3.
    if (player && player->Record().attend_clear < player->Record().attend_condition &&
        player->Record().attend_clear <= kNewDays - 1) {
        const int32_t next = player->Record().attend_clear;
        if (event_slots[next]) event_slots[next]->Set_Ready(true);
        Show(redHighlightImage, true);
        Interactable(eventNewButtons[next], true);
    }
}

void Event_New_Manager::Show_Reward_Attend(int32_t day) {
    if (SoundManager::instance) SoundManager::instance->PlayDailyMissionAchieve();
    Show(attend_redHighlightImage, false);
    const PlayerInfo* player = PlayerInfo::instance;
    // The same step back by one, shifted past the first days: attend_clear of kNewDays + 1 gives
    // row 0.
    const int32_t row = player ? player->Record().attend_clear - kNewDays - 1 : -1;
    if (row >= 0 && row < kFollowDays) Interactable(attend_Buttons[row], false);
    ShowAndCredit(day, attend_reward_lists, attend_reward_images, attend_reward_counts);
    if (attend_reward_panel) attend_reward_panel->Open();
}

std::shared_ptr<engine::Sprite>& Event_New_Manager::PictureSprite(Picture picture) {
    switch (picture) {
        case Picture::Gold:
            return image_gold;
        case Picture::Ruby:
            return image_ruby;
        case Picture::GoldKey:
            return image_goldkey;
        case Picture::RubyKey:
            return image_rubykey;
        case Picture::Hero:
            return image_hero;
        case Picture::Sword:
            return image_sword;
        case Picture::Bow:
            return image_bow;
        case Picture::Magic:
            return image_magic;
        case Picture::Armor:
            return image_armor;
        case Picture::Ring:
            return image_ring;
        case Picture::Bracelet:
            return image_bracelet;
        case Picture::Earring:
            return image_earring;
        case Picture::Necklace:
            return image_necklace;
        case Picture::SkillSword:
            return image_skill_sword;
        case Picture::SkillBow:
            return image_skill_bow;
        // Leaves the switch for the final return, which also gives the function a result for a
        // value outside the enum.
        case Picture::SkillMagic:
            break;
    }
    return image_skill_magic;
}
