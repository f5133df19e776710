#pragma once
// The part kinds' table lives with the car catalogue (the game's own rules
// read it too); the content reads it under its own names.

#include "game/catalogues/UnitKinds.h"

namespace content {

using ::UnitBadge;
using ::UnitBadgeOf;
using ::UnitKind;
using ::UnitKindName;
using ::UnitKindOf;

}  // namespace content
