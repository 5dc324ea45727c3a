/*
 * Shows the achievements in the game's own screen when the local game services ask for it. Each
 * update polls for that request, and Open fills the existing rows before showing the screen. Rows
 * are written only in Open, so progress made while it is up appears at the next Open.
 */
#include "frontend/UIAchievementScreenBehaviour.h"

#include <algorithm>

#include "core/TextFill.h"
#include "platform/Engine.h"
#include "platform/LocalGameServices.h"
#include "platform/Object.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

namespace mt {

void UIAchievementScreenBehaviour::onUpdate() {
    // The cast gives null under any other game services, and then this poll never opens the
    // screen.
    auto* local = dynamic_cast<platform::LocalGameServices*>(&engine().gameServices());
    if (local && local->takeOverlayRequest()) Open();
}

std::string UIAchievementScreenBehaviour::StateText(bool unlocked, bool incremental,
                                                    int progress) const {
    if (unlocked) return unlockedStr;
    if (incremental)
        return FillIn(percentStr, {{"n", std::to_string(std::clamp(progress, 0, 100))}});
    return lockedStr;
}

void UIAchievementScreenBehaviour::Open() {
    if (!_screen) return;
    const platform::GameServices& services = engine().gameServices();
    platform::Object* list = _list;
    for (std::size_t i = 0; list && i < list->childCount(); ++i) {
        platform::Object& row = list->child(i);
        // Rows pair with achievements by index: with 10 rows and 7 entries, rows 7 to 9 are
        // hidden.
        const bool used = i < achievements.size();
        row.setActive(used);
        if (!used) continue;
        const content::AchievementInfo& a = achievements[i];
        const bool unlocked = services.isUnlocked(a.id);
        const int progress = services.progress(a.id);
        auto set = [&row](const char* child, const std::string& text) {
            if (platform::Object* o = row.findChild(child))
                if (auto* t = o->getComponent<platform::UiText>()) t->text = text;
        };
        set("Title", a.title);
        set("Desc", a.description);
        set("State", StateText(unlocked, a.incremental, progress));
        if (platform::Object* bar = row.findChild("Bar")) {
            if (auto* image = bar->getComponent<platform::UiImage>()) {
                // Unlocked wins over the reported progress, so the bar is full even at 0; a locked
                // incremental one at 40 fills 0.4, and 130 is held to 1.0.
                const float done = unlocked        ? 1.0f
                                   : a.incremental ? float(std::clamp(progress, 0, 100)) / 100.0f
                                                   : 0.0f;
                image->fill = done;
            }
        }
    }
    _screen->setActive(true);
}

void UIAchievementScreenBehaviour::Close() {
    if (_screen) _screen->setActive(false);
}

bool UIAchievementScreenBehaviour::IsOpen() const {
    return _screen && _screen->activeSelf();
}

}  // namespace mt
