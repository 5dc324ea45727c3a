/*
 * Makes the recipes for seat pieces, bosses, floating texts and particle bursts. Each template is
 * a lambda that holds its data by value, so it can run later and repeatedly, and every run builds
 * a fresh object tree. Characters and bosses share BuildPiece, which lays out the children,
 * animator and effects, then hands back the CharacterBehaviour for the caller to fill with stats.
 * The piece animator is fed by one table of triggers and states.
 */
#include "scenes/CharacterTemplates.h"

#include <memory>

#include "board/CharacterBehaviour.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/Particles.h"
#include "platform/RigidBody.h"
#include "platform/Sprite.h"
#include "platform/UiText.h"
#include "scenes/FloatingTextMotion.h"
#include "scenes/PieceMotion.h"
#include "scenes/SeatNameTag.h"
#include "scenes/Texts.h"

namespace mt::scenes {

namespace {

using platform::AnimatorCondition;
using platform::Object;

// A piece is about one tile wide and stands on its slot with its feet.
constexpr platform::Vec2 kPieceSize{0.75f, 0.75f};
constexpr platform::Vec2 kBossSize{1.4f, 1.4f};
// Height of the name above the feet of a normal piece: 0.95 is 0.20 above the 0.75 body.
constexpr float kNameTagHeight = 0.95f;
// Labels over the pieces are in hundredths of a world unit; the badge sits with the name, over
// every piece and decoration.
constexpr int kNameTagFontSize = 26;
constexpr int kFloatingTextFontSize = 36;
constexpr platform::Vec2 kSeatBadgeSize{0.3f, 0.3f};
constexpr int kSeatBadgeSortingOrder = 1000000;

// What differs to the eye between a character and a boss; everything else in the tree is built the
// same way.
struct PieceLook {
    std::string name;
    std::string picture;
    platform::Vec2 size;
};

// The out pointer refers to a component owned by the returned piece. It stays good while the piece
// lives, because returning the unique_ptr moves only the handle and not the object.
std::unique_ptr<Object> BuildPiece(const PieceLook& look, CharacterBehaviour*& out) {
    auto piece = std::make_unique<Object>(look.name);
    CharacterTemplates::AddPieceAnimator(*piece);
    piece->addComponent<platform::RigidBody>();
    piece->addComponent<platform::AudioSource>();
    CharacterBehaviour& character = piece->addComponent<CharacterBehaviour>();
    piece->addComponent<PieceMotion>();

    Object& sprites = piece->createChild("Sprites");
    auto& body = sprites.createChild("Body").addComponent<platform::Sprite>();
    body.picture = look.picture;
    body.size = look.size;
    // The pivot is the middle of the bottom edge, so a larger body grows upward and its feet stay
    // on the slot.
    body.pivot = {0.5f, 0.0f};
    piece->createChild("Cards");
    piece->createChild("States");
    Object& canvas = piece->createChild("Player Canvas");
    // Keeps the same gap over any body: a character gets 0.75 + 0.95 - 0.75 = 0.95 and a boss 1.4
    // + 0.95 - 0.75 = 1.60, each 0.20 above the head.
    canvas.localPosition = {0.0f, look.size.y + kNameTagHeight - kPieceSize.y, 0.0f};
    // The name stays the first child: the piece writes its text there.
    auto& tag = canvas.createChild("Name Tag").addComponent<platform::UiText>();
    tag.fontSize = kNameTagFontSize;
    tag.wrap = false;
    auto& badge = canvas.createChild("Seat Badge").addComponent<platform::Sprite>();
    badge.size = kSeatBadgeSize;
    badge.sortingOrder = kSeatBadgeSortingOrder;
    // Fully transparent at first, so a new piece shows no badge until its colour is set.
    badge.color.a = 0;
    canvas.addComponent<SeatNameTag>();

    character._floatingTextTemplate = CharacterTemplates::FloatingText();
    // The order must match PARTICLE_PRESETS entry by entry: index 2 pairs _marbleInParticle with
    // "marble-in". All fields have the same type, so a swapped pair would still compile and show
    // the wrong burst.
    platform::Template* particles[8] = {
        &character._cardInParticle,    &character._cardOutParticle,
        &character._marbleInParticle,  &character._marbleOutParticle,
        &character._staminaInParticle, &character._staminaOutParticle,
        &character._skipInParticle,    &character._diceInParticle};
    for (int i = 0; i < 8; ++i)
        *particles[i] = CharacterTemplates::Particle(CharacterTemplates::PARTICLE_PRESETS[i]);
    out = &character;
    return piece;
}

}  // namespace

// The picture key is built from the type number, so type 3 is drawn with "character.3".
platform::Template CharacterTemplates::Character(const content::CharacterData& data) {
    return [data] {
        CharacterBehaviour* character = nullptr;
        auto piece = BuildPiece(
            {data.characterName, "character." + std::to_string(data.characterType), kPieceSize},
            character);
        character->characterType = data.characterType;
        character->characterName = data.characterName;
        character->storyDesc = data.storyDesc;
        character->initialPoint = data.initialPoint;
        for (std::size_t i = 0; i < character->characterLevels.size(); ++i) {
            character->characterLevels[i] = data.characterLevels[i];
        }
        // Has to follow the copying of the levels, so that level 0 is applied with this record's
        // numbers and not with the defaults.
        character->ChangeCharacterLevel(0);
        // No transition in PieceAnimatorGraph tests this number; it is only carried on the
        // animator. Boss pieces don't set it.
        piece->getComponent<platform::Animator>()->setInteger("characterType", data.characterType);
        return piece;
    };
}

SeatCharacter CharacterTemplates::Seat(const content::CharacterData& data) {
    return SeatCharacter{data.characterType, data.characterName, data.characterLevels};
}

// The texts are translated here, when the template is made, and not when it runs. After a change
// of language the template has to be made again.
platform::Template CharacterTemplates::Character(const content::GameContent& content,
                                                 const content::CharacterData& data) {
    return Character(Localized(content, data));
}

SeatCharacter CharacterTemplates::Seat(const content::GameContent& content,
                                       const content::CharacterData& data) {
    return Seat(Localized(content, data));
}

// The index serves only to choose the picture, so index 2 gives "boss.2". Character type and
// starting points keep the defaults of CharacterBehaviour.
platform::Template CharacterTemplates::Boss(const content::BossData& data, int bossIndex) {
    return [data, bossIndex] {
        CharacterBehaviour* character = nullptr;
        auto piece = BuildPiece(
            {data.characterName, "boss." + std::to_string(bossIndex), kBossSize}, character);
        character->characterName = data.characterName;
        character->storyDesc = data.storyDesc;
        // With the same maximum on every level, a change of level leaves a boss's stamina limit as
        // it was.
        for (CharacterLevel& level : character->characterLevels) level.maxHP = data.maxHP;
        character->ChangeCharacterLevel(0);
        return piece;
    };
}

platform::Template CharacterTemplates::FloatingText() {
    return [] {
        auto text = std::make_unique<Object>("Floating Text");
        text->localPosition = {0.0f, 0.35f, 0.0f};
        auto& label = text->addComponent<platform::UiText>();
        label.fontSize = kFloatingTextFontSize;
        label.color = {255, 236, 120, 255};
        label.wrap = false;
        // One second of rise-and-fade for the drawing side to follow.
        platform::AnimatorGraph rise;
        rise.states = {{"Rise", 1.0f, false, {}}};
        text->addComponent<platform::Animator>().setGraph(rise);
        text->addComponent<FloatingTextMotion>();
        return text;
    };
}

// The card and marble presets are matched by prefix, so their in and out bursts share a colour.
// Stamina is matched in full because gain is green and loss is red. An unknown preset is drawn
// white.
platform::Color CharacterTemplates::ParticleColor(const std::string& preset) {
    if (preset.rfind("card", 0) == 0) return {120, 190, 255, 255};
    if (preset.rfind("marble", 0) == 0) return {255, 214, 90, 255};
    if (preset == "stamina-in") return {120, 230, 120, 255};
    if (preset == "stamina-out") return {240, 90, 80, 255};
    if (preset == "skip-in") return {180, 150, 230, 255};
    if (preset == "dice-in") return {255, 160, 60, 255};
    return {255, 255, 255, 255};
}

platform::Template CharacterTemplates::Particle(const std::string& preset) {
    return [preset] {
        auto burst = std::make_unique<Object>("Particles " + preset);
        // Half the height of a normal piece, 0.375 above the feet. Bosses use the same offset
        // despite their taller body.
        burst->localPosition = {0.0f, kPieceSize.y * 0.5f, 0.0f};
        auto& particles = burst->addComponent<platform::Particles>();
        particles.preset = preset;
        particles.color = ParticleColor(preset);
        particles.duration = 1.0;
        return burst;
    };
}

// Each object gets its own animator, while the plan behind it is shared and const. Anything that
// differs between pieces must therefore be set on the animator, never in the graph.
platform::Animator& CharacterTemplates::AddPieceAnimator(platform::Object& o) {
    auto& animator = o.addComponent<platform::Animator>();
    // Every piece, portrait and figure animates by the same graph, made once for the program.
    static const std::shared_ptr<const platform::AnimatorPlan> kPlan =
        platform::Animator::Plan(PieceAnimatorGraph());
    animator.setGraph(kPlan);
    animator.eventsOnlyPresent();
    return animator;
}

// Each table row yields one state and two transitions, one from the state to itself and one from
// elsewhere. The eight rows and the two fallbacks at the end make 18 transitions. A new reaction
// needs a row here, and also a fallback if it should end by itself.
platform::AnimatorGraph CharacterTemplates::PieceAnimatorGraph() {
    struct Entry {
        const char* trigger;
        const char* state;
        float length;
        bool loop;
        platform::AnyOperation endEvent;
    };
    // "idle" comes first: when a reset and a reaction land in one frame, the reaction follows next.
    const Entry entries[] = {
        {"idle", "Idle", 1.0f, true, {}},
        {"run", "Run", 0.4f, true, CharacterBehaviour::kPlayStepSound},
        {"ladder", "Ladder", 0.6f, true, {}},
        {"snake", "Snake", 0.6f, true, {}},
        {"win", "Win", 1.0f, true, {}},
        {"lose", "Lose", 1.0f, true, {}},
        {"positive", "Positive", 0.8f, false, {}},
        {"negative", "Negative", 0.8f, false, {}},
    };
    platform::AnimatorGraph graph;
    for (const Entry& e : entries) {
        graph.states.push_back({e.state, e.length, e.loop, e.endEvent});
        // The same trigger again restarts the state and is used up, so it never fires late.
        graph.transitions.push_back(
            {e.state, e.state, {{e.trigger, AnimatorCondition::Op::Trigger}}, false});
        // The empty source name stands for whatever state is current, so "run" leads to Run from
        // Idle as well as from Snake.
        graph.transitions.push_back(
            {"", e.state, {{e.trigger, AnimatorCondition::Op::Trigger}}, false});
    }
    // These two have no condition and wait for the state to finish, so a cheer returns to Idle
    // after its 0.8 seconds. Win and Lose loop and have no such way back; they hold until another
    // trigger arrives.
    graph.transitions.push_back({"Positive", "Idle", {}, true});
    graph.transitions.push_back({"Negative", "Idle", {}, true});
    return graph;
}

}  // namespace mt::scenes
