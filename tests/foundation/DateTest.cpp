/*
 * Checks date arithmetic in local time and the request for the server's time. The date tests fix
 * the time zone first, since fields and midnights depend on it. The server test queues replies on
 * the stage's fake HTTP and records each notification in order.
 */
#include "foundation/AppConfig.h"
#include "foundation/date/MVDateKitHelper.h"
#include "support/Stage.h"

using namespace morvek;

namespace {

void useTimeZone(const char* rule) {
    setenv("TZ", rule, 1);
    // The C library picks up the changed variable here. The setting holds for the whole process,
    // so each date test chooses its own zone.
    tzset();
}

TEST(Dates, FieldsCarryOver) {
    useTimeZone("UTC");
    MVDate date(1769854830.75);  // Saturday 31 January 2026, 10:20:30.75
    // Day 32 of January becomes 1 February, a Sunday, counted as weekday 7. Setting a field also
    // drops the fraction .75.
    date.setDay(32);
    EXPECT_EQ(date.getSecondsSince1970(), 1769854830 + 86400);
    EXPECT_EQ(std::tuple(date.getYear(), date.getMonth(), date.getDay(), date.getWeekday()),
              std::tuple(2026, 2, 1, 7));
}

TEST(Dates, MidnightIsRightOnTheDaysTheClocksChange) {
    // 23.5 hours would remain on a normal day; the spring change takes one away and the autumn
    // change adds one.
    useTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // From half past midnight on 29 March and on 25 October 2026.
    for (const auto& [start, hoursLeft] : {std::pair{1774740600.0, 22.5}, {1792881000.0, 24.5}}) {
        MVDate date(start);
        EXPECT_EQ(date.nextMidnight() - start, hoursLeft * 3600);
        date.setDay(date.getDay() + 1);
        date.setHour(0);
        date.setMinute(0);
        EXPECT_EQ(date.getSecondsSince1970() - start, hoursLeft * 3600);
    }
}

TEST(ServerTime, PassesOverEmptyAndFailedEndpoints) {
    Stage stage;
    std::vector<double> heard;
    stage.scene()->observe(kNotificationMVDateKitLoadServerTimeFailed, [&] { heard.push_back(-1); });
    stage.scene()->observe(kNotificationMVDateKitDidLoadServerTime, [&](engine::Ref* date) {
        heard.push_back(static_cast<MVDate*>(date)->getSecondsSince1970());
    });
    MVDateKitHelper* helper = MVDateKitHelper::sharedDateKitHelper();
    // With no address configured this fails at once without a request, which accounts for the -1
    // in the list.
    helper->requestServerTime(5);
    EXPECT_TRUE(stage.http.requests.empty());

    AppConfig::set("serverTimeUrl1", "http://one.invalid");
    AppConfig::set("serverTimeUrl3", "https://three.invalid");
    helper->requestServerTime(5);
    // Ignored because a request is already running: the timeout stays 5. The unset second address
    // is skipped, and the unusable "soon" moves on to the third without a failure notice.
    helper->requestServerTime(9);
    stage.http.reply({true, 200, R"({"servertimestamp": "soon"})"});
    stage.http.reply({true, 200, R"({"servertimestamp": 1772452800500})"});
    EXPECT_EQ(stage.http.requests.size(), 2U);
    EXPECT_EQ(stage.http.readTimeout, 5);
    EXPECT_THAT(heard, testing::ElementsAre(-1, 1772452800.5));
    EXPECT_FALSE(helper->isLoadingServerTime());
}

}  // namespace
