// The paths that the Java side's threads share with the main thread. .ci/run also runs these under
// ThreadSanitizer, which is what finds a race; they use no Stage so that this build stays small.

#include <gtest/gtest.h>

#include <thread>

#include "data/DataSource.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "foundation/AppConfig.h"
#include "foundation/language/MVLocalizedString.h"
#include "platform/java/JavaNatives.h"
#include "support/Process.h"

using namespace engine;
using namespace morvek;

namespace {

/// Runs `other` over and over on two threads, from before `main` starts until it has ended.
void alongside(const std::function<void()>& other, const std::function<void()>& main) {
    MainThread::adopt();
    std::atomic<int> started = 0;
    const auto loop = [&](const std::stop_token& stop) {
        other();
        // Relaxed, or this very counter would order the threads and hide a race.
        started.fetch_add(1, std::memory_order_relaxed);
        while (!stop.stop_requested()) other();
    };
    const std::jthread first(loop);
    const std::jthread second(loop);
    while (started.load(std::memory_order_relaxed) < 2) std::this_thread::yield();
    main();
}

TEST(Threads, ALookupDuringALanguageChangeGivesOneLanguageOrTheOther) {
    const auto rate = [] {
        return MVLocalizedString::sharedInstance()->getLocalizedStringThreadSafe("Rate", nullptr);
    };
    alongside(
        [&] {
            const std::string text = rate();
            EXPECT_TRUE(text == "Rate" || text == "Bewerten") << text;
            std::this_thread::yield();
        },
        [&] {
            for (int i = 0; i < 200; ++i) {
                MVLanguageHelper::setCurrentLanguage(i % 2 ? LanguageEnglish : LanguageGerman);
                ASSERT_EQ(rate(), i % 2 ? "Rate" : "Bewerten");
            }
        });
}

TEST(Threads, GettersAndReportsLeaveTheDataSourceToTheMainThread) {
    const TemporaryFolder saves;
    Files::setWritableFolder(saves.path());
    alongside(
        [] {
            natives::isVideoAdsSoundEnable();
            MVLanguageHelper::getCurrentLanguage();
            EXPECT_FALSE(AppConfig::text("unityAppId").empty());
            thread_local int reports = 0;
            if (++reports < 1000) natives::didSubmitScore(7);
        },
        [] {
            EXPECT_FALSE(DataSource::existingDataSource());
            EXPECT_TRUE(natives::isVideoAdsSoundEnable());
            for (int i = 0; i < 50; ++i) {
                appSetting().setIsSoundEffect(i % 2 == 0);
                MainThread::drain();
                EXPECT_TRUE(DataSource::saveDataSource());
                ReleasePool::drain();
            }
        });
    EXPECT_FALSE(natives::isVideoAdsSoundEnable());
    EXPECT_EQ(profile().getLeaderboardHighScore(), 7);
}

}  // namespace
