/*
 * Fills in the shared parts of a workshop row: prices, level, picture and button sprite. FindParts
 * has to run first, because Draw and SetTint work through the references it stores. Draw tells
 * owned, locked by level and for sale apart, while SetTint changes just the button's colour, so a
 * redraw keeps the tint.
 */
#include "game/screens/EquipmentRow.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/ui/UiUtil.h"

namespace game {

namespace {

engine::GameObject* Parent(const engine::Text* text) {
    if (text == nullptr || text->transform()->Parent() == nullptr) return nullptr;
    return text->transform()->Parent()->gameObject();
}

void Switch(engine::GameObject* go, bool state) {
    if (go != nullptr) go->SetActive(state);
}

}  // namespace

// Index 0 gives "W1" and index 1 gives "W2".
std::string BuildingPicture(int buildingIndex) {
    std::string name(1, 'W');
    name += std::to_string(buildingIndex + 1);
    return name;
}

void EquipmentParts::FindParts(const engine::Transform* row) {
    mButton = ui::Find<engine::Button>(row, "");
    mIconLevel = ui::Find<engine::Image>(row, "Level");
    mIcon = ui::Find<engine::Image>(row, "Icon");
    mCash = ui::Find<engine::Text>(row, "Cash/Count");
    mCoins = ui::Find<engine::Text>(row, "Coins/Count");
    mLevel = ui::Find<engine::Text>(row, "Level/Count");
}

// The groups are reached through their count texts, so a row lacking the text yields null and
// Switch passes over it.
engine::GameObject* EquipmentParts::CashGroup() const { return Parent(mCash.Get()); }
engine::GameObject* EquipmentParts::CoinsGroup() const { return Parent(mCoins.Get()); }

void EquipmentParts::Draw(bool owned, const std::string& picture, const std::string& locked, int price, int level,
                          bool nativeSize) {
    ui::Write(mCash, Helper::ToNumber(price));
    ui::Write(mCoins, Helper::ToCoins(price));
    ui::Write(mLevel, std::to_string(level));
    auto* sprite = mButton ? mButton->gameObject()->GetComponent<engine::Image>() : nullptr;
    const bool reached = Player::mLevel >= level;
    if (sprite != nullptr) sprite->sprite = owned ? Content::mButtonNormal : Content::mButtonDisabled;
    if (mIcon) {
        mIcon->sprite = Content::GetIcon(owned ? picture : locked);
        if (nativeSize) mIcon->SetNativeSize();
    }
    // Player level 3 against a required 4 shows the badge and hides both prices; at level 4 the
    // badge goes and the prices come. An owned row hides all three.
    if (mIconLevel) mIconLevel->gameObject()->SetActive(!owned && !reached);
    Switch(CashGroup(), !owned && reached);
    Switch(CoinsGroup(), !owned && reached && !Helper::IsWindowsPhone());
}

void EquipmentParts::SetTint(const engine::Color& color) {
    if (!mButton) return;
    if (auto* image = mButton->gameObject()->GetComponent<engine::Image>()) image->color = color;
}

}  // namespace game
