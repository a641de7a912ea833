#pragma once

#include "foundation/json/MVJsonBase.h"
#include "foundation/values/MVNumber.h"

namespace morvek {

/// Writes value objects as JSON text, compact unless told otherwise.
class MVJsonWriter : public MVJsonBase, public MVJsonWriterInterface {
public:
    engine::String* stringWithObject(const engine::Ref* value) override;

private:
    // Those that can fail give false after adding their error to the trace.
    bool appendObject(const engine::Ref* value);
    bool appendDictionary(const engine::Dictionary& dictionary);
    bool appendArray(const engine::Array& array);
    bool appendNumber(const MVNumber& number);
    void appendString(const std::string& text);
    void appendNull() { json_ += "null"; }

    void beginItem(bool isFirst);
    void close(char bracket, bool isEmpty);
    void indent();

    std::string json_;
};

}  // namespace morvek
