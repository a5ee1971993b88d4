/*
 * Fills the season popups' windows when they are built: fixed parts stand at offsets from the
 * window's centre, and the rewards or tiers stack below them as rows. RowList makes a clipped,
 * vertically scrolling page and returns the content inside it; Row adds one band to that content,
 * and the text and picture helpers fill the band by x offset. The PvP builders attach the popup's
 * component to a bare root and hand it the pages and texts it works with, while the tower's and
 * raid's builders fill popups that exist already. Rows are made once, from what the rule tables,
 * design data and language texts hold at that moment.
 */
#include "content/scenes/season_reward_panels.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/account/ranking/pvp_tier.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/social/pvp_panels.h"
#include "game/social/ranking_manager.h"
#include "game/social/ranking_rows.h"
#include "game/social/season_reward_rules.h"
#include "game/stage/ui_manager.h"

namespace content::scenes {

namespace {

namespace rules = season_reward_rules;

constexpr engine::Color kBand{0.22f, 0.26f, 0.36f, 1.0f};
constexpr engine::Color kGold{0.95f, 0.78f, 0.3f, 1.0f};
constexpr engine::Color kTabFace{0.78f, 0.82f, 0.9f, 1.0f};
constexpr engine::Color kDarkText{0.08f, 0.08f, 0.1f, 1.0f};
// Amounts are drawn without a sprite, so these two tints are all that tells a ruby icon from a
// raid token icon.
constexpr engine::Color kRubyColour{0.9f, 0.2f, 0.35f, 1.0f};
constexpr engine::Color kTokenColour{0.45f, 0.7f, 0.95f, 1.0f};

// The window's rows: from under the tabs and the remaining time down to the foot.
constexpr float kTop = kPopupSize.y * 0.5f;
// kTop is 640, so the list runs from 310 down to -600: 910 high, room for eight whole rows of 110.
// The 330 above it holds the title, the tabs (500 to 400) and the remaining time (390 to 330);
// anything added there must push this line down.
constexpr float kListTop = kTop - 330.0f;
constexpr float kListBottom = -kTop + 40.0f;
constexpr float kRowHeight = 110.0f;
// Row parts are placed from the band's centre, so their edges have to stay between -430 and 430.
constexpr float kRowWidth = 860.0f;

// The title is shifted left and spans -470 to 130, which leaves the window's upper right corner to
// the close button that DressPopups adds.
void Title(engine::Transform* parent, const char* key) {
    PutText("Title", parent, TableText(key), engine::Vector2(-170.0f, kTop - 70.0f),
            engine::Vector2(600.0f, 100.0f), 46, kGold);
}

// A tab button with its caption.
engine::Button* Tab(const std::string& name, engine::Transform* parent, const char* key, float x,
                    std::function<void()> click) {
    engine::GameObject* node = Node(name, parent);
    // The button has to be on the node before Paint runs: Paint lets a picture take taps only if
    // it finds a Button beside it, and without that the tab's face would ignore presses.
    auto* button = node->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    Paint(Put(node, engine::Vector2(x, kTop - 190.0f), engine::Vector2(300.0f, 100.0f)), kTabFace);
    // PutText turns the caption's raycast off, so a tap on the words reaches the tab's face behind
    // them.
    PutText("Caption", node->transform(), TableText(key), engine::Vector2::zero,
            engine::Vector2(290.0f, 90.0f), 32, kDarkText);
    return button;
}

// A page over the window's list area with a scroll view of `count` rows: returns the content the rows
// go into, each row's place given by RowAt. Rows past the view are clipped and reached by a drag.
engine::RectTransform* RowList(const std::string& name, engine::Transform* parent, size_t count) {
    const float height = kListTop - kListBottom;
    engine::GameObject* view = Put(Node(name, parent), engine::Vector2(0.0f, (kListTop + kListBottom) * 0.5f),
                                   engine::Vector2(kRowWidth + 20.0f, height));
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    auto* content = Node("Content", view->transform())->GetComponent<engine::RectTransform>();
    // Pinned by its top edge to the view's top: content taller than the view grows downwards, and
    // the list starts at row 0.
    content->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    content->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    content->SetPivot(engine::Vector2(0.5f, 1.0f));
    content->SetAnchoredPosition(engine::Vector2::zero);
    // The content is never shorter than the view. Ten rows need 1100 against 910, which leaves 190
    // to drag; three rows need only 330, so the content stays at 910 and nothing moves. The count
    // must match the rows added later, or the last ones lie beyond the drag's reach.
    content->SetSizeDelta(
        engine::Vector2(kRowWidth, std::max(height, kRowHeight * static_cast<float>(count))));
    scroll->content = content;
    return content;
}

// Row `i` of a list: a band across the list, its parts placed from its centre.
engine::Transform* Row(engine::RectTransform* content, size_t i) {
    // The centre of the row's slot below the content's top: row 0 at -55, row 1 at -165. The band
    // is 10 lower than its slot, which leaves the gap between neighbours.
    const float y = -kRowHeight * (static_cast<float>(i) + 0.5f);
    engine::GameObject* row = Node("Row " + std::to_string(i), content->transform());
    auto* rect = row->GetComponent<engine::RectTransform>();
    // Anchored to the content's top rather than its middle, so that a row keeps its place however
    // tall the content is made.
    rect->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, y));
    rect->SetSizeDelta(engine::Vector2(kRowWidth, kRowHeight - 10.0f));
    Paint(row, kBand);
    return row->transform();
}

