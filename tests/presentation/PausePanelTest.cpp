// The pause panel: it holds the match clock at 0 over the rush control, resumes at the chosen
// speed, flips the audio settings, links to the store and leaves for the menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ChildNames.h"
#include "match/GameplaySpeedController.h"
#include "platform/AudioSource.h"
#include "platform/Phone.h"
#include "platform/UiText.h"
#include "presentation/GameplayAISpeedController.h"
#include "presentation/PanelPauseBehaviour.h"
#include "progression/AudioManagerBehaviour.h"
#include "progression/ProfileData.h"
#include "tests/presentation/PresentationFixtures.h"

namespace mt::test {
namespace {

// Remembers the addresses it is asked to open.
class RecordingPhone : public platform::Phone {
public:
    void vibrate() override {}
    bool openUrl(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    void quit() override {}
    bool quitRequested() const override { return false; }
    std::vector<std::string> opened;
};

// A match with the speed controls on its root and a pause panel, switched off, under the screen.
struct PauseFixture {
    PanelPauseBehaviour* pause = nullptr;
    MatchFixture f;

    explicit PauseFixture(bool zeroTimeScale = true)
        : f({false, true, true, true}, false, {},
            [this, zeroTimeScale](platform::Scene& scene, platform::Object& canvas) {
                platform::Object& root = *scene.find("Gameplay");
                root.addComponent<GameplaySpeedController>();
                root.addComponent<GameplayAISpeedController>();
                platform::Object& audio = scene.root().createChild("Audio");
                audio.addComponent<platform::AudioSource>();
                audio.addComponent<AudioManagerBehaviour>();
                platform::Object& panel = canvas.createChild("Pause Panel");
                panel.addComponent<platform::Animator>();
                pause = &panel.addComponent<PanelPauseBehaviour>();
                pause->isZeroTimeScale = zeroTimeScale;
                panel.setActive(false);
            }) {}
};

TEST(PausePanel, HoldsTheClockOverTheRushControlAndResumesAtTheChosenSpeed) {
    for (int seat : {0, 1}) {  // a human turn (chosen speed) and a rushed computer turn
        PauseFixture p;
        GameplaySpeedController::gameSpeed() = 3;  // the player's chosen speed
        p.f.seats->currentPlayer = seat;
        p.f.h.press({640, 400});  // held: a computer turn is rushed
        p.f.h.step();
        ASSERT_EQ(p.f.h.engine.timeScale(), seat == 0 ? 3.0f : 6.0f);
        p.pause->object().setActive(true);
        p.f.h.step(3);
        EXPECT_EQ(p.f.h.engine.timeScale(), 0.0f) << seat;
        const double frozen = p.f.h.engine.time().time;
        p.f.h.step(5);
        EXPECT_EQ(p.f.h.engine.time().time, frozen) << seat;
        p.f.h.release({640, 400});
        p.f.h.back();
        p.f.h.step();
        EXPECT_FALSE(p.pause->object().activeSelf());
        EXPECT_EQ(p.f.h.engine.timeScale(), 3.0f) << seat;
    }
}

// Nothing rushes while the match stands, so the rush control's hint ("Hold to Rush") is not
// left over the pause panel's buttons; it is back once the match goes on.
TEST(PausePanel, TheRushHintGivesWayWhileTheMatchIsPaused) {
    PauseFixture p;
    p.f.screen->_rushPanelTemplate = [] {
        auto o = std::make_unique<platform::Object>("Rush Panel");
        o->createChild(names::rush::kBackPlate)
            .createChild("Text")
            .addComponent<platform::UiText>();
        return o;
    };
    p.f.seats->currentPlayer = 1;  // a computer's turn, which may be rushed
    auto hint = [&p] { return p.f.h.find("Canvas/Rush Panel") != nullptr; };
    p.f.h.step(2);
    ASSERT_TRUE(hint());
    p.pause->object().setActive(true);
    p.f.h.step(2);
    EXPECT_FALSE(hint());
    p.f.h.back();
    p.f.h.step(2);
    EXPECT_TRUE(hint());
}

TEST(PausePanel, WithoutTheZeroSettingTheClockRuns) {
    PauseFixture p(false);
    GameplaySpeedController::gameSpeed() = 2;
    p.pause->object().setActive(true);
    p.f.h.step(3);
    EXPECT_EQ(p.f.h.engine.timeScale(), 2.0f);
}

TEST(PausePanel, TogglesShowTheAudioSettings) {
    PauseFixture p;
    p.pause->object().setActive(true);
    auto* animator = p.pause->object().getComponent<platform::Animator>();
    p.f.h.step();
    EXPECT_TRUE(animator->getBool("musicIsMute"));  // true while the music plays
    EXPECT_TRUE(animator->getBool("sfxIsMute"));
    p.pause->MuteMusicButton();
    p.f.h.step();
    EXPECT_EQ(profile().settings_music, AudioManagerBehaviour::MIN_VOLUME_IN_FLOAT);
    EXPECT_FALSE(animator->getBool("musicIsMute"));
    EXPECT_TRUE(animator->getBool("sfxIsMute"));
    p.pause->MuteSFXButton();
    p.f.h.step();
    EXPECT_FALSE(animator->getBool("sfxIsMute"));
}

TEST(PausePanel, OpensTheGamePageAndQuitsToTheMenuWithTheClockRunning) {
    PauseFixture p;
    auto phone = std::make_unique<RecordingPhone>();
    RecordingPhone& calls = *phone;
    p.f.h.engine.setPhone(std::move(phone));
    p.f.h.engine.registerScene("menuscreen",
                               [](platform::Scene& s) { s.root().createChild("Menu"); });
    p.pause->object().setActive(true);
    p.f.h.step();
    p.pause->RateButton();
    ASSERT_EQ(calls.opened.size(), 1u);
    EXPECT_EQ(calls.opened[0], p.pause->gamePageUrl);
    EXPECT_EQ(p.pause->gamePageUrl.rfind("https://", 0), 0u);
    p.pause->QuitGameplayButton();
    p.f.h.step();
    ASSERT_NE(p.f.h.engine.scene(), nullptr);
    EXPECT_EQ(p.f.h.engine.scene()->name(), "menuscreen");
    EXPECT_EQ(p.f.h.engine.timeScale(), 1.0f);
}

}  // namespace
}  // namespace mt::test
