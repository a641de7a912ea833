// Single pictures and sprite sheets.

#include <algorithm>
#include <functional>

#include "packer/Raster.h"
#include "packer/Recipe.h"
#include "packer/SheetLayout.h"

namespace packer {
namespace {

// A caption row is name|style|box|texts, so the texts start at index 3.
constexpr std::size_t kFirstTextColumn = 3;

/// Gathers the frames of one sheet folder.
class FrameCollector {
public:
    // Both tables may be missing, since readTable then gives no rows. All three kinds of source
    // share one set of frame names.
    explicit FrameCollector(const Job& job) : job_(job) {
        for (const fs::path& file : listFiles(job.source)) {
            if (file.extension() == ".svg") addPicture(file);
        }
        for (const Row& row : readTable(job.source / "captions.txt")) addCaption(row);
        for (const Row& row : readTable(job.source / "glyphs.txt")) addGlyphs(row);
    }

    std::map<std::string, engine::Image> pictures;

private:
    /// Adds the frame `name`, once for each language that it stands for in this sheet.
    void add(const std::string& name, const std::function<std::string(const std::string& language)>& svgFor) {
        std::vector<std::string> languages{job_.language};
        // A sheet without a language of its own takes a marked frame in all languages; a sheet
        // made for En takes only the En one. A name without the mark gives one frame.
        if (job_.language.empty() && name.find(kLanguageMark) != std::string::npos) {
            languages.assign(kLanguages.begin(), kLanguages.end());
        }
        for (const std::string& language : languages) {
            const std::string frame = replaceAll(name, kLanguageMark, language) + ".png";
            try {
                // Names clash across pictures, captions and glyphs alike, for instance when a
                // caption is called like an SVG file.
                if (!pictures.emplace(frame, rasterize(svgFor(language))).second)
                    throw SourceError("it is there twice");
            } catch (const SourceError& error) {
                throw SourceError(frame + ": " + error.what());
            }
        }
    }

    void addPicture(const fs::path& file) {
        // Subfolders stay in the name: icons/star.svg becomes the frame icons/star.png.
        add(file.lexically_relative(job_.source).replace_extension(),
            [&](const std::string& language) { return job_.kit.expand(readFile(file), language); });
    }

    void addCaption(const Row& row) {
        add(row[0], [&](const std::string& language) {
            const bool isOneText = row.size() == kFirstTextColumn + 1 && language.empty();
            // A row has either one text and no language, or one text per language and a language
            // to choose by. This check also guards the reads of row[2] and of the text column
            // below.
            if (!isOneText && (row.size() != kFirstTextColumn + kLanguages.size() || language.empty())) {
                throw SourceError("a caption needs a name with " + kLanguageMark +
                                  ", a style, a box and seven texts");
            }
            // The texts stand in the order of kLanguages, so the second language reads row[4].
            const auto column =
                isOneText ? 0
                          : std::find(kLanguages.begin(), kLanguages.end(), language) - kLanguages.begin();
            Caption caption{.text = row[kFirstTextColumn + column], .language = language};
            if (caption.text.empty()) throw SourceError("its text is empty");

            // A box is a size with an optional side, such as "200x40 left". A size without an x,
            // such as "40", is both the first and the last piece and gives a square.
            const std::vector<std::string> box = split(row[2], ' ');
            const std::vector<std::string> sides = split(box.front(), 'x');
            caption.width = toNumber(sides.front());
            caption.height = toNumber(sides.back());
            // Without a side word the last piece is the size itself, which matches neither side
            // and so centres the text.
            caption.alignment = box.back() == "left" ? 0 : box.back() == "right" ? 1 : 0.5;
            const bool isTight = box.size() == 1 && caption.text.find("[gap") == std::string::npos;
            return job_.kit.captionPicture(caption, row[1], isTight);
        });
    }

    void addGlyphs(const Row& row) {
        if (row.size() != 4)
            throw SourceError("the glyph set " + row[0] + " needs a style, a height and characters");
        const double height = toNumber(row[2]);
        // The style must end in its font size: with a last word of 36, each digit gets a minimum
        // width of 18.
        const double size = toNumber(split(row[1], ' ').back());
        const auto addGlyph = [&](char name, const std::string& text) {
            // A narrow 1 would make counting numbers jitter.
            const double minWidth = std::isdigit(name) ? size / 2 : 0;
            add(row[0] + name, [&](const std::string&) {
                // Glyphs are drawn as En in every sheet, in a box four times as wide as it is
                // high.
                const Caption glyph{.text = text, .language = "En", .width = 4 * height, .height = height};
                return job_.kit.captionPicture(glyph, row[1], true, minWidth);
            });
        };
        for (const std::string& word : split(row[3], ' ')) {
            // The form d=... draws the text after the sign under the name d. Plain words are taken
            // byte by byte, so a character outside ASCII needs this form. A word of two
            // characters, such as "a=", is still two plain glyphs.
            if (word.size() > 2 && word[1] == '=') {
                addGlyph(word[0], word.substr(2));
            } else {
                for (const char character : word) addGlyph(character, {character});
            }
        }
    }

    const Job& job_;
};

Outputs buildFrames(const Job& job, const std::string& listEnding, const std::string& textureEnding) {
    // The collector lives until packSheet returns, which is long enough, because the sheet holds
    // its own copy of the pixels.
    const PackedSheet sheet = packSheet(FrameCollector(job).pictures);
    const std::string texture = job.stem + textureEnding;

    // The list names the texture without its folder, as both are written side by side.
    std::string list = "<dict>\n<key>texture</key><string>" + escapeXml(fs::path(texture).filename()) +
                       "</string>\n<key>frames</key><dict>\n";
    for (const auto& [name, place] : sheet.frames)
        list += "<key>" + escapeXml(name) + "</key><string>" + place + "</string>\n";
    return {{job.stem + listEnding, propertyList(list + "</dict>\n</dict>\n")},
            {texture, encodePicture(sheet.texture, texture, job.textureKey)}};
}

}  // namespace

Outputs buildPicture(const Job& job) {
    // The stem still has the picture's own ending: play.webp.svg has the stem play.webp, which
    // names the output and also picks the encoder.
    return {{job.stem, encodePicture(rasterize(job.kit.expand(readFile(job.source), job.language)), job.stem,
                                     job.textureKey)}};
}

// The sheet recipes differ only in these two endings. The texture's ending decides the format, and
// only .pvr.ccz uses the key.
Outputs buildSheet(const Job& job) { return buildFrames(job, ".plist", ".pvr.ccz"); }

Outputs buildArmatureSheet(const Job& job) { return buildFrames(job, ".plist", ".png"); }

Outputs buildAtlas(const Job& job) { return buildFrames(job, ".atlas", ".png"); }

}  // namespace packer
