// Every test runs in a run state of its own, made before its fixture and ended after it, so no
// test starts from what another left in the set-up, the profile or any other class-wide field.

#include <gtest/gtest.h>

#include <memory>

#include "core/RunState.h"

namespace {

class FreshRunPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { run_ = std::make_unique<mt::RunState>(); }
    void OnTestEnd(const testing::TestInfo&) override { run_.reset(); }

    std::unique_ptr<mt::RunState> run_;
};

const bool kRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRunPerTest);
    return true;
}();

}  // namespace
