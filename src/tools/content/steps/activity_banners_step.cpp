// Each kind of activity that the popup of today's activities advertises gets its banner, drawn from its rows: its
// icon large on the left, its title and its line from the texts beside it, over a ground in the kind's own colours.
// The local server serves these as the pictures that the activities' runs name.

#include "tools/content/steps/activity_banners_step.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <memory>

#include "base/failure.h"
#include "base/system/files.h"
#include "base/text/unicode.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/svg_library.h"
#include "tables/files/data_table_loader.h"
#include "tables/rows/activity.h"
#include "tables/rows/role.h"
#include "tools/content/pack_step.h"

namespace legions {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 800;
constexpr int kHeight = 450;
constexpr int kIconSide = 260;
constexpr int kMargin = 48;
constexpr int kTitlePixels = 64;
constexpr int kLinePixels = 32;
// With the title at its full 64 pixels, four lines make a block 64 + 16 + 4 * 48 = 272 pixels
// high, which fits the height of 450.
constexpr size_t kMostLines = 4;
const Pixel kTitleColour{255, 223, 140, 255};
const Pixel kLineColour{250, 244, 230, 255};

/// Lays a picture over another, with its alpha, at a corner given from the top left.
void blend(Picture& onto, const Picture& picture, glm::ivec2 at) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const glm::ivec2 to = at + glm::ivec2(x, y);
            // Pixels that fall outside are dropped, so a glyph or an icon may hang over any edge.
            if (to.x < 0 || to.y < 0 || to.x >= onto.width() || to.y >= onto.height()) continue;
            const Pixel over = picture.at(x, y);
            Pixel& under = onto.at(to.x, to.y);
            const float alpha = static_cast<float>(over.a) / 255.0f;
            // Only the three colours are mixed: 200 laid over 100 with an alpha of 128 gives 150.
            // The alpha beneath stays as it was, so the opaque ground remains opaque.
            for (int channel = 0; channel < 3; ++channel)
                under[channel] = static_cast<uint8_t>(static_cast<float>(over[channel]) * alpha +
                                                      static_cast<float>(under[channel]) * (1 - alpha));
        }
    }
}

/// A deep colour of the kind's own, a little lighter towards the bottom, with broad bands across it; dark enough that
/// the words stand out on it.
Picture ground(uint32_t seed) {
    // The remainder is taken before the sum, so the channels stay within 60 to 179, 30 to 119 and
    // 40 to 179. Seed 2 gives 134, 46 and 42. The same seed gives the same colour in every run.
    const std::array<uint32_t, 3> deep{60 + seed * 37 % 120, 30 + seed * 53 % 90, 40 + seed * 71 % 140};
    Picture picture({kWidth, kHeight});
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Points with the same x + y share a band, which makes the bands diagonal: sums from 0
            // to 59 are lighter, 60 to 119 are not, and so on.
            const bool band = (x + y) / 60 % 2 == 0;
            // The light grows from 0 in the top row to 50 in the bottom one, and a band adds 16.
            const uint32_t light = 255 * static_cast<uint32_t>(y) / kHeight / 5 + (band ? 16 : 0);
            Pixel& pixel = picture.at(x, y);
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>(std::min<uint32_t>(deep[channel] + light, 255));
            pixel.a = 255;
        }
    }
    return picture;
}

