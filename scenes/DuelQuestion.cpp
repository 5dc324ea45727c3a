/*
 * Asks how fast the computer should answer duels and stores the reply in the profile. The full
 * question is a shaded panel, built switched off, and it takes its buttons from the function that
 * also serves panels of other screens. It wraps the caller's follow-up so that closing the panel
 * comes before it.
 */
#include "scenes/DuelQuestion.h"

#include "progression/ProfileData.h"
#include "scenes/FrontendLook.h"
#include "scenes/Texts.h"

namespace mt::scenes {

namespace lk = look;

void AddDuelAnswers(platform::Object& panel, const content::GameContent& content,
                    const std::function<void()>& then) {
    struct Answer {
        const char* name;
        const char* label;
        int difficulty;
        platform::Color color;
    };
    for (const Answer& a :
         {Answer{"Quick Button", "duels.quick", ProfileData::DUEL_NORMAL, lk::kButton},
          Answer{"Relaxed Button", "duels.relaxed", ProfileData::DUEL_RELAXED, lk::kQuiet}}) {
        // A plain copy for the click handler to keep, since the list `a` refers to is gone once
        // the loop ends.
        const int difficulty = a.difficulty;
        // The centres lie 360 apart and each button is 330 wide, which leaves a gap of 30 between
        // them.
        const float x = difficulty == ProfileData::DUEL_NORMAL ? -180.0f : 180.0f;
        platform::Object& b = lk::Button(
            panel, a.name, Tr(content, a.label), {0.5f, 1.0f}, {x, -72}, {330, 100},
            [difficulty, then] {
                profile().ChooseDuelDifficulty(difficulty);
                if (then) then();
            },
            a.color, lk::kBodySize);
        b.findChild("Text")->getComponent<platform::UiRect>()->stretch(8, 6, 8, 8);
    }
}

platform::Object& BuildDuelQuestion(platform::Object& parent, const content::GameContent& content,
                                    const std::function<void()>& then) {
    platform::Object& question = parent.createChild("Duel Question");
    lk::Dim(question);
    platform::Object& panel = lk::Panel(question, "Panel", {0.5f, 0.5f}, {0, 0}, {800, 400});
    panel.addComponent<SlideIn>().from = {0, 40};
    auto& title = panel.createChild("Title");
    lk::Rect(title, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 56}, {700, 60});
    lk::InkText(title, Tr(content, "duels.title"), lk::kTitleSize);
    auto& body = panel.createChild("Text");
    lk::Rect(body, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 150}, {740, 110});
    lk::InkText(body, Tr(content, "duels.question"), lk::kBodySize - 2);
    platform::Object* self = &question;
    // The question goes off first, so a follow-up that opens something else finds it already
    // closed. An empty `then` is allowed.
    AddDuelAnswers(panel, content, [self, then] {
        self->setActive(false);
        if (then) then();
    });
    question.setActive(false);
    return question;
}

}  // namespace mt::scenes
