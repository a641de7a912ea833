/*
 * Exercises loading, caching and text handling against real files. Sprites and skeletons are kept
 * in use after their sheet, texture or source file has left its cache, and damaged copies of
 * shipped files must yield nothing. The later tests pin down the property list format, the order
 * of dictionary keys, and number and UTF-8 conversion. A Stage is created first wherever something
 * is loaded or drawn, and its steps let frames run between checks.
 */
#include <clocale>

#include "engine/animation/ArmatureLibrary.h"
#include "engine/core/Text.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/Stage.h"

using namespace engine;

namespace {

const std::string kSheet = "MainMenu/MVAlertLayer.plist";
const std::string kTexture = "MainMenu/MVAlertLayer.pvr.ccz";
const std::string kFrame = "MVAlertLayer/buttonBG.png";

// Writes through the current FileSystem and returns the full path, ready to hand to a loader.
std::string writeFile(const std::string& name, const std::string& bytes) {
    FileSystem::current().write(Files::writableFolder() + name, bytes);
    return Files::writableFolder() + name;
}

TEST(Resources, ASpriteOutlivesTheCachesAndASheetLoadsAgain) {
    Stage stage;
    FrameCache::addSheet(kSheet);
    Sprite* sprite = stage.add(Sprite::createWithFrameName(kFrame));
    FrameCache::removeSheet(kSheet);
    // One reference is the cache's own and the other comes from the sprite, which keeps its
    // texture although the sheet is gone.
    EXPECT_EQ(TextureCache::find(kTexture)->referenceCount(), 2);
    sprite->removeFromParent();
    stage.step();
    EXPECT_EQ(TextureCache::find(kTexture)->referenceCount(), 1);

    FrameCache::addSheet(kSheet);
    stage.scene()->place(Sprite::createWithFrameName(kFrame), {240, 400});
    FrameCache::removeSheet(kSheet);
    // The placed sprite is now all that can keep the texture alive, and the bright pixel captured
    // below shows that it is still drawn.
    TextureCache::remove(kTexture);
    stage.step();
    EXPECT_FALSE(FrameCache::find(kFrame));
    EXPECT_GT(stage.capture().at(240, 400).r, 200);
}

TEST(Resources, DamagedFilesGiveNothing) {
    Stage stage;
    const std::string armature = "Game/Particle/Bombs/Bombs.ExportJson";
    for (const std::string& name : {kTexture, kSheet, armature, std::string("Game/GameBG.webp")}) {
        const std::string bytes = Files::read(name).value();
        std::string flipped = bytes;
        // The first 12 bytes stay intact, so a loader gets past a short signature and meets the
        // damage further in, at bytes 12, 19, 26 and so on.
        for (std::size_t i = 12; i < flipped.size(); i += 7) flipped[i] ^= 0x55;

        for (const std::string& damaged :
             {std::string(), bytes.substr(0, 9), bytes.substr(0, bytes.size() / 2), flipped}) {
            const std::string path = writeFile(name.substr(folderOf(name).size()), damaged);
            // Failing quietly is not enough: the loads must also leave something in what
            // missingDuring returns.
            EXPECT_FALSE(stage
                             .missingDuring([&] {
                                 EXPECT_FALSE(Sprite::create(path)) << name;
                                 EXPECT_FALSE(SpriteSheet::load(path)) << name;
                                 EXPECT_FALSE(SkeletonData::load(path, nullptr, 1)) << name;
                             })
                             .empty());
            // Unlike the loaders above, a damaged property list reads as an empty dictionary, not
            // as null.
            const RefPtr<Dictionary> list = PropertyList::readDictionary(path);
            EXPECT_TRUE(list && list->empty()) << name;
        }
    }
}

TEST(Resources, ASkeletonFollowsItsKeysAndOutlivesItsFile) {
    Stage stage;
    writeFile("MVAlertLayer.pvr.ccz", *Files::read(kTexture));
    writeFile("sheet.plist", *Files::read(kSheet));
    const std::string file = writeFile("Hop.json", R"({"name": "Hop", "sheet": "sheet.plist",
        "bones": [{"name": "root", "y": 160}, {"name": "b", "parent": "root", "image": "MVAlertLayer/buttonBG.png", "pivot": [0, 0]}],
        "clips": {"go": {"duration": 1, "loop": true, "tracks": {"root": {"x": [[0, 0], [1, 320, "fall"]]}}}}})");
    ArmatureLibrary::addFile(file);
    Skeleton* skeleton = stage.add(ArmatureLibrary::create("Hop"));
    ArmatureLibrary::removeFile(file);
    // With the image's pivot at [0, 0], the first vertex drawn is the bone's own position, scaled
    // from file units by 0.625: y 160 becomes 100.
    const auto corner = [] { return Director::shared().compose().vertices.at(0).position; };

