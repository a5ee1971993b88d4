/*
 * Runs the castle scene: it places the owned heroes, changes rooms, offers seats and lets the
 * player talk to heroes. A hero's position in `castleHeroAIs` is its list index, which marks and
 * bubbles store and HeroAt turns back into a hero, so entries must not be removed or reordered.
 * Start places the heroes before it filters the marks by room and builds the portrait slots.
 * Update then keeps bubbles and marks over their heroes, while buttons, touches and room changes
 * arrive through separate calls that share the selected hero, the selected chair and the current
 * room.
 */
#include "game/castle/world/castle_manager.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/string_util.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/castle/screens/castle_hero_special_manager.h"
#include "game/castle/screens/castle_hero_special_mark.h"
#include "game/castle/screens/castle_replay_special_manager.h"
#include "game/castle/world/castle_cam_rotator.h"
#include "game/castle/world/castle_follow_cam.h"
#include "game/castle/world/castle_hero_ai.h"
#include "game/castle/world/castle_hero_click_mark.h"
#include "game/castle/world/castle_hero_interact_manager.h"
#include "game/castle/world/castle_mini_map.h"
#include "game/castle/world/castle_user_controller.h"
#include "game/castle/world/hero_speech_bubble.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/items/hero_material_manager.h"

CastleManager* CastleManager::instance = nullptr;

namespace {

constexpr int32_t kLobbyScene = 0;
// The server switch (of the second list) that silences the castle's hero voices.
constexpr size_t kVoiceOffSwitch = 18;

// With no account, or a list of fewer than 19 switches, the voices count as not silenced.
bool VoicesOffOnServer() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && kVoiceOffSwitch < server->serverFlags_2.size() && server->serverFlags_2[kVoiceOffSwitch];
}

// Replaces a written backslash and n with one real line break: "Hi", backslash, n, "you" shrinks
// from 7 characters to 6. The search goes on behind the inserted character.
std::string WithLineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, 1, '\n');
    return text;
}

}  // namespace

// ---- creation and start ----

void CastleManager::Awake() {
    // If the claim fails nothing else is set up, so the hooks below are not taken over by a second
    // manager.
    if (!engine::ClaimInstance(instance, this)) return;
    heroSpeechBubbles.clear();
    castleHeroAIs.clear();
    if (heroSpeechAudioSource)
        heroSpeechAudioSource->SetVolume(engine::PlayerPrefs::GetFloat("VoiceVolume", 0.3f));
    isMuteVoice = engine::PlayerPrefs::GetInt("IsMuteVoice", 0) != 0;
    // Both hooks capture this object, which is why OnDestroy has to clear them again.
    PopupHooks::castleHeroSpecialBlocks.Set(
        this, [this] { return castleHeroSpecialManager && !castleHeroSpecialManager->GetIsReplay(); });
    // 1 closes the map and 2 the click mark; other values do nothing here.
    PopupHooks::castleCloseRoute.Set(this, [this](int32_t closeIdx) {
        if (closeIdx == 1 && castleMiniMap) castleMiniMap->CloseMap();
        if (closeIdx == 2 && heroClickMark) heroClickMark->OffMark(1);
    });
}

void CastleManager::Start() {
    PlaceHeroes();
    UpdateHeroMark(0);
    if (castleMiniMap) castleMiniMap->SetMiniMap();
    if (heroInteractManager) heroInteractManager->InitSlots();
    // Comes last, so loading is reported as finished only once heroes, marks and slots are in
    // place.
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void CastleManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    PopupHooks::castleHeroSpecialBlocks.Clear(this);
    PopupHooks::castleCloseRoute.Clear(this);
}

// ---- placing the heroes ----

