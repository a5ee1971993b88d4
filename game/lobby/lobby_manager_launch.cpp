// The mode launches of the lobby hub: local checks (weapon, energy, today's entries, ruby), one start
// request, and on success the selections written into the player record and the mode's scene loaded.
// serverFlags[13] picks the request: clear, a start check whose real start the mode's scene sends; set,
// the real start, after which the lobby keeps today's entry counts and the energy count itself.
#include <string>

#include "engine/core/game_object.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_events.h"
#include "game/backend_api/server_function_game_ranked.h"
#include "game/backend_api/server_function_game_runs.h"
#include "game/backend_api/server_function_game_side_story.h"
#include "game/events/event_daily_manager.h"
#include "game/events/event_mode_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/shop/shop_manager.h"

namespace {
constexpr int32_t kDirectStyleFlag = 13;
// When this switch is set, a hero without a weapon gets a plain notice; otherwise the launch is
// parked and the no-weapon panel offers to go on.
constexpr int32_t kNoDetourFlag = 11;
constexpr int32_t kTowerClosedFlag = 22;
constexpr int32_t kRaidClosedFlag = 25;
// Highest energy, inclusive, at which a start restarts the regeneration count; at 20 or more
// RestartEnergyCount does nothing.
constexpr int32_t kTimerTop = 19;

// Launches parked behind the no-weapon panel.
constexpr int32_t kParkedChapter = 0;
// The parked value decides which launch StartGameNoWeapon re-enters and how it reads the two
// parked indexes: chapter and difficulty, adventure mode and level, or tower number and an unused
// -1.
constexpr int32_t kParkedAdventure = 1;
constexpr int32_t kParkedTower = 2;

void PlayStartSound() {
    if (SoundManager::instance) SoundManager::instance->PlayPotion();
}

// The energy regeneration count restarts now when a start left the energy in [low, 19].
bool RestartEnergyCount(PlayerInfo& player, int32_t low) {
    // Callers pass 20 minus the start's cost as low, so the window holds just the values reached
    // by dropping from 20 or more. A start costing 5 that goes from 22 to 17 restarts the count;
    // one that goes from 18 to 13 leaves the count already running alone.
    if (player.Record().userEnergy < low || player.Record().userEnergy > kTimerTop) return false;
    player.SetCountStartTime(player.ServerNow());
    return true;
}

int32_t CountOf(const std::vector<int32_t>& counts, int32_t i) {
    // An index outside the list reads as 0, which the launches take as no entry made yet, so a
    // short list does not block a mode locally and the request's answer decides.
    return i >= 0 && i < static_cast<int32_t>(counts.size()) ? counts[static_cast<size_t>(i)] : 0;
}
}  // namespace

void LobbyManager::Notice(const char* key) {
    if (!PopupManager::instance) return;
    LocalizationService* texts = LocalizationService::Instance();
    // Without a localisation service the key itself is shown, so the player still gets some
    // message.
    PopupManager::instance->Open_Notice_Panel(texts ? texts->GetTextByKey(key) : std::string(key));
}

void LobbyManager::OpenEnergyPanel() {
    // The popup manager's shop comes first; the lobby's own shop reference is only the fallback
    // when that one is not set.
    if (PopupManager::instance && PopupManager::instance->shop) {
        PopupManager::instance->shop->TouchEnergyBar();
    } else if (shopManager) {
        shopManager->TouchEnergyBar();
    }
}

void LobbyManager::OpenRubyLackPanel() {
    if (PopupManager::instance && PopupManager::instance->rubyLackPanel)
        PopupManager::instance->rubyLackPanel->Open();
}

void LobbyManager::ChangeScene(int32_t scene) {
    // Stored before the manager is looked up, so it holds the scene asked for even when there is
    // no ScenesManager to load it.
    launchedScene = scene;
    ScenesManager* scenes = ScenesManager::instance;
    if (!scenes) return;
    scenes->gameObject()->SetActive(true);
    scenes->LoadScene(scene);
}

