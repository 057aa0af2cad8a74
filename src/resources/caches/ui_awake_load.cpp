/*
 * Fills a placeholder node with a copy of another template, either on creation or earlier when Get
 * is called. The copy comes from a GOCacher pool if possible and goes back there when the
 * placeholder is destroyed.
 */
#include "resources/caches/ui_awake_load.h"

#include "engine/templates/template.h"
#include "engine/ui/layout/ui_rect.h"
#include "resources/caches/go_cacher.h"

namespace legions {

LEGIONS_COMPONENT(UIAwakeLoad);

void UIAwakeLoad::describe(Fields& f) {
    f.required("template", template_);
    f.field("SetSize", setSize_);
    f.field("SetPos", setPos_);
    f.field("DefaultIndex", defaultIndex_);
    f.optional("loadedCopy", copy_);  // So that a copy of a filled placeholder does not fill itself again.
}

void UIAwakeLoad::Load() {
    if (copy_) return;
    copy_ = makeCopy();
    copy_->setActive(true);
    UiRect& rect = UiRect::of(*copy_);
    if (setPos_) rect.setAnchoredPosition(Vec2(0));
    if (setSize_) rect.setSize(UiRect::of(node()).size());
    copy_->setSiblingIndex(defaultIndex_);
}

Node& UIAwakeLoad::makeCopy() {
    const auto pooled = template_->top().find<IGoCacher>();
    // On this path cacher_ stays null, so onDestroy releases nothing.
    if (!pooled || !GOCacher::Instance()) return template_->instantiate(&node());
    cacher_ = GOCacher::GetCacher(pooled->GetCacheType());
    Node& copy = cacher_->Get();
    // A pooled copy comes without a parent or still sits where its release left it.
    copy.setParent(&node());
    return copy;
}

void UIAwakeLoad::onDestroy() {
    // The cached component references belong to a copy that may soon serve another placeholder.
    components_.clear();
    if (cacher_ && copy_ && GOCacher::Instance()) cacher_->Release(copy_.get());
}

}  // namespace legions
