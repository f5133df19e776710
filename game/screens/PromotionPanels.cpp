/*
 * Turns a press on a promotion button into a store page. A row number or side bar leads to a
 * setting, and Open passes that address to the system unless it is empty. PanelZarnholt also shows
 * or hides itself every frame, depending on the objects in blockPanels.
 */
#include "game/screens/PromotionPanels.h"

#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/scene/GameObject.h"
#include "game/core/Audio.h"
#include "game/platform/PlatformSettings.h"
#include "game/screens/PanelOptions.h"
#include "game/ui/Interface.h"

namespace game {

namespace {

// The order must follow the rows: row 2 takes the first entry and row 6 the last.
constexpr std::string_view kRowProducts[] = {settings::kDrovask, settings::kPellithorn, settings::kVanteroq,
                                             settings::kMiravost, settings::kQuellbrin};

void Open(const std::string& address) {
    if (!address.empty()) engine::Application::OpenURL(address);
}

// Both side bars: hide, tap, then the store page.
void OpenZarnholt(PanelSide& bar) {
    bar.Hide();
    Audio::PlayOneTime(SoundType::Tap);
    Open(engine::Settings::Get(settings::kZarnholtPage));
}

}  // namespace

std::string PanelMoreGames::RowAddress(int row) {
    // Row 1 has one address for every platform, so it is answered before the platform is looked
    // at.
    if (row == 1) return engine::Settings::Get(settings::kKelmarinPage);
    if (row < 2 || row > 6) return {};
    // Row 4, for example, takes index 2, kVanteroq, and its iPhone key is that name plus
    // "_iphone_page".
    const std::string product(kRowProducts[row - 2]);
    switch (engine::Platform::Kind()) {
        case engine::PlatformKind::IPhone:
            return engine::Settings::Get(product + "_iphone_page");
        case engine::PlatformKind::Android: {
            const std::string package = engine::Settings::Get(product + "_package");
            // Without a package name the address stays empty and the tap opens nothing, instead of
            // a market link with no id.
            return package.empty() ? std::string() : "market://details?id=" + package;
        }
        default:
            return {};
    }
}

void PanelMoreGames::onKelmarin() { Open(RowAddress(1)); }
void PanelMoreGames::onDrovask() { Open(RowAddress(2)); }
void PanelMoreGames::onPellithorn() { Open(RowAddress(3)); }
void PanelMoreGames::onVanteroq() { Open(RowAddress(4)); }
void PanelMoreGames::onMiravost() { Open(RowAddress(5)); }
void PanelMoreGames::onQuellbrin() { Open(RowAddress(6)); }

void PanelMoreGames::Back() { SelectChildPanelNoHome(Interface::mPanelOptionsMain.Get()); }

void PanelZarnholt::Update() {
    for (const auto& entry : blockPanels) {
        if (!entry) continue;
        if (entry->ActiveSelf()) {
            Hide();
            return;
        }
    }
    Show();
}

void PanelZarnholt::Zarnholt() { OpenZarnholt(*this); }

void PanelLeftGift::Zarnholt() { OpenZarnholt(*this); }

}  // namespace game