// A false answer means the caller must stop at once: either a notice was shown, or the launch now
// waits in the tempNoWeapon fields. StartGameNoWeapon later calls the same LoadStage method with
// the parked values, so the launch passes through this check and all later ones again. A missing
// player record counts as no weapon.
bool LobbyManager::CheckWeapon(int32_t gameType, int32_t idx0, int32_t idx1) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (player && player->Record().playerAttackType >= 1) return true;
    if (Flag(kNoDetourFlag)) {
        Notice("Lobby_Hero_WeaponError_Detail");
        return false;
    }
    tempNoWeaponGameType = gameType;
    tempNoWeaponIdx0 = idx0;
    tempNoWeaponIdx1 = idx1;
    OpenNoWeaponPanel();
    return false;
}

void LobbyManager::OpenNoWeaponPanel() {
    // The panel is created on first use and then kept, so later calls only open it. It goes under
    // noWeaponPanelParent, or under the lobby's own transform when that is not set.
    if (!noWeaponPanel) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(kNoWeaponPanelPath);
        engine::Transform* parent = noWeaponPanelParent ? noWeaponPanelParent.get() : transform();
        engine::GameObject* panel = prefab ? engine::Instantiate(*prefab, parent) : nullptr;
        if (panel) noWeaponPanel = panel->GetComponent<PopupFade>();
    }
    // Reached when the prefab did not load or its object has no PopupFade; the player then gets
    // the notice in place of the panel.
    if (!noWeaponPanel) {
        Notice("Lobby_Hero_WeaponError_Detail");
        return;
    }
    noWeaponPanel->Open();
}

// Resumes the launch that CheckWeapon parked: it lends the hero the default weapon of its class,
// empties the parking fields and re-enters the matching LoadStage method. The loan is temporary,
// and the launch paths call ResetNoWeapon to take it back when they turn the player away.
void LobbyManager::StartGameNoWeapon() {
    PopupManager* popups = PopupManager::instance;
    if (popups && popups->notice_panel && popups->notice_panel->gameObject()->activeSelf()) {
        popups->notice_panel->Close();
    }
    // Asked again here because the switch may have been set since the panel was opened.
    if (Flag(kNoDetourFlag)) {
        Notice("Lobby_Hero_WeaponError_Detail");
        return;
    }
    PlayerInfo* player = PlayerInfo::instance;
    // A hero that already carries a weapon keeps it, and nothing is launched.
    if (!player || player->Record().playerAttackType > 0) return;
    if (const auto weapon = PlayerInfo::DefaultWeaponClass(player->Record().currentHeroIdx)) {
        player->SetWeaponClass(weapon->first, weapon->second);
    }
    if (noWeaponPanel) noWeaponPanel->Close();
    // The parked values are copied out and cleared before the launch is re-entered, since that
    // launch runs CheckWeapon and may park itself again; clearing afterwards would wipe the new
    // values.
    const int32_t type = tempNoWeaponGameType;
    const int32_t idx0 = tempNoWeaponIdx0;
    const int32_t idx1 = tempNoWeaponIdx1;
    tempNoWeaponGameType = -1;
    tempNoWeaponIdx0 = -1;
    tempNoWeaponIdx1 = -1;
    switch (type) {
        case kParkedTower:
            LoadStage_Top(idx0);
            break;
        case kParkedAdventure:
            LoadStage_Event(idx0, idx1);
            break;
        case kParkedChapter:
            LoadStage(idx0, idx1);
            break;
        default:
            // No known launch was parked, so the weapon lent above is taken back before the
            // notice.
            player->SetWeaponClass(-1, -1);
            Notice("Lobby_Hero_WeaponError_Detail");
            break;
    }
}

// ---- chapter stage ----

void LobbyManager::LoadStage(int32_t _chIdx, int32_t _diff) {
    // LoadStage_Server takes no arguments: its reply reads the chapter and the difficulty from
    // these two fields when the answer arrives. Both must be set before the request goes out and
    // stay unchanged until the reply has run.
    selectedChapterDifficulty = _diff;
    if (!CheckWeapon(kParkedChapter, _chIdx, _diff)) return;
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (player->Record().userEnergy < kStageEnergy) {
        player->ResetNoWeapon();
        OpenEnergyPanel();
        return;
    }
    selectedChapterIdx = _chIdx;
    LoadStage_Server();
}

