/*
 * Runs a hero's special story as a dialogue and holds the list of hero marks that start one. A
 * mark hands its lines to OnSpecialStoryPanel, which sets up the portraits and shows the first
 * line through Next_Ment; further calls of Next_Ment step through the rest, with TextFade holding
 * back input while a line appears. The end of the lines or a skip leads to EndStory, which closes
 * the panel or sends the step to the server. The server's reply and the time limit both arrive in
 * OnClearReply, and awaitingClear_ blocks touches until one of them does.
 */
#include "game/castle/screens/castle_hero_special_manager.h"

#include <limits>

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/string_util.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_hero_story.h"
#include "game/castle/screens/castle_replay_special_manager.h"
#include "game/castle/world/castle_hero_ai.h"
#include "game/castle/world/castle_hero_click_mark.h"
#include "game/castle/world/castle_hero_interact_manager.h"
#include "game/castle/world/castle_manager.h"
#include "game/castle/world/castle_mini_map.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/sound/sound_manager.h"

namespace {

// The mark's source file has a constant of the same name that decides whether clips are loaded at
// all. Keep the two equal, or lines may be built without the clips this file wants to play.
constexpr size_t kVoiceOffSwitch = 18;
// Speaker codes as they stand in the design table: BuildLines copies Special_IsMe into
// special_isMe unchanged, so these values have to match the data.
constexpr int32_t kPlayer = 1;
constexpr int32_t kHero = 0;
constexpr int32_t kNarration = -1;
constexpr int32_t kEndMarker = 99;
// Hero 9's portrait keeps its resting animation through a dialogue.
constexpr int32_t kStillPortraitHero = 9;

// With no server object, or a flag list too short to hold the switch, this is false and voices
// stay on.
bool VoicesOffOnServer() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && kVoiceOffSwitch < server->serverFlags_2.size() && server->serverFlags_2[kVoiceOffSwitch];
}

// Switches the whole game object that carries the part, and accepts null for a part that was not
// assigned.
void Show(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

}  // namespace

// The saved volume is applied once, here; this class does not read it again when a story opens.
void CastleHeroSpecialManager::Awake() {
    if (audioSource) audioSource->SetVolume(engine::PlayerPrefs::GetFloat("VoiceVolume", 0.3f));
}

// ---- marks ----

void CastleHeroSpecialManager::InitHeroMark(int32_t _heroIdx, int32_t _listIdx) {
    // A missing prefab, or a prefab without the mark component, adds nothing to heroMarks.
    // Positions in that list therefore follow the successful calls, not the hero numbers.
    if (!markPrefab) return;
    engine::GameObject* made = engine::Instantiate(*markPrefab, markParent ? markParent.get() : nullptr);
    tempMark = made->GetComponent<CastleHeroSpecialMark>();
    if (!tempMark) return;
    // The fields come before Init_Hero_Special, which uses heroIdx to look up the hero's record
    // and skins and would otherwise search for the wrong hero.
    tempMark->castleHeroSpecialManager = this;
    tempMark->heroIdx = _heroIdx;
    tempMark->heroListIdx = _listIdx;
    tempMark->Init_Hero_Special();
    heroMarks.push_back(tempMark);
}

// Takes a position in heroMarks, not a hero index. A result of -1 stands for a bad position, a
// mark that is gone, or a mark whose own heroIdx is -1.
int32_t CastleHeroSpecialManager::GetHeroMarkHeroIdx(int32_t _heroMarkIdx) const {
    if (_heroMarkIdx < 0 || _heroMarkIdx >= static_cast<int32_t>(heroMarks.size())) return -1;
    const CastleHeroSpecialMark* mark = heroMarks[static_cast<size_t>(_heroMarkIdx)].get();
    return mark ? mark->heroIdx : -1;
}

void CastleHeroSpecialManager::SetHeroMarkPos(int32_t _heroMarkIdx, engine::Vector2 _pos) {
    if (_heroMarkIdx < 0 || _heroMarkIdx >= static_cast<int32_t>(heroMarks.size())) return;
    const CastleHeroSpecialMark* mark = heroMarks[static_cast<size_t>(_heroMarkIdx)].get();
    if (mark && mark->mark_rect) mark->mark_rect->SetAnchoredPosition(_pos);
}

