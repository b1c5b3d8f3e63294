/*
 * Measures characters and draws them into texture pages through SDL_ttf. Fonts picks a Face for a
 * character, opening it on first use; the Face measures at one large size and reports in font
 * sizes, so results hold at any resolution. For drawing, the Face renders a glyph at the size
 * asked for and hands its inked part to the Atlas, which packs it into a page. Metrics, kerning
 * and glyphs are each worked out once and then looked up, blanks and failures included.
 */
#include "engine/gfx/fonts.h"

#include <SDL_ttf.h>

#include <cstring>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/resources.h"

namespace corvane {
namespace {

// Indexed by the value of Font, so the order must match that enum.
constexpr const char* fontNames[] = {"Fonts/Text", "Fonts/Bold", "Fonts/Heading", "Fonts/Dashboard"};

// Measuring at a large size keeps SDL_ttf's rounding to whole pixels out of the layout.
constexpr int measuringSize = 512;

constexpr int pageSide = 512;
// Checked in trimAtlas alone, so a frame may go past it.
constexpr std::size_t mostPages = 8;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle openFont(const std::optional<std::filesystem::path>& file) {
    FontHandle font(file ? TTF_OpenFont(file->c_str(), measuringSize) : nullptr, TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// The part of a rendered glyph that has ink.
SDL_Rect inkOf(const SDL_Surface& surface) {
    // Starts empty, and SDL's union of an empty rectangle with a pixel is that pixel. A surface
    // without ink therefore returns a width of 0.
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if (row[x] != 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    return ink;
}

}  // namespace

// Packs glyphs left to right on shelves, and fills the last page only. Pages are held by pointer
// so that the addresses in Glyph::page survive when the list of pages grows.
class Fonts::Atlas {
public:
    // Copies `area` of a surface of coverage values into a page.
    Glyph store(const SDL_Surface& surface, const SDL_Rect& area) {
        // The blank border keeps neighbours from bleeding in, and gives the glyph's own edge room to fade.
        const int width = area.w + 2;
        const int height = area.h + 2;
        // More than 510 pixels of ink on a side cannot fit with the border; the glyph then has no
        // page and is not drawn.
        if (width > pageSide || height > pageSide) return {};
        // The move to a new shelf comes first, as it sets the height that the test for a new page
        // looks at.
        if (next_.x + width > pageSide) next_ = {0, shelfBottom_};
        if (pages_.empty() || next_.y + height > pageSide) {
            // White throughout, with only alpha written later, so the vertex colour alone tints
            // the text and filtering at the edges brings in no dark colour.
            pages_.push_back(std::make_unique<Texture>(Image(pageSide, pageSide, colors::white.faded(0))));
            next_ = {0, 0};
            shelfBottom_ = 0;
        }

        Image& image = pages_.back()->edit();
        for (int y = 0; y < area.h; ++y) {
            const auto* row = static_cast<const Uint8*>(surface.pixels) + (area.y + y) * surface.pitch + area.x;
            for (int x = 0; x < area.w; ++x) image.at(next_.x + 1 + x, next_.y + 1 + y).a = row[x];
        }
        const Vec2 corner{next_.x, next_.y};
        next_.x += width;
        shelfBottom_ = std::max(shelfBottom_, next_.y + height);
        constexpr float side = pageSide;
        // The uv takes in the blank border, as does the box that render sets.
        return {.page = pages_.back().get(), .uv = Rect::between(corner / side, (corner + Vec2{width, height}) / side)};
    }

    std::size_t pageCount() const { return pages_.size(); }

    // Kept beside the pages so that both are dropped together and no glyph outlives its page.
    std::unordered_map<std::uint64_t, Glyph> glyphs;

private:
    std::vector<std::unique_ptr<Texture>> pages_;
    SDL_Point next_{};
    int shelfBottom_ = 0;
};

// One font file. When it cannot be opened, its text has no width and no ink.
class Fonts::Face {
public:
    // Opened twice, so that drawing can change its size while measuring stays at one. If either
    // fails, measuring_ is cleared, and that is the one handle the other methods test.
    explicit Face(const std::optional<std::filesystem::path>& file)
        : measuring_(openFont(file)), drawing_(openFont(file)) {
        if (!measuring_ || !drawing_) {
            logLine("Cannot open a font: {}", TTF_GetError());
            measuring_.reset();
        }
    }

    struct Metrics {
        bool provided = false;
        float advance = 0;
        float top = 0;
    };

    const Metrics& metrics(char32_t character) {
        const auto [entry, isNew] = metrics_.try_emplace(character);
        if (isNew && measuring_) {
            int top = 0, advance = 0;
            TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, &top, &advance);
            entry->second = {TTF_GlyphIsProvided32(measuring_.get(), character) != 0, inSizes(advance), inSizes(top)};
        }
        return entry->second;
    }

    // SDL_ttf's own kerning call misses the tables that these fonts use, so this asks how wide the pair is set. Each
    // setting costs a shaping of the text, so a letter's own width is asked only once.
    float kerning(char left, char right) {
        const auto [entry, isNew] = kerning_.try_emplace(left << 8 | right);
        if (isNew && measuring_) {
            // The bars and letters cancel out. If the bars take 100, each letter 300 and the pair
            // 560, then 660 - 400 - 400 + 100 = -40, or about -0.08 font sizes.
            entry->second =
                inSizes(framedWidth({left, right}) - framedWidth(left) - framedWidth(right) + framedNothing_);
        }
        return entry->second;
    }

    Glyph render(char32_t character, int pixelSize, Atlas& atlas) {
        if (!measuring_) return {};
        if (std::exchange(drawingSize_, pixelSize) != pixelSize) TTF_SetFontSize(drawing_.get(), pixelSize);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Shaded(drawing_.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        const SDL_Rect ink = surface ? inkOf(*surface) : SDL_Rect{};
        if (ink.w == 0) return {};

        int left = 0, top = 0;
        TTF_GlyphMetrics32(drawing_.get(), character, &left, nullptr, nullptr, &top, nullptr);
        // Where the pen stood within the surface: SDL_ttf shifts a glyph that reaches left of the
        // pen, and places the baseline one ascent down, or lower for a taller glyph.
        const Vec2 pen{std::max(-left, 0), std::max(top, TTF_FontAscent(drawing_.get()))};
        const Vec2 corner = Vec2{ink.x - 1, ink.y - 1} - pen;
        const auto size = static_cast<float>(pixelSize);
        Glyph glyph = atlas.store(*surface, ink);
        // At size 50, ink at row 12 with the baseline at 40 gives (12 - 1 - 40) / 50 = -0.58, so
        // negative is above the baseline. Set after store, which fills in just the page and the
        // uv.
        glyph.box = Rect::between(corner / size, (corner + Vec2{ink.w + 2, ink.h + 2}) / size);
        return glyph;
    }

private:
    static float inSizes(int pixels) { return static_cast<float>(pixels) / measuringSize; }

    // Between two bars, so that no overhang counts.
    int framedWidth(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(measuring_.get(), ("|" + text + "|").c_str(), &width, nullptr);
        return width;
    }

    int framedWidth(char letter) {
        const auto [entry, isNew] = framedLetters_.try_emplace(letter);
        if (isNew) entry->second = framedWidth(std::string{letter});
        return entry->second;
    }

    FontHandle measuring_;
    FontHandle drawing_;
    int drawingSize_ = measuringSize;
    std::unordered_map<char32_t, Metrics> metrics_;
    std::unordered_map<int, float> kerning_;
    std::unordered_map<char, int> framedLetters_;
    // Declared after measuring_, since members are initialised in that order and this one measures
    // with it.
    int framedNothing_ = measuring_ ? framedWidth(std::string()) : 0;
};

Fonts::Fonts(const Resources& resources)
    : resources_(resources), faces_(std::size(fontNames)), atlas_(std::make_unique<Atlas>()) {
    TTF_Init();
}

Fonts::~Fonts() {
    // Fonts have to be closed while SDL_ttf is still running.
    faces_.clear();
    TTF_Quit();
}

Fonts::Face& Fonts::face(Font font) {
    const auto index = static_cast<std::size_t>(font);
    if (!faces_[index]) faces_[index] = std::make_unique<Face>(resources_.find(fontNames[index], ".font"));
    return *faces_[index];
}

// A font that could not be opened provides no character, so its text goes to Bold too.
Fonts::Face& Fonts::faceFor(Font font, char32_t character) {
    return face(face(font).metrics(character).provided ? font : Font::Bold);
}

float Fonts::advance(Font font, char32_t character) {
    return character < ' ' ? 0 : faceFor(font, character).metrics(character).advance;
}

float Fonts::kerning(Font font, char32_t left, char32_t right) {
    // Digits are left alone so that running numbers hold still, and an "f" so that no ligature is taken for kerning.
    const auto isLetter = [](char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // So "To" is kerned while "10" and "fi" are not. The check also keeps both characters within
    // ASCII, as Face::kerning packs them into 8 bits each.
    const bool kerned = isLetter(left) && left != 'f' && (isLetter(right) || right == '.' || right == ',');
    return kerned ? face(font).kerning(static_cast<char>(left), static_cast<char>(right)) : 0;
}

float Fonts::capHeight(Font font) {
    return face(font).metrics('H').top;
}

const Fonts::Glyph& Fonts::glyph(Font font, char32_t character, int pixelSize) {
    // Font, size and character have bits of their own: from 48 up, from 32 up, and the lowest 32.
    const auto key = static_cast<std::uint64_t>(font) << 48 | static_cast<std::uint64_t>(pixelSize) << 32 | character;
    const auto [entry, isNew] = atlas_->glyphs.try_emplace(key);
    if (isNew && character > ' ') entry->second = faceFor(font, character).render(character, pixelSize, *atlas_);
    // Adding entries to the map does not move this one, so the reference holds until trimAtlas
    // replaces the atlas.
    return entry->second;
}

std::size_t Fonts::glyphCount() const {
    return atlas_->glyphs.size();
}

void Fonts::trimAtlas() {
    // Frees the pages that batches of the current frame may point to, and any Glyph reference
    // still held; glyphs are then drawn again as they are asked for.
    if (atlas_->pageCount() > mostPages) atlas_ = std::make_unique<Atlas>();
}

}  // namespace corvane
