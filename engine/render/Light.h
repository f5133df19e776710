#pragma once
// A light as data: the renderer lights each object with the active lights
// whose culling mask holds the object's layer. Directional lights shine
// along the transform's forward axis; point and spot lights from its
// position, fading to nothing at their range.

#include "engine/core/Math.h"
#include "engine/render/RenderLayers.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light final : public Component {
    BH_COMPONENT(Light)

public:
    Light() = default;
    explicit Light(LightType type) : mType(type) {}
    Light(const Light& other) = default;
    ~Light() override;

    LightType Type() const { return mType; }
    void SetType(LightType type) { mType = type; }
    Color GetColor() const { return mColor; }
    void SetColor(Color c) { mColor = c; }
    float Intensity() const { return mIntensity; }
    void SetIntensity(float intensity) { mIntensity = intensity; }
    // Point and spot lights: the distance at which the light has faded out.
    float Range() const { return mRange; }
    void SetRange(float range) { mRange = range; }
    // Spot lights: full cone angle in degrees.
    float SpotAngle() const { return mSpotAngle; }
    void SetSpotAngle(float degrees) { mSpotAngle = degrees; }
    // Bit n set: objects on layer n are lit.
    int CullingMask() const { return mCullingMask; }
    void SetCullingMask(int mask) { mCullingMask = mask; }
    bool LightsLayer(int layer) const { return LayerInMask(layer, mCullingMask); }

    // World-space placement, read from the transform.
    Vector3 Position() const;
    Vector3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    LightType mType = LightType::Directional;
    Color mColor = Color::White();
    float mIntensity = 1.0f;
    float mRange = 10.0f;
    float mSpotAngle = 30.0f;
    int mCullingMask = kEverythingMask;
};

// The colour that fills in where no light reaches (the renderer adds it to
// every lit object).
class RenderSettings {
public:
    static Color AmbientLight();
    static void SetAmbientLight(Color c);
    static void Reset();
};

}  // namespace engine
