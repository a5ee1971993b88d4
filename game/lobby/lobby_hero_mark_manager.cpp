/*
 * Marks heroes that have an unread story and plays the story line by line on a shared panel.
 * InitHeroMark hands out markers in order, and Init_Hero_Special loads the lines or hides the
 * marker. Start_Special opens the panel and passes the lines to Set_Spine_Position; from then on
 * Next_Ment advances the story, while TextFade holds back input until the text is visible. An end
 * line closes a skin story at once, but a hero story stays open until the server accepts it.
 */
#include "game/lobby/lobby_hero_mark_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_hero_story.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/popups/popup_manager.h"

namespace {
constexpr int32_t kEndLine = 99;
constexpr int32_t kFixedFaceHero = 9;

// The lines of one story in table order: hero stories by level, skin stories by skin index, with the
// end line after them.
std::vector<Special_Info> StoryLines(bool skin, int32_t heroIdx, int32_t level) {
    std::vector<Special_Info> lines;
    const DataManager* data = DataManager::instance;
    if (!data) return lines;
    const auto& table = skin ? data->heroSkinSpeicalInfo : data->heroSpecialInfo;
    for (const auto& [row, info] : table) {
        // The table's Hero_Index is one above the hero key, so key 4 matches rows with 5. For skin
        // stories, level carries the skin index.
        if (info.Hero_Index != heroIdx + 1 || info.Special_level != level) continue;
        lines.push_back(
            {info.Special_IsMe, PopupManager::ReplaceEscapedLineBreaks(info.Special_Ment), info.faceType});
    }
    // Next_Ment needs an end line to finish a story, so one is added if the table lacks it. An
    // empty list stays empty, which Init_Hero_Special reads as no story.
    if (!lines.empty() && lines.back().special_isMe != kEndLine) lines.push_back({kEndLine, "", 0});
    return lines;
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

// heroSpecial selects the level the next story needs. With heroSpecial 2 that is 10, so a hero at
// level 12 gets 10 and one at level 9 gets -1. Values outside 0 to 4 have no story to open.
int32_t LobbyHeroMark::StoryLevel(int32_t heroSpecial, int32_t heroLevel) {
    static constexpr int32_t kLevels[] = {0, 5, 10, 20, 30};
    if (heroSpecial < 0 || heroSpecial > 4) return -1;
    const int32_t level = kLevels[heroSpecial];
    return heroLevel >= level ? level : -1;
}

void LobbyHeroMark::Init_Hero_Special() {
    if (heroIdx < 0) {
        gameObject()->SetActive(false);
        return;
    }
    const PlayerInfo* player = PlayerInfo::instance;
    const ::userHeroInfo* hero = player ? player->Hero(heroIdx) : nullptr;
    if (!hero) {
        gameObject()->SetActive(false);
        return;
    }
    bool skinPending = false;
    // A skin story is prepared first, as a fallback. The stored value defaults to 0, so a skin
    // with no entry counts as unread.
    if (hero->heroSkin >= 0 && engine::PlayerPrefs::GetInt(SkinStoryKey(hero->heroSkin), 0) == 0) {
        specialInfo = StoryLines(true, heroIdx, hero->heroSkin);
        skinIdx = hero->heroSkin;
        isSkinSpecial = true;
        skinPending = !specialInfo.empty();
        gameObject()->SetActive(skinPending);
    }
    const int32_t level = StoryLevel(hero->heroSpecial, hero->heroLevel);
    std::vector<Special_Info> story =
        level >= 0 ? StoryLines(false, heroIdx, level) : std::vector<Special_Info>{};
    if (story.empty()) {
        if (!skinPending) gameObject()->SetActive(false);
        return;
    }
    // A hero story takes precedence and overwrites the skin lines. Clearing isSkinSpecial keeps
    // Start_Special from marking the skin story read, so a later initialisation can still offer
    // it.
    specialInfo = std::move(story);
    isSkinSpecial = false;
    gameObject()->SetActive(true);
}

void LobbyHeroMark::Start_Special() {
    LobbyHeroMarkManager* owner = manager.get();
    // A panel that is already up turns the request away, so a running story is not replaced.
    if (!owner || (owner->panel && owner->panel->activeSelf())) return;
    // The panel must be active before Set_Spine_Position runs, because the Next_Ment call inside
    // it returns while the panel is hidden.
    Show(owner->panel, true);
    if (isSkinSpecial) {
        engine::PlayerPrefs::SetInt(SkinStoryKey(skinIdx), 1);
        engine::PlayerPrefs::Save();
    }
    owner->Set_Spine_Position(heroIdx, specialInfo);
}

void LobbyHeroMark::OffHeroMark() {
    gameObject()->SetActive(false);
}

// ---- the manager ----

LobbyHeroMark* LobbyHeroMarkManager::Mark(int32_t i) const {
    // Gives null for an index out of range as well as for an empty slot, so callers need one test.
    return i >= 0 && i < static_cast<int32_t>(heroMarks.size()) ? heroMarks[static_cast<size_t>(i)].get()
                                                                : nullptr;
}

LobbyHeroMark* LobbyHeroMarkManager::FirstMarkOf(int32_t heroIdx) const {
    for (const engine::Ref<LobbyHeroMark>& mark : heroMarks) {
        if (mark && mark->heroIdx == heroIdx) return mark.get();
    }
    return nullptr;
}

void LobbyHeroMarkManager::InitHeroMark(int32_t heroIdx) {
    // Each successful call uses up one marker; once markIdx passes the end of the list, further
    // heroes get none.
    LobbyHeroMark* mark = Mark(markIdx);
    if (!mark) return;
    ++markIdx;
    mark->manager = this;
    mark->heroIdx = heroIdx;
    mark->Init_Hero_Special();
}

int32_t LobbyHeroMarkManager::GetHeroMarkHeroIdx(int32_t i) const {
    const LobbyHeroMark* mark = Mark(i);
    return mark ? mark->heroIdx : -1;
}

void LobbyHeroMarkManager::SetHeroMarkPos(int32_t i, float x, float y, float) {
    LobbyHeroMark* mark = Mark(i);
    if (mark && mark->mark_rect) mark->mark_rect->SetAnchoredPosition(engine::Vector2(x, y));
}

bool LobbyHeroMarkManager::isActive(int32_t i) const {
    const LobbyHeroMark* mark = Mark(i);
    return mark && mark->gameObject()->activeSelf();
}

void LobbyHeroMarkManager::StartSpecialStory(int32_t i) {
    if (LobbyHeroMark* mark = Mark(i)) mark->Start_Special();
}

void LobbyHeroMarkManager::Set_Spine_Position(int32_t heroIdx, const std::vector<Special_Info>& lines) {
    hero_index = heroIdx;
    specialInfo = lines;
    ment_index = 0;
    StopCoroutine(fade_);
    // A fade stopped midway leaves input closed, and the Next_Ment call below would then return
    // without showing the first line.
    inputInteractable = true;
    const PlayerInfo* player = PlayerInfo::instance;
    const ::userHeroInfo* hero = player ? player->Hero(heroIdx) : nullptr;
    placementIsSkin = hero && hero->heroSkin >= 0;
    placementIdx = placementIsSkin ? hero->heroSkin : heroIdx;
    figureAnimation = "normal";
    // Starting at -1 makes an opening hero line count as a change of speaker, so the name is set
    // and the figure brightens.
    preIdx = -1;
    Next_Ment();
}

void LobbyHeroMarkManager::Next_Ment() {
    // Taps reach the story only while its panel is up and its line has faded in.
    if (!inputInteractable || (panel && !panel->activeSelf())) return;
    if (ment_index < 0 || ment_index >= static_cast<int32_t>(specialInfo.size())) return;
    Show(nextButton, false);
    const Special_Info& line = specialInfo[static_cast<size_t>(ment_index)];
    const PlayerInfo* player = PlayerInfo::instance;
    // The end line returns without advancing ment_index, so the story stays on it until the panel
    // closes.
    if (line.special_isMe == kEndLine) {
        bool skinPending = false;
        for (const engine::Ref<LobbyHeroMark>& mark : heroMarks) {
            if (mark && mark->heroIdx == hero_index && mark->isSkinSpecial) skinPending = true;
        }
        if (skinPending) {
            if (LobbyHeroMark* first = FirstMarkOf(hero_index)) first->OffHeroMark();
            Show(panel, false);
        } else {
            ClearHeroSpecial_Server();
        }
        return;
    }
    // These two steer TextFade: brighten lights the figure for the hero, and textOnly leaves its
    // shade alone while the speaker stays the same.
    bool brighten = false;
    bool textOnly = true;
    if (line.special_isMe == 1) {
        if (preIdx == 0) {
            // The nickname comes from the player: escaped before it goes into the rich text.
            if (nameText)
                nameText->text = EscapeRichText(player ? player->Record().userNickname : std::string());
            preIdx = 1;
            textOnly = false;
        }
    } else if (line.special_isMe == 0) {
        if (preIdx != 0) {
            preIdx = 0;
            if (const DataManager* data = DataManager::instance) {
                const auto info = data->heroInfo.find(hero_index);
                if (nameText && info != data->heroInfo.end())
                    nameText->text = info->second.heroFirstName + " " + info->second.heroLastName;
            }
            brighten = true;
            textOnly = false;
        }
    } else if (line.special_isMe == -1 && preIdx == 0) {
        preIdx = -1;
        if (nameText) nameText->text.clear();
        textOnly = false;
    }
    // The animation changes when the face differs from the previous line's, and the test for an
    // index above 0 keeps that lookup from reaching -1. A face type outside the name table keeps
    // the current animation.
    if (hero_index != kFixedFaceHero && ment_index > 0 &&
        line.faceType != specialInfo[static_cast<size_t>(ment_index - 1)].faceType) {
        const DataManager* data = DataManager::instance;
        if (data && line.faceType >= 0 && line.faceType < static_cast<int32_t>(data->spineAniNameInfo.size()))
            figureAnimation = data->spineAniNameInfo[static_cast<size_t>(line.faceType)];
    }
    if (storyText) storyText->text = line.special_Ment;
    ++ment_index;
    StopCoroutine(fade_);
    fade_ = StartCoroutine(TextFade(brighten, textOnly));
}

engine::Routine LobbyHeroMarkManager::TextFade(bool brighten, bool textOnly) {
    inputInteractable = false;
    float a = 0.0f;
    float shade = brighten ? 0.5f : 1.0f;
    while (a < 1.0f) {
        if (storyText) {
            engine::Color c = storyText->color;
            c.a = a;
            storyText->color = c;
        }
        const float dt = engine::Time::deltaTime();
        // Alpha rises by 2 per second, so a line takes about half a second. The shade moves by 1
        // per second and covers its 0.5 range in the same time; the clamps absorb a long last
        // frame.
        a += 2.0f * dt;
        if (!textOnly) {
            shade = brighten ? std::min(1.0f, shade + dt) : std::max(0.5f, shade - dt);
            if (heroSpine) heroSpine->color = engine::Color(shade, shade, shade, heroSpine->color.a);
        }
        co_await engine::NextFrame{};
    }
    // The loop writes alpha before raising it, so the last value written is below 1 and full
    // opacity has to be set here.
    if (storyText) {
        engine::Color c = storyText->color;
        c.a = 1.0f;
        storyText->color = c;
    }
    inputInteractable = true;
    Show(nextButton, true);
    fade_.reset();
}

void LobbyHeroMarkManager::ClearHeroSpecial_Server() {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameHeroStory* server = ServerFunctionGameHeroStory::Running();
    const ::userHeroInfo* hero = player ? player->Hero(hero_index) : nullptr;
    if (!server || !hero) return;
    // The hero and story number are copied now, so the reply pays for and advances what was sent
    // even if another story has changed hero_index meanwhile.
    const int32_t heroIdx = hero_index;
    const int32_t sent = hero->heroSpecial;
    engine::Ref<LobbyHeroMarkManager> self(this);
    server->Clear_Hero_Special(player->Record().userID, heroIdx + 1, sent,
                               [self, heroIdx, sent](const std::string& code) {
                                   PlayerInfo* record = PlayerInfo::instance;
                                   const ::userHeroInfo* info = record ? record->Hero(heroIdx) : nullptr;
                                   if (!self || code != "OK" || !info)
                                       return;  // the end line stays: the next tap sends it again
                                   // The reward grows with the story number: 3 pays 150 rubies,
                                   // and 0, the first story, pays nothing.
                                   if (sent > 0) record->UpdateRuby(sent * 50, true);
                                   record->AdvanceHeroSpecial(heroIdx, sent);
                                   if (LobbyHeroMark* first = self->FirstMarkOf(heroIdx))
                                       first->OffHeroMark();
                                   Show(self->panel, false);
                               });
}