// A null sprite leaves a plain square of `colour`; with a sprite, the default white shows the art
// in its own colours.
engine::Image* Picture(const std::string& name, engine::Transform* row, float x,
                       std::shared_ptr<engine::Sprite> sprite, engine::Color colour = engine::Color::white) {
    auto* image = Part<engine::Image>(name, row);
    Put(image->gameObject(), engine::Vector2(x, 0.0f), engine::Vector2(80.0f, 80.0f));
    image->sprite = std::move(sprite);
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

// The name-tag, ruby and tower lists all word their places here, so that they read alike.
std::string Places(const rules::PlaceRange& places) {
    return rules::PlaceText(places, TableText("Season_Reward_Place"), TableText("Season_Reward_Places"),
                            TableText("Season_Reward_Places_From"));
}

std::string Points(int32_t tier) {
    const int32_t floor = pvp_tier::TierFloor(tier);
    const int32_t ceiling = pvp_tier::TierCeiling(tier);
    // The top tier has no upper end to show, so its text names the floor alone and the ceiling is
    // left unused.
    if (tier >= pvp_tier::kTopTier) return engine::Format(TableText("PVP_Tier_Points_From"), floor);
    return engine::Format(TableText("PVP_Tier_Points"), floor, ceiling);
}

// "+ 3,000" after a currency's picture.
// An amount's icon at `x` and its name and number right of it, in a box `width` wide that wraps them.
void Amount(engine::Transform* row, const std::string& name, float x, int64_t amount, engine::Color colour,
            const char* nameKey, float width = 250.0f) {
    // The icon is 80 wide around `x` and the text box starts 5 past its right edge. With x = 90
    // and the default width of 250, the icon covers 50 to 130 and the text 135 to 385.
    Picture(name + " Icon", row, x, nullptr, colour);
    PutText(name, row, engine::Format("{0} {1:N0}", TableText(nameKey), amount),
            engine::Vector2(x + 45.0f + width * 0.5f, 0.0f), engine::Vector2(width, 80.0f), 28);
}

// Gives an empty string when the design data is absent or has no such key, so the row still
// appears, only without a name.
std::string NametagName(int32_t key) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto row = data->nameTagInfo.find(key);
    return row != data->nameTagInfo.end() ? row->second.nametag_name : std::string();
}

