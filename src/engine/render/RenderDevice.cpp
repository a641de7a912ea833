/*
 * Keeps one process-wide device pointer without owning it; `install` must run before `current`,
 * which dereferences it unchecked.
 */
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

RenderDevice* installed = nullptr;

}  // namespace

RenderDevice& RenderDevice::current() { return *installed; }

void RenderDevice::install(RenderDevice* device) { installed = device; }

}  // namespace engine
