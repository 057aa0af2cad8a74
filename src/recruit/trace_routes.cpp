// Where the ways to get a hero or its pieces lead: the pieces' tab and the two draw windows.

#include "modes/trace/trace_sources.h"
#include "recruit/generals/generals_data.h"
#include "recruit/windows/draw_card_data.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

void openPools(bool isDiamondReal) {
    auto data = std::make_shared<DrawCardData>();
    data->isDiamondReal = isDiamondReal;
    UIWindowMgr::open("UI_DrawCard", data);
}

const TraceRoute pieces(E_g_trace_target::generals_piece, [] {
    auto data = std::make_shared<GeneralsData>();
    data->Tab = Generals_Tab::HeroPieces;
    UIWindowMgr::open("UI_Generals", data);
});
const TraceRoute standing(E_g_trace_target::drawCard_diamond_search, [] { openPools(false); });
const TraceRoute royal(E_g_trace_target::drawCard_diamondReal_search, [] { openPools(true); });

}  // namespace
}  // namespace legions
