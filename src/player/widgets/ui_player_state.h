#pragma once

#include <variant>

#include "player/widgets/ui_com_res.h"

namespace legions {

/// Opens "UI_Mall" on that page of goods, which the add buttons of money and diamonds lead to.
LEGIONS_HOOK(openMallOn, void(E_g_mall_type page));

/// One counter of the bar.
struct Resources_OneInfo {
    std::variant<E_g_res_type, E_g_energy_type, NumberType> type;
    bool isShowAdd = false;
    /// Follows the player's purse; otherwise it shows the count it is given by `ShowCount`.
    bool follows = true;
};

/// The row of counters at the top of a window. The block is `ResourceBar`; `shows="money diamond"` fills it from the
/// template, with add buttons where they lead somewhere, unless `adds="false"`, as in the window that they would lead
/// to. Otherwise add the entries, then `Show` it once.
class UI_PlayerState final : public Component {
public:
    /// A resource that is on the bar already is passed over. Money has no add button, unless it is put first.
    void Add(E_g_res_type type, bool isShowBtnAdd);
    /// A counter of what the purse does not hold, such as a mode's own supplies: no add button, and no count until
    /// `ShowCount` gives one.
    void AddCounted(E_g_res_type type);
    void ShowCount(E_g_res_type type, uint32_t count);
    void AddToFirst(E_g_res_type type, bool isShowBtnAdd);
    void Add(E_g_energy_type type, bool isShowBtnAdd) { entries_.push_back({type, isShowBtnAdd}); }
    void Add(NumberType type, bool isShowBtnAdd) { entries_.push_back({type, isShowBtnAdd}); }
    void Show();

    void describe(Fields& f) override;

private:
    void onCreate() override;
    bool has(E_g_res_type type) const;

    Ref<Node> cell_;
    std::vector<E_g_res_type> shows_;
    std::vector<E_g_energy_type> showsEnergy_;
    bool adds_ = true;
    std::vector<Resources_OneInfo> entries_;
};

}  // namespace legions
