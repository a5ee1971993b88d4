#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/hero/info_slot_manager.h"

namespace engine {
class Animator;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class PlayerController;
class PlayerStatus;
class SkillButton;

// One row of the random skill table; the row number is the skill id.
struct Skill {
    int32_t Random_Skill_Index = 0;
    std::string Random_Skill_Name;
    int32_t Random_Skill_Type = 0;  // 0 any hero, 1..3 only that attack class
    int32_t Random_Skill_Grade = 0;
    int32_t Random_Skill_NPC = -1;  // which offers may show it
    int32_t Random_Skill_Max_Level = 0;
    std::string Random_Skill_Des;
    int32_t Random_Skill_Grade_Top = 0;   // the tower grade, or the survival grade in survival
    int32_t Random_Skill_Grade_Raid = 1;  // 0: in the raid pool
    int32_t Random_Skill_Color = 0;
};

// The stage scene's skill manager: the random skill table, the pools each kind of offer draws from for
// the current mode and hero, the rolls, and the taking of a skill with its immediate effect.
//
// Every roll draws from the entries of its pools that can still be taken, weighted so that a skill
// comes up as often as drawing a pool by its grade weight and re-drawing a refused entry would make
// it come up; when nothing qualifies a roll gives -1 at once instead of drawing for ever.
class SkillManager : public engine::Behaviour {
public:
    static SkillManager* instance;
    static constexpr int32_t kSkillCount = 80;
    static constexpr int32_t kSkillsInUse = 74;

    engine::Ref<InfoSlotManager> infoSlotManager;
    bool elementalTrailOn = true;

    // The level-up panel's three offers (-1: none).
    std::array<int32_t, 3> selectedRandomSkillIdx{-1, -1, -1};
    // The orbiting elementals' and swords' managers of the scene (set by content).
    engine::Ref<engine::GameObject> elemental;
    engine::Ref<engine::GameObject> elementalsword;

    // The rows as read and one record per row.
    std::vector<Skill> skillInfoes;
    // Pools, in table order.
    std::array<std::vector<int32_t>, 5> gradeSkills;     // level-up, grades 1..5
    std::array<std::vector<int32_t>, 2> angleSkills;     // angel, grades 1..2
    std::vector<int32_t> devilGrade3Skills;              // devil, grade 3
    std::vector<int32_t> devilGrade5Skills;              // devil, grade 5
    std::array<std::vector<int32_t>, 5> gradeSkillsTop;  // tower, grades 1..5
    std::vector<int32_t> skillsRaid;
    // Every id taken in the run, one entry per pick.
    std::vector<int32_t> acquiredSkillList;
    // Levels kept while hero 21's active borrows the multi-shot skills.
    std::array<int32_t, 5> hero21ActiveOriginSkill{};
    // The table's fault when it could not be read (the pools stay empty).
    std::string loadError;
    // The rows of "Random_Skill_Info" (with the survival mode's grade column, or the tower's and the
    // raid's) into `out`; the table's fault (naming its row and column), or empty. TableFault reads both
    // forms for the start-up check of the design tables.
    static std::string ReadSkills(bool survival, std::vector<Skill>& out);
    static std::string TableFault();

    // ---- taking skills ----
    // Takes skill idx; `isLoad` (a stored run being rebuilt, or a silent grant) stores nothing.
    void SelectSkill(int32_t idx, bool isLoad);
    // Whether skill idx can be offered now.
    bool CanSelect(int32_t idx) const;

    // ---- rolls (-1 when nothing qualifies) ----
    int32_t SetLevelUpSkill() const;
    int32_t SetLevelUpSkill_Top() const;
    int32_t GetAngelSkill() const;
    int32_t GetDevilSkill() const;
    // Up to three different level-up rolls into selectedRandomSkillIdx (fewer, then -1, when fewer
    // qualify); returns how many were offered.
    int32_t SetRandomSkills();
    // Puts stored offers back, without a roll.
    void LoadSelectedSkillIdx(int32_t skill0, int32_t skill1, int32_t skill2);
    // Takes the offer on button i (0..2) and clears the offers; the taken id, or -1.
    int32_t PickSkill(int32_t button);
    // One raid row of `count` ids from the raid pool, each id at most its maximum level times.
    std::vector<int32_t> GetRaidSkillRow(int32_t count) const;
    int32_t GetSkillGrade_Top(int32_t idx) const;
    const Skill* Info(int32_t idx) const;

