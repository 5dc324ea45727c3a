// The game context binds the shared state for its lifetime and puts the earlier binding back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MatchLog.h"
#include "core/UserMessages.h"
#include "platform/LocalGameServices.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/Achievement.h"
#include "progression/GameContext.h"
#include "progression/ProfileData.h"

namespace mt::test {
namespace {

TEST(GameContext, BindsForItsLifetimeAndPutsTheOuterBindingBack) {
    // Declared outside the blocks so that they outlive the contexts that bind them.
    platform::MemoryPreferenceStore outerStore, innerStore;
    platform::LocalGameServices outerServices, innerServices;
    std::vector<std::string> outerLog, innerLog, messages;
    {
        // No message handler is passed here, which matters once the inner context has ended.
        GameContext outer(&outerStore, &outerServices,
                          [&](const std::string& l) { outerLog.push_back(l); });
        {
            // Nested on purpose: while it lives, it must replace all of the outer binding.
            GameContext inner(
                &innerStore, &innerServices, [&](const std::string& l) { innerLog.push_back(l); },
                [&](const std::string& m) { messages.push_back(m); });
            EXPECT_EQ(ProfileData::GetStore(), &innerStore);
            EXPECT_EQ(Achievement::GetServices(), &innerServices);
            MatchLog::Write("inner line");
            UserMessages::Show("cannot save");
        }
        // The inner destructor has just run and must have restored the outer pointers, not cleared
        // them.
        EXPECT_EQ(ProfileData::GetStore(), &outerStore);
        EXPECT_EQ(Achievement::GetServices(), &outerServices);
        MatchLog::Write("outer line");
        UserMessages::Show("dropped: the outer context takes no messages");
    }
    // Nothing was bound before the outer context, so its end leads back to null. A binding leaked
    // by an earlier test would show up here.
    EXPECT_EQ(ProfileData::GetStore(), nullptr);
    EXPECT_EQ(Achievement::GetServices(), nullptr);
    EXPECT_FALSE(MatchLog::enabled());
    EXPECT_EQ(innerLog, std::vector<std::string>{"inner line"});
    EXPECT_EQ(outerLog, std::vector<std::string>{"outer line"});
    // The message shown under the outer context must not reach the inner handler, whose context is
    // gone.
    EXPECT_EQ(messages, std::vector<std::string>{"cannot save"});
}

}  // namespace
}  // namespace mt::test
