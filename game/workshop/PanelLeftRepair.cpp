/*
 * Shows the open station's icon and progress, and sells an immediate finish of its work. Set
 * stores the station's code in mType; onCoins uses that code to find the price row, keeps the
 * price in mCoins and opens a question. A yes goes to onYes, which checks that the station is
 * still open before charging. CoinsEvent then calls Done on the station that mType names. Windows
 * Phone pays with cash in the same call, while other platforms go through Player::BuyByCoins with
 * CoinsEvent as the callback.
 */
#include "game/workshop/PanelLeftRepair.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/AirConditioning.h"
#include "game/workshop/ComputerGame.h"
#include "game/workshop/FanBeltGame.h"
#include "game/workshop/Station.h"
#include "game/workshop/ToolScrew.h"
#include "game/workshop/UnitRepair.h"
#include "game/workshop/Vulcanization.h"

namespace game {

namespace {

std::string Percent(int value) { return std::to_string(value) + "%"; }

// Works for any game component with an mUnit member; the game must be shown and also hold a part.
template <class T>
bool OpenWithPart(const T* game) {
    return game != nullptr && game->gameObject()->ActiveInHierarchy() && game->mUnit;
}

}  // namespace

// The children are found by path, so renaming them in the scene breaks the lookup. Set tolerates a
// missing icon.
void PanelLeftRepair::Awake() {
    PanelSide::Awake();
    mProgress = ui::Find<engine::Text>(transform(), "Repair/Progress");
    mRepairIcon = ui::Find<engine::Image>(transform(), "ButtonRotate/Icon");
}

void PanelLeftRepair::Start() {
    PanelSide::Start();
    // The shortcut is priced in cash on Windows Phone, so its button needs the cash picture there.
    if (!Helper::IsWindowsPhone()) return;
    if (auto* icon = ui::Find<engine::Image>(transform(), "ButtonCoinsRepair/Icon"))
        icon->sprite = Content::GetIcon("Icon_CashSmall");
}

// The order of the tests decides when several hold: with the bench enabled and the screw station
// active the result is "R", and with the computer and the fan belt both active it is "C". The
// views point at string literals, so they stay valid after the call.
std::string_view PanelLeftRepair::CodeOf(const Stations& s) {
    const auto active = [](const engine::Behaviour* b) { return b != nullptr && b->gameObject()->ActiveInHierarchy(); };
    if (s.bench != nullptr && s.bench->Enabled()) return "R";
    if (active(s.computer)) return "C";
    if (active(s.airConditioning)) return "AC";
    if (active(s.fanBelt)) return "F";
    if (active(s.screw)) return "S";
    if (active(s.tyres)) return "V";
    return {};
}

std::string_view PanelLeftRepair::OpenStationCode() {
    // The initializers are matched to the fields of Stations by position and all share one pointer
    // type, so a swapped pair would compile and yield the wrong code.
    return CodeOf({station::Component(Player::mUnitRepair), station::Component(Player::mComputer),
                   station::Component(Player::mAirConditioning), station::Component(Player::mFanBelt),
                   station::Component(Player::mToolScrew), station::Component(Player::mVulcanization)});
}

void PanelLeftRepair::Set(std::shared_ptr<engine::Sprite> icon) {
    if (mRepairIcon) {
        mRepairIcon->sprite = std::move(icon);
        // The native size comes from the sprite, so it has to be applied after the new one is
        // assigned.
        mRepairIcon->SetNativeSize();
    }
    const std::string_view code = OpenStationCode();
    // With no station open the previous code is kept instead of being cleared.
    if (!code.empty()) mType = code;
}

void PanelLeftRepair::UpdateProgress(float count, float max) {
    ui::Write(mProgress, Percent(Helper::ToPercent(count, max)));
}

void PanelLeftRepair::UpdateProgress(float progress) {
    // 12.5 shows as 12% and 13.5 as 14%.
    float rounded = std::nearbyint(progress);  // a half to the even neighbour
    if (!(rounded > 0.0f)) rounded = 0.0f;     // NaN reads as nothing done
    // Both bounds are applied before the cast because converting a float that does not fit an int
    // is undefined; infinity ends up as 100 here.
    if (rounded > 100.0f) rounded = 100.0f;
    ui::Write(mProgress, Percent(static_cast<int>(rounded)));
}

// The shortcut ------------------------------------------------------------------

void PanelLeftRepair::onCoins() {
    // An empty or unknown code has no row, so the tap ends here with a log entry, without a
    // question or a sound.
    const StationRow* row = FindStationRow(mType);
    if (row == nullptr) {
        engine::Log::Info("PanelLeftRepair: no station to finish for \"" + mType + "\"");
        return;
    }
    const bool windowsPhone = Helper::IsWindowsPhone();
    mCoins = windowsPhone ? row->cashWP : row->coins;
    // Only the cash price is compared with the balance here; a coin price goes straight to the
    // question.
    if (windowsPhone && Player::mCash < mCoins) {
        if (PanelInfo* info = Interface::mPanelInfo.Get()) {
            info->Set(TranslateState::CoinsNotEnoughtWP);
            info->Show();
        }
    } else if (PanelQuestion* question = Interface::mPanelQuestion.Get()) {
        // The price is kept in mCoins, so the amount asked about is the one onYes charges.
        question->Set(windowsPhone ? row->questionWP : row->question, ui::Bind(this, &PanelLeftRepair::onYes),
                      ui::Bind(this, &PanelLeftRepair::onNo), mCoins);
        question->Show();
    }
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelLeftRepair::onYes() {
    // The question may outlive the station (closed meanwhile): then nothing
    // is charged for a finish that could not happen.
    if (!IsStationOpen(mType)) {
        engine::Log::Info("PanelLeftRepair: station \"" + mType + "\" is no longer open; nothing charged");
        return;
    }
    if (Helper::IsWindowsPhone()) {
        Player::SetCash(-mCoins);
        CoinsEvent();
        return;
    }
    // The station is finished from the callback, not here, so nothing after this call may assume
    // that the work is done.
    Player::BuyByCoins(mCoins, ui::Bind(this, &PanelLeftRepair::CoinsEvent));
}

// Nothing has been charged or changed when the question is asked, so a refusal has nothing to
// undo.
void PanelLeftRepair::onNo() {}

// Stricter than CodeOf, because the station must also hold a part. The bench, screw and tyre
// stations are judged by whether their component is enabled, unlike CodeOf, which looks at the
// object for the last two.
bool PanelLeftRepair::IsStationOpen(std::string_view code) {
    if (code == "R") {
        const UnitRepair* bench = Player::mUnitRepair.Get();
        return bench != nullptr && bench->Enabled() && bench->mUnit;
    }
    if (code == "S") {
        const ToolScrew* screw = Player::mToolScrew.Get();
        return screw != nullptr && screw->Enabled() && screw->mUnit;
    }
    if (code == "V") {
        const Vulcanization* machine = Player::mVulcanization.Get();
        return machine != nullptr && machine->Enabled() && machine->mUnit;
    }
    // The three games apart run while their objects are shown.
    if (code == "C") return OpenWithPart(Player::mComputer.Get());
    if (code == "AC") return OpenWithPart(Player::mAirConditioning.Get());
    if (code == "F") return OpenWithPart(Player::mFanBelt.Get());
    // An unknown or empty code counts as closed, so onYes charges nothing for it.
    return false;
}

// Picks the station by the stored mType, not by a new search of the scene. A station that no
// longer exists is skipped. A new station code needs a branch here as well as in CodeOf and
// IsStationOpen.
void PanelLeftRepair::CoinsEvent() {
    if (mType == "V") {
        if (Vulcanization* machine = Player::mVulcanization.Get()) machine->Done();
    } else if (mType == "R") {
        if (UnitRepair* bench = Player::mUnitRepair.Get()) bench->Done();
    } else if (mType == "C") {
        if (ComputerGame* computer = Player::mComputer.Get()) computer->Done();
    } else if (mType == "AC") {
        if (AirConditioning* cleaning = Player::mAirConditioning.Get()) cleaning->Done();
    } else if (mType == "F") {
        if (FanBeltGame* belt = Player::mFanBelt.Get()) belt->Done();
    } else if (mType == "S") {
        if (ToolScrew* screw = Player::mToolScrew.Get()) screw->Done();
    }
}

}  // namespace game
