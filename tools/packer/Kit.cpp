/*
 * Expands source pictures with stamps, captions and repeats into plain SVG, and draws single
 * captions as pictures of their own. The constructor gathers styles, templates and shared
 * definitions; afterwards they are only read. A picture is copied element by element, with the
 * variables in force handed down the recursion, and stamps and repeats lead back into the same
 * copying. Captions from either route end in drawCaption, and each finished picture gets a copy of
 * the definitions.
 */
#include "packer/Kit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Text.h"

namespace packer {
namespace {

// Adds the parsed nodes after those already under the parent, so many files can share one
// document. The parser copies the text, which may be a temporary.
void parseInto(pugi::xml_node parent, const std::string& xml) {
    const pugi::xml_parse_result result = parent.append_buffer(xml.data(), xml.size());
    if (!result) throw SourceError(engine::format("%s at byte %td", result.description(), result.offset));
}

std::string toText(const pugi::xml_document& document) {
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
    return stream.str();
}

Variables attributesOf(pugi::xml_node element, const Variables& variables) {
    Variables attributes;
    for (const auto& attribute : element.attributes())
        attributes[attribute.name()] = substitute(attribute.value(), variables);
    return attributes;
}

pugi::xml_node addElement(pugi::xml_node parent, const char* name, const Variables& attributes) {
    pugi::xml_node element = parent.append_child(name);
    for (const auto& [key, value] : attributes) element.append_attribute(key.c_str()) = value.c_str();
    return element;
}

template <class Map>
const auto& lookUp(const Map& map, const std::string& name, const char* kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw SourceError(std::string("there is no ") + kind + " \"" + name + '"');
    return found->second;
}

std::string number(double value) { return engine::format("%.3f", value); }

}  // namespace

Kit::Kit(const fs::path& folder) {
    for (const Row& row : readTable(folder / "styles.txt")) {
        // The cells are name, fill, outline, outline width and drop; the last two are shares of
        // the letter size.
        if (row.size() != 5) throw SourceError("the style " + row[0] + " needs five cells");
        styles_[row[0]] = {row[1], row[2], toNumber(row[3]), toNumber(row[4])};
    }
    for (const fs::path& file : listFiles(folder)) {
        if (file.extension() == ".svg") parseInto(sources_, readFile(file));
    }
    // Every file's root sits side by side in one document, so this path covers them all. The
    // stored nodes are handles into sources_, which must therefore live as long as templates_.
    for (const auto& found : sources_.select_nodes("/svg/template")) {
        const std::string name = found.node().attribute("id").value();
        if (!templates_.emplace(name, found.node()).second)
            throw SourceError("two templates are called " + name);
    }
    // Comes after the templates, because definitions may contain stamps. No variables exist here,
    // so a caption among them needs its own text: there is no "lang" to choose a translation by.
    const pugi::xml_node all = definitions_.append_child("defs");
    for (const auto& found : sources_.select_nodes("/svg/defs")) copyChildren(found.node(), all, {});
}

std::string Kit::expand(const std::string& svg, const std::string& language) const {
    pugi::xml_document source;
    parseInto(source, svg);
    const pugi::xml_node root = source.child("svg");
    Variables variables = attributesOf(root, {});
    // Replaces the width before the root is written, so both the svg element and the expressions
    // inside see it.
    if (const auto own = root.attribute(("width-" + language).c_str())) variables["width"] = own.value();

    pugi::xml_document result;
    pugi::xml_node picture = addElement(result, "svg", variables);
    // Set only now, to keep it from becoming an attribute of the svg element.
    variables["lang"] = language;
    copyChildren(root, picture, variables);
    picture.append_copy(definitions_.first_child());
    return toText(result);
}

void Kit::copyChildren(pugi::xml_node from, pugi::xml_node to, const Variables& variables) const {
    for (const pugi::xml_node child : from.children()) {
        const std::string name = child.name();
        // Text and comments between elements do not reach the result.
        if (child.type() != pugi::node_element) continue;
        if (name == "stamp") {
            addStamp(child, to, variables);
        } else if (name == "caption") {
            addCaption(child, to, variables);
        } else if (name == "repeat") {
            // A copy, so that the index is unknown outside the loop. A nested repeat needs another
            // index name if it is to read this one.
            Variables inner = variables;
            const double count = toNumber(substitute(child.attribute("count").value(), variables));
            // The count may be a fraction: 2.5 gives the rounds 0, 1 and 2. Zero or less gives
            // none.
            for (int i = 0; i < count; ++i) {
                inner[child.attribute("index").as_string("i")] = std::to_string(i);
                copyChildren(child, to, inner);
            }
        } else {
            copyChildren(child, addElement(to, child.name(), attributesOf(child, variables)), variables);
        }
    }
}

void Kit::addStamp(pugi::xml_node stamp, pugi::xml_node to, const Variables& variables) const {
    Variables given = attributesOf(stamp, variables);
    const pugi::xml_node pattern = lookUp(templates_, given["of"], "template");
    given.erase("of");

    // A default may use the parameters before it, and the picture's size. What the template does not
    // declare, such as a transform, goes to the group around it.
    Variables parameters = variables;
    // With w="10" h="{w*2}" in the template and w="30" on the stamp, h becomes 60. The template's
    // own id counts as declared too, so an id on the stamp does not reach the group.
    for (const auto& parameter : pattern.attributes()) {
        const auto argument = given.extract(parameter.name());
        parameters[parameter.name()] =
            argument ? argument.mapped() : substitute(parameter.value(), parameters);
    }
    copyChildren(pattern, addElement(to, "g", given), parameters);
}

void Kit::addCaption(pugi::xml_node element, pugi::xml_node to, const Variables& variables) const {
    Variables given = attributesOf(element, variables);
    // Merging adds only missing keys, so given values win over these defaults.
    given.merge(Variables{{"x", "0"}, {"y", "0"}, {"align", "center"}, {"lang", "En"}});
    // Without a text, the caption carries one attribute per language, such as En or Ru, and the
    // picture's language picks one.
    const bool isTranslated = !given.contains("text");

    Caption caption;
    caption.language = isTranslated ? lookUp(variables, "lang", "variable") : given["lang"];
    // A line feed is written as backslash and n, since XML turns a real one in an attribute into a
    // space.
    caption.text = replaceAll(
        isTranslated ? lookUp(given, caption.language, "translation for") : given["text"], "\\n", "\n");
    caption.width = toNumber(given["width"]);
    caption.height = toNumber(given["height"]);
    // The temporary map lasts until the end of the statement, long enough for the number to be
    // copied from the returned reference.
    caption.alignment = lookUp(std::map<std::string, double>{{"left", 0}, {"center", 0.5}, {"right", 1}},
                               given["align"], "alignment");
    drawCaption(caption, given["style"],
                addElement(to, "g", {{"transform", "translate(" + given["x"] + ' ' + given["y"] + ')'}}));
}

Lettering Kit::drawCaption(Caption caption, const std::string& styleAndSize, pugi::xml_node to) const {
    const std::vector<std::string> words = split(styleAndSize, ' ');
    const Style& style = lookUp(styles_, words.front(), "style");
    caption.size = toNumber(words.back());
    caption.margin = style.outlineWidth;
    caption.drop = style.drop;
    // The text may have shrunk, so the layers below must use the size in the result, not the one
    // asked for.
    Lettering lettering = letter(caption);

    // A stroke is centred on its path and only half lies outside, hence twice the outline. Size 40
    // with outline 0.1 and fattening 0.6 gives 8.6.
    const auto addLayer = [&](const std::string& paint, double outline, double drop) {
        addElement(to, "path",
                   {{"d", lettering.path},
                    {"fill", paint},
                    {"stroke", paint},
                    {"stroke-width", number(lettering.fattening + 2 * outline * lettering.size)},
                    {"stroke-linejoin", "round"},
                    {"transform", "translate(0 " + number(drop * lettering.size) + ')'}});
    };
    // Later paths cover earlier ones, so the order must be drop, outline, fill.
    if (style.drop > 0) addLayer(style.outline, style.outlineWidth, style.drop);
    if (style.outlineWidth > 0) addLayer(style.outline, style.outlineWidth, 0);
    addLayer(style.fill, 0, 0);
    return lettering;
}

std::string Kit::captionPicture(const Caption& caption, const std::string& style, bool isTight,
                                double minWidth) const {
    pugi::xml_document result;
    pugi::xml_node picture = addElement(result, "svg", {{"xmlns", "http://www.w3.org/2000/svg"}});
    Lettering lettering = drawCaption(caption, style, picture);
    // A space leaves no ink and would be trimmed away; it counts as a fifth of the size, 8 at size
    // 40.
    if (caption.text.ends_with(' ')) lettering.right += lettering.size / 5;

    // Text without ink has its right end before its left, and the 1 keeps the picture from
    // vanishing.
    const double width =
        isTight ? std::ceil(std::max({lettering.right - lettering.left, minWidth, 1.0})) : caption.width;
    // Shares out what rounding added: letters from 10 to 40.5 get width 31 and start at 9.75.
    const double left = isTight ? (lettering.left + lettering.right - width) / 2 : 0;
    picture.append_attribute("width") = width;
    picture.append_attribute("height") = caption.height;
    picture.append_attribute("viewBox") = engine::format("%g 0 %g %g", left, width, caption.height).c_str();
    picture.append_copy(definitions_.first_child());
    return toText(result);
}

}  // namespace packer
