/*
 * Fills in the braces of a text, working out arithmetic where they hold more than a variable's
 * name. The parser computes while it reads, without building a tree: sums ask for products,
 * products for factors, and a bracket leads back to a sum. All of them advance one shared
 * position, and bad input ends in a SourceError.
 */
#include "packer/Expression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/Text.h"
#include "packer/Source.h"

namespace packer {
namespace {

// Hashes the seed, so equal seeds give equal results. Seeds are rounded to thousandths: 1 and
// 1.0004 fall together. The top 53 bits over 2^53 stay below 1.
double scatter(double seed) {
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ bits >> 31) >> 11) / 0x1p53;
}

class Parser {
public:
    Parser(const std::string& text, const Variables& variables)
        : text_(replaceAll(text, " ", "")), variables_(variables) {}

    double evaluate() {
        const double value = sum();
        // A sum stops at what it cannot use, so "2)" would otherwise pass as 2.
        if (at_ != text_.size()) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw SourceError("cannot work out {" + text_ + "}"); }

    bool take(char wanted) { return at_ < text_.size() && text_[at_] == wanted && ++at_; }

    double sum() {
        // Folding from the left makes 7-2-1 equal 4, not 6.
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        // The word may be empty, as before a plain bracket. A variable's value must be a number,
        // since it is not parsed as an expression.
        const std::size_t end = std::min(text_.find_first_of("+-*/%(),", at_), text_.size());
        const std::string word = text_.substr(at_, end - at_);
        at_ = end;
        if (take('(')) return call(word);
        const auto variable = variables_.find(word);
        return toNumber(variable == variables_.end() ? word : variable->second);
    }

    /// A pair of plain brackets is the function without a name.
    double call(const std::string& function) {
        const double first = sum();
        // A lone argument stands in for the second, so min(a) is a.
        const double second = take(',') ? sum() : first;
        if (!take(')')) fail();
        if (function.empty()) return first;
        if (function == "min") return std::min(first, second);
        if (function == "max") return std::max(first, second);
        if (function == "floor") return std::floor(first);
        if (function == "sin") return std::sin(first * std::numbers::pi / 180);
        if (function == "cos") return std::cos(first * std::numbers::pi / 180);
        if (function == "random") return scatter(first);
        fail();
    }

    std::string text_;
    const Variables& variables_;
    std::size_t at_ = 0;
};

}  // namespace

std::string substitute(const std::string& text, const Variables& variables) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}', open);
    // Also covers a text without an opening brace, as a search from npos finds nothing.
    if (close == std::string::npos) return text;

    const std::string inner = text.substr(open + 1, close - open - 1);
    const auto variable = variables.find(inner);
    const std::string value = variable != variables.end()
                                  ? variable->second
                                  : engine::format("%.6g", Parser(inner, variables).evaluate());
    // Only the rest is searched again, so braces inside an inserted value stay. With width 200,
    // "a{width/4}b" becomes "a50b".
    return text.substr(0, open) + value + substitute(text.substr(close + 1), variables);
}

}  // namespace packer
