#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "player/state/util_behaviour.h"
#include "tables/enums.h"

namespace legions {

class HintSystem;
class Image;
class UIText;

/// What one card of a tab of the alliance window shows: a row of the tab's table of functions.
struct AllianceFunctionCard {
    /// The card's node name.
    std::string name;
    /// Keys.
    std::string title, desc;
    std::string icon;
    E_g_function function{};
};

/// A card that opens its function's window and shows its dot. A blank one shows nothing but its ground, and takes no
/// taps.
class UI_AllianceFunctionCard final : public UtilBehaviour {
public:
    void describe(Fields& f) override;

    void show(const AllianceFunctionCard& card, const std::shared_ptr<HintSystem>& hint);
    void showBlank();
    /// Light and dark in turn, as a chequerboard on two rows of four.
    void setBackground(int index);

private:
    void OnClick();

    Ref<UIText> title_, desc_;
    Ref<Image> icon_, back_;
    Ref<Node> content_, hint_;
    E_g_function function_{};
    bool blank_ = true;
};

/// Fills the grid with a card for each row whose function is switched on, in order, each with the dot of its function
/// if there is one, and blank cards up to two rows of four.
void fillFunctionCards(Node& grid, UI_AllianceFunctionCard& cell, const std::vector<AllianceFunctionCard>& cards,
                       const std::map<E_g_function, std::shared_ptr<HintSystem>>& hints);

/// The cards of a table of functions whose rows have `code_name`, `name`, `desc`, `icon` and `function`.
template <class Table, class Id>
std::vector<AllianceFunctionCard> functionCardsOf(const Table& table, const std::string& prefix) {
    std::vector<AllianceFunctionCard> cards;
    for (const auto& row : table)
        cards.push_back(
            {prefix + std::string(enumName(Id(row.id))), row.name, row.desc, row.icon, E_g_function(row.function)});
    return cards;
}

}  // namespace legions
