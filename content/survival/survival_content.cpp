/*
 * Builds the horde survival mode's objects in two stages. RegisterSurvivalTemplates first files
 * builder functions under template paths: the horde enemy, the pick-ups, the boss's shots, the
 * walled field, the boss arena and the story panel. WireSurvivalRun then loads some of those
 * templates by the same paths, hands them to the run's manager, places the field in the scene and
 * builds the interface nodes under the canvas. Registration has to come first, and the boss and
 * its shots in turn load other templates by path while they are being built. Animators and room
 * descriptions are made once, on first use, and shared from then on.
 */
#include "content/survival/survival_content.h"

#include <memory>
#include <string>
#include <vector>

#include "content/enemies/roster_animators.h"
#include "content/enemies/roster_parts.h"
#include "content/scenes/number_names.h"
#include "content/stage/chapter_arena.h"
#include "content/stage/panel_parts.h"
#include "content/stage/room_description.h"
#include "content/stage/stage_templates.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/material.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/rendering/trail_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/survival/survival_boss_bullets.h"
#include "game/enemies/survival/survival_boss_controller.h"
#include "game/enemies/survival/survival_drop_box.h"
#include "game/enemies/survival/survival_enemy_controller.h"
#include "game/enemies/survival/survival_enemy_status.h"
#include "game/enemies/survival/survival_exp_ball.h"
#include "game/modes/survival/survival_game_manager.h"
#include "game/modes/survival/survival_sub_story_manager.h"
#include "game/stage/objects/final_stage_manager.h"
#include "game/stage/ui_manager.h"