void CastleManager::PlaceHeroes() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int32_t count = static_cast<int32_t>(player->Record().userHeroInfo.size());
    int32_t listIdx = 0;
    for (int32_t i = 0; i < count; ++i) {
        const userHeroInfo* hero = player->Hero(i);
        if (!hero || !hero->hasHero) continue;
        // The list index may grow only when a hero was really added, as it must equal the hero's
        // position in `castleHeroAIs`. If heroes 0, 1 and 3 are owned and 1 has no prefab, hero 0
        // gets index 0 and hero 3 gets index 1.
        const size_t before = castleHeroAIs.size();
        PlaceHero(i, listIdx);
        if (castleHeroAIs.size() > before) ++listIdx;
    }
}

// Relies on PlaceHeroes having checked the player and the hero's record. Hero 5 without a skin
// loads "TarnhallCastle/5"; with a known skin of order 2 it loads "TarnhallCastle/5.2".
void CastleManager::PlaceHero(int32_t heroIdx, int32_t listIdx) {
    PlayerInfo* player = PlayerInfo::instance;
    DataManager* data = DataManager::instance;
    const userHeroInfo* record = player->Hero(heroIdx);
    std::string path = "TarnhallCastle/" + std::to_string(heroIdx);
    const HeroSkinInfo* skin = nullptr;
    if (record->heroSkin >= 0 && data) {
        const auto found = data->heroSkinInfo.find(record->heroSkin);
        if (found != data->heroSkinInfo.end()) skin = &found->second;
        // A skin the table does not know falls back to the hero's own look.
        if (skin) path += engine::Concat({".", std::to_string(skin->skinOrder)});
    }
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return;
    engine::GameObject* made = engine::Instantiate(*prefab);
    // Stays inactive until TrySeat or Wander gives it a place, so it does not show up at the
    // prefab's own position.
    made->SetActive(false);
    CastleHeroAI* hero = made->GetComponent<CastleHeroAI>();
    if (!hero) {
        engine::Destroy(made);
        return;
    }
    castleHeroAIs.emplace_back(hero);
    if (!skin) {
        // The chroma belongs to the hero's own look, so it is applied only when no known skin is
        // worn.
        if (record->hero_chroma >= 0 && data) {
            const auto chroma = data->chromaInfo.find(record->hero_chroma);
            if (chroma != data->chromaInfo.end() && hero->chroma_manager)
                hero->chroma_manager->Set_Materials(chroma->second.chroma_order);
        }
    } else if (data) {
        // The fourth touch line of a skinned hero is its skin's line.
        const auto skinLines = data->heroSkinSpineTouchMent.find(record->heroSkin);
        const auto heroLines = data->heroSpineTouchMent.find(heroIdx);
        if (skinLines != data->heroSkinSpineTouchMent.end() && heroLines != data->heroSpineTouchMent.end()) {
            // Taken by reference, so the shared table itself changes and ChangeSpeech later finds
            // the skin's line and face at index 3. The size checks below leave the table as it is
            // when either side lacks the entry.
            HeroSpineTouchMent& lines = heroLines->second;
            const HeroSpineTouchMent& own = skinLines->second;
            if (lines.touchMents.size() > 3 && !own.touchMents.empty())
                lines.touchMents[3] = own.touchMents[0];
            if (lines.faceType_3D.size() > 3 && !own.faceType_3D.empty())
                lines.faceType_3D[3] = own.faceType_3D[0];
        }
    }
    if (castleHeroSpecialManager) castleHeroSpecialManager->InitHeroMark(heroIdx, listIdx);

    // Of the values 0 to 99, 60 lead to room 0, 5 to room 1 and 35 to room 2. In room 0 a second
    // draw of 50 to 99 tries for a chair, so about 30 in 100 heroes look for a seat there, and
    // those that get none wander.
    const int32_t r = engine::Random::Range(0, 100);
    if (r < 60) {
        hero->SetHeroArea(0);
        const int32_t s = engine::Random::Range(0, 100);
        if (s > 49 && TrySeat(*hero, chairInfosRoom0)) return;
        Wander(*hero, -25.0f, 25.0f, -25.0f, 10.0f);
    } else if (r < 65) {
        hero->SetHeroArea(1);
        Wander(*hero, -15.0f, 15.0f, 185.0f, 200.0f);
    } else {
        // SetHeroArea has no bounds for room 2, so a hero can only sit there; only the room index
        // is set until a seat is found.
        hero->roomIdx = 2;
        if (TrySeat(*hero, chairInfosRoom2)) return;
        // No free chair in room 2: the hero wanders in room 0.
        hero->SetHeroArea(0);
        Wander(*hero, -25.0f, 25.0f, -25.0f, 10.0f);
    }
}

