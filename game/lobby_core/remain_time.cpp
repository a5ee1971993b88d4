/*
 * Builds the remaining-time label from localised unit texts, using the bare key when there is no
 * localisation service.
 */
#include "game/lobby_core/remain_time.h"

#include "game/foundation/localisation/localization_service.h"

namespace remain_time {

namespace {
std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}
}  // namespace

std::string Label(engine::TimeSpan span) {
    if (UnderAnHour(span)) {
        return std::to_string(span.Minutes()) + Text("SeasonPass_Remain_Minutes") + " " +
               Text("SeasonPass_Remain");
    }
    // A span of 95,000 seconds gives 1 day and 2 hours; the 23 minutes left over are dropped.
    return std::to_string(span.Days()) + Text("SeasonPass_Remain_Day") + " " + std::to_string(span.Hours()) +
           Text("SeasonPass_Remain_Hour") + " " + Text("SeasonPass_Remain");
}

}  // namespace remain_time
