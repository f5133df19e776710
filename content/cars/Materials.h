#pragma once
// The materials every car model is drawn with, shared by all renderers that
// use them (a renderer's look changes through its own instance, never the
// shared one). Names carry the words the game acts on: paint pieces are
// objects named "Karoseria"/"Lakier", chrome materials have "Chrom" in their
// names, glass and lenses use the transparent shader.

#include <memory>

#include "engine/render/Material.h"
#include "game/catalogues/CarData.h"

namespace content::cars {

enum class Finish {
    Paint,         // body colour; the order's colour is written over it
    PlasticBlack,  // bumpers' lower parts, seals, grille
    PlasticGrey,   // engine-bay and trim plastics
    Interior,      // dashboard and door cards
    Fabric,        // seats
    Carpet,
    Chrome,     // trims, rims, reflectors
    Rubber,     // tyres, hoses, belts
    Steel,      // bare steel: discs, springs, brackets
    Aluminium,  // castings: calipers, engine parts
    CastIron,   // engine block, exhaust manifold
    Copper,
    Exhaust,     // pipes and silencers
    Underbody,   // the floor pan
    LensClear,   // headlamp glass
    LensRed,     // tail lamps
    LensAmber,   // indicators
    Badge,       // premium accents (gold)
    PremiumRed,  // premium accents (red anodised)
    Shadow,      // the soft contact shadow on the floor: black, its vertices' alpha fades it
    Count,
};

const std::shared_ptr<engine::Material>& Mat(Finish finish);

// Registers the shared state materials ("Materials/Selected" .. "Diagnosed"
// with their glass variants), the reflection cube map and each model's glass
// ("Parts/<model>/Materials/SzkloSzyba_Metal_mat", cracked
// "SzybaRozbita1_Plastik_mat").
void RegisterCarMaterials();

std::shared_ptr<engine::Material> WindowGlass(CarState model, bool broken);

}  // namespace content::cars
