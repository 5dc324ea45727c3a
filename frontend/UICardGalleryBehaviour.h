#pragma once
// The card gallery: every card type of the game, one at a time in a detail view with its face,
// its names, what both of its moves do and whose character alone may use its special move.

#include <string>
#include <vector>

#include "platform/Component.h"

namespace mt::platform {
class Object;
}

namespace mt {

class CardBehaviour;

class UICardGalleryBehaviour : public platform::Component {
public:
    // The child "CardDetail".
    platform::Object* _cardDetail = nullptr;
    // "Mask/Scroll/Card UI" of the detail: the face, by its animator's "cardType".
    platform::Object* _cardDetail_cardUI = nullptr;
    // "Mask/Scroll/Card Desc" of the detail.
    platform::Object* _cardDetail_cardDescText = nullptr;
    // "Mask/Scroll/Card Name" and "Mask/Scroll/Card Owner" of the detail.
    platform::Object* _cardDetail_cardNameText = nullptr;
    platform::Object* _cardDetail_cardOwnerText = nullptr;
    // The cards shown, in the order of the gallery's buttons.
    std::vector<CardBehaviour*> cardList;
    // The card in the detail view; -1 before the first is chosen.
    int shownCard = -1;
    // Whose special move a card has: one character's ("{name}"), anyone's, or none.
    std::string onlyForStr = "Special move: {name} only";
    std::string anyoneStr = "Special move: anyone";
    std::string noSpecialStr = "No special move";

    // Finds the detail view's children.
    void onCreate() override;
    // Opens on the first card.
    void onStart() override;
    // The back key leaves for the menu.
    void onUpdate() override;

    // A card button: that card of the list in the detail view. Faces always show here: the
    // gallery is outside any match, whatever seat the last match ended on.
    void ShowCardDetail(int cardId);
    // Back to the menu.
    void BackToMenu();
    MT_OPERATION(UICardGalleryBehaviour, BackToMenu);
};

}  // namespace mt
