/*
 * Runs the guild screens on sample data held in memory. Guild_Warp_Manager owns the guild list and
 * the player's membership, and the find, create and own-guild screens reach both through their
 * warp_manager. Joining and creating end in Enter_Guild and leaving in Leave_Guild; both set the
 * membership first and then reopen the root, which picks the panel to show. Records are found by
 * guild_index and handed out as pointers into the list, so such a pointer must not be kept while a
 * guild is added.
 */
#include "game/social/guild_screens.h"

#include <algorithm>
#include <string>

#include "game/account/record/player_info.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/social/ranking_rows.h"

using ranking_rows::Show;

namespace {
constexpr int32_t kSampleGuilds = 23;
constexpr int32_t kNewGuildRank = 99999;
// Positions compared by the member rows: 2 leads, 1 is an officer and 0 is an ordinary member.
constexpr int32_t kLeader = 2;
constexpr int32_t kOfficer = 1;

// Splits 0xRRGGBB into channels from 0 to 1 with full opacity: 0xCA3737 has red 202 / 255, about
// 0.79, and green and blue 55 / 255, about 0.22.
engine::Color Hex(uint32_t rgb) {
    return engine::Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void Usable(const engine::Ref<engine::Button>& button, bool usable) {
    if (button) button->interactable = usable;
}

std::vector<Guild_Test_SeverData> SampleGuilds() {
    std::vector<Guild_Test_SeverData> guilds;
    // Guild numbers start at 1, which leaves 0 to mean no guild. The remainders vary the records:
    // guild 6 gets level 2, 11 members, joining by approval, mark 2 and flag 0.
    for (int32_t i = 1; i <= kSampleGuilds; ++i) {
        Guild_Test_SeverData g;
        g.guild_index = i;
        g.guild_name = "Guild " + std::to_string(i);
        g.guild_level = 1 + i % 5;
        g.guild_leader = "Leader " + std::to_string(i);
        g.guild_introduce = "Welcome";
        g.guild_member = 5 + i % 20;
        g.guild_rank = i;
        g.isApproval = i % 2 == 0;
        g.guild_mark = i % 4;
        g.guild_mark_color = i % Guild_Warp_Manager::kColors;
        g.guild_flag = i % 3;
        g.guild_flag_color = (i + 3) % Guild_Warp_Manager::kColors;
        guilds.push_back(g);
    }
    return guilds;
}
}  // namespace

// ---- the root ----

engine::Color Guild_Warp_Manager::Color_Of(int32_t color) {
    static const uint32_t kColorsRgb[kColors] = {0xCA3737, 0xCA8637, 0xE2861F, 0xE0D62E,
                                                 0x8DE21F, 0x1FE22E, 0x1F51E2, 0x7D1FE2};
    // A colour number outside the table gives opaque black, so callers may pass a stored number
    // without checking it.
    if (color < 0 || color >= kColors) return engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    return Hex(kColorsRgb[color]);
}

void Guild_Warp_Manager::Open_Guild() {
    if (guild_list.empty()) guild_list = SampleGuilds();
    // Exactly one of the two panels is shown, chosen by the membership. The own-guild screen is
    // filled only for a member.
    Show(myguild_panel, isGuildJoin);
    Show(choice_panel, !isGuildJoin);
    if (isGuildJoin && myguild_manager) myguild_manager->Open_MyGuild();
}

void Guild_Warp_Manager::Open_Create() {
    if (create_manager) create_manager->Open_Create();
}

void Guild_Warp_Manager::Open_Find() {
    // The same filling as in Open_Guild, so the search has guilds to list even if the root was not
    // opened before.
    if (guild_list.empty()) guild_list = SampleGuilds();
    if (find_manager) find_manager->Open_Find();
}

// The guild must already be in guild_list, because Open_Guild leads to Open_MyGuild, which looks
// the record up by my_guild_index.
void Guild_Warp_Manager::Enter_Guild(int32_t guild_index) {
    isGuildJoin = true;
    my_guild_index = guild_index;
    Open_Guild();
}

void Guild_Warp_Manager::Leave_Guild() {
    isGuildJoin = false;
    // No guild gets number 0, so a lookup of the own guild finds nothing from here on.
    my_guild_index = 0;
    Open_Guild();
}

// Overwrites the record in place, so the list keeps its order and length. An unknown guild_index
// changes nothing and returns false.
bool Guild_Warp_Manager::Replace_Guild(const Guild_Test_SeverData& record) {
    Guild_Test_SeverData* held = Find_Guild(record.guild_index);
    if (!held) return false;
    *held = record;
    return true;
}

// Returns a pointer into the vector, or null for an unknown number. Changes made through it go
// straight into the list, but adding a guild may move the records and leave it dangling.
Guild_Test_SeverData* Guild_Warp_Manager::Find_Guild(int32_t guild_index) {
    for (Guild_Test_SeverData& g : guild_list)
        if (g.guild_index == guild_index) return &g;
    return nullptr;
}

// ---- marks and flags ----

void Guild_Mark_Manager::Select_Mark(int32_t index) {
    // Like the other three selections, this stores the number as given and redraws; a number with
    // no matching cell simply leaves that row without an outline.
    mark = index;
    Refresh();
}
void Guild_Mark_Manager::Select_Mark_Color(int32_t color) {
    mark_color = color;
    Refresh();
}
void Guild_Mark_Manager::Select_Flag(int32_t index) {
    flag = index;
    Refresh();
}
void Guild_Mark_Manager::Select_Flag_Color(int32_t color) {
    flag_color = color;
    Refresh();
}

void Guild_Mark_Manager::Refresh() {
    if (mark_image) mark_image->color = Guild_Warp_Manager::Color_Of(mark_color);
    if (flag_image) flag_image->color = Guild_Warp_Manager::Color_Of(flag_color);
    // Lights the cell whose position equals the chosen number and turns off the others, so each
    // row shows one choice at most.
    const auto outline = [](const std::vector<engine::Ref<engine::GameObject>>& cells, int32_t chosen) {
        for (size_t i = 0; i < cells.size(); ++i) Show(cells[i], static_cast<int32_t>(i) == chosen);
    };
    outline(mark_outlines, mark);
    outline(mark_color_outlines, mark_color);
    outline(flag_outlines, flag);
    outline(flag_color_outlines, flag_color);
}

// ---- creating ----

void Guild_Create_Manager::Open_Create() {
    isEdit = false;
    guild_name.clear();
    guild_introduce.clear();
    guild_notice.clear();
    Select_Join_Mode(true);
    if (mark_manager) mark_manager->Refresh();
}

void Guild_Create_Manager::Open_Edit() {
    // Called first because it empties the form and sets isEdit to false; the flag and the guild's
    // own values have to follow it.
    Open_Create();
    isEdit = true;
    Guild_Test_SeverData* own =
        warp_manager ? warp_manager->Find_Guild(warp_manager->my_guild_index) : nullptr;
    // Without an own guild the form stays blank, and Create_Guild will return false when it fails
    // to find the record.
    if (!own) return;
    guild_name = own->guild_name;
    guild_introduce = own->guild_introduce;
    guild_notice = own->guild_notice;
    Select_Join_Mode(own->isApproval);
    if (mark_manager) {
        // Written directly instead of through the Select methods, so that the picture is redrawn
        // once, not four times.
        mark_manager->mark = own->guild_mark;
        mark_manager->mark_color = own->guild_mark_color;
        mark_manager->flag = own->guild_flag;
        mark_manager->flag_color = own->guild_flag_color;
        mark_manager->Refresh();
    }
}

// Stores the choice and shows it by colour: the chosen label is white and the other half grey.
void Guild_Create_Manager::Select_Join_Mode(bool approval) {
    isApproval = approval;
    const engine::Color on(1.0f, 1.0f, 1.0f, 1.0f);
    const engine::Color off(0.5f, 0.5f, 0.5f, 1.0f);
    if (approval_text) approval_text->color = approval ? on : off;
    if (free_text) free_text->color = approval ? off : on;
}

// Serves both forms: with isEdit set it rewrites the own guild, otherwise it founds a new one.
// Every check comes before the first change, so a false result leaves the gold and the list as
// they were.
bool Guild_Create_Manager::Create_Guild() {
    Guild_Warp_Manager* warp = warp_manager.get();
    if (!warp) return false;
    // A guild needs a name.
    if (guild_name.empty()) return false;
    Guild_Test_SeverData record;
    if (isEdit) {
        const Guild_Test_SeverData* own = warp->Find_Guild(warp->my_guild_index);
        if (!own) return false;
        // Starting from a copy keeps what the form does not cover, such as the level, leader,
        // member count and rank.
        record = *own;
    } else {
        if (test_gold < kCreateCost) return false;
        int32_t next = 1;
        // One more than the highest number in use: guilds 1 to 23 give 24, and an empty list gives
        // 1.
        for (const Guild_Test_SeverData& g : warp->guild_list) next = std::max(next, g.guild_index + 1);
        record.guild_index = next;
        const PlayerInfo* player = PlayerInfo::instance;
        record.guild_leader = player ? player->Record().userNickname : std::string();
        record.guild_member = 1;
        record.guild_rank = kNewGuildRank;
    }
    record.guild_name = guild_name;
    record.guild_introduce = guild_introduce;
    record.guild_notice = guild_notice;
    record.isApproval = isApproval;
    if (mark_manager) {
        record.guild_mark = mark_manager->mark;
        record.guild_mark_color = mark_manager->mark_color;
        record.guild_flag = mark_manager->flag;
        record.guild_flag_color = mark_manager->flag_color;
    }
    if (isEdit) {
        warp->Replace_Guild(record);
    } else {
        // The gold is taken only here, together with adding the guild, after the cost was checked
        // above.
        test_gold -= kCreateCost;
        warp->guild_list.push_back(record);
        // Set before Enter_Guild, because opening the own-guild screen passes this position to
        // every row to decide which buttons work.
        if (warp->myguild_manager) warp->myguild_manager->my_position = kLeader;
    }
    // Comes last, since it looks up the record just stored.
    warp->Enter_Guild(record.guild_index);
    return true;
}

// ---- the guild list ----

void Guild_Data_Slot::Init_Slot(const Guild_Test_SeverData& record, bool applied) {
    // Keeps a copy, so the buttons can still name their guild after the page that filled this row
    // was built.
    data = record;
    SetText(name_text, EscapeRichText(record.guild_name));
    SetText(level_text, "Lv. " + std::to_string(record.guild_level));
    SetText(leader_text, EscapeRichText(record.guild_leader));
    SetText(member_text,
            std::to_string(record.guild_member) + "/" + std::to_string(Guild_MyGuild_Manager::kMaxMembers));
    SetText(introduce_text, EscapeRichText(record.guild_introduce));
    SetText(state_text, applied ? std::to_string(record.apply_day) : std::string());
    if (mark_image) mark_image->color = Guild_Warp_Manager::Color_Of(record.guild_mark_color);
    if (flag_image) flag_image->color = Guild_Warp_Manager::Color_Of(record.guild_flag_color);
    // A row offers either joining or cancelling, never both.
    Show(join_btn, !applied);
    Show(cancel_btn, applied);
}

void Guild_Data_Slot::Click_Join() {
    if (find_manager) find_manager->Join_Guild(data.guild_index);
}

void Guild_Data_Slot::Click_Cancel() {
    if (find_manager) find_manager->Cancel_Apply(data.guild_index);
}

int32_t Guild_Find_Manager::PageCount() const {
    const int32_t guilds = warp_manager ? static_cast<int32_t>(warp_manager->guild_list.size()) : 0;
    // Rounds up, so a partly filled last page counts: 23 guilds at, say, 5 rows would be 27 / 5 =
    // 5 pages. The result is at least 1, even with no guilds, and at most kMaxPages.
    return std::clamp((guilds + kRows - 1) / kRows, 1, kMaxPages);
}

void Guild_Find_Manager::Open_Find() {
    page = 1;
    Open_Tab(0);
}

void Guild_Find_Manager::Open_Tab(int32_t which) {
    // Any other tab number is ignored and the current tab stays.
    if (which != 0 && which != 1) return;
    tab = which;
    Show_Page();
}

void Guild_Find_Manager::Next_Page() {
    if (page >= PageCount()) return;
    ++page;
    Show_Page();
}

void Guild_Find_Manager::Previous_Page() {
    if (page <= 1) return;
    --page;
    Show_Page();
}

// Collects the records for the current tab and then fills the rows from them. The pointers are
// used only within this call, and each row takes its own copy.
void Guild_Find_Manager::Show_Page() {
    std::vector<const Guild_Test_SeverData*> shown;
    if (warp_manager) {
        if (tab == 0) {
            const auto& list = warp_manager->guild_list;
            // Page 1 starts at record 0 and each further page kRows later; the loop ends at the
            // end of the list or when the rows are full.
            for (size_t i = static_cast<size_t>((page - 1) * kRows); i < list.size() && shown.size() < kRows;
                 ++i)
                shown.push_back(&list[i]);
        } else {
            // Applications are stored as guild numbers, so each is looked up again, and one whose
            // guild is not found is skipped. They are cut to one page.
            for (int32_t index : applied)
                if (const Guild_Test_SeverData* g = warp_manager->Find_Guild(index))
                    if (shown.size() < kRows) shown.push_back(g);
        }
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        // Rows left over are hidden, since they may still hold a guild from the page before.
        slots[i]->gameObject()->SetActive(i < shown.size());
        if (i < shown.size()) slots[i]->Init_Slot(*shown[i], tab == 1);
    }
    // Only the guild list has pages, so both arrows are hidden on the applications tab.
    const bool paged = tab == 0;
    Show(previous_btn, paged && page > 1);
    Show(next_btn, paged && page < PageCount());
    SetText(page_text, std::to_string(page) + "/" + std::to_string(kMaxPages));
}

void Guild_Find_Manager::Join_Guild(int32_t guild_index) {
    Guild_Test_SeverData* guild = warp_manager ? warp_manager->Find_Guild(guild_index) : nullptr;
    if (!guild) return;
    // A guild that needs no approval takes the player at once. The count is raised before
    // Enter_Guild so that the own-guild screen shows the new number.
    if (!guild->isApproval) {
        ++guild->guild_member;
        warp_manager->Enter_Guild(guild_index);
        return;
    }
    // Applying twice keeps a single entry, so the guild appears once on the applications tab.
    if (std::find(applied.begin(), applied.end(), guild_index) == applied.end())
        applied.push_back(guild_index);
    Show_Page();
}

void Guild_Find_Manager::Cancel_Apply(int32_t guild_index) {
    // A number that is not in the list removes nothing; the page is redrawn either way.
    applied.erase(std::remove(applied.begin(), applied.end(), guild_index), applied.end());
    Show_Page();
}

// ---- the own guild ----

void Guild_User_Slot::Init_Slot(const User_Test_SeverData& record, bool applicant, int32_t my_position) {
    // The position argument is that of the player looking at the list, while record.position
    // belongs to the person in the row.
    data = record;
    isApplicant = applicant;
    SetText(name_text, EscapeRichText(record.user_name));
    SetText(level_text, "Lv. " + std::to_string(record.user_level));
    SetText(position_text, applicant ? std::string() : std::to_string(record.position));
    // An applicant's row shows the days since the application in place of the contribution.
    SetText(contribution_text, std::to_string(record.contribution));
    const bool leader = my_position == kLeader;
    const bool staff = my_position == kLeader || my_position == kOfficer;
    // The buttons are made usable or not instead of being hidden. Banning and promoting are for
    // the leader and concern members; accepting and refusing are also open to officers and concern
    // applicants.
    Usable(ban_btn, !applicant && leader);
    Usable(promote_btn, !applicant && leader);
    Usable(accept_btn, applicant && staff);
    Usable(refuse_btn, applicant && staff);
}

std::vector<User_Test_SeverData> Guild_MyGuild_Manager::SampleMembers() {
    std::vector<User_Test_SeverData> list;
    for (int32_t i = 0; i < 10; ++i) {
        User_Test_SeverData m;
        m.user_index = 1000 + i;
        m.user_name = "Member " + std::to_string(i + 1);
        m.user_level = 10 + i;
        // Contribution falls down the list from 1000 to 100. Entry 0 is the leader, entries 1 and
        // 2 are officers with 900 and 800, and the others are ordinary members.
        m.contribution = 100 * (10 - i);
        m.position = i == 0 ? kLeader : (i < 3 ? kOfficer : 0);
        m.list_index = i;
        list.push_back(m);
    }
    return list;
}

std::vector<User_Test_SeverData> Guild_MyGuild_Manager::SampleApplicants() {
    User_Test_SeverData a;
    a.user_index = 2000;
    a.user_name = "Applicant";
    a.user_level = 5;
    a.contribution = 1;  // days since the application
    return {a};
}

void Guild_MyGuild_Manager::Open_MyGuild() {
    // Samples are made only for an empty list, so reopening the screen keeps the rows it already
    // has.
    if (members.empty()) members = SampleMembers();
    if (applicants.empty()) applicants = SampleApplicants();
    const Guild_Test_SeverData* own =
        warp_manager ? warp_manager->Find_Guild(warp_manager->my_guild_index) : nullptr;
    // Without a matching record the guild's labels keep their earlier text, while the rows and
    // buttons below are still refreshed.
    if (own) {
        if (mark_image) mark_image->color = Guild_Warp_Manager::Color_Of(own->guild_mark_color);
        if (flag_image) flag_image->color = Guild_Warp_Manager::Color_Of(own->guild_flag_color);
        SetText(level_text, "Lv. " + std::to_string(own->guild_level));
        SetText(name_text, EscapeRichText(own->guild_name));
        SetText(leader_text, EscapeRichText(own->guild_leader));
        SetText(rank_text, std::to_string(own->guild_rank));
        SetText(notice_text, EscapeRichText(own->guild_notice));
        SetText(member_text, std::to_string(own->guild_member) + "/" + std::to_string(kMaxMembers));
    }
    if (exp_bar) exp_bar->SetValueWithoutNotify(kExperience);
    // Goes through the rows, not the members: spare rows are hidden, and members beyond the last
    // row are not shown.
    for (size_t i = 0; i < member_slots.size(); ++i) {
        if (!member_slots[i]) continue;
        member_slots[i]->gameObject()->SetActive(i < members.size());
        if (i < members.size()) member_slots[i]->Init_Slot(members[i], false, my_position);
    }
    for (size_t i = 0; i < applicant_slots.size(); ++i) {
        if (!applicant_slots[i]) continue;
        applicant_slots[i]->gameObject()->SetActive(i < applicants.size());
        if (i < applicants.size()) applicant_slots[i]->Init_Slot(applicants[i], true, my_position);
    }
    Usable(change_btn, my_position == kLeader);
    // Follows isAttended, so the button stays off when the screen is opened again after attending.
    Usable(attendance_btn, !isAttended);
    Open_Tab(0);
}

void Guild_MyGuild_Manager::Open_Tab(int32_t which) {
    // The number indexes both tab arrays below, so anything outside them is turned away first.
    if (which < 0 || which >= kTabs) return;
    tab = which;
    for (int32_t k = 0; k < kTabs; ++k) Show(tab_panels[static_cast<size_t>(k)], k == which);
    // The approval, board and guest book tabs clear their new-mark when opened.
    if (which > 0) Show(tab_new_marks[static_cast<size_t>(which)], false);
}

void Guild_MyGuild_Manager::Click_Attendance() {
    // A second click does nothing, and nothing in these methods sets the flag back.
    if (isAttended) return;
    isAttended = true;
    Usable(attendance_btn, false);
}

void Guild_MyGuild_Manager::Click_Leave() {
    // The position is dropped before the root is reopened, so no leader or officer rights carry
    // over to the next guild.
    my_position = 0;
    if (warp_manager) warp_manager->Leave_Guild();
}
