// The part models of the wheel, engine, chassis and dashboard groups.
#include "content/cars/Parts.h"

namespace content::cars {

void RegisterMechanicalParts(CarState /*model*/) {}

}  // namespace content::cars
