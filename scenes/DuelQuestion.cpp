#include "scenes/DuelQuestion.h"

#include "progression/ProfileData.h"
#include "scenes/FrontendLook.h"

namespace mt::scenes {

namespace lk = look;

void AddDuelAnswers(platform::Object& panel, std::function<void()> then) {
    struct Answer {
        const char* name;
        const char* label;
        int difficulty;
        platform::Color color;
    };
    for (const Answer& a :
         {Answer{"Quick Button", "Quick (Normal)\n<size='18'>the computer answers quickly</size>",
                 ProfileData::DUEL_NORMAL, lk::kButton},
          Answer{"Relaxed Button", "Relaxed\n<size='18'>the computer answers slower</size>",
                 ProfileData::DUEL_RELAXED, lk::kQuiet}}) {
        const int difficulty = a.difficulty;
        const float x = difficulty == ProfileData::DUEL_NORMAL ? -180.0f : 180.0f;
        platform::Object& b = lk::Button(
            panel, a.name, a.label, {0.5f, 1.0f}, {x, -72}, {330, 100},
            [difficulty, then] {
                ProfileData::ChooseDuelDifficulty(difficulty);
                if (then) then();
            },
            a.color, lk::kBodySize);
        b.findChild("Text")->getComponent<platform::UiRect>()->stretch(8, 6, 8, 8);
    }
}

platform::Object& BuildDuelQuestion(platform::Object& parent, std::function<void()> then) {
    platform::Object& question = parent.createChild("Duel Question");
    lk::Dim(question);
    platform::Object& panel = lk::Panel(question, "Panel", {0.5f, 0.5f}, {0, 0}, {780, 380});
    panel.addComponent<SlideIn>().from = {0, 40};
    auto& title = panel.createChild("Title");
    lk::Rect(title, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 56}, {700, 60});
    lk::InkText(title, "Duels", lk::kTitleSize);
    auto& body = panel.createChild("Text");
    lk::Rect(body, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 140}, {700, 90});
    lk::InkText(body,
                "How quick should the computer answer your sums?\n"
                "<size='20'>You can change it in the Settings later.</size>",
                lk::kBodySize - 2);
    platform::Object* self = &question;
    AddDuelAnswers(panel, [self, then] {
        self->setActive(false);
        if (then) then();
    });
    question.setActive(false);
    return question;
}

}  // namespace mt::scenes