namespace content::survival {

namespace {

using enemies::parts::Part;
using enemies::parts::Point;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// These paths are the only link between a template's registration and its later loading, so both
// sides go through the constant. The field's path is the exception: it is written out as a literal
// in both places.
constexpr const char* kEnemyPath = "Survival/Enemy";
constexpr const char* kExpBallPath = "Survival/ExpBall";
constexpr const char* kDropBoxPath = "Survival/DropBox";
constexpr const char* kExpRangePath = "Survival/ExpRange";
constexpr const char* kTrailPath = "Survival/TrailMaker";
constexpr const char* kWarningBulletPath = "Survival/Boss/WarningBullet";
constexpr const char* kScythePath = "Survival/Boss/ScytheBullet";
constexpr const char* kReturnBulletPath = "Survival/Boss/ReturnBullet";
// The row of the enemy design table whose move and death sounds the horde uses.
constexpr int32_t kHordeEnemyId = 1;
// Passed to BossNumbers for the boss's starting figures; BuildBoss then replaces four of them, hit
// points and damage among them.
constexpr int32_t kBossEnemyId = 903;
// 250 times the 6000 hit points of a horde enemy.
constexpr int32_t kBossHp = 1500000;
constexpr int32_t kBossDamage = 1200;
// The field the horde fills: 64 units square, walled, the hero's spawn points inside 30 of the centre.
constexpr float kFieldHalf = 32.0f;
// The boss arena's half width: the inner faces of its walls stand 15 units from the centre, which
// gives a floor 30 units square.
constexpr float kArenaHalf = 15.0f;
// Set on the objects that carry a shot's collider, apart from layer 8 of the enemies and layer 9
// of the room walls.
constexpr int32_t kEnemyBulletLayer = 10;

// The boss's clips: every attack calls its steps at its key frames and ends with the end of the attack.
const std::vector<enemies::animators::Clip>& BossClips() {
    // An entry holds the clip's name, its length in seconds and its timed calls. EndAttackAni
    // comes 0.05 s before the clip's end, so a clip that is shortened needs its last call moved as
    // well. Teleport replays the DoubleAttack steps 0.8 s later, after its own TeleportAttack:
    // 0.6, 1.1 and 1.7 become 1.4, 1.9 and 2.5. A change to the rhythm of one therefore has to be
    // repeated in the other if they are to stay alike.
    static const std::vector<enemies::animators::Clip> clips = {
        {"DoubleAttack",
         2.2f,
         {{0.6f, "DoubleAttack1"},
          {1.1f, "OnDoubleAttack2Warning"},
          {1.7f, "DoubleAttack2"},
          {2.15f, "EndAttackAni"}}},
        {"StarAttack", 1.5f, {{0.5f, "StarAttack"}, {1.45f, "EndAttackAni"}}},
        {"ScytheAttack", 1.4f, {{0.5f, "ScytheAttack"}, {1.35f, "EndAttackAni"}}},
        {"ReturnAttack", 1.4f, {{0.5f, "ReturnScytheAttack"}, {1.35f, "EndAttackAni"}}},
        {"Teleport",
         3.0f,
         {{0.8f, "TeleportAttack"},
          {1.4f, "DoubleAttack1"},
          {1.9f, "OnDoubleAttack2Warning"},
          {2.5f, "DoubleAttack2"},
          {2.95f, "EndAttackAni"}}},
    };
    return clips;
}

// Built on the first call and kept in a static, so bosses made later share one read-only
// controller.
std::shared_ptr<const engine::AnimatorController> BossAnimator() {
    static const std::shared_ptr<const engine::AnimatorController> made =
        enemies::animators::TriggerClipAnimator("SurvivalBoss", BossClips());
    return made;
}

std::shared_ptr<const engine::AnimatorController> HordeAnimator() {
    static const std::shared_ptr<const engine::AnimatorController> made =
        enemies::animators::FighterAnimator("SurvivalEnemy", {{"Attack", 1.2f, {}}});
    return made;
}

// The clips name their steps as plain strings, so a step renamed in BossClips has to be renamed in
// the controller's registration too.
void RegisterBossEvents() {
    SurvivalBossController::RegisterAnimationEvents();
}

// Returns the square room called `name`, making it on first request. The name alone is the key: a
// second call with the same name and another `half` gets the first room back, so rooms of
// different size need different names. The reference stays valid as further rooms are added,
// because the vector holds pointers and the descriptions themselves never move.
const stage::RoomDescription& SquareRoom(const char* name, float half) {
    static std::vector<std::unique_ptr<stage::RoomDescription>> made;
    for (const auto& room : made) {
        if (room->name == name) return *room;
    }
    auto room = std::make_unique<stage::RoomDescription>();
    room->name = name;
    room->floorSize = Vector2(2.0f * half, 2.0f * half);
    const float t = 1.0f;
    // The walls stand wholly outside the floor. With half = 15 and t = 1 the first wall is centred
    // at z = 15.5, so its inner face lies at 15. The two walls along x are 32 long and fill the
    // corners; the two along z are 30 long and fit between them, so no walls overlap.
    room->walls = {{Vector3(0.0f, 1.0f, half + t / 2), Vector3(2.0f * half + 2 * t, 2.0f, t)},
                   {Vector3(0.0f, 1.0f, -half - t / 2), Vector3(2.0f * half + 2 * t, 2.0f, t)},
                   {Vector3(half + t / 2, 1.0f, 0.0f), Vector3(t, 2.0f, 2.0f * half)},
                   {Vector3(-half - t / 2, 1.0f, 0.0f), Vector3(t, 2.0f, 2.0f * half)}};
    // The gate lies five units beyond the floor's edge, behind the wall: z = 20 for the arena and
    // 37 for the field.
    room->gate = {Vector3(0.0f, 0.0f, half + 5.0f), Vector3(1.0f, 1.0f, 1.0f)};
    // A grid of five by five points, x running fastest, from -0.8 to 0.8 of the half width. With
    // half = 15 the steps are -12, -6, 0, 6 and 12: index 7 is column 2 of row 1, at x = 0 and z =
    // -6, and index 12 is the centre.
    for (int32_t i = 0; i < 25; ++i)
        room->spawnGrid[static_cast<size_t>(i)] =
            Vector3(-0.8f * half + 0.4f * half * static_cast<float>(i % 5), 0.0f,
                    -0.8f * half + 0.4f * half * static_cast<float>(i / 5));
    // The local pointer is empty after the move, so the room is returned through the vector.
    made.push_back(std::move(room));
    return *made.back();
}

// Gives `root` the parts a survival pick-up needs and links them to a new component of type T,
// which must have the fields enterCollider, myRigidbody and trail. The item is returned so that
// the caller can fill in fields of its own type, as the drop box does with its effect.
template <typename T>
T* PickUpBody(GameObject& root, float radius) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the item moves only when code moves it and does not fall
    // through the floor.
    body->isKinematic = true;
    body->useGravity = false;
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->radius = radius;
    trigger->isTrigger = true;
    // The trigger starts switched off, so touching a new item does nothing until the collider is
    // enabled.
    trigger->SetEnabled(false);
    auto* trail = root.AddComponent<engine::TrailRenderer>();
    T* item = root.AddComponent<T>();
    item->enterCollider = trigger;
    item->myRigidbody = body;
    item->trail = trail;
    return item;
}

// Builds one enemy of the horde on `root`: MakeBody makes the body and status from the numbers,
// Wire adds the controller, and the rest links the fields that belong to the survival status. The
// numbers are set here by hand, whereas the boss starts from BossNumbers.
void BuildHordeEnemy(GameObject& root) {
    enemies::parts::Numbers n;
    n.id = kHordeEnemyId;
    n.moveSpeed = 2.0f;
    // Longer than the field's diagonal of about 90.5 units (64 by 64), so distance alone never
    // hides the hero from an enemy inside the walls.
    n.findRange = 100.0f;
    n.attackRange = 30.0f;
    n.knockback = 0.5f;
    n.hp = 6000;
    n.damage = 500;
    const enemies::parts::Body b = enemies::parts::MakeBody<SurvivalEnemyStatus>(
        root, n, enemies::parts::Motion::Charger, HordeAnimator(), 0.4f);
    auto* c = enemies::parts::Wire<SurvivalEnemyController>(root, b);
    // The cast is valid because MakeBody was given SurvivalEnemyStatus above; change the type
    // there and it must change here.
    auto* status = static_cast<SurvivalEnemyStatus*>(b.status);
    status->myController = c;
    auto* mesh = b.model->AddComponent<engine::SkinnedMeshRenderer>();
    status->myMeshes.push_back(mesh);
    status->deadEffect = Part(root, "DeadEffect", false);
    status->slowEffect = Part(root, "SlowEffect", false);
    status->skin22Effect = Part(root, "Skin22Effect", false);
    // The number of parts follows the size of the status's array, so a longer array needs no
    // change here.
    for (size_t i = 0; i < status->elementalEffects.size(); ++i)
        status->elementalEffects[i] = Part(root, "ElementalEffect" + std::to_string(i), false);
}

// Builds the boss on `root`, which the boss stage places as a child of its room. The warnings and
// effects are child parts, while the three shots are only referred to as prefabs, to be copied
// when an attack needs one.
void BuildBoss(GameObject& root) {
    enemies::parts::Numbers n = enemies::parts::BossNumbers(kBossEnemyId);
    // Both ranges exceed the arena's diagonal of about 42.4 units (30 by 30), so the hero is
    // within reach anywhere in the room.
    n.findRange = 100.0f;
    n.attackRange = 100.0f;
    n.hp = kBossHp;
    n.damage = kBossDamage;
    const enemies::parts::Body b = enemies::parts::MakeBody<SurvivalEnemyStatus>(
        root, n, enemies::parts::Motion::Rooted, BossAnimator(), 1.2f);
    auto* c = enemies::parts::Wire<SurvivalBossController>(root, b);
    b.status->isSimple = true;
    b.status->deadEffect = Part(root, "DeadEffect", false);
    c->attackDelay = 1.0f;
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.0f, 1.5f));
    c->warningDonut = Part(root, "WarningDonut", false);
    c->donutEffect = Part(root, "DonutEffect", false);
    c->warningHalfCircle = Part(root, "WarningHalfCircle", false);
    c->halfCircleEffect = Part(root, "HalfCircleEffect", false);
    // The shots are looked up by path while the boss is being built, so RegisterProjectiles has to
    // have run by then.
    c->warningBulletPrefab = engine::Resources::LoadPrefab(kWarningBulletPath);
    c->scythePrefab = engine::Resources::LoadPrefab(kScythePath);
    c->returnBulletPrefab = engine::Resources::LoadPrefab(kReturnBulletPath);
    // The star's five points, a fifth of a turn apart; the group is moved onto the hero.
    GameObject* star = GameObject::Create("StarAttack", root.transform());
    c->starAttackParent = star->transform();
    // The points share one position and differ only in their angle: 0, 72, 144, 216 and 288
    // degrees.
    for (size_t i = 0; i < c->starAttackPositions.size(); ++i)
        c->starAttackPositions[i] = Point(*star, "StarPoint" + std::to_string(i), Vector3(0.0f, 0.5f, 0.0f),
                                          72.0f * static_cast<float>(i));
    // Hung on the star's group rather than on the boss, so that the warning and the explosion go
    // along when the group is moved.
    c->starExplosionWarning = Part(*star, "StarExplosionWarning", false);
    c->starExplosionEffect = Part(*star, "StarExplosionEffect", false);
    c->teleportEffect = Part(root, "TeleportEffect", false);
    c->teleportWarning = Part(root, "TeleportWarning", false);
}

