/*
 * Checks small helpers at their limits: random ranges, dictionary paths, string splitting, screen
 * fitting and the texture sweep. Broken input is expected to give a default, a zero value or the
 * unchanged text. The resolution helper is a shared object, so each screen is fitted before its
 * values are read, and the debug setting comes last because it changes what the helper reports.
 */
#include <climits>

#include "engine/render/TextureCache.h"
#include "foundation/json/MVJSON.h"
#include "foundation/resolution/Art.h"
#include "foundation/resolution/MVResValues.h"
#include "foundation/textures/MVResourcesManager.h"
#include "foundation/textures/MVSprite.h"
#include "foundation/util/MVDictionaryUtil.h"
#include "foundation/util/MVRandomHelper.h"
#include "foundation/util/MVStringUtil.h"
#include "support/Stage.h"

using namespace engine;
using namespace morvek;
using testing::ElementsAre;

namespace {

TEST(Random, BoundsComeInEitherOrderAndExcludeTheTop) {
    std::set<int> between, negative;
    // With 200 draws from three values, missing one is practically impossible, so the sets can be
    // compared exactly.
    for (int i = 0; i < 200; ++i) {
        between.insert(MVRandomHelper::randomIntBetween(5, 2));
        negative.insert(MVRandomHelper::randomInt(-3));
        // The width of this range does not fit in an int, so a plain subtraction would overflow.
        EXPECT_LT(MVRandomHelper::randomIntBetween(INT_MIN, INT_MAX), INT_MAX);
    }
    EXPECT_THAT(between, ElementsAre(2, 3, 4));
    EXPECT_THAT(negative, ElementsAre(-3, -2, -1));
}

TEST(DictionaryUtil, FollowsPathsAndCoercesTexts) {
    using Util = MVDictionaryUtil;
    const auto* root = dynamic_cast<Dictionary*>(
        MVJSON::create()->objectWithString(R"({"a": {"b": 7, "t": "TRUE", "n": "2.5x"}})"));
    // Empty parts inside a path are skipped. A slash at the end still finds a dictionary, but not
    // a number, so "a/b/" gives the default 9.
    EXPECT_EQ(Util::tryToGetIntValue(root, "a//b"), 7);
    EXPECT_EQ(Util::tryToGetIntValue(root, "a/b/", 9), 9);
    EXPECT_TRUE(Util::tryToGetDictionaryValue(root, "a/"));
    EXPECT_FALSE(Util::tryToGetObjectValue(root, "/"));
    EXPECT_TRUE(Util::tryToGetBoolValue(root, "a/t"));
    EXPECT_EQ(Util::tryToGetFloatValue(root, "a/n"), 2.5f);
    // A missing text comes back as "0", not as the third argument.
    EXPECT_EQ(Util::tryToGetStringValue(root, "a/c", "unused")->text(), "0");
}

TEST(StringUtil, SplitsReplacesAndNeverLoopsOnAnEmptySeparator) {
    // The third argument stands in for empty pieces, while componentsSeparatedByString drops them:
    // ",a,,b," leaves two.
    EXPECT_THAT(MVStringUtil::split("a//b/", "/", "-"), ElementsAre("a", "-", "b", "-"));
    EXPECT_EQ(MVStringUtil::componentsSeparatedByString(String::create(",a,,b,"), ",")->size(), 2U);
    EXPECT_THAT(componentsSeparatedByString("ab", ""), ElementsAre("ab"));
    // Inserted text is not searched again; otherwise replacing "a" with "aa" would never end.
    EXPECT_EQ(MVStringUtil::stringByReplacingOccurrencesOfString(String::create("aba"), "a", "aa")->text(),
              "aabaa");
    EXPECT_EQ(MVStringUtil::stringByReplacingOccurrencesOfString(String::create("aba"), "", "x")->text(),
              "aba");

    EXPECT_EQ(MVStringUtil::Vec2FromString("{1.5,2}"), (Vec2{1.5f, 2}));
    EXPECT_EQ(MVStringUtil::RectFromString("{{1,2}, {100,50}}"), (Rect{{1, 2}, {100, 50}}));
    // Both parsers get every broken text, and a partly readable one still gives zeros rather than
    // the numbers found so far.
    for (const char* broken : {"{1.5}", "{1,2,3}", "}1,2{", "{{1,2},{3,4}", "1,2}", ""}) {
        EXPECT_EQ(MVStringUtil::Vec2FromString(broken), Vec2{}) << broken;
        EXPECT_EQ(MVStringUtil::RectFromString(broken), Rect{}) << broken;
    }
}

TEST(Resolution, EachScreenGetsItsFamilyAndHeight) {
    // The design is 480 wide and at least 800 high. 720x1280 gives 1280 * 480 / 720 = 853.33,
    // while 1536x2048 would give only 640 and is raised to 800. The taller family has taken over
    // by 888.89.
    const std::tuple<Size, MVResolutionType, float> cases[] = {
        {{768, 1280}, Resolution768x1280, 800},      {{720, 1280}, Resolution768x1280, 853.33f},
        {{1536, 2048}, Resolution768x1280, 800},     {{1080, 2340}, Resolution768x1536, 1040},
        {{1080, 2000}, Resolution768x1536, 888.89f},
    };
    MVResolutionHelper* helper = MVResolutionHelper::sharedResolutionHelper();
    for (const auto& [frame, type, height] : cases) {
        Director::shared().view().frameSize = frame;
        helper->fitResolution(frame);
        EXPECT_EQ(helper->getResolutionType(), type);
        EXPECT_NEAR(helper->getDesignResolution().height, height, 0.01);
        // The family picks the argument, which is then scaled by 480 / 768 = 0.625: 16 becomes 10
        // and 32 becomes 20.
        EXPECT_EQ(art(8, 16, 32), type == Resolution768x1280 ? 10 : 20);
    }

    helper->setDebugResolutions(DebugTablet);
    EXPECT_EQ(helper->getSearchPatch(), "1536x2048");
    MVResPoint* point = MVResPoint::create();
    point->setPoint({100, 200}, Resolution768x1024);
    point->setPoint({1, 1}, Resolution768x1280);
    // The tablet setting selects the 768x1024 point and halves it; the other point is not used.
    EXPECT_EQ(point->getPoint(), (Vec2{50, 100}));
}

TEST(TextureSweep, DropsOnlyMarkedTexturesThatNothingUses) {
    Stage stage;
    const std::string marked = "Game/GameBG.webp";
    Sprite* background = stage.add(MVResourcesManager::createAutoRelSp(marked));
    MVSprite* plain = MVSprite::create("MainMenu/MVAlertLayerBG.pvr.ccz");
    const Sprite* copy = plain->getSmallTextureSprite(0.5f)->childByTag<Sprite>(MVSprite::kCopyTag);
    // The copy is drawn from a smaller texture but scaled back to the original's width, give or
    // take rounding.
    EXPECT_NEAR(copy->scaledSize().width, plain->width(), 2);

    const auto sweep = [&] {
        // A frame runs before the sweep, so that references dropped by the test are gone when
        // usage is judged.
        stage.step();
        MVResourcesManager::sharedDataSource()->removeUnUsedSpineTexture();
        return TextureCache::all().size();
    };
    // Both stay: the background is marked but in use, and the plain sprite's texture was never
    // marked. Once the background is removed, only its texture goes.
    EXPECT_EQ(sweep(), 2U);
    background->removeFromParent();
    EXPECT_EQ(sweep(), 1U);
    EXPECT_FALSE(TextureCache::find(marked));
}

}  // namespace
