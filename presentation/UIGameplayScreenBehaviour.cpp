/*
 * Finds the phase panels once at creation and afterwards switches their objects on and off by enum
 * value. The pop-ups share one path: write a log line, stop there when the template is unset or
 * the run has no window, otherwise instantiate a copy under the screen's object, fill in its texts
 * and animator parameters, and hand it to the engine for delayed destruction. The rush hint is
 * different: it is kept in rushPanel between calls and brought in line with canRush on each of
 * them. onCreate has to come before any panel call, because a panel still null is passed over
 * silently.
 */
#include "presentation/UIGameplayScreenBehaviour.h"

#include <memory>
#include <string>

#include "battle/PanelBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "cards/PanelChooseCardBehaviour.h"
#include "cards/PanelSelectTargetBehaviour.h"
#include "cards/PanelUseCardBehaviour.h"
#include "core/ChildNames.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PanelPlayerHUDBehaviour.h"
#include "match/PanelWinBehaviour.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiAccess.h"
#include "platform/UiText.h"
#include "presentation/PanelRollDiceBehaviour.h"

namespace mt {

namespace {

// The first T at or below `root` in tree order. The scene's index of components by class holds
// them in that order, so this looks at the Ts only, not at every component of the screen.
template <class T>
T* FirstBelow(const platform::Scene& scene, const platform::Object& root) {
    for (T* c : scene.findComponents<T>()) {
        // The climb starts at the component's own object, so a T sitting on the root itself
        // matches too. A T elsewhere in the scene runs out of parents and is skipped.
        for (const platform::Object* o = &c->object(); o; o = o->parent()) {
            if (o == &root) return c;
        }
    }
    return nullptr;
}

// Log lines stay one line long.
std::string OneLine(std::string s) {
    for (char& c : s) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return s;
}

// A pop-up title as the log prints it: the size tags left out, its lines joined by " / ".
std::string PlainLine(const std::string& s) {
    std::string out;
    bool inTag = false;
    for (char c : s) {
        // The opening bracket sets the flag before the output test and the closing one clears it
        // after, so both brackets are dropped with the tag. "<b>Fire</b>\nBall" becomes "Fire /
        // Ball"; a '<' that is not closed swallows the rest of the title.
        if (c == '<') inTag = true;
        if (!inTag) {
            if (c == '\n') {
                out += " / ";
            } else if (c != '\r') {
                out += c;
            }
        }
        if (c == '>') inTag = false;
    }
    return out;
}

using platform::SetText;
using platform::TextOf;

}  // namespace

void UIGameplayScreenBehaviour::onCreate() {
    const platform::Object& root = object();
    const platform::Scene& s = scene();
    _selectTarget = FirstBelow<PanelSelectTargetBehaviour>(s, root);
    _useCard = FirstBelow<PanelUseCardBehaviour>(s, root);
    _rollDice = FirstBelow<PanelRollDiceBehaviour>(s, root);
    _battle = FirstBelow<PanelBattleBehaviour>(s, root);
    _chooseCard = FirstBelow<PanelChooseCardBehaviour>(s, root);
    _win = FirstBelow<PanelWinBehaviour>(s, root);
    // PanelObject has no case for the HUD, which is what keeps it out of the switching below.
    _playerHUD = FirstBelow<PanelPlayerHUDBehaviour>(s, root);
}

platform::Object* UIGameplayScreenBehaviour::PanelObject(GameplayPanel panel) const {
    const platform::Component* c = nullptr;
    switch (panel) {
        case GameplayPanel::SelectTargetPanel:
            c = _selectTarget;
            break;
        case GameplayPanel::UseCardPanel:
            c = _useCard;
            break;
        case GameplayPanel::RollDicePanel:
            c = _rollDice;
            break;
        case GameplayPanel::BattlePanel:
            c = _battle;
            break;
        case GameplayPanel::ChooseCardPanel:
            c = _chooseCard;
            break;
        case GameplayPanel::WinPanel:
            c = _win;
            break;
        // NoPanel lands here and yields null, the same answer as a panel the scene lacks, so
        // callers need one check for both.
        default:
            break;
    }
    return c ? &c->object() : nullptr;
}

// Leaves _currentPanel as it was: after this call alone it still names the last panel asked for.
void UIGameplayScreenBehaviour::DiactivatePanel() {
    for (GameplayPanel p : {GameplayPanel::SelectTargetPanel, GameplayPanel::UseCardPanel,
                            GameplayPanel::RollDicePanel, GameplayPanel::BattlePanel,
                            GameplayPanel::ChooseCardPanel, GameplayPanel::WinPanel}) {
        if (platform::Object* o = PanelObject(p)) o->setActive(false);
    }
}

void UIGameplayScreenBehaviour::ActivatePanel(GameplayPanel panel) {
    _currentPanel = panel;
    if (platform::Object* o = PanelObject(panel)) o->setActive(true);
}

// Switching off comes first, since the other order would hide the new panel again. Asking for the
// panel already showing switches it off and back on.
void UIGameplayScreenBehaviour::ChangePanel(GameplayPanel panel) {
    DiactivatePanel();
    ActivatePanel(panel);
}

// The pop-ups are only there to be seen: the game waits their delays whether they are made or
// not, so a run without a window writes the match log and makes none.
void UIGameplayScreenBehaviour::ShowCardPopup(int cardType, int characterType, bool isVisible,
                                              bool isUseSpecial, bool ownSpecial,
                                              const std::string& titleStr) {
    // Card type 4 with the title "A\nB" and ownSpecial set is logged as "card 4 A / B
    // (exclusive)".
    MatchLog::Write("card " + std::to_string(cardType) + " " + PlainLine(titleStr) +
                    (ownSpecial ? " (exclusive)" : ""));
    if (!_showCardTemplate || engine().headless()) return;
    platform::Object& copy = scene().instantiate(_showCardTemplate, &object());
    auto* root = copy.getComponent<platform::Animator>();
    if (root) root->setBool("isUseSpecial", isUseSpecial);
    if (platform::Object* cardUI = copy.findChild("Card UI")) {
        if (auto* a = cardUI->getComponent<platform::Animator>()) {
            a->setInteger("cardType", cardType);
            a->setBool("isVisible", isVisible);
        }
    }
    SetText(copy.findChild("Title Text"), titleStr);
    // The exclusive delay replaces this one and is not added to it: by default the copy lives 5
    // seconds instead of 1.
    double life = showCardDelay;
    if (ownSpecial) {
        if (platform::Object* playerUI = copy.findChild("Player UI")) {
            if (auto* a = playerUI->getComponent<platform::Animator>()) {
                a->setInteger("characterType", characterType);
                a->setTrigger("win");
            }
        }
        if (root) root->setBool("isExclusive", true);
        life = showCardExclusiveDelay;
    }
    engine().destroy(copy, life);
}

void UIGameplayScreenBehaviour::ShowNotification(const std::string& title,
                                                 const std::string& desc) {
    MatchLog::Write("notify " + OneLine(title) + ": " + OneLine(desc));
    if (!_notificationTemplate || engine().headless()) return;
    platform::Object& copy = scene().instantiate(_notificationTemplate, &object());
    // The texts are looked up below the copy's first child, not on the copy itself. A template
    // without children is still shown and removed on time, with no texts set.
    if (copy.childCount() > 0) {
        platform::Object& body = copy.child(0);
        SetText(body.findChild("Title Text"), title);
        SetText(body.findChild("Desc Text"), desc);
    }
    engine().destroy(copy, notificationDelay);
}

void UIGameplayScreenBehaviour::ShowText(const std::string& textStr) {
    MatchLog::Write("text " + OneLine(textStr));
    if (!_effectTextTemplate || engine().headless()) return;
    platform::Object& copy = scene().instantiate(_effectTextTemplate, &object());
    // Here the text is set on the copy's own object, so the template's root has to carry it.
    SetText(&copy, textStr);
    engine().destroy(copy, showTextDelay);
}

// Compares addresses before reading anything through `child`, so a pointer to an object already
// gone is not followed. The flag is tested as well because an object marked destroyed can still be
// listed among the children.
bool UIGameplayScreenBehaviour::IsLiveChild(const platform::Object* child) const {
    if (!child) return false;
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        if (&object().child(i) == child) return !child->destroyed();
    }
    return false;
}