// Registers the warning trail and the three boss shots that carry a copy of it. The trail comes
// first because the builders of the shots load it by path and use the result without a check.
void RegisterProjectiles() {
    engine::RegisterTemplate(kTrailPath, [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.2f;
        sphere->isTrigger = true;
        auto* trail = root.AddComponent<TrailMaker>();
        trail->rigidbody = body;
    });
    // The root of this shot has neither body nor collider. It coordinates two children, the
    // warning trail and the bullet that does the hitting, both inactive at first so that neither
    // acts before the shot starts it.
    engine::RegisterTemplate(kWarningBulletPath, [](GameObject& root) {
        auto* shot = root.AddComponent<SurvivalBossWarningBullet>();
        shot->bulletContainer = Part(root, "BulletContainer", true);
        // The shot gets its own copy of the trail, and warningEffect points into that copy, so
        // shots in flight together do not share a warning.
        GameObject* trail = engine::Instantiate(*engine::Resources::LoadPrefab(kTrailPath), root.transform());
        trail->SetActive(false);
        shot->warningEffect = trail->GetComponent<TrailMaker>();
        GameObject* inner = GameObject::Create("TempBullet", root.transform());
        inner->layer = kEnemyBulletLayer;
        auto* body = inner->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* sphere = inner->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.3f;
        sphere->isTrigger = true;
        auto* bullet = inner->AddComponent<TempBullet>();
        bullet->myRigidbody = body;
        bullet->bulletCollider = sphere;
        bullet->isOnlyPlayer = true;
        inner->SetActive(false);
        shot->tempBullet = bullet;
    });
    // Here the root itself is the projectile: it holds the layer, the body and the trigger box,
    // which is wide and thin (1.5 by 1.0 by 0.5). Only the warning trail is a separate child.
    engine::RegisterTemplate(kScythePath, [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* box = root.AddComponent<engine::BoxCollider>();
        box->size = Vector3(1.5f, 1.0f, 0.5f);
        box->isTrigger = true;
        auto* scythe = root.AddComponent<SurvivalBossScytheBullet>();
        scythe->myRigidbody = body;
        scythe->bulletCollider = box;
        scythe->shadow = Part(root, "Shadow", true);
        scythe->bulletEffect = Part(root, "BulletEffect", true);
        scythe->hitEffect = Part(root, "HitEffect", false);
        GameObject* trail = engine::Instantiate(*engine::Resources::LoadPrefab(kTrailPath), root.transform());
        trail->SetActive(false);
        scythe->warningEffect = trail->GetComponent<TrailMaker>();
    });
    // Put together like the scythe, but with a sphere as its trigger, so its reach is the same
    // whichever way the blade is turned.
    engine::RegisterTemplate(kReturnBulletPath, [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.6f;
        sphere->isTrigger = true;
        auto* blade = root.AddComponent<SurvivalBossReturnBullet>();
        blade->myRigidbody = body;
        blade->bulletCollider = sphere;
        blade->shadow = Part(root, "Shadow", true);
        blade->bulletEffect = Part(root, "BulletEffect", true);
        blade->hitEffect = Part(root, "HitEffect", false);
        GameObject* trail = engine::Instantiate(*engine::Resources::LoadPrefab(kTrailPath), root.transform());
        trail->SetActive(false);
        blade->warningEffect = trail->GetComponent<TrailMaker>();
    });
}

