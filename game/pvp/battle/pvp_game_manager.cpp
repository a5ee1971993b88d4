/*
 * Runs one PvP battle from loading to the result screen and is the hub other battle code reaches
 * through Current(). Awake registers the manager and reads the hero table; Start then fills the
 * UI, builds the navigation mesh and shows the intro. After the buff choice the state moves from
 * Ready to Start, and from there Update drives the clock. A round's end leads to RoundTick, which
 * empties both summon queues and pays gold, until the last round is settled on castle HP. EndGame
 * stops the clock and opens the result panel after a delay. Time stops share preTimeScale, the
 * speed to return to.
 */
#include "game/pvp/battle/pvp_game_manager.h"
#include "engine/text/string_util.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/rendering/world_tint.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/ranking/pvp_tier.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/design_data/design_table.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_player_ai.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_rules.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "game/pvp/screens/pvp_game_result_panel.h"
#include "game/pvp/screens/pvp_panels.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_buff_screens.h"
#include "game/pvp/skills/pvp_hero.h"
#include "game/pvp/skills/pvp_skill_screens.h"
#include "game/pvp/skills/pvp_skill_slot.h"
#include "game/pvp/units/pvp_hero_arrow.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_magic_ball.h"
#include "game/pvp/units/pvp_hero_model_info.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "game/pvp/units/pvp_hp_bar_manager.h"
#include "game/stage/game_mode_manager.h"

namespace {

// An unassigned reference is skipped, so callers pass scene links without testing them first.
void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// The first free projectile of a pool, or a new one from its template.
template <typename T>
T* FromPool(std::vector<engine::Ref<T>>& list, const engine::Prefab* prefab, engine::Ref<T>& last) {
    // isUsed is set before the pointer is handed out, so a second request in the same frame gets
    // another item. Nothing here clears the flag: an item can be reused only once isUsed has been
    // set to false elsewhere.
    for (const auto& item : list) {
        if (item && !item->isUsed) {
            item->isUsed = true;
            return item.get();
        }
    }
    // Without a template an exhausted pool gives null, so callers must test the result.
    if (!prefab) return nullptr;
    engine::GameObject* made =
        engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
    T* item = made->GetComponent<T>();
    if (!item) return nullptr;
    item->isUsed = true;
    list.emplace_back(item);
    // Written only when a new item is made; a reused one leaves last as it was.
    last = item;
    return item;
}

void SetTier(const engine::Ref<engine::Image>& image, int32_t tier) {
    if (image) image->sprite = AtlasManager::Find(24, tier);
}

// The colours the two sides' heroes are drawn in: the player's blue, the opponent's red.
engine::Color SideColour(bool isMine) {
    return isMine ? engine::Color(0.25f, 0.55f, 1.0f, 1.0f) : engine::Color(0.95f, 0.3f, 0.25f, 1.0f);
}

}  // namespace

// Null until Awake has registered a manager and again after OnDestroy, so callers test it.
PvpGameManager* PvpGameManager::Current() {
    return GameModeManager::instance ? GameModeManager::instance->pvpGameManager.get() : nullptr;
}

PvpHeroArrow* PvpGameManager::GetArrow() {
    return FromPool(heroArrowList, arrowTemplate, tempArrow);
}

// Has its own pool and template but shares tempArrow with GetArrow, so that field holds the newest
// arrow made by either.
PvpHeroArrow* PvpGameManager::GetArrow_16() {
    return FromPool(heroArrowList_16, arrowTemplate_16, tempArrow);
}

PvpHeroMagicBall* PvpGameManager::GetMagicBall() {
    return FromPool(heroMagicBallList, magicBallTemplate, tempMagicBall);
}

PvpHeroMagicBall* PvpGameManager::GetMagicBall_14() {
    return FromPool(heroMagicBallList_14, magicBallTemplate_14, tempMagicBall);
}

// The result is null when that side's info is not linked.
PvpPlayerInfo* PvpGameManager::Side(bool isMine) const {
    return isMine ? myPlayerInfo.get() : otherPlayerInfo.get();
}

// ---- set-up ----------------------------------------------------------------------------------------