void LobbyManager::LoadStage_Server() {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameRuns* server = ServerFunctionGameRuns::Running();
    if (!player || !server) return;
    // Read once and captured, so the reply handles the answer by the request that was really sent,
    // even if the switch changes while the answer is on its way.
    const bool direct = Flag(kDirectStyleFlag);
    engine::Ref<LobbyManager> self(this);
    const auto reply = [self, direct](const std::string& code) {
        // The answer comes later, so the hub and the record are looked up anew, and nothing
        // happens if either is gone by then.
        LobbyManager* hub = self.get();
        PlayerInfo* record = PlayerInfo::instance;
        if (!hub || !record) return;
        if (code == "OK") {
            PlayStartSound();
            // 15 is 20 less the 5 energy of a chapter stage. After a mere start check this is
            // skipped, as the real start is still to come.
            if (direct) RestartEnergyCount(*record, 15);
            record->SetHero17MaxHp();
            // The selection goes into the record before the scene change, so that it is in place
            // when the stage scene loads.
            record->SelectChapter(hub->selectedChapterIdx, hub->selectedChapterDifficulty);
            hub->ChangeScene(ScenesManager::kStage);
            return;
        }
        // Every answer but "OK" ends the launch, so a lent weapon goes back before the reason is
        // shown.
        record->ResetNoWeapon();
        if (code == "NEED") {
            hub->OpenEnergyPanel();
        } else {
            hub->Notice("Lobby_ServerError_Detail");
        }
    };
    if (direct) {
        server->Game_Start(player->Record().userID, 0, reply);
    } else {
        server->Game_Start_Check(player->Record().userID, 0, reply);
    }
}

// ---- adventure stages ----

void LobbyManager::LoadStage_Event(int32_t _gameMode, int32_t _gameLevel) {
    if (!CheckWeapon(kParkedAdventure, _gameMode, _gameLevel)) return;
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (player->Record().userEnergy < kEventEnergy) {
        player->ResetNoWeapon();
        OpenEnergyPanel();
        return;
    }
    // An entry is free when none has been made in this mode, or while seasonPass_daily_adventure
    // is still false. After that, counts 1 and 2 cost 100 rubies each and 3 is refused: with the
    // flag already true, the first entry is free, the second and third are paid, and the fourth
    // gets the notice.
    const int32_t c = CountOf(player->Record().eventModeCounts, _gameMode);
    const bool free = c == 0 || !player->Record().seasonPass_daily_adventure;
    if (!free) {
        if (c != 1 && c != 2) {
            Notice("Event_Daily_Empty");
            player->ResetNoWeapon();
            return;
        }
        if (player->Record().userRuby < kPaidEntryRuby) {
            player->ResetNoWeapon();
            OpenRubyLackPanel();
            return;
        }
    }
    // Adventure modes count from 0 here and travel as game types from 11 on: mode 2 is sent as 13,
    // and the callee subtracts 11 to get the mode back.
    LoadStage_Server_Event(_gameMode + 11, _gameLevel);
}