/// Writes lines of text in one font and size, on the picture, in a colour with a dark shadow beneath.
class Typeface {
public:
    explicit Typeface(const fs::path& file) {
        if (FT_Init_FreeType(&library_) != 0) fail("cannot start FreeType");
        if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) fail("cannot read the font {}", file.string());
    }
    // The face belongs to the library, so it has to be released first.
    ~Typeface() {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    // A copy would hold the same two handles and release them a second time.
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // Characters that do not load add nothing here and are skipped by writeOnce as well, so the
    // measured width agrees with what is drawn.
    int width(std::string_view text, int pixels) {
        int pen = 0;
        for (const char32_t code : toUtf32(text)) pen += load(code, pixels) ? advance() : 0;
        return pen;
    }

    /// The words of the text in lines no wider than `width`.
    std::vector<std::string> wrap(std::string_view text, int pixels, int most) {
        std::vector<std::string> lines;
        std::string line;
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find(' ', start), text.size());
            const std::string word(text.substr(start, end - start));
            const std::string longer = line.empty() ? word : line + " " + word;
            // A line is closed only when it already holds a word, so a single word wider than
            // `most` gets a line of its own, uncut, and no empty line arises.
            if (!line.empty() && width(longer, pixels) > most) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            start = end + 1;
        }
        if (!line.empty()) lines.push_back(line);
        return lines;
    }

    /// `baseline` is measured from the top of the picture.
    void write(Picture& picture, std::string_view text, int pixels, glm::ivec2 baseline, Pixel colour) {
        // The shadow goes first, 2 pixels to the right and 3 down, so that the letters cover it.
        writeOnce(picture, text, pixels, baseline + glm::ivec2(2, 3), Pixel(20, 10, 5, 200));
        writeOnce(picture, text, pixels, baseline, colour);
    }