void PvpGameManager::Awake() {
    // Must be set before SetUp, which builds currentDrawPercent from the first row of these
    // tables.
    heroDrawPrecent = pvp_rules::kPlayerDrawTables;
    // The scene's mode holder keeps this manager as the battle's hub.
    if (GameModeManager::instance) GameModeManager::instance->pvpGameManager = this;
    SetUp();
}

void PvpGameManager::OnDestroy() {
    // The link is cleared only if it still points here, so a manager that has registered since is
    // not wiped out.
    if (GameModeManager::instance && GameModeManager::instance->pvpGameManager.get() == this) {
        GameModeManager::instance->pvpGameManager = nullptr;
    }
}

// Returns an empty string on success and the fault's text otherwise. The list is emptied first, so
// a failure leaves no entries from an earlier read.
std::string PvpGameManager::ReadHeroInfos(std::vector<PvpHeroInfo>& out) {
    out.clear();
    const std::optional<CSVRows> rows = CSVReader::Read("PVP_Character_Info");
    if (!rows) return "design table \"PVP_Character_Info\" is missing";
    DesignTable table("PVP_Character_Info", *rows);
    // Picks the text column by language: csv_Lang "EN" reads "Detail_EN", which is also the choice
    // when there is no DataManager.
    const std::string detail = "Detail_" + (DataManager::instance ? DataManager::instance->csv_Lang : "EN");
    if (table.CheckLayout()) {
        for (size_t i = 0; i < table.size() && !table.failed(); ++i) {
            PvpHeroInfo info;
            // The row number is the hero's index, so reordering the table's rows renumbers the
            // heroes.
            info.heroIdx = static_cast<int32_t>(i);
            info.heroBaseAtk = table.NonNegative(i, "Character_Attack");
            info.heroBaseHp = table.NonNegative(i, "Character_Hp");
            info.heroMaxMana = table.NonNegative(i, "Mana_Cost");
            info.heroStartMana = table.NonNegative(i, "Mana_Base");
            info.heroActiveDetail = table.TextWithLineBreaks(i, detail);
            // Starting mana may equal the cost but not exceed it: 100 of 100 passes, 101 of 100
            // fails the row. The failed() test keeps this check off values from a row that already
            // has a fault.
            if (!table.failed() && info.heroStartMana > info.heroMaxMana) {
                table.FailRow(i, "Mana_Base", "is above Mana_Cost");
            }
            out.push_back(std::move(info));
        }
    }
    if (!table.failed()) return {};
    out.clear();  // a half-read table is not used
    return table.fault();
}

std::string PvpGameManager::TableFault() {
    // Reads into a scratch list, so the table can be checked without touching a battle's roster.
    std::vector<PvpHeroInfo> infos;
    return ReadHeroInfos(infos);
}

