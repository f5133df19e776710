/*
 * Lists the tool tiers and lets the player buy one or change to another. Each showing binds the
 * rows to Career::mTools again; a tap then picks a dialog by ownership, installed tier and level.
 * Buying and changing both finish in ToolItem::onYes, which installs the tier, redraws the row and
 * has the screen tint its rows anew. Installed tiers count from 1 while mIndex counts from 0,
 * hence the + 1 in the comparisons.
 */
#include "game/screens/PanelTools.h"

#include <string>

#include "game/core/Audio.h"
#include "game/core/Career.h"
#include "game/core/Player.h"
#include "game/screens/PanelWorkshop.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBuy.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Building.h"

namespace game {

namespace {

// Gives 0 for any other tool type, which no tier with an index of 0 or more can equal after its +
// 1.
int Installed(ToolType type) {
    return type == ToolType::Toolbox         ? Career::mToolboxSet
           : type == ToolType::Vulcanization ? Career::mVulcanizationSet
                                             : 0;
}

}  // namespace

void ToolItem::Set(Tool* tool) {
    mTool = tool;
    if (tool == nullptr) return;
    const ToolData& data = *tool->mData;
    // Index 2 gives a picture name ending in "_3", and "_3Disabled" for the other look.
    const std::string picture = std::string(ToString(data.mType)) + "_" + std::to_string(data.mIndex + 1);
    Draw(tool->mBought, picture, picture + "Disabled", data.mCash, data.mLevel, false);
}

// An owned tier that is not installed asks before the change; the installed one only opens its
// card. A tier not yet owned opens the card with onYes if the level is reached, and without a
// callback if it is not.
void ToolItem::OnClick() {
    if (mTool != nullptr) {
        const ToolData& data = *mTool->mData;
        const bool line = data.mType == ToolType::Toolbox || data.mType == ToolType::Vulcanization;
        PanelBuy* buy = Interface::mPanelBuy.Get();
        // With tier 1 installed, index 1 stands for tier 2, so 2 differs from 1 and the question
        // comes up.
        if (mTool->mBought && line && data.mIndex + 1 != Installed(data.mType)) {
            if (Interface::mPanelQuestion) {
                Interface::mPanelQuestion->Set(data.mType == ToolType::Toolbox
                                                   ? TranslateState::CareerToolboxChange
                                                   : TranslateState::CareerVulcanizationChange,
                                               ui::Bind(this, &ToolItem::onYes), ui::Bind(this, &ToolItem::onNo));
                Interface::mPanelQuestion->Show();
            }
        } else if (mTool->mBought && line) {
            if (buy != nullptr) {
                buy->Set(data);
                buy->Show();
            }
        } else if (!mTool->mBought && Player::mLevel >= data.mLevel) {
            if (buy != nullptr) {
                buy->Set(data, ui::Bind(this, &ToolItem::onYes));
                buy->Show();
            }
        } else if (!mTool->mBought && buy != nullptr) {
            buy->Set(data);
            buy->Show();
        }
    }
    // The tap sounds whatever the outcome, even on a row with no tool.
    Audio::PlayOneTime(SoundType::Tap);
}

// Serves both the purchase and the change, so setting mBought again on an owned tier alters
// nothing. The flag comes before Set, which draws the row from it, and the tinting comes last
// because it reads the installed tiers.
void ToolItem::onYes() {
    Tool* tool = mTool;
    if (tool == nullptr) return;
    tool->mBought = true;
    BuildingPlacement::SetTool(tool->mData->mType, tool->mData->mIndex + 1);
    Set(tool);
    Player::SetToolBought(tool);
    if (Interface::mPanelTools) Interface::mPanelTools->SetSelected();
}

void ToolItem::onNo() {
    if (Interface::mPanelQuestion) Interface::mPanelQuestion->Hide();
}

void PanelTools::ShowSilent() {
    PanelMain::ShowSilent();
    // Emptied before refilling, or each showing would add the same rows again.
    mItems.clear();
    const std::vector<ToolItem*> rows = ChildRows<ToolItem>(transform());
    for (ToolItem* row : rows) mItems.emplace_back(row);
    BindRows(rows, Career::mTools, "Tools", [](ToolItem& row, Tool& tool) { row.Set(&tool); });
    if (Interface::mPanelTools) Interface::mPanelTools->SetSelected();
}

// Compares each row within its own line, so a cabinet and a tyre machine can both be marked as
// chosen. Rows without a tool keep their tint.
void PanelTools::SetSelected() {
    for (const auto& row : mItems) {
        if (!row || row->mTool == nullptr) continue;
        const ToolData& data = *row->mTool->mData;
        row->SetTint(data.mIndex + 1 == Installed(data.mType) ? kRowChosen : kRowOther);
    }
}

void PanelTools::Back() {
    if (Interface::mPanelWorkshop) SelectChildPanelNoHome(Interface::mPanelWorkshop->mPanelMain.Get());
}

}  // namespace game
