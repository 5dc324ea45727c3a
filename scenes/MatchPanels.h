#pragma once
// The panels of the match screen, one builder each, and the parts several of them share. The
// card panels are in CardPanels.h.

#include <string>

#include "content/ContentTypes.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

// A text that pops up in the middle of the screen and removes itself.
platform::Template EffectTextTemplate(int size, std::string text = "",
                                      platform::Color color = look::kWhite);
// A panel: anchored at the bottom, hidden until its phase asks for it.
platform::Object& Panel(platform::Object& canvas, const std::string& name, platform::Vec2 size);
// A portrait: the character's picture, chosen by the animator's "characterType".
platform::Object& Portrait(platform::Object& parent, const std::string& name, platform::Vec2 anchor,
                           platform::Vec2 pos, float size);

// The meter, the dice and the roll button.
void BuildRollDicePanel(platform::Object& canvas, const content::GameContent& content);
// The pause panel with its toggles and the question before leaving.
void BuildPausePanel(platform::Object& canvas, const content::GameContent& content);
// The four seat cards along the top, and the highlight that glides to the current seat.
void BuildHud(platform::Object& canvas);
// The duel: an opening frame with both fighters, then the question and the answer buttons.
void BuildBattlePanel(platform::Object& canvas, const content::GameContent& content);
// The card that hands the device to the next person: whose turn, their character, Ready.
void BuildHandOffCard(platform::Object& canvas, const content::GameContent& content);
// The end of the match: the winner, then the four places.
void BuildWinPanel(platform::Object& canvas, const content::GameContent& content);

}  // namespace mt::scenes
