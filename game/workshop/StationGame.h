#pragma once
// The three games that stand apart from the building (the fan belt, the
// on-board computer, the air conditioning) open and close alike: the camera
// takes the game object's own pose and the game's first icon shows with no
// progress; at closing the game forgets its part and its object goes off.

#include "engine/scene/Object.h"
#include "game/core/Content.h"
#include "game/workshop/Station.h"

namespace game::station {

template <class Game>
void OpenGame(Game& game, const StationRow& row) {
    Open(row, game.mCameraPivot, game.mCameraBackPos, game.mCameraBackRot, Content::GetIcon(row.firstIcon), 0.0f,
         [self = engine::Ref<Game>(&game)] {
             if (self) self->Hide();
         });
}

template <class Game>
void CloseGame(Game& game, const StationRow& row) {
    Close(row, game.mCameraBackPos, game.mCameraBackRot, [&game] {
        game.mUnit = nullptr;
        game.gameObject()->SetActive(false);
    });
}

}  // namespace game::station
