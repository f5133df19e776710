/*
 * Gives each object a control block that weak refs share and, while a CloneScope is open,
 * redirects refs from originals to the blocks reserved for their copies.
 */
#include "engine/scene/Object.h"

namespace engine {
namespace {
std::uint64_t gNextId = 1;
CloneScope* gScope = nullptr;
}  // namespace

Object::Object() : mControl(std::make_shared<ControlBlock>()), mId(gNextId++) { mControl->object = this; }

Object::Object(const Object&) : Object() {}

Object::~Object() {
    // Refs may keep the block alive longer than the object; clearing the pointer is what makes
    // them read null.
    if (mControl) mControl->object = nullptr;
}

CloneScope::CloneScope() : mOuter(gScope) { gScope = this; }
CloneScope::~CloneScope() { gScope = mOuter; }

void CloneScope::Reserve(const Object& original) {
    // The block starts with a null object, so refs mapped to it before Adopt runs read null until
    // then and need no second pass.
    mMap.emplace(original.Control().get(), std::make_shared<ControlBlock>());
}

void CloneScope::Adopt(const Object& original, Object& copy) {
    const auto it = mMap.find(original.Control().get());
    if (it == mMap.end()) return;
    copy.mControl->object = nullptr;
    copy.mControl = it->second;
    copy.mControl->object = &copy;
}

std::shared_ptr<ControlBlock> CloneScope::Map(const std::shared_ptr<ControlBlock>& control) {
    if (gScope == nullptr || !control) return control;
    const auto it = gScope->mMap.find(control.get());
    // Only the innermost scope is asked; a target outside the copied tree keeps its original
    // block.
    return it == gScope->mMap.end() ? control : it->second;
}

}  // namespace engine
