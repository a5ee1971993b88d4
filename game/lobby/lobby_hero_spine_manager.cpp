/*
 * Turns taps on the lobby's captain figure into a speech line, a face animation and a voice.
 * ReadPosCSV picks the touch zones and clips of one hero or skin out of tables that
 * ReadTouchPosTables must have filled first. OnPointerDown remembers which zone was pressed, and
 * OnPointerUp chooses the line and hands it to ShowMent and PlayHeroVoice. PlayHeroVoice closes
 * the figure to touches through canTouch until CloseTalk opens it again, so one line runs at a
 * time. The summon voices use the same audio source, so the clip set last is the one that plays.
 */
#include "game/lobby/lobby_hero_spine_manager.h"

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/account/backend/server_function.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/design_data/design_table.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sound/sound_switches.h"

namespace {
constexpr const char* kHeroTable = "Hero_Spine_TouchPos";
constexpr const char* kSkinTable = "Hero_SkinSpine_TouchPos";
// Heroes past this key have no touch voices.
constexpr int32_t kLastVoicedHero = 18;
// Touch lines: 0 the first tap, 1 to 3 random taps, 4 from the 17th tap on, 5 zone 1, 6 and 7 zone 2.
constexpr int32_t kFirstLine = 0;
constexpr int32_t kLateLine = 4;
constexpr int32_t kZone1Line = 5;
constexpr int32_t kLastRandomTap = 15;
// A skin's own line comes up as random draw 4.
constexpr int32_t kSkinDraw = 4;
constexpr float kAfterVoice = 0.5f;

// With no account instance, or a flag list of 18 entries or fewer, the server does not switch
// voices off.
bool VoicesOffByServer() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && server->serverFlags_2.size() > 18 && server->serverFlags_2[18];
}

// SoundSwitches answers only while no OptionManager exists.
bool VoiceMuted() {
    if (OptionManager::instance) return OptionManager::instance->isMuteVoice;
    return SoundSwitches::isMuteVoice();
}

// Reads one touch-position table; a missing table or a faulty cell gives no rows at all rather than
// half of them.
std::vector<LobbyHeroSpineManager::TouchPosRow> ReadTable(const char* name, std::string& error) {
    std::vector<LobbyHeroSpineManager::TouchPosRow> rows;
    const std::optional<CSVRows> csv = CSVReader::Read(name);
    if (!csv) {
        error = std::string("design table \"") + name + "\" is missing";
        return rows;
    }
    DesignTable table(name, *csv);
    // The loop ends at the first fault. The row being read at that moment is still pushed, and the
    // clear below drops it with the others.
    for (size_t p = 0; p < table.size() && !table.failed(); ++p) {
        LobbyHeroSpineManager::TouchPosRow row;
        row.count = table.Int(p, "Touch_Pos_Cnt");
        for (int32_t zone = 1; zone <= 2 && !table.failed(); ++zone) {
            // A count of 2 gives four corners; any other count gives the two corners of zone 1.
            if (zone == 2 && row.count != 2) break;
            const std::string prefix = "Touch_Pos_" + std::to_string(zone) + "_";
            const int32_t minX = table.Int(p, prefix + "MinX");
            const int32_t minY = table.Int(p, prefix + "MinY");
            const int32_t maxX = table.Int(p, prefix + "MaxX");
            const int32_t maxY = table.Int(p, prefix + "MaxY");
            row.corners.emplace_back(static_cast<float>(minX), static_cast<float>(minY));
            row.corners.emplace_back(static_cast<float>(maxX), static_cast<float>(maxY));
        }
        rows.push_back(std::move(row));
    }
    if (table.failed()) {
        error = table.fault();
        rows.clear();
    }
    return rows;
}

// The pointer leads into DataManager's own table, so use it at once and do not keep it. It is null
// when there is no data or no entry for the key.
const HeroSpineTouchMent* Ments(bool skin, int32_t key) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto& table = skin ? data->heroSkinSpineTouchMent : data->heroSpineTouchMent;
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}
}  // namespace

