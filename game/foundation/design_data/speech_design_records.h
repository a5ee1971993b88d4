#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

// Records of the speech, portrait and comic text tables. Plain data, filled by DataManager's loaders.

// The 2D skeletal animation data of one portrait, placed on the store's object by content.
struct SpineSkeletonData {
    std::string name;
};

// "Hero_Speech_Info": a hero's lines, keyed by hero index (row position).
struct HeroSpeechInfo {
    int32_t heroIdx = 0;
    std::string loadingString;  // keep their backslash-n escapes; screens turn them into line breaks
    std::string selectString;
    std::string summonString;
};

// "CharacterSpecialMessage" and "CharacterSpecialMessage_Skin": one line of a special story.
struct HeroSpecialInfo {
    int32_t Hero_Index = 0;  // hero number (index + 1)
    int32_t Special_level = 0;
    int32_t Special_IsMe = 0;
    std::string Special_Ment;  // keeps its backslash-n escapes
    int32_t faceType = 0;
    int32_t voice_Idx = 0;
};

// "CharacterConditionMessage": what a hero says about a battle condition, keyed by
// condition + hero index × 6.
struct HeroConditionMsgInfo {
    int32_t heroIndex = 0;
    int32_t conditionIdx = 0;
    int32_t faceType = 0;
    std::string heroMent;
};

// "CharacterSpecialMessage_Title" (five titles per hero) and "CharacterSpecialMessage_Skin_Title"
// (one title per skin).
struct HeroSpecialTitleInfo {
    int32_t heroIdx = 0;
    std::vector<std::string> titles;
};

// "Hero_Spine_Touch_Ment" (a block of lines per hero) and "Hero_SkinSpine_Touch_Ment" (one per skin).
struct HeroSpineTouchMent {
    std::vector<std::string> touchMents;  // keep their backslash-n escapes
    std::vector<int32_t> faceType;
    std::vector<int32_t> faceType_3D;
};

// "Square_Hero_Face_Info": the faces a hero's plaza avatar makes for emotes 0 to 3.
struct SquareHeroFaceInfo {
    int32_t heroIdx = 0;
    std::vector<int32_t> heroFaceTypes;
};

// "Onomatopoeia_Info": a sound word of the typed-text comic.
struct OnomatopoeiaInfo {
    std::string onomatopoeia;
};

// Placement of one hero or skin portrait in its frame.
struct HeroSpinePosInfo {
    int32_t idx = 0;
    std::shared_ptr<const SpineSkeletonData> spinData;
    engine::Vector2 localPos;
    engine::Vector2 sizeDelta;
    engine::Vector3 localScale;
};
