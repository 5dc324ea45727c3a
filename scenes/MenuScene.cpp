// The menu scene: the main menu and its settings, campaign and free-play sub-screens, and the
// achievements screen laid over them.

#include <functional>
#include <string>

#include "core/MatchSetup.h"
#include "core/OnlineLobby.h"
#include "core/SavedMatches.h"
#include "frontend/CampaignScreenBehaviour.h"
#include "frontend/ChooseCharacterManagerBehaviour.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/MultiplayerScreenBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/SpriteToggler.h"
#include "frontend/TutorialMatchBehaviour.h"
#include "frontend/UIAchievementScreenBehaviour.h"
#include "frontend/UIMenuScreenBehaviour.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Phone.h"
#include "platform/TextBinding.h"
#include "platform/UiButton.h"
#include "progression/AudioManagerBehaviour.h"
#include "progression/ProfileData.h"
#include "scenes/Binding.h"
#include "scenes/CampaignContent.h"
#include "scenes/DuelQuestion.h"
#include "scenes/FrontendLook.h"
#include "scenes/FrontendScenes.h"
#include "scenes/NotificationBox.h"
#include "scenes/OnlineScreens.h"
#include "scenes/Texts.h"

namespace mt::scenes {

using platform::Object;
using platform::Vec2;
using Screen = UIMenuScreenBehaviour::CurrentScreen;
namespace lk = look;

namespace {

// `y` is the distance from the parent's top edge to the middle of the heading: with y = 52 and a
// height of 64, the text box runs from 20 to 84.
void Heading(Object& parent, const std::string& text, float y) {
    auto& o = parent.createChild("Heading");
    lk::Rect(o, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, y}, {640, 64});
    lk::Text(o, text, lk::kTitleSize);
}

// Makes a full-size screen under the menu with a sliding panel in it, and returns the panel. A
// caller that needs the screen itself, to add its behaviour, takes panel.parent(). The screen
// starts inactive, so building it does not show it.
Object& SubScreen(Object& menu, const std::string& name, Vec2 size) {
    Object& screen = menu.createChild(name);
    screen.addComponent<platform::UiRect>().stretch();
    Object& panel = lk::Panel(screen, "Panel", {0.5f, 0.53f}, {0, 0}, size);
    panel.addComponent<SlideIn>().from = {0, 80};
    screen.setActive(false);
    return panel;
}

// "Continue match" beside the column while a match was left unfinished, or in its place a line
// saying why that match cannot be continued (it is kept until a new match starts).
void AddContinueMatch(Object& screen, const content::GameContent& content) {
    SavedMatches* saved = SavedMatches::Bound();
    if (!saved) return;
    // Decided once, while the menu is being built: a button if the match can go on, otherwise the
    // refusal if there is one. Neither appears when the refusal is empty, which leaves the space
    // beside the column free.
    if (saved->CanContinue()) {
        Object& b = lk::Button(
            screen, "Continue Match Button", Tr(content, "menu.continue_match"), {0.5f, 0.46f},
            {-430, 45}, {300, 110},
            [] {
                // Fetched again at the press instead of capturing `saved`, so the button does
                // nothing if no saved matches are bound by then.
                if (SavedMatches* s = SavedMatches::Bound()) s->Continue();
            },
            lk::kGold, lk::kTitleSize - 10);
        b.addComponent<SlideIn>().from = {-60, 0};
        return;
    }
    const std::string refusal = saved->ContinueRefusal();
    if (refusal.empty()) return;
    Object& line = screen.createChild("Continue Refusal");
    lk::Rect(line, {0.5f, 1.0f}, {0.5f, 0.5f}, {-130, -36}, {980, 60});
    lk::Text(line, refusal, lk::kSmallSize);
}

// "Quit Marble Trail?" over the whole menu, asked when the back key is pressed on the main menu;
// the back key on the question itself stays.
void BuildQuitConfirmation(Object& menu, UIMenuScreenBehaviour& m, platform::Engine& engine,
                           const content::GameContent& content) {
    // A child of the menu rather than of the main screen, so it can cover the whole menu. It is
    // built inactive and waits for the menu behaviour, which gets a pointer to it below.
    Object& confirm = menu.createChild("Quit Confirmation");
    lk::Dim(confirm);
    Object& panel = lk::Panel(confirm, "Panel", {0.5f, 0.5f}, {0, 0}, {620, 260});
    panel.addComponent<SlideIn>().from = {0, 40};
    auto& question = panel.createChild("Text");
    lk::Rect(question, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 80}, {580, 90});
    lk::InkText(question, Tr(content, "menu.quit_question"), lk::kTitleSize - 6);
    Object* confirmObject = &confirm;
    lk::Button(
        panel, "Stay Button", Tr(content, "menu.stay"), {0.5f, 1.0f}, {-140, -64}, {220, 76},
        [confirmObject] { confirmObject->setActive(false); }, lk::kQuiet);
    // The button is made in the default style and then tinted red through its image, which sets
    // the choice that leaves the game apart from the quiet Stay button.
    lk::Button(panel, "Quit Button", Tr(content, "menu.quit"), {0.5f, 1.0f}, {140, -64}, {220, 76},
               [&engine] { engine.phone().quit(); })
        .getComponent<platform::UiImage>()
        ->color = platform::Color{236, 120, 96, 255};
    // The question is handed over twice: in the list of dialogs, as the duel and start-over
    // questions are, and under its own pointer, so the menu can tell it from the others.
    m._dialogs.push_back(&confirm);
    m._quitConfirmation = &confirm;
    confirm.setActive(false);
}