// Without design data the list is empty and the name-tag page is built with no rows; they are not
// added later by this code.
std::vector<rules::PvpNametagReward> NametagRows() {
    const DataManager* data = DataManager::instance;
    return data ? rules::PvpNametagRewards(data->nameTagInfo) : std::vector<rules::PvpNametagReward>{};
}

}  // namespace

void BuildPvpRewardPanel(engine::GameObject& root) {
    auto* panel = root.AddComponent<PVP_Reward_Panel>();
    engine::Transform* t = root.transform();
    const engine::Ref<PVP_Reward_Panel> ref(panel);
    Title(t, "PVP_Reward_Title");
    // The click holds a Ref and tests it, so a press after the panel is gone does nothing. The
    // number is the category, not the tab's position: the left tab passes 1 and the right one 0.
    panel->nametag_btn = Tab("Nametag Tab", t, "PVP_Reward_Nametag_Tab", -160.0f, [ref] {
        if (ref) ref->Click_Category(1);
    });
    panel->ruby_btn = Tab("Ruby Tab", t, "Lobby_Shop_Tap_1", 160.0f, [ref] {
        if (ref) ref->Click_Category(0);
    });
    panel->remain_time = PutText("Remain", t, "", engine::Vector2(0.0f, kTop - 280.0f),
                                 engine::Vector2(860.0f, 60.0f), 30, kGold);

    // The name tags of the season's top places.
    const std::vector<rules::PvpNametagReward> tags = NametagRows();
    engine::RectTransform* tagList = RowList("Nametag Rewards", t, tags.size());
    // The panel gets the view, not the content inside it, so that switching a page also switches
    // its mask and scrolling.
    panel->nametag_content = tagList->parent()->gameObject();
    for (size_t i = 0; i < tags.size(); ++i) {
        engine::Transform* row = Row(tagList, i);
        PutText("Places", row, Places(tags[i].places), engine::Vector2(-280.0f, 0.0f),
                engine::Vector2(280.0f, 80.0f), 30);
        Picture("Name Tag", row, -60.0f, AtlasManager::Find(ranking_rows::kNametagAtlas, tags[i].nametag));
        PutText("Name", row, NametagName(tags[i].nametag), engine::Vector2(220.0f, 0.0f),
                engine::Vector2(400.0f, 80.0f), 30, kGold);
    }

    // The rubies by tier, and in the top tier by place.
    const std::vector<rules::PvpRubyReward>& rubies = rules::PvpRubyRewards();
    engine::RectTransform* rubyList = RowList("Ruby Rewards", t, rubies.size());
    panel->ruby_content = rubyList->parent()->gameObject();
    for (size_t i = 0; i < rubies.size(); ++i) {
        const rules::PvpRubyReward& reward = rubies[i];
        engine::Transform* row = Row(rubyList, i);
        Picture("Tier", row, -380.0f, AtlasManager::Find(ranking_rows::kTierAtlas, reward.tier));
        // A first place of 0 marks a reward given for the tier itself, so the row shows the tier's
        // points; any other value shows the range of places.
        const std::string where = reward.places.first == 0 ? Points(reward.tier) : Places(reward.places);
        PutText("Condition", row, where, engine::Vector2(-150.0f, 0.0f), engine::Vector2(360.0f, 80.0f), 28);
        Amount(row, "Ruby", 90.0f, reward.ruby, kRubyColour, "Lobby_Shop_Tap_1");
    }
    // Both pages cover the same area, so one must start hidden: the popup begins on the name tags.
    panel->ruby_content->SetActive(false);
}