bool LobbyHeroSpineManager::VoicesOn() {
    return !VoicesOffByServer() && !VoiceMuted();
}

// ---- lifecycle ----

void LobbyHeroSpineManager::Awake() {
    // The tables come first because ReadPosCSV copies its zones from them.
    ReadTouchPosTables();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // captain_hero_index counts from 1 and hero keys from 0, so index 3 is key 2.
    const int32_t hero = player->Record().captain_hero_index - 1;
    const ::userHeroInfo* captain = player->Hero(hero);
    if (captain && captain->heroSkin >= 0)
        ReadPosCSV(1, hero, captain->heroSkin);
    else
        ReadPosCSV(0, hero, -1);
}

void LobbyHeroSpineManager::Start() {
    // The options' voice slider sets the voice channel's volume.
    const engine::Ref<LobbyHeroSpineManager> self(this);
    // The reference is tested on each call, so a volume change that comes after the object is gone
    // does nothing.
    OptionHooks::SetHeroVoiceVolume.Set(this, [self](float volume) {
        if (self) self->SetHeroVoiceVolume(volume);
    });
}

void LobbyHeroSpineManager::OnDisable() {
    // The bubble's closing sequence ends with the object; the figure must not stay deaf afterwards.
    StopCoroutine(talkRoutine);
    canTouch = true;
    // A press that was under way is forgotten too, so a release after the page returns needs a new
    // press.
    isTouch = false;
}

void LobbyHeroSpineManager::OnDestroy() {
    OptionHooks::SetHeroVoiceVolume.Clear(this);
}

// ---- loading ----

void LobbyHeroSpineManager::ReadTouchPosTables() {
    loadError.clear();
    heroTouchPos = ReadTable(kHeroTable, loadError);
    // ReadTable overwrites the string it is given, so the second table gets its own and a fault in
    // the first is not lost.
    std::string skinError;
    skinTouchPos = ReadTable(kSkinTable, skinError);
    if (!skinError.empty()) loadError += (loadError.empty() ? "" : "; ") + skinError;
}

// The old figure's state is cleared before the early return further down, so a hero without voices
// never keeps the previous hero's clips or tap count. A bubble that is still open is left to its
// own timer.
void LobbyHeroSpineManager::ReadPosCSV(int32_t skin, int32_t heroIdx, int32_t skinIdx) {
    touchPositions.clear();
    audioClips.clear();
    skinAudioClip.reset();
    selectedHeroIdx = heroIdx;
    heroSkinIdx = skinIdx;
    isSkin = skin == 1;
    touchCnt = 0;
    preMentIdx = -1;
    posIdx = -1;
    isTouch = false;

    const std::vector<TouchPosRow>& table = isSkin ? skinTouchPos : heroTouchPos;
    const int32_t row = isSkin ? skinIdx : heroIdx;
    int32_t zones = 0;
    // A row outside the table leaves the zones empty, and every tap then counts as outside them.
    if (row >= 0 && static_cast<size_t>(row) < table.size()) {
        const TouchPosRow& pos = table[static_cast<size_t>(row)];
        touchPositions = pos.corners;
        zones = static_cast<int32_t>(pos.corners.size() / 2);
    }

    // The zones are already set here, so a figure without voices still shows its lines; with no
    // clips loaded, each stays up for touchDelay. Key 18 still loads voices, key 19 does not.
    if (VoicesOffByServer() || heroIdx > kLastVoicedHero || heroIdx < 0) return;
    const std::string folder = "Voice/Hero_Spine_Touch_Ment/" + std::to_string(heroIdx) + pathString;
    // The position in audioClips is the line number: 0 to 7 with two zones, otherwise 0 to 5. A
    // clip that fails to load must still take its place, or the later lines would speak the wrong
    // words.
    const int32_t voices = zones == 2 ? 8 : 6;
    for (int32_t n = 0; n < voices; ++n)
        audioClips.push_back(engine::Resources::Load<engine::AudioClip>(folder + std::to_string(n)));
    if (isSkin)
        skinAudioClip = engine::Resources::Load<engine::AudioClip>(
            "Voice/Hero_SkinSpine_Touch_Ment/" + std::to_string(skinIdx) + pathString + "0");
}