// Builds the title, the column of buttons and what stands beside it. The screen is set inactive
// before its children are added, and the duel question is added last so that it lies over all of
// them.
void BuildMainScreen(Object& menu, UIMenuScreenBehaviour& m, const content::GameContent& content,
                     platform::Engine& engine) {
    Object& screen = menu.createChild("Main Menu Screen");
    screen.addComponent<platform::UiRect>().stretch();
    screen.setActive(false);

    auto& title = screen.createChild("Title");
    // Clear of the marble at its left, however large the text is set.
    lk::Rect(title, {0.5f, 0.2f}, {0.5f, 0.5f}, {40, 0}, {620, 120});
    lk::Text(title, Tr(content, "game.title"), lk::kHeroSize);
    title.addComponent<Breathe>().amount = 0.02f;
    // The marble by the title is the hidden control: enough taps open every map and character.
    Object& logo = screen.createChild("Logo");
    lk::Rect(logo, {0.5f, 0.2f}, {0.5f, 0.5f}, {-330, 0}, {110, 110});
    lk::Image(logo, "icon.marble");
    auto& logoButton = logo.addComponent<platform::UiButton>();
    logoButton.onClick = [&m] { m.UseCheatCodes(); };
    // Keeps the marble out of keyboard or controller focus, so moving through the buttons does not
    // reveal the hidden control. It can still be pressed.
    logoButton.focusable = false;
    auto& subtitle = screen.createChild("Subtitle");
    lk::Rect(subtitle, {0.5f, 0.31f}, {0.5f, 0.5f}, {0, 0}, {900, 44});
    lk::Text(subtitle, Tr(content, "menu.subtitle"), lk::kBodySize);

    // The column fills the screen, so the anchors of its buttons work as if they were placed on
    // the screen directly. Having them under one object lets a single SlideIn move them together;
    // the title, tutorial and continue buttons stay outside it.
    Object& column = screen.createChild("Buttons");
    column.addComponent<platform::UiRect>().stretch();
    column.addComponent<SlideIn>().from = {0, 60};
    // The one way into the campaign from this screen, copied into both the Campaign button and the
    // duel question. The mode is set before the switch, so the sub-screen opens with it already in
    // place.
    auto campaign = [&m] {
        CampaignScreenBehaviour::SetIsCampaign(true);
        // Without a saved campaign the sub-screen starts one and opens character selection.
        m.SwitchScreen(Screen::CampaignScreen);
    };
    // Asked once, before the campaign's first duel: how quick the computer answers.
    Object* screenObject = &screen;
    lk::Button(
        column, "Campaign Button", Tr(content, "menu.campaign"), {0.5f, 0.46f}, {0, 0}, {400, 80},
        [campaign, screenObject] {
            // Found by name at the press, because the question is created only at the end of this
            // function. If it is absent, or has been asked before, the press goes straight to the
            // campaign. Otherwise the question is shown and the press ends there, leaving the next
            // step to the `campaign` action it was given.
            Object* question = screenObject->findChild("Duel Question");
            if (!profile().settings_duel_asked && question) {
                question->setActive(true);
                return;
            }
            campaign();
        },
        lk::kButton, lk::kTitleSize);
    lk::Button(
        column, "Free Play Button", Tr(content, "menu.free_play"), {0.5f, 0.585f}, {0, 0},
        {400, 80},
        [&m] {
            // Clears the campaign flag before the switch, since an earlier press on Campaign may
            // have left it set.
            CampaignScreenBehaviour::SetIsCampaign(false);
            m.SwitchScreen(Screen::MultiplayerScreen);
        },
        lk::kButton, lk::kTitleSize);
    lk::Button(column, "Settings Button", Tr(content, "menu.settings"), {0.5f, 0.71f}, {0, 0},
               {400, 80}, [&m] { m.SwitchScreen(Screen::SettingScreen); });
    lk::Button(
        column, "Credits Button", Tr(content, "menu.credits"), {0.5f, 0.85f}, {-290, 0}, {260, 72},
        [&m] { m.ChangeScene(std::string(SceneNames::CREDITS)); }, lk::kQuiet);
    // Whether the gallery scene is registered is read once here. The value decides the caption, is
    // captured by the press, and selects the disabled look below.
    const bool gallery = engine.hasScene(SceneNames::CARD_GALLERY);
    Object& cards = lk::Button(
        column, "Card Gallery Button", gallery ? Tr(content, "menu.card_gallery") : "",
        {0.5f, 0.85f}, {0, 0}, {260, 72},
        [&m, gallery] {
            if (gallery) m.ChangeScene(std::string(SceneNames::CARD_GALLERY));
        },
        lk::kQuiet);
    if (!gallery) {
        // The gallery is not part of this build yet: the button says so and does nothing.
        cards.getComponent<platform::UiButton>()->interactable = false;
        cards.findChild("Text")->getComponent<platform::UiText>()->text =
            Tr(content, "menu.card_gallery_soon");
        // The "soon" caption gets a smaller font and narrower margins so that it fits the same 260
        // by 72 button.
        cards.findChild("Text")->getComponent<platform::UiText>()->fontSize = 22;
        cards.findChild("Text")->getComponent<platform::UiRect>()->stretch(8, 1, 8, 5);
    }
    lk::Button(
        column, "Quit Button", Tr(content, "menu.quit"), {0.5f, 0.85f}, {290, 0}, {260, 72},
        [&engine] { engine.phone().quit(); }, lk::kQuiet);
    // The tutorial match, beside the column: dice, cards and duels taught by playing.
    lk::Button(
        screen, "Tutorial Button", Tr(content, "menu.tutorial"), {0.5f, 0.585f}, {400, 0},
        {240, 80},
        [&m] {
            TutorialMatchBehaviour::ResetReturn();
            m.ChangeScene(std::string(SceneNames::TUTORIAL));
        },
        lk::kQuiet, lk::kTitleSize - 10);
    AddContinueMatch(screen, content);
    if (!content.frontend.links.empty()) {
        // Just the first link gets a button, however many the content lists. It is copied into the
        // lambda, so the press does not depend on the list it came from.
        const content::WebLink link = content.frontend.links.front();
        lk::Button(
            screen, "Link Button", Words(content, link.label), {0.0f, 1.0f}, {150, -40}, {260, 56},
            [&m, link] { m.OpenWWW(link.url); }, lk::kQuiet, lk::kSmallSize);
    }
    // Over the whole main menu, drawn last; the back key closes it without an answer.
    m._dialogs.push_back(&BuildDuelQuestion(screen, content, campaign));
}

