/*
 * Synthesises the sound clips as 16-bit samples. A recipe mixes notes, knocks or directly computed
 * samples into a float track, and a last step scales the track to a chosen peak and converts it.
 * Loudness inside a recipe is therefore relative; only the final peak sets the level. Noise starts
 * from a fixed seed in each recipe, so a clip comes out the same each time. The list of names
 * drives registration, and a name is turned into samples only when its registered function is
 * called.
 */
#include "art/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/Art.h"
#include "platform/UnknownName.h"

namespace mt::art {

using platform::kSampleRate;
using platform::Pcm;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A mono sketch of a clip; `loop` wraps anything written past the end back to the start.
struct Track {
    std::vector<float> s;
    bool loop = false;

    explicit Track(double seconds, bool looping = false)
        : s(static_cast<std::size_t>(seconds * kSampleRate), 0.0f), loop(looping) {}

    // Adds to what is there, so overlapping notes mix. Samples before the start are dropped, and
    // so are those past the end unless the track loops: with 1000 samples, index 1005 lands on 5.
    void add(long long i, float v) {
        if (i < 0) return;
        auto n = static_cast<long long>(s.size());
        if (i >= n) {
            // The check for an empty track also keeps the modulo below from dividing by zero.
            if (!loop || n == 0) return;
            i %= n;
        }
        s[static_cast<std::size_t>(i)] += v;
    }
};

// A small deterministic noise source: sounds must not draw from the game's random numbers.
struct Noise {
    // The seed must not be zero: shifts and exclusive-ors of zero give zero, and the noise would
    // be constant.
    std::uint32_t state = 0x9E3779B9u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state / 4294967295.0f) * 2.0f - 1.0f;
    }
};

// Twelve semitones double the frequency: 0 gives 440 Hz, -12 gives 220 Hz and 3 gives about 523
// Hz, the C above.
float noteHz(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

// A soft mallet: a round fundamental, a touch of its octave and a quick woody overtone.
// Each partial is a rotating phasor with a decaying length, so no sine or exp per sample.
void mallet(Track& t, double at, float hz, double seconds, float amp, float decay = 6.0f) {
    long long start = static_cast<long long>(at * kSampleRate);
    long long n = static_cast<long long>(seconds * kSampleRate);
    // Each row holds a multiple of the base frequency, a starting level and a multiple of the
    // decay rate, so the highest partial is the quietest and fades five times as fast as the
    // fundamental.
    const float partials[3][3] = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.18f, 2.2f}, {3.93f, 0.1f, 5.0f}};
    double re[3], im[3], cr[3], ci[3], fade[3];
    for (int k = 0; k < 3; ++k) {
        double w = 2.0 * std::numbers::pi * hz * partials[k][0] / kSampleRate;
        // The output is read from re, which starts at zero while im holds the level, so the wave
        // begins at a zero crossing.
        re[k] = 0.0;
        im[k] = partials[k][1];
        cr[k] = std::cos(w);
        ci[k] = std::sin(w);
        // The factor applies once per sample and multiplies up to exp(-decay * rate) after one
        // second.
        fade[k] = std::exp(-double(decay) * partials[k][2] / kSampleRate);
    }
    const long long attackN = static_cast<long long>(0.004 * kSampleRate);
    const long long releaseN = static_cast<long long>(0.02 * kSampleRate);
    for (long long i = 0; i < n; ++i) {
        double v = 0.0;
        for (int k = 0; k < 3; ++k) {
            v += re[k];
            // The new re waits in nr because the update of im still needs the old one.
            double nr = (re[k] * cr[k] - im[k] * ci[k]) * fade[k];
            im[k] = (re[k] * ci[k] + im[k] * cr[k]) * fade[k];
            re[k] = nr;
        }
        float attack = i < attackN ? float(i) / float(attackN) : 1.0f;
        // The last 20 ms ramp down towards zero, so a note cut off before it has decayed does not
        // end in a click.
        float release = (n - i) < releaseN ? float(n - i) / float(releaseN) : 1.0f;
        t.add(start + i, float(v) * amp * attack * release);
    }
}

