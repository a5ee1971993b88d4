#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/account/record/mail.h"
#include "game/events/mail_panel.h"
#include "game/foundation/popups/popup_fade.h"

// The mailbox: the mails the backend holds for the player, each opened in a detail view and claimed
// with the request of its family; the list can be reloaded at most once every 10 seconds.
class MailManager : public engine::Behaviour {
public:
    static MailManager* instance;

    // The families of a mail, decided by its first reward kind.
    enum class Family : int32_t { None = 0, Plain = 1, Special = 2, TowerRanking = 3, PvpRanking = 4 };
    // The claim request of a mail.
    enum class ClaimRoute : int32_t { Plain = 0, TowerRanking = 1, PvpRanking = 2 };

    static constexpr float kRefreshCooldown = 10.0f;

    static Family FamilyOf(int32_t reward_type_1);
    static ClaimRoute RouteOf(int32_t reward_type_1);
    // The ruby label of a PvP-ranking mail by score and rank.
    static std::string PvpRubyLabel(int32_t score, int32_t rank);
    // The scroll kind whose detail a reward kind opens; -1 for kinds without one.
    static int32_t DetailIndexOf(int32_t kind);
    // The label of a plain reward: the bare amount for gold, "x" and the amount otherwise.
    static std::string PlainRewardLabel(int32_t kind, int32_t amount);
    // The backend's fixed titles replaced by the current language's title and text.
    static void LocaliseMail(Mail& mail);
    // The detail view's time-left label for a mail ending at `end` (a time of the backend's zone).
    static std::string RemainLabel(engine::DateTime end);

    // ---- state ----
    std::vector<engine::Ref<MailPanel>> mailPanels;
    bool canRefresh = true;
    int32_t current_mail_index = -1;
    engine::Ref<MailPanel> opened_MailPanel;
    int32_t reward_1_type = 0;
    int32_t reward_2_type = 0;
    engine::TimeSpan remainTime;

    // ---- widgets ----
    std::string mail_panel_pref = "Lobby/Mail_Panel";
    engine::Ref<engine::Transform> panel_base;
    std::vector<std::shared_ptr<engine::Sprite>> reward_image;
    std::vector<std::shared_ptr<engine::Sprite>> topRewardSprites;
    engine::Ref<engine::GameObject> redHighlight;
    engine::Ref<engine::Button> refreshButton;
    engine::Ref<engine::GameObject> mail_empty_text;
    engine::Ref<PopupFade> detailPanel;
    engine::Ref<engine::Text> detail_title;
    engine::Ref<engine::Text> detail_text;
    engine::Ref<engine::Text> detail_end_date;
    std::array<MailRewardGroup, 2> detail_rewards;
    engine::Ref<engine::GameObject> receive_btn;
    engine::Ref<engine::GameObject> receive_btn_2;

    void RefreshMail();
    void Mail_Open_Detail(MailPanel* row, const Mail& mail);
    void Mail_Get();
    void Show_Reward_Detail(bool isFirst);

    // Fills a reward group pair by a mail's family (rows and the detail view share it); families 100 and
    // 200 leave the groups untouched.
    void FillRewards(std::array<MailRewardGroup, 2>& groups, const Mail& mail) const;
    // Builds one row per mail of the record, unclaimed first.
    void Mail_Init();
    void Mail_IsEmpty();
    // Moves a row to the end of the list (a claimed row).
    void MoveToEnd(MailPanel* row);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateRedHighlight();
    void AfterClaim(const std::string& code, bool showPopup);
    engine::Routine RefreshCooldown();
    bool enabledOnce = false;
};
