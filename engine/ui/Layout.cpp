#include "engine/ui/Layout.h"

namespace engine {
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform*) {}
void LayoutRebuilder::RebuildAll() {}
}  // namespace engine
