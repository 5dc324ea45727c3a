// The run's last resort: an exception nobody handled becomes one short printable line and exit
// code 1, whether it reaches the top of the run or escapes from a thread.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "app/LastResort.h"
#include "core/PrintableText.h"

namespace mt {
namespace {

TEST(LastResort, AnExceptionReachingTheTopIsOneShortLineAndExitCodeOne) {
    struct Case {
        const char* what;
        std::function<int()> body;
        std::string says;
    };
    const std::string hostile = "\x1b[2J" + std::string(1 << 20, 'x') + "\n";
    const Case cases[] = {
        {"out of range", []() -> int { throw std::out_of_range("character level 9 is not 0-3"); },
         "character level 9 is not 0-3"},
        {"its text from a file", [&hostile]() -> int { throw std::runtime_error(hostile); },
         "\\x1b[2Jxxx"},
        {"no exception class", []() -> int { throw 7; }, "an unknown error"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(app::RunGuarded(c.body), 1) << c.what;
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_FALSE(said.empty()) << c.what;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << c.what << ": " << said.substr(0, 300);
        EXPECT_LE(said.size(), 300u) << c.what;
        EXPECT_TRUE(IsPlainText(said.substr(0, said.size() - 1))) << c.what;
        EXPECT_NE(said.find("marbletrail: "), std::string::npos) << c.what;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
    }
    // A run that ends by itself keeps its code and says nothing.
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::RunGuarded([] { return 3; }), 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(LastResortDeathTest, AnExceptionEscapingAThreadEndsTheRunWithOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(app::RunGuarded([] {
                    std::thread([] { throw std::logic_error("seat 2 has no character"); }).join();
                    return 0;
                }),
                testing::ExitedWithCode(1),
                "^marbletrail: stopped by an unexpected error: seat 2 has no character\n$");
}

}  // namespace
}  // namespace mt
