#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch; a click flips it. In a ToggleGroup, turning one on turns the others off, and
// unless the group allows switching off, the last one on cannot be turned off. The checkmark graphic
// shows through its renderer alpha (1 on, 0 off).
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition : int32_t { None = 0, Fade = 1 };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes (and the group's other toggles raise theirs).
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue);
    void PlayEffect();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