// ---- touches ----

bool LobbyHeroSpineManager::TouchesIgnored() const {
    return (OptionManager::instance && OptionManager::instance->isOffSpineTouch) || !canTouch;
}

bool LobbyHeroSpineManager::LocalPoint(const engine::PointerEventData& eventData,
                                       engine::Vector2& local) const {
    // A hidden figure (another page shown) takes no touches.
    if (!myRectTransform || !myRectTransform->gameObject()->activeInHierarchy()) return false;
    // The containment test runs before the conversion, so a press beside the figure never yields a
    // local point.
    if (!engine::RectTransformUtility::RectangleContainsScreenPoint(myRectTransform.get(),
                                                                    eventData.position))
        return false;
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(myRectTransform.get(),
                                                                            eventData.position, local);
}

// The borders are outside: with corners (0, 0) and (100, 50), x = 99 can hit and x = 100 cannot.
// An index of -1 or one without a maximum behind it gives false.
bool LobbyHeroSpineManager::InsideZone(int32_t minCorner, engine::Vector2 point) const {
    if (minCorner < 0 || static_cast<size_t>(minCorner) + 1 >= touchPositions.size()) return false;
    const engine::Vector2 lo = touchPositions[static_cast<size_t>(minCorner)];
    const engine::Vector2 hi = touchPositions[static_cast<size_t>(minCorner) + 1];
    return lo.x < point.x && point.x < hi.x && lo.y < point.y && point.y < hi.y;
}

void LobbyHeroSpineManager::OnPointerDown(engine::PointerEventData& eventData) {
    if (TouchesIgnored()) return;
    engine::Vector2 local;
    if (!LocalPoint(eventData, local)) return;
    isTouch = true;
    posIdx = -1;
    downPos = local;
    // Steps by two because each zone takes two corners. Where zones overlap, zone 1 wins.
    for (int32_t corner = 0; corner + 1 < static_cast<int32_t>(touchPositions.size()); corner += 2) {
        if (InsideZone(corner, local)) {
            posIdx = corner;
            break;
        }
    }
}

