#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Small helpers the hero, talent, mastery and multi level-up screens share: texts by key, notices, the
// gold-lack panel, null-safe widget writes and bounds-checked counters of the player record.
namespace growth_ui {

// The text of a key in the current language, backslash-n pairs turned into line breaks.
std::string Text(const std::string& key);
// Opens the one-button notice with the text of a key.
void Notice(const char* key);
// Opens the shared gold-lack panel with its fade.
void OpenGoldLack();
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
// Entry i of a list of counts, 0 when the list is shorter.
int32_t At(const std::vector<int32_t>& values, int32_t i);
// Adds to or sets entry i of a counter list; nothing when the list is shorter.
void AddCounter(std::vector<int32_t>& counters, int32_t i, int32_t amount);
void SetCounter(std::vector<int32_t>& counters, int32_t i, int32_t value);
// An amount with thousands separators ("{0:#,##0}").
std::string Thousands(int64_t amount);
// "<color=#F83537>" + text + "</color>".
std::string Red(const std::string& text);

}  // namespace growth_ui
