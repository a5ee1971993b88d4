#include "game/account/ads/ads_manager.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/events/event_manager.h"
#include "game/events/mission_manager.h"
#include "game/events/tax_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/hero/player_status.h"
#include "game/lobby/lobby_manager.h"
#include "game/shop/notice_reward_manager.h"
#include "game/shop/shop_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/roulette_box.h"

AdsManager* AdsManager::instance = nullptr;

namespace {

GameManager* CurrentModeManager() {
    GameModeManager* modes = GameModeManager::instance;
    return modes ? modes->gameManager.get() : nullptr;
}

void AddTo(std::vector<int32_t>& counters, size_t index, int32_t amount) {
    // The record's mission lists are filled by the login reply; before that there is nothing to count.
    if (index < counters.size()) counters[index] += amount;
}

void SetTo(std::vector<int32_t>& counters, size_t index, int32_t value) {
    if (index < counters.size()) counters[index] = value;
}

// Every granted kind counts as one watched advertisement for daily missions 9 and 10 and weekly 9.
void AdvanceCounters() {
    PlayerInfo* record = PlayerInfo::instance;
    if (!record) return;
    AddTo(record->userDailyMissionInfo, 9, 1);
    AddTo(record->userDailyMissionInfo, 10, 1);
    AddTo(record->userWeeklyMissionInfo, 9, 1);
}

void AdvanceWeekly(size_t index) {
    if (PlayerInfo* record = PlayerInfo::instance) AddTo(record->userWeeklyMissionInfo, index, 1);
}

void MissionCheck() {
    if (Mission_Manager* missions = Mission_Manager::instance) {
        missions->CanRewardDailyMission();
        missions->CanRewardWeeklyMission();
    }
}

void Notice(std::string_view key) {
    PopupManager* popups = PopupManager::instance;
    if (!popups) return;
    LocalizationService* texts = LocalizationService::Instance();
    popups->Open_Notice_Panel(texts ? texts->GetTextByKey(key) : std::string(key));
}

void ServerErrorNotice() {
    Notice("Lobby_ServerError_Detail");
}

ShopManager* LobbyShop() {
    return LobbyManager::instance ? LobbyManager::instance->shopManager.get() : nullptr;
}

Event_Manager* LobbyEvents() {
    return LobbyManager::instance ? LobbyManager::instance->eventManager.get() : nullptr;
}

}  // namespace

void AdsManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    engine::DontDestroyOnLoad(gameObject());
    if (rewardID.empty()) rewardID = engine::PlayerPrefs::GetString(kRewardIdKey, kDefaultRewardId);
}

void AdsManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void AdsManager::Start() {
    if (instance != this) return;
    engine::Ref<AdsManager> self(this);
    engine::Platform::RewardedAds().Initialize([self] {
        if (self) self->RequestReward();
    });
}

int64_t AdsManager::NowMicros() {
    engine::Engine* running = engine::Engine::CurrentOrNull();
    return running ? running->clock().NowUnixMicroseconds() : 0;
}

bool AdsManager::WatchedLongEnough(int64_t shownMicros, int64_t closedMicros) {
    return closedMicros - shownMicros >= kWatchedMicroseconds;
}

void AdsManager::RequestReward() {
    engine::RewardedAdService& ads = engine::Platform::RewardedAds();
    if (rewardedAd) {
        ads.Destroy();
        rewardedAd = false;
    }
    const int64_t generation = ++loadGeneration_;
    engine::Ref<AdsManager> self(this);
    ads.Load(rewardID, [self, generation](bool loaded) {
        if (!self || generation != self->loadGeneration_) return;
        // A load error keeps nothing; the next availability check or show request loads again.
        self->rewardedAd = loaded;
    });
}

bool AdsManager::Check_Ads_Available() {
    if (rewardedAd && engine::Platform::RewardedAds().CanShow()) return true;
    RequestReward();
    return false;
}

void AdsManager::Show_Ads_Reward(int32_t kind) {
    if (kind == kRevive) {
        if (GameManager* mode = CurrentModeManager()) mode->gameState = GameState::Start;
    }
    ads_type = kind;
    engine::RewardedAdService& ads = engine::Platform::RewardedAds();
    if (!rewardedAd || !ads.CanShow()) {
        RequestReward();
        return;
    }
    rewardedAd = false;
    adStartTime = NowMicros();
    // The kind and the start belong to this showing: a later request for another kind while it is on
    // screen changes `ads_type`, but not what this advertisement grants when it closes.
    const int64_t shown = adStartTime;
    engine::Ref<AdsManager> self(this);
    engine::RewardedAdCallbacks callbacks;
    callbacks.onOpened = [] {};
    callbacks.onUserEarnedReward = [](const std::string&, int32_t) {};
    callbacks.onClosed = [self, kind, shown] {
        if (self) self->AdClosed(kind, shown);
    };
    callbacks.onFailedToShow = [self](const std::string&) {
        if (self) self->RequestReward();
    };
    ads.Show(std::move(callbacks));
}

void AdsManager::AdClosed(int32_t kind, int64_t shownMicros) {
    if (WatchedLongEnough(shownMicros, NowMicros())) Grant(kind);
    if (kind == kRevive) {
        if (GameManager* mode = CurrentModeManager()) mode->Ads_End_Game();
    }
    RequestReward();
}

