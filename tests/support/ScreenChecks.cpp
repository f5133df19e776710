/*
 * Inspects the UI's draw list and describes each problem as a line of text, so an empty list means
 * nothing was found. LayoutFaults judges geometry: clipping, broken lines, and items hidden by
 * bars or by later items. LegibilityFaults judges contrast against whatever lies behind a text,
 * and the size of buttons. Both depend on the list being in paint order, later items lying over
 * earlier ones, and both measure text by the box round its glyphs. ScreenShots separately builds
 * the table of screens, languages and sizes to run.
 */
#include "tests/support/ScreenChecks.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/core/Platform.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace bh::testing {

namespace {

using engine::Rect;
using engine::UiDrawItem;
using engine::Vector2;

// Slack for edges that meet: a pixel either way is not a fault.
constexpr float kSlack = 1.5f;

// Rects that do not meet give a zero size, not a negative one; two negative sides would multiply
// into a positive area.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
float Area(const Rect& r) { return r.width * r.height; }
// Both sides of the overlap must exceed the slack: a strip 1.5 pixels high and 200 wide is let
// pass, a 2 by 2 corner is not.
bool Crosses(const Rect& a, const Rect& b) {
    const Rect i = Intersect(a, b);
    return i.width > kSlack && i.height > kSlack;
}

// Gives the object's name with up to two parents and leaves out the root:
// Canvas/Shop/List/Row/Label becomes "List/Row/Label", and Canvas/Bar/Label becomes "Bar/Label".
std::string Name(const engine::Graphic* g) {
    const engine::Transform* t = g->transform();
    std::string path = t->Name();
    for (int i = 0; i < 2 && t->Parent() != nullptr && t->Parent()->Parent() != nullptr; ++i) {
        t = t->Parent();
        path = t->Name() + "/" + path;
    }
    return path;
}

// The child of the root canvas an item belongs to: its screen, bar or dialog.
const engine::Transform* PanelOf(const UiDrawItem& item) {
    const engine::Transform* t = item.graphic->transform();
    while (t->Parent() != nullptr && t->Parent()->Parent() != nullptr) t = t->Parent();
    return t;
}

// Nearly transparent items and texts without any laid-out line count as not shown.
bool Shown(const UiDrawItem& item) {
    if (!item.visible || item.color.a < 0.05f) return false;
    if (item.text != nullptr) return !item.text->Layout().lines.empty();
    return item.image != nullptr;
}

// Where the item shows on screen: its rect, cut by its masks.
Rect Drawn(const UiDrawItem& item, const Rect& rect) { return item.clipped ? Intersect(rect, item.clip) : rect; }

// The box round a text's glyphs, screen pixels.
Rect Ink(const UiDrawItem& item) {
    const engine::TextLayout& layout = item.text->Layout();
    // The box starts inside out so that the first corner sets all four sides. If no line has any
    // width it stays that way, and the result is an empty rect.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // Room for descenders is estimated from the font size: 11 units below the baseline at size 50.
    const float descent = layout.fontSize * 0.22f;
    for (const engine::TextLine& line : layout.lines) {
        if (line.width <= 0.0f) continue;
        // Two opposite corners are enough as long as the transform only moves and scales the text.
        for (const Vector2 corner :
             {Vector2(line.x, line.baseline - descent), Vector2(line.x + line.width, line.baseline + layout.ascent)}) {
            const engine::Vector3 p = engine::math::MultiplyPoint3x4(item.localToScreen, {corner.x, corner.y, 0.0f});
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    if (x1 < x0) return {};
    return Drawn(item, {x0, y0, x1 - x0, y1 - y0});
}

bool IsAncestor(const engine::Transform* maybe, const engine::Transform* of) {
    for (const engine::Transform* t = of->Parent(); t != nullptr; t = t->Parent())
        if (t == maybe) return true;
    return false;
}

// A plain backdrop: a dimming layer or a sheet that fills the screen.
bool Backdrop(const UiDrawItem& item, const Rect& screen) {
    // On a 1280 by 720 screen this means at least 1241.6 wide and 576 high. The rect is taken
    // before masking.
    return item.screenRect.width >= screen.width * 0.97f && item.screenRect.height >= screen.height * 0.8f;
}

std::string Visible(const engine::TextLayout& layout, const engine::TextLine& line) {
    // Without this, the index of the last run would fall before the first.
    if (line.runCount == 0) return {};
    const engine::TextRun& first = layout.runs[line.firstRun];
    const engine::TextRun& last = layout.runs[line.firstRun + line.runCount - 1];
    return layout.visible.substr(first.begin, last.end - first.begin);
}

void TextFaults(const UiDrawItem& item, const Rect& screen, std::vector<std::string>& faults) {
    const engine::Text& text = *item.text;
    const engine::TextLayout& layout = text.Layout();
    const std::string what = Name(item.graphic) + " \"" + layout.visible + "\"";
    if (layout.truncated) faults.push_back("clipped: " + what + " lost lines");
    const Rect box = static_cast<const engine::RectTransform*>(text.transform())->GetRect();
    // Only wrapping text is held to its box; the other mode is allowed to run past it.
    if (text.horizontalOverflow == engine::HorizontalWrapMode::Wrap)
        for (const engine::TextLine& line : layout.lines)
            if (line.width > box.width + 1.0f) faults.push_back("clipped: " + what + " wider than its box");
    if (layout.lines.size() > 1)
        for (const engine::TextLine& line : layout.lines) {
            const std::string part = Visible(layout, line);
            // "Oil (5 l)" split after the 5 has one opening bracket on the first line and one
            // closing on the second, so both lines are reported.
            if (std::count(part.begin(), part.end(), '(') != std::count(part.begin(), part.end(), ')'))
                faults.push_back("broken: " + what + " breaks inside brackets");
        }
    const Rect ink = Ink(item);
    // Compares areas, allowing for a strip 1.5 pixels wide at the side. For ink of 100 by 20, one
    // pixel lost gives 1980 + 30, which passes; two give 1960 + 30, which is below 2000 and fails.
    if (Area(ink) > 0.0f && Area(Intersect(ink, screen)) + kSlack * ink.height < Area(ink))
        faults.push_back("clipped: " + what + " runs off the screen");
}

}  // namespace

std::vector<ScreenShot> ScreenShots(std::initializer_list<std::pair<const char*, int>> screens) {
    std::vector<ScreenShot> shots;
    for (const auto& [name, screen] : screens) {
        // A screen called "shop" gives "shop_english" and "shop_japanese" at one size, then an
        // English shot for every size other than 1280 by 720.
        shots.push_back({std::string(name) + "_english", engine::SystemLanguage::English, kScreenSizes[1], screen});
        shots.push_back({std::string(name) + "_japanese", engine::SystemLanguage::Japanese, kScreenSizes[1], screen});
        for (const ScreenSize& size : kScreenSizes)
            if (size.width != 1280 || size.height != 720)
                shots.push_back({std::string(name) + "_" + size.name, engine::SystemLanguage::English, size, screen});
    }
    return shots;
}

// GoogleTest finds this function by its name and signature and prints the shot's name for a
// parameter instead of its raw bytes.
void PrintTo(const ScreenShot& shot, std::ostream* os) { *os << shot.name; }

std::vector<std::string> LayoutFaults() {
    std::vector<UiDrawItem> items;
    engine::CollectDrawList(items);
    const Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()),
                      static_cast<float>(engine::Screen::Height())};
    std::vector<std::string> faults;
    // The bars everything below them must stay clear of, by their own rect.
    std::vector<std::pair<const engine::Transform*, Rect>> bars;
    // Bars are gathered in a pass of their own, because a bar usually comes later in the list than
    // the items it may hide.
    for (const UiDrawItem& item : items)
        if (Shown(item) && item.image != nullptr) {
            const engine::Transform* panel = PanelOf(item);
            // Only the graphic on the bar object itself gives the rect, not the icons inside it.
            if ((panel->Name() == "PanelTop" || panel->Name() == "PanelBottom") && item.graphic->transform() == panel)
                bars.emplace_back(panel, item.screenRect);
        }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const UiDrawItem& item = items[i];
        if (!Shown(item)) continue;
        const engine::Transform* panel = PanelOf(item);
        // Text is measured by its glyphs, so a wide, mostly empty text box causes no false
        // overlap.
        const Rect drawn = item.text != nullptr ? Ink(item) : Drawn(item, item.screenRect);
        if (Area(drawn) <= 0.0f) continue;  // scrolled out of its list
        if (item.text != nullptr) {
            TextFaults(item, screen, faults);
        } else if (drawn.x < -kSlack || drawn.y < -kSlack || drawn.xMax() > screen.width + kSlack ||
                   drawn.yMax() > screen.height + kSlack) {
            faults.push_back("clipped: " + Name(item.graphic) + " reaches outside the screen");
        }
        // Under the bars: a screen drawn before a bar, not a backdrop.
        if (!Backdrop(item, screen))
            for (const auto& [bar, rect] : bars)
                if (panel != bar && panel->GetSiblingIndex() < bar->GetSiblingIndex() && Crosses(drawn, rect))
                    faults.push_back("under a bar: " + Name(item.graphic) + " under " + bar->Name());
        if (item.text == nullptr) continue;
        // What is drawn later in the same panel over this text.
        for (std::size_t k = i + 1; k < items.size(); ++k) {
            const UiDrawItem& over = items[k];
            // Items of another panel are passed over, so a dialog lying across a screen is not
            // reported as covering its texts.
            if (!Shown(over) || PanelOf(over) != panel) continue;
            // Faint images and full-screen sheets do not count as covering.
            if (over.image != nullptr && (over.color.a < 0.5f || Backdrop(over, screen))) continue;
            // A parent's graphic, such as the button a label sits on, belongs with the text and is
            // skipped.
            if (IsAncestor(over.graphic->transform(), item.graphic->transform())) continue;
            const Rect other = over.text != nullptr ? Ink(over) : Drawn(over, over.screenRect);
            if (Crosses(drawn, other))
                faults.push_back("covered: " + Name(item.graphic) + " \"" + item.text->Layout().visible + "\" by " +
                                 Name(over.graphic));
        }
    }
    return faults;
}

