/*
 * Puts messages into named child panels of one kept object and hands the back key to an open
 * message before any screen sees it. The pointer to the live copy sits in the current RunState, so
 * it belongs to a run and not to the whole process. onCreate looks up the panels and then claims
 * that place or gives up; each panel may be missing, and the calls for it then do nothing. Error
 * and warning share one slot on the screen, while the ping and waiting panels are switched
 * independently of them.
 */
#include "frontend/UINotificationBehaviour.h"

#include "core/RunState.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiButton.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"

namespace mt {

namespace {

// The live copy of the current run, or null.
struct LiveNotification {
    UINotificationBehaviour* instance = nullptr;
};

}  // namespace

// Returns a reference so the same call can test, claim and clear the place. It needs a current
// run, which is why the destructor asks CurrentOrNull first.
UINotificationBehaviour*& UINotificationBehaviour::instance() {
    return RunState::Current().part<LiveNotification>().instance;
}

void UINotificationBehaviour::onCreate() {
    _errorNotification = object().findChild("Error Notification");
    _warningNotification = object().findChild("Warning Notification");
    _pingNotification = object().findChild("Ping Notification");
    _waitForOtherPlayerNotification = object().findChild("Wait For Other Player Notification");
    SetupSingleton();
}

void UINotificationBehaviour::onDestroy() {
    // The comparison matters: a surplus copy being destroyed must not clear the place held by the
    // live one.
    if (instance() == this) instance() = nullptr;
}

UINotificationBehaviour::~UINotificationBehaviour() {
    // A kept object may be freed after its run has ended.
    if (RunState::CurrentOrNull() && instance() == this) instance() = nullptr;
}

void UINotificationBehaviour::SetupSingleton() {
    if (instance() != nullptr && instance() != this) {
        engine().destroy(object());
        return;
    }
    instance() = this;
    engine().keepAcrossLoads(object());
}

// The label must be the first child of "BackPlate", so the child order in the scene counts. With
// any link missing the text is left as it is.
void UINotificationBehaviour::SetPanelText(platform::Object* panel, const std::string& text) {
    if (!panel) return;
    platform::Object* backPlate = panel->findChild("BackPlate");
    if (!backPlate || backPlate->childCount() == 0) return;
    if (auto* label = backPlate->child(0).getComponent<platform::UiText>()) label->text = text;
}

void UINotificationBehaviour::ShowErrorNotification(const std::string& errorText) {
    // Hiding both panels first keeps them exclusive: an error raised over an open warning closes
    // the warning.
    HideNotification();
    SetPanelText(_errorNotification, errorText);
    Open(_errorNotification);
}

void UINotificationBehaviour::ShowWarningNotification(const std::string& warningText) {
    HideNotification();
    SetPanelText(_warningNotification, warningText);
    Open(_warningNotification);
}

void UINotificationBehaviour::Open(platform::Object* panel) {
    if (!panel) return;
    panel->setActive(true);
    // Someone finding their way by keyboard can close the message with Enter; a pointer user
    // has no focus and gets none.
    platform::UiSystem& ui = engine().ui();
    if (!ui.focused()) return;
    platform::Object* close = panel->find("BackPlate/Close Button");
    if (auto* button = close ? close->getComponent<platform::UiButton>() : nullptr)
        ui.setFocus(button);
}

bool UINotificationBehaviour::IsShowing() const {
    return (_errorNotification && _errorNotification->activeInHierarchy()) ||
           (_warningNotification && _warningNotification->activeInHierarchy());
}

bool UINotificationBehaviour::BackClosesMessage() {
    UINotificationBehaviour* box = instance();
    if (!box) return false;
    const long long frame = box->engine().time().frameCount;
    // Tested before IsShowing, because the first caller has already closed the message. If two
    // screens ask in frame 500, the first hides it and stores 500, and the second still gets true;
    // in frame 501 the answer is false again.
    if (box->backClosedFrame_ == frame) return true;
    if (!box->IsShowing()) return false;
    box->HideNotification();
    box->backClosedFrame_ = frame;
    return true;
}

void UINotificationBehaviour::HideNotification() {
    if (_errorNotification) _errorNotification->setActive(false);
    if (_warningNotification) _warningNotification->setActive(false);
}

void UINotificationBehaviour::ShowWaitForOtherPlayer(const std::string& text) {
    if (!_waitForOtherPlayerNotification) return;
    if (!text.empty()) SetPanelText(_waitForOtherPlayerNotification, text);
    _waitForOtherPlayerNotification->setActive(!text.empty());
}

void UINotificationBehaviour::ShowPing(const std::string& text) {
    if (!_pingNotification) return;
    if (!text.empty()) SetPanelText(_pingNotification, text);
    _pingNotification->setActive(!text.empty());
}

void UINotificationBehaviour::HandlePlayerCurrentPhase(
    const std::array<GameplayPhase, MAX_PLAYER>& playerCurrentPhase) {
    bool differ = false;
    // Comparing neighbours is enough: phases A, A, B, B differ at the middle pair, and with no
    // differing pair all seats agree. This switches the same panel as ShowWaitForOtherPlayer but
    // keeps its text, so the later call decides whether it shows.
    for (std::size_t i = 0; i + 1 < playerCurrentPhase.size(); ++i) {
        if (playerCurrentPhase[i] != playerCurrentPhase[i + 1]) differ = true;
    }
    if (_waitForOtherPlayerNotification) _waitForOtherPlayerNotification->setActive(differ);
}

}  // namespace mt