// Draws chairs at random, with repeats, up to kChairTries times, so false means that no draw hit a
// free chair, not that none is left. With 4 chairs and 3 of them used, each draw succeeds with a
// chance of 1 in 4.
bool CastleManager::TrySeat(CastleHeroAI& hero, std::vector<CastleChairInfo>& chairs) {
    if (chairs.empty()) return false;
    const int32_t n = static_cast<int32_t>(chairs.size());
    for (int32_t attempt = 0; attempt < kChairTries; ++attempt) {
        CastleChairInfo& chair = chairs[static_cast<size_t>(engine::Random::Range(0, n))];
        if (chair.isUsed) continue;
        // Activated before PlaySitAni, which sets an animator trigger and starts a coroutine on
        // the hero.
        hero.gameObject()->SetActive(true);
        // This also keeps the player's figure off the chair, since CanOnSitButton passes over used
        // ones.
        chair.isUsed = true;
        const engine::Vector3 seat = chair.Point();
        hero.transform()->SetPosition(engine::Vector3(seat.x, 0.715f, seat.z));
        hero.transform()->SetEulerAngles(chair.chairRot);
        // Exchanged before PlaySitAni, so that its trigger reaches the controller with the sit
        // states and not the one being replaced.
        if (hero.myAnimator && sitAnimator) hero.myAnimator->SetRuntimeAnimatorController(sitAnimator);
        hero.PlaySitAni();
        return true;
    }
    return false;
}

// The bounds given here serve only for the starting point. Later destinations come from the area
// set by SetHeroArea, which therefore has to run before StartMove draws the first one.
void CastleManager::Wander(CastleHeroAI& hero, float minX, float maxX, float minZ, float maxZ) {
    const float x = engine::Random::Range(minX, maxX);
    const float z = engine::Random::Range(minZ, maxZ);
    hero.transform()->SetPosition(engine::Vector3(x, 0.0f, z));
    hero.gameObject()->SetActive(true);
    hero.StartMove();
}

// ---- lookups and markers ----

CastleHeroAI* CastleManager::HeroAt(int32_t listIdx) const {
    // Any index out of range, such as the -1 of GetHeroListIdx, gives null, so callers need to
    // test only the pointer.
    if (listIdx < 0 || listIdx >= static_cast<int32_t>(castleHeroAIs.size())) return nullptr;
    return castleHeroAIs[static_cast<size_t>(listIdx)].get();
}

int32_t CastleManager::GetHeroListIdx(int32_t _heroIdx) const {
    for (size_t k = 0; k < castleHeroAIs.size(); ++k)
        if (castleHeroAIs[k] && castleHeroAIs[k]->heroIdx == _heroIdx) return static_cast<int32_t>(k);
    return -1;
}

void CastleManager::UpdateHeroMark(int32_t _roomIdx) {
    if (!castleHeroSpecialManager) return;
    for (const auto& mark : castleHeroSpecialManager->heroMarks) {
        // Marks without data are skipped and keep the visibility they have; the others show only
        // while their hero is in the given room.
        if (!mark || !mark->hasData) continue;
        const CastleHeroAI* hero = HeroAt(mark->heroListIdx);
        mark->gameObject()->SetActive(hero && hero->roomIdx == _roomIdx);
    }
}

void CastleManager::UpdateHeroMark() {
    UpdateHeroMark(currentRoomIdx);
}

