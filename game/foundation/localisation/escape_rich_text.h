#pragma once

#include <string>
#include <string_view>

// Makes a text from another player or from the backend (a nickname, a chat line, a mail, a ranking
// name) safe to put into a rich-text widget: a zero-width space (U+200B) follows every '<', so that
// nothing in the text is read as a tag ("<color=red>" and "</b>" show as they are written, and a
// closing tag cannot end the markup around the text). What the player sees is unchanged. The same
// escaping as the UI text's own (engine::TextMetrics::EscapeRichText), which it uses.
std::string EscapeRichText(std::string_view text);
