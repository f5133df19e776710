#pragma once
// The service flow played as a player plays it, through the real pointer
// path on the main canvas of a started game: accept an order from the list,
// start its service, reveal its parts, take parts off, replace them, buy the
// missing ones, put them back and collect the payout. Each step answers
// what went wrong, so an end-to-end test asserts on it and the soak's order
// player reports it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace game {
class DetachedItem;
class Order;
class Unit;
class UnitItem;
}  // namespace game

namespace bhtest {

class ServicePlay {
public:
    explicit ServicePlay(engine::World& world) : mWorld(world) {}

    // A widget under the canvas tapped, then `settle` frames for its animations.
    ::testing::AssertionResult Tap(std::string_view pathUnderCanvas, int settle = 30);
    ::testing::AssertionResult Tap(const engine::Component* widget, int settle = 30);
    bool Shown(std::string_view pathUnderCanvas) const;
    std::string TextOf(std::string_view pathUnderCanvas) const;

    // The announcing pop-ups (level up, finished task, trophy) closed by their OK.
    ::testing::AssertionResult Dismiss();
    // From the order list; a car standing in the workshop goes to the parking.
    ::testing::AssertionResult Accept(const game::Order* offer);
    // A tap on the car in the workshop and Yes.
    ::testing::AssertionResult StartService();
    // The service screen opened, every hidden part revealed (one coin); it stays open.
    ::testing::AssertionResult RevealAll();
    // The part's tile takes the player to it and the remove button takes it
    // off, through the another-part-first dialog for every part in the way.
    ::testing::AssertionResult TakeOff(std::string_view part);
    ::testing::AssertionResult OpenDetached();
    // The right row of the picker: the part's own, or the premium variant an
    // order asks for.
    ::testing::AssertionResult Replace(std::string_view part);
    ::testing::AssertionResult BuyNewForCash(std::string_view part);
    // Each part back on by its own tile, in the order given.
    ::testing::AssertionResult PutOn(const std::vector<std::string>& parts);
    // Every part back on with the coin shortcut.
    ::testing::AssertionResult AttachAll();
    // The summary counts to its end; OK pays and the car leaves.
    ::testing::AssertionResult CountSummaryToItsEnd();
    ::testing::AssertionResult Collect();

    // The workshop car's part, its detached tile, the picker's row of a part
    // key dragged into view.
    game::Unit* Part(std::string_view name) const;
    game::DetachedItem* Tile(std::string_view part) const;
    game::UnitItem* Row(std::string_view partKey);
    // A row of a list dragged into view, as a player scrolls to it.
    void ScrollIntoView(const engine::Component* widget);

private:
    ::testing::AssertionResult Tap(engine::GameObject* widget, int settle, std::string_view name);
    engine::World& mWorld;
};

}  // namespace bhtest
