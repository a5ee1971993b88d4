/*
 * Builds the mailbox list from the record's mails, opens one mail at a time in the detail view and
 * claims it from the backend. The first reward kind steers both the drawing of rewards and the
 * request that claims them. A tapped row hands itself and its mail to the detail view, which
 * remembers both for the claim. When the reply confirms it, the row is marked claimed and moves to
 * the end, a plain claim opens the reward popup, and the red mark is worked out again from the
 * record. A reload destroys the rows and builds them anew.
 */
#include "game/events/mail_manager.h"

#include <algorithm>

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/text/format.h"
#include "engine/text/string_util.h"
#include "game/account/backend/server_function.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_mail.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"

MailManager* MailManager::instance = nullptr;

namespace {

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Notice(const char* key) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

std::shared_ptr<engine::Sprite> SpriteAt(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                         int32_t i) {
    // The sign is tested before the cast, because a negative index would turn into a huge size_t.
    // Callers pass kind - 1, so kind 0 arrives as -1 and gets no sprite.
    if (i < 0 || static_cast<size_t>(i) >= sprites.size()) return nullptr;
    return sprites[static_cast<size_t>(i)];
}

void SetGroup(MailRewardGroup& group, std::shared_ptr<engine::Sprite> sprite, const std::string& label) {
    Show(group.object, true);
    // The sprite is replaced even when SpriteAt found none, so a reused detail group does not keep
    // the icon of the mail opened before.
    if (group.icon) group.icon->sprite = std::move(sprite);
    if (group.label) group.label->text = label;
}

}  // namespace

MailManager::Family MailManager::FamilyOf(int32_t t) {
    // The order of the tests matters. 100, 200 and negative kinds are taken out first, so the test
    // for 199 or less only sees 101 to 199, and what is left starts at 201. Kind 103 is thus a
    // tower mail and 205 a PvP mail.
    if (t == 0) return Family::None;
    if (t >= 1 && t <= 99) return Family::Plain;
    if (t == 100 || t == 200 || t < 0) return Family::Special;
    if (t <= 199) return Family::TowerRanking;
    return Family::PvpRanking;
}

MailManager::ClaimRoute MailManager::RouteOf(int32_t t) {
    // Every tower-ranking mail (kinds 101 to 199) is paid by the ranking claim, whose reply carries the
    // ranking's rubies and raid tokens; the ordinary claim would pay them as plain rewards.
    if (t >= 101 && t <= 199) return ClaimRoute::TowerRanking;
    // The kinds left over, that is everything up to 100 and 200 itself, take the ordinary claim.
    if (t >= 201) return ClaimRoute::PvpRanking;
    return ClaimRoute::Plain;
}

std::string MailManager::PvpRubyLabel(int32_t s, int32_t r) {
    // From a score of 2800 the rank decides, and any rank outside 1 to 10 gets the last label of
    // this block. Below 2800 the rank is not looked at.
    if (s >= 2800) {
        if (r == 1) return "30,000";
        if (r >= 2 && r <= 5) return "25,000";
        if (r >= 6 && r <= 10) return "20,000";
        return "15,000";
    }
    struct Step {
        int32_t from;
        const char* label;
    };
    // The steps must stay in falling order, because the first one reached wins. A score of 2650
    // misses 2700 and stops at 2600, giving "10,000"; a score under 1100 runs through the whole
    // table and gets "1,000".
    static constexpr Step kSteps[] = {{2700, "12,000"}, {2600, "10,000"}, {2400, "9,000"}, {2300, "8,000"},
                                      {2200, "7,000"},  {2000, "6,000"},  {1900, "5,000"}, {1800, "4,000"},
                                      {1600, "3,500"},  {1500, "3,000"},  {1400, "2,500"}, {1200, "2,000"},
                                      {1100, "1,500"}};
    for (const Step& step : kSteps) {
        if (s >= step.from) return step.label;
    }
    return "1,000";
}

int32_t MailManager::DetailIndexOf(int32_t kind) {
    switch (kind) {
        case 3:
            return 13;
        case 4:
            return 14;
        case 6:
            return 1;
        case 7:
            return 2;
        case 8:
            return 3;
        case 9:
            return 0;
        case 10:
            return 12;
        case 11:
            return 15;
        case 12:
            return 16;
        case 13:
            return 23;
        default:
            // Show_Reward_Detail takes the negative value as a sign to open nothing.
            return -1;
    }
}

