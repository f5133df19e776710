#pragma once
// A popup that starts three of the mini-games directly, with no part handed
// to them: the scene binds its buttons, each with its game's camera pivot.
// No code opens it.

#include "engine/scene/Object.h"
#include "game/ui/Panel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Workshop;

class PanelMiniGames : public Panel {
    BH_COMPONENT(PanelMiniGames)

public:
    // Set by the scene.
    engine::Ref<Workshop> mWorkshop;
    engine::Ref<engine::GameObject> mComputerGame;
    engine::Ref<engine::GameObject> mFanBeltGame;
    engine::Ref<engine::GameObject> mAirConditioningGame;

    void StartComputerGame(engine::Transform* pivot);
    void StartFanBeltGame(engine::Transform* pivot);
    void StartAirConditioning(engine::Transform* pivot);

private:
    void Launch(engine::GameObject* game, engine::Behaviour* component, engine::Transform* pivot);
};

}  // namespace game
