/*
 * Reads the random skill table, sorts its ids into one set of pools per kind of offer, rolls
 * offers from them and records what the hero takes. Awake claims the instance and builds the
 * pools; the offer rolls pass each entry through CanSelect, which reads the hero's current levels,
 * so a pick changes later odds without a rebuild. Picks, whether fresh or restored, go through
 * SelectSkill, except two ids that LoadAcquiredSkills only counts. Pools hold ids, and an id is
 * both the index into skillInfoes and into the hero's playerSkills, so records and pools have to
 * be rebuilt together.
 */
#include "game/hero/skill_manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "game/account/record/battle_hooks.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/run_save.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/design_data/design_table.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/hero/roata_elemental_manager.h"

SkillManager* SkillManager::instance = nullptr;

namespace {

GameMode Mode() {
    return BattleStage::Mode();
}

bool IsTower(GameMode mode) {
    return mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path;
}

// Gives -1 without a player record. Rows typed 1..3 then match no hero, and outside survival
// WeaponRule also keeps the level-up, tower and raid pools empty.
int32_t AttackClass() {
    const PlayerInfo* record = PlayerInfo::instance;
    return record ? record->Record().playerAttackType : -1;
}

std::string LanguageCode() {
    if (DataManager::instance) return DataManager::instance->csv_Lang;
    return "EN";
}

// Ids 24..27 (elementals) are for attack classes 2 and 3, ids 28..31 (swords) for class 1; a hero
// without an attack class takes neither pool.
bool WeaponRule(int32_t id, int32_t attackClass) {
    // Class 1 and id 26: neither below 24 nor above 27, so refused; id 29 passes. For class 2 the
    // two results swap.
    if (attackClass == 1) return id < 24 || id > 27;
    if (attackClass == 2 || attackClass == 3) return id < 28 || id > 31;
    return false;
}

// Both ends are included. The ids index playerSkills unchecked, so callers must pass a range
// inside the table.
bool HoldsAny(const PlayerStatus& hero, int32_t first, int32_t last) {
    for (int32_t id = first; id <= last; ++id) {
        if (hero.playerSkills[static_cast<size_t>(id)] > 0) return true;
    }
    return false;
}

}  // namespace

void SkillManager::Awake() {
    // A manager that does not get the slot stops here, with no hook set and no pools built.
    if (!engine::ClaimInstance(instance, this)) return;
    // The hook captures this and is registered under it, so OnDestroy has to clear it with the
    // same key. infoSlotManager is tested at each call, so it may be set after Awake.
    BattleHooks::showInfoSlotSkill.Set(this, [this](int32_t kind, int32_t id) {
        if (infoSlotManager) infoSlotManager->SetSlotSkill(kind, id);
    });
    // 1..3. The records and the pools of the mode and hero. A resumed run's stored picks are taken
    // again by the hero's status once its stats are built (LoadInGameDataSkillManager).
    acquiredSkillList.clear();
    BuildPools();
}

void SkillManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    BattleHooks::showInfoSlotSkill.Clear(this);
}

// Looked up on each call rather than kept, so rolls and picks follow a hero that is replaced
// during the scene.
PlayerStatus* SkillManager::Hero() const {
    return PlayerStatus::instance;
}

PlayerController* SkillManager::Controller() const {
    PlayerStatus* hero = Hero();
    return hero ? hero->controller.get() : nullptr;
}

// ---- the table and the pools ----