// A settings row: an icon that shows the state and a caption that says it.
void ToggleRow(Object& panel, const std::string& name, float y, const std::string& onIcon,
               const std::string& offIcon, const std::function<bool()>& isOn,
               std::function<void()> toggle, const std::string& label,
               const content::GameContent& content) {
    // The row is a button without a caption of its own; its "Text" child is filled by the binding
    // below. `toggle` only changes the state: the caption and the icon each ask `isOn` again, so
    // they also follow changes made elsewhere.
    Object& row = lk::Button(panel, name, "", {0.5f, 0.0f}, {0, y}, {480, 74}, std::move(toggle));
    auto& text = *row.findChild("Text");
    // The left margin of 80 makes room for the icon, which is 50 wide and centred at 46, so it
    // covers 21 to 71.
    text.getComponent<platform::UiRect>()->stretch(80, 4, 12, 10);
    // Both captions are worded once, at build time, and the binding merely picks one. A change of
    // language therefore needs the menu to be built again.
    const std::string on = Tr(content, "settings.on", {{"name", label}});
    const std::string off = Tr(content, "settings.off", {{"name", label}});
    text.addComponent<platform::TextBinding>().source = [isOn, on, off] {
        return isOn() ? on : off;
    };
    auto& icon = row.createChild("Icon");
    lk::Rect(icon, {0.0f, 0.5f}, {0.5f, 0.5f}, {46, -3}, {50, 50});
    lk::Image(icon, onIcon);
    auto& toggler = icon.addComponent<SpriteToggler>();
    // The order matters to the binding below: index 0 is the picture for on, index 1 the one for
    // off. A caller may pass the same picture twice, as the fullscreen row does, and then the
    // caption alone shows the state.
    toggler.sprites = {onIcon, offIcon};
    icon.addComponent<Binding>().update = [&toggler, isOn] {
        toggler.SetWrapIndex(isOn() ? 0 : 1);
    };
}