    skeleton->play("go");
    // The loop wraps 1.5 s to 0.5 s, where the "fall" curve has covered a quarter of the way: 320
    // / 4 = 80, and 80 * 0.625 = 50.
    stage.step(1.5f);
    EXPECT_NEAR(corner().x, 50, 1);
    EXPECT_NEAR(corner().y, 100, 1);
    // Without looping the clip holds its last key: 320 * 0.625 = 200.
    skeleton->play("go", false);
    stage.step(1.5f);
    EXPECT_NEAR(corner().x, 200, 1);
}

TEST(PropertyLists, KeepTextAndOrderAndSurviveDeepNesting) {
    Dictionary root;
    for (const char* key : {"z", "a & <b>", "m"}) root.set(key, String::create(std::string(" кот ") + key));
    // Setting an existing key again moves it to the end, which is why "a & <b>" is expected first.
    root.set("z", Array::create());
    const RefPtr<Ref> read = PropertyList::parse(PropertyList::serialize(root));
    const auto& copy = dynamic_cast<Dictionary&>(*read);
    EXPECT_EQ(copy.begin()->key, "a & <b>");
    EXPECT_EQ(copy.text("a & <b>"), " кот a & <b>");
    EXPECT_TRUE(copy.get<Array>("z"));

    std::string opening, closing;
    // At this depth, a parser or destructor that recursed once per level could exhaust the stack.
    for (int i = 0; i < 200000; ++i) opening += "<array>", closing += "</array>";
    EXPECT_TRUE(PropertyList::parse("<plist>" + opening + closing + "</plist>"));
}

TEST(Values, ALargeDictionaryKeepsInsertionOrderThroughRemovals) {
    Dictionary numbers;
    for (int i = 0; i < 40; ++i) numbers.set(i, Integer::create(i));
    for (int i = 0; i < 40; i += 2) numbers.remove(i);
    // The odd keys 1 to 39 remain; setting 1 again moves it behind 39 and leaves 3 in front.
    numbers.set(1, Integer::create(-1));
    EXPECT_EQ(numbers.size(), 20U);
    EXPECT_EQ(numbers.begin()->key, "3");
    EXPECT_EQ((numbers.end() - 1)->key, "1");
    for (int i = 3; i < 40; i += 2) EXPECT_EQ(numbers.get<Integer>(i)->value(), i);
}

TEST(Text, NumbersIgnoreTheLocale) {
    // German writes a decimal comma, so formatting that followed the locale would give "1234,50".
    // The locale must be installed on the machine.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    EXPECT_EQ(format("%.2f", 1234.5), "1234.50");
    EXPECT_EQ(parseDouble(" 2.5e1x"), 25);
}

TEST(Text, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aя猫😀")), "aя猫😀");
    // Each bad sequence gives one replacement: the stray C0, the overlong E0 80 80, the encoded
    // surrogate ED A0 80 and the cut-off F0 9F.
    EXPECT_EQ(decodeUtf8("\xC0\xE0\x80\x80z\xED\xA0\x80\xF0\x9F"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
