#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/text/time_span.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class Lobby_Info_Manager;

// What the tower, raid and PvP ranking screens share: the place texts, the medal and background of a
// row, the remaining-season text, and the profile opened from a ranker popup.
namespace ranking_rows {

inline constexpr int32_t kUnranked = 99999;
inline constexpr int32_t kPageRows = 10;
inline constexpr int32_t kPages = 10;
inline constexpr int32_t kHeroAtlas = 6;
inline constexpr int32_t kGradeAtlas = 7;
inline constexpr int32_t kSkillAtlas = 9;
inline constexpr int32_t kSkinAtlas = 13;
inline constexpr int32_t kTierAtlas = 24;
inline constexpr int32_t kNametagAtlas = 25;

// The languages that write the number before the place word.
bool NumberFirst(const std::string& language);
// The design data's current language code ("EN" without design data).
std::string Language();
// The text of a localisation key (the key itself without the service).
std::string Text(const char* key);
// A one-button notice.
void Notice(const std::string& text);

// The place range of a page: "11<P> ~ 20<P>" or "<P>11 ~ <P>20", P the text of "Top_Place".
std::string PageRangeText(int32_t page, const std::string& language);
// The place of a ranker popup: "<color=white>3</color> <P>" or "<P><color=white>3</color>".
std::string InfoPlaceText(int32_t place, const std::string& language);

// How a row shows its place: the medal sprite (-1: the number instead) and the background sprite.
struct PlaceStyle {
    int32_t medal;
    int32_t background;
};
PlaceStyle StyleOf(int32_t place);

// Applies a place to the medal image, the number label and the background of a row.
void ApplyPlace(int32_t place, const std::vector<std::shared_ptr<engine::Sprite>>& medals,
                const std::vector<std::shared_ptr<engine::Sprite>>& backgrounds, engine::Image* rankImage,
                engine::Text* rankText, engine::Image* rankPanel);

// The remaining-season text of a span; empty when the span is negative (the labels are then hidden).
std::string RemainText(const engine::TimeSpan& span);

// Rows of the design tables, 0 without design data.
int32_t HeroRows();
int32_t SkinRows();
// The portrait of a hero number (from 1) and skin number (from 1, below 1: none).
std::shared_ptr<engine::Sprite> Portrait(int32_t hero, int32_t skin);

// Asks the backend for the profile of `nickname` and opens it in `profile` (friend page -1).
void OpenProfileByNickname(const std::string& nickname, const engine::Ref<Lobby_Info_Manager>& profile);

// Shows or hides an object when it is there.
void Show(engine::GameObject* object, bool shown);
template <typename T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}
inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace ranking_rows
