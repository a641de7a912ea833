#pragma once

#include "foundation/coding/MVEncryptRC4.h"

/// The cipher of the legacy preference store. It is the save file's, under its older name.
using RC4Encrypt = morvek::MVEncryptRC4;
