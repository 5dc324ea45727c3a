#pragma once
// The card panels of the match screen and the card pop-up: layout, pictures and the binding of
// their buttons to the panels' operations.

#include "content/ContentTypes.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt::scenes {

// A card place: a face picture chosen by its animator's "cardType" and "isVisible".
platform::Object& CardFace(platform::Object& parent, const std::string& name, platform::Vec2 anchor,
                           platform::Vec2 pos, platform::Vec2 size);

// The pop-up of a card drawn or used.
platform::Template ShowCardTemplate();

// The hand, the card detail view, the roll, pause, speed and deck buttons.
void BuildUseCardPanel(platform::Object& canvas, const content::GameContent& content);
// One button per seat for a card aimed at one player.
void BuildSelectTargetPanel(platform::Object& canvas, const content::GameContent& content);
// A full hand and the new card.
void BuildChooseCardPanel(platform::Object& canvas, const content::GameContent& content);
// How many cards of each type are left; opened from the use-card panel's deck button.
void BuildDeckDetailPanel(platform::Object& canvas, const content::GameContent& words);
// The deck and the grave beside the board, where drawn cards come from and used ones go.
void BuildCardTable(platform::Object& canvas, const content::GameContent& content);
// Tells the card table where each seat's hand is drawn, once the seat cards exist.
void LinkCardTable(platform::Object& canvas);

}  // namespace mt::scenes