// The boss-cleared cut-scene: its timeline plays one shot of kShotLength seconds at each start and hands
// back to the dialogue, so every wait of the dialogue for it ends within that time.
constexpr double kShotLength = 2.0;
// Has to stay below kShotLength: a signal placed after the end of the timeline would not be
// reached, and the dialogue would go on waiting.
constexpr double kHandBack = 1.5;

// Registers the cut-scene and the function its signal calls. The string appears twice, in Register
// and in AddSignal, and the two must match for the hand-back to find its function. One timeline,
// captured by the builder, serves however many copies of the cut-scene are made.
void RegisterCutScene() {
    engine::AnimationEvents::Register<FinalStageManager>("PauseAndOnInputPanel_Survival",
                                                         &FinalStageManager::PauseAndOnInputPanel_Survival);
    auto timeline = std::make_shared<engine::TimelineAsset>("SurvivalBossClear", kShotLength);
    timeline->AddSignal(kHandBack, "PauseAndOnInputPanel_Survival");
    engine::RegisterTemplate(SurvivalSubStoryManager::kBossClearCutScene, [timeline](GameObject& root) {
        auto* manager = root.AddComponent<FinalStageManager>();
        auto* director = root.AddComponent<engine::PlayableDirector>();
        // Runs on unscaled time, so slowing or stopping the game's clock does not lengthen the
        // dialogue's wait.
        director->timeUpdateMode = engine::DirectorUpdateMode::UnscaledGameTime;
        // Looping lets one timeline serve several waits: counted in played time, the signal falls
        // at 1.5 s, 3.5 s, 5.5 s and so on.
        director->SetWrapMode(engine::DirectorWrapMode::Loop);
        director->SetPlayableAsset(timeline);
        manager->playableDirector = director;
        manager->timeLineRodi = Part(root, "TimeLineRodi", true);
    });
}

