// The card gallery: every card type in it with its face, the detail view's names, moves and
// owner, the way back; and faces that show whatever seat the last match ended on.

#include <gtest/gtest.h>

#include <string>

#include "art/CardFaces.h"
#include "frontend/UICardGalleryBehaviour.h"
#include "match/PanelBehaviour.h"
#include "platform/Animator.h"
#include "platform/UiImage.h"
#include "scenes/Texts.h"
#include "tests/frontend/FrontendFixture.h"

namespace mt {
namespace {

class CardGalleryTest : public test::FrontendFixture {
protected:
    std::string Picture(const std::string& path) const {
        return Find(path).getComponent<platform::UiImage>()->picture;
    }
    static constexpr const char* kDetail = "Canvas/Card Gallery/CardDetail/Mask/Scroll/";
};

// A match that a computer seat won leaves the input flag false; the gallery is no match and
// shows every face all the same, in its grid and in its detail view.
TEST_F(CardGalleryTest, EveryCardShowsItsFaceEvenAfterAComputerWonTheLastMatch) {
    const auto& types = test::ShippedContent().cards.types;
    for (bool lastMatchLeftInput : {true, false}) {
        SCOPED_TRACE(lastMatchLeftInput ? "input flag left on" : "input flag left off");
        PanelBehaviour::userCanInput() = lastMatchLeftInput;
        Open("cardgallery");
        ASSERT_EQ(h.engine.scene()->findComponent<UICardGalleryBehaviour>()->cardList.size(),
                  types.size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            const std::string button =
                "Canvas/Card Gallery/Cards/Card Button " + std::to_string(i + 1);
            EXPECT_EQ(Picture(button), art::CardFacePicture(types[i].cardType)) << button;
            Tap(button);
            Seconds(0.4);  // past the turn of the card
            auto* face = Find(std::string(kDetail) + "Card UI").getComponent<platform::Animator>();
            EXPECT_EQ(face->getInteger("cardType"), types[i].cardType);
            EXPECT_TRUE(face->getBool("isVisible"));
            EXPECT_EQ(Picture(std::string(kDetail) + "Card UI"),
                      art::CardFacePicture(types[i].cardType));
        }
    }
}

// Both moves are described, and the owner line names the one character who may use an
// exclusive special; a card without a special move shows its own description alone.
TEST_F(CardGalleryTest, TheDetailNamesTheMovesAndWhoseSpecialItIs) {
    const content::GameContent& content = test::ShippedContent();
    Open("cardgallery");
    int exclusives = 0;
    int plain = 0;
    for (std::size_t i = 0; i < content.cards.types.size(); ++i) {
        const content::CardTypeData& type = content.cards.types[i];
        SCOPED_TRACE(type.cardNormalMoveName);
        Tap("Canvas/Card Gallery/Cards/Card Button " + std::to_string(i + 1));
        h.step();
        const std::string desc = TextOf(std::string(kDetail) + "Card Desc");
        const std::string owner = TextOf(std::string(kDetail) + "Card Owner");
        const std::string name = TextOf(std::string(kDetail) + "Card Name");
        EXPECT_NE(name.find(scenes::Words(content, type.cardNormalMoveName)), std::string::npos)
            << name;
        const bool special = type.cardSpecialTargetType != TargetType::None;
        if (!special) {
            ++plain;
            EXPECT_EQ(desc, scenes::Words(content, type.cardDesc));
            continue;
        }
        EXPECT_EQ(desc, scenes::Words(content, type.cardDesc) + "\n\n" +
                            scenes::Words(content, type.cardSpecialDesc[0]));
        EXPECT_NE(name.find(scenes::Words(content, type.cardSpecialMoveName)), std::string::npos)
            << name;
        if (type.exclusiveCharacter >= 0) {
            ++exclusives;
            const std::string who =
                content.characters[std::size_t(type.exclusiveCharacter)].characterName;
            EXPECT_NE(owner.find(who + " only"), std::string::npos) << owner;
        } else {
            EXPECT_EQ(owner.find(" only"), std::string::npos) << owner;
        }
    }
    EXPECT_GT(exclusives, 0);
    EXPECT_GT(plain, 0);
}

TEST_F(CardGalleryTest, BackButtonAndBackKeyReturnToTheMenu) {
    Open("cardgallery");
    TapAndWaitForScene("Canvas/Back Button");
    EXPECT_EQ(SceneName(), "menuscreen");
    Open("cardgallery");
    h.back();
    h.step(2);
    EXPECT_EQ(SceneName(), "menuscreen");
}

}  // namespace
}  // namespace mt
