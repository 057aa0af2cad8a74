#include "support/game/gallery.h"

namespace legions {
namespace {

const GalleryEntry windows[] = {
    {"UI_Social"},
};

}  // namespace
}  // namespace legions
