#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Sprite;
class SpriteAtlas;
}  // namespace engine
class PvpBuffSlot;

// One row of a buff catalogue: a devil buff (ids 0 to 16) or a hero buff (one per hero index).
struct PvpBuffInfo {
    int32_t buffIdx = 0;
    std::string buffName;  // devil buffs only
    std::string buffDetail;
    int32_t buffType = 0;   // devil buffs: the name colour; hero buffs: the hero column (unused)
    int32_t buffGrade = 0;  // hero buffs: the group 0 to 3 an offer is drawn from
};

// The buffs of a PvP battle: the two catalogues, the two offers to the player (a coin flip picks which
// kind comes first, the other kind comes at round 15), the choice, and the colours and icons the buff
// screens show. The opponent's AI draws its buffs from the same catalogue.
class PvpBuffManager : public engine::Behaviour {
public:
    static constexpr int32_t kHeroBuffGrades = 4;

    engine::Ref<engine::GameObject> buffPanel;
    engine::Ref<engine::Animator> myAnimation;
    std::shared_ptr<const engine::SpriteAtlas> spriteAtlas;
    std::vector<PvpBuffInfo> buffInfoes;
    std::array<engine::Ref<PvpBuffSlot>, 2> buffSlots;
    std::vector<int32_t> pvpBuffs;
    std::array<int32_t, 2> selectedBuffs{-1, -1};
    std::vector<PvpBuffInfo> heroBuffInfoes;
    std::vector<int32_t> pvpHeroBuffs;
    int32_t selectedHeroBuffGrade = 0;
    // -1 before the first offer; 1 when the first offer is devil buffs (the hero buffs come second), 0
    // when it is hero buffs.
    int32_t secondBuffIdx = -1;
    bool isFirst = true;
    std::array<std::shared_ptr<engine::Sprite>, 2> slotBackgroundSprites;
    std::vector<engine::Ref<engine::Image>> slotBackgroundImages;
    std::array<engine::Ref<engine::GameObject>, 2> buffEffects;
    // Name colours by the row's type (0 every hero, 1 to 3 an attack type); ids above 7 take colour 1.
    std::vector<engine::Color> buffColors{
        engine::Color(1.0f, 0.85f, 0.3f, 1.0f), engine::Color(0.8f, 0.4f, 1.0f, 1.0f),
        engine::Color(0.4f, 1.0f, 0.4f, 1.0f), engine::Color(0.4f, 0.7f, 1.0f, 1.0f)};
    // An offer is open and waits for the player's choice.
    bool isOpen = false;
    // Why the catalogue could not be read ("" when it was): a table that is missing, misshapen or short of
    // candidates. Without a catalogue the offers close at once with no buff, so the battle still starts.
    std::string readError;

    // Reads both tables (the battle's start and the tutorial).
    void ReadData();
    // The two catalogues ("PVP_Buff_Info", "PVP_Hero_Buff_Info") with their counts checked; the fault
    // (naming the table, row and column), or empty. TableFault reads them for the start-up check of the
    // design tables.
    static std::string ReadTables(std::vector<PvpBuffInfo>& devil, std::vector<PvpBuffInfo>& hero);
    static std::string TableFault();
    void OpenBuffPanel(bool isFirst);
    void OnBuffPanel();
    void OnHeroBuffPanel();
    // A devil buff id drawn uniformly from the catalogue (-1 without one).
    int32_t GetBuff() const;
    // A hero buff id drawn uniformly from the grade on offer (-1 without one).
    int32_t GetHeroBuff() const;
    // The offer panel's appearance lets the slots be chosen (an event of its clip).
    void OnBuffSlot();
    void SelectBuff(int32_t idx, bool isMine);
    void SelectHeroBuff(int32_t idx, bool isMine);
    void CloseBuffPanel(int32_t idx);
    // The offer's sound (an event of the panel's clip).
    void PlayOnBuffClip();
    // The tutorial's fixed offer: devil buffs 0 and 4.
    void OnBuffPanel_Tutorial();
    engine::Color GetBuffColor(int32_t buffIdx) const;
    std::shared_ptr<engine::Sprite> GetBuffSprite(int32_t idx) const;
    // The rows by id, or null for an id outside the catalogue.
    const PvpBuffInfo* DevilBuff(int32_t idx) const;
    const PvpBuffInfo* HeroBuff(int32_t idx) const;
    // The name of hero `heroIdx`'s buff: "PVP_Devil_Bless_Character" with the hero's last name.
    static std::string HeroBuffName(int32_t heroIdx);

private:
    void ShowOffer(bool heroKind);
    // Two different candidates: the first uniformly, the second uniformly among the others.
    static std::array<int32_t, 2> DrawTwo(const std::vector<int32_t>& candidates);
};
