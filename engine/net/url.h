#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Percent-encoding of text for URLs: the bytes of the text (UTF-8 as given) that are unreserved
// characters (A-Z a-z 0-9 - . _ ~) stay as they are; every other byte becomes "%XX" in upper-case hex.
std::string UrlEncode(std::string_view text);

// The reverse of UrlEncode: each "%XX" (hex in either case) becomes its byte; with plusAsSpace, '+'
// becomes a space as in form bodies. A '%' not followed by two hex digits makes the whole text fail.
std::optional<std::string> UrlDecode(std::string_view text, bool plusAsSpace = false);

// The path of a URL: from the first '/' after the authority up to '?' or '#'; "/" when there is none.
// "http://host:8080/User/Buy_Gold?x=1" gives "/User/Buy_Gold".
std::string UrlPath(std::string_view url);

}  // namespace engine
