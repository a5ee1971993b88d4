/*
 * Loads the skill table, draws random skill ids and carries out a skill for either side of a
 * battle. Awake takes the side records and reads the table; UseSkill refuses ids without a row, so
 * a failed read turns off every use. Instant skills act on the spot through spawned objects,
 * direct damage or a single call on each hero, while timed ones run in a coroutine that switches
 * the effect on, waits and switches it off. Each side has its own icon row and ring position, and
 * the coroutine remembers the position of its use, so timed skills can overlap.
 */
#include "game/pvp/skills/pvp_skill_manager.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/design_data/design_table.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/skills/pvp_skill_objects.h"
#include "game/pvp/units/pvp_hero_status.h"

PvpSkillManager* PvpSkillManager::instance = nullptr;

namespace {

// Base amounts passed to Damaged: by skill 8 for each enemy unit the cutter enters, by skill 9 for
// each enemy unit in a bolt's blast and by skill 10 for each reachable enemy hero.
constexpr int32_t kWindCutterDamage = 1500;
constexpr int32_t kFireBoltDamage = 1000;
constexpr int32_t kFrostDamage = 500;

void PlaySkillSound(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayHeroSkill(n);
}

}  // namespace

void PvpSkillManager::Awake() {
    instance = this;
    if (PvpGameManager* manager = PvpGameManager::Current()) {
        // Records handed over by the scene are kept; only empty ones are filled from the battle.
        if (!myPlayerInfo) myPlayerInfo = manager->myPlayerInfo;
        if (!otherPlayerInfo) otherPlayerInfo = manager->otherPlayerInfo;
    }
    ReadData();
}

void PvpSkillManager::OnDestroy() {
    // Cleared only while it still points here, so a manager destroyed after its successor woke
    // does not wipe the successor's entry.
    if (instance == this) instance = nullptr;
}

// All or nothing: `out` is cleared at the start and again on a fault, so a caller never receives
// part of a table. A skill's id is its row number, so moving rows would pair names and times with
// other effects in UseSkill.
std::string PvpSkillManager::ReadSkills(std::vector<PvpSkill>& out) {
    out.clear();
    const char* name = "PVP_Random_Skill_Info";
    const std::optional<CSVRows> rows = CSVReader::Read(name);
    if (!rows) return std::string("design table \"") + name + "\" is missing";
    DesignTable table(name, *rows);
    // The language is a suffix of the column names, as in "Random_Skill_Name_EN", which is also
    // the choice without a DataManager.
    const std::string lang = DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN");
    if (table.CheckLayout()) {
        // A fault ends the loop at the next test; the row pushed in the meantime is dropped by the
        // clear below.
        for (size_t i = 0; i < table.size() && !table.failed(); ++i) {
            PvpSkill skill;
            skill.skillIdx = static_cast<int32_t>(i);
            skill.skillName = table.Text(i, "Random_Skill_Name_" + lang);
            skill.skillType = table.IntWithin(i, "Random_Skill_Type", 0, 3);
            skill.skillGrade = table.Int(i, "Random_Skill_Grade");
            skill.skillDes = table.TextWithLineBreaks(i, "Random_Skill_Description_" + lang);
            skill.skillColor = table.NonNegative(i, "Random_Skill_Color");
            skill.skillTime = static_cast<float>(table.NonNegative(i, "Random_Skill_Time"));
            out.push_back(std::move(skill));
        }
        // The use dispatch knows the ids 0 to 22, one row each.
        if (!table.failed() && static_cast<int32_t>(out.size()) != kSkillCount) {
            table.Fail(std::to_string(out.size()) + " rows, not " + std::to_string(kSkillCount));
        }
    }
    if (!table.failed()) return {};
    out.clear();
    return table.fault();
}

std::string PvpSkillManager::TableFault() {
    std::vector<PvpSkill> skills;
    return ReadSkills(skills);
}

