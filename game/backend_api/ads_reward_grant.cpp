/*
 * Turns the kind of a watched advertisement into one backend request and applies the reward when
 * the reply arrives. The kind picks both the request and its handler, which reads the code and
 * then advances mission counters, fires screen hooks or raises a notice. Only the revive acts
 * before its request is answered. Handlers fetch the record and the popups afresh at reply time,
 * so a reply that finds either gone skips that part. Counters move before the mission check, which
 * would otherwise judge old counts.
 */
#include "game/backend_api/ads_reward_grant.h"

#include <string>
#include <string_view>
#include <vector>

#include "game/account/ads/ads_manager.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"

namespace {

// Every granted kind counts as one watched advertisement for daily missions 9 and 10 and weekly 9.
void AdvanceCounters() {
    PlayerInfo* record = PlayerInfo::instance;
    if (!record) return;
    // The record's mission lists are filled by the login reply; before that there is nothing to count.
    record->CountMission(PlayerInfo::Counter::Daily, 9);
    record->CountMission(PlayerInfo::Counter::Daily, 10);
    record->CountMission(PlayerInfo::Counter::Weekly, 9);
}

// Adds a weekly mission on top of the shared weekly 9: number 5 for tax, number 8 for the hero box
// and both packages. A tax reward therefore moves daily 9 and 10 and weekly 9 and 5.
void AdvanceWeekly(size_t index) {
    if (PlayerInfo* record = PlayerInfo::instance)
        record->CountMission(PlayerInfo::Counter::Weekly, static_cast<int32_t>(index));
}

void MissionCheck() {
    AdsRewardHooks::missionCheck();
}

// Without a popup manager the notice is dropped; without a localisation service the key itself is
// shown in place of its text.
void Notice(std::string_view key) {
    PopupManager* popups = PopupManager::instance;
    if (!popups) return;
    LocalizationService* texts = LocalizationService::Instance();
    popups->Open_Notice_Panel(texts ? texts->GetTextByKey(key) : std::string(key));
}

void ServerErrorNotice() {
    Notice("Lobby_ServerError_Detail");
}

}  // namespace

void GrantAdsReward(ServerFunction* server, int32_t kind) {
    if (!server) return;
    // With no record loaded the request still goes out, under user 0. The two package requests
    // take no user.
    const int32_t user = PlayerInfo::instance ? PlayerInfo::instance->Record().userID : 0;

    switch (kind) {
        case AdsManager::kEnergy:
            // The energy the backend states is credited with the reply; an advert costs nothing.
            server->Buy_Energy(user, 1, [](const BuyEnergyReply& reply) {
                if (reply.msg != "OK") {
                    ServerErrorNotice();
                    return;
                }
                RefreshHooks::openRewardPanel(0, 5, 5);
                if (PopupManager* popups = PopupManager::instance) {
                    if (popups->energyBuyPanel) popups->energyBuyPanel->Close();
                }
                AdvanceCounters();
                MissionCheck();
            });
            break;
        case AdsManager::kRevive: {
            // The revive comes first and stands even when its report fails.
            AdsRewardHooks::reviveRun();
            AdsRewardHooks::reviveHero();
            // A failed report is silent: the hero already stands, so only the mission counts are
            // withheld.
            server->Watch_Ads(user, [](const std::string& code) {
                if (code == "OK") AdvanceCounters();
            });
            break;
        }
        case AdsManager::kTax:
            server->Tax_Income(user, true, [](const std::string& code) {
                if (code != "OK") {
                    ServerErrorNotice();
                    AdsRewardHooks::taxFailed();
                    return;
                }
                AdsRewardHooks::taxCollected();
                AdvanceCounters();
                AdvanceWeekly(5);
                MissionCheck();
            });
            break;
        case AdsManager::kRubyBox:
            server->Watch_Ads_RubyBox(user, [](const std::string& code) {
                if (code != "OK") {
                    // No notice is raised here, since a false answer already makes the box show
                    // its own error panel.
                    AdsRewardHooks::rubyBoxAnswer(false);
                    return;
                }
                AdsRewardHooks::rubyBoxAnswer(true);
                if (PlayerInfo* record = PlayerInfo::instance) record->CountIngameAdsRubyBox();
                AdvanceCounters();
            });
            break;
        case AdsManager::kGoldBox:
        case AdsManager::kRubyEquipBox: {
            // The box of the advertisement that was watched, not whatever was asked for since.
            const int32_t box = kind - 3;
            // The box's own mission counts come with its credit; the advert's follow.
            PurchaseCredit charge;
            // The gold box charges daily 7 alone, the other box daily 8 and weekly 7. These travel
            // with the request, apart from the advertisement's own daily 9 and 10 and weekly 9 in
            // the handler.
            if (kind == AdsManager::kGoldBox) {
                charge.missions.push_back({MissionCounter::Daily, 7, 1, true});
            } else {
                charge.missions.push_back({MissionCounter::Daily, 8, 1, true});
                charge.missions.push_back({MissionCounter::Weekly, 7});
            }
            // The box number is captured by value because the handler may run after this call has
            // returned.
            auto answer = [box](const BoxDrawReply& drawn) {
                if (drawn.msg != "OK") {
                    ServerErrorNotice();
                    return;
                }
                AdsRewardHooks::shopAdsEnds(box, drawn);
                AdvanceCounters();
                MissionCheck();
            };
            server->Buy_Box_Item_Ads(user, box, std::move(answer), std::move(charge));
            break;
        }
        case AdsManager::kHeroBox:
            server->Buy_Box_Hero_Ads(user, [](const BoxDrawReply& drawn) {
                const std::string& code = drawn.msg;
                // Two codes mean success: "OK" for a hero drawn again, "HERO" for a new one.
                // Testing for "OK" alone would report a new hero as a server error.
                if (code != "OK" && code != "HERO") {
                    ServerErrorNotice();
                    return;
                }
                AdvanceCounters();
                AdvanceWeekly(8);
                MissionCheck();
                // The type tells the shop which outcome it was: "OK" passes 3, "HERO" passes 4.
                AdsRewardHooks::shopAdsEnds(code == "OK" ? 3 : 4, drawn);
            });
            break;
        case AdsManager::kEventDraw:
            server->Event_Watch_Ad(user, [](const std::string& code) {
                // The screen receives one of three codes: "OK" and "NO" pass unchanged, anything
                // else becomes "ERROR". A "NO" reaches the screen but counts nothing.
                const std::string answer = (code == "OK" || code == "NO") ? code : "ERROR";
                if (answer == "OK") {
                    AdvanceCounters();
                    MissionCheck();
                }
                AdsRewardHooks::drawAdsAnswer(answer);
            });
            break;
        case AdsManager::kDailyPackage:
        case AdsManager::kGoldenCarriage: {
            // One handler serves both packages. "NO" is a refusal with its own text, kept apart
            // from a server error.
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
            if (kind == AdsManager::kDailyPackage) {
                server->Daily_Free_Package(answer);
            } else {
                server->Golden_Carriage_Daily_Ads(answer);
            }
            break;
        }
        case AdsManager::kBingo:
            server->Event_Bingo_Watch_Ad(user, [](const std::string& code) {
                const std::string answer = (code == "OK" || code == "NO") ? code : "ERROR";
                if (answer == "OK") {
                    AdvanceCounters();
                    MissionCheck();
                }
                AdsRewardHooks::bingoAdsAnswer(answer);
            });
            break;
        default:
            break;
    }
}
