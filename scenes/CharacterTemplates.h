#pragma once
// Character templates: the pieces the seats are copied from, the bosses, and their effects.

#include <string>

#include "content/ContentTypes.h"
#include "core/MatchSetup.h"
#include "platform/Animator.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace mt::scenes {

// Builds piece trees from content records; every piece has the same children and animator.
class CharacterTemplates {
public:
    // The eight particle presets a piece shows, in the order its fields list them.
    static constexpr const char* PARTICLE_PRESETS[8] = {"card-in",    "card-out",   "marble-in",
                                                        "marble-out", "stamina-in", "stamina-out",
                                                        "skip-in",    "dice-in"};

    // A seat's piece of this character, at full stamina of level 0 until the match sets its level.
    static platform::Template Character(const content::CharacterData& data);
    // What the screens around the match read of a seat's character: type, name and levels.
    static SeatCharacter Seat(const content::CharacterData& data);
    // The same for a character of the content, its texts in the player's language (Localized).
    static platform::Template Character(const content::GameContent& content,
                                        const content::CharacterData& data);
    static SeatCharacter Seat(const content::GameContent& content,
                              const content::CharacterData& data);
    // A map's boss: the same kind of piece, its one stamina value on every level.
    static platform::Template Boss(const content::BossData& data, int bossIndex);
    // The text that floats over a piece for a second.
    static platform::Template FloatingText();
    // A one-second particle burst of one preset.
    static platform::Template Particle(const std::string& preset);
    // The piece's animation states, one per trigger, with the cheers falling back to idle.
    static platform::AnimatorGraph PieceAnimatorGraph();
    // Adds an animator of that graph to a piece or a portrait. Its one event, the step's sound,
    // only presents: a headless engine does not advance it.
    static platform::Animator& AddPieceAnimator(platform::Object& o);
    // The colour a particle preset is drawn in.
    static platform::Color ParticleColor(const std::string& preset);
};

}  // namespace mt::scenes