std::string MailManager::PlainRewardLabel(int32_t kind, int32_t amount) {
    return kind == 1 ? std::to_string(amount) : engine::Concat({"x", std::to_string(amount)});
}

void MailManager::LocaliseMail(Mail& mail) {
    // The titles are compared exactly and the mail is changed in place. A mail with any other
    // title keeps its own title and text.
    if (mail.title == "Crown Pass") {
        mail.title = Text("Crown_Pass_Mail_Title");
        mail.text = Text("Crown_Pass_Mail_Text");
    } else if (mail.title == "CSV_Top_Ranking") {
        mail.title = Text("Top_Mail_Title");
        static constexpr const char* kMents[] = {"Top_Mail_Ment_1", "Top_Mail_Ment_2", "Top_Mail_Ment_3"};
        // The second reward kind picks one of three sentences and is checked because it indexes
        // the array. The number put into the sentence is the first kind less 100, so kinds 103 and
        // 2 use the second sentence with 3. Outside 1 to 3 only the title changes.
        if (mail.reward_type_2 >= 1 && mail.reward_type_2 <= 3) {
            mail.text = engine::Format(Text(kMents[mail.reward_type_2 - 1]), mail.reward_type_1 - 100);
        }
    } else if (mail.title == "CSV_PVP_Ranking") {
        mail.title = Text("PVP_Mail_Title");
        mail.text = Text("PVP_Mail_Ment");
    }
}

std::string MailManager::RemainLabel(engine::DateTime end) {
    // The backend writes end dates in its own zone (UTC+9), like every other date it sends.
    const engine::TimeSpan span = end - ServerFunctionAccount::ServerNow();
    // Under one hour the label counts minutes, otherwise whole hours with the fraction cut off: 2
    // hours 50 minutes reads as 2 hours. Days are folded into the hours, so two days and an hour
    // read as 49.
    if (span.TotalHours() < 1.0) return std::to_string(span.Minutes()) + Text("Lobby_Mail_Remain_Min");
    return std::to_string(static_cast<int64_t>(span.TotalHours())) + Text("Lobby_Mail_Remain_Hour");
}

void MailManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void MailManager::Start() {
    // A coupon taken on the options screen reloads the mailbox and marks its button.
    const engine::Ref<MailManager> self(this);
    // The hook keeps a Ref and tests it on each call, since the options screen may call after this
    // object is gone. The red mark is lit at once, without waiting for the reply of the reload.
    OptionHooks::RefreshMail.Set(this, [self] {
        if (!self) return;
        self->RefreshMail();
        if (self->redHighlight) self->redHighlight->SetActive(true);
    });
}

void MailManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    // The hook is cleared with the same owner it was set with in Start.
    OptionHooks::RefreshMail.Clear(this);
}

void MailManager::OnEnable() {
    // The rows are built on the first enabling only. Later openings keep the rows and their order,
    // and new mails come in through RefreshMail.
    if (enabledOnce) return;
    enabledOnce = true;
    const PlayerInfo* player = PlayerInfo::instance;
    const bool any = player && !player->Record().userMail.empty();
    if (any) Mail_Init();
    Mail_IsEmpty();
    if (any) UpdateRedHighlight();
}

void MailManager::UpdateRedHighlight() {
    const PlayerInfo* player = PlayerInfo::instance;
    // With no mails in the record the mark is left as it is, neither lit nor put out.
    if (!player || player->Record().userMail.empty()) return;
    const bool unclaimed = std::any_of(player->Record().userMail.begin(), player->Record().userMail.end(),
                                       [](const auto& entry) { return !entry.second.isGet; });
    Show(redHighlight, unclaimed);
}

void MailManager::Mail_Init() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // The list holds pointers into the record's map, which is fine while the map is not changed;
    // they are used only inside this call.
    std::vector<const Mail*> ordered;
    for (const auto& [index, mail] : player->Record().userMail) ordered.push_back(&mail);
    // The stable sort keeps the record's order within the unclaimed and within the claimed mails.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Mail* a, const Mail* b) { return !a->isGet && b->isGet; });
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(mail_panel_pref);
    if (!prefab) return;
    for (const Mail* mail : ordered) {
        engine::GameObject* object = engine::Instantiate(*prefab, panel_base.get());
        MailPanel* row = object ? object->GetComponentInChildren<MailPanel>(true) : nullptr;
        if (!row) continue;
        // Rows are added to mailPanels without emptying it, so a caller that rebuilds the list has
        // to destroy and clear the old rows first, as RefreshMail does.
        mailPanels.emplace_back(row);
        row->Mail_Init(*mail);
    }
}

