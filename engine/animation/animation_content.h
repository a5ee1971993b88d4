#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/timeline_asset.h"

namespace engine {

// Animator controllers and cut-scene timelines kept as JSON text assets under the content root.
//
// A controller:
//   { "name": "Goblin",
//     "parameters": [ { "name": "Move", "type": "bool", "default": false },
//                     { "name": "Die", "type": "trigger" }, { "name": "AttackSpeed", "type": "float",
//                     "default": 1 } ],
//     "clips": [ { "name": "Attack", "length": 1.0, "loop": false,
//                  "events": [ { "time": 0.4, "function": "MeleeAttack" },
//                              { "time": 0.9, "function": "EndAttackAnim", "int": 0, "float": 0, "string": ""
//                              } ] } ],
//     "layers": [ { "name": "Base Layer", "default": "Idle", "weight": 1, "ikPass": false,
//                   "states": [ { "name": "Attack", "clip": "Attack", "speed": 1, "speedParameter":
//                   "AttackSpeed",
//                                 "tag": "" } ],
//                   "transitions": [ { "from": "Idle", "to": "Attack", "hasExitTime": false, "exitTime": 1,
//                                      "duration": 0.1, "offset": 0, "canTransitionToSelf": false,
//                                      "conditions": [ { "parameter": "Attack", "mode": "If" },
//                                                      { "parameter": "Hp", "mode": "Greater", "threshold": 0
//                                                      } ] } ] } ] }
// A transition without "from" leaves from any state. Condition modes: If, IfNot, Greater, Less, Equals,
// NotEqual. A state without "clip" plays a one-second clip without events.
//
// A timeline:
//   { "name": "BossAppear", "duration": 3.5,
//     "signals": [ { "time": 1.0, "function": "OnRaidBossApearPanel", "receiver": "", "retroactive": false,
//                    "emitOnce": false, "int": 0, "float": 0, "string": "" } ] }
//
// Parsing refuses the whole asset on the first fault (malformed JSON, a missing or mistyped field, a
// negative or non-finite length, a state naming an unknown clip) and says where it is; the semantic
// checks of AnimatorController::Validate are reported when an animator binds the controller.
class AnimationContent {
public:
    // Null and `error` set when the text is refused. `source` names the asset in the error.
    static std::shared_ptr<AnimatorController> ParseController(std::string_view text, std::string_view source,
                                                               std::string* error);
    static std::shared_ptr<TimelineAsset> ParseTimeline(std::string_view text, std::string_view source,
                                                        std::string* error);

    // A controller registered under `path` (Resources::Register<AnimatorController>), else the text asset
    // of that name parsed and registered under the path so that later loads share it. Null, with the
    // fault reported once to the animation log, when there is none or it is refused.
    static std::shared_ptr<const AnimatorController> LoadController(std::string_view path);
    static std::shared_ptr<const TimelineAsset> LoadTimeline(std::string_view path);
};

}  // namespace engine
