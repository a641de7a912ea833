#pragma once

#include "foundation/values/MVError.h"

namespace morvek {

/// The codes of the domain "MVJsonErrorDomain".
enum MVJsonErrorCode : int {
    JsonUnsupported = 1,
    JsonBadNumber,
    JsonBadSyntax,
    JsonFragment,
    JsonControlCharacter,
    JsonBadUnicode,
    JsonTooDeep,
    JsonBadEscape,
    JsonTrailingComma,
    JsonTrailingGarbage,
    JsonEndOfInput,
    JsonNoInput,
};

/// What the JSON reader and writer share: a limit on nesting and a trace of errors.
class MVJsonBase : public engine::Ref {
public:
    /// 0 means no limit.
    unsigned maxDepth() const { return maxDepth_; }
    void setMaxDepth(unsigned limit) { maxDepth_ = limit; }

    /// MVErrors from the innermost cause outwards; null while there are none.
    engine::Array* errorTrace() const { return trace; }
    void addError(int code, const char* message);
    void clearErrorTrace() { trace = nullptr; }

protected:
    /// Adds the error and gives false, for `return fail(…)`.
    bool fail(MVJsonErrorCode code, const std::string& message);
    /// Counts one more open container; fails when that passes the limit.
    bool descend();

    engine::RefPtr<engine::Array> trace;
    unsigned depth = 0;

private:
    unsigned maxDepth_ = 512;
};

class MVJsonParserInterface {
public:
    /// A pooled Dictionary or Array; null when `text` is not JSON.
    virtual engine::Ref* objectWithString(const char* text) = 0;

protected:
    ~MVJsonParserInterface() = default;
};

class MVJsonWriterInterface {
public:
    /// Null unless `value` is a Dictionary or Array of those, Strings, finite MVNumbers and MVNulls.
    virtual engine::String* stringWithObject(const engine::Ref* value) = 0;
    virtual bool humanReadable() const { return isHumanReadable_; }
    virtual void setHumanReadable(bool readable) { isHumanReadable_ = readable; }

protected:
    ~MVJsonWriterInterface() = default;

private:
    bool isHumanReadable_ = false;
};

}  // namespace morvek
