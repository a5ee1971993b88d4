/*
 * Builds the rich text of one chat line and writes it to the labels. Player messages are put
 * together directly, while announcements go through SetPublic, which turns a number into names
 * from the design tables and fills a localised template. Names and messages are escaped before
 * they join the markup, but a notice is written unchanged. The line's text changes in Write alone.
 */
#include "game/social/chat_child.h"

#include <charconv>
#include <optional>

#include "engine/text/format.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/localisation/localization_service.h"

namespace {

// Without the localisation service the key itself stands in for the text.
std::string TextOf(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

// The names of an announced row, escaped; nullopt for a number outside the design tables (such an
// announcement is not shown).
struct Names {
    // second is filled for skins alone, with the hero's last name; items and heroes leave it
    // empty.
    std::string first, second;
};

std::optional<Names> ItemNames(int32_t number) {
    const DataManager* data = DataManager::instance;
    if (!data) return std::nullopt;
    const auto it = data->itemInfo.find(number);
    if (it == data->itemInfo.end()) return std::nullopt;
    return Names{EscapeRichText(it->second.itemName), {}};
}

std::optional<Names> HeroNames(int32_t number) {
    const DataManager* data = DataManager::instance;
    if (!data) return std::nullopt;
    const auto it = data->heroInfo.find(number);
    if (it == data->heroInfo.end()) return std::nullopt;
    return Names{EscapeRichText(it->second.heroFirstName + " " + it->second.heroLastName), {}};
}

std::optional<Names> SkinNames(int32_t number) {
    const DataManager* data = DataManager::instance;
    if (!data) return std::nullopt;
    const auto it = data->heroSkinInfo.find(number);
    if (it == data->heroSkinInfo.end()) return std::nullopt;
    // A skin whose hero has no row is still announced, with an empty second name.
    const auto hero = data->heroInfo.find(it->second.heroIdx);
    return Names{EscapeRichText(it->second.skinName),
                 hero == data->heroInfo.end() ? std::string() : EscapeRichText(hero->second.heroLastName)};
}

}  // namespace

// line_ keeps the text even when neither label is set, so line() still reports it.
void Chat_Child::Write(std::string text) {
    line_ = std::move(text);
    if (chat_text) chat_text->text = line_;
    if (chat_last) chat_last->text = line_;
}

void Chat_Child::Chat_Set_Message(std::string_view sender, std::string_view text,
                                  std::string_view ownNickname) {
    // The raw names are compared, before escaping can change the sender's text.
    std::string line = sender == ownNickname ? "<color=#FFCD51>" : "<color=#BC99FF>";
    line += EscapeRichText(sender);
    line += "</color>  ";
    line += EscapeRichText(text);
    Write(std::move(line));
}

bool Chat_Child::SetPublic(const char* key, std::string_view sender, std::string_view number, int kind) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be a number that fits int32_t: 12a stops before the end, an empty text
    // has no digits and 3000000000 is out of range, so each returns false.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return false;
    const std::optional<Names> names = kind == 0   ? ItemNames(value)
                                       : kind == 1 ? HeroNames(value)
                                                   : SkinNames(value);
    // Returning before Write keeps the line's earlier text, which lets the caller use the same
    // line for the next message.
    if (!names) return false;
    Write(engine::Format(TextOf(key), EscapeRichText(sender), names->first, names->second));
    return true;
}

bool Chat_Child::Chat_Set_Message_Public_Item(std::string_view sender, std::string_view number) {
    return SetPublic("Chat_System_Item", sender, number, 0);
}
bool Chat_Child::Chat_Set_Message_Public_Item_Legend(std::string_view sender, std::string_view number) {
    return SetPublic("Chat_System_Item_Legend", sender, number, 0);
}
bool Chat_Child::Chat_Set_Message_Public_Item_Epic(std::string_view sender, std::string_view number) {
    return SetPublic("Chat_System_Item_Epic", sender, number, 0);
}
bool Chat_Child::Chat_Set_Message_Public_Hero(std::string_view sender, std::string_view number) {
    return SetPublic("Chat_System_Hero", sender, number, 1);
}
bool Chat_Child::Chat_Set_Message_Public_Hero_Legend(std::string_view sender, std::string_view number) {
    return SetPublic("Chat_System_Hero_Legend", sender, number, 1);
}
bool Chat_Child::Chat_Set_Message_Public_Limited_Skin(std::string_view sender, std::string_view number) {
    return SetPublic("Chat_System_Limited_Skin", sender, number, 2);
}

// Nothing is escaped here, so a caller that mixes in received text has to escape it first, as
// Notice_Server_Connect does.
void Chat_Child::Chat_Set_Notice(std::string_view text) {
    Write(std::string(text));
}