std::string SkillManager::ReadSkills(bool survival, std::vector<Skill>& out) {
    // Emptied first and filled only after the last row has passed, so every early return leaves
    // the caller with no records.
    out.clear();
    const std::optional<CSVRows> rows = CSVReader::Read("Random_Skill_Info");
    if (!rows) return "design table \"Random_Skill_Info\" is missing";
    DesignTable table("Random_Skill_Info", *rows);
    // An empty table, an open quote or a cell past the header is refused before any row is read.
    if (!table.CheckLayout()) return table.fault();
    // The language code is the column suffix: "EN" reads Random_Skill_Name_EN. The texts are fixed
    // at this point and change language only when the table is read again.
    const std::string lang = LanguageCode();
    const std::string nameColumn = "Random_Skill_Name_" + lang;
    const std::string desColumn = "Random_Skill_Description_" + lang;
    // More rows than skill ids are not read: no rule can name them.
    const size_t count = std::min<size_t>(table.size(), kSkillCount);
    std::vector<Skill> records;
    records.reserve(count);
    for (size_t p = 0; p < count; ++p) {
        Skill s;
        // The id is the row's position, not a cell. Info indexes by it, so moving a row in the
        // table renumbers skills.
        s.Random_Skill_Index = static_cast<int32_t>(p);
        s.Random_Skill_Name = table.TextWithLineBreaks(p, nameColumn);
        s.Random_Skill_Des = table.TextWithLineBreaks(p, desColumn);
        s.Random_Skill_Type = table.Int(p, "Random_Skill_Type");
        s.Random_Skill_Grade = table.Int(p, "Random_Skill_Grade");
        s.Random_Skill_NPC = table.Int(p, "Random_Skill_NPC");
        s.Random_Skill_Max_Level = table.Int(p, "Random_Skill_Max_Level");
        s.Random_Skill_Color = table.Int(p, "Random_Skill_Color");
        // Survival puts its grade in the field the tower modes use. The raid grade then keeps its
        // default of 1, which the raid pool's test for 0 does not match.
        if (survival) {
            s.Random_Skill_Grade_Top = table.Int(p, "Random_Skill_Grade_Survival");
        } else {
            s.Random_Skill_Grade_Top = table.Int(p, "Random_Skill_Grade_Top");
            s.Random_Skill_Grade_Raid = table.Int(p, "Random_Skill_Grade_Raid");
        }
        // Asked after the row's cells and before the push, so a row with a bad cell never joins
        // the records.
        if (table.failed()) break;
        records.push_back(std::move(s));
    }
    // A faulty table gives no skills at all rather than half of them.
    if (table.failed()) return table.fault();
    out = std::move(records);
    return {};
}

// Reads both column sets into a scratch list and drops the records. The second form is read only
// if the first is sound, so one fault is reported at a time.
std::string SkillManager::TableFault() {
    std::vector<Skill> skills;
    std::string fault = ReadSkills(false, skills);
    return fault.empty() ? ReadSkills(true, skills) : fault;
}

void SkillManager::ReadTable() {
    // Cleared before the read, so after a fault BuildPools loops over nothing and leaves its pools
    // empty.
    skillInfoes.clear();
    std::vector<Skill> records;
    loadError = ReadSkills(Mode() == GameMode::Survival, records);
    if (!loadError.empty()) {
        // Checked at start-up with the other design tables: a fault now stops the run.
        DataManager::ReportTableFault(loadError);
        return;
    }
    skillInfoes = std::move(records);
}

// Leaves gradeSkillsTop alone; BuildPools empties that one itself.
void SkillManager::ClearPools() {
    for (auto& pool : gradeSkills) pool.clear();
    for (auto& pool : angleSkills) pool.clear();
    devilGrade3Skills.clear();
    devilGrade5Skills.clear();
    skillsRaid.clear();
}

