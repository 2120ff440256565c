/*
 * Finds installed font files and answers for their glyphs: which one shows a character, how far it
 * moves the pen, and what it looks like as pixels or contours. Queries go through `Font`, which
 * opens the file on first use and keeps it in `Loaded` along with caches of measures. FreeType
 * supplies glyphs and metrics, stb only the kerning. The const methods fill those caches and reuse
 * FreeType's glyph slot without a lock, so one typeface must not be used from two threads at once.
 */
#include "engine/text/Typeface.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <stb_image_resize.h>
#include <stb_truetype.h>

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

namespace varuk {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

/// Where an installed package put the file; empty when none did.
std::string FindInstalled(const std::string& file) {
    const char* extra = std::getenv("XDG_DATA_DIRS");
    // The variable's folders are searched first, in their order.
    std::istringstream folders(std::string(extra ? extra : "") + ":/usr/local/share:/usr/share");
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::error_code ignored;
        const auto path = std::filesystem::path(folder) / file;
        // An unset variable leaves an empty first entry, which would otherwise mean the working
        // directory. The error code makes an unreadable folder count as a miss instead of
        // throwing.
        if (!folder.empty() && std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return {};
}

// A file that is not found gives an empty string, not an error.
std::string ReadInstalled(const std::string& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(FindInstalled(file), std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

/// The icon font's package names its characters only in a style sheet: `.name:before { content: "\e88a"; }`.
std::map<std::string, char32_t, std::less<>> ReadIconNames(std::string_view sheet) {
    std::map<std::string, char32_t, std::less<>> names;
    for (auto end = sheet.find(":before"); end != sheet.npos; end = sheet.find(":before", end + 1)) {
        // The name runs from the last dot before ":before", without leading underscores, so
        // `._10k:before` yields "10k".
        const auto start = sheet.find_first_not_of('_', sheet.rfind('.', end) + 1);
        const auto escape = sheet.find('\\', end);
        if (escape == sheet.npos) break;
        unsigned character = 0;
        // Reading stops at the first character that is no hex digit, here the closing quote. If a
        // name occurs twice, `emplace` keeps the first.
        std::from_chars(sheet.data() + escape + 1, sheet.data() + sheet.size(), character, 16);
        names.emplace(sheet.substr(start, end - start), character);
    }
    return names;
}

/// Turns an outline's curves into straight edges.
struct Flattener {
    float scale;
    float tolerance;
    std::vector<Contour> contours;

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

    int Cubic(Vec2 b, Vec2 c, Vec2 d) {
        // A copy, because the pushes below may move the contour's storage.
        const Vec2 a = contours.back().back();
        // The larger second difference of the control points bounds how far the curve strays from
        // its chords; the error falls with the square of the number of pieces. A bend of 0.1 at a
        // tolerance of 0.01 gives the root of 7.5, so 3 pieces. At the cap of 16 a strong bend may
        // stray further than `tolerance`.
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        const int pieces =
            std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75f * bend / tolerance))), 1, 16);
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / pieces, s = 1 - t;
            contours.back().push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // The end is pushed as given, not computed, so that a closing curve lands exactly on the
        // contour's first point and `Outline` can recognise it.
        contours.back().push_back(d);
        return 0;
    }

    void Run(FT_Outline& outline) {
        using P = const FT_Vector*;
        // FreeType takes plain function pointers, so the lambdas capture nothing and get the
        // flattener through `user`. Returning anything but 0 would stop the walk.
        FT_Outline_Funcs steps{};
        steps.move_to = [](P to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.contours.push_back({self.Point(to)});
            return 0;
        };
        steps.line_to = [](P to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.contours.back().push_back(self.Point(to));
            return 0;
        };
        steps.conic_to = [](P control, P to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            const Vec2 from = self.contours.back().back(), pull = self.Point(control), end = self.Point(to);
            // The same curve as a cubic: its control points lie two thirds of the way from each
            // end to the single one. From 0 to 6 with a pull at 3, they are 2 and 4.
            return self.Cubic(glm::mix(from, pull, 2.0f / 3), glm::mix(end, pull, 2.0f / 3), end);
        };
        steps.cubic_to = [](P first, P second, P to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            return self.Cubic(self.Point(first), self.Point(second), self.Point(to));
        };
        FT_Outline_Decompose(&outline, &steps, this);
    }
};

GlyphBitmap WhiteWithCoverage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    // `top` is the height of the first row above the baseline, so a glyph with top 10 and 13 rows
    // has its lower edge at -3.
    GlyphBitmap result{IVec2(source.width, source.rows),
                       {glyph.left, glyph.top - static_cast<int>(source.rows)}};
    result.pixels.assign(4 * source.width * source.rows, 255);
    for (unsigned y = 0; y < source.rows; ++y) {
        for (unsigned x = 0; x < source.width; ++x) {
            // Source rows are `pitch` bytes apart, which may differ from the width; the result is
            // packed.
            result.pixels[4 * (y * source.width + x) + 3] = source.buffer[y * source.pitch + x];
        }
    }
    return result;
}