// Reads the mark's own switch, which Init_Hero_Special and OffHeroMark set.
bool CastleHeroSpecialManager::isActive(int32_t _heroMarkIdx) const {
    if (_heroMarkIdx < 0 || _heroMarkIdx >= static_cast<int32_t>(heroMarks.size())) return false;
    const CastleHeroSpecialMark* mark = heroMarks[static_cast<size_t>(_heroMarkIdx)].get();
    return mark && mark->gameObject()->activeSelf();
}

// Searches in the order the marks were added, so if a hero has several marks the earliest is
// returned.
CastleHeroSpecialMark* CastleHeroSpecialManager::FirstMark(int32_t heroIdx) const {
    for (const auto& mark : heroMarks)
        if (mark && mark->heroIdx == heroIdx) return mark.get();
    return nullptr;
}

bool CastleHeroSpecialManager::GetMarkHasData(int32_t _heroIdx) const {
    const CastleHeroSpecialMark* mark = FirstMark(_heroIdx);
    return mark && mark->hasData;
}

// Out-of-range positions are ignored, and Start_Special itself does nothing while the dialogue's
// object is active.
void CastleHeroSpecialManager::StartSpecialStory(int32_t _heroMarkIdx) {
    if (_heroMarkIdx < 0 || _heroMarkIdx >= static_cast<int32_t>(heroMarks.size())) return;
    if (CastleHeroSpecialMark* mark = heroMarks[static_cast<size_t>(_heroMarkIdx)].get())
        mark->Start_Special();
}

// ---- the dialogue ----

void CastleHeroSpecialManager::PlayPortrait(engine::SkeletonGraphic* figure, const std::string& animation) {
    // Loops the animation on track 0, replacing what played there, so a face stays until another
    // one is set.
    if (figure) figure->AnimationState().SetAnimation(0, animation, true);
}

void CastleHeroSpecialManager::OnSpecialStoryPanel(bool _isReplay, int32_t _hero_index,
                                                   const std::vector<Special_Info>& _specialInfo,
                                                   int32_t _skinIdx) {
    if (myPanel) {
        myPanel->FastOpen();
    } else {
        gameObject()->SetActive(true);
    }
    // The lines are copied, so the mark can rebuild its own list without disturbing the story on
    // screen.
    specialInfo = _specialInfo;
    isRelay = _isReplay;
    hero_index = _hero_index;
    skinIdx = _skinIdx;
    ment_index = 0;

    // A negative skin picks the base table by hero, otherwise the skin table is read by skin
    // number. Hero 3 with skin -1 uses heroSpinePosInfos[3]; hero 3 with skin 5 uses
    // heroSkinSpinePosInfos[5].
    const DataManager* data = DataManager::instance;
    const std::vector<HeroSpinePosInfo>* list = nullptr;
    int32_t at = -1;
    if (data) {
        list = _skinIdx < 0 ? &data->heroSpinePosInfos : &data->heroSkinSpinePosInfos;
        at = _skinIdx < 0 ? _hero_index : _skinIdx;
    }
    // If the index lies outside the table, the hero figure keeps the asset and layout it already
    // had.
    if (list && at >= 0 && at < static_cast<int32_t>(list->size())) {
        heroSpinPosInfo = (*list)[static_cast<size_t>(at)];
        if (heroSpine) {
            if (heroSpinPosInfo.spinData) {
                // When the load finds nothing, an asset made from the name alone is used, so the
                // figure is not handed a null one.
                auto asset =
                    engine::Resources::Load<engine::SkeletonDataAsset>(heroSpinPosInfo.spinData->name);
                heroSpine->skeletonDataAsset =
                    asset ? asset
                          : std::make_shared<const engine::SkeletonDataAsset>(heroSpinPosInfo.spinData->name);
            }
            // The rebuild has to follow the new asset and come before the animation, since it
            // discards the old skeleton and its animation state.
            heroSpine->Initialize(true);
            PlayPortrait(heroSpine.get(), "normal");
            heroSpine->transform()->SetLocalPosition(
                engine::Vector3(heroSpinPosInfo.localPos.x, heroSpinPosInfo.localPos.y, 0.0f));
            if (auto* rect = dynamic_cast<engine::RectTransform*>(heroSpine->transform()))
                rect->SetSizeDelta(heroSpinPosInfo.sizeDelta);
            heroSpine->transform()->SetLocalScale(heroSpinPosInfo.localScale);
        }
    }
    if (demonSpine) {
        demonSpine->Initialize(true);
        PlayPortrait(demonSpine.get(), demonSpineAniName[0]);
    }
    // A preIdx of -1 equals neither kPlayer nor kHero, so the first spoken line sets the name and
    // swaps the portraits even if the last story ended on the same speaker. Both resets must come
    // before Next_Ment reads them.
    preIdx = -1;
    preFace_ = -1;
    isMuteVoice = engine::PlayerPrefs::GetInt("IsMuteVoice", 0) != 0;
    Next_Ment();
}