// A short click of filtered noise, the knock of a die or a finger tap.
void knock(Track& t, Noise& noise, double at, float hz, double seconds, float amp) {
    long long start = static_cast<long long>(at * kSampleRate);
    long long n = static_cast<long long>(seconds * kSampleRate);
    float low = 0.0f;
    for (long long i = 0; i < n; ++i) {
        float time = float(i) / kSampleRate;
        float env = std::exp(-time * 60.0f);
        // A simple low-pass filter: low moves 35 percent of the way to each new noise value, which
        // dulls the hiss.
        low += 0.35f * (noise.next() - low);
        float body = std::sin(kTwoPi * hz * time) * std::exp(-time * 35.0f);
        t.add(start + i, amp * (0.6f * low * env + 0.5f * body));
    }
}

Pcm finish(const Track& t, float peak) {
    float top = 0.0f;
    for (float v : t.s) top = std::max(top, std::fabs(v));
    // A silent track gets gain 0 instead of a division by zero. With a loudest sample of 2.0 and a
    // peak of 0.6 the gain is 0.3, and that sample becomes 19200.
    float gain = top > 0.0f ? peak / top : 0.0f;
    Pcm out(t.s.size());
    for (std::size_t i = 0; i < t.s.size(); ++i) {
        // Clamping before scaling by 32000 keeps the value inside the 16-bit range.
        out[i] = static_cast<std::int16_t>(
            std::lround(std::clamp(t.s[i] * gain, -1.0f, 1.0f) * 32000.0f));
    }
    return out;
}

Pcm arpeggio(const std::vector<int>& notes, double gap, double tail, float peak) {
    // The last note starts one gap before the tail and lasts tail + gap, so it ends with the
    // track. Four notes with gap 0.075 and tail 0.35 take 0.65 s, the last starting at 0.225.
    Track t(gap * notes.size() + tail);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        mallet(t, gap * i, noteHz(notes[i]), tail + gap, 0.8f + 0.1f * i, 5.0f);
    }
    return finish(t, peak);
}

Pcm dice() {
    Track t(0.7);
    Noise noise;
    double at = 0.0;
    for (int i = 0; i < 11; ++i) {
        // The remainder runs 0, 2, 4, 1, 3, so neighbouring knocks differ in pitch: 700, 880,
        // 1060, 790, 970 Hz. Knocks also grow quieter and further apart; the eleventh starts at
        // 0.57 s and ends at 0.63, inside the track.
        knock(t, noise, at, 700.0f + 90.0f * float((i * 7) % 5), 0.06, 1.0f - 0.06f * i);
        at += 0.03 + 0.006 * i;
    }
    return finish(t, 0.6f);
}

Pcm hit() {
    Track t(0.35);
    Noise noise;
    float phase = 0.0f;
    for (std::size_t i = 0; i < t.s.size(); ++i) {
        float time = float(i) / kSampleRate;
        // The pitch falls from 180 towards 60 Hz, so the phase is summed sample by sample to keep
        // the wave continuous.
        phase += kTwoPi * (60.0f + 120.0f * std::exp(-time * 18.0f)) / kSampleRate;
        float body = std::sin(phase) * std::exp(-time * 9.0f);
        float crack = noise.next() * std::exp(-time * 40.0f) * 0.5f;
        t.s[i] = body + crack;
    }
    return finish(t, 0.75f);
}

Pcm click() {
    Track t(0.08);
    Noise noise;
    knock(t, noise, 0.0, 1500.0f, 0.06, 0.6f);
    mallet(t, 0.0, 1760.0f, 0.06, 0.4f, 30.0f);
    return finish(t, 0.45f);
}

Pcm card() {
    Track t(0.3);
    Noise noise;
    float low = 0.0f;
    for (std::size_t i = 0; i < t.s.size(); ++i) {
        float time = float(i) / kSampleRate;
        // Half a sine wave swells and fades over 0.28 s, then stays at about zero for the rest of
        // the track.
        float env = std::sin(std::numbers::pi_v<float> * std::min(1.0f, time / 0.28f));
        // The filter opens from 0.05 to about 0.45 over the clip, so the swish brightens as it
        // goes.
        float cut = 0.05f + 0.4f * time / 0.3f;
        low += cut * (noise.next() - low);
        t.s[i] = low * env;
    }
    return finish(t, 0.4f);
}

Pcm lose() {
    Track t(1.4);
    for (std::size_t i = 0; i < t.s.size(); ++i) {
        float time = float(i) / kSampleRate;
        float hz = 392.0f * std::pow(0.5f, time / 1.2f);
        float wobble = 1.0f + 0.02f * std::sin(kTwoPi * 6.0f * time);
        t.s[i] = std::sin(kTwoPi * hz * wobble * time) * std::exp(-time * 1.8f) *
                 std::min(1.0f, time / 0.02f);
    }
    return finish(t, 0.5f);
}