/// Colour glyphs come in one size, as premultiplied BGRA.
GlyphBitmap Rescaled(const FT_GlyphSlotRec& slot, float scale) {
    const FT_Bitmap& source = slot.bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    const Vec2 bearing(slot.bitmap_left, slot.bitmap_top - static_cast<int>(source.rows));
    GlyphBitmap result{glm::max(glm::round(Vec2(source.width, source.rows) * scale), 1.0f),
                       glm::round(bearing * scale)};
    result.pixels.resize(4 * result.size.x * result.size.y);
    // Scaling comes before the division by alpha, so that transparent pixels add no colour to
    // their neighbours.
    stbir_resize_uint8(source.buffer, source.width, source.rows, source.pitch, result.pixels.data(),
                       result.size.x, result.size.y, 0, 4);
    for (std::size_t i = 0; i < result.pixels.size(); i += 4) {
        std::uint8_t* pixel = &result.pixels[i];
        std::swap(pixel[0], pixel[2]);
        // A colour of 64 at alpha 128 becomes 127. The limit catches colours that scaling left
        // above their alpha, and pixels with alpha 0 are left alone to avoid dividing by it.
        for (int c = 0; c < 3 && pixel[3] > 0; ++c) pixel[c] = std::min(255, pixel[c] * 255 / pixel[3]);
    }
    return result;
}

}  // namespace

struct Typeface::Loaded {
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    /// The library owns it.
    FT_Face face = nullptr;
    /// Font units to the em; pixels for a face of pictures.
    float em = 1;
    std::optional<float> capHeight;
    std::unordered_map<int, float> advances;
    std::map<std::string, char32_t, std::less<>> names;

    // FreeType reads no kerning from the table that today's fonts keep it in; stb does.
    std::string bytes;
    // Points into `bytes`, which must stay unchanged for as long as this is used.
    stbtt_fontinfo pairs{};
    std::unordered_map<int, float> kerning;

    /// The glyph in units of `em`; null when it cannot be read.
    FT_GlyphSlot Load(int glyph) {
        // Outlines come unscaled in font units, so one load serves every size; pictures come as
        // colour bitmaps at the selected size.
        const FT_Int32 flags = FT_IS_SCALABLE(face) ? FT_LOAD_NO_SCALE : FT_LOAD_COLOR;
        // The face has a single slot, which the next `Load` overwrites, so a caller must finish
        // with one glyph before it loads another.
        return FT_Load_Glyph(face, glyph, flags) == 0 ? face->glyph : nullptr;
    }
};

void Typeface::Describe(Type<Typeface>& type) {
    type.Field("file", &Typeface::file).Required();
    type.Field("iconNames", &Typeface::iconNames);
    type.Field("bold", &Typeface::bold);
    type.Field("fallbacks", &Typeface::fallbacks);
}
VARUK_REGISTER(Typeface);

void Typeface::Validate(Validation& validation) const {
    for (const std::string& needed : {file, iconNames}) {
        validation.Require(needed.empty() || !FindInstalled(needed).empty(), needed + " is not installed");
    }
}

Typeface::Loaded& Typeface::Font() const {
    if (loaded) return *loaded;

    // Filled in a local and stored only at the end, so a failure leaves the typeface unopened and
    // the next call tries again.
    auto font = std::make_shared<Loaded>();
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    font->library.reset(library);
    if (FT_New_Face(library, FindInstalled(file).c_str(), 0, &font->face) != 0) {
        throw Fault(fmt::format("the font {} is not installed, or is damaged", file));
    }
    if (FT_IS_SCALABLE(font->face)) {
        font->em = font->face->units_per_EM;
        font->bytes = ReadInstalled(file);
        const auto* data = reinterpret_cast<const unsigned char*>(font->bytes.data());
        // Empty `bytes` tell `Kerning` that there are no pairs to read.
        if (!stbtt_InitFont(&font->pairs, data, 0)) font->bytes.clear();
    } else {
        // A face of pictures has fixed sizes, and one must be selected before glyphs can be
        // loaded.
        FT_Select_Size(font->face, 0);
        font->em = font->face->size->metrics.y_ppem;
    }
    if (!iconNames.empty()) font->names = ReadIconNames(ReadInstalled(iconNames));
    loaded = std::move(font);
    return *loaded;
}

Glyph Typeface::Find(char32_t character) const {
    // Index 0 means that the face lacks the character. Fallbacks are asked in order, but their own
    // fallbacks are not.
    if (const int index = FT_Get_Char_Index(Font().face, character)) return {this, index};
    for (const Typeface* other : fallbacks) {
        if (const int index = FT_Get_Char_Index(other->Font().face, character)) return {other, index};
    }
    return {this, 0};
}

char32_t Typeface::CharacterNamed(std::string_view name) const {
    const auto found = Font().names.find(name);
    return found == Font().names.end() ? 0 : found->second;
}