void LobbyHeroSpineManager::OnPointerUp(engine::PointerEventData& eventData) {
    if (TouchesIgnored() || !isTouch) return;
    engine::Vector2 local;
    if (!LocalPoint(eventData, local)) return;
    // Cleared before the drag test, so a press that turned into a scroll is used up without a
    // line.
    isTouch = false;
    if (parent && parent->isDrag) return;
    downPos = local;
    // The bubble object has to be active before PlayTalkAnimation sets its trigger.
    if (talkAnimator && !talkAnimator->gameObject()->activeSelf())
        talkAnimator->gameObject()->SetActive(true);

    int32_t line = -1;
    bool skinLine = false;
    if (posIdx < 0) {
        if (touchCnt == 0) {
            line = kFirstLine;
        } else if (touchCnt <= kLastRandomTap) {
            // A different line from the last random one: drawn among the others, never redrawn.
            const int32_t top = isSkin ? kSkinDraw : kSkinDraw - 1;
            // With a skin and a last draw of 2 the candidates are 1, 3 and 4. On the first draw
            // preMentIdx is -1 and nothing is left out. The list is never empty, since at least
            // three numbers exist and at most one is removed.
            std::vector<int32_t> candidates;
            for (int32_t n = 1; n <= top; ++n)
                if (n != preMentIdx) candidates.push_back(n);
            randomNum = candidates[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
            line = randomNum;
            skinLine = isSkin && randomNum == kSkinDraw;
            preMentIdx = randomNum;
        } else {
            line = kLateLine;
        }
        ++touchCnt;
    } else {
        // The release must fall in the zone that was pressed. Otherwise only the click sounds, and
        // no line or voice starts.
        if (!InsideZone(posIdx, local)) {
            if (SoundManager::instance) SoundManager::instance->PlayClick();
            return;
        }
        line = posIdx == 0 ? kZone1Line : engine::Random::Range(kZone1Line + 1, kZone1Line + 3);
    }

    ShowMent(skinLine ? 0 : line, skinLine);
    PlayTalkAnimation(true);
    if (SoundManager::instance) SoundManager::instance->PlayClick();
    PlayHeroVoice(line, skinLine);
}

void LobbyHeroSpineManager::ShowMent(int32_t line, bool skin) {
    const HeroSpineTouchMent* ments = Ments(skin, skin ? heroSkinIdx : selectedHeroIdx);
    if (!ments || line < 0) return;
    const size_t at = static_cast<size_t>(line);
    // Text and face are checked separately, so a line without a usable face still shows its words
    // and the figure keeps its current animation.
    if (talkText && at < ments->touchMents.size())
        talkText->text = PopupManager::ReplaceEscapedLineBreaks(ments->touchMents[at]);
    const DataManager* data = DataManager::instance;
    if (!heroGraphic || !data || at >= ments->faceType.size()) return;
    const int32_t face = ments->faceType[at];
    if (face >= 0 && static_cast<size_t>(face) < data->spineAniNameInfo.size())
        heroGraphic->SetAnimation(0, data->spineAniNameInfo[static_cast<size_t>(face)], true);
}

// ---- voice and bubble ----

void LobbyHeroSpineManager::PlayHeroVoice(int32_t clip, bool skin) {
    // Touches stay closed until CloseTalk runs, so every path below has to start it.
    canTouch = false;
    // An older CloseTalk left running would close the new bubble early.
    StopCoroutine(talkRoutine);
    const bool loaded = clip >= 0 && static_cast<size_t>(clip) < audioClips.size() &&
                        audioClips[static_cast<size_t>(clip)] != nullptr;
    if (VoicesOn() && loaded && spineAudioSource) {
        spineAudioSource->SetClip(skin ? skinAudioClip : audioClips[static_cast<size_t>(clip)]);
        // The skin's clip may be missing even though the check above passed, so the source is
        // asked again before playing. A clip of 2 seconds keeps the bubble up for 2.5.
        if (spineAudioSource->clip()) {
            spineAudioSource->Play();
            talkRoutine = StartCoroutine(CloseTalk(spineAudioSource->clip()->length() + kAfterVoice));
            return;
        }
    }
    talkRoutine = StartCoroutine(CloseTalk(touchDelay));
}

engine::Routine LobbyHeroSpineManager::CloseTalk(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    PlayTalkAnimation(false);
    canTouch = true;
    // The finished routine's handle is dropped, so a later StopCoroutine has nothing old to act
    // on.
    talkRoutine = engine::CoroutineHandle();
}

void LobbyHeroSpineManager::PlayTalkAnimation(bool on) {
    if (talkAnimator) talkAnimator->SetTrigger(on ? "ExpOn2" : "ExpOff");
}

void LobbyHeroSpineManager::SetHeroVoiceVolume(float volume) {
    if (spineAudioSource) spineAudioSource->SetVolume(volume);
}

// ---- summon voices ----

void LobbyHeroSpineManager::SetHeroSummonVoice(int32_t heroIdx) {
    // This only loads the clip; PlaySummonVoice starts it. A touch line spoken in between replaces
    // the clip on the shared source.
    if (!VoicesOn() || !spineAudioSource) return;
    spineAudioSource->SetClip(
        engine::Resources::Load<engine::AudioClip>("Voice/Summon/" + std::to_string(heroIdx)));
}

void LobbyHeroSpineManager::PlaySummonVoice() {
    if (!VoicesOn() || !spineAudioSource) return;
    if (spineAudioSource->clip()) spineAudioSource->Play();
}

void LobbyHeroSpineManager::StopSummonVoice() {
    if (!VoicesOn() || !spineAudioSource) return;
    spineAudioSource->Stop();
}
