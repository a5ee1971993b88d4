/*
 * Turns the text of a comma-separated clip table into audio clips and hands them to the fields of
 * a SoundManager. Load fetches the text, Parse turns it into rows without knowing the service, and
 * Apply checks those rows against the field map from Targets before it creates, registers and
 * assigns clips. Errors travel as a message through an optional string, and the first fault ends
 * the work. CreateService builds the object and its sources before it loads, because the field map
 * reads the run source pointer at load time.
 */
#include "game/foundation/sound/sound_clip_table.h"

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <variant>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "game/foundation/sound/sound_manager.h"

namespace {
using Clip = SoundManager::Clip;
using ClipList = SoundManager::ClipList;
using Target = std::variant<Clip*, ClipList*, engine::AudioSource*>;

// Callers may pass null when they only need the success result; the message is then dropped.
void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Narrows the view without copying, so the result still points into the caller's text. A carriage
// return is cut at the end only, which lets tables with Windows line endings parse like others.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Plain comma split without quoting, so a cell cannot contain a comma. Empty cells are kept:
// "a,,b" gives three cells and "a," gives two, which lets Parse compare the count with the header.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        cells.push_back(Trim(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return cells;
}

// Succeeds only when the whole text is a number: "7" reads as 7, while "7x" stops early and fails
// the end-pointer check. A value too large for T fails through the error code.
template <typename T>
bool ReadNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    // from_chars takes a minus sign but no plus sign, so a leading plus is dropped first; a lone
    // "+" leaves nothing to read and fails.
    if (text.front() == '+') text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The service's fields by the names the table uses.
std::map<std::string, Target, std::less<>> Targets(SoundManager& m) {
    // Each entry holds a raw pointer into m, so the map is usable only while that manager lives.
    // The variant records whether the field is a single clip or a list, which is how Apply knows
    // what index to expect.
    std::map<std::string, Target, std::less<>> t;
// The member's name becomes the table key, so renaming a member also renames its key, and Apply
// then rejects rows that use the old name.
#define SOUND_FIELD(name) t.emplace(#name, Target(&m.name))
    SOUND_FIELD(bgmLoginClip);
    SOUND_FIELD(bgmLobbyClip);
    SOUND_FIELD(tutorialWebtoonClip);
    SOUND_FIELD(tutorialConversationClip);
    SOUND_FIELD(bgmStageClips);
    SOUND_FIELD(eventBossBgm);
    SOUND_FIELD(topBgm);
    SOUND_FIELD(castleBgm);
    SOUND_FIELD(squareBgm);
    SOUND_FIELD(dropBoxClip);
    SOUND_FIELD(openBoxClip);
    SOUND_FIELD(chargingClip);
    SOUND_FIELD(heroClip);
    SOUND_FIELD(slotClip);
    SOUND_FIELD(clickClip);
    SOUND_FIELD(equipClip1);
    SOUND_FIELD(unequipClip);
    SOUND_FIELD(itemLevelUp);
    SOUND_FIELD(pageUpClip);
    SOUND_FIELD(pageDownClip);
    SOUND_FIELD(setFusionItmeClip);
    SOUND_FIELD(blackSmithClip);
    SOUND_FIELD(fusionItemClip);
    SOUND_FIELD(fusionResultClip);
    SOUND_FIELD(fusionResultClip2);
    SOUND_FIELD(itemOptionChangeClip);
    SOUND_FIELD(itemOptionEndClip);
    SOUND_FIELD(goldClip);
    SOUND_FIELD(rubyClip);
    SOUND_FIELD(dailyMissionClip);
    SOUND_FIELD(chapterButton);
    SOUND_FIELD(chapterSelectClip);
    SOUND_FIELD(abilityClip);
    SOUND_FIELD(attackClips);
    SOUND_FIELD(enemyAttackClips);
    SOUND_FIELD(elementalClips);
    SOUND_FIELD(ultimateReadyClip);
    SOUND_FIELD(ultimateEndCoolClip);
    SOUND_FIELD(ultimateStartClips);
    SOUND_FIELD(ultimateClips);
    SOUND_FIELD(hero12PassiveClip);
    SOUND_FIELD(hero14PassiveClip);
    SOUND_FIELD(hero15PassiveClip);
    SOUND_FIELD(hero15ActiveClip);
    SOUND_FIELD(hero16ActiveStartClip);
    SOUND_FIELD(hero16ActiveStartUI);
    SOUND_FIELD(hero16ActiveClip);
    SOUND_FIELD(hero17PassiveClip);
    SOUND_FIELD(heroSkin16PassiveClip);
    SOUND_FIELD(heroSkin17PassiveClip);
    SOUND_FIELD(heroSkin18PassiveClip);
    SOUND_FIELD(hero19ActiveClip);
    SOUND_FIELD(hero19PassiveClip);
    SOUND_FIELD(hero19PassiveDestroyClip);
    SOUND_FIELD(hero20ActiveClip);
    SOUND_FIELD(hero21ActiveClip);
    SOUND_FIELD(heroSkillClips);
    SOUND_FIELD(enemyDamagedClips);
    SOUND_FIELD(enemyMoveClips);
    SOUND_FIELD(enemyDeathClips);
    SOUND_FIELD(enemyWarningCircleClip);
    SOUND_FIELD(enemyBulletDestroyClips);
    SOUND_FIELD(gameWinClip);
    SOUND_FIELD(gameLoseClip);
    SOUND_FIELD(potionClip);
    SOUND_FIELD(dropGold);
    SOUND_FIELD(dashClip);
    SOUND_FIELD(skillSelectClip);
    SOUND_FIELD(playerLevelUpClip);
    SOUND_FIELD(playerResurrectionClip);
    SOUND_FIELD(bossAppearClip);
    SOUND_FIELD(raidDragonBossClip);
    SOUND_FIELD(raidDragonBossBulletClips);
    SOUND_FIELD(raidBGM);
    SOUND_FIELD(raidBGM2);
    SOUND_FIELD(pvpBGM);
    SOUND_FIELD(raidTigerBossClip);
    SOUND_FIELD(raidTigerBossBulletClips);
    SOUND_FIELD(shop_hero_background);
    SOUND_FIELD(shop_hero_card);
    SOUND_FIELD(shop_hero_combine);
    SOUND_FIELD(shop_hero_special);
#undef SOUND_FIELD
    // Added by hand because this key leads to a source whose clip gets set, not to a clip field.
    // The pointer is read now and may be null.
    t.emplace("runSource", Target(m.runSource.get()));
    return t;
}

