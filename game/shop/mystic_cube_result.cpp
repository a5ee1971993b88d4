/*
 * Fills one prize card from a kind, a count and a detail number. Init_Slot picks the card face,
 * frame, picture and texts by kind, using small lookups that fall back to an empty name when the
 * design data has no entry. What count and detail mean depends on the kind, so a new kind needs
 * its own case.
 */
#include "game/shop/mystic_cube_result.h"

#include <string>

#include "engine/text/format.h"
#include "engine/text/string_util.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/shop/mystic_cube_result_panel.h"

namespace {

// Atlas numbers for AtlasManager::Find; a sprite index only has meaning together with its atlas.
constexpr int32_t kFrameAtlas = 3;
constexpr int32_t kItemAtlas = 2;
constexpr int32_t kScrollAtlas = 5;
constexpr int32_t kTopItemAtlas = 10;
constexpr int32_t kTokenAtlas = 12;
constexpr int32_t kSkinAtlas = 13;
constexpr int32_t kShopAtlas = 16;

std::string Text(const char* key) {
    return LocalizationService::Instance()->GetTextByKey(key);
}

std::string ScrollName(int32_t kind) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->scrollInfo.find(kind);
    return found == data->scrollInfo.end() ? std::string() : found->second.scrollName;
}

// The pointer refers to the entry inside the hero table, so use it at once and don't keep it. Null
// means no data or an unknown hero.
const HeroInfo* HeroOf(int32_t hero) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->heroInfo.find(hero);
    return found == data->heroInfo.end() ? nullptr : &found->second;
}

std::string LastName(int32_t hero) {
    const HeroInfo* info = HeroOf(hero);
    return info ? info->heroLastName : std::string();
}

std::string ItemName(int32_t item) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->itemInfo.find(item);
    return found == data->itemInfo.end() ? std::string() : found->second.itemName;
}

// Gold piles by amount: small up to 99,999, middle up to 499,999, large from 500,000.
int32_t GoldPicture(int32_t amount) {
    if (amount < 100000) return 2;
    if (amount < 500000) return 3;
    return 5;
}

// The limits belong to the larger picture: 499 gives 8, 500 gives 10 and 1000 gives 12.
int32_t RubyPicture(int32_t amount) {
    if (amount < 500) return 8;
    if (amount < 1000) return 10;
    return 12;
}

// A count shows no amount for a single piece.
std::string CountUnlessOne(int32_t amount) {
    return amount == 1 ? std::string() : engine::Concat({"x", std::to_string(amount)});
}

}  // namespace

void Mystic_Cube_Result::Init_Slot(int32_t kind, int32_t count, int32_t detail) {
    const Mystic_Cube_Result_Panel* panel = result_panel_script;
    auto card = [&](int32_t face) {
        // Card faces live on the result panel, so without it the card keeps the sprite it had.
        if (!card_image || !panel) return;
        card_image->sprite = face == 0   ? panel->card_normal
                             : face == 1 ? panel->card_special
                                         : panel->card_limited;
    };
    auto frame = [&](int32_t grade) {
        if (reward_grade_img) reward_grade_img->sprite = AtlasManager::Find(kFrameAtlas, grade);
    };
    auto picture = [&](int32_t atlas, int32_t index) {
        if (reward_img) reward_img->sprite = AtlasManager::Find(atlas, index);
    };
    auto texts = [&](const std::string& name, const std::string& amount) {
        if (reward_name) reward_name->text = name;
        if (this->reward_amount) this->reward_amount->text = amount;
    };
    // Built for every kind, but used just by those that show the amount even for a single piece.
    const std::string xAmount = engine::Concat({"x", std::to_string(count)});
    switch (kind) {
        case 1:
            card(0);
            frame(2);
            picture(kShopAtlas, GoldPicture(count));
            // Grouped digits without the "x": 150000 shows as 150,000.
            texts(Text("Lobby_Shop_Tap_2"), engine::Format("{0:#,##0}", count));
            break;
        case 2:
            card(0);
            frame(2);
            picture(kShopAtlas, RubyPicture(count));
            texts(Text("Lobby_Shop_Tap_1"), std::to_string(count));
            break;
        case 3:
            card(0);
            frame(2);
            // detail counts from 1 here while the scroll table and atlas count from 0, so detail 1
            // is scroll 0.
            picture(kScrollAtlas, detail - 1);
            texts(ScrollName(detail - 1), xAmount);
            break;
        case 4:
            card(1);
            frame(3);
            picture(kScrollAtlas, 12);
            texts(ScrollName(12), CountUnlessOne(count));
            break;
        case 5: {
            card(1);
            const HeroInfo* hero = HeroOf(detail - 1);
            const int32_t grade = hero ? hero->heroGrade : 0;
            // Hero grades 3 to 5 map to frames 2 to 4. With another grade, or an unknown hero, the
            // frame sprite is left as it was.
            if (grade >= 3 && grade <= 5) frame(grade - 1);
            picture(kTokenAtlas, detail - 1);
            texts(LastName(detail - 1) + " " + Text("Hero_Token"), xAmount);
            break;
        }
        case 6:
        case 7:
            card(1);
            frame(kind == 6 ? 2 : 3);
            // Unlike the scroll and hero kinds, detail is the item key itself, with no 1 taken
            // off.
            picture(kItemAtlas, detail);
            texts(ItemName(detail), std::string());
            break;
        case 8:
            card(1);
            frame(4);
            picture(kTopItemAtlas, detail);
            texts(ItemName(detail), std::string());
            break;
        case 9:
        case 10:
            card(0);
            frame(2);
            // Kinds 9 and 10 differ just in the scroll, 13 or 14, which serves as both sprite
            // index and name key.
            picture(kScrollAtlas, kind == 9 ? 13 : 14);
            texts(ScrollName(kind == 9 ? 13 : 14), CountUnlessOne(count));
            break;
        case 11:
            card(1);
            frame(3);
            picture(kScrollAtlas, 16);
            texts(ScrollName(16), CountUnlessOne(count));
            break;
        case 12:
            card(2);
            frame(5);
            // Same picture and name as kind 5, but the frame is fixed and doesn't depend on the
            // hero's grade.
            picture(kTokenAtlas, detail - 1);
            texts(LastName(detail - 1) + " " + Text("Hero_Token"), xAmount);
            break;
        case 99: {
            card(2);
            // For this kind count carries the skin key plus 1, not an amount: count 8 means skin
            // 7. That is why the amount text is left empty.
            const int32_t skinKey = count - 1;
            // Set directly because the frame helper is tied to the frame atlas, and this sprite
            // comes from the skin atlas.
            if (reward_grade_img) reward_grade_img->sprite = AtlasManager::Find(kSkinAtlas, skinKey);
            picture(kItemAtlas, 0);
            const DataManager* data = DataManager::instance;
            std::string name;
            if (data) {
                const auto skin = data->heroSkinInfo.find(skinKey);
                // An unknown skin still gets its card and pictures, with an empty name.
                if (skin != data->heroSkinInfo.end())
                    name = skin->second.skinName + " " + LastName(skin->second.heroIdx);
            }
            texts(name, std::string());
            if (limited_obj) limited_obj->SetActive(true);
            // Returns here to skip the shared last line, which would hide limited_obj again.
            return;
        }
        default:
            // An unknown kind changes nothing, so the slot keeps whatever it showed before.
            return;
    }
    // Hides the mark a kind 99 prize may have left if the same slot is filled again.
    if (limited_obj) limited_obj->SetActive(false);
}