void SkillManager::BuildPools() {
    ReadTable();
    ClearPools();
    // Remembered before the survival branch returns, so BindController can compare classes in
    // every mode.
    builtForClass_ = AttackClass();
    for (auto& pool : gradeSkillsTop) pool.clear();
    const GameMode mode = Mode();
    const int32_t attackClass = AttackClass();
    // The npc value decides which offers share a skill: 1 with grade 2 enters both the level-up
    // and the angel pools, 3 with grade 5 both the level-up and the devil pools, and 4 the
    // level-up pools only.
    const auto inLevelUp = [](int32_t npc) { return npc == 1 || npc == 3 || npc == 4; };
    // 2. Survival: level-up pools by the survival grade only.
    if (mode == GameMode::Survival) {
        for (const Skill& s : skillInfoes) {
            const int32_t grade = s.Random_Skill_Grade_Top;
            const bool typeRule = s.Random_Skill_Type == 0 || s.Random_Skill_Type == attackClass;
            if (grade >= 1 && grade <= 5 && inLevelUp(s.Random_Skill_NPC) && typeRule)
                gradeSkills[static_cast<size_t>(grade - 1)].push_back(s.Random_Skill_Index);
        }
        // The angel, devil, tower and raid pools stay empty in survival, so their rolls give -1
        // and a raid row comes out empty.
        return;
    }
    // 3. Every other mode.
    const bool tower = IsTower(mode);
    for (const Skill& s : skillInfoes) {
        const int32_t id = s.Random_Skill_Index;
        // This test and the type test below come before all the pools, so a row they skip is in
        // none of them.
        if (id == 10 && tower) continue;
        if (s.Random_Skill_Type != 0 && s.Random_Skill_Type != attackClass) continue;
        const bool weaponRule = WeaponRule(id, attackClass);
        const int32_t grade = s.Random_Skill_Grade;
        const int32_t npc = s.Random_Skill_NPC;
        if (grade >= 1 && grade <= 5 && inLevelUp(npc) && weaponRule)
            gradeSkills[static_cast<size_t>(grade - 1)].push_back(id);
        if ((npc == 0 || npc == 1) && (grade == 1 || grade == 2))
            angleSkills[static_cast<size_t>(grade - 1)].push_back(id);
        if (npc == 2 || npc == 3) {
            if (grade == 3) devilGrade3Skills.push_back(id);
            if (grade == 5) devilGrade5Skills.push_back(id);
        }
        const int32_t top = s.Random_Skill_Grade_Top;
        if (tower && top >= 1 && top <= 5 && weaponRule)
            gradeSkillsTop[static_cast<size_t>(top - 1)].push_back(id);
        if (mode == GameMode::Raid && s.Random_Skill_Grade_Raid == 0 && weaponRule) skillsRaid.push_back(id);
    }
}

void SkillManager::InitNewHero() {
    acquiredSkillList.clear();
    // A ring with its manager component is reset through it; one without is simply hidden.
    for (engine::GameObject* ring : {elemental.get(), elementalsword.get()}) {
        if (!ring) continue;
        if (RoataElementalManager* manager = ring->GetComponent<RoataElementalManager>())
            manager->ResetElemental();
        else
            ring->SetActive(false);
    }
    BindController();
    // The tower pools stay as they are; the others follow the new hero's attack class.
    const auto tower = gradeSkillsTop;
    // BuildPools empties the tower pools too, which is why they are copied before the call and put
    // back after it.
    BuildPools();
    gradeSkillsTop = tower;
}

// The pointer goes into skillInfoes, so it must not be kept across BuildPools, which replaces the
// records.
const Skill* SkillManager::Info(int32_t idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= skillInfoes.size()) return nullptr;
    return &skillInfoes[static_cast<size_t>(idx)];
}

// Gives 0 for an unknown id, which lies outside the pool grades 1..5.
int32_t SkillManager::GetSkillGrade_Top(int32_t idx) const {
    const Skill* s = Info(idx);
    return s ? s->Random_Skill_Grade_Top : 0;
}

// ---- rolls ----

bool SkillManager::CanSelect(int32_t idx) const {
    const Skill* s = Info(idx);
    const PlayerStatus* hero = Hero();
    // Without a hero no skill qualifies, so the offer rolls give -1. Info has also bounded idx by
    // now, which makes the playerSkills lookups below valid.
    if (!s || !hero) return false;
    // 1. Prerequisites: an orbiting sword for 39 and 68, an orbiting elemental for 59.
    if ((idx == 39 || idx == 68) && !HoldsAny(*hero, 28, 31)) return false;
    if (idx == 59 && !HoldsAny(*hero, 24, 27)) return false;
    // 2. Below the maximum level.
    return hero->playerSkills[static_cast<size_t>(idx)] < s->Random_Skill_Max_Level;
}

