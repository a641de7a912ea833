// The online configuration and the server time over the real HTTP client.

#include "foundation/AppConfig.h"
#include "foundation/coding/MVCoder.h"
#include "foundation/date/MVDateKitHelper.h"
#include "platform/ads/MVAdController.h"
#include "platform/config/MVSocialParamOnlineConfig.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace morvek;
using namespace testing;

namespace {

using enum LoopbackServer::Fault;

// Mixes numbers with numbers written as text and leaves out the roulette's play limit, so that
// both conversions and a missing entry are covered.
constexpr const char* kGoodReply =
    R"({"code":7,"data":{"configs":{"ShopSalePackageAdsEnable":2,"ShopVideoAdCoolTime":"15",)"
    R"("ShopVideoAdPlayMaxNumber":3,"RouletteVideoAdCoolTime":20,"MVMysteryBoxParam":"1_5","LanguageEnableParam":4}}})";

// Gathers the four limits in a fixed order, so that one comparison shows whether a reply changed
// something.
std::vector<int> limits() {
    return {MVAdController::getShopVideoAdCoolTime(), MVAdController::getShopVideoAdPlayMaxNumber(),
            MVAdController::getRouletteVideoAdCoolTime(), MVAdController::getRouletteVideoAdPlayMaxNumber()};
}

/// Passes each outcome on to the data source, and notes it.
struct Online : Game, MVSocialRequestDelegate {
    // The loopback server can only be reached over real sockets, so no substitute client is put in
    // place.
    Online() { HttpClient::install(nullptr); }

    /// The network keeps real time, so these frames do too. Counts the frames in `frames`.
    void runUntil(const std::function<bool()>& isDone) {
        // The wait is measured in game seconds, so dividing by the length of a frame gives the
        // frames, and rounding removes the float error.
        frames = std::lround(waitUntil(
                                 [&] {
                                     // Without this pause the frames would race through the time
                                     // limit before the server had a chance to answer.
                                     std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                     return isDone();
                                 },
                                 300) /
                             kFrame);
    }

    // Runs one request to its end: the address is set first, the request reports to this object,
    // and frames run until one of the two callbacks has filled in `outcome`.
    std::string fetchFrom(const LoopbackServer& server) {
        AppConfig::set("onlineConfigUrl", server.url());
        // An outcome left from the previous fetch would end the wait at the first check and be
        // returned as the new one.
        outcome.reset();
        auto* request = MVSocialRequest::create(MVSocialParamOnlineConfig::create());
        request->setDelegate(this);
        request->start();
        runUntil([this] { return outcome.has_value(); });
        return *outcome;
    }

    // Reached when the transfer fails or the reply is no dictionary. A reply that parses but is
    // turned down arrives in socialRequestDidFinish instead.
    void socialRequestDidFail(MVSocialRequest*, MVSocialError* error) override {
        outcome = error->getErrMsg();
    }
    void socialRequestDidFinish(MVSocialRequest* request, MVSocialResponse* response) override {
        // The prefix tells a refusal from a failure. The data source receives refusals too, so it
        // is up to its own check to leave the limits alone.
        outcome = response->isSuccess() ? "success" : "refused: " + response->getSocialError()->getErrMsg();
        DataSource::sharedDataSource()->socialRequestDidFinish(request, response);
    }

