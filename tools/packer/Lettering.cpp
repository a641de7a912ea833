/*
 * Fits a caption into its box and returns the letters as SVG path data, using Pango for layout and
 * Cairo for outlines. letter tries one size after another, from the largest down, until tryAt
 * succeeds. Each try breaks the text into lines, cuts these into pieces around gaps, and places
 * the ink of every piece, giving up as soon as one does not fit. The layouts of a thread share one
 * Pango context, whose language is set before each is made.
 */
#include "packer/Lettering.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/Text.h"
#include "packer/Owned.h"
#include "packer/Source.h"

namespace packer {
namespace {

constexpr double kSmallestSize = 15;
constexpr double kMostShrinking = 0.55;
/// Lines are centred on the height of capitals, so that every script sits alike on a button.
constexpr double kHalfCapHeight = 0.37;

// Fattening and line spacing are shares of the letter size. Of the families, earlier ones are
// preferred and later ones fill in missing characters.
struct Script {
    const char* families;
    const char* tag;
    double fattening;
    double lineSpacing;
};

Script scriptOf(const std::string& language) {
    if (language == "Zh") return {"Noto Sans CJK SC", "zh-cn", 0.008, 1.25};
    if (language == "Ru") return {"Andika", "ru", 0.015, 1.15};
    if (language == "Th") return {"Noto Sans Thai,Comfortaa", "th", 0.012, 1.4};
    // Also serves every language not named above.
    return {"Comfortaa,Andika", "en", 0.045, language == "Vi" ? 1.32 : 1.2};
}

/// Knows our four fonts and no other, so that the result does not depend on what is installed.
PangoContext* context() {
    // One for each thread, made on first use and kept, because layOut changes its language and
    // threads would disturb each other.
    thread_local PangoContext* const instance = [] {
        FcConfig* fonts = FcConfigCreate();
        for (const char* name :
             {"Comfortaa-Bold.ttf", "Andika-Bold.ttf", "NotoSansThai-Bold.ttf", "NotoSansCJK-Bold.ttc"}) {
            FcConfigAppFontAddFile(fonts, reinterpret_cast<const FcChar8*>(fontFile(name).c_str()));
        }
        PangoFontMap* map = pango_cairo_font_map_new();
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), fonts);
        PangoContext* made = pango_font_map_create_context(map);
        const auto options = own(cairo_font_options_create(), cairo_font_options_destroy);
        // Hinting and rounding would shift outlines and advances to a pixel grid, so proportions
        // would vary with the size.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return instance;
}

Owned<PangoLayout> layOut(const std::string& text, const Script& script, double size) {
    pango_context_set_language(context(), pango_language_from_string(script.tag));
    auto layout = own(pango_layout_new(context()), g_object_unref);
    const auto font = own(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), script.families);
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    // An absolute size is in pixels of the picture; the ordinary setter would take points and
    // depend on the resolution.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    // Without other fonts to fall back on, a character the script's families lack would be drawn
    // as a placeholder box.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) throw SourceError("a glyph is missing");
    return layout;
}

/// As few lines as `width` allows, as even as they can be.
std::vector<std::string> wrap(const std::string& text, const Script& script, double size, double width) {
    const auto layout = layOut(text, script, size);
    const auto linesAt = [&](double limit) {
        // A width of -1 means no wrapping to Pango, so a box narrower than its margins must not
        // pass a negative number.
        pango_layout_set_width(layout.get(), pango_units_from_double(std::max(limit, 1.0)));
        return pango_layout_get_line_count(layout.get());
    };
    // The width then shrinks in steps of one letter size while the count holds. At size 40, two
    // lines at 300 are tried at 260, then 220, until a third line appears.
    const int count = linesAt(width);
    while (count > 1 && width > 2 * size && linesAt(width - size) == count) width -= size;
    // The last probe may have left the layout narrower, with more lines than count, so the
    // accepted width is set again.
    linesAt(width);

    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), i);
        // Pango gives byte positions, which is what substr needs for UTF-8.
        lines.push_back(text.substr(line->start_index, line->length));
    }
    return lines;
}

/// A stretch of one line, with the room it has.
struct Piece {
    std::string text;
    std::size_t line;
    double left;
    double right;
    double alignment;
};

