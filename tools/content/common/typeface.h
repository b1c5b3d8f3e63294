#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "common/path.h"

namespace corvane::content {

// The outlines of a font's ASCII characters. It holds no handle, so any number of threads may share one.
class Typeface {
public:
    // Throws when the file is not a font.
    explicit Typeface(const std::filesystem::path& file);

    // One unit to the em, starting at the origin on the baseline; place it with Path::fitted. `tracking` is extra
    // space between letters, in ems. Characters outside ASCII are left out.
    Path outline(std::string_view text, float tracking = 0) const;

private:
    struct Glyph {
        Path outline;
        float advance = 0;
    };

    std::map<char, Glyph> glyphs_;
};

// The game's fonts.
struct Typefaces {
    explicit Typefaces(const std::filesystem::path& folder)
        : bold(folder / "Bold.font"), heading(folder / "Heading.font"), dashboard(folder / "Dashboard.font") {}

    Typeface bold;
    Typeface heading;
    Typeface dashboard;
};

}  // namespace corvane::content