void LobbyManager::LoadStage_Server_Event(int32_t game_type, int32_t _gameLevel) {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameEvents* server = ServerFunctionGameEvents::Running();
    ServerFunctionGameRuns* runs = ServerFunctionGameRuns::Running();
    if (!player || !server || !runs) return;
    const bool direct = Flag(kDirectStyleFlag);
    const int32_t mode = game_type - 11;
    engine::Ref<LobbyManager> self(this);
    const auto reply = [self, direct, mode, _gameLevel](const std::string& code) {
        LobbyManager* hub = self.get();
        PlayerInfo* record = PlayerInfo::instance;
        if (!hub || !record) return;
        // "OK2" is accepted only as the answer to a start check; after a real start it falls
        // through to the refusals below.
        if (code == "OK" || (!direct && code == "OK2")) {
            PlayStartSound();
            if (direct) {
                // 10 is 20 less the 10 energy of an adventure stage. The lobby's energy timer is
                // started only when the count was in fact restarted.
                if (RestartEnergyCount(*record, 10) && hub->energyTimer) hub->energyTimer->StartTimer();
                // Books the entry in the same order in which LoadStage_Event judged it, and the
                // two must stay in step. The first entry moves the count from 0 to 1; the daily
                // pass entry sets its flag and leaves the count at 1; paid entries then take 100
                // rubies each and move it to 2 and 3.
                int32_t c = record->ModeCount(PlayerInfo::ModeCounter::Event, mode);
                if (c == 0) {
                    c = 1;
                } else if (!record->Record().seasonPass_daily_adventure) {
                    record->SetPassDaily(PlayerInfo::PassDaily::Adventure, true);
                } else if (c == 1 || c == 2) {
                    record->UpdateRuby(-kPaidEntryRuby, true);
                    c += 1;
                }
                record->SetModeCount(PlayerInfo::ModeCounter::Event, mode, c);
            }
            record->SetHero17MaxHp();
            // The record's game mode counts from 1 while the entry counts are indexed from 0,
            // hence the added 1.
            record->SelectGameMode(mode + 1);
            record->SelectEventDifficulty(_gameLevel);
            hub->ChangeScene(ScenesManager::kEventStage);
            return;
        }
        record->ResetNoWeapon();
        if (code == "NEED") {
            hub->OpenEnergyPanel();
        } else if (code == "RUBY") {
            hub->OpenRubyLackPanel();
        } else if (code == "END") {
            hub->Notice("Lobby_Raid_Error_1");
        } else {
            hub->Notice("Lobby_ServerError_Detail");
        }
    };
    if (direct) {
        server->Game_Start_Event(player->Record().userID, game_type, reply);
    } else {
        runs->Game_Start_Check(player->Record().userID, game_type, reply);
    }
}

// ---- tower ----

void LobbyManager::LoadStage_Top(int32_t _gameMode) {
    if (Flag(kTowerClosedFlag)) return;
    // Must come before the weapon-kind test below: a hero with no weapon would fail that test too
    // and be told of a wrong weapon instead of being offered the default one.
    if (!CheckWeapon(kParkedTower, _gameMode, -1)) return;
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // The tower's number is the attack type it admits. This also stops a resumed launch whose lent
    // weapon is of another kind, and the loan is then taken back. The text keys count from 0, so
    // tower 2 uses "Top_Weapon_Error_1" and "Top_Weapon_Equip_1".
    if (_gameMode != player->Record().playerAttackType) {
        if (topWeaponErrorText && _gameMode >= 1 && _gameMode <= 3) {
            LocalizationService* texts = LocalizationService::Instance();
            const std::string key = "Top_Weapon_Error_" + std::to_string(_gameMode - 1);
            // Under the tower's rule, what the player changes to enter it: the tower goes by the weapon
            // the hero holds, not by the hero, so the hero the picker let through may hold another kind.
            const std::string equip = "Top_Weapon_Equip_" + std::to_string(_gameMode - 1);
            topWeaponErrorText->text =
                texts ? texts->GetTextByKey(key) + "\n" + texts->GetTextByKey(equip) : key + "\n" + equip;
        }
        player->ResetNoWeapon();
        if (topWeaponErrorPanel) topWeaponErrorPanel->Open();
        return;
    }
    // Towers are numbered from 1 and their counts indexed from 0. The first entry is open, the
    // second only while seasonPass_daily_top is false, and no entry is sold for rubies, so a count
    // of 2 ends with the notice.
    const int32_t c = CountOf(player->Record().topModeCounts, _gameMode - 1);
    if (c == 1) {
        if (player->Record().seasonPass_daily_top) return;
    } else if (c != 0) {
        Notice("Event_Daily_Empty");
        return;
    }
    LoadStage_Server_Top(_gameMode);
}

