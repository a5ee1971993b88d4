/*
 * Fills one shared panel with a name, a text and two pictures, then shows it. OnPanel picks the
 * data source by type: design tables for scrolls, heroes and skins, the skill manager for random
 * skills. Row, Write and Draw absorb missing rows and unset widgets, so a gap in the data blanks a
 * text instead of stopping the panel.
 */
#include "game/stage/ui/stage_explain_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/hero/skill_manager.h"

namespace {
// The pointer refers into the map itself, so it is valid only while that entry stays there.
template <typename Map>
const typename Map::mapped_type* Row(const Map& map, int32_t key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Draw(const engine::Ref<engine::Image>& image, int32_t atlas, int32_t idx) {
    if (image) image->sprite = AtlasManager::Find(atlas, idx);
}
}  // namespace

// An unknown type returns before any widget or the panel's visibility changes. A known type with
// no row still shows the panel with blank texts and returns true.
bool StageExplainPanel::OnPanel(int32_t _type, int32_t _idx) {
    const DataManager* data = DataManager::instance;
    switch (_type) {
        case 0: {
            const ScrollInfo* row = data ? Row(data->scrollInfo, _idx) : nullptr;
            Write(nameText, row ? row->scrollName : "");
            Write(explainText, row ? row->scrollDetail : "");
            // Scrolls share one fixed background and put their own picture in `myImage`; the other
            // types draw by index into the background and pass -1 for `myImage`.
            Draw(backgroundIamge, 3, 99);
            Draw(myImage, 5, _idx);
            break;
        }
        case 1: {
            const HeroInfo* row = data ? Row(data->heroInfo, _idx) : nullptr;
            Write(nameText, row ? row->heroPassive : "");
            Write(explainText, row ? row->heroPassiveDetail : "");
            Draw(backgroundIamge, 8, _idx);
            Draw(myImage, 9, -1);
            break;
        }
        case 2: {
            // The random skills' names and texts come with the skill table of the hero's battle code.
            const SkillManager* skills = SkillManager::instance;
            Write(nameText, skills ? skills->RandomSkillName(_idx) : "");
            Write(explainText, skills ? skills->RandomSkillDes(_idx) : "");
            Draw(backgroundIamge, 9, _idx);
            Draw(myImage, 9, -1);
            break;
        }
        case 3: {
            const HeroSkinInfo* skin = data ? Row(data->heroSkinInfo, _idx) : nullptr;
            // The hero is found through the skin's row, since `_idx` is a skin index here. Without
            // that row the name is just the joining space.
            const HeroInfo* hero = (data && skin) ? Row(data->heroInfo, skin->heroIdx) : nullptr;
            const std::string name = skin ? skin->skinName : "";
            Write(nameText, name + " " + (hero ? hero->heroLastName : ""));
            LocalizationService* texts = LocalizationService::Instance();
            Write(explainText, name + " " + (texts ? texts->GetTextByKey("Lobby_Skin_Button") : ""));
            Draw(backgroundIamge, 13, _idx);
            Draw(myImage, 9, -1);
            break;
        }
        default:
            return false;
    }
    gameObject()->SetActive(true);
    return true;
}

void StageExplainPanel::OffPanel() {
    gameObject()->SetActive(false);
}