    std::optional<std::string> outcome;
    long frames = 0;
};

TEST(OnlineConfig, AGoodReplyReplacesTheLimitsAndIsSaved) {
    Online game;
    EXPECT_THAT(limits(), ElementsAre(10, 8, 10, 8));
    const LoopbackServer server(200, kGoodReply);
    EXPECT_EQ(game.fetchFrom(server), "success");
    EXPECT_THAT(server.request(), StartsWith("POST / HTTP/1.1\r\n"));
    EXPECT_THAT(server.request(),
                EndsWith("\r\n\r\n"
                         R"(jsonStr={"msgId":"50010","data":{"platform":"0","gameId":"4"}})"));
    EXPECT_EQ(HttpClient::current().connectTimeout, 15);
    // The text "15" is read as a number, and the roulette's play limit, absent from the reply,
    // becomes 0 instead of keeping its 8.
    EXPECT_THAT(limits(), ElementsAre(15, 3, 20, 0));

    MVCoder* saved = MVCoder::create();
    MVSocialOnlineConfig::sharedInstance()->encodeWithCoder(saved);
    EXPECT_EQ(saved->decodeIntForKey("ShopVideoAdPlayMaxNumber"), 3);
    const auto* loaded = MVCoder::restore<MVSocialOnlineConfig>(saved);
    // The reply's 2 does not count as enabled. Below, the number 4 comes back as text, and the
    // version the reply never mentioned reads "0".
    EXPECT_FALSE(loaded->getShopSalePackageAdsEnable());
    EXPECT_EQ(loaded->getShopVideoPlayMaxNum(), 3);
    EXPECT_EQ(loaded->getMysteryBoxParam(), "1_5");
    EXPECT_EQ(loaded->getLanguageEnableParam(), "4");
    EXPECT_EQ(loaded->getLanguageEnableVersion(), "0");
}

TEST(OnlineConfig, NoFailureTouchesTheStoredLimits) {
    Online game;
    // A good reply first moves the limits away from their defaults, so a failure that put the
    // defaults back would be noticed as well.
    game.fetchFrom({200, kGoodReply});
    const std::vector<int> stored = limits();
    const auto expectFailure = [&](const LoopbackServer& server, const char* message) {
        EXPECT_EQ(game.fetchFrom(server), message);
        EXPECT_EQ(limits(), stored) << message;
    };

    // If a failed request were applied after all, this empty configuration would turn the limits
    // into zeros, and the comparison would catch it.
    const std::string zeroes = R"({"data":{"configs":{}}})";
    expectFailure({500, zeroes}, "Request Failed");
    // The trailing spaces keep the JSON valid, so only its size can be the reason for the failure.
    expectFailure({200, zeroes + std::string(HttpClient::kMaxReplySize, ' ')}, "Request Failed");
    expectFailure({200, "<html>\xff"}, "Parser string to Dictionary failed!");
    // Valid JSON, but a list at the top where a dictionary is needed.
    expectFailure({200, "[1]"}, "Parser string to Dictionary failed!");
    expectFailure({200, R"({"code":1,"errMsg":"busy"})"}, "refused: busy");
    // Here `configs` is a list, which is refused even though the reply parses; with no errMsg
    // given, the message reads "0".
    expectFailure({200, R"({"data":{"configs":[]}})"}, "refused: 0");
    expectFailure(LoopbackServer(RefusesConnection), "Request Failed");
    HttpClient::current().readTimeout = 1;
    expectFailure(LoopbackServer(NeverAnswers), "Request Failed");
    // Frames went on while the request waited out its second; a stalled one would have taken it all.
    EXPECT_GT(game.frames, 20);
}

TEST(OnlineConfig, ASilentServerHoldsUpNeitherStartNorExit) {
    // The server is created outside the child process, so it is still there, and still silent,
    // while the child starts and exits.
    const LoopbackServer server(NeverAnswers);
    inOwnProcess([&] {
        Online game;
        AppConfig::set("onlineConfigUrl", server.url());
        // Longer than CTest waits: whatever waited for the reply would fail the test.
        HttpClient::current().readTimeout = 3600;
        game.launch();
        EXPECT_THAT(limits(), ElementsAre(10, 8, 10, 8));
    });
}

TEST(ServerTime, ComesFromTheFirstServerThatAnswersOrFails) {
    Online game;
    std::optional<double> time;
    // Both observers fill in `time`, so the wait ends either way; -1 marks the failure and cannot
    // be mistaken for a real time.
    game.scene()->observe(kNotificationMVDateKitDidLoadServerTime, [&](engine::Ref* date) {
        time = static_cast<MVDate*>(date)->getSecondsSince1970();
    });
    game.scene()->observe(kNotificationMVDateKitLoadServerTimeFailed, [&] { time = -1; });
    const auto askInTurn = [&](const LoopbackServer& first, const LoopbackServer& second,
                               const LoopbackServer& third) {
        AppConfig::set("serverTimeUrl1", first.url());
        AppConfig::set("serverTimeUrl2", second.url());
        AppConfig::set("serverTimeUrl3", third.url());
        time.reset();
        MVDateKitHelper::sharedDateKitHelper()->requestServerTime(1);
        game.runUntil([&] { return time.has_value(); });
        // A request at the third server shows that the first two were tried and given up.
        EXPECT_THAT(third.request(), StartsWith("GET / HTTP/1.1\r\n"));
        return *time;
    };

    // The server counts in milliseconds, so 1700000000500 becomes 1700000000.5 seconds.
    const std::string good = R"({"servertimestamp":1700000000500})";
    EXPECT_EQ(askInTurn(LoopbackServer(RefusesConnection), LoopbackServer(NeverAnswers), {200, good}),
              1700000000.5);
    EXPECT_GT(game.frames, 20);
    // Three different ways to fail: an error status despite a good body, a reply over the size
    // limit, and a body that is no JSON. Only after the last one is the failure announced.
    EXPECT_EQ(
        askInTurn({503, good}, {200, good + std::string(HttpClient::kMaxReplySize, ' ')}, {200, "garbage"}),
        -1);
}

}  // namespace
