// Car_5's wheel, engine, chassis and dashboard groups (K1..K4, S, P, W).
#include "content/cars/Layout.h"

namespace content::cars {

void MechanicsLayout5(const CarSpec& /*spec*/, CarLayout& /*layout*/) {}

}  // namespace content::cars
