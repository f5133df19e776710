#pragma once
// The look every row of the workshop screens shares. An owned item shows the
// "BigButton" sprite and its picture; one not owned shows "BigButtonDisabled",
// its picture followed by "Disabled", and from its required level on its cash
// and coin prices (no coins on Windows Phone), below it a badge with the level.
// The group's chosen item is tinted green by its screen, the rest white.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

inline constexpr engine::Color kRowChosen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Color kRowOther{1.0f, 1.0f, 1.0f, 1.0f};

// "W1" or "W2": the building's picture, and the start of its pieces' pictures.
// Built by appending: GCC 12 at -O3 warns falsely on "W" + number.
std::string BuildingPicture(int buildingIndex);

// The parts of one row, found under the row's object.
struct EquipmentParts {
    engine::Ref<engine::Button> mButton;
    engine::Ref<engine::Image> mIconLevel;
    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Text> mCash;
    engine::Ref<engine::Text> mCoins;
    engine::Ref<engine::Text> mLevel;

    void FindParts(const engine::Transform* row);
    // Writes the prices and the level, then the owned or not-owned look.
    // `picture` is the owned picture's name; a row not owned shows `locked`.
    void Draw(bool owned, const std::string& picture, const std::string& locked, int price, int level, bool nativeSize);
    void SetTint(const engine::Color& color);
    // The price group "Cash" and the coin group "Coins" (the texts' parents).
    engine::GameObject* CashGroup() const;
    engine::GameObject* CoinsGroup() const;
};

// Binds rows to items for as many as both have; a screen whose rows and
// items differ says so once per showing instead of reading past either.
template <class Row, class Items, class BindOne>
void BindRows(const std::vector<Row*>& rows, const Items& items, std::string_view screen, BindOne bind) {
    const std::size_t count = std::min(rows.size(), items.size());
    if (rows.size() != items.size())
        engine::Log::Warning(std::string(screen) + ": " + std::to_string(rows.size()) + " rows for " +
                             std::to_string(items.size()) + " items; binding " + std::to_string(count));
    for (std::size_t i = 0; i < count; ++i)
        if (rows[i] != nullptr) bind(*rows[i], *items[i]);
}

// The row component of each direct child of `parent`, in child order,
// skipping `except` and children without one.
template <class Row>
std::vector<Row*> ChildRows(const engine::Transform* parent, std::string_view except = {});

}  // namespace game

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

template <class Row>
std::vector<Row*> ChildRows(const engine::Transform* parent, std::string_view except) {
    std::vector<Row*> rows;
    if (parent == nullptr) return rows;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (!except.empty() && child->Name() == except) continue;
        if (Row* row = child->GetComponent<Row>())
            rows.push_back(row);
        else
            engine::Log::Warning("\"" + child->Name() + "\" carries no row");
    }
    return rows;
}

}  // namespace game
