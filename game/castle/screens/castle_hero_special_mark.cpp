/*
 * Works out whether a hero has a story waiting and keeps its lines ready for the dialogue.
 * Init_Hero_Special, which needs heroIdx set first, looks for an unseen story of an owned skin and
 * then for an open level step, which takes precedence; BuildLines fills the lines from the design
 * tables. Start_Special passes them to the manager, which later calls OffHeroMark or
 * Init_Hero_Special again once the story is over.
 */
#include "game/castle/screens/castle_hero_special_mark.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/castle/screens/castle_hero_special_manager.h"
#include "game/castle/world/castle_manager.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

constexpr size_t kVoiceOffSwitch = 18;

bool VoicesOffOnServer() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && kVoiceOffSwitch < server->serverFlags_2.size() && server->serverFlags_2[kVoiceOffSwitch];
}

std::string WithLineBreaks(std::string text) {
    // The table text holds a line break as two characters, a backslash and an n. The pair shrinks
    // to one newline, so the search resumes one place on.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, 1, '\n');
    return text;
}

}  // namespace

// If no castle exists yet the reference stays as it was, and Start_Special looks the manager up
// again.
void CastleHeroSpecialMark::Awake() {
    if (CastleManager::instance) castleHeroSpecialManager = CastleManager::instance->castleHeroSpecialManager;
}

// Returns the level the step requires, not the hero's own, because that number is also the key of
// the step's rows. Counts outside 0 to 4 have no step and give -1, as does a hero below the
// required level.
int32_t CastleHeroSpecialMark::OpenStepLevel(int32_t heroSpecial, int32_t heroLevel) {
    if (heroSpecial < 0 || heroSpecial > 4) return -1;
    const int32_t level = kStepLevels[heroSpecial];
    return heroLevel >= level ? level : -1;
}

std::vector<CastleHeroSpecialMark::Special_Info> CastleHeroSpecialMark::BuildLines(int32_t hero_index,
                                                                                   int32_t level, bool skin) {
    std::vector<Special_Info> lines;
    const DataManager* data = DataManager::instance;
    if (!data) return lines;
    const bool silent = VoicesOffOnServer();
    // For a skin story, level carries the skin number. Hero 3 with skin 12 takes the rows with
    // Hero_Index 4 and Special_level 12, and its clips come from the skin folder 12. Lines keep
    // the table's iteration order.
    const auto& table = skin ? data->heroSkinSpeicalInfo : data->heroSpecialInfo;
    const std::string folder = skin ? "Voice/CharacterSpecialMessage_Skin/" + std::to_string(level) + "/"
                                    : "Voice/CharacterSpecialMessage/" + std::to_string(hero_index) + "/";
    for (const auto& [key, row] : table) {
        if (row.Hero_Index != hero_index + 1 || row.Special_level != level) continue;
        Special_Info line;
        line.special_isMe = row.Special_IsMe;
        line.special_Ment = WithLineBreaks(row.Special_Ment);
        line.faceType = row.faceType;
        // Without a clip the line is still shown; Next_Ment just stops the voice source.
        if (!silent)
            line.audioClip =
                engine::Resources::Load<engine::AudioClip>(folder + std::to_string(row.voice_Idx));
        lines.push_back(std::move(line));
    }
    return lines;
}

void CastleHeroSpecialMark::Init_Hero_Special() {
    if (heroIdx == -1) {
        hasData = false;
        gameObject()->SetActive(false);
        return;
    }
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    const userHeroInfo* hero = player ? player->Hero(heroIdx) : nullptr;
    bool skinFound = false;
    if (player && data) {
        // The position in my_skin is the skin number. The first skin that is owned, belongs to
        // this hero and has no seen key wins, and the loop ends there.
        for (size_t k = 0; k < player->Record().my_skin.size() && !skinFound; ++k) {
            const int32_t skinIdx = static_cast<int32_t>(k);
            const auto skin = data->heroSkinInfo.find(skinIdx);
            if (!player->Record().my_skin[k] || skin == data->heroSkinInfo.end() ||
                skin->second.heroIdx != heroIdx)
                continue;
            if (engine::PlayerPrefs::GetInt(SkinStoryKey(skinIdx), 0) != 0) continue;
            specialInfo = BuildLines(heroIdx, skinIdx, true);
            gameObject()->SetActive(true);
            hasData = true;
            isSkinSpecial = true;
            selectedSkinIdx = skinIdx;
            skinFound = true;
        }
    }
    // An open step overwrites a skin story found above. That skin's seen key is still unset, so a
    // later call can find it again.
    const int32_t level = hero ? OpenStepLevel(hero->heroSpecial, hero->heroLevel) : -1;
    if (level >= 0) {
        Set_Special_CSV(heroIdx, level);
        isSkinSpecial = false;
        selectedSkinIdx = -1;
        return;
    }
    if (!skinFound) {
        hasData = false;
        gameObject()->SetActive(false);
    }
}

// hero_level is the step's required level from OpenStepLevel; passing the hero's current level
// would match the wrong rows or none.
void CastleHeroSpecialMark::Set_Special_CSV(int32_t hero_index, int32_t hero_level) {
    specialInfo = BuildLines(hero_index, hero_level, false);
    hasData = true;
    gameObject()->SetActive(true);
}

void CastleHeroSpecialMark::Start_Special() {
    CastleHeroSpecialManager* manager = castleHeroSpecialManager.get();
    if (!manager && CastleManager::instance)
        manager = CastleManager::instance->castleHeroSpecialManager.get();
    // An active manager object means a story is already open, and starting another would replace
    // its lines midway.
    if (!manager || manager->gameObject()->activeSelf()) return;
    manager->OnSpecialStoryPanel(false, heroIdx, specialInfo, isSkinSpecial ? selectedSkinIdx : -1);
    hasData = false;
    // Marked as seen when the story opens rather than when it ends, so leaving halfway does not
    // bring it back.
    if (isSkinSpecial && selectedSkinIdx != -1) {
        engine::PlayerPrefs::SetInt(SkinStoryKey(selectedSkinIdx), 1);
        engine::PlayerPrefs::Save();
    }
}

void CastleHeroSpecialMark::OffHeroMark() {
    hasData = false;
    gameObject()->SetActive(false);
}
