#pragma once
// The menu screens of the main canvas: the workshop screen with its menu,
// buildings, elements, tools, licences and parts catalogue (and the grid
// pages no control opens); the options screen with its menu, game
// settings, leaderboard panel, credits, coins screen and the more-games
// panel; the instant coin screen; the developer test panel and the frame
// rate overlay (editor only). Row templates live under "Prefabs/UI/".

namespace engine {
class GameObject;
}

namespace content {

void BuildWorkshopScreens(engine::GameObject* canvas);
void BuildOptionsScreens(engine::GameObject* canvas);
// Registers the catalogue templates; safe to call again.
void RegisterMenuTemplates();

}  // namespace content
