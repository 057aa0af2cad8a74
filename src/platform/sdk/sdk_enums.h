/*
 * Declares the result codes that the platform's answers are read into, and the events that the
 * tracking calls take.
 */
#pragma once

#include <cstdint>

#include "base/text/enum_names.h"

namespace legions {

/// The results of payments are in flow/payments.h.
namespace SDKEnums {
LEGIONS_ENUM(InitSDKResult, int32_t, INIT_SUCCESS = 1, INIT_FAIL);
LEGIONS_ENUM(LoginResult, int32_t, LOGIN_SUCCESS = 1, LOGIN_CANCEL, LOGIN_FAIL);
// Here 2 is the failure and 3 the cancel, the other way round from `LoginResult`, so a number must
// be read with its own enum.
LEGIONS_ENUM(ChangeAccount, int32_t, LOGIN_SUCCESS = 1, LOGIN_FAI, LOGIN_CANCEL);
}  // namespace SDKEnums

// Values count from 0 in this order; a name put in the middle shifts those behind it.
LEGIONS_ENUM(SDKTrackEvent, int32_t, Logo, Resources_checking, Game_start, Create_account, Notification, Select_server,
             Loading, CG, Trailer, Pre_Story, Create_Player, Unlock_Func, StoryBattle, StudyBattle, Advance, Level, VIP,
             Complete_Tutorial, Hero_Levelup, Change_Hero, Strong, Open_Pay_Store, Purchase, DrawCard, ReplaceHero,
             BattleResult, Hero_Add_Exp);

// Counts on from 20001, so `sdk_login` is 20003 and `after_sdklogin_page` 20014; `page_do` then
// jumps to 20020.
LEGIONS_ENUM(JapanStatsEvent, int32_t, open_game = 20001, update_game, sdk_login, service_state, wait_state, creat_role,
             role_login, user_info, into_game, award_button_click, create_order, user_guide, game_first_page,
             after_sdklogin_page, page_do = 20020);
// Runs from 201 to 212.
LEGIONS_ENUM(JapanStatsEvent_UpdateGame, int32_t, check_strar = 201, check_end, show_tips, download_start,
             download_art_start, download_art_end, dornload_art_execute, update_table_start, update_table_end,
             load_table, update_start, update_end);
LEGIONS_ENUM(JapanStatsEvent_CreateRole, int32_t, send = 1, ok, error);

}  // namespace legions