// A UI node placed at `at` (from its parent's centre) with `size`.
GameObject* Placed(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    // The node is created with a RectTransform in place of a plain transform, so the lookup on the
    // next line finds one.
    GameObject* node = GameObject::Create<engine::RectTransform>(name, parent);
    auto* rect = node->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return node;
}

// A dialogue text at `at` with `size`, read at a phone's size; it takes no taps.
engine::Text* DialogueText(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size,
                           engine::TextAnchor alignment) {
    auto* text = Placed(name, parent, at, size)->AddComponent<engine::Text>();
    text->fontSize = 44;
    text->color = engine::Color::white;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

// The stage's story panel: a background, the touch area over the whole screen with the dialogue box, its
// speaker and line and the next mark, the portraits and the mark over the hero.
void BuildStagePanel(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    auto* story = root.AddComponent<SurvivalSubStoryManager>();
    // The button callbacks keep this reference and test it before use, so a tap that arrives after
    // the story component is gone does nothing.
    engine::Ref<SurvivalSubStoryManager> ref(story);
    GameObject* background =
        Placed("Story Background", root.transform(), Vector2(0.0f, 0.0f), Vector2(1080.0f, 1920.0f));
    story->storyBackgroundImage = background->AddComponent<engine::Image>();
    // Fully transparent at first, so the stage shows through until a background is given a colour.
    story->storyBackgroundImage->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    story->storyBackgroundImage->raycastTarget = false;
    story->roDiGraphic = Part(root, "Rodi", false);
    story->demonGraphic = Part(root, "Demon", false);
    story->bangImage = Part(root, "Bang", false);
    // A touch anywhere leads the lines on: the touch area is unseen but takes the touches.
    GameObject* input =
        Placed("Story Input Panel", root.transform(), Vector2(0.0f, 0.0f), Vector2(1080.0f, 1920.0f));
    input->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto* button = input->AddComponent<engine::Button>();
    button->onClick.AddListener([ref] {
        if (ref) ref->TouchInputPanel();
    });
    // The dialogue box, the texts and the next mark are children of this node, so they show and
    // hide together with the touch area.
    input->SetActive(false);
    story->storyInputPanel = input;
    story->inputButton = button;
    // The dialogue box at the foot of the screen, under the battle's controls' height.
    auto* box = Placed("Dialogue Box", input->transform(), Vector2(0.0f, -600.0f), Vector2(1020.0f, 500.0f))
                    ->AddComponent<engine::Image>();
    // The box spans y from -850 to -350, which leaves 110 units to the screen's lower edge at
    // -960. The name (-450 to -370) and the line (-790 to -470) both fit inside it, so moving the
    // box means moving them too.
    box->color = engine::Color(0.08f, 0.09f, 0.13f, 0.92f);
    // The box and its texts let touches through to the touch area they lie on.
    box->raycastTarget = false;
    story->nameText = DialogueText("Name Text", input->transform(), Vector2(-240.0f, -410.0f),
                                   Vector2(500.0f, 80.0f), engine::TextAnchor::MiddleLeft);
    story->nameText->color = engine::Color(1.0f, 0.85f, 0.45f, 1.0f);
    story->storyText = DialogueText("Story Text", input->transform(), Vector2(0.0f, -630.0f),
                                    Vector2(940.0f, 320.0f), engine::TextAnchor::UpperLeft);
    GameObject* next = Placed("Next", input->transform(), Vector2(440.0f, -800.0f), Vector2(80.0f, 60.0f));
    auto* mark = next->AddComponent<engine::Text>();
    mark->text = "\u25BC";
    mark->fontSize = 40;
    mark->alignment = engine::TextAnchor::MiddleCenter;
    mark->raycastTarget = false;
    // Hidden separately from the panel, so the mark can stay away while the panel is already open.
    next->SetActive(false);
    story->nextButton = next;
    // The panel's skip, which ends the run part at once.
    content::stage::panel::LabelledButton(
        "Skip Button", root.transform(), content::stage::panel::kStorySkipAt,
        content::stage::panel::kStorySkipSize, "UI_Skip",
        [ref] {
            if (ref) ref->SkipReplay();
        },
        true, content::stage::panel::kQuietButtonColour);
}

}  // namespace