bool PvpGameManager::SetUp() {
    // Ready holds the clock and blocks the pause panel until StartDelaySequence sets Start.
    gameState = GameState::Ready;
    if (GameModeManager::instance) GameModeManager::instance->gameMode = GameMode::PVP;
    heroInfos.clear();
    setUpError.clear();
    setUpError = ReadHeroInfos(heroInfos);
    // Checked with the other design tables at start-up, a fault here means the table changed under the
    // run: it stops the run like any other broken table.
    if (!setUpError.empty()) DataManager::ReportTableFault(setUpError);
    // Emptied before refilling, so running SetUp again does not list a hero twice.
    heroGrade3.clear();
    heroGrade4.clear();
    heroGrade5.clear();
    heroGrade6.clear();
    heroDamgeValue.clear();
    currentDrawPercent = pvp_rules::RunningSums(heroDrawPrecent[0]);
    if (DataManager::instance) {
        for (const auto& [k, info] : DataManager::instance->heroInfo) {
            switch (info.heroGrade) {
                case 3:
                    heroGrade3.push_back(k);
                    break;
                case 4:
                    heroGrade4.push_back(k);
                    break;
                case 5:
                    heroGrade5.push_back(k);
                    break;
                case 6:
                    heroGrade6.push_back(k);
                    break;
                // Grades outside 3 to 6 go into none of the four lists, yet the hero still gets a
                // damage entry below.
                default:
                    break;
            }
            heroDamgeValue[k] = 0;
        }
    }
    if (myPlayerInfo) myPlayerInfo->isMyCastle = true;
    if (otherPlayerInfo) otherPlayerInfo->isMyCastle = false;
    currentTime = 0.0f;
    currentRound = 1;
    SetText(roundText, pvp_rules::RoundText(1));
    const PlayerInfo* player = PlayerInfo::instance;
    const std::string myName = player ? player->Record().userNickname : std::string();
    // The opponent's name and points come from the matched record. With no record the name stays
    // blank and the tier is worked out from 0 points.
    const std::string otherName = (player && player->Record().pvp_vs_info)
                                      ? player->Record().pvp_vs_info->user_nickname
                                      : std::string();
    SetText(playerNameTexts[0], myName);
    SetText(startPlayerNameTexts[0], myName);
    SetText(playerNameTexts[1], otherName);
    SetText(startPlayerNameTexts[1], otherName);
    const int32_t myTier = pvp_tier::TierOf(player ? player->Record().pvp_point : 0);
    const int32_t otherTier = pvp_tier::TierOf(
        (player && player->Record().pvp_vs_info) ? player->Record().pvp_vs_info->pvp_point : 0);
    if (myPlayerInfo) myPlayerInfo->myTier = myTier;
    if (otherPlayerInfo) otherPlayerInfo->myTier = otherTier;
    SetTier(playerTierImages[0], myTier);
    SetTier(startPlayerTierImage[0], myTier);
    SetTier(playerTierImages[1], otherTier);
    SetTier(startPlayerTierImage[1], otherTier);
    // Hands over the points and tier as they stand before the battle.
    if (gameResultPanel) gameResultPanel->SetStartPvpPoint(player ? player->Record().pvp_point : 0, myTier);
    return setUpError.empty();
}

