#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/original_player_info.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace record_test {

// A world with the design data store (sample content) whose growth tables are replaced by a small
// fixture, and a player record owning heroes 0 to 21 at level 1.
class RecordTest : public test_support::EngineTest {
protected:
    RecordTest() {
        engine::PlayerPrefs::SetInt("Language", 2);
        store = DataManager::Create();
        BuildTables(*store);
        record = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        for (int32_t h = 0; h < kHeroes; ++h) {
            userHeroInfo hero;
            hero.heroIdx = h;
            hero.hasHero = true;
            PlayerInfoTestAccess::Edit(*record).userHeroInfo[h] = hero;
        }
        PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo.assign(9, 0);
        PlayerInfoTestAccess::Edit(*record).userMasteryLevelInfo.assign(2, 0);
        PlayerInfoTestAccess::Edit(*record).userAchieveInfo.assign(14, 0);
        PlayerInfoTestAccess::Edit(*record).userAchieveRewardInfo.assign(14, 0);
        PlayerInfoTestAccess::Edit(*record).equippedItemInvenIdx.assign(6, 0);
        PlayerInfoTestAccess::Edit(*record).my_skin.assign(3, false);
    }
    ~RecordTest() override { DataManager::SetStatusNameRefresher(nullptr); }

    static constexpr int32_t kHeroes = 22;

    static void BuildTables(DataManager& data) {
        data.heroInfo.clear();
        for (int32_t h = 0; h < kHeroes; ++h) {
            HeroInfo hero;
            hero.heroIdx = h;
            hero.heroGrade = 3;
            hero.heroDamage = 100;
            hero.heroDamageUp = 10;
            hero.heroHp = 1000;
            hero.heroHpUp = 50;
            hero.heroWeapon = 1;
            hero.heroUnlockTypes = {1, 2, 1, 2};
            hero.heroUnlockValues = {5, 100, 7, 300};
            hero.heroStar3Type = 3;
            hero.heroStar3Value = 4;
            data.heroInfo[h] = hero;
        }
        data.heroInfo[1].heroGrade = 2;
        data.heroInfo[2].heroWeapon = 3;
        data.heroInfo[3].heroGrade = 6;
        // Milestone bonuses: 1 attack %, 2 max HP flat, 3 critical rate %, 4 evasion %.
        data.heroUnlockInfo = {
            {1, {1, "", 0, 1}}, {2, {2, "", 20, 0}}, {3, {3, "", 12, 1}}, {4, {4, "", 23, 1}}};
        data.heroStarInfo.clear();
        for (int32_t s = 1; s <= 5; ++s) data.heroStarInfo[{1, s}] = HeroStarInfo{s * 10, s * 100, ""};
        // Abilities 0 to 3 flat, 4 to 6 percentage, 7 item main stat, 8 hero attack and HP.
        data.abilityInfo.clear();
        const int32_t abilitySlots[9] = {0, 20, 24, 20, 0, 20, 21, 0, 0};
        for (int32_t a = 0; a < 9; ++a)
            data.abilityInfo[a] = AbilityInfo{a + 1, "", abilitySlots[a], 0, 100, 2, ""};
        data.masteryInfo = {{0, {1, "", 0, 0, 22, 30, 1, ""}}, {1, {2, "", 1, 0, 46, 30, 5, ""}}};
        data.itemInfo.clear();
        // Item 1: a sword on attack with fixed options attack speed 5 % and critical rate 2 %; item 3:
        // a magic weapon; item 7: armor on max HP without fixed options.
        data.itemInfo[1] = ItemInfo{
            1, "", 1, 0, 1, {10, 20, 30, 40, 50, 60, 70}, {1, 2, 3, 4, 5, 6, 7}, {21, 12}, {5, 2}, "", ""};
        data.itemInfo[3] = ItemInfo{
            3, "", 3, 0, 3, {10, 20, 30, 40, 50, 60, 70}, {1, 2, 3, 4, 5, 6, 7}, {-1, -1}, {0, 0}, "", ""};
        data.itemInfo[5] = ItemInfo{
            5, "", 3, 0, 3, {10, 20, 30, 40, 50, 60, 70}, {1, 2, 3, 4, 5, 6, 7}, {8, -1}, {3, 0}, "", ""};
        data.itemInfo[7] = ItemInfo{
            7,        "",     4,  20, 4, {100, 200, 300, 400, 500, 600, 700}, {10, 20, 30, 40, 50, 60, 70},
            {-1, -1}, {0, 0}, "", ""};
        // Random options by grade: option g has grade g (0 to 6) on slot 23 (+3 %); 10: fire switch (value
        // 0); 11: value -3 on slot 36.
        data.itemRandomOptionInfo.clear();
        for (int32_t g = 0; g <= 6; ++g)
            data.itemRandomOptionInfo[g + 1] = ItemRandomOptionInfo{g + 1, 0, "", g, 23, 3};
        data.itemRandomOptionInfo[10] = ItemRandomOptionInfo{10, 0, "", 1, 35, 0};
        data.itemRandomOptionInfo[11] = ItemRandomOptionInfo{11, 0, "", 1, 36, -3};
        // Skins: 0 priced 0 (hero 1), 1 priced 100, 2 priced 300; skin 0 gives evasion 6 %.
        data.heroSkinInfo.clear();
        data.heroSkinInfo[0] = HeroSkinInfo{1, 1, 0, 0, 0, "", "", 4, 6};
        data.heroSkinInfo[1] = HeroSkinInfo{2, 1, 0, 100, 0, "", "", 4, 1};
        data.heroSkinInfo[2] = HeroSkinInfo{3, 2, 0, 300, 0, "", "", 4, 1};
        data.levelInfo.clear();
        for (int32_t l = 1; l <= 64; ++l) data.levelInfo[l] = UserLevelInfo{l, 100, 0, 0, 0};
    }

    // Adds an owned item to the inventory and returns its user item index.
    int32_t AddItem(int32_t itemIdx, int32_t grade, int32_t level,
                    std::array<int32_t, 3> options = {0, 0, 0}) {
        const int32_t index = nextItem++;
        InvenItem item;
        item.invenIdx = index;
        item.itemIdx = itemIdx;
        item.itemType = store->itemInfo.count(itemIdx) ? store->itemInfo[itemIdx].itemType : 1;
        item.itemGrade = grade;
        item.itemLv = level;
        item.randomOption = options;
        record->AddInvenItem(item);
        return index;
    }

    userHeroInfo& Hero(int32_t h) { return PlayerInfoTestAccess::Edit(*record).userHeroInfo[h]; }
    PlayerStatusInfo& Slot(int32_t i) { return PlayerInfoTestAccess::Slot(*record, i); }

    DataManager* store = nullptr;
    PlayerInfo* record = nullptr;
    int32_t nextItem = 101;
};

}  // namespace record_test