template <typename Accept>
int32_t SkillManager::WeightedRoll(std::span<const WeightedPool> pools, Accept&& accept) {
    // A pool's chance is its weight times the share of its entries that are accepted, and the entry is
    // then drawn among the accepted ones: the same odds as drawing pool and entry again after a refusal.
    std::vector<float> chances;
    chances.reserve(pools.size());
    float total = 0.0f;
    for (const WeightedPool& pool : pools) {
        int32_t size = 0, accepted = 0;
        for (int32_t id : *pool.ids) {
            // An excluded id is left out of the size as well, so it does not lower the pool's
            // chance. An id refused by `accept` still counts in the size and does lower it.
            if (id == pool.excluded) continue;
            ++size;
            if (accept(id)) ++accepted;
        }
        const float chance = size > 0 ? static_cast<float>(pool.weight) * static_cast<float>(accepted) /
                                            static_cast<float>(size)
                                      : 0.0f;
        chances.push_back(chance);
        total += chance;
    }
    // Reached when each pool is empty or wholly refused. Past this point at least one pool has an
    // accepted entry.
    if (total <= 0.0f) return -1;
    float r = engine::Random::Range(0.0f, total);
    size_t chosen = pools.size();
    for (size_t i = 0; i < pools.size(); ++i) {
        if (chances[i] <= 0.0f) continue;
        // Set before the comparison, so if rounding leaves r at or above the last chance, the last
        // pool with a chance is still taken. Pools without one are skipped and cannot be chosen.
        chosen = i;
        if (r < chances[i]) break;
        r -= chances[i];
    }
    std::vector<int32_t> candidates;
    for (int32_t id : *pools[chosen].ids) {
        if (id != pools[chosen].excluded && accept(id)) candidates.push_back(id);
    }
    if (candidates.empty()) return -1;
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
}

// The weights add up to 100, so they are percentages only while every grade has entries and none
// is refused. With grade 3 empty, for example, 80 becomes the wrong base: 70 remains, and grade 1
// comes up 20 times in 70.
int32_t SkillManager::LevelUpRoll(const std::array<std::vector<int32_t>, 5>& pools,
                                  std::span<const int32_t> exclude) const {
    // Grades 1..5 weigh 20, 20, 30, 20, 10.
    const std::array<WeightedPool, 5> weighted{{{&pools[0], 20, -1},
                                                {&pools[1], 20, -1},
                                                {&pools[2], 30, -1},
                                                {&pools[3], 20, -1},
                                                {&pools[4], 10, -1}}};
    return WeightedRoll(weighted, [&](int32_t id) {
        return CanSelect(id) && std::find(exclude.begin(), exclude.end(), id) == exclude.end();
    });
}

int32_t SkillManager::SetLevelUpSkill() const {
    return LevelUpRoll(gradeSkills, {});
}

int32_t SkillManager::SetLevelUpSkill_Top() const {
    return LevelUpRoll(gradeSkillsTop, {});
}

int32_t SkillManager::GetAngelSkill() const {
    const auto accept = [this](int32_t id) { return CanSelect(id); };
    // Here angels give grade 1 only. With a single pool the weight of 1 does not affect the odds.
    if (Mode() == GameMode::Event_Top_Path) {
        const std::array<WeightedPool, 1> pools{{{&angleSkills[0], 1, -1}}};
        return WeightedRoll(pools, accept);
    }
    // If one grade has nothing left to take, the other gets every draw, and -1 comes only when
    // both are used up.
    const std::array<WeightedPool, 2> pools{{{&angleSkills[0], 70, -1}, {&angleSkills[1], 30, -1}}};
    return WeightedRoll(pools, accept);
}

int32_t SkillManager::GetDevilSkill() const {
    // The grade-5 pool never gives id 15.
    const std::array<WeightedPool, 2> pools{{{&devilGrade3Skills, 70, -1}, {&devilGrade5Skills, 30, 15}}};
    return WeightedRoll(pools, [this](int32_t id) { return CanSelect(id); });
}

int32_t SkillManager::SetRandomSkills() {
    int32_t offered = 0;
    // Reset first, so a roll that stops early leaves -1 in the remaining places.
    selectedRandomSkillIdx = {-1, -1, -1};
    for (size_t i = 0; i < selectedRandomSkillIdx.size(); ++i) {
        // The span covers just the offers already made, none for the first, so no skill is offered
        // twice.
        const int32_t id =
            LevelUpRoll(gradeSkills, std::span<const int32_t>(selectedRandomSkillIdx.data(), i));
        // Stopping is enough: the exclusions only grow, so a later roll would find nothing either.
        if (id < 0) break;
        selectedRandomSkillIdx[i] = id;
        ++offered;
    }
    SetButtons();
    return offered;
}

void SkillManager::LoadSelectedSkillIdx(int32_t skill0, int32_t skill1, int32_t skill2) {
    // The ids are taken as given, without asking the pools or CanSelect, so a restored offer is
    // the one that was stored.
    selectedRandomSkillIdx = {skill0, skill1, skill2};
    SetButtons();
}