void AdsManager::GetAdReward_premiumPass(int32_t kind) {
    ads_type = kind;
    if (kind == kRevive) {
        if (GameManager* mode = CurrentModeManager()) mode->gameState = GameState::Start;
    }
    AdsEnd();
}

void AdsManager::AdsEnd() {
    Grant(ads_type);
}

void AdsManager::Grant(int32_t kind) {
    ServerFunction* server = ServerFunction::instance;
    if (!server || kind < kEnergy || kind > kBingo) return;
    const int32_t user = PlayerInfo::instance ? PlayerInfo::instance->userID : 0;

    switch (kind) {
        case kEnergy:
            server->Buy_Energy(user, 1, [](const std::string& code) {
                if (code != "OK") {
                    ServerErrorNotice();
                    return;
                }
                if (PlayerInfo* record = PlayerInfo::instance) {
                    if (ServerFunction* service = ServerFunction::instance) {
                        record->SetEnergy(service->buyEnergy, true);
                    }
                }
                if (LobbyManager* lobby = LobbyManager::instance) {
                    if (lobby->notice_reward_manager)
                        lobby->notice_reward_manager->Open_Reward_Panel(0, 5, 5);
                }
                if (PopupManager* popups = PopupManager::instance) {
                    if (popups->energyBuyPanel) popups->energyBuyPanel->Close();
                }
                AdvanceCounters();
                MissionCheck();
            });
            break;
        case kRevive: {
            // The revive comes first and stands even when its report fails.
            if (GameManager* mode = CurrentModeManager()) {
                mode->isAdsEnd = false;
                mode->gameState = GameState::Start;
            }
            if (PlayerStatus::instance) PlayerStatus::instance->Resurrection(true);
            server->Watch_Ads(user, [](const std::string& code) {
                if (code == "OK") AdvanceCounters();
            });
            break;
        }
        case kTax:
            server->Tax_Income(user, true, [](const std::string& code) {
                if (code != "OK") {
                    ServerErrorNotice();
                    return;
                }
                if (LobbyManager* lobby = LobbyManager::instance) {
                    if (lobby->tax_manager) lobby->tax_manager->End_Success();
                }
                AdvanceCounters();
                AdvanceWeekly(5);
                MissionCheck();
            });
            break;
        case kRubyBox:
            server->Watch_Ads_RubyBox(user, [](const std::string& code) {
                GameManager* mode = CurrentModeManager();
                RouletteBox* box = mode ? mode->rubyRoulette.get() : nullptr;
                if (code != "OK") {
                    if (box) {
                        box->TouchCloseButton();
                        box->OnErrorPanel();
                    }
                    return;
                }
                if (box) box->StartRubyRoulette();
                if (PlayerInfo* record = PlayerInfo::instance) ++record->ingame_ads_rubybox;
                AdvanceCounters();
            });
            break;
        case kGoldBox:
        case kRubyEquipBox: {
            // The box of the advertisement that was watched, not whatever was asked for since.
            const int32_t box = kind - 3;
            server->Buy_Box_Item_Ads(user, box, [kind, box](const std::string& code) {
                if (code != "OK") {
                    ServerErrorNotice();
                    return;
                }
                if (ShopManager* shop = LobbyShop()) shop->Ads_Ends(box);
                AdvanceCounters();
                if (PlayerInfo* record = PlayerInfo::instance) {
                    if (kind == kGoldBox) {
                        SetTo(record->userDailyMissionInfo, 7, 1);
                    } else {
                        SetTo(record->userDailyMissionInfo, 8, 1);
                        AddTo(record->userWeeklyMissionInfo, 7, 1);
                    }
                }
                MissionCheck();
            });
            break;
        }
        case kHeroBox:
            server->Buy_Box_Hero_Ads(user, [](const std::string& code) {
                if (code != "OK" && code != "HERO") {
                    ServerErrorNotice();
                    return;
                }
                AdvanceCounters();
                AdvanceWeekly(8);
                MissionCheck();
                if (ShopManager* shop = LobbyShop()) shop->Ads_Ends(code == "OK" ? 3 : 4);
            });
            break;
        case kEventDraw:
            server->Event_Watch_Ad(user, [](const std::string& code) {
                const std::string answer = (code == "OK" || code == "NO") ? code : "ERROR";
                if (answer == "OK") {
                    AdvanceCounters();
                    MissionCheck();
                }
                if (Event_Manager* events = LobbyEvents()) events->ReturnDrawAdsCallback(answer);
            });
            break;
        case kDailyPackage:
        case kGoldenCarriage: {
            auto answer = [](const std::string& code) {
                if (code == "OK") {
                    AdvanceCounters();
                    AdvanceWeekly(8);
                    MissionCheck();
                } else if (code == "NO") {
                    Notice("Shop_Package_Detail_2");
                } else {
                    ServerErrorNotice();
                }
            };
            if (kind == kDailyPackage) {
                server->Daily_Free_Package(answer);
            } else {
                server->Golden_Carriage_Daily_Ads(answer);
            }
            break;
        }
        case kBingo:
            server->Event_Bingo_Watch_Ad(user, [](const std::string& code) {
                const std::string answer = (code == "OK" || code == "NO") ? code : "ERROR";
                if (answer == "OK") {
                    AdvanceCounters();
                    MissionCheck();
                }
                if (Event_Manager* events = LobbyEvents()) events->ReturnBingoAdsCallback(answer);
            });
            break;
        default:
            break;
    }
}