engine::Vector2 CastleManager::CanvasPosition(const engine::Vector3& world, float k) const {
    if (!mainCam) return engine::Vector2();
    const engine::Vector3 v = mainCam->WorldToViewportPoint(world);
    const float w = canvas ? canvas->rect().width : 0.0f;
    const float h = canvas ? canvas->rect().height : 0.0f;
    // The viewport's 0 to 1 is scaled to the canvas, plus a lift that is largest at the bottom and
    // fades out at the top. With h 1000 and k 10, v.y 0 gives 100, 0.5 gives 550 and 1 gives 1000.
    // k must not be 0.
    return engine::Vector2(w * v.x, h * v.y + (h / k) * (1.0f - v.y));
}

void CastleManager::Update() {
    for (const auto& bubble : heroSpeechBubbles) {
        if (!bubble || !bubble->isOn) continue;
        const CastleHeroAI* hero = HeroAt(bubble->heroListIdx);
        if (hero && bubble->textRect)
            bubble->textRect->SetAnchoredPosition(CanvasPosition(hero->transform()->position(), kBubbleK));
    }
    if (castleHeroSpecialManager) {
        const int32_t marks = static_cast<int32_t>(castleHeroSpecialManager->heroMarks.size());
        for (int32_t k = 0; k < marks; ++k) {
            if (castleHeroSpecialManager->GetHeroMarkHeroIdx(k) == -1) continue;
            const CastleHeroAI* hero =
                HeroAt(castleHeroSpecialManager->heroMarks[static_cast<size_t>(k)]->heroListIdx);
            if (!hero) continue;
            // TrySeat puts a seated hero at height 0.715, so the smaller raise places its mark at
            // 1.715, close to the 1.5 above a hero standing at height 0.
            const float raise = hero->actIdx == CastleHeroAI::kSeated ? 1.0f : 1.5f;
            castleHeroSpecialManager->SetHeroMarkPos(
                k, CanvasPosition(hero->transform()->position() + engine::Vector3(0.0f, raise, 0.0f),
                                  kSpecialMarkK));
        }
    }
    if (heroClickMark && heroClickMark->isOn && heroClickMark->heroIdx != -1) {
        const CastleHeroAI* hero = HeroAt(heroClickMark->heroListIdx);
        if (hero)
            heroClickMark->SetMarkPos(CanvasPosition(
                hero->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f), kClickMarkK));
    }
}

// ---- room changes ----

void CastleManager::SetFadeAlpha(float alpha) {
    if (!fadeImage) return;
    engine::Color c = fadeImage->color;
    c.a = alpha;
    fadeImage->color = c;
}

void CastleManager::MoveRoom(int32_t _roomIdx) {
    // Both rooms are recorded before the fade starts, because RoomFade reads them once the screen
    // is covered. Moving to the room already current makes the two equal.
    preRoomIdx = currentRoomIdx;
    currentRoomIdx = _roomIdx;
    if (fadeImage) fadeImage->gameObject()->SetActive(true);
    // The figure stays locked until RoomFade has run to its end.
    if (CastleUserController::instance) CastleUserController::instance->SetCannotMovePlayer();
    // An older fade left running would unlock the figure and hide the image in the middle of the
    // new one.
    if (roomFade_) StopCoroutine(roomFade_);
    roomFade_ = StartCoroutine(RoomFade());
}

