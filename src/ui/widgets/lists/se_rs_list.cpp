/*
 * Shows how many records are selected, for lists that have a panel and a text for it.
 */
#include "ui/widgets/lists/se_rs_list.h"

#include "ui/text/ui_text.h"

namespace legions {

void SeRSListBase::showSelectedNum(SeMode mode, size_t count, int max) const {
    if (!SelectedPne || !SelectedNumText) return;
    SelectedPne->setActive(mode == SeMode::MultipleSelect);
    if (mode != SeMode::MultipleSelect) return;
    SelectedNumText->setTranslate(false);
    // With 3 selected, a limit of 5 shows "3/5" and a limit of -1 shows just "3".
    SelectedNumText->setText(max == -1 ? std::to_string(count) : fmt::format("{0}/{1}", count, max));
}

void SeRSListBase::describe(Fields& f) {
    RSListBase::describe(f);
    f.optional("SelectedPne", SelectedPne);
    f.optional("SelectedNumText", SelectedNumText);
}

}  // namespace legions