// Lays out two columns of rows on one panel. The left rows are first placed at the centre and then
// shifted together; the right rows and the Back button are added after that shift so that it does
// not touch them. Keep this order when adding a row.
void BuildSettingScreen(Object& menu, UIMenuScreenBehaviour& m, AudioManagerBehaviour& audio,
                        platform::Engine& engine, const content::GameContent& content) {
    Object& panel = SubScreen(menu, "Setting Screen", {1160, 680});
    Heading(panel, Tr(content, "menu.settings"), 52);
    ToggleRow(
        panel, "Music Button", 124, "icon.music", "icon.music.off",
        [&audio] { return audio.GetMusicIsMute(); }, [&audio] { audio.ToggleMusic(); },
        Tr(content, "settings.music"), content);
    ToggleRow(
        panel, "Sound Button", 206, "icon.sound", "icon.sound.off",
        [&audio] { return audio.GetSFXIsMute(); }, [&audio] { audio.ToggleSFX(); },
        Tr(content, "settings.sound"), content);
    // The pointer is captured by value in both lambdas, so they do not refer to this function's
    // locals once it has returned. The press just flips the display's flag; nothing is written to
    // the profile here.
    platform::Display* display = &engine.display();
    ToggleRow(
        panel, "Fullscreen Button", 288, "icon.fullscreen", "icon.fullscreen",
        [display] { return display->fullscreen; },
        [display] { display->fullscreen = !display->fullscreen; },
        Tr(content, "settings.fullscreen"), content);
    // How long the computer takes to answer a person in a duel: the rules' times, or twice them.
    Object& duel = lk::Button(panel, "Duel Difficulty Button", "", {0.5f, 0.0f}, {0, 370},
                              {480, 74}, [] { profile().ToggleDuelDifficulty(); });
    // Two lines, the second smaller: the caption takes the button's whole height.
    duel.findChild("Text")->getComponent<platform::UiRect>()->stretch(80, 1, 12, 5);
    const std::string relaxed = Tr(content, "settings.duels_relaxed");
    const std::string normal = Tr(content, "settings.duels_normal");
    // The profile is read each time the caption is asked for, so the wording follows the press
    // without further work. Any value other than DUEL_RELAXED reads as normal.
    duel.findChild("Text")->addComponent<platform::TextBinding>().source = [relaxed, normal] {
        return profile().settings_duel_difficulty == ProfileData::DUEL_RELAXED ? relaxed : normal;
    };
    auto& clock = duel.createChild("Icon");
    lk::Rect(clock, {0.0f, 0.5f}, {0.5f, 0.5f}, {46, -3}, {50, 50});
    lk::Image(clock, "icon.clock");
    // The language: each named in its own words; the menu opens again in the other.
    Object& language = lk::Button(panel, "Language Button", Tr(content, "settings.language"),
                                  {0.5f, 0.0f}, {0, 452}, {480, 74}, [&m] {
                                      // The language changes first and the scene is opened again
                                      // second: most captions are looked up while the menu is
                                      // built, so the new build must already see the new language.
                                      profile().ToggleLanguage();
                                      m.ChangeScene(std::string(SceneNames::MENU));
                                  });
    language.findChild("Text")->getComponent<platform::UiRect>()->stretch(80, 4, 12, 10);
    auto& globe = language.createChild("Icon");
    lk::Rect(globe, {0.0f, 0.5f}, {0.5f, 0.5f}, {46, -3}, {50, 50});
    lk::Image(globe, "icon.language");
    Object& trophies = lk::Button(panel, "Achievements Button", Tr(content, "menu.achievements"),
                                  {0.5f, 0.0f}, {0, 534}, {480, 74}, [&m] { m.ShowAchievement(); });
    trophies.findChild("Text")->getComponent<platform::UiRect>()->stretch(80, 4, 12, 10);
    auto& cup = trophies.createChild("Icon");
    lk::Rect(cup, {0.0f, 0.5f}, {0.5f, 0.5f}, {46, -3}, {50, 50});
    lk::Image(cup, "icon.trophy");
    // The rows above make the left column; the player's options the right one.
    for (std::size_t i = 0; i < panel.childCount(); ++i) {
        Object& row = panel.child(i);
        if (row.name() == "Heading") continue;
        if (auto* rect = row.getComponent<platform::UiRect>()) rect->anchoredPosition.x -= 290.0f;
    }
    // (The window follows them from the profile every frame.)
    auto option = [&](const char* name, float y, const char* icon, bool ProfileData::*field,
                      const std::string& label) {
        ToggleRow(
            panel, name, y, icon, icon, [field] { return profile().*field; },
            [field] {
                profile().*field = !(profile().*field);
                profile().SaveOptionsData();
            },
            label, content);
        // ToggleRow places its row at x = 0, so it is moved here into the right column. Called
        // before the loop above, an option would be shifted back by 290 and end in the middle.
        panel.findChild(name)->getComponent<platform::UiRect>()->anchoredPosition.x += 290.0f;
    };
    option("Reduced Motion Button", 124, "icon.speed", &ProfileData::settings_reduced_motion,
           Tr(content, "settings.reduced_motion"));
    option("Vibration Button", 206, "icon.sound", &ProfileData::settings_vibration,
           Tr(content, "settings.vibration"));
    // A button of the right column whose caption says the option's state; a press changes it.
    auto stated = [&](const char* name, float y, std::function<void()> press,
                      std::function<std::string()> caption) -> Object& {
        Object& row =
            lk::Button(panel, name, "", {0.5f, 0.0f}, {290, y}, {480, 74}, std::move(press));
        row.findChild("Text")->getComponent<platform::UiRect>()->stretch(80, 1, 12, 5);
        row.findChild("Text")->addComponent<platform::TextBinding>().source = std::move(caption);
        auto& icon = row.createChild("Icon");
        lk::Rect(icon, {0.0f, 0.5f}, {0.5f, 0.5f}, {46, -3}, {50, 50});
        return icon;
    };
    // The text size: the menu is built again at the new size.
    std::string sizeCaption =
        Tr(content, "settings.text_size", {{"n", std::to_string(profile().settings_text_size)}});
    Object& sizeIcon = stated(
        "Text Size Button", 288,
        [&m] {
            profile().NextTextSize();
            m.ChangeScene(std::string(SceneNames::MENU));
        },
        [caption = std::move(sizeCaption)] { return caption; });
    lk::InkText(sizeIcon, Tr(content, "settings.text_size_icon"), 30);
    const std::string rushTap = Tr(content, "settings.rush_tap");
    const std::string rushHold = Tr(content, "settings.rush_hold");
    lk::Image(
        stated(
            "Rush Button", 370,
            [] {
                // Saved right after the flip, as in `option`, so the choice does not depend on how
                // the menu is left.
                profile().settings_rush_by_tap = !profile().settings_rush_by_tap;
                profile().SaveOptionsData();
            },
            [rushTap, rushHold] { return profile().settings_rush_by_tap ? rushTap : rushHold; }),
        "icon.speed");
    const std::string meterNormal = Tr(content, "settings.meter_normal");
    const std::string meterGame = Tr(content, "settings.meter_game");
    lk::Image(stated(
                  "Meter Speed Button", 452,
                  [] {
                      profile().settings_meter_normal_speed =
                          !profile().settings_meter_normal_speed;
                      profile().SaveOptionsData();
                  },
                  [meterNormal, meterGame] {
                      return profile().settings_meter_normal_speed ? meterNormal : meterGame;
                  }),
              "icon.clock");
    // Between two people's turns on this device, the card that hands it over.
    option("Hand-off Button", 534, "icon.heart", &ProfileData::settings_hand_off_card,
           Tr(content, "settings.hand_off"));
    // Created after the column shift, so it stays centred at the foot of the panel, between the
    // two columns.
    lk::Button(
        panel, "Back Button", Tr(content, "menu.back"), {0.5f, 1.0f}, {0, -52}, {260, 68},
        [&m] { m.SwitchScreen(Screen::MainMenuScreen); }, lk::kQuiet);
}

