#pragma once
// The guided tutorial's 3D arrow, "Prefabs/TutorialArrow3D": a shaft and a
// cone in bright warm orange with a dark rim, unlit so it reads the same on
// every body colour and in every light. It points along -y with its tip at
// the origin, one unit long at scale one; the tutorial scales it per step.
//
// It and its camera stand on their own layer: the main camera leaves that
// layer out, and the arrow's camera (a child of the arrow, following the
// main camera) draws it last over a cleared depth, so the arrow shows even
// where its spot lies under the car's floor line or inside the body.

namespace content::tutorial {

// Its own layer, after the scene's own (8 is the stations' "Unlit").
inline constexpr int kArrowLayer = 9;
inline constexpr const char* kArrowLayerName = "TutorialArrow";
inline constexpr const char* kArrowPrefab = "Prefabs/TutorialArrow3D";

// Names the layer and registers the prefab (once; later calls do nothing).
void RegisterTutorialArrow();
// Every layer but the arrow's: the main camera's culling mask.
int SceneLayers();

}  // namespace content::tutorial
