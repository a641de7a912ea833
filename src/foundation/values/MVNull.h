#pragma once

#include "engine/core/Ref.h"

namespace morvek {

/// Stands for JSON's null, which containers cannot hold as a null pointer.
class MVNull : public engine::Ref {
public:
    static MVNull* create() { return engine::makePooled<MVNull>(); }
};

}  // namespace morvek