void MailManager::Mail_IsEmpty() {
    // Only rows that still exist count. An empty list also gives true, so the text for an empty
    // mailbox shows when no row was built.
    const bool none = std::none_of(mailPanels.begin(), mailPanels.end(), [](const auto& row) { return row; });
    Show(mail_empty_text, none);
}

void MailManager::MoveToEnd(MailPanel* row) {
    const auto found = std::find_if(mailPanels.begin(), mailPanels.end(),
                                    [row](const engine::Ref<MailPanel>& r) { return r.get() == row; });
    if (found == mailPanels.end()) return;
    // The Ref is copied before the erase, which makes the iterator invalid. The order is changed
    // twice, in the list here and among the siblings on screen below, so that the two agree.
    engine::Ref<MailPanel> kept = *found;
    mailPanels.erase(found);
    mailPanels.push_back(kept);
    if (row) row->transform()->SetAsLastSibling();
}

void MailManager::FillRewards(std::array<MailRewardGroup, 2>& groups, const Mail& mail) const {
    switch (FamilyOf(mail.reward_type_1)) {
        case Family::Special:
            return;
        case Family::None:
        case Family::Plain: {
            // A first kind of 0 is handled here as well, because the second reward may still be
            // set. Each group is judged by its own kind and hidden when that is 0.
            const int32_t kinds[2] = {mail.reward_type_1, mail.reward_type_2};
            const int32_t amounts[2] = {mail.reward_1, mail.reward_2};
            for (size_t g = 0; g < 2; ++g) {
                if (kinds[g] == 0) {
                    Show(groups[g].object, false);
                    continue;
                }
                // Kinds count from 1 and the sprites from 0, so kind 4 takes reward_image[3].
                SetGroup(groups[g], SpriteAt(reward_image, kinds[g] - 1),
                         PlainRewardLabel(kinds[g], amounts[g]));
            }
            return;
        }
        case Family::TowerRanking:
            // A tower mail uses its fields differently: the second kind picks the sprite and the
            // first amount is the number put into the floor text. Only one group is used, so the
            // second is hidden.
            SetGroup(groups[0], SpriteAt(topRewardSprites, mail.reward_type_2 - 1),
                     engine::Format(Text("Top_Mail_Floor"), mail.reward_1));
            Show(groups[1].object, false);
            return;
        case Family::PvpRanking:
            // For a PvP mail reward_2 is the score and reward_1 the rank, hence the swapped order
            // of the arguments.
            SetGroup(groups[0], SpriteAt(reward_image, 1), PvpRubyLabel(mail.reward_2, mail.reward_1));
            Show(groups[1].object, false);
            return;
    }
}

void MailManager::Mail_Open_Detail(MailPanel* row, const Mail& mail) {
    // The date is cleared first because it is filled only for a mail that can be claimed;
    // otherwise the date of the mail opened before would stay.
    if (detail_end_date) detail_end_date->text.clear();
    opened_MailPanel = engine::Ref<MailPanel>(row);
    // Mail_Get claims by this index, and Show_Reward_Detail reads the two kinds stored further
    // down, so all of them must be set whenever a mail is opened.
    current_mail_index = mail.index;
    if (detail_title) detail_title->text = EscapeRichText(mail.title);
    if (detail_text) detail_text->text = EscapeRichText(mail.text);

    FillRewards(detail_rewards, mail);
    if (FamilyOf(mail.reward_type_1) == Family::PvpRanking && row && detail_rewards[0].label) {
        detail_rewards[0].label->text = row->Get_Reward_Text(1);
    }

    // A mail without rewards is shown like a claimed one: receive_btn gives way to receive_btn_2
    // and no time left is written.
    const bool nothing = mail.reward_type_1 == 0 && mail.reward_type_2 == 0;
    if (nothing || mail.isGet) {
        Show(receive_btn, false);
        Show(receive_btn_2, true);
    } else {
        remainTime = mail.end_date - ServerFunctionAccount::ServerNow();
        if (detail_end_date) detail_end_date->text = RemainLabel(mail.end_date);
        Show(receive_btn, true);
        Show(receive_btn_2, false);
    }
    reward_1_type = mail.reward_type_1;
    reward_2_type = mail.reward_type_2;
    if (detailPanel) detailPanel->Open();
}