void PvpSkillManager::ReadData() {
    skillInfoes.clear();
    skillList.clear();
    std::vector<PvpSkill> read;
    // Read into a local list, so on a fault the members stay empty, Skill returns null and
    // UseSkill does nothing.
    readError = ReadSkills(read);
    if (!readError.empty()) {
        // Checked at start-up with the other design tables: a fault now stops the run.
        DataManager::ReportTableFault(readError);
        return;
    }
    skillInfoes = std::move(read);
    // Each id goes in once, which gives every skill the same chance in GetSkill.
    for (const PvpSkill& skill : skillInfoes) skillList.push_back(skill.skillIdx);
}

// The pointer leads into skillInfoes and is valid only until the next ReadData, which replaces the
// rows.
const PvpSkill* PvpSkillManager::Skill(int32_t skillIdx) const {
    return skillIdx >= 0 && skillIdx < static_cast<int32_t>(skillInfoes.size())
               ? &skillInfoes[static_cast<size_t>(skillIdx)]
               : nullptr;
}

std::shared_ptr<engine::Sprite> PvpSkillManager::SkillSprite(int32_t skillIdx) const {
    // Bounded by the sprite list's own size, since the sprites are filled separately from the
    // table and may be fewer.
    return skillIdx >= 0 && skillIdx < static_cast<int32_t>(skillSprites.size())
               ? skillSprites[static_cast<size_t>(skillIdx)]
               : nullptr;
}

int32_t PvpSkillManager::GetSkill() {
    const PvpSkillManager* manager = instance;
    if (!manager || manager->skillList.empty()) return engine::Random::Range(0, kSkillCount);
    // The upper end is excluded: with 23 entries the draw gives positions 0 to 22.
    const int32_t at = engine::Random::Range(0, static_cast<int32_t>(manager->skillList.size()));
    return manager->skillList[static_cast<size_t>(at)];
}

PvpPlayerInfo* PvpSkillManager::SideRecord(bool isMine) const {
    PvpPlayerInfo* side = isMine ? myPlayerInfo.get() : otherPlayerInfo.get();
    if (side) return side;
    // The records are taken from the battle when the scene did not hand them over.
    PvpGameManager* manager = PvpGameManager::Current();
    return manager ? manager->Side(isMine) : nullptr;
}

// The living heroes are looked up anew at each call, so the OnSkill and OffSkill of one timed
// skill can reach different heroes.
void PvpSkillManager::ForEachLivingHero(bool isMine,
                                        const std::function<void(PvpHeroStatus&)>& action) const {
    const PvpPlayerInfo* side = SideRecord(isMine);
    if (!side) return;
    for (int32_t i = 0; i < side->HeroCount(); ++i) {
        PvpHeroStatus* unit = side->Hero(i);
        if (unit && unit->isLiving && unit->gameObject()->activeInHierarchy()) action(*unit);
    }
}