std::string Where(size_t line) {
    return std::string(SoundClipTable::kTableName) + " line " + std::to_string(line);
}
}  // namespace

// Returns no rows at all after a fault, so a caller cannot take half a table. Field names and
// index limits are left to Apply, since they depend on the service.
std::optional<std::vector<SoundClipTable::Row>> SoundClipTable::Parse(std::string_view text,
                                                                      std::string* error) {
    std::vector<Row> rows;
    size_t lineNo = 0;
    size_t pos = 0;
    // -1 marks a column not seen yet. Columns are found by name, so their order is free and extra
    // ones are ignored.
    int32_t fieldCol = -1, indexCol = -1, clipCol = -1, lengthCol = -1;
    size_t columns = 0;
    bool header = true;
    // The test is <= so that the text after the last newline, even if empty, gets its turn. With
    // no newline left, pos becomes size + 1 and the loop ends.
    while (pos <= text.size()) {
        const size_t end = text.find('\n', pos);
        const std::string_view line =
            Trim(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before blank lines are skipped, so the number in a message matches the line in
        // the text, starting from 1.
        ++lineNo;
        if (line.empty()) continue;
        const std::vector<std::string_view> cells = Split(line);
        if (header) {
            header = false;
            columns = cells.size();
            for (size_t i = 0; i < cells.size(); ++i) {
                const auto c = static_cast<int32_t>(i);
                if (cells[i] == "Field") fieldCol = c;
                if (cells[i] == "Index") indexCol = c;
                if (cells[i] == "Clip") clipCol = c;
                if (cells[i] == "Length") lengthCol = c;
            }
            for (const auto& [name, col] : {std::pair{"Field", fieldCol}, std::pair{"Index", indexCol},
                                            std::pair{"Clip", clipCol}, std::pair{"Length", lengthCol}}) {
                if (col < 0) {
                    SetError(error, std::string(kTableName) + ": column \"" + name + "\" is missing");
                    return std::nullopt;
                }
            }
            continue;
        }
        // The equal cell count is what keeps the column lookups below inside cells.
        if (cells.size() != columns) {
            SetError(error, Where(lineNo) + ": " + std::to_string(cells.size()) + " cells, the header has " +
                                std::to_string(columns));
            return std::nullopt;
        }
        Row row;
        row.field = std::string(cells[static_cast<size_t>(fieldCol)]);
        row.clip = std::string(cells[static_cast<size_t>(clipCol)]);
        if (row.field.empty() || row.clip.empty()) {
            SetError(error,
                     Where(lineNo) + ": column \"" + (row.field.empty() ? "Field" : "Clip") + "\" is empty");
            return std::nullopt;
        }
        if (!ReadNumber(cells[static_cast<size_t>(indexCol)], row.index)) {
            SetError(error, Where(lineNo) + ": column \"Index\" is not a whole number");
            return std::nullopt;
        }
        // from_chars also reads "inf" and "nan" as floats, hence the finite test. A length of zero
        // is accepted.
        if (!ReadNumber(cells[static_cast<size_t>(lengthCol)], row.length) || !std::isfinite(row.length) ||
            row.length < 0.0f) {
            SetError(error, Where(lineNo) + ": column \"Length\" is not a length in seconds");
            return std::nullopt;
        }
        rows.push_back(std::move(row));
    }
    // Still set only when no line had content. A header without rows is valid and yields an empty
    // list.
    if (header) {
        SetError(error, std::string(kTableName) + ": the table is empty");
        return std::nullopt;
    }
    return rows;
}

// The first pass only reads the manager and collects clip names; the second does the changes and
// can use at() because its lookups are known to succeed. Fields that no row names keep what they
// had.
bool SoundClipTable::Apply(SoundManager& manager, const std::vector<Row>& rows, std::string* error) {
    const auto targets = Targets(manager);
    std::map<std::string, float, std::less<>> lengths;
    // Duplicates are judged on field and index together: attackClips 0 and attackClips 1 can stand
    // side by side, a second attackClips 0 cannot.
    std::set<std::pair<std::string, int32_t>> slots;
    // Check every row before anything changes.
    for (const Row& row : rows) {
        const auto it = targets.find(row.field);
        const std::string what = std::string(kTableName) + " field \"" + row.field + "\"";
        if (it == targets.end()) {
            SetError(error, what + " is not a field of the sound service");
            return false;
        }
        // runSource is not a list, so its row needs index -1 like a single clip.
        const bool isList = std::holds_alternative<ClipList*>(it->second);
        if (isList && (row.index < 0 || row.index >= kMaxListLength)) {
            SetError(error, what + ": index " + std::to_string(row.index) + " is outside 0 to " +
                                std::to_string(kMaxListLength - 1));
            return false;
        }
        if (!isList && row.index != -1) {
            SetError(error, what + " holds one clip: its index must be -1");
            return false;
        }
        if (!slots.emplace(row.field, row.index).second) {
            SetError(error, what + ": index " + std::to_string(row.index) + " is given twice");
            return false;
        }
        // One name becomes one shared clip, so its rows must agree on the length. emplace keeps
        // the first value, and a later row with 0.3 against a known 0.25 is refused.
        const auto [known, added] = lengths.emplace(row.clip, row.length);
        if (!added && known->second != row.length) {
            SetError(error, std::string(kTableName) + " clip \"" + row.clip + "\" has two lengths");
            return false;
        }
    }
    std::map<std::string, Clip, std::less<>> clips;
    // lengths has one entry per clip name, so a clip used by several fields is created and
    // registered once.
    for (const auto& [name, length] : lengths) {
        Clip clip = engine::AudioClip::Create(name, length);
        engine::Resources::Register<engine::AudioClip>(std::string(kClipPathPrefix) + name, clip);
        clips.emplace(name, std::move(clip));
    }
    for (const Row& row : rows) {
        const Clip& clip = clips.at(row.clip);
        const Target& target = targets.at(row.field);
        if (Clip* const* single = std::get_if<Clip*>(&target)) {
            **single = clip;
        } else if (ClipList* const* list = std::get_if<ClipList*>(&target)) {
            ClipList& l = **list;
            // Rows may come in any order. Index 7 on an empty list grows it to 8 entries, and 0 to
            // 6 stay empty clips unless their own rows fill them.
            if (l.size() <= static_cast<size_t>(row.index)) l.resize(static_cast<size_t>(row.index) + 1);
            l[static_cast<size_t>(row.index)] = clip;
        } else if (engine::AudioSource* source = std::get<engine::AudioSource*>(target)) {
            // With a null run source this branch is skipped, and the row has no effect although it
            // passed the checks.
            source->SetClip(clip);
        }
    }
    return true;
}

// False means the manager still holds the clips it had before, whichever of the three steps
// failed.
bool SoundClipTable::Load(SoundManager& manager, std::string* error) {
    const auto asset = engine::Resources::LoadText(kTableName);
    if (!asset) {
        SetError(error, std::string(kTableName) + ": the table is missing from the content");
        return false;
    }
    const auto rows = Parse(asset->text, error);
    return rows && Apply(manager, *rows, error);
}

// Returns the manager even when the table fails; a caller learns of that through error, which is
// emptied on success.
SoundManager* SoundClipTable::CreateService(std::string* error) {
    // Declared first, so it is destroyed last, after the clips are set. Awake sizes its bullet
    // infos from the clip lists and would find them empty if it ran before Load.
    engine::Engine::BuildScope scope;
    engine::GameObject* root = engine::GameObject::Create("SoundManager");
    auto source = [root](const char* name, bool loop) {
        engine::GameObject* child = engine::GameObject::Create(name, root->transform());
        auto* s = child->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        s->loop = loop;
        s->SetVolume(0.3f);
        return s;
    };
    auto* manager = root->AddComponent<SoundManager>();
    manager->bgmSource = source("BGM", true);
    manager->fbxSource = source("FBX", false);
    manager->fbxSource1 = source("FBX1", false);
    // Has to be set before Load, which takes this pointer for the table's runSource row.
    manager->runSource = source("Run", true);
    manager->elementalSource = source("Elemental", false);
    std::string message;
    if (!Load(*manager, &message)) {
        SetError(error, message);
    } else if (error) {
        error->clear();
    }
    return manager;
}
