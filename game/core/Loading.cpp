/*
 * Runs the loading screen: Awake finds the label, Start fixes the language before fetching the
 * word and then begins the background load, and each Update turns that load's progress into a
 * percentage text.
 */
#include "game/core/Loading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/texts/Localization.h"

namespace game {

void Loading::Awake() { mLoading = engine::GameObject::Find(kLabelPath); }

void Loading::Start() {
    Localization::Prepare(engine::Platform::GetSystemLanguage());
    Show(mLoading, mLabelText, Localization::Get(TranslateState::Loading));
    mAsync = engine::SceneManager::LoadSceneAsync(kMainScene);
}

void Loading::Update() {
    if (!mAsync) return;
    Show(ValueText, mPercentText, std::to_string(Percent(mAsync->Progress())) + "%");
}

int Loading::Percent(float progress) {
    if (!(progress > 0.0f)) return 0;  // NaN too
    // A progress of 0.9 already counts as 100, and 0.5 gives 55.6, shown as 56.
    const float p = std::ceil(progress * 100.0f / 0.9f);
    return static_cast<int>(std::clamp(p, 0.0f, 100.0f));
}

void Loading::Show(engine::GameObject* widget, std::string& shown, std::string text) {
    // Unchanged text stops here, so the widget is not set again every frame.
    if (text == shown) return;
    shown = std::move(text);
    if (auto* label = widget != nullptr ? widget->GetComponent<engine::Text>() : nullptr) label->SetText(shown);
}

}  // namespace game