void MailManager::Mail_Get() {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameMail* server = ServerFunctionGameMail::Running();
    if (!player || !server) return;
    const auto found = player->Record().userMail.find(current_mail_index);
    // A mail already claimed in the record is not requested again; the view just closes.
    if (found != player->Record().userMail.end() && found->second.isGet) {
        if (detailPanel) detailPanel->Close();
        return;
    }
    // The kind comes from the opened row. If that row is gone the record's mail is asked, and if
    // that is missing too, 0 leads to the ordinary claim.
    const int32_t t = opened_MailPanel
                          ? opened_MailPanel->mailInfo.reward_type_1
                          : (found != player->Record().userMail.end() ? found->second.reward_type_1 : 0);
    const engine::Ref<MailManager> self(this);
    switch (RouteOf(t)) {
        case ClaimRoute::TowerRanking:
            server->Mail_Get_Ranking_New(player->Record().userID, current_mail_index,
                                         [self](const std::string& code) {
                                             // Both ranking claims pass false, so AfterClaim marks
                                             // the row but opens no reward popup for them.
                                             if (self) self->AfterClaim(code, false);
                                         });
            return;
        case ClaimRoute::PvpRanking:
            server->Mail_Get_Ranking_PVP(player->Record().userID, current_mail_index,
                                         [self](const std::string& code) {
                                             if (self) self->AfterClaim(code, false);
                                         });
            return;
        case ClaimRoute::Plain:
            server->Mail_Get(player->Record().userID, current_mail_index, [self](const std::string& code) {
                if (self) self->AfterClaim(code, true);
            });
            return;
    }
}

void MailManager::AfterClaim(const std::string& code, bool showPopup) {
    if (code != "OK") {
        if (detailPanel) detailPanel->Close();
        return;
    }
    Mail shown;
    if (opened_MailPanel) {
        // The mail is copied out of the row first, because the popup below needs its rewards after
        // the row has been updated. Set_Receive calls back into MoveToEnd.
        shown = opened_MailPanel->mailInfo;
        opened_MailPanel->Set_Receive();
    }
    if (detailPanel) detailPanel->Close();
    Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup();
    if (showPopup && popup && shown.reward_type_1 != 0) {
        if (shown.reward_type_2 != 0) {
            // With two rewards the second is passed ahead of the first; with one, the places of
            // the other are filled with -1.
            popup->Open_Reward_Panel_Mail(shown.reward_type_2, shown.reward_2, shown.reward_type_1,
                                          shown.reward_1);
        } else {
            popup->Open_Reward_Panel_Mail(shown.reward_type_1, shown.reward_1, -1, -1);
        }
    }
    opened_MailPanel = engine::Ref<MailPanel>();
    UpdateRedHighlight();
}

void MailManager::Show_Reward_Detail(bool isFirst) {
    const int32_t index = DetailIndexOf(isFirst ? reward_1_type : reward_2_type);
    if (index < 0 || !PopupManager::instance) return;
    PopupManager::instance->Open_Notice_Panel_Material(0, index, "");
}

void MailManager::RefreshMail() {
    // A tap during the cooldown greys out the button and shows a warning. The button is not greyed
    // before that, and RefreshCooldown enables it again.
    if (!canRefresh) {
        if (refreshButton) refreshButton->interactable = false;
        Notice("Lobby_Mail_Refresh_Warning");
        return;
    }
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameMail* server = ServerFunctionGameMail::Running();
    if (!player || !server) return;
    // The cooldown starts when the request is sent, so a load that fails uses up the 10 seconds
    // too. Without a player or a server it does not start at all.
    StartCoroutine(RefreshCooldown());
    const engine::Ref<MailManager> self(this);
    server->Mail_Load(player->Record().userID, [self](const std::string& code) {
        const PlayerInfo* record = PlayerInfo::instance;
        // A failed load or an empty record leaves the rows on screen as they are.
        if (!self || code != "OK" || !record || record->Record().userMail.empty()) return;
        for (const engine::Ref<MailPanel>& row : self->mailPanels) {
            if (row) engine::Destroy(row->gameObject());
        }
        self->mailPanels.clear();
        // The opened row was one of those just destroyed, so the reference is dropped before new
        // rows are made.
        self->opened_MailPanel = engine::Ref<MailPanel>();
        self->Mail_Init();
        self->Mail_IsEmpty();
    });
}

engine::Routine MailManager::RefreshCooldown() {
    canRefresh = false;
    co_await engine::WaitForSeconds(kRefreshCooldown);
    canRefresh = true;
    if (refreshButton) refreshButton->interactable = true;
}
