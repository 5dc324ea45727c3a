// The saved match: every match is saved in the profile as it goes (at least at every phase
// change), an unfinished one is continued from the menu exactly where it was, and one of another
// game version is refused with a message and kept until a new match starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/MatchSession.h"
#include "content/ContentLoader.h"
#include "core/MatchSetup.h"
#include "core/PrintableText.h"
#include "core/RunState.h"
#include "frontend/CampaignScreenBehaviour.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PanelHandOffBehaviour.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/RecordJournal.h"
#include "platform/Scene.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "progression/GameContext.h"
#include "progression/ProfileData.h"
#include "scenes/GameScenes.h"
#include "tests/TempDir.h"

namespace mt {
namespace {

const content::GameContent& Shipped() {
    static const content::GameContent content = content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

// One run of the game on a profile file, as the app sets it up, headless.
class GameRun {
public:
    GameRun(const std::string& profilePath, const std::string& version = MT_VERSION) {
        engine.setHeadless(true);
        auto s = std::make_unique<platform::SqlitePreferenceStore>(profilePath);
        store = s.get();
        engine.setPrefs(std::move(s));
        context.emplace(
            &engine.prefs(), nullptr,
            [this](const std::string& line) {
                log.push_back(std::to_string(engine.time().frameCount) + " " + line);
            },
            [this](const std::string& m) { messages.push_back(m); });
        profile().LoadAllData();
        profile().LoadOptionsData();
        scenes::RegisterGameScenes(engine, Shipped());
        app::SessionOptions o;
        o.gameVersion = version;
        o.contentHash = "test content";
        o.firstSeed = 3;
        o.profile = store;
        session.emplace(engine, Shipped(), o);
    }
    ~GameRun() {
        session.reset();
        context.reset();
    }

    void StartMatch() {
        scenes::SetupHeadlessMatch(Shipped(), 0);
        engine.loadSceneNow(scenes::GameplaySceneName(Shipped().maps.front()));
    }
    // Two people on this device, in seats 0 and 2, with the card between their turns.
    void StartMatchOfTwoPeople() {
        scenes::SetupHeadlessMatch(Shipped(), 0);
        for (int seat : {0, 2}) {
            setup().playerIsBot[std::size_t(seat)] = false;
            setup().playerName[std::size_t(seat)] = "Player " + std::to_string(seat + 1);
        }
        setup().handOffCard = true;
        engine.loadSceneNow(scenes::GameplaySceneName(Shipped().maps.front()));
    }
    PanelHandOffBehaviour* HandOff() {
        return engine.scene()->findComponent<PanelHandOffBehaviour>();
    }
    // Frames as the app steps them: a continue asked for in one frame happens before the next.
    void Frames(long long n) {
        for (long long i = 0; i < n; ++i) {
            session->BeforeFrame();
            engine.step(1.0 / 60.0);
        }
    }
    void FramesTo(long long frame) { Frames(frame - engine.time().frameCount); }
    platform::Object* Named(const std::string& name) { return Named(engine.scene()->root(), name); }
    void Tap(platform::Object& o) {
        const platform::Rect r = o.getComponent<platform::UiRect>()->screenRect();
        engine.input().feedPointerDown({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        Frames(1);
        engine.input().feedPointerUp({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        Frames(1);
    }
    GameplayPhase Phase() {
        return engine.scene()->findComponent<GameplayManagerBehaviour>()->GetCurrentPhase();
    }
    // The profile's journal, once the session's writer has written what it was handed.
    platform::RecordJournal Journal() {
        if (session) session->SettleWrites();
        return {*store, app::kMatchRecordTable};
    }

    // Made first and ended last: what this run loads or changes is no other run's.
    RunState run;
    platform::Engine engine;
    platform::SqlitePreferenceStore* store = nullptr;
    std::optional<GameContext> context;
    std::optional<app::MatchSession> session;
    std::vector<std::string> log;
    std::vector<std::string> messages;

private:
    static platform::Object* Named(platform::Object& o, const std::string& name) {
        if (o.name() == name) return &o;
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            if (platform::Object* f = Named(o.child(i), name)) return f;
        }
        return nullptr;
    }
};

TEST(MatchSession, EveryPhaseChangeIsSavedBeforeTheNextFrameRuns) {
    test::TempDir dir("mt-session");
    GameRun run(dir.file("profile.db"));
    run.StartMatch();
    int changes = 0;
    GameplayPhase before = run.Phase();
    while (run.engine.time().frameCount < 1500) {
        run.Frames(1);
        const long long changedAt = run.engine.time().frameCount;
        if (run.Phase() == before) continue;
        before = run.Phase();
        ++changes;
        // The frame that changed it is handed to the writer once the next one starts, and is in
        // the profile once the writer has written it.
        run.Frames(1);
        EXPECT_TRUE(run.session->SettleWrites());
        auto entry = run.Journal().latestOpen();
        ASSERT_TRUE(entry);
        std::string error;
        auto saved = ParseRecord(entry->header + *run.Journal().body(entry->id), error);
        ASSERT_TRUE(saved) << error;
        EXPECT_GE(saved->frames(), changedAt) << "a phase change at frame " << changedAt;
        if (run.Phase() != before) before = run.Phase();
    }
    EXPECT_GT(changes, 20);
}

TEST(MatchSession, AnUnfinishedMatchContinuesFromTheMenuExactlyWhereItWas) {
    test::TempDir dir("mt-session");
    std::vector<std::string> whole;
    {
        GameRun straight(dir.file("straight.db"));
        straight.StartMatch();
        straight.FramesTo(3000);
        whole = straight.log;
    }
    ASSERT_GT(whole.size(), 100u);
    {
        // Played to frame 1700, then the window closed.
        GameRun first(dir.file("profile.db"));
        first.StartMatch();
        first.FramesTo(1700);
    }
    GameRun second(dir.file("profile.db"));
    ASSERT_TRUE(second.session->CanContinue());
    second.engine.loadSceneNow("menuscreen");
    second.Frames(60);
    platform::Object* button = second.Named("Continue Match Button");
    ASSERT_NE(button, nullptr);
    // The arrow keys reach it from Campaign, and Enter on it continues as a tap does.
    second.engine.ui().setFocus(
        second.Named("Campaign Button")->getComponent<platform::UiButton>());
    second.engine.input().feedNavigate(platform::NavKey::Left);
    second.Frames(1);
    ASSERT_EQ(second.engine.ui().focused(), button->getComponent<platform::UiButton>());
    second.engine.input().feedNavigate(platform::NavKey::Submit);
    second.Frames(1);
    // Asked for in the frame the key went down; carried out before the next.
    second.session->BeforeFrame();
    ASSERT_NE(second.engine.scene()->findComponent<GameplayManagerBehaviour>(), nullptr);
    EXPECT_EQ(second.engine.time().frameCount, 1700);
    EXPECT_EQ(second.session->ContinuedFrames(), 1700);
    second.FramesTo(3000);
    // The replayed part printed what it printed the first time, then the match went on as the
    // uninterrupted one did.
    EXPECT_EQ(second.log, whole);
    EXPECT_TRUE(second.messages.empty());
}

TEST(MatchSession, AMatchOfAnotherVersionIsRefusedKeptAndGivenUpOnlyForANewMatch) {
    test::TempDir dir("mt-session");
    {
        GameRun old(dir.file("profile.db"), "0.0.1-old");
        old.StartMatch();
        old.Frames(400);
    }
    GameRun run(dir.file("profile.db"));
    EXPECT_FALSE(run.session->CanContinue());
    const std::string refusal = run.session->ContinueRefusal();
    EXPECT_NE(refusal.find("0.0.1-old"), std::string::npos) << refusal;
    std::string error;
    EXPECT_FALSE(run.session->ContinueNow(error));
    EXPECT_NE(error.find("0.0.1-old"), std::string::npos) << error;
    // The menu says why and offers nothing to press.
    run.engine.loadSceneNow("menuscreen");
    run.Frames(30);
    EXPECT_EQ(run.Named("Continue Match Button"), nullptr);
    ASSERT_NE(run.Named("Continue Refusal"), nullptr);
    const auto kept = run.Journal().latestOpen();
    ASSERT_TRUE(kept);
    EXPECT_NE(kept->header.find("game 0.0.1-old"), std::string::npos);

    // A new match gives it up (kept a while among the closed ones) and is the one saved now.
    run.StartMatch();
    run.Frames(10);
    const auto entries = run.Journal().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].state, platform::RecordJournal::State::Open);
    EXPECT_NE(entries[0].header.find("game " MT_VERSION), std::string::npos);
    EXPECT_EQ(entries[1].id, kept->id);
    EXPECT_EQ(entries[1].state, platform::RecordJournal::State::Abandoned);
}

TEST(MatchSession, ADamagedSavedMatchIsNotOfferedRefusedWithALineAndKept) {
    test::TempDir dir("mt-session");
    std::string header;
    std::string body;
    {
        GameRun first(dir.file("first.db"));
        first.StartMatch();
        first.Frames(300);
        const auto entry = first.Journal().latestOpen();
        ASSERT_TRUE(entry);
        header = entry->header;
        body = *first.Journal().body(entry->id);
    }
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string h = header;
        const auto at = h.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) h.replace(at, from.size(), to);
        return h;
    };
    struct Case {
        const char* what;
        std::string header;
        std::string says;
    };
    const Case cases[] = {
        {"level", replaced("bot 1 0\n", "bot 1 7\n"), "cannot be read (line 11: seat 1: the level"},
        {"no character", replaced("bot 1 0\n", "bot -1 0\n"), "character type"},
        {"no seat", replaced("seat 2 \"CPU 2\" bot 2 0\n", ""), "no seat 2"},
        {"speed", replaced("speed 2\n", "speed 2147483647\n"), "game speed"},
        {"map",
         replaced("map 0 \"hutan tropis\"",
                  "map 0 \"\xe2\x80\xae"
                  "atlantis\""),
         "cannot be read"},
        {"map of other content", replaced("map 0 \"hutan tropis\"", "map 0 \"atlantis\""),
         "a map (atlantis) this game does not have"},
    };
    int n = 0;
    for (const Case& c : cases) {
        GameRun run(dir.file("profile" + std::to_string(n++) + ".db"));
        const std::int64_t id = run.Journal().open(c.header);
        ASSERT_NE(id, 0) << c.what;
        ASSERT_TRUE(run.Journal().append(id, body)) << c.what;
        EXPECT_FALSE(run.session->CanContinue()) << c.what;
        const std::string refusal = run.session->ContinueRefusal();
        EXPECT_NE(refusal.find(c.says), std::string::npos) << c.what << ": " << refusal;
        EXPECT_NE(refusal.find("It is kept"), std::string::npos) << c.what << ": " << refusal;
        EXPECT_TRUE(IsPlainText(refusal)) << c.what << ": " << PrintableExcerpt(refusal);
        std::string error;
        EXPECT_FALSE(run.session->ContinueNow(error)) << c.what;
        EXPECT_EQ(error, refusal) << c.what;
        // The menu says why and offers nothing to press; the record stays as it was.
        run.engine.loadSceneNow("menuscreen");
        run.Frames(30);
        EXPECT_EQ(run.Named("Continue Match Button"), nullptr) << c.what;
        EXPECT_NE(run.Named("Continue Refusal"), nullptr) << c.what;
        const auto kept = run.Journal().latestOpen();
        ASSERT_TRUE(kept) << c.what;
        EXPECT_EQ(kept->id, id) << c.what;
        EXPECT_EQ(kept->header, c.header) << c.what;
    }
}

TEST(MatchSession, AContinuedMatchStartsWithNothingHeld) {
    test::TempDir dir("mt-session");
    {
        // Left while a finger rested on the board: the pointer and two touches held.
        GameRun first(dir.file("profile.db"));
        first.StartMatch();
        first.Frames(200);
        first.engine.input().feedPointerDown({640.0f, 300.0f});
        first.engine.input().feedTouches({{640.0f, 300.0f}, {700.0f, 320.0f}});
        first.Frames(400);
        ASSERT_TRUE(first.engine.input().pointerHeld());
    }
    GameRun second(dir.file("profile.db"));
    ASSERT_TRUE(second.session->CanContinue());
    second.session->Continue();
    second.session->BeforeFrame();
    ASSERT_EQ(second.engine.time().frameCount, 600);
    second.Frames(1);
    EXPECT_FALSE(second.engine.input().pointerHeld());
    EXPECT_EQ(second.engine.input().touchCount(), 0);
    // The next press is a press (a held pointer would swallow it).
    second.engine.input().feedPointerDown({640.0f, 300.0f});
    second.Frames(1);
    EXPECT_TRUE(second.engine.input().pointerPressed());
    // The release is in the record, so the continued record replays as it was played.
    const MatchRecord& record = second.session->Recorder().Record();
    const auto up = std::find_if(record.inputs.begin(), record.inputs.end(), [](const auto& in) {
        return in.frame == 601 && in.event.kind == platform::InputEvent::Kind::PointerUp;
    });
    EXPECT_NE(up, record.inputs.end());
}

TEST(MatchSession, TheCampaignsContinueLeadsToAnUnfinishedCampaignMatch) {
    test::TempDir dir("mt-session");
    {
        GameRun first(dir.file("profile.db"));
        // The campaign is at its second map, and its match was left half-played.
        profile().profile_campaign_lastMap = 1;
        profile().settings_duel_asked = true;
        profile().SaveOptionsData();
        profile().SaveProfileData();
        scenes::SetupHeadlessMatch(Shipped(), 1);
        CampaignScreenBehaviour::SetIsCampaign(true);
        first.engine.loadSceneNow(scenes::GameplaySceneName(Shipped().maps[1]));
        first.Frames(600);
    }
    GameRun second(dir.file("profile.db"));
    ASSERT_TRUE(second.session->ContinueIsCampaign());
    second.engine.loadSceneNow("menuscreen");
    second.Frames(60);
    platform::Object* campaign = second.Named("Campaign Button");
    ASSERT_NE(campaign, nullptr);
    second.Tap(*campaign);
    second.Frames(60);
    platform::Object* resume = second.Named("Continue Button");
    ASSERT_NE(resume, nullptr);
    second.Tap(*resume);
    second.session->BeforeFrame();
    EXPECT_EQ(second.engine.scene()->name(), scenes::GameplaySceneName(Shipped().maps[1]));
    EXPECT_EQ(second.engine.time().frameCount, 600);
    EXPECT_TRUE(setup().isCampaign);
}

// "Leave this match?" throws the match away: it is not offered to continue. A record an older
// game kept open after such a leave replays to the menu; continuing it says so, lands on the
// menu (never on another screen the replayed taps reach) and gives it up.
TEST(MatchSession, AMatchLeftThroughThePausePanelIsNotOfferedToContinue) {
    test::TempDir dir("mt-session");
    std::int64_t left = 0;
    {
        GameRun first(dir.file("profile.db"));
        first.StartMatch();
        first.Frames(400);
        first.engine.input().feedBack();  // the pause panel
        first.Frames(5);
        first.engine.input().feedShortcut('q');
        first.Frames(5);
        first.engine.input().feedShortcut('y');  // "Leave"
        first.Frames(5);
        ASSERT_EQ(first.engine.scene()->name(), "menuscreen");
        first.Frames(30);
        EXPECT_FALSE(first.session->CanContinue());
        EXPECT_EQ(first.Named("Continue Match Button"), nullptr);
        const auto entries = first.Journal().entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].state, platform::RecordJournal::State::Abandoned);
        left = entries[0].id;
        // As an older game kept it.
        ASSERT_TRUE(first.Journal().setState(left, platform::RecordJournal::State::Open));
    }
    GameRun second(dir.file("profile.db"));
    ASSERT_TRUE(second.session->CanContinue());
    second.engine.loadSceneNow("menuscreen");
    second.Frames(30);
    platform::Object* button = second.Named("Continue Match Button");
    ASSERT_NE(button, nullptr);
    second.Tap(*button);
    second.Frames(2);
    EXPECT_EQ(second.engine.scene()->name(), "menuscreen");
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_NE(second.messages[0].find("left"), std::string::npos) << second.messages[0];
    EXPECT_FALSE(second.session->CanContinue());
    EXPECT_EQ(second.Named("Continue Match Button"), nullptr) << "not offered again";
    EXPECT_EQ(second.Journal().entries()[0].state, platform::RecordJournal::State::Abandoned);
}

