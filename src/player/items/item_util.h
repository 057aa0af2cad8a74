#pragma once

#include <string>

#include "tables/enums.h"

namespace legions::ItemUtil {

/// Pieces of heroes, equipment and treasures; those of mounts do not count. False for an id without a row.
bool IsItemPiece(E_g_item_type type);
bool IsItemPiece(uint16_t itemId);

/// Opens the details of what the piece makes.
void ShowPieceDetails(uint16_t itemId);

/// The caption of a button that does so.
std::string pieceDetailsKey(E_g_item_type type);

}  // namespace legions::ItemUtil
