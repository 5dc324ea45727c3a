#pragma once
// A small match scene built in code: a short track, four plain pieces, the gameplay screen with
// the hand-off card, the camera director, the whole phase machine and an empty card deck, plus
// helpers to drive it frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "battle/PhaseCheckBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "board/StateBehaviour.h"
#include "board/StateRollDiceBehaviour.h"
#include "board/StateSkipBehaviour.h"
#include "cards/PanelUseCardAIController.h"
#include "cards/PhaseDiscardCardBehaviour.h"
#include "cards/PhaseTakeCardBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "cards/PhaseUseCardSelectTargetBehaviour.h"
#include "content/ContentLoader.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseBehaviour.h"
#include "match/PhaseCheckCheckpointBehaviour.h"
#include "match/PhaseCheckKOBehaviour.h"
#include "match/PhaseCheckRollDicePairBehaviour.h"
#include "match/PhaseCheckStatesBehaviour.h"
#include "match/PhaseCheckTeleportBehaviour.h"
#include "match/PhaseCheckTeleportMoveBehaviour.h"
#include "match/PhaseNetworkBehaviour.h"
#include "match/PhaseNextPlayerBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "match/PhaseRollDiceMoveBehaviour.h"
#include "match/PhaseWinBehaviour.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "presentation/CameraManagerBehaviour.h"
#include "presentation/UIGameplayScreenBehaviour.h"
#include "progression/AudioManagerBehaviour.h"
#include "scenes/GameScenes.h"
#include "tests/Harness.h"
#include "tests/ShippedContent.h"
#include "tests/board/BoardFixtures.h"
#include "tests/match/MatchPeers.h"

namespace mt::test {

// A tile of the test track; `to` is where a ladder or snake leads.
struct TrackTile {
    TileType type = TileType::Normal;
    int to = -1;
    int trapDamage = 5;
};

// A plain piece: the four named children a piece needs, no pictures, `hp` stamina at every level.
inline platform::Template PlainPiece(const std::string& name, int hp) {
    return [name, hp] {
        auto piece = BarePiece(name);
        auto& character = *piece->getComponent<CharacterBehaviour>();
        for (auto& level : character.characterLevels) level.maxHP = hp;
        piece->createChild("Sprites");
        piece->createChild("Cards");
        piece->createChild("States");
        piece->createChild("Player Canvas");
        return piece;
    };
}

inline std::unique_ptr<platform::Object> SkipState(int turns, bool overluck) {
    auto state = std::make_unique<platform::Object>("Skip State");
    state->addComponent<StateBehaviour>().turnRemain = turns;
    state->addComponent<StateSkipBehaviour>().isOverluckState = overluck;
    return state;
}

inline std::unique_ptr<platform::Object> RollDiceState(int turns, int multiplier) {
    auto state = std::make_unique<platform::Object>("Roll Dice State");
    state->addComponent<StateBehaviour>().turnRemain = turns;
    state->addComponent<StateRollDiceBehaviour>().multiplier = multiplier;
    return state;
}

// Who sits where: the device owner's seat and the computer seats.
struct Seats {
    int owner = 0;
    std::array<bool, 4> bots{false, true, true, true};
};

class MatchScene {
public:
    // Ten tiles by default: start, normal ones, and the Finish last.
    static std::vector<TrackTile> DefaultTrack() {
        std::vector<TrackTile> t(10);
        t.back().type = TileType::Finish;
        return t;
    }

    explicit MatchScene(std::vector<TrackTile> track = DefaultTrack(), Seats seats = {},
                        int hp = 5) {
        setup().playerIdTurn = seats.owner;
        setup().playerIsBot = seats.bots;
        for (int s = 0; s < 4; ++s) {
            setup().playerName[std::size_t(s)] = "P" + std::to_string(s);
            setup().initialCharacter[std::size_t(s)] = PlainPiece("Piece" + std::to_string(s), hp);
        }
        h.load([track](platform::Scene& scene) { Build(scene, track); });
        manager = h.engine.scene()->findComponent<GameplayManagerBehaviour>();
        characters = h.engine.scene()->findComponent<CharacterManagerBehaviour>();
        map = h.engine.scene()->findComponent<MapBehaviour>();
        screen = h.engine.scene()->findComponent<UIGameplayScreenBehaviour>();
        camera = h.engine.scene()->findComponent<CameraManagerBehaviour>();
    }
    MatchScene(const MatchScene&) = delete;
    MatchScene& operator=(const MatchScene&) = delete;

    template <class T>
    T& phase() {
        return *h.engine.scene()->findComponent<T>();
    }
    CharacterBehaviour& piece(int seat) { return characters->GetCharacter(seat); }
    GameplayPhase current() const { return manager->GetCurrentPhase(); }
    double now() const { return h.engine.time().time; }