int32_t SkillManager::PickSkill(int32_t button) {
    if (button < 0 || button >= 3) return -1;
    const int32_t id = selectedRandomSkillIdx[static_cast<size_t>(button)];
    if (id < 0) return -1;
    SelectSkill(id, false);
    // Clearing all three offers makes a second call for any button give -1 until new ones are set.
    selectedRandomSkillIdx = {-1, -1, -1};
    return id;
}

std::vector<int32_t> SkillManager::GetRaidSkillRow(int32_t count) const {
    std::vector<int32_t> row;
    // Counts draws within this row only; the hero's own levels play no part. An id with a maximum
    // level of 2 appears at most twice.
    std::vector<int32_t> drawn(kSkillCount, 0);
    for (int32_t k = 0; k < count; ++k) {
        // Only the pool entries not yet drawn their maximum number of times for this row.
        std::vector<int32_t> open;
        for (int32_t id : skillsRaid) {
            const Skill* s = Info(id);
            if (s && drawn[static_cast<size_t>(id)] < s->Random_Skill_Max_Level) open.push_back(id);
        }
        // Once every id has reached its maximum the row ends, so it can be shorter than `count`.
        if (open.empty()) break;
        const int32_t id =
            open[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(open.size())))];
        ++drawn[static_cast<size_t>(id)];
        row.push_back(id);
    }
    return row;
}

// ---- taking skills ----

void SkillManager::SelectSkill(int32_t idx, bool isLoad) {
    // 1.
    if (idx < 0 || idx >= kSkillCount) return;
    PlayerStatus* hero = Hero();
    // Without a hero the pick leaves no trace: no level, no list entry, no save.
    if (!hero) return;
    // 2.
    int32_t& level = hero->playerSkills[static_cast<size_t>(idx)];
    // 999 is only a ceiling on the counter. The table's maximum level is not tested here but in
    // CanSelect, so a direct or restored pick can go past it.
    level = std::min(level + 1, 999);
    acquiredSkillList.push_back(idx);
    // 3.
    if (RunSave* saves = RunSave::Current(); !isLoad && saves) saves->SaveSkill(idx);
    // 4.
    ApplySkill(idx, isLoad);
}

void SkillManager::LoadAcquiredSkills(std::span<const int32_t> ids) {
    PlayerStatus* hero = Hero();
    for (int32_t id : ids) {
        if (id < 0 || id >= kSkillCount) continue;
        if (id == 12 || id == 16) {
            // Rage and the life count come back from their own stored values.
            if (hero) ++hero->playerSkills[static_cast<size_t>(id)];
            // Still listed, so acquiredSkillList keeps these picks in their place among the
            // others.
            acquiredSkillList.push_back(id);
            continue;
        }
        // Passing true keeps a restored pick from being saved a second time.
        SelectSkill(id, true);
    }
}

void SkillManager::BindController() {
    // A mode that sets its hero's weapon after the scene was built (the dungeon, survival) gets pools of
    // the class its hero really has.
    if (AttackClass() != builtForClass_ && acquiredSkillList.empty()) BuildPools();
    PlayerController* controller = Controller();
    if (!controller) return;
    if (elemental) controller->elementals = elemental;
    if (elementalsword) controller->swords = elementalsword;
}

void SkillManager::SetElementalTrail(bool on) {
    // Stored before the checks, so the setting is kept even while the ring is missing or hidden.
    elementalTrailOn = on;
    if (!elemental || !elemental->activeSelf()) return;
    RoataElementalManager* rings = elemental->GetComponent<RoataElementalManager>();
    if (!rings) return;
    for (const engine::Ref<engine::GameObject>& trail : rings->trails) {
        if (trail) trail->SetActive(on);
    }
}

// ---- calls of the stage's offer panels ----

int32_t SkillManager::RandomSkillMaxLevel(int32_t _idx) const {
    const Skill* skill = Info(_idx);
    return skill ? skill->Random_Skill_Max_Level : 0;
}

// Returns a copy of the text, so the caller may keep it across a rebuild of the table.
std::string SkillManager::RandomSkillName(int32_t _idx) const {
    const Skill* skill = Info(_idx);
    return skill ? skill->Random_Skill_Name : std::string();
}

std::string SkillManager::RandomSkillDes(int32_t _idx) const {
    const Skill* skill = Info(_idx);
    return skill ? skill->Random_Skill_Des : std::string();
}