void BuildCampaignScreen(Object& menu, UIMenuScreenBehaviour& m,
                         const content::GameContent& content) {
    Object& panel = SubScreen(menu, "Campaign Screen", {700, 480});
    // The behaviour goes on the screen that the menu switches, not on the panel inside it. The
    // Animator is added first, so it is already there when the behaviour is added.
    Object& screen = *panel.parent();
    screen.addComponent<platform::Animator>();
    CampaignScreenBehaviour& campaign = screen.addComponent<CampaignScreenBehaviour>();
    FillCampaign(campaign, content);
    Heading(panel, Tr(content, "menu.campaign"), 52);
    auto& progress = panel.createChild("Progress Text");
    lk::Rect(progress, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 140}, {620, 90});
    lk::InkText(progress, "", lk::kBodySize);
    // The bindings below keep this pointer and look up wording long after this function has
    // returned, so the content must outlive the scene.
    const content::GameContent* c = &content;
    std::string complete = Tr(content, "campaign.complete");
    std::string fresh = Tr(content, "campaign.new_journey");
    progress.addComponent<platform::TextBinding>().source = [c, complete, fresh] {
        // Holds the index of the next map, counted from 0, while the text counts from 1: a value
        // of 2 shows as map 3 and takes its title from maps[2]. The two returns come before the
        // lookup because the index is not checked against the number of maps here.
        const int next = profile().profile_campaign_lastMap;
        if (CampaignScreenBehaviour::IsCampaignComplete()) return complete;
        if (!CampaignScreenBehaviour::HasCampaignToContinue()) return fresh;
        return Tr(*c, "campaign.next_map",
                  {{"n", std::to_string(next + 1)},
                   {"count", std::to_string(c->maps.size())},
                   {"map", MapTitle(*c, c->maps[std::size_t(next)])}});
    };
    // Continue while a map is left; once every map is won the same place leads to the credits,
    // and New Game closes the finished campaign.
    const std::string continueLabel = Tr(content, "campaign.continue");
    const std::string creditsLabel = Tr(content, "menu.credits");
    Object& resume = lk::Button(panel, "Continue Button", continueLabel, {0.5f, 0.0f}, {-150, 260},
                                {260, 80}, [&campaign, &m] {
                                    // A campaign match left unfinished goes on where it was.
                                    SavedMatches* saved = SavedMatches::Bound();
                                    // The order decides where the press leads: an unfinished
                                    // campaign match comes first, then the credits for a finished
                                    // campaign, then the next map. When ContinueButton returns
                                    // false, the press changes no scene.
                                    if (saved && saved->ContinueIsCampaign()) {
                                        saved->Continue();
                                    } else if (CampaignScreenBehaviour::IsCampaignComplete()) {
                                        m.ChangeScene(std::string(SceneNames::CREDITS));
                                    } else if (campaign.ContinueButton()) {
                                        m.ChangeScene(std::string(SceneNames::LOADING));
                                    }
                                });
    auto* resumeText = resume.findChild("Text")->getComponent<platform::UiText>();
    // The caption asks the same question as the middle branch of the press, so the button reads as
    // credits when the campaign is complete. An unfinished campaign match still takes precedence
    // over it in the press.
    resume.addComponent<Binding>().update = [resumeText, continueLabel, creditsLabel] {
        resumeText->text =
            CampaignScreenBehaviour::IsCampaignComplete() ? creditsLabel : continueLabel;
    };
    // Starting over throws away a campaign in progress, so that asks first; a finished campaign
    // or none at all starts over at once.
    auto startOver = [&campaign, &m, &panel] {
        panel.findChild("New Game Confirmation")->setActive(false);
        campaign.NewGameButton();
        ChooseCharacterManagerBehaviour::userCount() = 1;
        m.ChangeScene(std::string(SceneNames::CHOOSE_CHARACTER));
    };
    lk::Button(panel, "New Game Button", Tr(content, "campaign.new_game"), {0.5f, 0.0f}, {150, 260},
               {260, 80}, [startOver, &panel] {
                   // Having a campaign to continue is the sole reason to ask. Here the press
                   // merely opens the confirmation, and the reset waits for its Start Over button.
                   if (CampaignScreenBehaviour::HasCampaignToContinue()) {
                       panel.findChild("New Game Confirmation")->setActive(true);
                   } else {
                       startOver();
                   }
               });
    lk::Button(
        panel, "Back Button", Tr(content, "menu.back"), {0.5f, 1.0f}, {0, -52}, {260, 68},
        [&m] { m.SwitchScreen(Screen::MainMenuScreen); }, lk::kQuiet);
    // Over the whole panel, drawn last.
    Object& confirm = panel.createChild("New Game Confirmation");
    confirm.addComponent<platform::UiRect>().stretch();
    // The image stops the pointer, so the Continue, New Game and Back buttons underneath cannot be
    // pressed while the question is open.
    lk::Image(confirm, "ui.panel", lk::kPanel).blocksPointer = true;
    m._dialogs.push_back(&confirm);
    auto& question = confirm.createChild("Text");
    lk::Rect(question, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 150}, {620, 150});
    lk::InkText(question, "", lk::kBodySize);
    // Bound rather than fixed, so it names the map the campaign has reached when the question is
    // shown: a stored index of 4 reads as 5, in step with the progress text.
    question.addComponent<platform::TextBinding>().source = [c] {
        return Tr(*c, "campaign.start_over_question",
                  {{"n", std::to_string(profile().profile_campaign_lastMap + 1)}});
    };
    lk::Button(confirm, "Start Over Button", Tr(content, "campaign.start_over"), {0.5f, 0.0f},
               {-150, 330}, {260, 80}, startOver);
    lk::Button(
        confirm, "Keep Button", Tr(content, "campaign.keep_playing"), {0.5f, 0.0f}, {150, 330},
        {260, 80}, [&confirm] { confirm.setActive(false); }, lk::kQuiet);
    confirm.setActive(false);
}