std::string CastleHeroSpecialManager::SpeakerName() const {
    return CastleHeroFullName(hero_index, skinIdx);
}

void CastleHeroSpecialManager::Next_Ment() {
    // The panel stays open while the clear is in flight and ment_index still points at the end, so
    // without this check another touch would end the story again and send a second request.
    if (awaitingClear_) return;
    // Hidden until TextFade has finished the new line and shows it again.
    if (nextButton) nextButton->SetActive(false);
    // The first line is shown by OnSpecialStoryPanel rather than by a touch on the dialogue, so it
    // makes no click.
    if (ment_index > 0 && SoundManager::instance) SoundManager::instance->PlayClick();
    // A story that runs out of lines without its end marker ends as if it had one.
    if (ment_index < 0 || ment_index >= static_cast<int32_t>(specialInfo.size())) return EndStory(false);
    const Special_Info& line = specialInfo[static_cast<size_t>(ment_index)];
    if (line.special_isMe == kEndMarker) return EndStory(false);

    // Restarts a portrait's animation only for a new speaker or face. Player face 2 followed by
    // player face 2 keeps looping undisturbed, while face 2 followed by face 3 switches. The first
    // line counts as a change.
    const bool faceChanges = ment_index == 0 || preIdx != line.special_isMe || preFace_ != line.faceType;
    if (line.special_isMe == kPlayer) {
        // Faces outside the nine names, 0 to 8, leave the current animation running.
        if (faceChanges && line.faceType >= 0 &&
            line.faceType < static_cast<int32_t>(demonSpineAniName.size()))
            PlayPortrait(demonSpine.get(), demonSpineAniName[static_cast<size_t>(line.faceType)]);
        if (preIdx != kPlayer) {
            preIdx = kPlayer;
            if (nameText)
                nameText->text =
                    PlayerInfo::instance ? PlayerInfo::instance->Record().userNickname : std::string();
            Show(demonSpine.get(), true);
            Show(heroSpine.get(), false);
        }
    } else if (line.special_isMe == kHero) {
        // The hero's animation names come from the design data, so their valid range is the size
        // of that list and not the player's nine.
        const DataManager* data = DataManager::instance;
        if (hero_index != kStillPortraitHero && faceChanges && data && line.faceType >= 0 &&
            line.faceType < static_cast<int32_t>(data->spineAniNameInfo.size()))
            PlayPortrait(heroSpine.get(), data->spineAniNameInfo[static_cast<size_t>(line.faceType)]);
        if (preIdx != kHero) {
            preIdx = kHero;
            if (nameText) nameText->text = SpeakerName();
            Show(demonSpine.get(), false);
            Show(heroSpine.get(), true);
        }
    } else if (line.special_isMe == kNarration) {
        if (preIdx != kPlayer) {
            preIdx = kNarration;
            if (nameText) nameText->text.clear();
            Show(demonSpine.get(), false);
            Show(heroSpine.get(), false);
        }
    }
    // Stored after the comparison above; set any earlier, a changed face would go unnoticed.
    preFace_ = line.faceType;
    if (line.special_isMe == kPlayer || line.special_isMe == kHero || line.special_isMe == kNarration) {
        // A fade still running is stopped first, otherwise two coroutines would write the text's
        // alpha in turn.
        if (textFade_) StopCoroutine(textFade_);
        textFade_ = StartCoroutine(TextFade());
    }
    if (audioSource) {
        // A line without a voice still has to stop the source, or the previous line's clip would
        // go on playing under it.
        if (line.special_isMe == kNarration || VoicesOffOnServer() || !line.audioClip || isMuteVoice) {
            audioSource->Stop();
        } else {
            audioSource->SetClip(line.audioClip);
            audioSource->Play();
        }
    }
    if (storyText) storyText->text = line.special_Ment;
    // Advanced last, because the tests above rely on ment_index being 0 for the first line.
    ++ment_index;
}