void PvpSkillManager::UseSkill(int32_t skillIdx, bool isMine) {
    // An unknown id leaves the use count, the icons and the ring untouched.
    if (!Skill(skillIdx)) return;
    ++usedSkills;
    auto& images = isMine ? skillBuffInfoImages : skillBuffInfoImages2;
    int32_t& position = isMine ? skillBuffInfoIdx : skillBuffInfoIdx2;
    // `position` refers to the side's member and moves on at the end, while `p` keeps the place of
    // this use for the icon and the coroutine.
    const int32_t p = position;
    // 1: the icon of a timed skill.
    if (!IsInstant(skillIdx) && p >= 0 && p < static_cast<int32_t>(images.size()) &&
        images[static_cast<size_t>(p)]) {
        engine::Image* icon = images[static_cast<size_t>(p)].get();
        icon->sprite = SkillSprite(skillIdx);
        icon->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        icon->gameObject()->SetActive(true);
    }
    // 2: the effect.
    const engine::Vector3 forward(0.0f, 0.0f, 1.0f), up(0.0f, 1.0f, 0.0f), right(1.0f, 0.0f, 0.0f);
    // Start of skills 8 and 9 on the z axis. The player's strikes start at 1.5 and fly towards
    // higher z, the opponent's start at 19.5 and fly towards lower z.
    const float along = isMine ? 1.5f : 19.5f;
    switch (skillIdx) {
        case 2:
            // OnSkill is sent without a later OffSkill, unlike the timed skills.
            ForEachLivingHero(isMine, [](PvpHeroStatus& unit) { unit.OnSkill(2); });
            break;
        case 8:
            if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("PVP_SKill/8")) {
                engine::GameObject* made =
                    engine::Instantiate(*prefab, forward * along + up, engine::Quaternion::identity);
                if (PvpWindCutter* cutter = made ? made->GetComponent<PvpWindCutter>() : nullptr) {
                    cutter->InitBullet(isMine, kWindCutterDamage);
                }
            }
            PlaySkillSound(0);
            break;
        case 9:
            if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("PVP_SKill/9")) {
                // Five bolts side by side at height 2, 2.5 apart on x; each flies and explodes by
                // itself.
                for (const float e : {-5.0f, -2.5f, 0.0f, 2.5f, 5.0f}) {
                    engine::GameObject* made = engine::Instantiate(
                        *prefab, up * 2.0f + forward * along + right * e, engine::Quaternion::identity);
                    if (PvpFireBolt* bolt = made ? made->GetComponent<PvpFireBolt>() : nullptr) {
                        bolt->InitBullet(isMine, kFireBoltDamage);
                    }
                }
            }
            PlaySkillSound(2);
            break;
        case 10: {
            if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("PVP_SKill/10")) {
                engine::GameObject* made =
                    engine::Instantiate(*prefab, forward * 5.0f + up, engine::Quaternion::identity);
                if (made) {
                    made->SetActive(true);
                    // A one-use visual.
                    engine::Destroy(made, 3.0f);
                }
            }
            PlaySkillSound(4);
            const PvpPlayerInfo* enemy = SideRecord(!isMine);
            // The damage does not depend on the visual: each reachable enemy hero is struck at
            // once, even when the prefab did not load.
            for (int32_t i = 0; enemy && i < enemy->HeroCount(); ++i) {
                PvpHeroStatus* unit = enemy->Hero(i);
                if (PvpHeroStatus::IsReachable(unit)) {
                    unit->Damaged(-1, 1.0f, PvpHeroStatus::kMelee, kFrostDamage, 0, 0, 2);
                }
            }
            break;
        }
        default:
            // Loaded at the first use and kept for later ones. It must come before the coroutine,
            // so that the template is in place when OnSkill(13) runs.
            if (skillIdx == 13 && !skill13Template)
                skill13Template = engine::Resources::LoadPrefab("PVP_SKill/13");
            StartCoroutine(SkillSequence(isMine, p, skillIdx));
            break;
    }
    // 3: the next icon position, round the ring.
    position += 1;
    // The ring moves on for instant skills too, although they show no icon. With 5 icons, position
    // 4 is followed by 0; an empty row stays at 0.
    if (position >= static_cast<int32_t>(images.size())) position = 0;
}

engine::Routine PvpSkillManager::SkillSequence(bool isMine, int32_t position, int32_t skillIdx) {
    const PvpSkill* skill = Skill(skillIdx);
    const float time = skill ? skill->skillTime : 0.0f;
    ForEachLivingHero(isMine, [skillIdx](PvpHeroStatus& unit) { unit.OnSkill(skillIdx); });
    // The last second is split off for the icon's animation: a time of 8 waits 7 seconds here and
    // 1 below. A time of 1 or less skips this wait, so the effect still lasts one second.
    co_await engine::WaitForSeconds(time > 1.0f ? time - 1.0f : 0.0f);
    auto& images = isMine ? skillBuffInfoImages : skillBuffInfoImages2;
    auto& animations = isMine ? skillBuffInfoAnimation : skillBuffInfoAnimation2;
    const bool inRow = position >= 0 && position < static_cast<int32_t>(images.size());
    // Used as an index only under `inRow`, so a position outside the row does no harm.
    const size_t at = static_cast<size_t>(position);
    if (inRow && at < animations.size() && animations[at]) animations[at]->SetEnabled(true);
    co_await engine::WaitForSeconds(1.0f);
    if (inRow) {
        if (at < animations.size() && animations[at]) animations[at]->SetEnabled(false);
        if (images[at]) images[at]->gameObject()->SetActive(false);
    }
    // Sent whether or not there was an icon, so the effect ends even with an empty icon row.
    ForEachLivingHero(isMine, [skillIdx](PvpHeroStatus& unit) { unit.OffSkill(skillIdx); });
}