// Two people on one device: a match left while the hand-off card waits for Ready continues with
// that card open for the same person, though the setting is off by now (the record keeps what
// the match was set up with), and Ready goes on from there.
TEST(MatchSession, AMatchLeftAtTheHandOffCardContinuesAtThatCard) {
    test::TempDir dir("mt-session");
    long long leftAt = -1;
    int seat = -1;
    std::vector<std::string> played;
    {
        GameRun first(dir.file("profile.db"));
        first.StartMatchOfTwoPeople();
        app::Autopilot pilot;
        pilot.announce = false;
        for (int f = 0; f < 30000 && seat < 0; ++f) {
            pilot.Drive(first.engine);
            first.Frames(1);
            if (first.HandOff()->object().activeSelf()) seat = first.HandOff()->GetSeat();
        }
        ASSERT_GE(seat, 0) << "no card in the match";
        // The window closes while the card is read.
        first.Frames(10);
        ASSERT_TRUE(first.HandOff()->object().activeSelf());
        leftAt = first.engine.time().frameCount;
        played = first.log;
    }
    GameRun second(dir.file("profile.db"));
    profile().settings_hand_off_card = false;
    ASSERT_TRUE(second.session->CanContinue());
    second.session->Continue();
    second.session->BeforeFrame();
    ASSERT_EQ(second.engine.time().frameCount, leftAt);
    EXPECT_EQ(second.log, played);
    ASSERT_TRUE(second.HandOff()->object().activeSelf());
    EXPECT_EQ(second.HandOff()->GetSeat(), seat);
    EXPECT_EQ(second.Phase(), GameplayPhase::CheckStates);
    second.Frames(120);
    EXPECT_EQ(second.Phase(), GameplayPhase::CheckStates) << "the turn waits for Ready";
    platform::Object* ready = second.Named("Ready Button");
    ASSERT_NE(ready, nullptr);
    second.Tap(*ready);
    EXPECT_FALSE(second.HandOff()->object().activeSelf());
    second.Frames(60);
    EXPECT_EQ(second.Phase(), GameplayPhase::UseCard);
}

}  // namespace
}  // namespace mt