void LobbyManager::LoadStage_Server_Top(int32_t game_type) {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameRanked* server = ServerFunctionGameRanked::Running();
    ServerFunctionGameRuns* runs = ServerFunctionGameRuns::Running();
    if (!player || !server || !runs) return;
    const bool direct = Flag(kDirectStyleFlag);
    engine::Ref<LobbyManager> self(this);
    const auto reply = [self, direct, game_type](const std::string& code) {
        LobbyManager* hub = self.get();
        PlayerInfo* record = PlayerInfo::instance;
        if (!hub || !record) return;
        if (code == "OK" || (!direct && code == "OK2")) {
            if (direct) {
                // Unlike in the adventure modes, the pass entry raises the count as well: 0
                // becomes 1, then 1 becomes 2 with the pass flag set, and LoadStage_Top refuses a
                // count of 2.
                const int32_t c = record->ModeCount(PlayerInfo::ModeCounter::Top, game_type - 1);
                if (c == 1 && !record->Record().seasonPass_daily_top)
                    record->SetPassDaily(PlayerInfo::PassDaily::Top, true);
                record->SetModeCount(PlayerInfo::ModeCounter::Top, game_type - 1, c + 1);
            }
            record->SetHero17MaxHp();
            record->SelectGameMode(game_type);
            hub->ChangeScene(ScenesManager::kTopStagePath);
            return;
        }
        record->ResetNoWeapon();
        if (code == "NEED" || code == "RUBY") return;
        hub->Notice(code == "END" ? "Lobby_Raid_Error_1" : "Lobby_ServerError_Detail");
    };
    if (direct) {
        server->Ranking_Top_Start(player->Record().userID, game_type, reply);
    } else {
        // The start check is shared by the modes, so the tower number is moved up by 20 (tower 3
        // goes as 23), while the tower's own start request takes the plain number.
        runs->Game_Start_Check(player->Record().userID, game_type + 20, reply);
    }
}

// ---- raid ----

void LobbyManager::ClearRaidParty() {
    // -1 marks an empty place; all three party places are emptied.
    if (PlayerInfo::instance) PlayerInfo::instance->SelectRaidHeroes({-1, -1, -1});
}

void LobbyManager::LoadStage_Raid() {
    RaidLaunch(false);
}

void LobbyManager::LoadStage_Raid_Additional() {
    RaidLaunch(true);
}

// Common path of the normal and the additional raid entry. There is no weapon or energy check
// here: CanStartRaid on the event page has to agree first, and the raid type is read from that
// page's raid_mode.
void LobbyManager::RaidLaunch(bool additional) {
    if (Flag(kRaidClosedFlag)) return;
    if (!event_mode_manager || !event_mode_manager->CanStartRaid()) return;
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int32_t r = event_mode_manager->raid_mode;
    const int32_t c = CountOf(player->Record().raidModeCounts, r);
    // An additional entry does not get the free first entry, only the one the unused daily pass
    // gives. Otherwise the adventure rule holds: counts 1 and 2 cost 100 rubies, and any other
    // count is refused.
    const bool free = (!additional && c == 0) || !player->Record().seasonPass_daily_raid;
    if (!free) {
        if (c != 1 && c != 2) {
            // Running out of entries empties the chosen party, while too few rubies, below, leaves
            // it as it is.
            ClearRaidParty();
            event_mode_manager->OpenCntOverPanel();
            return;
        }
        if (player->Record().userRuby < kPaidEntryRuby) {
            OpenRubyLackPanel();
            return;
        }
    }
    LoadStage_Server_Raid(r);
}

