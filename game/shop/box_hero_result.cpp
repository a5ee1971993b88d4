/*
 * Fills one summon card and turns it once. Filling splits in two: a token card, which returns
 * early with its glow effects off, and a new hero card, whose art, colours and glows follow the
 * grade. A click turns a token card at once but sends a new hero to the panel first, which turns
 * the card later through PlayTurn. Both ways of opening set is_opened and report to the panel's
 * CheckOpenAll, so a card must be filled again before it can be counted again.
 */
#include "game/shop/box_hero_result.h"

#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/shop/box_hero_result_panel.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

void ShowText(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

void Colour(engine::ParticleModuleRef<engine::ParticleMainModule>& settings, const engine::Color& color) {
    if (settings.valid()) settings->startColor = color;
}
}  // namespace

void Box_Hero_Result::Init_Object_Hero(int32_t index, int32_t heroGrade, int32_t tokens) {
    is_opened = false;
    ShowImage(back_img, true);
    ShowImage(front_img, false);
    token = tokens;
    hero_index = index;
    grade = heroGrade;
    // Hero numbers start at 1 while the design data and picture lookups use keys from 0, so hero 5
    // is looked up as key 4. An unknown key leaves both names empty.
    const int32_t key = index - 1;
    const DataManager* data = DataManager::instance;
    const HeroInfo* info = nullptr;
    if (data) {
        const auto found = data->heroInfo.find(key);
        if (found != data->heroInfo.end()) info = &found->second;
    }
    const std::string first = info ? info->heroFirstName : std::string();
    const std::string last = info ? info->heroLastName : std::string();
    const Box_Hero_Result_Panel* owner = result_panel_script.get();
    const size_t tier = static_cast<size_t>(Box_Hero_Result_Panel::Tier(heroGrade));
    // A duplicate: the picture comes from Find(12, key) instead of Find(6, key), and the return
    // below keeps the grade switch from lighting the effects again.
    if (tokens > 0) {
        ShowText(hero_name, false);
        ShowText(hero_name_token, true);
        Show(new_img, false);
        Show(Eff_Aura, false);
        if (owner && back_img) back_img->sprite = owner->back_imgs[tier];
        if (owner && front_img) front_img->sprite = owner->front_imgs[tier];
        if (Eff_Open_Special) Eff_Open_Special->gameObject()->SetActive(false);
        if (hero_img) hero_img->sprite = AtlasManager::Find(12, key);
        if (hero_name_token) {
            hero_name_token->text =
                "<size=30><color=white>" + first + "</color></size>\n<size=40>" + last + "</size>\n" +
                LocalizationService::Instance()->GetTextByKey("Hero_Token") + " x" + std::to_string(tokens);
        }
        return;
    }
    ShowText(hero_name, true);
    ShowText(hero_name_token, false);
    if (hero_img) hero_img->sprite = AtlasManager::Find(6, key);
    if (hero_name) hero_name->text = first + "\n<size=40>" + last + "</size>";
    if (hero_grade_img) hero_grade_img->sprite = AtlasManager::Find(7, heroGrade);
    Show(Eff_Aura, true);
    Show(new_img, true);
    auto art = [&](size_t t) {
        if (owner && back_img) back_img->sprite = owner->back_imgs[t];
        if (owner && front_img) front_img->sprite = owner->front_imgs[t];
    };
    // The settings are taken before the switch because Colour skips a module that is not valid.
    if (Eff_Open_Special) Module_Open_Special = Eff_Open_Special->main();
    if (Eff_Aura_1) Module_Aura_1 = Eff_Aura_1->main();
    if (Eff_Aura_2) Module_Aura_2 = Eff_Aura_2->main();
    switch (heroGrade) {
        case 3:
            art(0);
            Colour(Module_Open_Special, color_open_special_0);
            Colour(Module_Aura_1, color_normal_aura_1);
            Colour(Module_Aura_2, color_normal_aura_2);
            Show(Eff_Aura_Glows[0], true);
            Show(Eff_Aura_Glows[1], false);
            break;
        // Grades 4 and 5 share card art 1 and differ in their effect colours alone.
        case 4:
            art(1);
            Colour(Module_Open_Special, color_open_special_1);
            Colour(Module_Aura_1, color_rare_aura_1);
            Colour(Module_Aura_2, color_rare_aura_2);
            Show(Eff_Aura_Glows[0], true);
            Show(Eff_Aura_Glows[1], false);
            break;
        case 5:
            art(1);
            Colour(Module_Open_Special, color_open_special_2);
            Colour(Module_Aura_1, color_unique_aura_1);
            Colour(Module_Aura_2, color_unique_aura_2);
            Show(Eff_Aura_Glows[0], true);
            Show(Eff_Aura_Glows[1], false);
            break;
        // This grade swaps the first glow object for the second; the second aura's colour is not
        // touched here.
        case 6:
            art(2);
            Colour(Module_Open_Special, color_open_special_3);
            Colour(Module_Aura_1, color_legend_aura_1);
            Show(Eff_Aura_Glows[0], false);
            Show(Eff_Aura_Glows[1], true);
            break;
        // A grade outside 3 to 6 keeps the art, colours and glows the card already had.
        default:
            break;
    }
    if (Eff_Open_Special) Eff_Open_Special->gameObject()->SetActive(true);
}

void Box_Hero_Result::PlayTurn() {
    if (anim) anim->Play("Box_Hero_Result_Click", -1, 0.0f);
}

void Box_Hero_Result::Anim_Show() {
    ShowImage(back_img, false);
    ShowImage(front_img, true);
}

void Box_Hero_Result::Click_Result() {
    // A second touch is ignored; otherwise the panel would count this card twice.
    if (is_opened) return;
    is_opened = true;
    Box_Hero_Result_Panel* owner = result_panel_script.get();
    if (token > 0) {
        if (grade == 4) Show(Eff_Aura, false);
        if (SoundManager::instance) SoundManager::instance->Play_Shop_Hero_Card();
        PlayTurn();
    } else if (owner) {
        // The card stays face down here: the panel remembers it, and End_Hero_Open calls PlayTurn
        // after the presentation.
        owner->ShowCardHero(*this);
    }
    if (owner) owner->CheckOpenAll();
}

// Passes over a card already opened by touch, so that a card adds one to the panel's count, not
// two. No hero is presented from here; the panel walks through the new ones before it calls this.
void Box_Hero_Result::Open_All() {
    if (is_opened) return;
    if (token > 0 && grade == 4) Show(Eff_Aura, false);
    is_opened = true;
    PlayTurn();
    if (result_panel_script) result_panel_script->CheckOpenAll();
}
