#pragma once
// The roll-dice panel: a timing meter for human seats, the dice animation for every seat, and
// the hand-over to the walk once the dice show their faces.

#include <array>
#include <string>

#include "core/Types.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace mt::platform {
class Animator;
class AudioSource;
class Object;
class UiRect;
class UiText;
}  // namespace mt::platform

namespace mt {

class CharacterManagerBehaviour;
class PhaseRollDiceBehaviour;

// The meter counts 0 to 100 along its bar; zones are an unlucky edge on both sides of a random
// zone, with the perfect zone in its middle while the turn has rolled no pair yet.
class PanelRollDiceBehaviour : public platform::Component {
public:
    static constexpr int DICE_COUNT = 2;
    static constexpr float METER_UNITS = 100.0f;

    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseRollDiceBehaviour* _rollDice = nullptr;
    platform::Animator* _panelAnimator = nullptr;
    platform::Animator* _playerAnimator = nullptr;
    std::array<platform::Animator*, DICE_COUNT> _diceAnimators{};
    platform::UiText* _diceText = nullptr;
    platform::UiRect* _rollDiceMeter = nullptr;
    std::string defaultDiceText;
    // The prompt instead while the turn has rolled a pair and the meter has no perfect zone;
    // empty keeps the default one.
    std::string pairDiceText;
    // Meter units the arrow moves per fixed step.
    float diceMeterSpeed = 3.0f;
    // Total width of the two random parts.
    int randomChance = 20;
    // Width of the perfect zone.
    int perfectChance = 5;
    // Draw the zone start for every roll.
    bool useRandomStart = false;
    // Start of the random zone, or the lowest start when drawn.
    int minStartChance = 40;
    // A kind that is refused: landing on it starts the attempt over.
    RollDiceOutputType notForceOutputType = RollDiceOutputType::None;
    platform::Template _perfectTextEffect;
    platform::Template _pairTextEffect;
    platform::Template _unluckyTextEffect;
    bool hasInput = false;
    bool isEnded = false;
    float diceMeter = 0.0f;
    bool isDiceMeterPositive = true;
    // 0 means not laid out yet.
    int diceMeterStartChance = 0;
    // The text effect on screen, if any.
    platform::Object* textEffect = nullptr;
    RollDiceOutputType rollDiceOutputType = RollDiceOutputType::None;

    // Finds the peers and the named children.
    void onCreate() override;
    // Each roll attempt starts from a fresh meter.
    void onActivate() override;
    // The meter and the dice move in fixed steps, so their pace does not follow the frame rate.
    void onFixedUpdate() override;

    // Reads the press and moves the arrow while it is held.
    void HandleInput();
    // The prompt, shown to a human before the first press.
    void HandleText();
    // Drives the panel, player and dice animations from the roll.
    void HandleDiceAnimation();
    // Lays out the zones once per attempt, moves the arrow and shows the result's text effect.
    void HandleRollDiceMeter();
    // Schedules the walk once a die shows its face.
    void CheckForExit();
    // Ends the press and rolls.
    void EndInput();
    // Where the arrow stands inside the zone of that kind, from 0 to 1.
    float GenerateOutputTypeChance(RollDiceOutputType outputType) const;
    // The kind of the zone under the arrow.
    RollDiceOutputType GetMeterOutputType() const;
    // Both dice show six.
    bool CheckForPerfectRollDice() const;
    // Plays a clip looping on the panel's audio source (the scene binds it).
    void PlaySound(const std::string& clip);

    RollDiceOutputType GetRollDiceOutputType() const { return rollDiceOutputType; }
    void SetNotForceOutputType(RollDiceOutputType type) { notForceOutputType = type; }
    void SetPerfectChance(int chance) { perfectChance = chance; }
    void SetRandomChance(int chance) { randomChance = chance; }

private:
    // True while the roll phase still offers the perfect zone this turn.
    bool PerfectAvailable() const;
    // True while the roll of this attempt has been made.
    bool HasRolled() const;
    // True while `child` is still one of the panel's children.
    bool IsLiveChild(const platform::Object* child) const;
    // Copies the text effect for the roll just made, if it has one.
    void ShowTextEffect();

    // The dice face that stands for `value` on die `die`, looked up again only when it changes.
    int FaceState(int die, int value);

    platform::AudioSource* _audioSource = nullptr;
    // The meter's bar and the parts laid out on it, found once on create (all or none).
    platform::UiRect* _meterBar = nullptr;
    platform::UiRect* _randomZone = nullptr;
    platform::UiRect* _pairZone = nullptr;
    platform::UiRect* _perfectMark = nullptr;
    platform::UiRect* _arrow = nullptr;
    // The animator parameters written every fixed step, by number.
    int _panelRollDiceParam = -1;
    int _playerRollDiceParam = -1;
    std::array<int, DICE_COUNT> _diceOutputParam{-1, -1};
    std::array<int, DICE_COUNT> _faceValue{-1, -1};
    std::array<int, DICE_COUNT> _faceState{-1, -1};
    // The zones of this attempt have been laid out at least once.
    bool isLaidOut = false;
    platform::Object* _playerUI = nullptr;
};

}  // namespace mt
