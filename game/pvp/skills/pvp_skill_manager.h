#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Image;
class Prefab;
class Sprite;
struct Texture;
}  // namespace engine
class PvpHeroStatus;
class PvpPlayerInfo;

// One battle skill: a row of "PVP_Random_Skill_Info".
struct PvpSkill {
    int32_t skillIdx = 0;
    std::string skillName;
    int32_t skillType = 0;  // 0 every hero, 1 to 3 the attack type it serves
    int32_t skillGrade = 0;
    std::string skillDes;
    int32_t skillColor = 0;  // the aura's particle colour
    float skillTime = 0.0f;  // how long a timed skill lasts, in seconds
};

// The battle skills of a PvP battle: the table, the draw's pick, the use by either side (a timed effect
// on every living hero of the side, or an instant strike on the field) and the two rows of active-skill
// icons, each a ring of positions used in turn.
class PvpSkillManager : public engine::Behaviour {
public:
    static constexpr int32_t kSkillCount = 23;
    static PvpSkillManager* instance;

    engine::Ref<PvpPlayerInfo> myPlayerInfo, otherPlayerInfo;
    std::vector<PvpSkill> skillInfoes;
    std::vector<int32_t> skillList;
    std::vector<std::shared_ptr<engine::Sprite>> skillSprites;
    std::vector<std::shared_ptr<const engine::Texture>> skillTexture;
    std::vector<engine::Ref<engine::Image>> skillBuffInfoImages, skillBuffInfoImages2;
    std::vector<engine::Ref<engine::Animator>> skillBuffInfoAnimation, skillBuffInfoAnimation2;
    int32_t skillBuffInfoIdx = 0, skillBuffInfoIdx2 = 0;
    // Draw-slot backgrounds: a timed skill (0) and an instant one (1).
    std::vector<std::shared_ptr<engine::Sprite>> slotBackgroundSprites;
    const engine::Prefab* skill13Template = nullptr;
    // Why the table could not be read ("" when it was). Without a table no skill is drawn or used.
    std::string readError;
    // Uses so far (both sides).
    int32_t usedSkills = 0;

    // Reads the table (the scene's start; a test may call it again).
    void ReadData();
    // The rows of "PVP_Random_Skill_Info" into `out`; the fault (naming the table, row and column), or
    // empty. TableFault reads it for the start-up check of the design tables.
    static std::string ReadSkills(std::vector<PvpSkill>& out);
    static std::string TableFault();
    // A skill id drawn uniformly from the list (0 to 22 without a scene's manager).
    static int32_t GetSkill();
    // Uses skill `skillIdx` for the player's side (isMine) or the opponent's.
    void UseSkill(int32_t skillIdx, bool isMine);
    // The row of a skill, or null for an id the table lacks.
    const PvpSkill* Skill(int32_t skillIdx) const;
    std::shared_ptr<engine::Sprite> SkillSprite(int32_t skillIdx) const;
    // Skills 2, 8, 9 and 10 act at once; the others last their time.
    static bool IsInstant(int32_t skillIdx) {
        return skillIdx == 2 || skillIdx == 8 || skillIdx == 9 || skillIdx == 10;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The timed skill of one use on one side; the side picks the record and the icon row.
    engine::Routine SkillSequence(bool isMine, int32_t position, int32_t skillIdx);
    PvpPlayerInfo* SideRecord(bool isMine) const;
    void ForEachLivingHero(bool isMine, const std::function<void(PvpHeroStatus&)>& action) const;
};
