/*
 * Switches the scene from the workshop to one of three mini-games. The three start methods differ
 * only in the object and component they pass to Launch, which does all the switching and then
 * closes the popup.
 */
#include "game/workshop/PanelMiniGames.h"

#include "engine/scene/GameObject.h"
#include "game/core/Player.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/workshop/Station.h"
#include "game/workshop/Workshop.h"

namespace game {

void PanelMiniGames::StartComputerGame(engine::Transform* pivot) {
    Launch(mComputerGame, station::Component(Player::mComputer), pivot);
}

void PanelMiniGames::StartFanBeltGame(engine::Transform* pivot) {
    Launch(mFanBeltGame, station::Component(Player::mFanBelt), pivot);
}

void PanelMiniGames::StartAirConditioning(engine::Transform* pivot) {
    Launch(mAirConditioningGame, station::Component(Player::mAirConditioning), pivot);
}

void PanelMiniGames::Launch(engine::GameObject* game, engine::Behaviour* component, engine::Transform* pivot) {
    // Exactly the chosen game stays active; a null game switches all three off.
    for (engine::GameObject* other : {mComputerGame.Get(), mFanBeltGame.Get(), mAirConditioningGame.Get()})
        if (other != nullptr) other->SetActive(other == game);
    if (Workshop* workshop = mWorkshop.Get()) {
        workshop->SetEnabled(false);
        workshop->gameObject()->SetActive(false);
    }
    if (Interface::mPanelQuestion) Interface::mPanelQuestion->HideSilent();
    // The camera is reached through the workshop, whose reference still works after its object is
    // switched off. Without a pivot the camera stays where it is.
    if (Workshop* workshop = mWorkshop.Get(); workshop != nullptr && workshop->mCamera && pivot != nullptr)
        workshop->mCamera->transform()->SetPositionAndRotation(pivot->Position(), pivot->Rotation());
    // The component is enabled last, once its object is active and the camera is in place.
    if (component != nullptr) component->SetEnabled(true);
    HideSilent();
}

}  // namespace game
