/*
 * Encodes small pictures, spoils some of the files and checks that decoding gives back the pixels,
 * keeps to a size limit or fails with a PictureError. gradient and redJpeg supply the PNG and JPEG
 * input, and alike compares results. The later tests go through textures, sprites and UI
 * templates, where a bad or absent file must be reported by name and replaced by a placeholder
 * rather than throw.
 */
#include "engine/graphics/picture.h"

#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_set.h"
#include "engine/ui/canvas/image.h"
#include "support/base/expected_error.h"
#include "support/engine/asset_folder.h"
#include "support/engine/engine_fixture.h"

namespace legions {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Pictures = EngineFixture;

Picture gradient() {
    Picture picture({13, 7});
    for (int y = 0; y < picture.height(); ++y) {
        // The factors keep each channel within a byte, at most 12 * 19 = 228 and 6 * 36 = 216, and
        // give each pixel its own colour, so swapped or shifted pixels are noticed.
        for (int x = 0; x < picture.width(); ++x) picture.at(x, y) = Pixel(x * 19, y * 36, x * y, 255 - x * 10);
    }
    return picture;
}

std::string redJpeg(int width, int height) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "red.jpg";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    IMG_SaveJPG(surface, file.c_str(), 90);
    SDL_FreeSurface(surface);
    // The file is read before the temporary folder goes out of scope.
    return readFile(file).value();
}

bool alike(const Picture& a, const Picture& b) {
    // Sizes come first because 13 by 7 and 7 by 13 have equally many pixels.
    return a.size() == b.size() && std::ranges::equal(a.pixels(), b.pixels());
}

TEST_F(Pictures, PngKeepsEveryPixelAndJpegItsColour) {
    EXPECT_TRUE(alike(decodePicture(encodePng(gradient())), gradient()));
    const Picture photo = decodePicture(redJpeg(21, 10));
    ASSERT_EQ(photo.size(), glm::ivec2(21, 10));
    // JPEG is lossy, so the colour may be slightly off. The far corner is checked because 21 by 10
    // does not fill whole blocks of 8.
    EXPECT_LT(glm::distance(Vec4(photo.at(20, 9)), Vec4(255, 0, 0, 255)), 6);
    EXPECT_THROW(encodePng({}), PictureError);
}

TEST_F(Pictures, OneThatIsTooLargeIsRefusedByWhatItDeclares) {
    const auto tooLarge = ThrowsMessage<PictureError>(HasSubstr("too large"));
    // One picture is 13 wide and the other 13 high, so the limit is shown to hold for either side,
    // with 13 itself still allowed.
    for (const std::string& file : {encodePng(gradient()), redJpeg(7, 13)}) {
        EXPECT_NO_THROW(decodePicture(file, 13));
        EXPECT_THAT([&] { decodePicture(file, 12); }, tooLarge);
    }
    // In a PNG the width is stored in the four bytes from offset 16, after the signature and the
    // header chunk's length and type. The refusal has to come from this number, as the file holds
    // no such amount of pixels.
    const std::string giant = encodePng(gradient()).replace(16, 4, "\xFF\xFF\xFF\xFF");
    EXPECT_THAT([&] { decodePicture(giant); }, tooLarge);
    EXPECT_THROW(rasteriseSvg(R"(<svg width="8" height="8"/>)", {5000, 8}), PictureError);
}

TEST_F(Pictures, ADamagedFileIsDecodedWithinTheBoundOrRefused) {
    constexpr int bound = 64;
    for (const std::string& whole : {encodePng(gradient()), redJpeg(16, 16)}) {
        EXPECT_THROW(decodePicture(whole.substr(0, 30)), PictureError);
        for (size_t at = 0; at < whole.size(); at += 7) {
            std::string flipped = whole;
            // Every seventh byte is inverted in one copy and is the point where another is cut
            // off, beginning with an empty file. Either outcome is accepted, but an exception of
            // another type fails the test.
            flipped[at] = static_cast<char>(~flipped[at]);
            for (const std::string& damaged : {flipped, whole.substr(0, at)}) {
                try {
                    EXPECT_LE(decodePicture(damaged, bound).pixels().size(), size_t{bound} * bound);
                } catch (const PictureError& error) {
                    EXPECT_STRNE(error.what(), "");
                }
            }
        }
    }
}

TEST_F(Pictures, AMissingOrCorruptAssetIsNamedAndShownAsThePlaceholder) {
    const AssetFolder assets;
    // 60 bytes keep the signature and the header, 33 bytes together, so the size can still be read
    // while the rest is torn off.
    assets.put("art/torn.png", encodePng(gradient()).substr(0, 60));
    assets.put("art/empty.jpg", "");
    assets.put("art/prose.svg", "not a drawing");
    for (const std::string name : {"torn", "empty", "prose", "absent"}) {
        const ExpectedError error(name);
        EXPECT_TRUE(alike(Texture::named(name)->picture(), placeholderPicture())) << name;
    }
    const ExpectedError error("absent");
    EXPECT_EQ(Sprite::named("absent"), Sprite::placeholder());
}

TEST_F(Pictures, ATemplateOutlivesACorruptOrMissingPicture) {
    const AssetFolder assets;
    assets.put("art/torn.png", "PNG");
    const ExpectedError error("art/torn.png");
    const auto texture = make(R"(<TextureImage texture="torn"/>)").get<TextureImage>().texture();
    EXPECT_TRUE(alike(texture->picture(), placeholderPicture()));
    const ExpectedError missing("absent");
    EXPECT_EQ(make(R"(<Image sprite="absent"/>)").get<Image>().sprite()->name(), Sprite::placeholder()->name());
}

TEST_F(Pictures, EverySpriteOfTheContentShowsSomething) {
    // Without any set the loops below would check nothing and still pass.
    ASSERT_FALSE(SpriteSet::all().empty());
    for (const auto& set : SpriteSet::all()) {
        for (const auto& sprite : set->sprites()) {
            const Picture picture = sprite->paint();
            EXPECT_TRUE(std::ranges::any_of(picture.pixels(), [](Pixel pixel) { return pixel.a > 0; }))
                << set->name() << ": " << sprite->name();
        }
    }
}

}  // namespace
}  // namespace legions