    // ---- run life ----
    // Takes the stored picks of a resumed run again (ids 12 and 16 only counted).
    void LoadAcquiredSkills(std::span<const int32_t> ids);
    // A resumed run: the weapon's base factors, then the stored picks taken again.
    void LoadInGameDataSkillManager(std::span<const int32_t> ids);
    // Rebuilds the records and pools for the raid's next hero.
    void InitNewHero();
    // The elementals' trails off before the hero jumps into the next room and on again after, so that no
    // streak is drawn across the jump.
    void OnElementalTrail() { SetElementalTrail(true); }
    void OffElementalTrail() { SetElementalTrail(false); }
    void OnHero21ActiveSkill();
    void OffHero21ActiveSkill();
    // Points the hero's controller at the scene's two rings (when the hero comes into the scene).
    void BindController();

    // Reads the table and builds the pools for the current mode and hero (done when created; tests
    // call it again after changing the hero).
    void BuildPools();

protected:
    void Awake() override;
    void OnDestroy() override;

public:
    // ---- calls of the stage's offer panels ----
    // The level-up panel's selection ends (the buttons locked, the reroll button hidden) / its opening
    // animation ends (the buttons selectable).
    void EndSelect();
    void EndAni();
    // The table's top level, name and description of skill idx (0 and empty past the table).
    int32_t RandomSkillMaxLevel(int32_t _idx) const;
    std::string RandomSkillName(int32_t _idx) const;
    std::string RandomSkillDes(int32_t _idx) const;

private:
    struct WeightedPool {
        const std::vector<int32_t>* ids;
        int32_t weight;
        int32_t excluded;  // an id this pool never gives (-1 none)
    };
    // One draw over pools by weight, an entry of the chosen pool uniformly, refusing what `accept`
    // refuses; equivalent to re-drawing the whole roll until an entry is accepted.
    template <typename Accept>
    static int32_t WeightedRoll(std::span<const WeightedPool> pools, Accept&& accept);
    int32_t LevelUpRoll(const std::array<std::vector<int32_t>, 5>& pools,
                        std::span<const int32_t> exclude) const;
    void SetElementalTrail(bool on);
    void ReadTable();
    void ClearPools();
    void ApplySkill(int32_t idx, bool isLoad);
    int32_t builtForClass_ = -1;
    PlayerStatus* Hero() const;
    PlayerController* Controller() const;

    // ---- the level-up panel's buttons and description bubbles ----
public:
    std::array<engine::Ref<SkillButton>, 3> skillButtons;
    std::array<engine::Ref<engine::Text>, 3> skillDetailTexts;
    std::array<engine::Ref<engine::Animator>, 3> skillDetailAnimators;
    // The category badges of attack classes 1, 2 and 3.
    std::array<std::shared_ptr<engine::Sprite>, 3> skillCategories;
    // The description of the skill on button i in bubble i.
    void ShowSkillDetail(int32_t i);
    // Hides the bubbles of the buttons that hold a skill.
    void OffSkillDetail();
    // The hero-passive explanation bubble (the pause panel's passive button shows it).
    engine::Ref<engine::Text> skillExplainText;
    engine::Ref<engine::Animator> skillExplainAnimator;
    engine::Ref<engine::RectTransform> skillExplainRect;
    // The current hero's passive description in the bubble, 150 units above `position`.
    void ShowPassiveExplain(const engine::Vector3& position);
    // Hides the bubble.
    void EnableSkillExplain();
    std::shared_ptr<engine::Sprite> GetSkillCategorySprite(int32_t _idx) const;

private:
    // Puts the offers on the buttons.
    void SetButtons();
};
