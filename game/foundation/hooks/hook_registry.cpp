#include "game/foundation/hooks/hook_registry.h"

#include <cctype>
#include <fstream>
#include <map>
#include <utility>

namespace {

struct Declaration {
    std::string file;  // as the compiler named it, to read the slot's name from
    uint32_t line = 0;
    bool set = false;
};

// Keyed by place; a function-local map, since slots declare themselves during static initialisation.
std::map<std::string, Declaration>& Declarations() {
    static std::map<std::string, Declaration> declarations;
    return declarations;
}

// The slot's name on its declaration line ("inline static Hook<void()> openShop;" reads "openShop"),
// or empty where the source is not at hand.
std::string SlotName(const std::string& place, const Declaration& declaration) {
    std::ifstream source(declaration.file);
#ifdef HOOK_SOURCE_ROOT
    // A path relative to the build folder (as a compiler cache gives it) is read from the sources.
    if (!source) source.open(std::string(HOOK_SOURCE_ROOT) + "/" + place.substr(0, place.rfind(':')));
#endif
    std::string text;
    for (uint32_t at = 0; at < declaration.line && std::getline(source, text);) ++at;
    if (!source) return "";
    // A declaration too long for one line has its name alone on the line the compiler gives.
    const size_t close = text.rfind('>');
    size_t begin = close == std::string::npos ? 0 : close + 1;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    size_t end = begin;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
        ++end;
    return text.substr(begin, end - begin);
}

}  // namespace

std::string HookRegistry::Place(const char* file, uint32_t line) {
    std::string path = file ? file : "";
    // The compiler names a header by the path it was found at (absolute, or relative to the build
    // folder); the part from the last "game/" folder on is the same on every machine.
    const size_t inside = path.rfind("/game/");
    if (inside != std::string::npos) path = path.substr(inside + 1);
    return path + ":" + std::to_string(line);
}

void HookRegistry::Declared(const char* file, uint32_t line) {
    Declaration& declaration = Declarations()[Place(file, line)];
    if (declaration.file.empty()) {
        declaration.file = file ? file : "";
        declaration.line = line;
    }
}

void HookRegistry::WasSet(const char* file, uint32_t line) {
    Declaration& declaration = Declarations()[Place(file, line)];
    if (declaration.file.empty()) {
        declaration.file = file ? file : "";
        declaration.line = line;
    }
    declaration.set = true;
}

std::vector<std::string> HookRegistry::NeverSet() {
    std::vector<std::string> places;
    for (const auto& [place, declaration] : Declarations()) {
        if (declaration.set) continue;
        const std::string name = SlotName(place, declaration);
        // By name where the source is at hand, so that an edit above the slot does not rename it.
        places.push_back(name.empty() ? place : place.substr(0, place.rfind(':')) + " " + name);
    }
    return places;
}
