#include "content/scenes/sprite_captions.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "engine/text/format.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_caption.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/hero/skill_manager.h"

namespace content::scenes {

namespace {

constexpr std::string_view kAtlasPrefix = "Atlas/";

std::optional<int32_t> Number(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string();
}

// The text of `key`, or empty when the language table has no such key.
std::string KeyedText(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    if (!texts || key.find('_') == std::string_view::npos) return std::string();
    std::string text = texts->GetTextByKey(key);
    return texts->localizationLibrary && texts->localizationLibrary->ContainsKey(key) ? text : std::string();
}

// The record's name, or empty when the table has no such row.
template <typename Info, typename Field>
std::string NameIn(const std::map<int32_t, Info>& table, int32_t index, Field field) {
    const auto it = table.find(index);
    return it == table.end() ? std::string() : it->second.*field;
}

std::string HeroName(const DataManager& data, int32_t hero) {
    return NameIn(data.heroInfo, hero, &HeroInfo::heroLastName);
}

// A hero's name above what the picture is of that hero ("Aria" / "Passive skill").
std::string OfHero(const DataManager& data, int32_t hero, std::string_view key) {
    const std::string name = HeroName(data, hero);
    return name.empty() ? std::string() : name + "\n" + Text(key);
}

std::string SkinName(const DataManager& data, int32_t skin) {
    // Skins are keyed from 1; the atlases count them as the callers pass them.
    std::string name = NameIn(data.heroSkinInfo, skin, &HeroSkinInfo::skinName);
    return name;
}

// The tower path marks: sprite 2t (passed) and 2t + 1 (open) for node types 1 to 5, 12 and 13 the "?"
// of the hidden kinds, 1 the boss floor, 0 the empty monster slot.
std::string NodeCaption(int32_t sprite) {
    switch (sprite) {
        case 0:
            return Text("Caption_Empty_Slot");
        case 1:
            return Text("Caption_Node_Boss");
        case 12:
        case 13:
            return "?";
        default:
            break;
    }
    switch (sprite / 2) {
        case 1:
            return Text("Caption_Node_Room");
        case 2:
            return Text("Caption_Node_Elite");
        case 3:
            return Text("Caption_Node_Merchant");
        case 4:
            return Text("Caption_Node_Angel");
        case 5:
            return Text("Caption_Node_Devil");
        default:
            return engine::Format("{0}", sprite);
    }
}

// Shop goods and currencies (atlas 16): gold and its piles, the ruby price mark, rubies and their piles,
// diamonds; energy where the mission rewards show it.
std::string GoodsCaption(int32_t sprite) {
    if (sprite >= 0 && sprite <= 6) return Text("Lobby_Shop_Tap_2");
    if (sprite >= 7 && sprite <= 12) return Text("Lobby_Shop_Tap_1");
    if (sprite == 15) return Text("Shop_Diamond_Title");
    if (sprite == 13 || sprite == 14) return Text("Reward_Energy");
    return std::string();
}

std::string AtlasCaption(const DataManager& data, int32_t atlas, int32_t index) {
    switch (atlas) {
        case 0:
            return NameIn(data.abilityInfo, index, &AbilityInfo::abilityName);
        case 1:
            return NameIn(data.masteryInfo, index, &MasteryInfo::masteryName);
        case 2:
        case 10:
            if (atlas == 2 && index == 0) return Text("Caption_Empty_Slot");
            return NameIn(data.itemInfo, index, &ItemInfo::itemName);
        case 3:
            return std::string();  // grade frames: the picture's tint tells them apart
        case 4:
            return engine::Format(Text("Caption_Item_Type"), index);
        case 5:
            return NameIn(data.scrollInfo, index, &ScrollInfo::scrollName);
        case 6:
            return HeroName(data, index);
        case 7:
            return Text("UI_Grade") + " " + std::to_string(index);
        case 8:
            return OfHero(data, index, "Hero_Skill_Passive");
        case 9: {
            if (index < 0) return std::string();  // the frame of a skill without a weapon kind
            const SkillManager* skills = SkillManager::instance;
            if (skills && index < static_cast<int32_t>(skills->skillInfoes.size())) {
                const std::string& name = skills->skillInfoes[static_cast<size_t>(index)].Random_Skill_Name;
                if (!name.empty()) return name;
            }
            return engine::Format(Text("Caption_Skill"), index);
        }
        case 11:
            if (index == 0) return Text("Lobby_Shop_Tap_2");
            if (index == 1) return Text("Lobby_Shop_Tap_1");
            if (index == 5 || index == 6) return Text("Caption_Scroll_Bundle");
            if (index == 11 || index == 12) return Text("Caption_Equipment");
            return std::string();
        case 12: {
            const std::string name = HeroName(data, index);
            return name.empty() ? std::string() : name + " " + Text("Hero_Token");
        }
        case 13:
        case 15: {
            const std::string name = SkinName(data, index);
            if (atlas == 13 || name.empty()) return name;
            return name + "\n" + Text("Stage_Ultimate_Label");
        }
        case 14:
            return OfHero(data, index, "Stage_Ultimate_Label");
        case 16:
            return GoodsCaption(index);
        case 17:
            return engine::Format(Text("Caption_Status_Effect"), index < 0 ? -index : index);
        case 18:
        case 19:
            return engine::Format(Text("Caption_Chroma"), index);
        case 20:
            return OfHero(data, index, "Caption_Unique_Skill");
        case 21:
            return OfHero(data, index, "Caption_Active_Skill");
        case 22:
            return engine::Format(Text("Caption_Element"), index);
        case 23:
            return NodeCaption(index);
        case 24:
            return engine::Format(Text("PVP_Tier_Name"), index);
        case 25:
            return NameIn(data.nameTagInfo, index, &NameTagInfo::nametag_name);
        default:
            return std::string();
    }
}

// The dungeon map's pictures: a room of any shape, the unexplored room, the boss's and the box's rooms.
std::string DungeonCaption(int32_t sprite) {
    if (sprite >= 0 && sprite <= 14) return Text("Caption_Node_Room");
    switch (sprite) {
        case 15:
            return Text("Caption_Dungeon_Unexplored");
        case 16:
            return Text("Caption_Node_Room");
        case 17:
            return Text("Caption_Dungeon_Boss");
        case 18:
            return Text("Caption_Dungeon_Box");
        default:
            return std::string();
    }
}

// The names of the items of kind `kind` ("Long Sword" and "Twin Blades" for the swords), one a line in
// the table's order; empty for a kind the table has no item of.
std::string KindCaption(const DataManager& data, int32_t kind) {
    std::string names;
    for (const auto& [index, item] : data.itemInfo) {
        if (item.itemType != kind || item.itemName.empty()) continue;
        if (!names.empty()) names += '\n';
        names += item.itemName;
    }
    return names;
}

// A scene's own sprite by its name, its word joints as blanks ("mission_chest" reads "mission chest").
std::string OwnName(std::string_view name) {
    std::string words(name);
    for (char& c : words) {
        if (c == '_') c = ' ';
    }
    return words;
}

}  // namespace

std::string SpriteCaptionOf(const engine::Sprite& sprite) {
    const std::string_view texture = sprite.textureName;
    if (texture == kDungeonMapTexture) {
        const std::optional<int32_t> index = Number(sprite.name);
        return index ? DungeonCaption(*index) : std::string();
    }
    if (texture == kCastleMapHeroesTexture) {
        const std::string_view name = sprite.name;
        const std::optional<int32_t> hero = Number(name.substr(0, name.find('_')));
        const DataManager* data = DataManager::instance;
        return hero && data && data->isLoaded ? HeroName(*data, *hero) : std::string();
    }
    if (texture == kWeaponKindTexture) {
        const std::optional<int32_t> kind = Number(sprite.name);
        const DataManager* data = DataManager::instance;
        return kind && data && data->isLoaded ? KindCaption(*data, *kind) : std::string();
    }
    if (texture.substr(0, kAtlasPrefix.size()) != kAtlasPrefix) {
        if (Number(sprite.name)) return std::string();  // a bare number names nothing
        const std::string_view name = sprite.name;
        // Frames, the slider's bar and the shop's category tabs (whose names lie on them) are backdrops;
        // the empty slot says that it is one.
        if (name.substr(0, 8) == "grade_bg" || name == "option_slider" || name == "shop_category_tab")
            return std::string();
        // The ultimate button's pictures (one a weapon kind, and its cool-down display) lie under the
        // button's own "Ultimate" label: their sprites' names ("SwordUltimate") are no words for a player.
        constexpr std::string_view kUltimate = "Ultimate";
        if (name == "UltimateDisplay" ||
            (name.size() > kUltimate.size() && name.substr(name.size() - kUltimate.size()) == kUltimate))
            return std::string();
        if (name == "item_empty") return Text("Caption_Empty_Slot");
        // A sprite named by a text key ("Reward_Energy") reads that text in the player's language.
        if (std::string text = KeyedText(name); !text.empty()) return text;
        return OwnName(name);
    }
    const std::optional<int32_t> atlas = Number(texture.substr(kAtlasPrefix.size()));
    const std::optional<int32_t> index = Number(sprite.name);
    const DataManager* data = DataManager::instance;
    if (!atlas || !index || !data || !data->isLoaded) return std::string();
    return AtlasCaption(*data, *atlas, *index);
}

void InstallSpriteCaptions() {
    engine::SpriteCaption::Install(&SpriteCaptionOf);
}

}  // namespace content::scenes
