/*
 * Passes the text straight to the engine and returns its result.
 */
#include "game/foundation/localisation/escape_rich_text.h"

#include "engine/ui/text_metrics.h"

std::string EscapeRichText(std::string_view text) {
    return engine::TextMetrics::EscapeRichText(text);
}
