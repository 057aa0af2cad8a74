/*
 * Puts off instantiating a template until something needs the copy. Val, and through it Comp,
 * SetActive(true) and the sprite accessors, runs Load first, which does its work once.
 */
#include "resources/caches/autoloader.h"

#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"

namespace legions {

void Autoloader::describe(Fields& f) {
    f.field("Template", template_);
    f.optional("Container", container_);
    f.field("SiblingIndex", siblingIndex_);
    f.field("Loaded", loaded_);
    f.optional("loadedCopy", copy_);
}

void Autoloader::Load() {
    if (loaded_ || !template_) return;
    copy_ = template_->instantiate(container_.get());
    // An index of -1 leaves the copy where instantiate put it among its siblings.
    if (siblingIndex_ != -1) copy_->setSiblingIndex(siblingIndex_);
    copy_->setActive(true);
    loaded_ = true;
}

Ref<Node> Autoloader::Val(bool active) {
    Load();
    if (!copy_) return nullptr;
    copy_->setActive(active);
    return copy_;
}

void Autoloader::SetActive(bool visible) {
    // Hiding goes on to Val only once loaded_ is set, because Val would make the copy.
    if (visible || loaded_) Val(visible);
}

std::shared_ptr<Sprite> Autoloader::sprite() {
    return Comp<Image>().sprite();
}

void Autoloader::setSprite(std::shared_ptr<Sprite> sprite) {
    Comp<Image>().setSprite(std::move(sprite));
}

}  // namespace legions