bool Typeface::IsColored() const {
    return !FT_IS_SCALABLE(Font().face);
}

float Typeface::CapHeight() const {
    Loaded& font = Font();
    if (!font.capHeight) {
        // Measured as the top of an "H" above the baseline, once per typeface.
        const FT_GlyphSlot slot = font.Load(FT_Get_Char_Index(font.face, 'H'));
        font.capHeight = slot ? slot->metrics.horiBearingY / font.em : 0;
    }
    return *font.capHeight;
}

float Typeface::Advance(int glyph) const {
    Loaded& font = Font();
    // The entry starts at 0, so a glyph that cannot be loaded keeps an advance of 0 and is not
    // tried again.
    const auto [entry, isNew] = font.advances.try_emplace(glyph, 0);
    if (const FT_GlyphSlot slot = isNew ? font.Load(glyph) : nullptr) {
        // Unscaled advances are in font units, those of pictures in 64ths of a pixel: 10240 at an
        // em of 128 is 160 pixels, or 1.25 ems.
        entry->second = slot->metrics.horiAdvance / font.em / (IsColored() ? kSubpixels : 1);
    }
    return entry->second;
}

float Typeface::Kerning(int left, int right) const {
    Loaded& font = Font();
    if (font.bytes.empty()) return 0;
    // Both indices share one key, the left one in the upper half, so the pairs (5, 7) and (7, 5)
    // stay apart.
    const auto [entry, isNew] = font.kerning.try_emplace(left << 16 | right, 0);
    if (isNew) entry->second = stbtt_GetGlyphKernAdvance(&font.pairs, left, right) / font.em;
    return entry->second;
}

GlyphBitmap Typeface::Render(int glyph, const GlyphRaster& raster) const {
    Loaded& font = Font();
    const FT_GlyphSlot slot = font.Load(glyph);
    if (!slot) return {};
    // Pictures are only rescaled; `grow` and `shift` do not apply to them.
    if (IsColored()) return Rescaled(*slot, raster.em / font.em);

    // A 16.16 factor from font units to 64ths of a pixel. An em of 32 pixels and 2048 units gives
    // exactly 1, so 1024 units become 1024 64ths, or 16 pixels.
    const auto scale = static_cast<FT_Fixed>(raster.em * kSubpixels / font.em * 0x10000);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(&slot->outline, &toPixels);
    FT_Outline_Translate(&slot->outline, std::lround(raster.shift * kSubpixels), 0);
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(slot, &shape) != 0) return {};
    if (FT_Stroker stroker = nullptr; raster.grow > 0 && FT_Stroker_New(font.library.get(), &stroker) == 0) {
        FT_Stroker_Set(stroker, std::lround(raster.grow * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces `shape` with its outer border, which is then filled like any glyph, and
        // destroys the old one.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    GlyphBitmap result;
    // On success `shape` becomes the bitmap glyph, so the one `FT_Done_Glyph` below frees
    // whichever it holds.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        result = WhiteWithCoverage(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return result;
}

std::vector<Contour> Typeface::Outline(int glyph, float tolerance) const {
    const FT_GlyphSlot slot = IsColored() ? nullptr : Font().Load(glyph);
    if (!slot) return {};

    Flattener flattener{1 / Font().em, tolerance};
    flattener.Run(slot->outline);
    // Font formats differ in winding. Outlines with ink on the right are reversed below to keep
    // the promise of `Contour`.
    const bool isClockwise = FT_Outline_Get_Orientation(&slot->outline) == FT_ORIENTATION_FILL_RIGHT;
    for (Contour& contour : flattener.contours) {
        contour.erase(std::unique(contour.begin(), contour.end()), contour.end());
        // FreeType ends a contour where it began, while a `Contour` closes by itself.
        if (contour.front() == contour.back()) contour.pop_back();
        if (isClockwise) std::ranges::reverse(contour);
    }
    // Fewer than three points enclose no area.
    std::erase_if(flattener.contours, [](const Contour& contour) { return contour.size() < 3; });
    return std::move(flattener.contours);
}

Typeface::Lettering Typeface::Letter(std::string_view text, float tolerance) const {
    Lettering result;
    Glyph previous;
    for (char32_t character : Utf8::Decode(text)) {
        const Glyph glyph = Find(character);
        // `previous` starts without a face, so the first character gets no kerning. Until the
        // advance is added, `width` is the pen position of this glyph.
        if (glyph.face == previous.face) result.width += glyph.face->Kerning(previous.index, glyph.index);
        std::vector<Contour> contours = glyph.face->Outline(glyph.index, tolerance);
        for (Contour& contour : contours) {
            for (Vec2& point : contour) point.x += result.width;
        }
        if (!contours.empty()) result.glyphs.push_back(std::move(contours));
        result.width += glyph.face->Advance(glyph.index);
        previous = glyph;
    }
    return result;
}

}  // namespace varuk
