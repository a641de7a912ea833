#pragma once

#include "engine/core/Ref.h"

namespace morvek {

class MVCoder;

/// An object that can be saved. It is first built with its defaults and then filled, so a key that
/// an older save lacks leaves its field alone. Both operations ignore a null coder.
class MVCoding : public engine::Ref {
public:
    virtual void encodeWithCoder(MVCoder* coder) = 0;
    virtual void initWithCoder(MVCoder* coder) = 0;
};

}  // namespace morvek
