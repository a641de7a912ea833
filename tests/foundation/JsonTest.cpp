/*
 * Pins down how JSON text is read, written and refused, and how numbers and coded objects pass
 * through it. Reading is lenient in some places, such as missing commas, and strict in others,
 * such as trailing ones, so the tables record exact results. Failures are checked by code and
 * message, since the parser keeps a trace of errors. The coder test joins the parts: it encodes a
 * dictionary, writes it, reads it back and decodes it.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "foundation/coding/MVCoder.h"
#include "foundation/date/MVDate.h"
#include "foundation/json/MVJSON.h"

using namespace engine;
using namespace morvek;

namespace {

// Reads and writes with separate parsers, so no state passes between them. A null result from the
// writer comes back as "failed".
std::string rewritten(const std::string& text) {
    const String* json = MVJSON::create()->stringWithObject(MVJSON::create()->objectWithString(text.c_str()));
    return json ? json->text() : "failed";
}

TEST(Json, ReadsAndWritesBack) {
    // A missing comma is accepted and a vertical tab counts as a blank. A repeated key keeps its
    // last value and moves to the end. 1.5 comes back as 1, and a number too large for 64 bits
    // becomes the largest one.
    const std::pair<const char*, const char*> cases[] = {
        {" { } ", "{}"},
        {"[1 2,\v-0]", "[1,2,0]"},
        {R"({"a":1 "b":[true,false,null],"a":2})", R"({"b":[true,false,null],"a":2})"},
        {"[1.5,5000000000,1e3,99999999999999999999]", "[1,5000000000,1000,9223372036854775807]"},
        {R"(["\t\"\\\/\u00e9\ud83d\ude00\u0001"])", R"(["\t\"\\/é😀\u0001"])"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(rewritten(text), expected);
    // 512 levels are the deepest allowed; the table of faults below shows 513 being refused.
    EXPECT_NE(rewritten(std::string(512, '[') + std::string(512, ']')), "failed");
}

TEST(Json, NamesTheInnermostFault) {
    // The end of the text is seen as a zero byte, hence the control character '0x0' for an
    // unclosed string. The byte 80 is reported sign-extended, as ff80.
    const std::tuple<std::string, int, const char*> cases[] = {
        {"", 11, "Unexpected end of string"},
        {"7", 4, "Valid fragment, but not JSON"},
        {"[1]x", 10, "Garbage after JSON"},
        {"[1,]", 9, "Trailing comma disallowed in array"},
        {"[01]", 2, "Leading 0 disallowed in number"},
        {"[-]", 2, "No digits after initial minus"},
        {"[1.]", 2, "No digits after decimal point"},
        {"[1e]", 2, "No digits after exponent"},
        {"[tru]", 3, "Expected 'true'"},
        {R"({"a" 1})", 3, "Expected ':' separating key and value"},
        {R"({"a":1)", 11, "End of input while parsing object"},
        {R"(["open)", 5, "Unescaped control character '0x0'"},
        {R"(["\n)", 11, "Unexpected EOF while parsing string"},
        {"[\"\\\x80\"]", 8, "Illegal escape sequence '0xff80'"},
        {R"(["\ud83d"])", 6, "Missing low character in surrogate pair"},
        {R"(["\u12)", 6, "Missing hex digit in quad"},
        {std::string(513, '['), 7, "Nested too deep"},
    };
    // One parser serves every case, so each read must start a fresh trace; entry 0 would otherwise
    // still hold an earlier fault.
    MVJSON* json = MVJSON::create();
    for (const auto& [text, code, message] : cases) {
        ASSERT_FALSE(json->objectWithString(text.c_str())) << text;
        const auto* first = json->errorTrace()->at<MVError>(0);
        EXPECT_EQ(first->code(), code) << text;
        EXPECT_EQ(first->localizedDescription()->text(), message);
    }
}

TEST(Json, RefusesToWriteWhatCouldNotBeRead) {
    // NaN and infinity have no JSON form. A plain Integer is refused too: the writer takes
    // MVNumber, and the coder test below gets its Integer through by encoding first.
    for (Ref* value :
         std::initializer_list<Ref*>{MVNumber::create(NAN), MVNumber::create(HUGE_VAL), Integer::create(1)}) {
        Dictionary root;
        root.set("a", value);
        MVError* error = nullptr;
        EXPECT_FALSE(MVJSON::create()->stringWithObject(&root, &error));
        EXPECT_EQ(error->localizedDescription()->text(), "Not valid type for JSON");
    }
    Dictionary root;
    root.set("a", MVNumber::create(0.5f));
    MVJSON* json = MVJSON::create();
    json->setHumanReadable(true);
    // The readable form puts two blanks before the line break, indents nothing and writes six
    // decimals.
    EXPECT_EQ(json->stringWithObject(&root)->text(), "{  \n\"a\" : 0.500000\n}");
}

TEST(Numbers, KeepTheirExponentAndSaturate) {
    // The ninth digit is dropped but the exponent still applies: 1.2345678 * 100000 = 123456.78.
    EXPECT_DOUBLE_EQ(MVNumber::create(String::create("1.23456789e5"))->doubleValue(), 123456.78);
    // Values beyond the range stop at its nearest end, where a plain cast would be undefined; NaN
    // gives 0.
    EXPECT_EQ(MVNumber::create(1e300)->intValue(), INT_MAX);
    EXPECT_EQ(MVNumber::create(-1e300)->int64Value(), LLONG_MIN);
    EXPECT_EQ(MVNumber::create(NAN)->intValue(), 0);
    EXPECT_TRUE(std::isfinite(MVNumber::create(String::create("1e999"))->floatValue()));
}

TEST(Coder, WrapsObjectsAndLeavesOutWhatJsonLacks) {
    Dictionary byNumber;
    byNumber.set(1, Integer::create(7));
    // The Double is left out, so key 2 is absent from the text. Number keys turn into strings, and
    // the date is wrapped with the name of its class.
    byNumber.set(2, Double::create(1));
    byNumber.set(3, MVDate::createWithSecondsSince1970(12.5));
    const String* json = MVJSON::create()->stringWithObject(MVCoder::getEncodeDictionary(&byNumber));
    EXPECT_EQ(json->text(), R"({"1":7,"3":{"CodingClass":"MVCoder","CodingValue":{"seconds":12.500000}}})");

    const MVCoder* coder = MVCoder::getDecodeObject(
        dynamic_cast<Dictionary*>(MVJSON::create()->objectWithString(json->c_str())));
    EXPECT_EQ(MVCoder::restore<MVDate>(coder->decodeObjectForKey("3"))->getSecondsSince1970(), 12.5);
    EXPECT_TRUE(coder->decodeBoolForKey("1"));
    // A value of the wrong kind gives the caller's default, or null for a string.
    EXPECT_EQ(coder->decodeIntForKey("3", 9), 9);
    EXPECT_FALSE(coder->decodeStringForKey("1"));
}

}  // namespace