// Builds the free-play screen around one shared number,
// ChooseCharacterManagerBehaviour::userCount(). The player buttons go through the behaviour to set
// it, while their colours and the summary line read it back, so neither has to be told about a
// press.
void BuildMultiplayerScreen(Object& menu, UIMenuScreenBehaviour& m,
                            const content::GameContent& content) {
    Object& panel = SubScreen(menu, "Multiplayer Screen", {940, 540});
    Object& screen = *panel.parent();
    screen.addComponent<platform::Animator>();
    auto& multiplayer = screen.addComponent<MultiplayerScreenBehaviour>();
    Heading(panel, Tr(content, "menu.free_play"), 52);
    auto& ask = panel.createChild("Question");
    lk::Rect(ask, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 118}, {860, 44});
    lk::InkText(ask, Tr(content, "free.how_many"), lk::kBodySize);
    for (int n = 1; n <= MAX_PLAYER; ++n) {
        // The object's name is built in English whatever the language, so it stays a stable key
        // for finding the button; the visible caption is worded separately just below.
        const std::string name = std::to_string(n) + (n == 1 ? " Player" : " Players");
        const std::string label =
            Tr(content, n == 1 ? "free.players_1" : "free.players_n", {{"n", std::to_string(n)}});
        // The buttons stand 212 apart and are 196 wide, which leaves gaps of 16. The first is
        // centred at -318 and the fourth at 318, so a row of four is symmetric.
        Object& b = lk::Button(panel, name + " Button", label, {0.5f, 0.0f},
                               {-318.0f + 212.0f * float(n - 1), 222}, {196, 110},
                               [&multiplayer, n] { multiplayer.SetPlayerButton(n); });
        // The top margin of 54 keeps the caption below the seat marks, which are 38 high and
        // centred at 32, so they reach from 13 to 51.
        b.findChild("Text")->getComponent<platform::UiRect>()->stretch(6, 54, 6, 10);
        for (int s = 0; s < n; ++s) {
            auto& seat = b.createChild("Seat " + std::to_string(s + 1));
            // Centres the marks as a group, 42 apart: three of them stand at -42, 0 and 42, and
            // two at -21 and 21.
            lk::Rect(seat, {0.5f, 0.0f}, {0.5f, 0.5f},
                     {-float(n - 1) * 21.0f + 42.0f * float(s), 32}, {38, 38});
            lk::Image(seat, "seat." + std::to_string(s));
        }
        auto* image = b.getComponent<platform::UiImage>();
        // Each button compares the shared count with its own number, so choosing one turns the
        // others quiet without any button knowing its neighbours.
        b.addComponent<Binding>().update = [image, n] {
            image->color =
                ChooseCharacterManagerBehaviour::userCount() == n ? lk::kGold : lk::kQuiet;
        };
    }
    auto& summary = panel.createChild("Summary");
    lk::Rect(summary, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 318}, {860, 44});
    lk::InkText(summary, "", lk::kSmallSize + 4);
    const content::GameContent* c = &content;
    // The seats not taken by people go to the computer. With four seats and three people, one is
    // left and the singular wording is used; with four people the computers' part is an empty
    // string.
    summary.addComponent<platform::TextBinding>().source = [c] {
        const int people = ChooseCharacterManagerBehaviour::userCount();
        const int cpu = MAX_PLAYER - people;
        const std::string who = Tr(*c, people == 1 ? "free.people_1" : "free.people_n",
                                   {{"n", std::to_string(people)}});
        const std::string computers =
            cpu == 0 ? ""
                     : Tr(*c, cpu == 1 ? "free.computers_1" : "free.computers_n",
                          {{"n", std::to_string(cpu)}});
        return Tr(*c, "free.on_one_device", {{"people", who}, {"computers", computers}});
    };
    // With online play in this build: hosting or joining a match of people on their own devices.
    if (OnlineLobby::Bound()) {
        Object* menuObject = &menu;
        lk::Button(
            panel, "Play Online Button", Tr(content, "free.play_online"), {0.5f, 0.0f}, {0, 392},
            {320, 64},
            [menuObject] {
                // Looked up at the press because BuildMenuScene adds the online screen after this
                // one. If there is no such child, the press does nothing.
                if (Object* online = menuObject->findChild("Online Screen"))
                    online->setActive(true);
            },
            lk::kQuiet, lk::kBodySize);
    }
    lk::Button(
        panel, "Back Button", Tr(content, "menu.back"), {0.5f, 1.0f}, {-170, -60}, {240, 76},
        [&m] { m.SwitchScreen(Screen::MainMenuScreen); }, lk::kQuiet);
    lk::Button(
        panel, "Choose Map Button", Tr(content, "free.choose_map"), {0.5f, 1.0f}, {150, -60},
        {320, 84},
        [&m] {
            // Set again although the Free Play button has already done so, so the map choice
            // starts in free play no matter how this screen was reached.
            CampaignScreenBehaviour::SetIsCampaign(false);
            m.ChangeScene(std::string(SceneNames::CHOOSE_MAP));
        },
        lk::kButton, lk::kTitleSize - 6);
}

