#include "content/animation/animation_events.h"

#include "engine/animation/animation_event_registry.h"
#include "game/foundation/components/time_line_test.h"
#include "game/items/disassemble_result.h"
#include "game/items/fusion_control.h"
#include "game/items/item_option_change_panel.h"

namespace content::animation {

void RegisterAnimationEvents() {
    // The boss cut scene's signal: opens the boss appearance story and holds the cut scene.
    engine::AnimationEvents::Register<TimeLineTest>("AAAAAAAAAAAAAAAAAAAAA",
                                                    &TimeLineTest::AAAAAAAAAAAAAAAAAAAAA);
    // The smithy: the fusion clip's steps, the disassembly result's end, the option reveal's end.
    engine::AnimationEvents::Register<FusionControl>("StopFusionClip", &FusionControl::StopFusionClip);
    engine::AnimationEvents::Register<FusionControl>("ResetMaterialSlots",
                                                     &FusionControl::ResetMaterialSlots);
    engine::AnimationEvents::Register<FusionControl>("Anim_Fusion_End", &FusionControl::Anim_Fusion_End);
    engine::AnimationEvents::Register<Disassemble_Result>("Disassemble_End",
                                                          &Disassemble_Result::Disassemble_End);
    engine::AnimationEvents::Register<Disassemble_Result>("Disassemble_Result_Close",
                                                          &Disassemble_Result::Disassemble_Result_Close);
    engine::AnimationEvents::Register<Disassemble_Result>("Stop_Disassemble_Sound",
                                                          &Disassemble_Result::Stop_Disassemble_Sound);
    engine::AnimationEvents::Register<ItemOptionChangeAnimatorEvent>("EndAni",
                                                                     &ItemOptionChangeAnimatorEvent::EndAni);
}

}  // namespace content::animation