// Fades the text in over half a second of game time. The colour is written before the exit test,
// so the last pass leaves full opacity: with frames of 0.3 seconds alpha runs 0, 0.6, 1.2, and the
// last is written as 1.
engine::Routine CastleHeroSpecialManager::TextFade() {
    if (inputButton) inputButton->interactable = false;
    float alpha = 0.0f;
    while (true) {
        if (storyText) {
            engine::Color c = storyText->color;
            c.a = alpha > 1.0f ? 1.0f : alpha;
            storyText->color = c;
        }
        if (alpha >= 1.0f) break;
        alpha += engine::Time::deltaTime() * 2.0f;
        co_await engine::NextFrame();
    }
    if (inputButton) inputButton->interactable = true;
    if (nextButton) nextButton->SetActive(true);
    // Clearing the handle is what turns isFading false again.
    textFade_.reset();
}

void CastleHeroSpecialManager::TouchSkipButton() {
    if (awaitingClear_) return;
    EndStory(true);
}

void CastleHeroSpecialManager::ClosePanel() {
    // A stopped fade does not reach its own reset, so the handle is cleared here; otherwise
    // isFading would stay true after closing.
    if (textFade_) StopCoroutine(textFade_);
    textFade_.reset();
    if (audioSource) audioSource->Stop();
    // Mirrors OnSpecialStoryPanel: the fade panel if there is one, else the object itself.
    if (myPanel) {
        myPanel->FastClose();
    } else {
        gameObject()->SetActive(false);
    }
}

void CastleHeroSpecialManager::EndStory(bool bySkip) {
    // A skipped replay closes at once, leaving the marks and the hero's AI alone. A skipped first
    // play goes on below like one that was read to its end.
    if (bySkip && isRelay) return ClosePanel();
    CastleManager* castle = CastleManager::instance;
    bool waitingSkinStory = false;
    for (const auto& mark : heroMarks)
        if (mark && mark->heroIdx == hero_index && mark->isSkinSpecial) waitingSkinStory = true;
    // A skin story sends no clear. Start_Special already stored it as seen, so the mark is
    // switched off and the slots are refreshed.
    if (waitingSkinStory) {
        if (CastleHeroSpecialMark* mark = FirstMark(hero_index)) mark->OffHeroMark();
        isRelay = true;
        if (castle && castle->heroInteractManager) castle->heroInteractManager->UpdateSlots();
        return ClosePanel();
    }
    // Stands before the replay test so that a replay read to its end also restarts the hero's AI.
    // A negative list index is skipped.
    if (castle) {
        const int32_t listIdx = castle->GetHeroListIdx(hero_index);
        if (listIdx >= 0 && castle->castleHeroAIs[static_cast<size_t>(listIdx)])
            castle->castleHeroAIs[static_cast<size_t>(listIdx)]->StartActDelayCoroutine();
    }
    if (isRelay) return ClosePanel();
    ClearHeroSpecial_Server();
}

