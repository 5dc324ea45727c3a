// The pause panel of the match screen and its toggles.

#include <functional>
#include <utility>

#include "frontend/SpriteToggler.h"
#include "platform/Animator.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "presentation/PanelPauseBehaviour.h"
#include "progression/AudioManagerBehaviour.h"
#include "scenes/MatchPanels.h"
#include "scenes/MatchRecordButtons.h"
#include "scenes/Texts.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;
using platform::UiRect;
using platform::Vec2;

namespace {

// Switches an object off whenever its own object is switched on: a panel that opens fresh.
class HideOnActivate : public platform::Component {
public:
    Object* target = nullptr;
    void onActivate() override {
        if (target) target->setActive(false);
    }
};

// Shows a toggle's state on its icon and caption; worked out after every frame's updates and
// when it opens, so the first frame drawn is already right.
class ToggleLook : public platform::Component {
public:
    std::function<bool()> isOn;
    SpriteToggler* icon = nullptr;
    platform::UiText* caption = nullptr;
    // The caption while the thing is on, and while it is off.
    std::string onCaption, offCaption;
    ToggleLook() { onlyFeedsDrawing(); }
    void onActivate() override { apply(); }
    void onLateUpdate() override { apply(); }

private:
    void apply() {
        if (!isOn || !icon || !caption) return;
        const bool on = isOn();
        if (shown_ == int(on)) return;
        shown_ = int(on);
        icon->SetWrapIndex(on ? 0 : 1);
        caption->text = on ? onCaption : offCaption;
    }
    int shown_ = -1;
};

// A toggle of the pause panel: its picture and caption say whether the thing is on.
void PauseToggle(Object& button, std::function<bool()> isOn, const std::string& label,
                 const std::string& onIcon, const std::string& offIcon,
                 const content::GameContent& content) {
    auto& text = *button.findChild("Text");
    text.getComponent<UiRect>()->stretch(76, 0, 36, 0);  // clear of the key badge
    auto& icon = Child(button, "Icon");
    Rect(icon, {0, 0.5f}, {0.5f, 0.5f}, {44, 0}, {50, 50});
    Image(icon, onIcon);
    auto& toggler = icon.addComponent<SpriteToggler>();
    toggler.sprites = {onIcon, offIcon};
    auto& look = icon.addComponent<ToggleLook>();
    look.isOn = std::move(isOn);
    look.icon = &toggler;
    look.caption = text.getComponent<platform::UiText>();
    look.onCaption = Tr(content, "settings.on", {{"name", label}});
    look.offCaption = Tr(content, "settings.off", {{"name", label}});
}

}  // namespace

void BuildPausePanel(Object& canvas, const content::GameContent& content) {
    Object& p = Child(canvas, "Pause Panel");
    p.addComponent<UiRect>().stretch();
    Image(p, "", platform::Color{20, 20, 30, 170}).blocksPointer = true;
    p.addComponent<platform::Animator>();
    auto& pause = p.addComponent<PanelPauseBehaviour>();
    pause.isZeroTimeScale = true;
    // One plate under the title and every button, so the panel reads as one and nothing of the
    // screen behind (a duel's answer clock, the same width as the buttons) shows between them.
    auto& under = Child(p, "Plate");
    Rect(under, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 160}, {760, 556});
    Image(under, "ui.panel", look::kPanel);
    auto& title = Child(p, "Title");
    Rect(title, {0.5f, 0.3f}, {0.5f, 0.5f}, {0, 0}, {600, 80});
    Text(title, Tr(content, "match.paused"), look::kTitleSize);
    struct B {
        const char* name;
        std::string label;
        float y;
        std::function<void()> op;
        char key;
    };
    auto* owner = &pause;
    const B buttons[] = {{"Resume Button", Tr(content, "match.resume"), 0.45f,
                          [owner] { owner->ExitPausePanelButton(); }, 'p'},
                         {"Music Button", Tr(content, "settings.music"), 0.57f,
                          [owner] { owner->MuteMusicButton(); }, 'm'},
                         {"SFX Button", Tr(content, "settings.sound"), 0.69f,
                          [owner] { owner->MuteSFXButton(); }, 's'},
                         {"Quit Button", Tr(content, "menu.quit"), 0.81f, nullptr, 'q'}};
    // The record and the game's page side by side at the bottom.
    AddExportRecord(p, {0.5f - 170.0f / 1280.0f, 0.925f}, {0.5f, 0.19f});
    // The captions keep clear of their key's badge in the corner, at any text size.
    KeyHint(Button(p, "Game Page Button", Tr(content, "match.game_page"),
                   {0.5f + 170.0f / 1280.0f, 0.925f}, {0, 0}, {320, 60},
                   [owner] { owner->RateButton(); }),
            'g')
        .findChild("Text")
        ->getComponent<UiRect>()
        ->stretch(36, 2, 36, 2);
    for (const B& b : buttons) {
        auto& o = Child(p, b.name);
        Rect(o, {0.5f, b.y}, {0.5f, 0.5f}, {0, 0}, {320, 70});
        Image(o, "ui.button", look::kButton);
        o.addComponent<platform::UiButton>().onClick = b.op;
        auto& label = Child(o, "Text");
        label.addComponent<UiRect>().stretch(36, 4, 36, 4);
        Text(label, b.label, look::kBodySize);
        KeyHint(o, b.key);
    }
    // The audio manager's "is mute" answers are true while the thing is on.
    PauseToggle(
        *p.findChild("Music Button"),
        [owner] { return owner->_audioManager && owner->_audioManager->GetMusicIsMute(); },
        Tr(content, "settings.music"), "icon.music", "icon.music.off", content);
    PauseToggle(
        *p.findChild("SFX Button"),
        [owner] { return owner->_audioManager && owner->_audioManager->GetSFXIsMute(); },
        Tr(content, "settings.sound"), "icon.sound", "icon.sound.off", content);

    // Quitting throws the match away, so it is asked once more on a plate over the buttons.
    Object& confirm = Child(p, "Quit Confirm");
    confirm.addComponent<UiRect>().stretch();
    Image(confirm, "", platform::Color{20, 20, 30, 120}).blocksPointer = true;
    Object& plate = Child(confirm, "Plate");
    Rect(plate, {0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {620, 250});
    Image(plate, "ui.panel", look::kPanel).blocksPointer = true;
    auto& ask = Child(plate, "Text");
    Rect(ask, {0.5f, 0}, {0.5f, 0.5f}, {0, 66}, {580, 80});
    InkText(ask, Tr(content, "match.leave_question"), look::kBodySize);
    Object* confirmObject = &confirm;
    KeyHint(Button(plate, "Stay Button", Tr(content, "match.stay"), {0.5f, 1}, {-140, -64},
                   {220, 76}, [confirmObject] { confirmObject->setActive(false); }),
            'n');
    KeyHint(Button(plate, "Leave Button", Tr(content, "match.leave"), {0.5f, 1}, {140, -64},
                   {220, 76}, [owner] { owner->QuitGameplayButton(); }),
            'y')
        .getComponent<platform::UiImage>()
        ->color = platform::Color{236, 120, 96, 255};
    confirm.setActive(false);
    p.findChild("Quit Button")->getComponent<platform::UiButton>()->onClick = [confirmObject] {
        confirmObject->setActive(true);
    };
    // Every opening of the panel starts without the question.
    p.addComponent<HideOnActivate>().target = confirmObject;
    p.setActive(false);
}

}  // namespace mt::scenes
