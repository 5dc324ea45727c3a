// The game's sounds: every clip is synthesised with something audible, effects stay short and
// the tune is long enough to loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "art/Art.h"
#include "art/SoundSynth.h"
#include "platform/SoundRegistry.h"
#include "platform/UnknownName.h"

using mt::platform::kSampleRate;
using mt::platform::Pcm;

namespace {

TEST(ArtSoundsTest, EveryClipIsAudibleAndTheTuneIsLongEnoughToLoop) {
    mt::platform::SoundRegistry sounds;
    mt::art::RegisterSounds(sounds);
    std::vector<std::string> names = sounds.names();
    std::vector<std::string> made = mt::art::SynthClipNames();
    // names() must already come back sorted, because only the synthesiser's list is sorted here. A
    // clip that one side knows and the other does not fails the comparison.
    std::sort(made.begin(), made.end());
    EXPECT_EQ(names, made);
    for (const std::string& name : names) {
        Pcm pcm = (*sounds.find(name))();
        ASSERT_FALSE(pcm.empty()) << name;
        int peak = 0;
        // Peaks are compared by magnitude, so a loud negative swing counts too. Widening to int
        // gives even -32768 a positive counterpart.
        for (std::int16_t v : pcm) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 4000) << name;
        if (name == "music") {
            EXPECT_GT(pcm.size(), std::size_t(kSampleRate * 10));
        } else {
            EXPECT_LT(pcm.size(), std::size_t(kSampleRate * 3))
                << name << " is too long for an effect";
        }
    }
    // A name without a clip must throw, so a misspelt sound cannot pass as silence.
    EXPECT_THROW(mt::art::SynthesiseClip("some.unknown.clip"), mt::platform::UnknownNameError);
}

}  // namespace