void PvpGameManager::Start() {
    // From here on the code relies on the state SetUp prepared in Awake, such as the round and the
    // draw percentages.
    UpdateGoldUI();
    ShowDrawPercent(0);
    UpdateAttackTypeUpgradeButton();
    UpdateDrawSlots();
    // The lane's navigation mesh, from the floor and obstacle sources the scene holds.
    engine::NavMesh::BuildFromScene();
    if (buffManager) buffManager->ReadData();
    Shown(timeLine, true);
    OpeningBeforeLoaded();
    // Called last, once the UI, the navigation mesh and the buff data are in place.
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

// ---- intro and buff choices --------------------------------------------------------------------------

void PvpGameManager::OnStartUI() {
    Shown(startVsUI, true);
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayGameStartUIClip();
}

void PvpGameManager::EndTimeLine() {
    Shown(startVsUI, false);
    // The battle canvases go up before the buff panel opens. The state is still Ready, so no round
    // time passes while the player chooses.
    for (const auto& panel : canvasPanels) Shown(panel, true);
    Shown(timeLine, false);
    OnBuffPanel();
    // The opponent makes the same kind of choice at once; true matches the flag given to
    // OpenBuffPanel.
    if (pvpPlayerAI) pvpPlayerAI->SelectBuff(true);
}

void PvpGameManager::OnBuffPanel() {
    if (buffManager) buffManager->OpenBuffPanel(true);
}

void PvpGameManager::OnHeroBuffPanel() {
    if (buffManager) buffManager->OpenBuffPanel(false);
    // Time is stopped directly and preTimeScale is left alone, so EndHeroBuffSelect can bring back
    // the speed the player had chosen.
    engine::Time::SetTimeScale(0.0f);
}

void PvpGameManager::StartDelayTimer() {
    StartCoroutine(StartDelaySequence());
}

engine::Routine PvpGameManager::StartDelaySequence() {
    co_await engine::WaitForSeconds(1.0f);
    // From this point AdvanceClock counts and OpenPausePanel responds.
    gameState = GameState::Start;
}

void PvpGameManager::SetMyHeroBuffUI(int32_t slotIdx, int32_t buffIdx) {
    // Only slots 0 and 1 exist. Another index skips the button, but the pause panel is still told
    // of the buff.
    if (slotIdx >= 0 && slotIdx < 2 && myBuffButtons[static_cast<size_t>(slotIdx)]) {
        myBuffButtons[static_cast<size_t>(slotIdx)]->Init(1, buffIdx);
    }
    if (pausePanel) pausePanel->SetHeroBuffIdx(buffIdx);
}

void PvpGameManager::SetMyDevilBuffUI(int32_t slotIdx, int32_t buffIdx) {
    if (slotIdx >= 0 && slotIdx < 2 && myBuffButtons[static_cast<size_t>(slotIdx)]) {
        // The first argument tells the two kinds apart: 0 here, 1 in SetMyHeroBuffUI.
        myBuffButtons[static_cast<size_t>(slotIdx)]->Init(0, buffIdx);
    }
    if (pausePanel) pausePanel->SetBuffIdx(buffIdx);
}

void PvpGameManager::OpenSkillDetailPanel(int32_t skillIdx) {
    if (skillDetailPanel) skillDetailPanel->OpenPanel(skillIdx);
}

void PvpGameManager::EndHeroBuffSelect() {
    // Goes back to the chosen speed, not to 1, so a player on 1.5 stays on 1.5.
    engine::Time::SetTimeScale(preTimeScale);
}

void PvpGameManager::OnFinalRoundUI() {
    Shown(finalRoundUI, true);
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayGameStartUIClip();
}

void PvpGameManager::OnTimeOutUI() {
    Shown(timeOutUI, true);
}

// ---- the clock ---------------------------------------------------------------------------------------

void PvpGameManager::Update() {
    // Cleared each frame and set by RoundTick when the last round runs out. The clock must advance
    // before the Escape test, so that a press in the very frame the battle is decided does not
    // open a panel.
    roundEndedThisFrame_ = false;
    AdvanceClock(engine::Time::deltaTime());
    if (!roundEndedThisFrame_ && engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackKey();
}

void PvpGameManager::AdvanceClock(float deltaTime) {
    if (gameState != GameState::Draw && gameState != GameState::Start) return;
    // currentTime counts within the round and returns to zero at a tick; playTime runs on for the
    // whole battle and goes to the result panel.
    currentTime += deltaTime;
    playTime += deltaTime;
    // The tick comes before the bar is sized, so after a change of round the bar already shows the
    // new round at time zero.
    if (pvp_rules::IsRoundTick(currentRound, currentTime)) RoundTick();
    if (timerRectTransfom) {
        timerRectTransfom->SetSizeDelta(
            engine::Vector2(pvp_rules::TimerBarWidth(currentRound, currentTime), 25.0f));
    }
}

void PvpGameManager::RoundTick() {
    // Time by which the last frame overshot the round is dropped, not carried into the next one.
    currentTime = 0.0f;
    ++currentRound;
    // Past the last round the castles are compared. With 500 HP against 300 the opponent's nexus
    // is destroyed, and equal HP ends the battle with type 2. A side that is not linked counts as
    // 0. The early return keeps summons and gold from running for a round that does not exist.
    if (currentRound == pvp_rules::kLastRound + 1) {
        roundEndedThisFrame_ = true;
        const int32_t mine = myPlayerInfo ? myPlayerInfo->GetCastleHp() : 0;
        const int32_t other = otherPlayerInfo ? otherPlayerInfo->GetCastleHp() : 0;
        if (mine > other) {
            if (otherPlayerInfo) otherPlayerInfo->DestoryNexus();
        } else if (mine == other) {
            EndGame(2);
        } else if (myPlayerInfo) {
            myPlayerInfo->DestoryNexus();
        }
        return;
    }
    if (currentRound == pvp_rules::kLastRound) {
        OnFinalRoundUI();
    } else if (currentRound == 15) {
        // The panel stops time, but the rest of this tick still runs in the same call, so round 15
        // brings its summons and gold as usual.
        OnHeroBuffPanel();
        if (pvpPlayerAI) pvpPlayerAI->SelectBuff(false);
    }
    SetText(roundText, pvp_rules::RoundText(currentRound));
    if (myPlayerInfo && !myPlayerInfo->summonQueue.empty()) SummonHero(true);
    // Act runs after the player's units are on the field and before the opponent's queue is
    // tested, so a hero it queues appears in this round rather than the next.
    if (pvpPlayerAI) pvpPlayerAI->Act();
    if (otherPlayerInfo && !otherPlayerInfo->summonQueue.empty()) SummonHero(false);
    if (myPlayerInfo) myPlayerInfo->AddRoundGold();
    UpdateGoldUI();
    if (otherPlayerInfo) otherPlayerInfo->AddRoundGold();
    for (size_t i = 0; i < drawHeroSlots.size(); ++i) {
        // A missing slot or a negative index counts as empty. The slot is refilled only if it
        // holds neither hero nor skill: hero -1 with skill 4 is left as it is.
        const bool heroEmpty = !drawHeroSlots[i] || drawHeroSlots[i]->GetHeroIdx() < 0;
        const bool skillEmpty =
            i >= drawSkillSlots.size() || !drawSkillSlots[i] || drawSkillSlots[i]->GetSkillIdx() < 0;
        if (heroEmpty && skillEmpty) UpdateHeroSlot_Empty(static_cast<int32_t>(i));
    }
    if (myPlayerInfo && myPlayerInfo->myBuff[12] > 0) {
        // Set again at each tick while the buff is held. The slot price display is refreshed for
        // the player's side only.
        myPlayerInfo->isOnBuff12 = true;
        UpdateChangeSlotGoldUI();
    }
    if (otherPlayerInfo && otherPlayerInfo->myBuff[12] > 0) otherPlayerInfo->isOnBuff12 = true;
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayHeroActiveClip(2);
}

// ---- summons -----------------------------------------------------------------------------------------

void PvpGameManager::SummonHero(bool isMine) {
    PvpPlayerInfo* side = Side(isMine);
    if (!side) return;
    const PlayerInfo* player = PlayerInfo::instance;
    const float baseZ = isMine ? 3.0f : 15.0f;
    while (!side->summonQueue.empty()) {
        const int32_t h = side->summonQueue.front();
        // Taken off the queue before any check, so the continue statements below cannot loop
        // forever on the same entry.
        side->summonQueue.pop_front();
        // An index outside the roster (a stale queue entry) summons nothing.
        if (h < 0 || h >= side->HeroCount()) continue;
        const size_t k = static_cast<size_t>(h);
        // Units land across the lane at x between -6 and 6, and within half a unit of their side's
        // line: z 2.5 to 3.5 for the player, 14.5 to 15.5 for the opponent.
        const engine::Vector3 spawn(engine::Random::Range(-6.0f, 6.0f), 0.0f,
                                    baseZ + engine::Random::Range(-0.5f, 0.5f));
        PvpHeroStatus* status = side->Hero(h);
        // A hero with no unit yet gets one built from the template and model; one that has a unit
        // is moved and respawned in the other branch.
        if (!status) {
            if (!emptyHeroTemplate) continue;
            engine::GameObject* unit =
                engine::Instantiate(*emptyHeroTemplate, spawn, engine::Quaternion::identity);
            unit->tag = isMine ? "PvpPlayer0" : "PvpPlayer1";
            // The two sides in their own colours where no art tells them apart.
            unit->AddComponent<engine::WorldTint>()->color = SideColour(isMine);
            tempHeroController = unit->GetComponent<PvpHeroController>();
            // -1 means no skin or no colour variant. The player's choice comes from the account
            // record, the opponent's from lists that may be shorter than the roster, in which case
            // -1 stays.
            int32_t skin = -1;
            int32_t chroma = -1;
            if (isMine) {
                const userHeroInfo* record = player ? player->Hero(h) : nullptr;
                if (record) {
                    skin = record->heroSkin;
                    chroma = record->hero_chroma;
                }
            } else {
                if (k < side->otherSkinInfos.size()) skin = side->otherSkinInfos[k];
                if (k < side->otherChromaInfos.size()) chroma = side->otherChromaInfos[k];
            }
            // Hero 7 with a skin whose skinOrder is 2 loads "PVP_Hero/7_2"; without a known skin
            // it loads "PVP_Hero/7".
            const std::string own = engine::Concat({"PVP_Hero/", std::to_string(h)});
            std::string path = own;
            const DataManager* data = DataManager::instance;
            if (skin >= 0 && data) {
                const auto it = data->heroSkinInfo.find(skin);
                if (it != data->heroSkinInfo.end())
                    path = engine::Concat({own, "_", std::to_string(it->second.skinOrder)});
            }
            const engine::Prefab* modelPrefab = engine::Resources::LoadPrefab(path);
            // The path test avoids asking a second time for the same model that was just not
            // found.
            if (!modelPrefab && path != own) {
                // A skin model that is not there: the hero's own model.
                modelPrefab = engine::Resources::LoadPrefab(own);
            }
            PvpHeroModelInfo* model = nullptr;
            if (modelPrefab) {
                engine::GameObject* body = engine::Instantiate(*modelPrefab, unit->transform());
                body->transform()->SetSiblingIndex(0);
                model = body->GetComponent<PvpHeroModelInfo>();
            }
            if (tempHeroController && model) {
                tempHeroController->SetChromaManager(model->chromaManager);
                // A colour variant goes only on the hero's own look, never on a skin.
                if (skin < 0 && chroma >= 0 && data) {
                    // The stored value is a key into chromaInfo, while the controller takes the
                    // chroma_order found there. An unknown key leaves the model's colours
                    // unchanged.
                    const auto it = data->chromaInfo.find(chroma);
                    if (it != data->chromaInfo.end()) tempHeroController->SetChroma(it->second.chroma_order);
                }
            }
            tempHeroStatus = unit->GetComponent<PvpHeroStatus>();
            if (!tempHeroStatus) continue;
            // Init runs even when no model could be loaded; the hero logic and body mesh are then
            // null.
            tempHeroStatus->Init(h, side->summonHeroStarCnt[k], isMine,
                                 model ? model->pvpHero.get() : nullptr,
                                 model ? model->myBodyMesh.get() : nullptr);
            if (tempHeroController && model) {
                tempHeroController->BindBone(model->myAvatar, model->weaponPos[0].get(),
                                             model->weaponPos[1].get());
            }
            side->summonedHero[k] = tempHeroStatus.get();
            if (pvpHpBarManager) pvpHpBarManager->SetHeroHpBar(*tempHeroStatus);
            side->isSummonHeroes[k] = true;
        } else {
            // Placed first, so the unit comes back at its own line and not where it last stood.
            status->transform()->SetPosition(spawn);
            status->ReSpawnHero(h, side->summonHeroStarCnt[k], isMine);
            side->isSummonHeroes[k] = true;
            if (pvpHpBarManager) pvpHpBarManager->SetHeroHpBar(*status);
        }
        // A running war cry of the player's hero 20 also covers each new opponent unit.
        if (!isMine) RenewHero20Debuff(true);
        if (isMine) {
            for (const auto& slot : drawHeroSlots) {
                // Marks draw slots showing this hero as already on the field; DeadHero undoes it
                // with CanSummon.
                if (slot && slot->GetHeroIdx() == h) slot->AlreadySummoned();
            }
        }
    }
    // Only the player's side has slots on screen, so they are reset once, after the whole queue
    // has been worked through.
    if (isMine) {
        for (const auto& slot : summonSlots) {
            if (slot && slot->isUsed) slot->ResetSlot();
        }
        for (const auto& slot : drawHeroSlots) {
            if (slot) slot->OffUpgradeHero();
        }
        // The reverse case: a running hero 20 of the opponent is renewed once, after the player's
        // whole queue, instead of per unit as in the loop.
        RenewHero20Debuff(false);
    }
}

// isMine names the side that owns hero 20, not the side that suffers the debuff. Nothing happens
// unless that hero is alive, has its active running and has its hero logic attached.
void PvpGameManager::RenewHero20Debuff(bool isMine) {
    const PvpPlayerInfo* side = Side(isMine);
    PvpHeroStatus* hero20 = side ? side->Hero(20) : nullptr;
    if (hero20 && hero20->isLiving && hero20->GetIsOnActive() && hero20->pvpHero)
        hero20->pvpHero->StartDebuff();
}

void PvpGameManager::DeadHero(PvpHeroStatus& hero, bool isMine) {
    PvpPlayerInfo* side = Side(isMine);
    if (side && hero.heroIdx >= 0 && hero.heroIdx < static_cast<int32_t>(side->isSummonHeroes.size())) {
        // Only the flag is cleared; the unit stays in summonedHero.
        side->isSummonHeroes[static_cast<size_t>(hero.heroIdx)] = false;
    }
    if (isMine) {
        for (const auto& slot : drawHeroSlots) {
            if (slot && slot->GetHeroIdx() == hero.heroIdx) slot->CanSummon();
        }
    }
}

PvpHeroStatus* PvpGameManager::GetMinDistanceEnemy(bool isMine, const PvpHeroStatus& target) const {
    // isMine is the searching side, so the candidates come from the opposite one.
    PvpPlayerInfo* side = OtherSide(isMine);
    if (!side) return nullptr;
    const engine::Vector3 at = target.transform()->position();
    PvpHeroStatus* best = nullptr;
    float bestDistance = 100000000.0f;
    for (int32_t i = 0; i < side->HeroCount(); ++i) {
        PvpHeroStatus* unit = side->Hero(i);
        // The target itself is left out, which makes the result its nearest neighbour and not the
        // target again.
        if (!PvpHeroStatus::IsReachable(unit) || unit == &target) continue;
        const float d = (unit->transform()->position() - at).sqrMagnitude();
        // Both values are squared distances, so 10 is a reach of about 3.16: a unit 3 away gives 9
        // and counts, one 4 away gives 16 and does not. On a tie the lower hero index wins, and
        // null comes back when no one is in reach.
        if (d <= 10.0f && d < bestDistance) {
            bestDistance = d;
            best = unit;
        }
    }
    return best;
}

// ---- pause, focus, speed, back key ---------------------------------------------------------------------

void PvpGameManager::OpenPausePanel() {
    // Before the start and after the end there is nothing to pause, which also covers loss of
    // focus during the intro.
    if (gameState == GameState::Ready || gameState == GameState::End) return;
    isOnPausePanel = true;
    if (pausePanel) pausePanel->OpenPanel();
    engine::Time::SetTimeScale(0.0f);
}

void PvpGameManager::OffPausePanel() {
    isOnPausePanel = false;
    if (pausePanel) pausePanel->OffPanel();
    engine::Time::SetTimeScale(preTimeScale);
}

void PvpGameManager::OnExitGamePanel() {
    // BackKey reads this flag to close the exit question before the pause panel beneath it.
    isOnPauseExitPanel = true;
    Shown(exitGamePanel, true);
}

void PvpGameManager::OnApplicationFocus(bool hasFocus) {
    // Regaining focus does not resume the battle; the pause panel stays until it is closed.
    if (!hasFocus) OpenPausePanel();
}

void PvpGameManager::TouchPauseButton() {
    a = !a;
    // Each press switches between stopped time and the chosen speed, without the pause panel or
    // its flag.
    engine::Time::SetTimeScale(a ? 0.0f : preTimeScale);
}

void PvpGameManager::TouchSpeedButton() {
    // Both speeds are exact as floats, so comparing for equality works. From 1.0 a press gives 1.5
    // and icon 1; the next gives 1.0 and icon 0.
    const bool faster = preTimeScale == 1.0f;
    preTimeScale = faster ? 1.5f : 1.0f;
    if (engine::Image* icon = speedImage.get()) {
        icon->sprite = speedSprits[faster ? 1 : 0];
        if (engine::Animator* turning = speedIconAnimation.get())
            turning->SetFloat("RotateSpeed", preTimeScale);
    }
    engine::Time::SetTimeScale(preTimeScale);
}

void PvpGameManager::BackKey() {
    // One press closes one layer, innermost first: the exit question, then the buff detail, then
    // the pause panel itself.
    if (isOnPausePanel) {
        if (isOnPauseExitPanel) {
            isOnPauseExitPanel = false;
            Shown(exitGamePanel, false);
        } else if (isOnPauseBuffDetailPanel) {
            if (pausePanel) {
                pausePanel->CloseBuffDetailPanel();
            } else {
                // With no panel to clear the flag it is cleared here; otherwise later presses
                // would stop at this branch and never close the pause panel.
                isOnPauseBuffDetailPanel = false;
            }
        } else {
            OffPausePanel();
        }
        return;
    }
    // The detail screens come with the battle screens; each clears its own flag when it closes.
    if (isOnBuffDetailPanel) {
        if (buffDetailPanel) {
            buffDetailPanel->ClosePanel();
        } else {
            isOnBuffDetailPanel = false;
        }
    } else if (isOnHeroDetailPanel) {
        if (detailPanel) {
            detailPanel->ClosePanel();
        } else {
            isOnHeroDetailPanel = false;
        }
    } else if (isOnSkillDetailPanel) {
        if (skillDetailPanel) {
            skillDetailPanel->ClosePanel();
        } else {
            isOnSkillDetailPanel = false;
        }
    } else {
        OpenPausePanel();
    }
}

// ---- the end -----------------------------------------------------------------------------------------

void PvpGameManager::EndGame(int32_t type) {
    // Set first: it stops the round clock and keeps the pause panel from opening over the result.
    gameState = GameState::End;
    // The remembered speed is reset along with the live one, so a later return to preTimeScale
    // does not bring 1.5 back.
    if (preTimeScale == 1.5f) preTimeScale = 1.0f;
    if (engine::Time::timeScale() == 1.5f) engine::Time::SetTimeScale(1.0f);
    // Kept in a field because OpenResultPanel needs it only after the delay.
    gameType = type;
    for (PvpPlayerInfo* side : {myPlayerInfo.get(), otherPlayerInfo.get()}) {
        if (!side) continue;
        for (int32_t i = 0; i < side->HeroCount(); ++i) {
            PvpHeroStatus* unit = side->Hero(i);
            if (unit && unit->isLiving && unit->gameObject()->activeInHierarchy()) unit->SetHeroEndGame();
        }
    }
    for (const auto& panel : endOffCanvasPanels) Shown(panel, false);
    if (SoundManager::instance) SoundManager::instance->PauseBGM();
    Shown(gameResultDelayPanel, true);
    // Types 0 and 1 wait three seconds before the result; others, such as the draw's 2, show the
    // time-out screen and wait one.
    if (type == 0 || type == 1) {
        StartCoroutine(EndResultPanelDelay());
    } else {
        StartCoroutine(TimeOutAniDelay());
    }
}

engine::Routine PvpGameManager::EndResultPanelDelay() {
    // Called before the wait, not after it, so it does not hold back until the result panel opens.
    CheckConnect_Server();
    co_await engine::WaitForSeconds(3.0f);
    OpenResultPanel();
}

engine::Routine PvpGameManager::TimeOutAniDelay() {
    CheckConnect_Server();
    OnTimeOutUI();
    co_await engine::WaitForSeconds(1.0f);
    OpenResultPanel();
}

void PvpGameManager::OpenResultPanel() {
    resultPanelOpened = true;
    if (gameResultPanel) gameResultPanel->OnPanel(playTime, gameType);
}

void PvpGameManager::UpdateCastleHpUI(bool isMine) {
    PvpPlayerInfo* side = Side(isMine);
    if (!side) return;
    const engine::Ref<engine::RectTransform>& rect = isMine ? myCastleHpRect : otherCastleHpRect;
    const engine::Ref<engine::Text>& text = isMine ? myCastleHpText : otherCastleHpText;
    // The bar is 300 wide at full HP: 250 of 1000 gives 75. The casts matter, since integer
    // division would give 0 for anything below full.
    calcVec2 = engine::Vector2(
        static_cast<float>(side->GetCastleHp()) / static_cast<float>(side->CastleMaxHp()) * 300.0f, 20.0f);
    if (rect) rect->SetSizeDelta(calcVec2);
    SetText(text, std::to_string(side->GetCastleHp()));
}