void CastleHeroSpecialManager::ClearHeroSpecial_Server() {
    PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = player ? player->Hero(hero_index) : nullptr;
    ServerFunctionGameHeroStory* server = ServerFunctionGameHeroStory::Running();
    // A step whose level gate no longer holds (or a hero the record lacks) is not sent.
    if (!hero || !server ||
        (hero->heroSpecial >= 1 && hero->heroSpecial <= 4 &&
         CastleHeroSpecialMark::OpenStepLevel(hero->heroSpecial, hero->heroLevel) < 0)) {
        // Puts the dialogue back to idle; left false, GetIsReplay would still report a first play
        // after the panel has closed.
        isRelay = true;
        return ClosePanel();
    }
    // Copied because the reply may come after the time limit closed this story and another one
    // changed hero_index.
    const int32_t heroIdx = hero_index;
    const int32_t sent = hero->heroSpecial;
    // Set before the request goes out: a callback that runs inside the call clears it, and the
    // check after the call then starts no time limit.
    awaitingClear_ = true;
    const engine::Ref<CastleHeroSpecialManager> self(this);
    // The request counts heroes from one, so hero index 0 goes out as 1. The step count is sent as
    // it stands before this clear.
    server->Clear_Hero_Special(player->Record().userID, heroIdx + 1, sent,
                               [self, heroIdx, sent](const std::string& code) {
                                   if (self) self->OnClearReply(heroIdx, sent, code);
                               });
    // The time limit runs on the castle's root, which outlives the dialogue's panel.
    if (!awaitingClear_) return;
    engine::Behaviour* runner = CastleManager::instance
                                    ? static_cast<engine::Behaviour*>(CastleManager::instance)
                                    : static_cast<engine::Behaviour*>(this);
    runner->StartCoroutine(ClearTimeLimit(self, heroIdx, sent));
}

// Static, with the manager passed as a reference that is tested after the wait, because the
// coroutine may run on another object and outlast the manager.
engine::Routine CastleHeroSpecialManager::ClearTimeLimit(engine::Ref<CastleHeroSpecialManager> self,
                                                         int32_t heroIdx, int32_t sentSpecial) {
    // Real time, so a paused or slowed game clock does not stretch the wait. If the reply came
    // first, awaitingClear_ is already false and nothing more happens; otherwise "ERROR" closes
    // the dialogue without counting the step.
    co_await engine::WaitForSecondsRealtime(kClearReplyLimit);
    // A reply that comes later still counts the step if it confirms it.
    if (self && self->awaitingClear_) self->OnClearReply(heroIdx, sentSpecial, "ERROR");
}

void CastleHeroSpecialManager::OnClearReply(int32_t heroIdx, int32_t sentSpecial, const std::string& code) {
    // When the time limit has already closed the dialogue, a late reply must not close it again,
    // as another story may be showing by then.
    if (awaitingClear_) {
        isRelay = true;
        ClosePanel();
    }
    awaitingClear_ = false;
    // The record is looked up afresh because it may have moved on during the wait: a clear sent
    // with count 2 is dropped if the hero now stands at 3.
    PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = player ? player->Hero(heroIdx) : nullptr;
    // The step counts only once, for the count it was sent with.
    if (code != "OK" || !hero || hero->heroSpecial != sentSpecial) return;
    // The count has to advance before Init_Hero_Special reads it, or the mark would offer the step
    // just cleared once more.
    player->AdvanceHeroSpecial(heroIdx, sentSpecial);
    CastleManager* castle = CastleManager::instance;
    if (CastleHeroSpecialMark* mark = FirstMark(heroIdx)) {
        mark->Init_Hero_Special();
        if (castle) castle->UpdateHeroMark();
        // If another story is waiting, the replay panel opens for this hero; if none is, the
        // hero's map sign goes off and the interaction slots are refreshed.
        if (mark->hasData) {
            if (castle && castle->replaySpecialManager) castle->replaySpecialManager->OnPanel(heroIdx);
        } else if (castle) {
            if (castle->castleMiniMap) castle->castleMiniMap->OffMiniMapExclamationMark(heroIdx);
            if (castle->heroInteractManager) castle->heroInteractManager->UpdateSlots();
        }
    }
    // Uses the count as it stands after the advance: 2 pays 50 * 2 - 50 = 50 and 3 pays 100, while
    // 1 gives 0 and opens no reward panel.
    const int64_t reward = StepReward(hero->heroSpecial);
    if (reward > 0) {
        player->AddRubiesSaturated(reward);
        if (rewardText) rewardText->text = engine::Concat({"x", std::to_string(reward)});
        if (rewardPanel) rewardPanel->Open();
    }
}
