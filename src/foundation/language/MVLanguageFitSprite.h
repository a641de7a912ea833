#pragma once

#include "engine/scene/Sprite.h"

/// A caption that changes its frame when the language changes.
class MVLanguageFitSprite : public engine::Sprite {
public:
    /// Null when no frame of that prefix is loaded.
    static MVLanguageFitSprite* createWithPrefixFrameName(const std::string& prefix) {
        return engine::makeWith<MVLanguageFitSprite>(&MVLanguageFitSprite::initWithPrefix, prefix);
    }
    bool initWithPrefix(const std::string& prefix);
};