// Run once before a survival scene is wired or its boss stage loaded. The boss's events and shots
// are registered ahead of the stage that contains the boss.
void RegisterSurvivalTemplates() {
    RegisterBossEvents();
    RegisterProjectiles();
    RegisterCutScene();
    engine::RegisterTemplate(kEnemyPath, BuildHordeEnemy);
    engine::RegisterTemplate(kExpBallPath, [](GameObject& root) { PickUpBody<SurvivalExpBall>(root, 0.3f); });
    engine::RegisterTemplate(kDropBoxPath, [](GameObject& root) {
        SurvivalDropBox* box = PickUpBody<SurvivalDropBox>(root, 0.6f);
        box->effect = Part(root, "Effect", false);
    });
    // A trigger ball of radius 4, recognised by its tag. Its kinematic body lets it be moved by
    // code while still reporting what it touches.
    engine::RegisterTemplate(kExpRangePath, [](GameObject& root) {
        root.tag = "SurvivalExpRange";
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* range = root.AddComponent<engine::SphereCollider>();
        range->radius = 4.0f;
        range->isTrigger = true;
    });
    // WireSurvivalRun loads this path by the same literal, so the two have to be changed together.
    // The field's StageInfo starts without enemies.
    engine::RegisterTemplate("Survival/Field", [](GameObject& root) {
        root.AddComponent<StageInfo>();
        stage::BuildRoomGeometry(SquareRoom("SurvivalField", kFieldHalf), root);
    });
    // The path comes from the manager's own constant, so the name stays the same on both sides.
    engine::RegisterTemplate(SurvivalGameManager::kBossStagePath, [](GameObject& root) {
        auto* info = root.AddComponent<StageInfo>();
        stage::BuildRoomGeometry(SquareRoom("SurvivalBossStage", kArenaHalf), root);
        GameObject* boss = GameObject::Create("Survival Boss", root.transform());
        boss->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 5.0f));
        BuildBoss(*boss);
        // The boss must be complete before this search, since it collects the statuses found
        // beneath it; `true` includes inactive objects.
        for (EnemyStatus* enemy : boss->GetComponentsInChildren<EnemyStatus>(true)) info->AddEnemy(enemy);
        // Taken from the list and not written as 1, so the count matches the enemies actually
        // added.
        info->livingEnemyCount = static_cast<int32_t>(info->enemyList.size());
    });
    engine::RegisterTemplate(SurvivalGameManager::kStoryPanelPath, BuildStagePanel);
}