// The WCAG contrast formula for colour channels from 0 to 1. Black on white gives 1.05 / 0.05 = 21
// and equal colours give 1; the order of the two colours does not matter.
float ContrastRatio(float r1, float g1, float b1, float r2, float g2, float b2) {
    const auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const auto luminance = [&](float r, float g, float b) {
        return 0.2126f * channel(r) + 0.7152f * channel(g) + 0.0722f * channel(b);
    };
    const float la = luminance(r1, g1, b1), lb = luminance(r2, g2, b2);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

namespace {

// The colour an opaque-enough image shows at a point: its tint times the
// sprite's texel there.
bool ColourAt(const UiDrawItem& item, Vector2 point, engine::Color& out) {
    if (item.image == nullptr || !item.visible || !engine::ItemContains(item, point)) return false;
    // An image without a sprite texture shows its tint alone, since multiplying by white changes
    // nothing.
    engine::Color tex = engine::Color::White();
    if (item.image->sprite && item.image->sprite->GetTexture() && item.image->type == engine::ImageType::Simple) {
        const Rect& r = item.screenRect;
        // Maps the point into the image as a fraction: x 150 in a rect starting at 100 and 200
        // wide gives 0.25. The minimum of 1 prevents division by zero.
        const float u = (point.x - r.x) / std::max(r.width, 1.0f), v = (point.y - r.y) / std::max(r.height, 1.0f);
        tex = item.image->sprite->GetTexture()->GetPixelBilinear(u, v);
    } else if (item.image->sprite && item.image->sprite->GetTexture()) {
        // Sliced backgrounds: the middle of the sprite is its face.
        tex = item.image->sprite->GetTexture()->GetPixelBilinear(0.5f, 0.55f);
    }
    const engine::Color c = item.color * tex;
    // Too transparent to serve as the background: out is left untouched and the caller goes on to
    // the next image beneath.
    if (c.a < 0.6f) return false;
    out = c;
    return true;
}

}  // namespace

std::vector<std::string> LegibilityFaults() {
    std::vector<UiDrawItem> items;
    engine::CollectDrawList(items);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const UiDrawItem& item = items[i];
        if (!item.visible) continue;
        // Only practically opaque text is judged, because the colour of a fading one depends on
        // what shows through it.
        if (item.text != nullptr && !item.text->GetText().empty() && item.color.a >= 0.99f) {
            // Where the glyphs stand (a text left in a wide box covers only its start).
            const Rect ink = Ink(item);
            // Falls back to the item's own rect when the glyph box is empty.
            const Rect& r = Area(ink) > 0.0f ? ink : item.screenRect;
            const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            if (item.clipped && !item.clip.Contains(centre)) continue;  // scrolled out of its list
            engine::Color behind;
            bool found = false;
            // Walks back from the item just before the text to the first, so the topmost image
            // under it wins. For the first item the loop does not run.
            for (std::size_t k = i; k-- > 0;)
                if (ColourAt(items[k], centre, behind)) {
                    found = true;
                    break;
                }
            const std::string what = item.text->gameObject()->Name() + " under " +
                                     item.text->transform()->Parent()->gameObject()->Name() + " \"" +
                                     item.text->GetText() + "\"";
            if (!found) {
                faults.push_back(what + " over the 3D scene, with no plate behind it");
                continue;
            }
            // A plate between 0.6 and 0.99 alpha counts as a background, but its final colour
            // depends on what lies beneath, so no ratio is computed.
            if (behind.a < 0.99f) continue;
            // Larger text may have less contrast, as in WCAG: a ratio of 3.8 passes at size 26 and
            // fails at size 20.
            const float need = item.text->fontSize >= 24 ? 3.0f : 4.5f;
            const float ratio = ContrastRatio(item.color.r, item.color.g, item.color.b, behind.r, behind.g, behind.b);
            if (ratio < need) faults.push_back(what + " " + std::to_string(ratio));
            // A coloured stretch ("<color=orange>31%</color>") against the same ground.
            for (const engine::TextRun& run : item.text->Layout().runs) {
                // Untagged runs use the item's own colour, which the check above has covered.
                if (!run.tagged) continue;
                const engine::Color c = engine::RunDrawColor(item, run);
                if (c.a < 0.99f) continue;
                const float runRatio = ContrastRatio(c.r, c.g, c.b, behind.r, behind.g, behind.b);
                if (runRatio < need) faults.push_back(what + " coloured stretch " + std::to_string(runRatio));
            }
        }
        if (item.image != nullptr && item.hittable && item.groupAlpha > 0.0f) {
            // Looks for the button on the image's own object, so an icon placed inside a button is
            // not measured as one.
            auto* button = item.image->gameObject()->GetComponent<engine::Button>();
            if (button == nullptr || !button->IsActiveAndEnabled()) continue;
            // Sizes are compared in canvas units, not pixels: at a scale of 1.5 a button 96 pixels
            // wide is 64 units and passes, while one of 90 pixels is 60 and fails.
            const float scale = item.canvas != nullptr ? item.canvas->ScaleFactor() : 1.0f;
            const float w = item.screenRect.width / scale, h = item.screenRect.height / scale;
            // Half a unit below 64 is tolerated, which absorbs rounding from the division.
            if (w < 63.5f || h < 63.5f)
                faults.push_back("button " + button->gameObject()->Name() + " " + std::to_string(w) + "x" +
                                 std::to_string(h));
        }
    }
    return faults;
}

}  // namespace bh::testing