void LobbyManager::LoadStage_Server_Raid(int32_t raid_type) {
    // Tested here as well because this method is public and can be called without going through
    // RaidLaunch.
    if (Flag(kRaidClosedFlag)) return;
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameRanked* server = ServerFunctionGameRanked::Running();
    ServerFunctionGameRuns* runs = ServerFunctionGameRuns::Running();
    if (!player || !server || !runs) return;
    const bool direct = Flag(kDirectStyleFlag);
    engine::Ref<LobbyManager> self(this);
    const auto reply = [self, direct, raid_type](const std::string& code) {
        LobbyManager* hub = self.get();
        PlayerInfo* record = PlayerInfo::instance;
        if (!hub || !record) return;
        if (code == "OK" || (!direct && code == "OK2")) {
            if (direct) {
                // Same booking as for adventures, with ruby and pass but no energy count. The raid
                // type indexes the counts directly, with nothing subtracted.
                int32_t c = record->ModeCount(PlayerInfo::ModeCounter::Raid, raid_type);
                if (c == 0) {
                    c = 1;
                } else if (!record->Record().seasonPass_daily_raid) {
                    record->SetPassDaily(PlayerInfo::PassDaily::Raid, true);
                } else if (c == 1 || c == 2) {
                    record->UpdateRuby(-kPaidEntryRuby, true);
                    c += 1;
                }
                record->SetModeCount(PlayerInfo::ModeCounter::Raid, raid_type, c);
            }
            record->SetHero17MaxHp();
            record->SelectGameMode(raid_type);
            hub->ChangeScene(ScenesManager::kRaidStage);
            return;
        }
        // A refused start check leaves the chosen party in place; a refused real start empties it
        // before the reason is shown.
        if (!direct) {
            if (code == "NEED" || code == "RUBY") return;
            hub->Notice(code == "END" ? "Lobby_Raid_Error_1" : "Lobby_ServerError_Detail");
            return;
        }
        hub->ClearRaidParty();
        if (code == "RUBY") {
            hub->OpenRubyLackPanel();
        } else if (hub->event_mode_manager) {
            hub->event_mode_manager->OpenCntOverPanel();
        } else {
            hub->Notice("Lobby_Raid_Error_1");
        }
    };
    if (direct) {
        server->Ranking_Raid_Start(player->Record().userID, raid_type, reply);
    } else {
        // In the shared start check raids follow from 31 on, so raid type 0 goes as 31; the raid's
        // own start request takes the type unchanged.
        runs->Game_Start_Check(player->Record().userID, raid_type + 31, reply);
    }
}

// ---- side stories ----

void LobbyManager::LoadStage_Dungeon() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // The local energy test saves a request that would be refused; if the server still answers
    // "NEED", the reply opens the same panel.
    if (player->Record().userEnergy < kStageEnergy) {
        player->ResetNoWeapon();
        OpenEnergyPanel();
        return;
    }
    LoadStage_Dungeon_Server();
}

void LobbyManager::LoadStage_Dungeon_Server() {
    ServerFunctionGameSideStory* server = ServerFunctionGameSideStory::Running();
    if (!server) return;
    // Side stories have no separate start check and do not look at the direct-style switch: the
    // real start is what is sent each time, so the reply restarts the energy count without a
    // condition.
    server->Event_Anniversary_Start(SideStoryStartReply(ScenesManager::kDungeonStage));
}

void LobbyManager::LoadStage_Survival() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (player->Record().userEnergy < kStageEnergy) {
        player->ResetNoWeapon();
        OpenEnergyPanel();
        return;
    }
    LoadStage_Survival_Server();
}

void LobbyManager::LoadStage_Survival_Server() {
    ServerFunctionGameSideStory* server = ServerFunctionGameSideStory::Running();
    if (!server) return;
    server->Event_SubStory2_Start(SideStoryStartReply(ScenesManager::kSurvivalStage));
}

std::function<void(const std::string&)> LobbyManager::SideStoryStartReply(int32_t scene) {
    // The returned function is called after this method has ended, so it keeps a Ref to the hub
    // and its own copy of the scene number; one reply thus serves both side stories.
    engine::Ref<LobbyManager> self(this);
    return [self, scene](const std::string& code) {
        LobbyManager* hub = self.get();
        PlayerInfo* record = PlayerInfo::instance;
        if (!hub || !record) return;
        if (code == "OK") {
            PlayStartSound();
            // 15 is 20 less the 5 energy a side story needs, as for a chapter stage.
            RestartEnergyCount(*record, 15);
            hub->ChangeScene(scene);
        } else if (code == "NEED") {
            record->ResetNoWeapon();
            hub->OpenEnergyPanel();
        }
    };
}

// ---- content-mode page ----

void LobbyManager::UpdateEventTapButtons() {
    if (event_Daily_Manager) event_Daily_Manager->UpdateEventTapButtons();
}