void BuildPvpDescriptionPanel(engine::GameObject& root) {
    auto* panel = root.AddComponent<PVP_Description_Manager>();
    engine::Transform* t = root.transform();
    const engine::Ref<PVP_Description_Manager> ref(panel);
    Title(t, "PVP_Rules_Title");
    Tab("Rules Tab", t, "PVP_Rules_Tab", -160.0f, [ref] {
        if (ref) ref->Open_Tab(0);
    });
    Tab("Tiers Tab", t, "PVP_Tiers_Tab", 160.0f, [ref] {
        if (ref) ref->Open_Tab(1);
    });
    panel->remain_time = PutText("Remain", t, "", engine::Vector2(0.0f, kTop - 280.0f),
                                 engine::Vector2(860.0f, 60.0f), 30, kGold);

    // The rules: how points are won and lost, the season, its rewards.
    engine::GameObject* info = Put(Node("Rules", t), engine::Vector2(0.0f, (kListTop + kListBottom) * 0.5f),
                                   engine::Vector2(kRowWidth, kListTop - kListBottom));
    panel->info_panel = info;
    panel->description_rt = info->GetComponent<engine::RectTransform>();
    const char* kRules[] = {"PVP_Rule_Points", "PVP_Rule_Season", "PVP_Rule_Rewards"};
    // Three rules share the 910 of the list area, about 303 each, with centres near 303, 0 and
    // -303. Another key in kRules shrinks every block, while the font size stays the same.
    const float block = (kListTop - kListBottom) / static_cast<float>(std::size(kRules));
    for (size_t i = 0; i < std::size(kRules); ++i) {
        const float y = (kListTop - kListBottom) * 0.5f - block * (static_cast<float>(i) + 0.5f);
        Paint(Put(Node("Rule " + std::to_string(i), info->transform()), engine::Vector2(0.0f, y),
                  engine::Vector2(kRowWidth, block - 16.0f)),
              kBand);
        // The text goes into the band just added, found as the last child of the page; adding
        // another child between these two statements would put the text in the wrong place.
        PutText("Text", info->transform()->children().back(), TableText(kRules[i]), engine::Vector2::zero,
                engine::Vector2(kRowWidth - 40.0f, block - 36.0f), 30);
    }

    // The tiers, top first, each with its icon and points.
    engine::RectTransform* tierList = RowList("Tiers", t, rules::kPvpTopTier + 1);
    panel->tier_panel = tierList->parent()->gameObject();
    for (int32_t tier = rules::kPvpTopTier; tier >= 0; --tier) {
        // Counts rows from the top while tiers count down: the top tier takes row 0 and tier 0 the
        // last row.
        engine::Transform* row = Row(tierList, static_cast<size_t>(rules::kPvpTopTier - tier));
        Picture("Tier", row, -340.0f, AtlasManager::Find(ranking_rows::kTierAtlas, tier));
        PutText("Name", row, engine::Format(TableText("PVP_Tier_Name"), tier), engine::Vector2(-130.0f, 0.0f),
                engine::Vector2(300.0f, 80.0f), 30, kGold);
        PutText("Points", row, Points(tier), engine::Vector2(220.0f, 0.0f), engine::Vector2(380.0f, 80.0f),
                30);
    }
    panel->tier_panel->SetActive(false);
}

void BuildTowerRewardPanel(Ranking_Manager& tower) {
    // The screen must have made its reward popup before this runs; otherwise nothing is built and
    // the tower's fields stay as they were.
    if (!tower.top_reward_panel) return;
    engine::Transform* t = tower.top_reward_panel->transform();
    Title(t, "Top_Reward_Title");
    // There are no tabs here, so the remaining time takes their height and the caption fits
    // between it and the list.
    tower.remain_time = PutText("Remain", t, "", engine::Vector2(0.0f, kTop - 190.0f),
                                engine::Vector2(860.0f, 60.0f), 30, kGold);
    PutText("Caption", t, TableText("Top_Reward_Detail"), engine::Vector2(0.0f, kTop - 270.0f),
            engine::Vector2(860.0f, 70.0f), 28);
    const std::vector<rules::TowerReward>& rewards = rules::TowerRewards();
    engine::RectTransform* list = RowList("Rewards", t, rewards.size());
    // Unlike the PvP pages, this keeps the scrolled content itself rather than the view around it.
    tower.reward_content = list;
    for (size_t i = 0; i < rewards.size(); ++i) {
        engine::Transform* row = Row(list, i);
        PutText("Places", row, Places(rewards[i].places), engine::Vector2(-300.0f, 0.0f),
                engine::Vector2(240.0f, 80.0f), 30);
        // Both amounts inside the row: the tokens' name and number wrap in the room left at its right.
        Amount(row, "Ruby", -140.0f, rewards[i].ruby, kRubyColour, "Lobby_Shop_Tap_1", 240.0f);
        // The row is full: the ruby text ends at 145, where this icon starts, and the token text
        // runs from 230 to 430, the band's right edge. Widening either box makes parts overlap or
        // leave the band.
        Amount(row, "Raid Tokens", 185.0f, rewards[i].raidTokens, kTokenColour, "Honor_Token", 200.0f);
    }
}

