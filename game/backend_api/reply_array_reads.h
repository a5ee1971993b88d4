#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/json.h"
#include "engine/text/date_time.h"
#include "game/account/backend/reply_reader.h"

// Element reads of reply arrays that ReplyReader does not offer: texts and date texts. Like ReplyReader,
// the first element that is missing or of the wrong kind fails the reader and later reads give defaults.
class ReplyArrayReads {
public:
    static std::string TextAt(ReplyReader& read, const engine::Json& array, size_t index,
                              std::string_view name) {
        if (!read.ok()) return {};
        if (!array.is_array() || index >= array.size()) {
            read.Fail("array \"" + std::string(name) + "\" has no element " + std::to_string(index));
            return {};
        }
        if (!array[index].is_string()) {
            read.Fail("element " + std::to_string(index) + " of \"" + std::string(name) + "\" is not a text");
            return {};
        }
        return array[index].get<std::string>();
    }

    static engine::DateTime DateAt(ReplyReader& read, const engine::Json& array, size_t index,
                                   std::string_view name) {
        const std::string text = TextAt(read, array, index, name);
        if (!read.ok()) return {};
        const std::optional<engine::DateTime> parsed = engine::DateTime::TryParse(text);
        if (!parsed) {
            read.Fail("element " + std::to_string(index) + " of \"" + std::string(name) +
                      "\" is not a date: \"" + text + "\"");
            return {};
        }
        return *parsed;
    }
};
