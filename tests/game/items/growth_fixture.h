#pragma once

#include <cstdint>
#include <string>

#include "content/scenes/growth_pages.h"
#include "game/items/ability_manager.h"
#include "game/items/character_select_manager.h"
#include "game/items/level_up_multi_manager.h"
#include "game/items/mastery_manager.h"
#include "tests/game/items/inventory_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace items_test {

// The growth screens (hero page, talents, masteries, multi level-up) as the lobby builds them, next to the
// equipment page, over the scripted transport. Every hero of the design table has an entry in the record;
// hero 0 is owned. The screens set themselves up at the first frame (`Open`).
class GrowthTest : public InventoryTest {
protected:
    GrowthTest() {
        for (const auto& [h, design] : data->heroInfo) {
            userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[h];
            hero.heroIdx = h;
        }
        PlayerInfoTestAccess::Edit(*player).userLevel = 60;
        PlayerInfoTestAccess::Edit(*player).userMasteryLevelInfo.assign(12, 0);
        content::scenes::RegisterGrowthTemplates();
        heroes = content::scenes::BuildHeroPage(canvas->transform());
        talents = content::scenes::BuildTalentPage(canvas->transform());
        masteries = content::scenes::BuildMasteryPage(canvas->transform());
        multi = content::scenes::BuildMultiLevelUp(canvas->transform());
    }

    void Own(int32_t h, int32_t level = 1, int32_t star = 0) {
        userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[h];
        hero.hasHero = true;
        hero.heroLevel = level;
        hero.heroStar = star;
    }
    void ReplyBody(const std::string& path, const std::string& body) {
        scripted->SetReply(path, engine::ScriptedReply::Ok(body));
    }
    // The body of the last request sent to a path.
    std::string LastBody(const std::string& path) const {
        const auto sent = scripted->RequestsTo(path);
        return sent.empty() ? std::string() : sent.back().body;
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->activeSelf(); }
    bool GoldLackOpen() const { return popups->goldLackPanel->gameObject()->activeSelf(); }

    CharacterSelectManager* heroes = nullptr;
    AbilityManager* talents = nullptr;
    MasteryManager* masteries = nullptr;
    Level_Up_Multi_Manager* multi = nullptr;
};

}  // namespace items_test
