/*
 * Works out how many filler records pad a grid, and registers the fields the record lists share.
 */
#include "ui/widgets/lists/rs_list.h"

namespace legions {

int RSListBase::CalcEmptyCellNum(int count, int rows, int columns) {
    if (columns <= 0) return 0;
    const int usedRows = (count + columns - 1) / columns;
    // Seven records in 4 rows of 3 get 2 to finish the third row and 3 for the fourth.
    return columns - count % columns + (count < rows * columns ? columns * (rows - usedRows) : 0);
}

void RSListBase::describe(Fields& f) {
    f.field("Scroller", Scroller);
    f.field("ListItem", ListItem);
}

}  // namespace legions
