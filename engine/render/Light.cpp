/*
 * Lists a light as active while it is enabled and reads its placement from the transform; the
 * ambient colour is a single value shared by all worlds.
 */
#include "engine/render/Light.h"

#include "engine/render/ActiveList.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f, 1.0f};
Color gAmbient = kDefaultAmbient;
}  // namespace

// Removes here too, in case OnDisable did not run first.
Light::~Light() { ActiveList<Light>::Remove(this); }
void Light::OnEnable() { ActiveList<Light>::Add(this); }
void Light::OnDisable() { ActiveList<Light>::Remove(this); }

Vector3 Light::Position() const { return transform()->Position(); }
Vector3 Light::Direction() const { return transform()->Forward(); }

Color RenderSettings::AmbientLight() { return gAmbient; }
void RenderSettings::SetAmbientLight(Color c) { gAmbient = c; }
void RenderSettings::Reset() { gAmbient = kDefaultAmbient; }

}  // namespace engine