// Builds the frame and one empty row for each achievement. The titles, descriptions and states
// start blank, and the returned screen lets BuildMenuScene pass the list to the behaviour that is
// given the achievements.
Object& BuildAchievementScreen(Object& menu, const content::GameContent& content) {
    Object& screen = menu.createChild("Achievement Screen");
    lk::Dim(screen);
    Object& panel = lk::Panel(screen, "Panel", {0.5f, 0.5f}, {0, 0}, {1180, 660});
    panel.addComponent<SlideIn>().from = {0, 60};
    Heading(panel, Tr(content, "menu.achievements"), 44);
    Object& list = panel.createChild("List");
    list.addComponent<platform::UiRect>().stretch(24, 84, 24, 84);
    const int count = int(content.frontend.achievements.size());
    const int perColumn = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const int column = i / std::max(1, perColumn);
        const int line = i % std::max(1, perColumn);
        Object& row = list.createChild("Row " + std::to_string(i + 1));
        lk::Rect(row, {0, 0}, {0, 0}, {float(column) * 570.0f, float(line) * 82.0f}, {556, 76});
        lk::Image(row, "ui.panel", {248, 238, 214, 255});
        auto& cup = row.createChild("Icon");
        lk::Rect(cup, {0, 0.5f}, {0.5f, 0.5f}, {38, 0}, {52, 52});
        lk::Image(cup, "icon.trophy");
        auto& title = row.createChild("Title");
        // The title and the description are 340 wide from x = 72, so they end at 412. The state
        // and the bar begin at 422 in a row 556 wide, which keeps the two sides apart.
        lk::Rect(title, {0, 0}, {0, 0}, {72, 6}, {340, 34});
        auto& t = lk::InkText(title, "", lk::kSmallSize + 2);
        t.align = platform::TextAlign::Left;
        auto& desc = row.createChild("Desc");
        // Clear of the progress bar at the row's right end.
        lk::Rect(desc, {0, 0}, {0, 0}, {72, 38}, {340, 28});
        auto& d = lk::InkText(desc, "", lk::kSmallSize - 3);
        d.align = platform::TextAlign::Left;
        auto& state = row.createChild("State");
        lk::Rect(state, {1, 0}, {1, 0}, {-14, 8}, {120, 34});
        auto& s = lk::InkText(state, "", lk::kSmallSize);
        s.align = platform::TextAlign::Right;
        // The bar's whole length shows under what is done, so part of it reads as part.
        auto& track = row.createChild("Bar Track");
        lk::Rect(track, {1, 1}, {1, 1}, {-14, -12}, {120, 16});
        lk::Image(track, "ui.meter", {206, 192, 166, 255});
        auto& bar = row.createChild("Bar");
        // The same rectangle as the track and created after it, so the bar lies exactly on top and
        // the track shows wherever the bar is shorter.
        lk::Rect(bar, {1, 1}, {1, 1}, {-14, -12}, {120, 16});
        lk::Image(bar, "ui.meter", {96, 206, 96, 255});
        // The cup shines once unlocked, and the state reads in the colour of its news.
        auto* cupImage = cup.getComponent<platform::UiImage>();
        row.addComponent<Binding>().update = [cupImage, &s] {
            const bool unlocked = s.text == "Unlocked";
            cupImage->color = unlocked ? lk::kWhite : platform::Color{120, 110, 100, 150};
            s.color = unlocked ? platform::Color{40, 130, 40, 255} : lk::kInk;
        };
    }
    Object* screenPtr = &screen;
    lk::Button(
        panel, "Close Button", Tr(content, "menu.close"), {0.5f, 1.0f}, {0, -44}, {240, 66},
        [screenPtr] { screenPtr->setActive(false); }, lk::kQuiet);
    // Hidden until it is opened; the Close button returns it to this state rather than destroying
    // it, so the rows are built once for the life of the scene.
    screen.setActive(false);
    return screen;
}

}  // namespace

