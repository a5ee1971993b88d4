#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/popups/popup_fade.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// One comic episode of the list: its title in the chosen language and a touch that opens the episode's
// post on the forum in the device's browser.
class CastleWebtoonSlot : public engine::Behaviour {
public:
    static constexpr int32_t kEpisodeCount = 7;

    int32_t webtoonIdx = 1;
    engine::Ref<engine::Text> episodeTitleText;
    // 0 Korean, 1 Japanese, any other value English.
    int32_t langIdx = 2;

    void SetTitle(int32_t _idx, std::string_view _title);
    void TouchSlot();
    // The link of an episode (1 to 7) in a language; absent outside 1..7.
    static std::optional<std::string> Link(int32_t episode, int32_t langIdx);
};

// The comic list: one slot per episode with its title in Korean, Japanese or English, and a language
// switch. Titles come from the table "Webtoon_Title_Info": row 0 the language label, row k episode k.
class CastleWebtoonPanel : public engine::Behaviour {
public:
    static constexpr const char* kTableName = "Webtoon_Title_Info";

    engine::Ref<PopupFade> myPanel;
    engine::Ref<engine::Image> titleImage;
    std::array<std::shared_ptr<engine::Sprite>, 3> titleSprites;
    // The comic title rows, absent until the panel is first opened.
    std::optional<CSVRows> randomSkillData;
    std::string csvLang = "EN";
    std::vector<engine::Ref<CastleWebtoonSlot>> webtoonSlots;
    engine::Ref<engine::GameObject> webtoonLangPanel;
    engine::Ref<engine::Text> langText;
    // Empty, or what was wrong with the title table (the list then keeps its titles as they were).
    std::string readError;

    void OpenPanel();
    void TouchOpenLangPanel();
    void TouchChangeLang(int32_t _idx);

private:
    void SelectLanguage(int32_t langIdx);
    void ShowTitles(int32_t langIdx);
    int32_t langIdx_ = 2;
};
