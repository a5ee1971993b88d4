/*
 * Implements the null-tolerant show, hide and emission switches and the small text helpers.
 * Component calls are routed to the component's object, and text helpers return new strings,
 * leaving their input unchanged.
 */
#include "game/foundation/services/qv_extension.h"

#include <cctype>
#include <charconv>

#include "engine/rendering/particle_system.h"

void QvExtension::SetActive(const engine::Component* component, bool active) {
    if (!component || !component->IsAlive()) return;
    SetActiveSafe(component->gameObject(), active);
}

void QvExtension::SetActiveSafe(engine::GameObject* object, bool isActive) {
    if (!object || !object->IsAlive()) return;
    // Compares with the object's own flag, not its state in the hierarchy, so an object hidden
    // only by its parent still counts as active here.
    if (object->activeSelf() != isActive) object->SetActive(isActive);
}

void QvExtension::SetEmit(engine::ParticleSystem* particleSystem, bool isEmit) {
    if (!particleSystem) return;
    particleSystem->emission()->enabled = isEmit;
}

std::string QvExtension::AddlineToText(std::string_view text) {
    std::string line(text);
    line += '\n';
    return line;
}

std::string QvExtension::FirstLetterToUpper(std::string_view text) {
    std::string out(text);
    if (out.empty()) return out;
    if (out.size() < 2) {
        for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    }
    // toupper is undefined for negative values other than EOF, so the char goes through unsigned
    // char first.
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

int32_t QvExtension::ToInt(std::string_view text) {
    int32_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a minus sign but no plus, so a leading plus is skipped by hand.
    if (begin != end && *begin == '+') ++begin;
    auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text must be consumed: "12" gives 12, while "12a" stops at the letter and gives 0,
    // as does a lone "+".
    if (error != std::errc() || stop != end || begin == end) return 0;
    return value;
}
