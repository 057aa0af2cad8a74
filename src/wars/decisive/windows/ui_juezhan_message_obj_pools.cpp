/*
 * Lends out copies of a template and takes them back for reuse, copying the template again only
 * when no free one is left.
 */
#include "wars/decisive/windows/ui_juezhan_message_obj_pools.h"

#include <algorithm>

namespace legions {

Node& UI_JueZhan_MessageObj_Pool::GetMsg() {
    if (unUseMsgLis_.empty()) CreateMsg();
    Ref<Node> object = unUseMsgLis_.front();
    unUseMsgLis_.erase(unUseMsgLis_.begin());
    useMsgLis_.push_back(object);
    return *object;
}

void UI_JueZhan_MessageObj_Pool::CreateMsg() {
    Node& copy = preMsg_->copy(&node());
    // GetMsg does not switch an object on, so new and returned ones alike reach the caller
    // inactive.
    copy.setActive(false);
    unUseMsgLis_.emplace_back(&copy);
}

void UI_JueZhan_MessageObj_Pool::GiveBackMsg(Node& object) {
    object.setActive(false);
    object.setParent(&node());
    unUseMsgLis_.emplace_back(&object);
    std::erase_if(useMsgLis_, [&object](const Ref<Node>& used) { return used.get() == &object; });
}

// Must run before any pool is asked for, as pool() throws for a type not entered here.
void UI_JueZhan_MessageObj_Pools::Init() {
    if (poolLis_.size() < 2) return;
    poolsDic_[E_juezhan_pool_type::MessageObj] = poolLis_[0];
    poolsDic_[E_juezhan_pool_type::JinJunEffect] = poolLis_[1];
}

LEGIONS_COMPONENT(UI_JueZhan_MessageObj_Pool);
LEGIONS_COMPONENT(UI_JueZhan_MessageObj_Pools);

}  // namespace legions