// Assembles the scene from the bottom up: the sound objects first, since the settings need the
// audio manager, then the canvas with its backdrop, the menu with its screens, and the curtain on
// top. The order in which the menu's children are added is also the order in which they are drawn.
void BuildMenuScene(platform::Scene& scene, const content::GameContent& content) {
    platform::Engine& engine = scene.engine();
    Object& root = scene.root();
    BuildNotificationBox(scene.root());
    Object& audioObject = root.createChild("Audio Manager");
    auto& music = audioObject.addComponent<platform::AudioSource>();
    music.clip = "music";
    music.group = platform::AudioGroup::Music;
    auto& audio = audioObject.addComponent<AudioManagerBehaviour>();

    // The canvas holds the backdrop, the menu and the opening curtain; the audio object hangs from
    // the root beside it, as it has nothing to draw.
    Object& canvas = lk::Canvas(root, "Canvas");
    lk::Backdrop(canvas);
    Object& menu = canvas.createChild("Menu");
    menu.addComponent<platform::UiRect>().stretch();
    auto& m = menu.addComponent<UIMenuScreenBehaviour>();
    m.cheatCodesCountNeed = content.frontend.cheatCodesCountNeed;
    // The curtain takes its length from the menu behaviour's own transition time, so the two stay
    // matched if that time is changed.
    m._transition = lk::Curtain(m.transitionTime);
    // The sub-screens are the menu's first four children, in the order of their values.
    BuildMainScreen(menu, m, content, engine);
    BuildSettingScreen(menu, m, audio, engine, content);
    BuildCampaignScreen(menu, m, content);
    BuildMultiplayerScreen(menu, m, content);
    Object& trophies = BuildAchievementScreen(menu, content);
    // The menu keeps the pointer so that the Achievements button in the settings, which calls
    // ShowAchievement, has a screen to open.
    m._achievementScreen = &trophies;
    BuildOnlineScreen(menu, m, content);
    // Added after the other screens so that the question is drawn over whichever of them is
    // showing.
    BuildQuitConfirmation(menu, m, engine, content);
    auto& achievements = canvas.addComponent<UIAchievementScreenBehaviour>();
    // The behaviour gets its own copy of the list. The loop below rewrites the titles and
    // descriptions of that copy in the player's language, and the shared content keeps its
    // original wording.
    achievements.achievements = content.frontend.achievements;
    for (content::AchievementInfo& a : achievements.achievements) {
        a.title = Words(content, a.title);
        a.description = Words(content, a.description);
    }
    achievements._screen = &trophies;
    // Depends on the names "Panel" and "List" given in BuildAchievementScreen; rename either there
    // and this path must change too.
    achievements._list = trophies.find("Panel/List");
    // Added to the canvas last, so it covers the backdrop and the whole menu as the scene opens.
    lk::OpeningCurtain(canvas);
}

}  // namespace mt::scenes
