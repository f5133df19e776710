#pragma once
// The loading scene's component: the localised loading word and the
// percentage of the main scene's background load.

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class AsyncOperation;
class GameObject;
}  // namespace engine

namespace game {

class Loading final : public engine::Behaviour {
    BH_COMPONENT(Loading)

public:
    static constexpr const char* kMainScene = "Main";
    static constexpr const char* kLabelPath = "/Canvas/Panel/Loading";

    // The percentage widget, set by the scene.
    engine::Ref<engine::GameObject> ValueText;
    engine::Ref<engine::GameObject> mLoading;
    std::shared_ptr<engine::AsyncOperation> mAsync;

    void Awake() override;
    void Start() override;
    void Update() override;

    // ceil(progress x 100 / 0.9) in single precision, held to 0..100.
    static int Percent(float progress);

    // What the two widgets show now.
    const std::string& LabelText() const { return mLabelText; }
    const std::string& PercentText() const { return mPercentText; }

private:
    static void Show(engine::GameObject* widget, std::string& shown, std::string text);
    std::string mLabelText;
    std::string mPercentText;
};

}  // namespace game
