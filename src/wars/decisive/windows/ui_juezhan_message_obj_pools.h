#pragma once

// The pools that the war's feed takes its rows and its advance markers from, so that a long war makes only as many
// objects as were ever shown at once.

#include <map>
#include <vector>

#include "engine/object/component.h"

namespace legions {

enum class E_juezhan_pool_type : uint8_t { MessageObj = 1, JinJunEffect = 2 };

/// Copies of one template, handed out and given back.
class UI_JueZhan_MessageObj_Pool final : public Component {
public:
    void describe(Fields& f) override { f.field("preMsg", preMsg_); }

    Node& GetMsg();
    void GiveBackMsg(Node& object);

    size_t Count() const { return useCount() + unUseCount(); }
    size_t useCount() const { return useMsgLis_.size(); }
    size_t unUseCount() const { return unUseMsgLis_.size(); }

private:
    void CreateMsg();

    Ref<Node> preMsg_;
    std::vector<Ref<Node>> useMsgLis_;
    std::vector<Ref<Node>> unUseMsgLis_;
};

/// The feed's pools: the rows', then the advance markers'.
class UI_JueZhan_MessageObj_Pools final : public Component {
public:
    void describe(Fields& f) override { f.field("poolLis", poolLis_); }

    void Init();
    Node& GetMsg(E_juezhan_pool_type type) { return pool(type).GetMsg(); }
    void GiveBackMsg(E_juezhan_pool_type type, Node& object) { pool(type).GiveBackMsg(object); }
    UI_JueZhan_MessageObj_Pool& pool(E_juezhan_pool_type type) { return *poolsDic_.at(type); }

private:
    std::vector<Ref<UI_JueZhan_MessageObj_Pool>> poolLis_;
    std::map<E_juezhan_pool_type, Ref<UI_JueZhan_MessageObj_Pool>> poolsDic_;
};

}  // namespace legions