private:
    // Leaves the rendered glyph in the face's one glyph slot, which advance() and writeOnce read;
    // the next load overwrites it. The size is set each time because one face serves several
    // sizes.
    bool load(char32_t code, int pixels) {
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels));
        return FT_Load_Char(face_, code, FT_LOAD_RENDER) == 0;
    }

    // FreeType counts the advance in 64ths of a pixel: 1280 is 20 pixels.
    int advance() const { return static_cast<int>(face_->glyph->advance.x >> 6); }

    void writeOnce(Picture& picture, std::string_view text, int pixels, glm::ivec2 pen, Pixel colour) {
        for (const char32_t code : toUtf32(text)) {
            if (!load(code, pixels)) continue;
            const FT_Bitmap& coverage = face_->glyph->bitmap;
            Picture glyph({static_cast<int>(coverage.width), static_cast<int>(coverage.rows)});
            for (int y = 0; y < glyph.height(); ++y) {
                for (int x = 0; x < glyph.width(); ++x) {
                    // Rows of the bitmap are `pitch` bytes apart, which can be more than its
                    // width. The coverage scales the colour's own alpha: half coverage, 128, of
                    // the shadow's 200 gives 100.
                    const uint8_t cover = coverage.buffer[y * coverage.pitch + x];
                    glyph.at(x, y) = Pixel(colour.r, colour.g, colour.b, cover * colour.a / 255);
                }
            }
            // bitmap_top counts upwards from the baseline while the picture's y runs downwards,
            // hence the minus.
            blend(picture, glyph, pen + glm::ivec2(face_->glyph->bitmap_left, -face_->glyph->bitmap_top));
            pen.x += advance();
        }
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

void addSheets(const PackContext& context, SvgLibrary& library) {
    for (const fs::path& file : context.sourcesIn("art/sprites", ".svg")) {
        const auto text = readFile(file);
        if (!text) fail("cannot read {}", file.string());
        library.addSheet(*text);
    }
}

// Takes the chinese column, which addText fills with the text as written; the english one has its
// markers expanded.
std::string textOf(const std::vector<loc_text>& texts, const std::string& key) {
    const auto found = std::ranges::find(texts, key, &loc_text::id);
    if (found == texts.end()) fail("the banner's text {} is missing", key);
    return found->chinese;
}

struct Fonts {
    Typeface title;
    Typeface body;
};

// The icon stands in the middle of the height, and the title and lines form one block that is
// centred beside it.
Picture bannerOf(const g_activity_type& kind, const SvgLibrary& sheets, Fonts& fonts,
                 const std::vector<loc_text>& texts) {
    Picture banner = ground(kind.id);
    blend(banner, rasteriseSvg(sheets.document(kind.icon), {kIconSide, kIconSide}),
          {kMargin, (kHeight - kIconSide) / 2});
    // 2 * 48 + 260 = 356, which leaves the words 800 - 356 - 48 = 396 pixels.
    const int left = kMargin * 2 + kIconSide;
    const int room = kWidth - left - kMargin;
    const std::string title = textOf(texts, kind.name);
    // The title stays on one line and shrinks in steps of 4 until it fits or reaches 32, the size
    // of the lines below it.
    int titlePixels = kTitlePixels;
    while (titlePixels > kLinePixels && fonts.title.width(title, titlePixels) > room) titlePixels -= 4;
    const std::vector<std::string> lines = fonts.body.wrap(bannerLine(textOf(texts, kind.desc)), kLinePixels, room);
    if (lines.size() > kMostLines) fail("the banner's line of {} is longer than {} lines", kind.name, kMostLines);
    const int lineHeight = kLinePixels * 3 / 2;
    const int height = titlePixels + kLinePixels / 2 + static_cast<int>(lines.size()) * lineHeight;
    // Text is placed by its baseline, so the title's own size is added to the top of the block.
    // With a title of 64 and two lines the block is 176 high and the title's baseline lies at 137
    // + 64 = 201.
    int baseline = (kHeight - height) / 2 + titlePixels;
    fonts.title.write(banner, title, titlePixels, {left, baseline}, kTitleColour);
    // Half a line of space parts the title from the text; in the example above the two lines then
    // stand at 217 + 48 = 265 and at 313.
    baseline += kLinePixels / 2;
    for (const std::string& line : lines)
        fonts.body.write(banner, line, kLinePixels, {left, baseline += lineHeight}, kLineColour);
    return banner;
}

// Reads the tables back from the output folder, so they must have been written there before this
// runs.
void drawBanners(const PackContext& context) {
    const fs::path resources = context.output / "resources";
    std::vector<g_activity_type> advertised = DataTableLoader::loadRecords<g_activity_type>(resources);
    std::erase_if(advertised, [](const g_activity_type& kind) { return kind.isactivity_bonus == 0; });
    // Content without such activities needs neither the fonts nor the art.
    if (advertised.empty()) return;
    const std::vector<loc_text> texts = DataTableLoader::loadRecords<loc_text>(resources);
    SvgLibrary sheets;
    addSheets(context, sheets);
    // Typeface can be neither copied nor moved; each one is built in place inside Fonts.
    Fonts fonts{Typeface(context.output / "fonts/title.ttf"), Typeface(context.output / "fonts/body.ttf")};
    for (const g_activity_type& kind : advertised) {
        context.write(fs::path("activity_pictures") / (std::to_string(kind.id) + ".png"),
                      encodePng(bannerOf(kind, sheets, fonts, texts)));
    }
}

// packTables writes the tables that drawBanners needs under Convert, so this step belongs to the
// other stage.
const PackStep step(PackStage::Draw, drawBanners);

}  // namespace

// Cuts the description at each full stop followed by a space and drops the sentences with a brace:
// "Win 3. You have {0}. Go on." becomes "Win 3. Go on."
std::string bannerLine(const std::string& desc) {
    std::string line;
    for (size_t start = 0; start < desc.size();) {
        const size_t stop = desc.find(". ", start);
        // The full stop stays with its sentence; the space after it is skipped below and put back
        // when sentences are joined.
        const size_t end = stop == std::string::npos ? desc.size() : stop + 1;
        const std::string sentence = desc.substr(start, end - start);
        if (sentence.find('{') == std::string::npos) line += (line.empty() ? "" : " ") + sentence;
        start = end + (stop == std::string::npos ? 0 : 1);
    }
    if (line.empty()) fail("the banner's line \"{}\" is left empty without its placeholders", desc);
    return line;
}

}  // namespace legions