engine::Routine CastleManager::RoomFade() {
    float t = 0.0f;
    // Fades in over one second. `t` ends slightly above 1, say 1.016, so the alpha is capped, and
    // the fade back counts down from that same value.
    while (t < 1.0f) {
        t += engine::Time::deltaTime();
        SetFadeAlpha(t < 1.0f ? t : 1.0f);
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
    SetFadeAlpha(1.0f);
    // The image is opaque from here on, so the marks, the camera bounds and the figure can jump to
    // the new room without the change being seen.
    UpdateHeroMark(currentRoomIdx);
    if (followCam) followCam->SetCamBound(currentRoomIdx);
    CastleUserController* figure = CastleUserController::instance;
    if (figure) {
        if (currentRoomIdx == 1 || currentRoomIdx == 2) {
            if (camRotator) camRotator->SetCamRot(figure->currentRoomIdx, currentRoomIdx);
            // Entry 0 of the positions is for room 1 and entry 1 for room 2, hence the index minus
            // 1.
            figure->MovePlayer(preRoomIdx, currentRoomIdx,
                               roomMovePlayerPositions[static_cast<size_t>(currentRoomIdx - 1)]);
        } else if (currentRoomIdx == 0 && (preRoomIdx == 1 || preRoomIdx == 2)) {
            if (camRotator) camRotator->SetCamRot(preRoomIdx, 0);
            // On the way back the entry is chosen by the room just left: coming from room 2 uses
            // entry 1 of the return positions.
            figure->MovePlayer(preRoomIdx, currentRoomIdx,
                               roomReturnPlayerPositions[static_cast<size_t>(preRoomIdx - 1)]);
        }
    }
    if (castleMiniMap) castleMiniMap->SetMiniMap();
    // One more covered frame gives the follow camera's Update a turn to move the pivot into the
    // new bounds before the picture returns.
    co_await engine::NextFrame();
    while (t > 0.0f) {
        t -= engine::Time::deltaTime();
        SetFadeAlpha(t > 0.0f ? t : 0.0f);
        if (t <= 0.0f) break;
        co_await engine::NextFrame();
    }
    SetFadeAlpha(0.0f);
    if (CastleUserController::instance) CastleUserController::instance->SetCanMovePlayer();
    if (fadeImage) fadeImage->gameObject()->SetActive(false);
    // Cleared so that the next MoveRoom does not stop a fade that has already finished.
    roomFade_.reset();
}

void CastleManager::ExitCastle() {
    if (ScenesManager::instance) ScenesManager::instance->LoadScene(kLobbyScene);
}

// ---- interact, sit and stand ----

void CastleManager::CanOnInterectButton() {
    const CastleUserController* figure = CastleUserController::instance;
    bool near = false;
    if (figure) {
        const engine::Vector3 p = figure->Position();
        for (const auto& hero : castleHeroAIs) {
            // Comparing squares saves the root; 25 stands for 5 units, so an offset of (3, 0, 4)
            // just counts. Rooms need no check here, as they lie far more than 5 apart along z.
            if (hero && hero->gameObject()->activeSelf() &&
                (hero->transform()->position() - p).sqrMagnitude() <= 25.0f) {
                near = true;
                break;
            }
        }
    }
    // The button is switched off as well as on here, so repeated calls keep it in step with the
    // figure's position.
    if (!near) return OffInterectButton();
    if (interactButton) interactButton->interactable = true;
}

void CastleManager::OffInterectButton() {
    if (interactButton) interactButton->interactable = false;
}

void CastleManager::CanOnSitButton() {
    const CastleUserController* figure = CastleUserController::instance;
    CastleChairInfo* found = nullptr;
    bool special = false;
    if (figure) {
        const engine::Vector3 p = figure->Position();
        // Distances are measured to the seat point, and a chair taken by a hero does not count
        // however near it is.
        const auto near = [&p](const CastleChairInfo& chair, float range) {
            return !chair.isUsed && engine::Vector3::Distance(p, chair.Point()) <= range;
        };
        const auto firstNear = [&near](std::vector<CastleChairInfo>& chairs) -> CastleChairInfo* {
            // The first match in list order wins, not the nearest chair.
            for (CastleChairInfo& chair : chairs)
                if (near(chair, 2.0f)) return &chair;
            return nullptr;
        };
        switch (figure->currentRoomIdx) {
            case 0:
                found = firstNear(chairInfosRoom0);
                if (!found) {
                    for (size_t k = 0; k < playerChairInfosRoom0.size() && !found; ++k) {
                        // Entry 0 of the player's seats in room 0 is the special one, with a reach
                        // of 3 in place of 2. It is tried only after the hero chairs, so a free
                        // hero chair within 2 wins over it.
                        if (near(playerChairInfosRoom0[k], k == 0 ? 3.0f : 2.0f)) {
                            found = &playerChairInfosRoom0[k];
                            special = k == 0;
                        }
                    }
                }
                break;
            case 1:
                found = firstNear(playerChairInfosRoom1);
                break;
            case 2:
                found = firstNear(chairInfosRoom2);
                break;
            default:
                break;
        }
    }
    if (!found) {
        OffSitButton();
        // With no chair in reach there is nothing to stand up from either, so both buttons go.
        if (standButton) standButton->SetActive(false);
        return;
    }
    isSpecialChair = special;
    // Points into one of the manager's chair lists, so those lists must not grow or shrink while a
    // chair is selected.
    selectedChairInfo = found;
    if (sitButton) sitButton->SetActive(true);
}

void CastleManager::OffSitButton() {
    selectedChairInfo = nullptr;
    if (sitButton) sitButton->SetActive(false);
}

void CastleManager::SitPlayer() {
    // Does nothing unless CanOnSitButton has found a chair and OffSitButton has not cleared it
    // since.
    if (!selectedChairInfo) return;
    if (CastleUserController::instance)
        CastleUserController::instance->StartSit(*selectedChairInfo, isSpecialChair);
    if (sitButton) sitButton->SetActive(false);
    if (standButton) standButton->SetActive(true);
}

void CastleManager::StandPlayer() {
    if (standButton) standButton->SetActive(false);
    if (CastleUserController::instance) CastleUserController::instance->EndSit();
}

// ---- talking ----

void CastleManager::OnSpeechBubble() {
    // Finds the nearest active hero and then takes one of three ways: an open special story opens
    // its list without a bubble, a hero that already has a bubble gets that one again, and any
    // other hero gets a new one.
    const CastleUserController* figure = CastleUserController::instance;
    if (!figure) return;
    const engine::Vector3 p = figure->Position();
    CastleHeroAI* nearest = nullptr;
    int32_t nearestIdx = -1;
    // No distance limit applies here, so any active hero beats the starting value; on equal
    // distances the earlier hero stays.
    float best = std::numeric_limits<float>::infinity();
    for (size_t k = 0; k < castleHeroAIs.size(); ++k) {
        CastleHeroAI* hero = castleHeroAIs[k].get();
        if (!hero || !hero->gameObject()->activeSelf()) continue;
        const float d = engine::Vector3::Distance(hero->transform()->position(), p);
        if (d < best) {
            best = d;
            nearest = hero;
            nearestIdx = static_cast<int32_t>(k);
        }
    }
    if (!nearest) return;
    selectedHeroIdx = nearest->heroIdx;
    selectedHeroListIdx = nearestIdx;

    if (castleHeroSpecialManager) {
        for (const auto& mark : castleHeroSpecialManager->heroMarks) {
            if (!mark || mark->heroIdx != selectedHeroIdx) continue;
            if (mark->hasData) {
                // The order matters: LockAtCamera triggers the idle animation only while `actIdx`
                // still says walking. If SetIdle ran first, it would set the react state and the
                // hero would keep its walk animation while standing.
                nearest->LockAtCamera(true);
                nearest->SetIdle();
                if (replaySpecialManager) replaySpecialManager->OnPanel(selectedHeroIdx);
                return;
            }
            break;
        }
    }

    const engine::Vector2 point =
        CanvasPosition(nearest->transform()->position() + engine::Vector3(0.0f, 1.5f, 0.0f), kBubbleK);
    for (size_t k = 0; k < heroSpeechBubbles.size(); ++k) {
        HeroSpeechBubble* bubble = heroSpeechBubbles[k].get();
        // Using the hero's bubble again lets ChangeSpeech go on from the touch count and last line
        // stored in it.
        if (!bubble || !bubble->isUesed || bubble->heroIdx != selectedHeroIdx) continue;
        if (bubble->textRect) bubble->textRect->SetAnchoredPosition(point);
        nearest->LockAtCamera(false);
        ChangeSpeech(static_cast<int32_t>(k));
        bubble->gameObject()->SetActive(true);
        bubble->StartTimerCoroutine();
        return;
    }
    if (!speechBubblePrefab) return;
    engine::GameObject* made = engine::Instantiate(*speechBubblePrefab, speechBubbleParent.get());
    HeroSpeechBubble* bubble = made->GetComponent<HeroSpeechBubble>();
    if (!bubble) {
        engine::Destroy(made);
        return;
    }
    // Stored before ChangeSpeech is called, which looks the bubble up by its index, here the last
    // one.
    heroSpeechBubbles.emplace_back(bubble);
    bubble->isUesed = true;
    bubble->heroIdx = selectedHeroIdx;
    bubble->heroListIdx = GetHeroListIdx(selectedHeroIdx);
    if (bubble->textRect) bubble->textRect->SetAnchoredPosition(point);
    nearest->LockAtCamera(false);
    ChangeSpeech(static_cast<int32_t>(heroSpeechBubbles.size()) - 1);
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(selectedHeroIdx) : nullptr;
    const int32_t skin = record ? record->heroSkin : -1;
    if (bubble->heroImage)
        bubble->heroImage->sprite =
            skin < 0 ? AtlasManager::Find(6, selectedHeroIdx) : AtlasManager::Find(13, skin);
    // Shown only after text, picture and position are set, so no unfinished bubble appears; the
    // timer starts on the active object.
    made->SetActive(true);
    bubble->StartTimerCoroutine();
}

void CastleManager::ChangeSpeech(int32_t _bubbleIdx) {
    if (_bubbleIdx < 0 || _bubbleIdx >= static_cast<int32_t>(heroSpeechBubbles.size())) return;
    HeroSpeechBubble* bubble = heroSpeechBubbles[static_cast<size_t>(_bubbleIdx)].get();
    if (!bubble) return;
    const int32_t h = selectedHeroIdx;
    ++bubble->touchCnt;
    selectedHeroListIdx = bubble->heroListIdx;
    CastleHeroAI* hero = HeroAt(selectedHeroListIdx);
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(h) : nullptr;
    int32_t m = 0;
    bool skinClip = false;
    if (bubble->touchCnt == 1) {
        m = 0;
        if (hero) hero->PlayerAni(1);
    } else if (bubble->touchCnt >= 11) {
        m = 4;
        if (hero) hero->PlayerAni(5);
    } else {
        // A line of 1 to 3 other than the previous one, drawn among those that qualify.
        int32_t candidates[3];
        int32_t count = 0;
        // With a previous line of 2 the candidates are 1 and 3, so `count` is 2; with none of the
        // three used before it is 3. It is never 0, so the draw below has a valid range.
        for (int32_t line = 1; line < 4; ++line)
            if (line != bubble->preMentIdx) candidates[count++] = line;
        m = candidates[engine::Random::Range(0, count)];
        if (hero) hero->PlayerAni(m + 1);
        bubble->preMentIdx = m;
        skinClip = m == 3 && record && record->heroSkin >= 0;
    }
    const std::string clipPath =
        skinClip ? "Voice/Hero_SkinSpine_Touch_Ment/" + std::to_string(record->heroSkin) + "/0"
                 : "Voice/Hero_Spine_Touch_Ment/" + std::to_string(h) + "/" + std::to_string(m);

    const DataManager* data = DataManager::instance;
    const HeroSpineTouchMent* lines = nullptr;
    if (data) {
        const auto found = data->heroSpineTouchMent.find(h);
        if (found != data->heroSpineTouchMent.end()) lines = &found->second;
    }
    // Without a matching line the bubble keeps the text it had.
    if (bubble->text && lines && m < static_cast<int32_t>(lines->touchMents.size()))
        bubble->text->text = WithLineBreaks(lines->touchMents[static_cast<size_t>(m)]);

    tempClip = engine::Resources::Load<engine::AudioClip>(clipPath);
    // Muting affects only the sound; the text above and the face below change all the same.
    if (!VoicesOffOnServer() && tempClip && !isMuteVoice && heroSpeechAudioSource) {
        // The source is moved to the hero before playing, so the voice comes from where the hero
        // stands.
        if (hero) heroSpeechAudioSource->transform()->SetPosition(hero->transform()->position());
        heroSpeechAudioSource->SetClip(tempClip);
        heroSpeechAudioSource->Play();
    }
    // Hero 9 is left out and keeps its face. Otherwise the new face stays until the hero's act
    // timer runs out and sets face 2.
    if (h != -1 && h != 9 && hero && lines && m < static_cast<int32_t>(lines->faceType_3D.size()))
        hero->ChangeHeroFace(lines->faceType_3D[static_cast<size_t>(m)]);
}

// ---- touching heroes on the screen ----

int32_t CastleManager::HeroIdxFromName(const std::string& name) {
    // Reads the hero index back from an object name in the manner of the prefab paths:
    // "12.2(Clone)" loses the clone suffix, then the part from the dot on, and "12" gives 12.
    std::string stem = name;
    const size_t clone = stem.find("(Clone)");
    if (clone != std::string::npos) stem.erase(clone);
    const size_t dot = stem.find('.');
    const std::string whole = dot == std::string::npos ? stem : stem.substr(0, dot);
    int32_t value = -1;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    // from_chars stops at the first character that is not a digit without reporting an error, so
    // "12a" would pass as 12 if the end were not compared too.
    if (whole.empty() || error != std::errc() || end != whole.data() + whole.size()) return -1;
    return value;
}

int32_t CastleManager::HitHeroIdx(engine::Vector2 screenPoint) {
    // Cleared first, so a ray that is never cast leaves no earlier hit behind.
    hitInfo = engine::RaycastHit();
    if (!mainCam) return -1;
    const engine::Ray ray = mainCam->ScreenPointToRay(engine::Vector3(screenPoint.x, screenPoint.y, 0.0f));
    // The mask lets the ray meet only the hero layer, so walls or furniture on other layers do not
    // block it; it reaches 100 units.
    if (!engine::Physics::Raycast(ray, hitInfo, 100.0f, 1 << kHeroLayer)) return -1;
    const engine::GameObject* hit = hitInfo.transform ? hitInfo.transform->gameObject() : nullptr;
    // The collider's object stands in when the hit carries no transform.
    if (!hit && hitInfo.collider) hit = hitInfo.collider->gameObject();
    if (!hit || !hit->CompareTag("HeroAI")) return -1;
    return HeroIdxFromName(hit->name);
}

void CastleManager::PressTouchArea(engine::Vector2 screenPoint) {
    // A press beside the heroes stores -1, which makes the release do nothing.
    selectedHeroIdx = HitHeroIdx(screenPoint);
}

void CastleManager::ReleaseTouchArea(engine::Vector2 screenPoint) {
    const int32_t released = HitHeroIdx(screenPoint);
    // Press and release must meet the same hero, so a drag that starts on one hero and ends on
    // another opens no mark.
    if (released == -1 || selectedHeroIdx == -1 || released != selectedHeroIdx || !heroClickMark) return;
    // The mark already shows this hero; going on would close it, open it again and restart its
    // countdown.
    if (heroClickMark->isOn && heroClickMark->heroIdx == released) return;
    // Runs before OnMark because it may call OffMark for an earlier hero, which would close a
    // panel just opened.
    heroClickMark->InitMark(released);
    heroClickMark->OnMark();
}
