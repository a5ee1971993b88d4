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
#include "engine/math/color.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/lobby_core/remain_time_label.h"

class AchievePanel;
class DailyMissionPanel;
class WeeklyMissionPanel;
class CharacterSelectManager;
class AbilityManager;
class MasteryManager;

// The lobby's missions window: daily missions with their five point chests, weekly missions with their
// four chests, and achievements paid in tiers. It counts nothing itself: the screens that perform a
// counted action raise the record's counter and call the red-dot operations here (when the window
// exists). Every claim is confirmed by the backend before the record changes.
class Mission_Manager : public engine::Behaviour {
public:
    static Mission_Manager* instance;

    static constexpr int32_t kDailyMissions = 15;
    static constexpr int32_t kDailyChests = 5;
    static constexpr int32_t kWeeklyMissions = 10;
    static constexpr int32_t kWeeklyChests = 4;
    static constexpr int32_t kAchievements = 14;
    // Rows of the achievements list (achievements 2 to 8 and 11 to 13).
    static constexpr int32_t kListedAchievements = 10;
    static constexpr int32_t kPassMaxLevel = 30;
    static constexpr int32_t kPassExpPerLevel = 50;

    // The daily points that daily chest `c` (0 to 4) needs, from the design table.
    static int32_t DailyChestNeed(int32_t c);

    // The season pass after some daily points were paid: its level and experience, and whether the
    // pass's lobby red dot is to be recomputed.
    struct PassCredit {
        int32_t level = 0;
        int32_t exp = 0;
        bool recompute = false;
    };
    // One mission claimed: at most one level gained.
    static PassCredit OneClaimPassCredit(int32_t level, int32_t exp, int32_t points);
    // A claim-all: every whole 50 of the total is a level, up to 30; experience past level 30 is kept.
    static PassCredit ClaimAllPassCredit(int32_t level, int32_t exp, int32_t points);

    // Whether achievement k is never listed nor claimable (0, 1, 9 and 10).
    static bool IsHiddenAchievement(int32_t k);
    // Progress of achievement k and its next target (paid-out progress plus one tier), 64-bit.
    static int64_t AchieveProgress(int32_t k);
    static int64_t AchieveTarget(int32_t k);
    static bool AchieveClaimable(int32_t k);
    static bool DailyMissionReached(int32_t k);
    static bool WeeklyMissionReached(int32_t k);

    // ---- window ----
    engine::Ref<PopupFade> mission_panel;
    std::array<engine::Ref<engine::Image>, 3> category_images;
    std::array<engine::Ref<engine::GameObject>, 3> category_panels;
    std::array<engine::Ref<engine::GameObject>, 3> category_highlights;
    std::array<std::shared_ptr<engine::Sprite>, 3> btn_on;
    std::shared_ptr<engine::Sprite> btn_off;
    engine::Ref<engine::GameObject> highlight_obj;
    engine::Color color_active{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color_deactive{0.5f, 0.5f, 0.5f, 1.0f};

    // ---- daily tab ----
    engine::Ref<engine::Text> userExpText;
    engine::Ref<engine::RectTransform> sliderImage;
    std::vector<engine::Ref<DailyMissionPanel>> dailyMissionPanels;
    engine::Ref<engine::RectTransform> dailyMissionContent;
    std::array<engine::Ref<engine::Image>, 5> reward_images;
    std::shared_ptr<engine::Sprite> reward_mark_image;
    bool canReward_daily = false;
    engine::Ref<PopupFade> userLevelUpPanel;
    std::array<engine::Ref<engine::Image>, 5> rewardRedImages;
    engine::Ref<engine::Button> clear_mission_all;

    // ---- weekly tab ----
    engine::Ref<engine::Text> userExpText_weekly;
    engine::Ref<engine::RectTransform> sliderImage_weekly;
    std::vector<engine::Ref<WeeklyMissionPanel>> weeklyMissionPanels;
    std::array<engine::Ref<engine::Image>, 5> weekly_reward_images;
    std::array<engine::Ref<engine::Image>, 4> weekly_reward_highlights;
    engine::Ref<engine::RectTransform> weeklyMissionContent;
    bool canReward_weekly = false;

    // ---- weekly reset time ----
    engine::Ref<engine::Text> remain_time;
    engine::DateTime End_Date;
    engine::TimeSpan Remain_Span;

    // ---- achievements tab ----
    std::vector<engine::Ref<AchievePanel>> achievePanels;
    engine::Ref<engine::RectTransform> achieveMissionContent;
    bool canReward_achieve = false;

    // ---- move-button targets ----
    engine::Ref<CharacterSelectManager> characterSelectManager;
    engine::Ref<engine::GameObject> abilityPanel;
    engine::Ref<engine::GameObject> masteryPanel;
    engine::Ref<AbilityManager> abilityManager;
    engine::Ref<MasteryManager> masteryManager;

    // ---- red dots (callable at any moment while the window exists; they send nothing) ----
    void CanRewardDailyMission();
    void CanRewardWeeklyMission();
    void CanRewardAchieve();
    void Check_Highlight();

    void Open_Panel();
    void LevelUp_Panel_Open();
    void Click_Category(int32_t index);
    void TouchMoveButton(int32_t k);
    void TouchMoveButton_Weekly(int32_t k);
    void Event_Remain_Repeat();

    // ---- daily tab ----
    void UpdateDailyMissionPanel();
    void TouchAchieveButton(int32_t k);
    void AchieveDailyMission_Server(int32_t k);
    void Clear_Mission_All();
    void TouchRewardDailyMission(int32_t c);
    void RewardDailyMission_Server(int32_t c);
    void CheckDailyMissionReward();

    // ---- weekly tab ----
    void UpdateWeeklyMissionPanel();
    void TouchAchieveButton_Weekly(int32_t k);
    void AchieveWeeklyMission_Server(int32_t k);
    void TouchRewardWeeklyMission(int32_t c);
    void RewardWeeklyMission_Server(int32_t c);
    void CheckWeeklyMissionReward();

    // ---- achievements tab ----
    void UpdateAchievePanel();
    void TouchRewardButton(int32_t k);
    void ClearAchieve_Server(int32_t k);

    // The weekly timer runs (the reset is under an hour away).
    bool RemainTimerRuns() const { return remainLabel_ && remainLabel_->TimerRunning(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetUp();
    void WeeklyResetTime();
    // The weekly reset's label, made on first use.
    RemainTimeLabel& WeeklyLabel();
    // Pays daily points to the season pass by one of the two rules (nothing while the pass is closed).
    void CreditSeasonPass(int32_t points, bool claimAll);
    // What a confirmed daily claim of `points` brings, after the record holds the missions as claimed: the
    // points into the record and the top bar, the reward popup, the panel and its marks redrawn, and the
    // season pass credited by the claim's rule (one mission or all).
    void CreditDailyClaim(int32_t points, bool claimAll);
    void DrawDailyChestClaimed(int32_t c);
    // Redraws the top bar's daily points from the record: no count-up effect runs after a claim, so the
    // bar would keep the old points until the lobby is built again.
    static void RedrawTopBarPoints();
    void CreditDailyChestExp();
    void Notice(const char* key);
    // The notice of a refused mission claim: already claimed or not yet done ("PASS"), a stale session
    // ("CHECK"), or any other failure.
    void NoticeClaimRefusal(const std::string& code);
    void CloseWindow();
    void OpenReward(int32_t type, int32_t index, int32_t amount);

    engine::Ref<RemainTimeLabel> remainLabel_;
};