void BuildRaidRewardPanel(PopupFade& panel) {
    engine::Transform* t = panel.transform();
    Title(t, "Raid_Reward_Title");
    PutText("Caption", t, TableText("Raid_Reward_Detail"), engine::Vector2(0.0f, kTop - 220.0f),
            engine::Vector2(860.0f, 120.0f), 28);
    // The damage bands of the result's tier table, each from its lowest to its highest total, and the
    // bonus of a first ranking.
    struct Band {
        int64_t from;
        int64_t to;  // 0: and above
    };
    // These limits are written out here and not read from RaidResultReward, so a change to its
    // damage steps has to be repeated in this table.
    static constexpr Band kBands[] = {
        {0, 99'999}, {100'000, 999'999}, {1'000'000, 9'999'999}, {10'000'000, 19'999'999}, {20'000'000, 0}};
    engine::RectTransform* list = RowList("Rewards", t, std::size(kBands) + 1);
    const auto span = [](int64_t low, int64_t high) {
        // Equal ends are shown as one number, so a band with a fixed reward does not read as a
        // range.
        return low == high ? engine::Format("{0:N0}", low) : engine::Format("{0:N0} ~ {1:N0}", low, high);
    };
    for (size_t i = 0; i < std::size(kBands); ++i) {
        const Band& band = kBands[i];
        const UIManager::RaidReward low = UIManager::RaidResultReward(band.from);
        // Rewards are sampled only at a band's two ends. The open last band uses its lower end
        // twice, so it shows the single reward paid at 20,000,000.
        const UIManager::RaidReward high = UIManager::RaidResultReward(band.to == 0 ? band.from : band.to);
        engine::Transform* row = Row(list, i);
        const std::string damage = band.to == 0
                                       ? engine::Format(TableText("Raid_Reward_Damage_From"), band.from)
                                       : engine::Format(TableText("Raid_Reward_Damage"), band.from, band.to);
        PutText("Damage", row, damage, engine::Vector2(-250.0f, 0.0f), engine::Vector2(340.0f, 80.0f), 26);
        Picture("Raid Tokens Icon", row, -40.0f, nullptr, kTokenColour);
        PutText("Raid Tokens", row, span(low.tokens, high.tokens), engine::Vector2(70.0f, 0.0f),
                engine::Vector2(130.0f, 80.0f), 28);
        Picture("Ruby Icon", row, 190.0f, nullptr, kRubyColour);
        PutText("Ruby", row, span(low.rubies, high.rubies), engine::Vector2(320.0f, 0.0f),
                engine::Vector2(170.0f, 80.0f), 28);
    }
    // The extra row counted in RowList above, at index 5 after the five bands. It pays no tokens,
    // so its caption runs on into the room of the token column.
    engine::Transform* first = Row(list, std::size(kBands));
    PutText("Damage", first, TableText("Raid_Reward_First"), engine::Vector2(-180.0f, 0.0f),
            engine::Vector2(480.0f, 80.0f), 26, kGold);
    Picture("Ruby Icon", first, 190.0f, nullptr, kRubyColour);
    PutText("Ruby", first, engine::Format("+ {0:N0}", UIManager::kRaidFirstRankingRubies),
            engine::Vector2(320.0f, 0.0f), engine::Vector2(170.0f, 80.0f), 28);
}

}  // namespace content::scenes
