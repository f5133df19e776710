/*
 * Lists the car-model licences and sells those the player lacks. Each showing collects the rows
 * again and binds them in child order to Career::mLicences, so the scene's order decides which row
 * shows which licence. A tap opens the buy popup, and a confirmed purchase comes back through
 * onBuy.
 */
#include "game/screens/PanelLicense.h"

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Career.h"
#include "game/core/Player.h"
#include "game/screens/PanelWorkshop.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBuy.h"
#include "game/ui/UiUtil.h"

namespace game {

// Set writes through these references, so Awake has to run before a row is bound.
void LicenceItem::Awake() {
    FindParts(transform());
    mName = ui::Find<engine::Text>(transform(), "Name");
}

void LicenceItem::Set(Licence* licence) {
    mLicence = licence;
    if (licence == nullptr) return;
    const LicenceData& data = *licence->mData;
    if (mButton) mButton->SetInteractable(true);
    ui::Write(mName, Localization::Get(data.mName));
    const std::string model(ToString(data.mCar));
    Draw(licence->mBought, "Color" + model, "Disabled" + model, data.mCash, data.mLevel, true);
}

void LicenceItem::OnClick() {
    if (mLicence != nullptr) {
        const LicenceData& data = *mLicence->mData;
        if (PanelBuy* buy = Interface::mPanelBuy.Get()) {
            // An owned licence, or one still above the player's level, is just displayed; the buy
            // action is handed over only when it is missing and the level suffices.
            if (mLicence->mBought || Player::mLevel < data.mLevel)
                buy->Set(data);
            else
                buy->Set(data, ui::Bind(this, &LicenceItem::onBuy));
            buy->Show();
        }
    }
    Audio::PlayOneTime(SoundType::Tap);
}

void LicenceItem::onBuy() {
    Licence* licence = mLicence;
    if (licence == nullptr) return;
    // Has to precede the redraw, which reads it to pick the owned look.
    licence->mBought = true;
    Set(licence);
    Player::SetLicenceBought(licence);
}

void PanelLicense::Awake() {
    PanelMain::Awake();
    mItemHandler = ui::Find<engine::Transform>(transform(), "Items/Panel");
}

void PanelLicense::ShowSilent() {
    PanelMain::ShowSilent();
    mItems.clear();
    const std::vector<LicenceItem*> rows = ChildRows<LicenceItem>(mItemHandler.Get());
    for (LicenceItem* row : rows) mItems.emplace_back(row);
    BindRows(rows, Career::mLicences, "Licences", [](LicenceItem& row, Licence& licence) { row.Set(&licence); });
}

void PanelLicense::Back() {
    if (Interface::mPanelWorkshop) SelectChildPanelNoHome(Interface::mPanelWorkshop->mPanelMain.Get());
}

}  // namespace game
