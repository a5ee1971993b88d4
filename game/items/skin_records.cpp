/*
 * Joins the design tables with the owned lists of the player record, and passes grants on to the
 * player object. No state is kept here, and without a DataManager a lookup finds nothing. The row
 * pointers handed out point into the DataManager's own maps, so they hold only while those rows
 * stay in place.
 */
#include "game/items/skin_records.h"

#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/foundation/design_data/data_manager.h"

namespace skin_records {

namespace {

// A negative index or one past the end reads as not owned, so an owned list may be shorter than
// its table.
bool Entry(const std::vector<bool>& list, int32_t k) {
    return k >= 0 && static_cast<size_t>(k) < list.size() && list[static_cast<size_t>(k)];
}

}  // namespace

const HeroSkinInfo* Skin(int32_t skin) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->heroSkinInfo.find(skin);
    return found == data->heroSkinInfo.end() ? nullptr : &found->second;
}

const ChromaInfo* Chroma(int32_t chroma) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->chromaInfo.find(chroma);
    return found == data->chromaInfo.end() ? nullptr : &found->second;
}

std::vector<int32_t> SkinsOfHero(int32_t hero) {
    std::vector<int32_t> skins;
    if (const DataManager* data = DataManager::instance) {
        for (const auto& [key, row] : data->heroSkinInfo) {
            if (row.heroIdx == hero) skins.push_back(key);
        }
    }
    return skins;
}

std::vector<int32_t> ChromasOf(int32_t hero, int32_t look) {
    std::vector<int32_t> chromas;
    if (const DataManager* data = DataManager::instance) {
        for (const auto& [key, row] : data->chromaInfo) {
            // Look -1 is matched like any other value: it finds the base look's variants, not
            // those of every look.
            if (row.chroma_hero == hero && row.chroma_hero_skin == look) chromas.push_back(key);
        }
    }
    return chromas;
}

bool OwnsSkin(const PlayerInfo& player, int32_t skin) {
    return Entry(player.Record().my_skin, skin);
}

bool OwnsChroma(const PlayerInfo& player, int32_t chroma) {
    return Entry(player.Record().my_chroma, chroma);
}

bool OwnsHero(const PlayerInfo& player, int32_t hero) {
    const userHeroInfo* record = player.Hero(hero);
    return record && record->hasHero;
}

void GrantSkin(PlayerInfo& player, int32_t skin) {
    player.GrantSkin(skin);
}

void GrantChroma(PlayerInfo& player, int32_t chroma) {
    // A variant without a design row is dropped before the player record is touched.
    if (Chroma(chroma)) player.GrantChromaGrowing(chroma);
}

}  // namespace skin_records