// Prepares `game` for a run: prefabs, materials and the field first, then the interface under
// `canvas`. It needs RegisterSurvivalTemplates to have run. Without a canvas the first half still
// takes place, and the interface fields are left as they were.
void WireSurvivalRun(SurvivalGameManager& game, engine::Transform* canvas) {
    game.survivalEnemyPrefab = engine::Resources::LoadPrefab(kEnemyPath);
    game.survivalExpBallPrefab = engine::Resources::LoadPrefab(kExpBallPath);
    game.dropBoxPrefab = engine::Resources::LoadPrefab(kDropBoxPath);
    game.expRangePrefab = engine::Resources::LoadPrefab(kExpRangePath);
    game.trailPrefab = engine::Resources::LoadPrefab(kTrailPath);
    for (size_t t = 0; t < game.enemyMaterials.size(); ++t)
        game.enemyMaterials[t] = std::make_shared<engine::Material>("SurvivalEnemy" + std::to_string(t));
    // The field is placed at the origin straight away, and its StageInfo becomes the run's current
    // stage. If the template is not found, currentStageInfo keeps its old value.
    if (const engine::Prefab* field = engine::Resources::LoadPrefab("Survival/Field")) {
        GameObject* made = engine::Instantiate(*field, Vector3::zero, engine::Quaternion::identity);
        game.currentStageInfo = made->GetComponent<StageInfo>();
    }
    if (!canvas) return;
    // The stage's view (the follow camera), the ultimate's pictures and the health bars, the hero's
    // among them, as every battle arena has.
    content::stage::BuildArenaView(game, canvas, canvas->Find("UIManager"));
    // The run's goods figure counts survival tokens here (the clock pays them): it says so over the
    // figure, in a box tall enough for both lines.
    if (engine::Transform* found = canvas->Find("UIManager")) {
        const UIManager* ui = found->gameObject()->GetComponent<UIManager>();
        if (ui && ui->acquiredUserGoldText) {
            engine::Text* tokens = ui->acquiredUserGoldText.get();
            auto* box = tokens->gameObject()->GetComponent<engine::RectTransform>();
            // Only the height changes; the width is read back so that the layout set elsewhere is
            // kept.
            if (box) box->SetSizeDelta(Vector2(box->sizeDelta().x, 100.0f));
            content::scenes::NameNumber(tokens, "SubStory_2_Token", 26);
        }
    }
    // The story panel opens on the stage's canvas, where it is drawn and takes the touches that lead its
    // lines on: under the manager's own object it would hold the run at its opening, unseen.
    GameObject* storyParent = GameObject::Create<engine::RectTransform>("SubStoryParent", canvas);
    // While this parent is inactive, whatever is placed under it stays hidden, so the game has to
    // activate it to show the story.
    storyParent->SetActive(false);
    game.subStoryParent = storyParent->transform();
    // The run's clock at the top of the screen, between the pause button and the gold.
    game.timerText = DialogueText("Survival Timer", canvas, Vector2(0.0f, 880.0f), Vector2(360.0f, 100.0f),
                                  engine::TextAnchor::MiddleCenter);
    // Overrides the size of 44 that DialogueText gives. Like the dialogue texts, the clock takes
    // no taps.
    game.timerText->fontSize = 56;
    game.timerText->text = "00 : 00";
    GameObject* wave = GameObject::Create("Wave Banner", canvas);
    wave->AddComponent<engine::RectTransform>();
    game.waveAnimator = wave->AddComponent<engine::Animator>();
    wave->SetActive(false);
    GameObject* fade = GameObject::Create("Survival Fade", canvas);
    fade->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    game.fadePanelImage = fade->AddComponent<engine::Image>();
    game.fadePanelImage->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // Inactive as well as transparent: a full-screen image takes touches even when it is unseen,
    // as the story's touch area does, and would cover the controls.
    fade->SetActive(false);
    game.fadePanel = fade;
}

}  // namespace content::survival