void UIGameplayScreenBehaviour::ShowRushPanel(bool canRush) {
    // Like the pop-ups, the hint is only something to read: a run without a window never makes it.
    if (engine().headless()) return;
    // Something else may have removed the hint since the last call. rushText needs no reset here:
    // it is read only behind a non-null rushPanel and is set again with each new hint.
    if (!IsLiveChild(rushPanel)) rushPanel = nullptr;
    if (canRush && rushPanel) {
        // An exact match with the rush speed; any other time scale, slower or faster, reads as not
        // rushing.
        const bool rushing = engine().timeScale() == float(RUSH_GAMESPEED);
        const bool byTap = setup().rushByTap;
        const std::string& says =
            rushing ? (byTap ? rushingTapStr : rushStr) : (byTap ? tapToRushStr : holdToRushStr);
        // This runs each frame, so the text is assigned only when the wording really changes.
        if (rushText && rushText->text != says) rushText->text = says;
    } else if (canRush) {
        // The call that makes the hint leaves the template's own text in place; the branch above
        // chooses the wording from the next call on.
        if (!_rushPanelTemplate) return;
        rushPanel = &scene().instantiate(_rushPanelTemplate, &object());
        platform::Object& backPlate = rushPanel->requireChild(names::rush::kBackPlate);
        // A back plate without children, or whose first child has no text component, gives null:
        // the hint still shows, with its wording left alone.
        rushText = backPlate.childCount() > 0 ? backPlate.child(0).getComponent<platform::UiText>()
                                              : nullptr;
    } else if (rushPanel) {
        engine().destroy(*rushPanel);
        // Cleared at once, so the next call with canRush makes a fresh hint and does not touch the
        // one being destroyed.
        rushPanel = nullptr;
    }
}

}  // namespace mt
