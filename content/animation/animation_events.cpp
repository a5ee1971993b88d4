#include "content/animation/animation_events.h"

#include "content/stage/goods_slot_look.h"

#include "engine/animation/animation_event_registry.h"
#include "game/foundation/components/time_line_test.h"
#include "game/items/disassemble_result.h"
#include "game/items/fusion_control.h"
#include "game/items/item_option_change_panel.h"
#include "game/lobby/widgets/ui_animator_event.h"

namespace content::animation {

void RegisterAnimationEvents() {
    // The result's reward slots show their counts once their reveal has grown them in.
    engine::AnimationEvents::Register<content::stage::GoodsSlotLook>(
        "ShowGoodsCount", &content::stage::GoodsSlotLook::ShowGoodsCount);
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
    // The interface panels' end events: the hero page's star-up, the stage's skill panel, hero message
    // and boss-appear effect, and the popups that give the back key back.
    using engine::AnimationEvents;
    AnimationEvents::Register<UIAnimatorEvent>("UpdateHeroLevelUpPanelText",
                                               &UIAnimatorEvent::UpdateHeroLevelUpPanelText);
    AnimationEvents::Register<UIAnimatorEvent>("OnOptionChangeButton",
                                               &UIAnimatorEvent::OnOptionChangeButton);
    AnimationEvents::Register<UIAnimatorEvent>("Hero_Star_Up_End", &UIAnimatorEvent::Hero_Star_Up_End);
    AnimationEvents::Register<UIAnimatorEvent>("Hero_Star_Up_Block_End",
                                               &UIAnimatorEvent::Hero_Star_Up_Block_End);
    AnimationEvents::Register<UIAnimatorEvent>("OnSkillButton", &UIAnimatorEvent::OnSkillButton);
    AnimationEvents::Register<UIAnimatorEvent>("PlayOnSkillButton", &UIAnimatorEvent::PlayOnSkillButton);
    AnimationEvents::Register<UIAnimatorEvent>("SetTruePopupManagerClose",
                                               &UIAnimatorEvent::SetTruePopupManagerClose);
    AnimationEvents::Register<UIAnimatorEvent>("OffConditionMessage", &UIAnimatorEvent::OffConditionMessage);
    AnimationEvents::Register<UIAnimatorEvent>("OffBossAppear", &UIAnimatorEvent::OffBossAppear);
    AnimationEvents::Register<UIAnimatorEvent>("EndAni", &UIAnimatorEvent::EndAni);
}

}  // namespace content::animation
