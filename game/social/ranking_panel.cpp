#include "game/social/ranking_panel.h"

#include <string>

#include "game/foundation/localisation/escape_rich_text.h"

void Ranking_Panel::Init_Ranking_Panel(const Ranking_Top_Load_Output& value) {
    row = value;
    isFilled = true;
    if (ranking_text) ranking_text->text = std::to_string(row.ranking);
    if (nickname_text) nickname_text->text = EscapeRichText(row.user_nickname);
    if (floor_text) floor_text->text = std::to_string(row.top_floor);
}
