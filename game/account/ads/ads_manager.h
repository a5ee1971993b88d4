#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "game/foundation/hooks/hook.h"

// Rewarded video advertisements and their rewards. Keeps one advertisement loaded from the platform's
// rewarded-video service, shows it when a screen asks for a reward kind, and once the advertisement has
// been watched long enough asks the backend for the reward of that kind and applies the answer. Lives
// for the whole run.
//
// Reward kinds: 0 energy, 1 revive in a stage, 2 tax income, 3 in-stage ruby box, 4 free gold box,
// 5 free ruby box, 6 free hero box, 7 extra event draw, 8 free daily package, 9 golden carriage daily
// reward, 10 bingo token.
class AdsManager : public engine::Behaviour {
public:
    static AdsManager* instance;

    static constexpr int32_t kEnergy = 0;
    static constexpr int32_t kRevive = 1;
    static constexpr int32_t kTax = 2;
    static constexpr int32_t kRubyBox = 3;
    static constexpr int32_t kGoldBox = 4;
    static constexpr int32_t kRubyEquipBox = 5;
    static constexpr int32_t kHeroBox = 6;
    static constexpr int32_t kEventDraw = 7;
    static constexpr int32_t kDailyPackage = 8;
    static constexpr int32_t kGoldenCarriage = 9;
    static constexpr int32_t kBingo = 10;
    // An advertisement closed this long after it was shown, or later, earns its reward.
    static constexpr int64_t kWatchedMicroseconds = 5'000'000;

    // The advertisement unit, a stored setting with a default.
    static constexpr std::string_view kRewardIdKey = "Ads_Reward_Unit";
    static constexpr std::string_view kDefaultRewardId = "rewarded-video-main";

    std::string rewardID;
    // An advertisement is held (loaded and not yet shown).
    bool rewardedAd = false;
    // When the last advertisement was shown, in device clock microseconds.
    int64_t adStartTime = 0;
    // The kind remembered by the last show or grant request.
    int32_t ads_type = 0;

    // True when an advertisement is held and can be shown; otherwise loads one and answers false.
    bool Check_Ads_Available();
    // Shows the held advertisement for a reward kind; with none ready, only loads a new one.
    void Show_Ads_Reward(int32_t kind);
    // Grants the reward of a kind at once, without an advertisement (premium pass holders).
    void GetAdReward_premiumPass(int32_t kind);
    // Drops the held advertisement and loads a new one.
    void RequestReward();
    // Grants the reward of `ads_type`.
    void AdsEnd();

    // The watched-time rule: closed at least 5.0 seconds after it was shown.
    static bool WatchedLongEnough(int64_t shownMicros, int64_t closedMicros);

    // Asks the backend for the reward of a kind and applies its answer (the request service of the game
    // requests; without it nothing is granted).
    inline static Hook<void(int32_t kind)> grantReward;
    // A revive advertisement is asked for: the run's stage state goes back to Start (the stage's mode
    // holder).
    inline static Hook<void()> reviveAdStarts;
    // A revive advertisement closed: the run ends unless the revive came (the stage's mode holder).
    inline static Hook<void()> reviveAdClosed;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The advertisement shown for `kind` at `shownMicros` has closed.
    void AdClosed(int32_t kind, int64_t shownMicros);
    // Asks the backend for the reward of a kind and applies its answer.
    void Grant(int32_t kind);
    static int64_t NowMicros();

    // Advances with every load request, so that only the newest load's answer is kept.
    int64_t loadGeneration_ = 0;
};
