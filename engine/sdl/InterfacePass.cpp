/*
 * Walks the interface's draw list and adds one batch of screen-space quads for each image or plain
 * graphic and one for each visible glyph. Images are shaped in local coordinates by
 * BuildImageQuads and then moved to the screen; text follows the lines and runs its layout already
 * worked out. List order is kept, so later items land on top. The scratch vectors are refilled for
 * each item, so nothing may hold on to them between items.
 */
#include "engine/sdl/InterfacePass.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/sdl/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::sdl {
namespace {

// A w of 1 makes this a point, so the matrix's translation applies; sizes elsewhere use w 0 to
// leave it out.
Vector2 ToScreen(const Matrix4x4& m, Vector2 local) { return Vector2(m * Vector4(local, 0.0f, 1.0f)); }

}  // namespace

void InterfacePass::Build(UiFrame& out) {
    out.Clear();
    CollectDrawList(mItems);
    for (const UiDrawItem& item : mItems) {
        if (!item.visible || item.color.a <= 0.0f) continue;
        if (item.clipped && (item.clip.width <= 0.0f || item.clip.height <= 0.0f)) continue;
        if (item.text != nullptr)
            AddText(out, item);
        else
            AddImage(out, item);
    }
}

void InterfacePass::AddImage(UiFrame& out, const UiDrawItem& item) {
    const RectTransform* rt = item.graphic->rectTransform();
    if (rt == nullptr) return;
    const Rect rect = rt->GetRect();
    mLocal.clear();
    const Texture* texture = nullptr;
    if (item.image != nullptr) {
        float unitsPerPixel = 1.0f;
        if (const Sprite* sprite = item.image->sprite.get()) {
            texture = sprite->GetTexture().get();
            const Canvas* c = item.canvas;
            const float reference = c != nullptr ? c->referencePixelsPerUnit : 100.0f;
            // A canvas reference of 100 over a sprite of 50 pixels per unit makes each sprite
            // pixel 2 units.
            unitsPerPixel = sprite->PixelsPerUnit() > 0.0f ? reference / sprite->PixelsPerUnit() : 1.0f;
        }
        BuildImageQuads(*item.image, rect, unitsPerPixel, mLocal);
    } else {
        mLocal.push_back({{rect.x, rect.y}, {0, 0}});
        mLocal.push_back({{rect.x, rect.yMax()}, {0, 1}});
        mLocal.push_back({{rect.xMax(), rect.yMax()}, {1, 1}});
        mLocal.push_back({{rect.xMax(), rect.y}, {1, 0}});
    }
    mScreen.clear();
    for (const LocalVertex& v : mLocal) mScreen.push_back({ToScreen(item.localToScreen, v.position), v.uv, item.color});
    out.Add(mScreen, texture, false, item.clipped ? &item.clip : nullptr);
}

void InterfacePass::AddText(UiFrame& out, const UiDrawItem& item) {
    const Text& text = *item.text;
    const engine::TextLayout& layout = text.Layout();
    if (layout.lines.empty()) return;
    const float scale = item.scale > 0.0f ? item.scale : 1.0f;
    // Glyphs are rasterised at their size on screen: font size 14 at scale 1.5 asks for 21 pixels.
    // The floor of 1 keeps tiny text from asking for size 0.
    const int px = std::max(1, static_cast<int>(std::lround(layout.fontSize * scale)));
    const float unit = 1.0f / scale;  // local units per screen pixel
    const FontMetrics& metrics = FontMetrics::Current();
    const Matrix4x4& m = item.localToScreen;
    // True when local x stays along screen x and y along y. Rotated text is left unsnapped, as
    // rounding each glyph would make its baseline jagged.
    const bool upright = std::fabs(m[0][1]) < 1e-4f && std::fabs(m[1][0]) < 1e-4f;
    for (const TextLine& line : layout.lines) {
        for (std::uint32_t r = line.firstRun; r < line.firstRun + line.runCount && r < layout.runs.size(); ++r) {
            const TextRun& run = layout.runs[r];
            const Color color = RunDrawColor(item, run);
            float pen = run.x;
            for (std::size_t i = run.begin; i < run.end && i < layout.visible.size();) {
                // Decoding moves `i` past the character, which is why the loop has no step of its
                // own.
                const char32_t c = DecodeUtf8At(layout.visible, i);
                // Control characters neither draw nor move the pen.
                if (c < 0x20) continue;
                const Glyph& g = Fonts::GetGlyph(c, px);
                if (g.width > 0 && g.height > 0) {
                    const Vector2 topLeft{pen + static_cast<float>(g.bearingX) * unit,
                                          line.baseline + static_cast<float>(g.bearingY) * unit};
                    Vector2 origin = ToScreen(m, topLeft);
                    // Upright text lands on whole pixels, so glyphs stay sharp.
                    const Vector2 snap =
                        upright ? Vector2(std::round(origin.x), std::round(origin.y)) - origin : Vector2(0.0f);
                    const Vector2 dx = Vector2(m * Vector4(static_cast<float>(g.width) * unit, 0, 0, 0));
                    // Local y points up, so the glyph's height runs down from its top left corner.
                    const Vector2 dy = Vector2(m * Vector4(0, -static_cast<float>(g.height) * unit, 0, 0));
                    origin += snap;
                    out.Add(GlyphQuad(g, {origin + dy, origin, origin + dx, origin + dx + dy}, color), nullptr, true,
                            item.clipped ? &item.clip : nullptr);
                }
                // The step uses the layout's exact font size, not the rounded pixel size or the
                // snapped position, so rounding never adds up along a line. Glyphs without a
                // bitmap, such as spaces, still advance.
                pen += metrics.Advance(c, layout.fontSize, text.font);
            }
        }
    }
}

}  // namespace engine::sdl