    // Puts a piece on a tile, on its own seat's place.
    void place(int seat, int tile) {
        CharacterBehaviour& p = piece(seat);
        p.position = tile;
        const platform::Vec3 at = map->GetMapTile(tile).GetCharacterSlot(seat).position();
        p.object().setPosition({at.x, at.y, 0.0f});
    }
    void attach(int seat, std::unique_ptr<platform::Object> state) {
        platform::Object& copy = h.engine.scene()->instantiate(std::move(state));
        piece(seat).AddState(*copy.getComponent<StateBehaviour>());
    }

    // Drops every pending delayed call (the opening CheckStates' one included), then changes phase.
    void enter(GameplayPhase phase) {
        for (platform::Component* c : h.engine.scene()->components()) c->cancelInvoke();
        manager->ChangePhase(phase);
    }
    // The due time of the pending delayed call of that name, or a negative number when none is
    // pending.
    double due(const std::string& name) const {
        for (const auto& call : h.pending()) {
            if (call.name == name) return call.dueTime;
        }
        return -1.0;
    }
    // Steps until the current phase is `phase`; the frames it took, or -1 when it never came.
    int stepUntilPhase(GameplayPhase phase, int limit = 2000) {
        for (int i = 0; i <= limit; ++i) {
            if (current() == phase) return i;
            h.step();
        }
        return -1;
    }
    // The phase objects switched on now.
    std::vector<GameplayPhase> phasesOn() const {
        std::vector<GameplayPhase> on;
        for (int p = 0; p < kGameplayPhaseCount; ++p) {
            platform::Component* c = manager->PhaseComponent(GameplayPhase(p));
            if (c && c->object().activeInHierarchy()) on.push_back(GameplayPhase(p));
        }
        return on;
    }
    // Rolls these dice as the roll-dice panel would, once the RollDice phase is on.
    void roll(int d0, int d1) {
        auto& dice = phase<PhaseRollDiceBehaviour>();
        dice.SetCustomRollDiceInput({d0, d1});
        dice.RandomizeDice(RollDiceOutputType::Random, 0.5f);
        dice.SyncRollDiceInput(dice.GetRollDiceInput(), RollDiceOutputType::Random);
    }

    MatchLogCapture log;
    Harness h;
    GameplayManagerBehaviour* manager = nullptr;
    CharacterManagerBehaviour* characters = nullptr;
    MapBehaviour* map = nullptr;
    UIGameplayScreenBehaviour* screen = nullptr;
    CameraManagerBehaviour* camera = nullptr;

private:
    static void Build(platform::Scene& scene, const std::vector<TrackTile>& track) {
        platform::Object& root = scene.root();
        platform::Object& mapObject = root.createChild("Map");
        mapObject.addComponent<MapBehaviour>();
        platform::Object& tiles = mapObject.createChild("Tiles");
        std::vector<MapTileBehaviour*> made;
        for (std::size_t i = 0; i < track.size(); ++i) {
            platform::Object& tile = tiles.createChild("Tile " + std::to_string(i));
            tile.localPosition = {float(i) * 2.0f, 0.0f, 0.0f};
            auto& t = tile.addComponent<MapTileBehaviour>();
            t.tileType = track[i].type;
            t.trapDamage = track[i].trapDamage;
            t.tileDesc = "tile " + std::to_string(i);
            for (int s = 1; s <= 4; ++s) {
                tile.createChild("Slot " + std::to_string(s)).localPosition = {
                    0.0f, 0.3f * float(s), 0.0f};
            }
            made.push_back(&t);
        }
        for (std::size_t i = 0; i < track.size(); ++i) {
            if (track[i].to >= 0) made[i]->_connectedMapTile = made[std::size_t(track[i].to)];
        }
        root.createChild("Characters").addComponent<CharacterManagerBehaviour>().moveSpeed = 20.0f;
        platform::Object& screen = root.createChild("Screen");
        screen.addComponent<UIGameplayScreenBehaviour>();
        AddHandOffCard(screen);
        platform::Object& audio = root.createChild("Audio Manager");
        audio.addComponent<platform::AudioSource>();
        audio.addComponent<AudioManagerBehaviour>();
        platform::Object& camera = root.createChild("Camera");
        camera.addComponent<platform::Camera>();
        camera.addComponent<CameraManagerBehaviour>();

        platform::Object& gameplay = root.createChild("Gameplay");
        gameplay.addComponent<GameplayManagerBehaviour>();
        // The phases exactly as the game builds them, from the shipped dice table and states.
        scenes::BuildPhaseTable(gameplay, ShippedContent());
        // The computer's card choice rides on the use-card panel in the game; this scene has no
        // panels, so it rides on the phase.
        gameplay.findChild(GameplayPhaseName(GameplayPhase::UseCard))
            ->addComponent<PanelUseCardAIController>();
        // Last, so that it runs after the phases in every frame (the card tests fill it).
        AddCardDeck(root);
    }
};

}  // namespace mt::test