// In a box 300 wide, "Pay [gap 100 40] now" gives "Pay " the room 0 to 80, aligned right, and "
// now" 120 to 300, aligned left, so both lean on the gap. A piece between two gaps is centred.
std::vector<Piece> piecesOf(const std::vector<std::string>& lines, const Caption& caption) {
    std::vector<Piece> pieces;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        Piece rest{lines[line], line, 0, caption.width, caption.alignment};
        for (std::size_t open; (open = rest.text.find("[gap")) != std::string::npos;) {
            double middle = 0;
            double width = 0;
            int length = 0;
            // The length is stored only once the closing bracket has matched, so 0 reveals a
            // malformed gap.
            std::sscanf(rest.text.c_str() + open, "[gap %lf %lf]%n", &middle, &width, &length);
            if (length == 0) throw SourceError("a gap is written [gap X W]");
            pieces.push_back(
                {rest.text.substr(0, open), line, rest.left, middle - width / 2, rest.left > 0 ? 0.5 : 1});
            rest = {rest.text.substr(open + length), line, middle + width / 2, caption.width, 0};
        }
        pieces.push_back(rest);
    }
    return pieces;
}

std::string pathData(cairo_t* canvas, double dx, double dy) {
    const auto path = own(cairo_copy_path(canvas), cairo_path_destroy);
    std::string data;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* step = path->data + i;
        // Relies on Cairo numbering its steps move, line, curve, close from 0. A header's length
        // includes the header itself, so points start at 1.
        data += "MLCZ"[step->header.type];
        for (int k = 1; k < step->header.length; ++k) {
            data += engine::format("%.2f %.2f ", step[k].point.x + dx, step[k].point.y + dy);
        }
    }
    return data;
}

std::optional<Lettering> tryAt(const Caption& caption, double size) {
    const Script script = scriptOf(caption.language);
    // Half the fattening stroke lies outside the letters, and half a pixel is added. At size 40
    // with margin 0.1 and fattening 0.045 this is 5.4.
    const double margin = (caption.margin + script.fattening / 2) * size + 0.5;
    const bool hasGap = caption.text.find("[gap") != std::string::npos;
    // Text with a gap breaks only at its line feeds, since wrapping could split the marker at its
    // spaces.
    const auto lines =
        hasGap ? split(caption.text, '\n') : wrap(caption.text, script, size, caption.width - 2 * margin);
    const double spacing = script.lineSpacing * size;
    // The lines are centred as a block, raised by half the drop so that letters and drop sit
    // centred together. One line of size 40 in height 100, without drop, has its baseline at 50 +
    // 14.8 = 64.8.
    const double firstBaseline = (caption.height - spacing * static_cast<double>(lines.size() - 1)) / 2 +
                                 (kHalfCapHeight - caption.drop / 2) * size;

    // Unbounded, since glyphs that lie far outside a surface are left out of a path.
    const auto surface =
        own(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const auto canvas = own(cairo_create(surface.get()), cairo_destroy);
    // The extent starts inside out, so that the first piece with ink sets both ends.
    Lettering result{"", size, script.fattening * size, caption.width, 0};
    for (const Piece& piece : piecesOf(lines, caption)) {
        const auto layout = layOut(piece.text, script, size);
        cairo_new_path(canvas.get());
        pango_cairo_layout_line_path(canvas.get(), pango_layout_get_line_readonly(layout.get(), 0));
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_path_extents(canvas.get(), &left, &top, &right, &bottom);
        // Spaces and empty pieces have no ink, so they take no room and cannot fail.
        if (right <= left) continue;

        const double width = right - left + 2 * margin;
        const double spare = piece.right - piece.left - width;
        const double baseline = firstBaseline + spacing * static_cast<double>(piece.line);
        // Measured from the actual ink, so a tall accent or deep descender can reject a size. The
        // top of the ink is negative, as y runs downwards from the baseline.
        if (spare < 0 || baseline + top < margin ||
            baseline + bottom + caption.drop * size + margin > caption.height) {
            return std::nullopt;
        }
        // Placing subtracts the ink's own left edge, so that it begins exactly one margin after
        // start.
        const double start = piece.left + spare * piece.alignment;
        result.path += pathData(canvas.get(), start + margin - left, baseline);
        result.left = std::min(result.left, start);
        result.right = std::max(result.right, start + width);
    }
    return result;
}

}  // namespace

Lettering letter(const Caption& caption) {
    // Size 40 may go down to 22, size 20 only to 15. A caption asked for below 15 is never tried
    // and throws at once.
    const double smallest = std::max(kSmallestSize, caption.size * kMostShrinking);
    for (int step = 0; caption.size - step >= smallest; ++step) {
        if (auto result = tryAt(caption, caption.size - step)) return *result;
    }
    throw SourceError('"' + caption.text + "\" does not fit its box legibly");
}

std::string fontFile(const std::string& name) {
    // The folder is listed once per run, so fonts installed later are not seen.
    static const std::vector<fs::path> installed = listFiles("/usr/share/fonts");
    for (const fs::path& file : installed) {
        if (file.filename() == name) return file;
    }
    throw SourceError("the font " + name + " is not installed");
}

}  // namespace packer
