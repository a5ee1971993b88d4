#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Records of the hero design tables. Plain data, filled by DataManager's loaders.

// "Character_Info": one hero, keyed by hero index (row position).
struct HeroInfo {
    int32_t heroIdx = 0;
    std::string heroFirstName;
    std::string heroLastName;
    int32_t heroGrade = 0;
    int32_t heroDamage = 0;
    int32_t heroDamageUp = 0;
    int32_t heroHp = 0;
    int32_t heroHpUp = 0;
    int32_t heroWeapon = 0;
    std::string heroPassive;
    std::string heroPassiveDetail;          // line breaks already applied
    std::vector<int32_t> heroUnlockTypes;   // 4 milestone bonus ids (keys of heroUnlockInfo)
    std::vector<int32_t> heroUnlockValues;  // 4 amounts, same order
    int32_t heroStar3Type = 0;
    int32_t heroStar3Value = 0;
};

// "Character_Skill_Info": the hero's skill texts, keyed by hero index.
struct HeroSkillInfo {
    std::string skill_title;
    std::string skill_detail;  // keeps its backslash-n escapes; screens turn them into line breaks
};

// "Character_Unlock_Info": a bonus granted by a hero milestone or a skin, keyed by its id.
struct HeroUnlockInfo {
    int32_t heroUnlockIdx = 0;
    std::string heroUnlockName;
    int32_t heroUnlockStatusIdx = 0;
    int32_t heroUnlockIsPercent = 0;
};

// "HeroStar_Info": the bonus of one star of one hero, keyed by (hero number, star).
struct HeroStarInfo {
    int32_t hero_damage_up = 0;
    int32_t hero_hp_up = 0;
    std::string hero_star_detail;
};

// "Skin_Info": one skin, keyed by skin index (row position).
struct HeroSkinInfo {
    int32_t skinIdx = 0;  // skin number, row position + 1
    int32_t heroIdx = 0;  // hero index (the table counts from 1)
    int32_t skinOrder = 0;
    int32_t skinPrice = 0;
    int32_t skinGetType = 0;
    std::string skinName;
    std::string optionDetail;
    int32_t unlock_index = 0;
    int32_t unlock_value = 0;
};

// "Chroma_Info": a colour variant of a skin, keyed by chroma index (row position).
struct ChromaInfo {
    int32_t chroma_hero = 0;       // hero index
    int32_t chroma_hero_skin = 0;  // skin index
    int32_t chroma_order = 0;
    int32_t chroma_price = 0;
};

// "NameTag_Info": a name tag a player can wear, keyed by tag index (row position).
struct NameTagInfo {
    int32_t nametag_index = 0;  // tag number, row position + 1
    int32_t nametag_type = 0;   // 0 plain, 1 chapter reward, 2 seasonal cube reward, 99 PvP reward
    std::string nametag_name;
};
