#pragma once

#include "foundation/json/MVJsonParser.h"
#include "foundation/json/MVJsonWriter.h"

namespace morvek {

/// JSON in both directions. Its trace is that of its last failure.
class MVJSON : public MVJsonBase, public MVJsonParserInterface, public MVJsonWriterInterface {
public:
    static MVJSON* create() { return engine::makePooled<MVJSON>(); }

    /// On failure `error` receives the outermost error; on success it is left alone.
    engine::Ref* objectWithString(const char* text, MVError** error) {
        return checked(parser_.objectWithString(text), parser_, error);
    }
    engine::String* stringWithObject(const engine::Ref* value, MVError** error) {
        return checked(writer_.stringWithObject(value), writer_, error);
    }

    engine::Ref* objectWithString(const char* text) override { return objectWithString(text, nullptr); }
    engine::String* stringWithObject(const engine::Ref* value) override {
        return stringWithObject(value, nullptr);
    }
    bool humanReadable() const override { return writer_.humanReadable(); }
    void setHumanReadable(bool readable) override { writer_.setHumanReadable(readable); }

private:
    template <class Result>
    Result* checked(Result* result, const MVJsonBase& worker, MVError** error) {
        if (result) return result;
        trace = worker.errorTrace();
        if (error) *error = trace && !trace->empty() ? trace->at<MVError>(trace->size() - 1) : nullptr;
        return nullptr;
    }

    MVJsonParser parser_;
    MVJsonWriter writer_;
};

}  // namespace morvek