// A bright little tune in C major, four chords twice over, that loops without a seam.
Pcm music() {
    const double beat = 60.0 / 104.0;
    const int bars = 8;
    // Eight bars last about 18.5 s. The last chord starts 3.5 beats into its bar and lasts 0.6
    // beats, so its end wraps round to the start of the loop.
    Track t(beat * 4 * bars, true);
    // Chord roots (semitones from A4): C, A minor, F, G.
    const int roots[4] = {-21, -24, -28, -26};
    const int chords[4][3] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};
    // The tune: eight eighth-notes per bar, -99 for a rest.
    const int tune[8][8] = {
        {15, -99, 19, 22, 19, -99, 15, 17}, {12, -99, 15, 19, 17, 15, 12, -99},
        {8, 12, 15, -99, 12, 15, 17, -99},  {14, -99, 17, 14, 10, 12, 14, -99},
        {15, 19, 22, -99, 24, 22, 19, 15},  {12, 15, 19, -99, 15, 12, 10, 12},
        {8, -99, 12, 15, 17, 15, 12, 8},    {10, 14, 17, 14, 15, -99, -99, -99}};
    for (int bar = 0; bar < bars; ++bar) {
        double barStart = bar * 4 * beat;
        int c = bar % 4;
        mallet(t, barStart, noteHz(roots[c]), beat * 1.8, 0.55f, 3.0f);
        // The bass plays the root on the first beat and the note seven semitones higher, a fifth,
        // on the third.
        mallet(t, barStart + 2 * beat, noteHz(roots[c] + 7), beat * 1.8, 0.45f, 3.0f);
        for (int b = 0; b < 4; ++b) {
            for (int k = 0; k < 3; ++k) {
                // Chords fall halfway between beats, and 12 ms between their notes makes them
                // sound lightly strummed.
                mallet(t, barStart + b * beat + beat * 0.5 + k * 0.012, noteHz(chords[c][k]),
                       beat * 0.6, 0.12f, 8.0f);
            }
        }
        for (int e = 0; e < 8; ++e) {
            int note = tune[bar][e];
            if (note == -99) continue;
            // Notes start half a beat apart but last 1.2 beats, so they ring into each other.
            mallet(t, barStart + e * beat * 0.5, noteHz(note), beat * 1.2, 0.32f, 4.0f);
        }
    }
    return finish(t, 0.55f);
}

}  // namespace

// Each name here needs a matching branch in SynthesiseClip, or its registered function throws when
// called.
std::vector<std::string> SynthClipNames() {
    return {"step", "click", "dice", "good", "bad", "hit",
            "win",  "lose",  "coin", "card", "pop", "music"};
}

Pcm SynthesiseClip(std::string_view name) {
    if (name == "step") {
        Track t(0.16);
        mallet(t, 0.0, noteHz(3), 0.16, 1.0f, 14.0f);
        return finish(t, 0.35f);
    }
    if (name == "click") return click();
    if (name == "dice") return dice();
    // C E G C: good news climbs.
    if (name == "good") return arpeggio({3, 7, 10, 15}, 0.075, 0.35, 0.6f);
    // G E-flat C A: bad news slides down a minor shape.
    if (name == "bad") return arpeggio({-2, -6, -9, -12}, 0.12, 0.45, 0.6f);
    if (name == "hit") return hit();
    if (name == "win") return arpeggio({3, 7, 10, 15, 19, 22, 27}, 0.09, 0.9, 0.65f);
    if (name == "lose") return lose();
    if (name == "coin") return arpeggio({26, 31}, 0.07, 0.3, 0.45f);
    if (name == "card") return card();
    if (name == "pop") {
        Track t(0.12);
        mallet(t, 0.0, noteHz(10), 0.12, 1.0f, 18.0f);
        mallet(t, 0.02, noteHz(22), 0.1, 0.5f, 20.0f);
        return finish(t, 0.45f);
    }
    if (name == "music") return music();
    throw platform::UnknownNameError("sound", name);
}

void RegisterSounds(platform::SoundRegistry& registry) {
    for (const std::string& name : SynthClipNames()) {
        // The name is captured by copy because the list it comes from is a temporary that is gone
        // once the loop ends.
        registry.add(name, [name] { return SynthesiseClip(name); });
    }
}

}  // namespace mt::art
