#pragma once
// The part kinds' table lives with the car catalogue.

#include "game/catalogues/UnitKinds.h"
