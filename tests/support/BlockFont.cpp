/*
 * Builds a small bitmap font on disk: two PNG pages, each a pair of stacked squares, and two text
 * descriptions that refer to the pages by file name. The constructor writes them all into the
 * object's own folder, so the paths it hands out are good only while the object lives.
 */
#include "support/BlockFont.h"

#include "engine/io/FileSystem.h"
#include "engine/render/ImageFile.h"
#include "support/Stage.h"

using namespace engine;

namespace {

// In pixels, at the stage's 1.6 to a design unit.
constexpr int kSide = 32;
constexpr const char* kFirstPage = R"(info face="Blocks" size=32
common lineHeight=48 base=40
page id=0 file="page zero.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=16 page=0
char id=97 x=0 y=0 width=32 height=32 xoffset=0 yoffset=8 xadvance=40 page=0
char id=98 x=0 y=32 width=32 height=32 xoffset=0 yoffset=8 xadvance=40 page=0
kerning first=97 second=98 amount=-8
)";
// Holds no info or common line, so it is of use only after kFirstPage. Its bare file name, runs of
// spaces and CR LF line ends differ from the first page, and a reader of both must accept either
// form.
constexpr const char* kSecondPage =
    "page id=1 file=one.png\r\n"
    "char id=99   x=0 y=0  width=32 height=32 xoffset=0 yoffset=8 xadvance=40 page=1\r\n"
    "char id=1103 x=0 y=32 width=32 height=32 xoffset=0 yoffset=8 xadvance=40 page=1\r\n";

void writePage(const std::string& path, Pixel upper, Pixel lower) {
    Image image = Image::blank(kSide, 2 * kSide);
    // Rows 0 to 31 take `upper` and rows 32 to 63 `lower`, matching y=0 and y=32 in the
    // descriptions.
    for (int y = 0; y < image.height; ++y) std::fill_n(&image.at(0, y), kSide, y < kSide ? upper : lower);
    EXPECT_TRUE(ImageFile::savePng(image, path));
}

}  // namespace

BlockFont::BlockFont() {
    writePage(folder() + "page zero.png", {255, 0, 0, 255}, {0, 255, 0, 255});
    writePage(folder() + "one.png", {0, 0, 255, 255}, {255, 255, 255, 255});
    write("blocks_ru.fnt", kFirstPage);
    write("blocks_en.fnt", std::string(kFirstPage) + kSecondPage);
}

std::string BlockFont::write(const std::string& name, const std::string& description) const {
    EXPECT_TRUE(FileSystem::current().write(folder() + name, description));
    return folder() + name;
}
