#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

// The guild screens. They work on sample records held in memory only: nothing is sent to the backend
// or stored, and nothing else in the game opens them.

// A guild record.
struct Guild_Test_SeverData {
    int32_t guild_index = 0;
    std::string guild_name;
    int32_t guild_level = 1;
    std::string guild_leader;
    std::string guild_introduce;
    std::string guild_notice;
    int32_t guild_member = 0;
    int32_t guild_rank = 0;
    bool isApproval = false;  // joining needs the leader's approval
    int32_t apply_day = 0;    // days since the player applied
    int32_t guild_mark = 0;
    int32_t guild_mark_color = 0;
    int32_t guild_flag = 0;
    int32_t guild_flag_color = 0;
};

// A member record; `position` 0 member, 1 officer, 2 leader.
struct User_Test_SeverData {
    int32_t user_index = 0;
    std::string user_name;
    int32_t user_level = 1;
    int32_t contribution = 0;
    int32_t position = 0;
    int32_t list_index = 0;
};

class Guild_Create_Manager;
class Guild_Find_Manager;
class Guild_Mark_Manager;
class Guild_MyGuild_Manager;

// The root of the guild screens: the own-guild panel when the player is in a guild, else the choice
// between creating and finding one; the guild list.
class Guild_Warp_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kColors = 8;

    bool isGuildJoin = false;
    engine::Ref<engine::GameObject> myguild_panel, choice_panel;
    engine::Ref<Guild_Create_Manager> create_manager;
    engine::Ref<Guild_Find_Manager> find_manager;
    engine::Ref<Guild_MyGuild_Manager> myguild_manager;
    std::vector<Guild_Test_SeverData> guild_list;
    // The player's guild number while `isGuildJoin` (0 none).
    int32_t my_guild_index = 0;

    void Open_Guild();
    void Open_Create();
    void Open_Find();
    // Joins `guild_index` and opens the own-guild panel.
    void Enter_Guild(int32_t guild_index);
    void Leave_Guild();
    // Replaces the record of the same number; false when there is none.
    bool Replace_Guild(const Guild_Test_SeverData& record);
    Guild_Test_SeverData* Find_Guild(int32_t guild_index);
    // Colours 0 to 7 of the marks and flags; black for any other number.
    static engine::Color Color_Of(int32_t color);
};

// The mark and flag picker: one mark and one flag image, each tinted with one of the eight colours, the
// selected choices outlined.
class Guild_Mark_Manager : public engine::Behaviour {
public:
    engine::Ref<engine::Image> mark_image, flag_image;
    std::vector<engine::Ref<engine::GameObject>> mark_outlines, mark_color_outlines, flag_outlines,
        flag_color_outlines;
    int32_t mark = 0, mark_color = 0, flag = 0, flag_color = 0;

    void Select_Mark(int32_t index);
    void Select_Mark_Color(int32_t color);
    void Select_Flag(int32_t index);
    void Select_Flag_Color(int32_t color);
    void Refresh();
};

// Creating a guild, or editing the player's own.
class Guild_Create_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kCreateCost = 10000;

    engine::Ref<Guild_Warp_Manager> warp_manager;
    engine::Ref<Guild_Mark_Manager> mark_manager;
    engine::Ref<engine::Text> approval_text, free_text;
    std::string guild_name, guild_introduce, guild_notice;
    bool isApproval = true;
    // The screens' own counter the creation is paid from.
    int32_t test_gold = kCreateCost;
    // Editing the own guild instead of creating one.
    bool isEdit = false;

    void Open_Create();
    void Open_Edit();
    void Select_Join_Mode(bool approval);
    // Creates (or, when editing, updates) the guild; false without a name or, creating, with too little
    // on the counter.
    bool Create_Guild();
};

// One row of the guild list, also the guild information box.
class Guild_Data_Slot : public engine::Behaviour {
public:
    engine::Ref<Guild_Find_Manager> find_manager;
    engine::Ref<engine::Text> name_text, level_text, leader_text, member_text, introduce_text, state_text;
    engine::Ref<engine::Image> mark_image, flag_image;
    engine::Ref<engine::GameObject> join_btn, cancel_btn;
    Guild_Test_SeverData data;

    void Init_Slot(const Guild_Test_SeverData& record, bool applied);
    void Click_Join();
    void Click_Cancel();
};

// The guild finder: ten guilds a page, the guilds applied to on a second page.
class Guild_Find_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kRows = 10;
    static constexpr int32_t kMaxPages = 10;

    engine::Ref<Guild_Warp_Manager> warp_manager;
    std::array<engine::Ref<Guild_Data_Slot>, kRows> slots;
    engine::Ref<engine::GameObject> next_btn, previous_btn;
    engine::Ref<engine::Text> page_text;
    int32_t page = 1;
    // 0 the guild list, 1 the guilds applied to.
    int32_t tab = 0;
    std::vector<int32_t> applied;

    void Open_Find();
    void Open_Tab(int32_t tab);
    void Next_Page();
    void Previous_Page();
    // A free guild is joined at once; an approval guild is applied to once.
    void Join_Guild(int32_t guild_index);
    void Cancel_Apply(int32_t guild_index);
    int32_t PageCount() const;

private:
    void Show_Page();
};

// One member or applicant row.
class Guild_User_Slot : public engine::Behaviour {
public:
    engine::Ref<Guild_MyGuild_Manager> myguild_manager;
    engine::Ref<engine::Text> name_text, level_text, position_text, contribution_text;
    engine::Ref<engine::Button> ban_btn, promote_btn, accept_btn, refuse_btn;
    User_Test_SeverData data;
    bool isApplicant = false;

    void Init_Slot(const User_Test_SeverData& record, bool applicant, int32_t my_position);
};

// The own-guild panel.
class Guild_MyGuild_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kMaxMembers = 30;
    static constexpr int32_t kTabs = 4;
    static constexpr float kExperience = 0.7f;

    engine::Ref<Guild_Warp_Manager> warp_manager;
    engine::Ref<engine::Image> mark_image, flag_image;
    engine::Ref<engine::Text> level_text, name_text, leader_text, rank_text, notice_text, member_text;
    engine::Ref<engine::Slider> exp_bar;
    std::array<engine::Ref<engine::GameObject>, kTabs> tab_panels, tab_new_marks;
    std::vector<engine::Ref<Guild_User_Slot>> member_slots, applicant_slots;
    engine::Ref<engine::Button> change_btn, attendance_btn;
    std::vector<User_Test_SeverData> members, applicants;
    // The player's position in the guild (2 leader).
    int32_t my_position = 0;
    bool isAttended = false;
    int32_t tab = 0;

    void Open_MyGuild();
    void Open_Tab(int32_t tab);
    void Click_Attendance();
    void Click_Leave();
    // The sample members and applicant the panel shows.
    static std::vector<User_Test_SeverData> SampleMembers();
    static std::vector<User_Test_SeverData> SampleApplicants();
};
