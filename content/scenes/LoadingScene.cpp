/*
 * Builds the loading screen: a canvas, a panel filling it, two centred labels and an object
 * carrying the loading component. The labels come before the loader, because the component is
 * handed the percentage's object. Neither label is given its text here.
 */
#include "content/scenes/Scenes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Loading.h"

namespace content {

// /Canvas/Panel/Loading   the loading word
// /Canvas/Panel/Value     the percentage
// /Loading                the loading component
void BuildLoadingScene(engine::Scene& /*scene*/) {
    using engine::GameObject;
    using engine::RectTransform;
    using engine::Vector2;
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    auto* scaler = canvas->AddComponent<engine::Canvas>();
    scaler->referenceResolution = Vector2(1280.0f, 720.0f);
    scaler->matchMode = engine::ScreenMatchMode::Expand;  // as the main canvas
    GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", canvas->transform());
    // The cast is valid only because CreateWith made the object with a RectTransform.
    auto* panelRect = static_cast<RectTransform*>(panel->transform());
    // Anchors at opposite corners with zero offsets stretch the panel over the whole canvas,
    // whatever its size.
    panelRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    panelRect->SetOffsets(Vector2(0.0f), Vector2(0.0f));

    // The word above the centre, the percentage below it.
    auto label = [&](const char* name, float y, int size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, panel->transform());
        auto* rect = static_cast<RectTransform*>(go->transform());
        rect->SetAnchors(Vector2(0.5f), Vector2(0.5f));
        rect->SetSizeDelta(Vector2(600.0f, 80.0f));
        // Measured from the panel's centre. The two calls pass 40 and -40, which is 80 apart and
        // equal to the row height, so the rows touch without overlapping.
        rect->SetAnchoredPosition(Vector2(0.0f, y));
        auto* text = go->AddComponent<engine::Text>();
        text->fontSize = size;
        text->alignment = engine::TextAnchor::MiddleCenter;
        return go;
    };
    label("Loading", 40.0f, 48);
    GameObject* value = label("Value", -40.0f, 36);

    GameObject* loader = GameObject::Create("Loading");
    auto* loading = loader->AddComponent<game::Loading>();
    loading->ValueText = value;
}

}  // namespace content
