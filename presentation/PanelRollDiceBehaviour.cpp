/*
 * Carries one dice roll from the press to the walk. Activation clears the attempt, then each fixed
 * step reads the press, writes the prompt, feeds the animators, lays out or moves the meter and
 * looks for a landed die, in that order. A release turns the meter value into a kind of roll and a
 * fraction from 0 to 1, which go to the roll phase. The dice are read back from that phase for the
 * animations, the text effect and the exit, so a roll made without a press here is shown the same
 * way.
 */
#include "presentation/PanelRollDiceBehaviour.h"

#include <algorithm>
#include <string>

#include "board/CharacterManagerBehaviour.h"
#include "core/ChildNames.h"
#include "match/PanelBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"

namespace mt {

namespace {

platform::UiRect& RectOf(const platform::Object& holder, const char* name) {
    return holder.requireChild(name).requireComponent<platform::UiRect>("rectangle");
}

// The rectangle's own width, before the pop or squash scale of its object.
float WidthOf(const platform::UiRect& rect) {
    // A popped rectangle 120 wide on screen at scale 1.2 gives 100. At scale 0 there is nothing to
    // divide by, so the screen width is returned as it is.
    const float scale = rect.object().localScale.x;
    const float w = rect.screenRect().w;
    return scale != 0.0f ? w / scale : w;
}

platform::Vec2 CentreOf(const platform::UiRect& rect) {
    const platform::Rect r = rect.screenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

}  // namespace

void PanelRollDiceBehaviour::onCreate() {
    _panelAnimator = &requireOwnComponent<platform::Animator>();
    _audioSource = &requireOwnComponent<platform::AudioSource>();
    // The player UI, the dice, the text and the meter are optional: a missing one leaves a null
    // pointer that the handlers test before use.
    _playerUI = object().findChild("Player UI");
    _playerAnimator = _playerUI ? _playerUI->getComponent<platform::Animator>() : nullptr;
    for (int i = 0; i < DICE_COUNT; ++i) {
        platform::Object* die = object().findChild("Dice " + std::to_string(i + 1));
        _diceAnimators[std::size_t(i)] = die ? die->getComponent<platform::Animator>() : nullptr;
    }
    platform::Object* diceText = object().findChild("Dice Text");
    _diceText = diceText ? diceText->getComponent<platform::UiText>() : nullptr;
    platform::Object* meter = object().findChild(names::dice::kMeter);
    _rollDiceMeter = meter ? meter->getComponent<platform::UiRect>() : nullptr;
    // A panel with a meter needs all of it: the bar is the meter's first child.
    if (meter) {
        if (meter->childCount() == 0)
            throw platform::SceneDataError("'" + meter->path() + "' has no bar");
        const platform::Object& bar = meter->child(0);
        _meterBar = &bar.requireComponent<platform::UiRect>("rectangle");
        _randomZone = &RectOf(bar, names::dice::kRandomZone);
        _pairZone = &RectOf(bar, names::dice::kPairZone);
        _perfectMark = &RectOf(bar, names::dice::kPerfectMark);
        _arrow = &RectOf(bar, names::dice::kArrow);
    }
    // Its own parts first, so a broken meter is named before a missing peer.
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _rollDice = &requireComponent<PhaseRollDiceBehaviour>();
    _panelRollDiceParam = _panelAnimator->parameterIndex("rollDice");
    if (_playerAnimator) _playerRollDiceParam = _playerAnimator->parameterIndex("rollDice");
    for (int i = 0; i < DICE_COUNT; ++i) {
        if (platform::Animator* die = _diceAnimators[std::size_t(i)])
            _diceOutputParam[std::size_t(i)] = die->parameterIndex("output");
    }
}

// The zero start and the cleared isLaidOut make the next fixed step lay out new zones.
// isDiceMeterPositive keeps its last value: from a meter of 0 the lower turn in HandleInput sends
// the arrow up either way.
void PanelRollDiceBehaviour::onActivate() {
    hasInput = false;
    isEnded = false;
    diceMeter = 0.0f;
    diceMeterStartChance = 0;
    rollDiceOutputType = RollDiceOutputType::None;
    isLaidOut = false;
    if (_playerAnimator) {
        const int seat = _characterManager->GetCurrentPlayer();
        if (seat >= 0 && seat < MAX_PLAYER) {
            if (const CharacterBehaviour* piece =
                    _characterManager->_characters[std::size_t(seat)]) {
                _playerAnimator->setInteger("characterType", piece->GetCharacterType());
            }
        }
    }
}

void PanelRollDiceBehaviour::onFixedUpdate() {
    HandleInput();
    HandleText();
    HandleDiceAnimation();
    HandleRollDiceMeter();
    CheckForExit();
}

bool PanelRollDiceBehaviour::PerfectAvailable() const {
    return _rollDice->GetPerfectRollDiceIsAvailable();
}

bool PanelRollDiceBehaviour::IsLiveChild(const platform::Object* child) const {
    // The effect frees itself after its time, so the pointer is only compared until found live.
    if (!child) return false;
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        if (&object().child(i) == child) return !child->destroyed();
    }
    return false;
}

bool PanelRollDiceBehaviour::HasRolled() const {
    return _rollDice->GetHasRollDiced();
}

void PanelRollDiceBehaviour::HandleInput() {
    if (!PanelBehaviour::userCanInput()) return;
    const bool held = engine().input().pointerHeld();
    // The first held step only marks the press; the arrow starts moving on the next one.
    if (held && !hasInput) {
        hasInput = true;
    } else if (held) {
        const float speed = diceMeterSpeed;
        // At speed 3 the meter climbs 0, 3 and so on to 99, then steps back to 96 because 99 + 3
        // would reach 100. On the way down 0 is still allowed, and the step after it goes up to 3.
        // Staying below 100 also keeps the divisor of the right unlucky part above zero in
        // GenerateOutputTypeChance.
        if (isDiceMeterPositive && diceMeter + speed >= METER_UNITS) {
            isDiceMeterPositive = false;
            diceMeter -= speed;
        } else if (diceMeter - speed < 0.0f) {
            isDiceMeterPositive = true;
            diceMeter += speed;
        } else {
            diceMeter += isDiceMeterPositive ? speed : -speed;
        }
    } else if (hasInput && !_rollDice->GetHasRollDiced()) {
        // hasInput stays set after the release; it is the phase's rolled state, or a new
        // activation, that keeps the next step from ending the input again.
        EndInput();
    }
}

void PanelRollDiceBehaviour::HandleText() {
    if (!_diceText) return;
    const bool prompt = PanelBehaviour::userCanInput() && !hasInput && !HasRolled();
    const std::string& wanted =
        PerfectAvailable() || pairDiceText.empty() ? defaultDiceText : pairDiceText;
    _diceText->text = prompt ? wanted : std::string();
}

void PanelRollDiceBehaviour::HandleDiceAnimation() {
    const bool rolling = HasRolled() || hasInput;
    _panelAnimator->setBool(_panelRollDiceParam, rolling);
    if (_playerAnimator) _playerAnimator->setBool(_playerRollDiceParam, rolling);
    for (int i = 0; i < DICE_COUNT; ++i) {
        if (platform::Animator* die = _diceAnimators[std::size_t(i)]) {
            die->setInteger(_diceOutputParam[std::size_t(i)],
                            _rollDice->GetRollDiceInput()[std::size_t(i)]);
        }
    }
}

void PanelRollDiceBehaviour::HandleRollDiceMeter() {
    platform::Object* meter = _rollDiceMeter ? &_rollDiceMeter->object() : nullptr;
    // Where the zones and the arrow stand is only drawn: a headless run leaves them be.
    const bool place = _meterBar && !engine().headless();
    const float u = place ? WidthOf(*_meterBar) / METER_UNITS : 0.0f;

    // A press already held when the panel opens still gets this attempt's zones.
    if ((!hasInput || !isLaidOut) && diceMeterStartChance == 0) {
        // The start doubles as the done mark, so a start of 0 is laid out, and any draw repeated,
        // each step until the press. From then on isLaidOut holds the zones still under the moving
        // arrow.
        isLaidOut = true;
        if (meter) meter->setActive(PanelBehaviour::userCanInput());
        const int r = randomChance;
        const int p = perfectChance;
        int s = minStartChance;
        // The upper end leaves room for all the zones: with widths 20 and 5 it is 75, so they end
        // at 100 at the latest. The draw is made in a headless run too, because GetMeterOutputType
        // judges by it.
        if (useRandomStart) s = engine().random().Range(minStartChance, 100 - r - p);
        diceMeterStartChance = s;
        const int h = r / 2;
        const bool perfect = PerfectAvailable();
        if (place) {
            _randomZone->anchoredPosition.x = float(s) * u;
            _randomZone->sizeDelta.x = float(r + p) * u;
            if (perfect) {
                // With start 40 and widths 20 and 5, the random zone spans 40 to 65 and the
                // perfect one 50 to 55 on top of it, with the mark at 52.
                _pairZone->anchoredPosition.x = float(s + h) * u;
                _pairZone->sizeDelta.x = float(p) * u;
            } else {
                _pairZone->anchoredPosition = {0.0f, 0.0f};
                _pairZone->sizeDelta.x = 0.0f;
            }
            // The mark sits in the middle of the perfect zone, on a whole unit (rounded down).
            const int markAt = s + h + p / 2;
            _perfectMark->anchoredPosition.x = float(markAt) * u;
        }
        if (_perfectMark) _perfectMark->object().setActive(perfect);
    }
    if (!HasRolled()) {
        if (place) _arrow->anchoredPosition.x = diceMeter * u;
    } else if (!IsLiveChild(textEffect)) {
        // A live copy blocks a second one; if the panel is still open after it has gone, another
        // is made.
        textEffect = nullptr;
        ShowTextEffect();
    }
}

void PanelRollDiceBehaviour::ShowTextEffect() {
    const RollDiceOutputType kind = _rollDice->GetOutputType();
    if (kind == RollDiceOutputType::Random || engine().headless()) return;  // only seen
    const bool doubleSix = CheckForPerfectRollDice();
    const platform::Template* effect = &_unluckyTextEffect;
    if (kind == RollDiceOutputType::Perfect)
        effect = doubleSix ? &_perfectTextEffect : &_pairTextEffect;
    if (!*effect) return;
    platform::Object& copy = scene().instantiate(*effect, &object());
    if (_playerUI && _playerUI->childCount() > 0) {
        platform::Object& anchor = _playerUI->child(0);
        copy.setPosition(anchor.position());
        auto* to = anchor.getComponent<platform::UiRect>();
        auto* rect = copy.getComponent<platform::UiRect>();
        if (to && rect) {
            const platform::Vec2 want = CentreOf(*to);
            const platform::Vec2 have = CentreOf(*rect);
            rect->anchoredPosition.x += want.x - have.x;
            rect->anchoredPosition.y += want.y - have.y;
        }
    }
    textEffect = &copy;
    // The effect lives one second longer than the wait CheckForExit sets: 4 against 3 for a double
    // six, 2 against 1 otherwise.
    engine().destroy(copy, doubleSix ? 4.0 : 2.0);
}

void PanelRollDiceBehaviour::CheckForExit() {
    if (!_rollDice || isEnded) return;
    for (int i = 0; i < DICE_COUNT; ++i) {
        const platform::Animator* die = _diceAnimators[std::size_t(i)];
        if (!die) continue;
        const int face = FaceState(i, _rollDice->GetRollDiceInput()[std::size_t(i)]);
        // The first die seen in its face state schedules the walk, and isEnded keeps the other die
        // and later steps from scheduling it again. A negative state index is passed over.
        if (face >= 0 && die->currentStateIndex() == face &&
            die->normalizedTime() < die->currentLength() && !isEnded) {
            isEnded = true;
            _rollDice->invoke(PhaseRollDiceBehaviour::kRollDiceMovePhase,
                              CheckForPerfectRollDice() ? 3.0 : 1.0);
        }
    }
}

int PanelRollDiceBehaviour::FaceState(int die, int value) {
    const std::size_t d = std::size_t(die);
    // A failed lookup is remembered too. The die's animator must exist here; CheckForExit tests it
    // before calling.
    if (_faceValue[d] != value) {
        _faceValue[d] = value;
        _faceState[d] = _diceAnimators[d]->stateIndex("dice_" + std::to_string(value));
    }
    return _faceState[d];
}

RollDiceOutputType PanelRollDiceBehaviour::GetMeterOutputType() const {
    const float m = diceMeter;
    const int s = diceMeterStartChance;
    const int r = randomChance;
    const int p = perfectChance;
    const int h = r / 2;
    // Perfect is tested first because its zone lies inside the random one; when it is not
    // available the whole span counts as Random. A zone owns its lower end but not its upper: with
    // start 40 and widths 20 and 5, 48 is Random, 51 Perfect, 63 Random and 65 already Unlucky.
    if (PerfectAvailable() && m >= float(s + h) && m < float(s + h + p))
        return RollDiceOutputType::Perfect;
    if (m < float(s)) return RollDiceOutputType::Unlucky;
    if (m >= float(s + r + p)) return RollDiceOutputType::Unlucky;
    return RollDiceOutputType::Random;
}

void PanelRollDiceBehaviour::EndInput() {
    _audioSource->stopLoop();
    rollDiceOutputType = GetMeterOutputType();
    if (notForceOutputType != RollDiceOutputType::None &&
        notForceOutputType == rollDiceOutputType) {
        // A refused kind leaves before RandomizeDice, so this attempt draws no dice.
        _rollDice->RollDicePhase();
        return;
    }
    const float f = GenerateOutputTypeChance(rollDiceOutputType);
    // This must run before the sync, which is passed the dice read back from the phase.
    _rollDice->RandomizeDice(rollDiceOutputType, f);
    _rollDice->SyncRollDiceInput(_rollDice->GetRollDiceInput(), rollDiceOutputType);
}

float PanelRollDiceBehaviour::GenerateOutputTypeChance(RollDiceOutputType outputType) const {
    const float m = diceMeter;
    const float s = float(diceMeterStartChance);
    const float r = float(randomChance);
    const float p = float(perfectChance);
    // h, the left random part's width, is a whole number of units as in the layout; halfR, the
    // exact half, is what the fractions are measured against.
    const int halfRandomUnits = randomChance / 2;
    const float h = float(halfRandomUnits);
    const float halfR = r / 2.0f;
    float f = 0.0f;
    switch (outputType) {
        case RollDiceOutputType::Random:
            if (!PerfectAvailable()) {
                // Without a perfect zone the span is one piece: with start 40, meter 50 gives 10 /
                // 25 = 0.4.
                f = (m - s) / (r + p);
            } else if (m < s + halfR) {
                // The two random parts share one scale, left 0 to 0.5 and right 0.5 to 1, skipping
                // the perfect zone: 45 gives 0.25 and 60 gives 0.75.
                f = (m - s) / halfR * 0.5f;
            } else {
                f = (m - (s + h + p)) / halfR * 0.5f + 0.5f;
            }
            break;
        case RollDiceOutputType::Perfect:
            // Meter 51 gives (51 - 50) / 5 = 0.2. With an odd random width of 21, meter 50 gives
            // -0.5 / 5 = -0.1, which the clamp below raises to 0.
            f = (m - (s + halfR)) / p;
            break;
        case RollDiceOutputType::Unlucky:
            if (m < s) {
                // The left edge fills 0 to 0.5 and the right edge 0.5 to 1: with start 40, meter
                // 18 gives 0.225 and 72 gives 7 / 35 * 0.5 + 0.5 = 0.6. A start of 0 does not
                // become the divisor, since a meter of 0 or more is not below it.
                f = m / s * 0.5f;
            } else {
                f = (m - (s + r + p)) / (100.0f - (s + r + p)) * 0.5f + 0.5f;
            }
            break;
        default:
            return 0.0f;
    }
    // An odd random width leaves the outer random part wider than its half; a fraction past
    // either end would find no row of the dice table and give a die of 0.
    return std::clamp(f, 0.0f, 1.0f);
}

bool PanelRollDiceBehaviour::CheckForPerfectRollDice() const {
    if (!_rollDice) return false;
    for (int v : _rollDice->GetRollDiceInput()) {
        if (v != MAX_DICE) return false;
    }
    return true;
}

void PanelRollDiceBehaviour::PlaySound(const std::string& clip) {
    // The clip is set before the loop starts; EndInput stops the loop when the press ends.
    _audioSource->clip = clip;
    _audioSource->playLoop();
}

}  // namespace mt
