/*
 * Tracks registered toggles and switches them through their own setters. Those setters call back
 * into AnyTogglesOn and NotifyToggleOn, so the toggle that stays on must already be on when the
 * others are turned off.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (const auto& t : toggles_) {
        if (t.get() == toggle) return;
    }
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t.get() || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Copied because onValueChanged handlers run inside the loop and may register or unregister
    // toggles, which would invalidate iterators into toggles_.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const auto& ref : members) {
        Toggle* other = ref.get();
        if (!other || other == toggle) continue;
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t.get() && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& t : toggles_) {
        if (t.get() && t->isOn()) on.push_back(t.get());
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool previous = allowSwitchOff;
    // Otherwise Toggle::Set in an active group would turn the last toggle on again, as no other is
    // on by then.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const auto& ref : members) {
        if (Toggle* t = ref.get()) {
            if (sendCallback) {
                t->SetIsOn(false);
            } else {
                t->SetIsOnWithoutNotify(false);
            }
        }
    }
    allowSwitchOff = previous;
}

void ToggleGroup::EnsureValidState() {
    // Entries whose toggle is gone are removed first, so front() below yields a live one.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t.get(); });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        Toggle* first = toggles_.front().get();
        first->SetIsOn(true);
        NotifyToggleOn(first);
    }
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* keep = on.front();
        // The kept toggle stays on throughout, so AnyTogglesOn is true and the others are not
        // refused.
        for (Toggle* t : on) {
            if (t != keep) t->SetIsOn(false);
        }
    }
}

void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace engine
