-- The drillmaster's lesson. Qiao Yun, whom he lends for it, and the player speak before the bandits close in; then
-- the lesson shows how to watch the field, and how to loose a hero's skill. When the last bandit falls, his card
-- says so.

local TALK = "drillmaster"

local function say(...)
    dlg_addAction(TALK, ...)
end

local function line(isLeft, portrait, speaker, words)
    say("card_show", isLeft, portrait, speaker)
    say("text_show", isLeft, words)
    say("wait_input")
end

local function talkBeforeTheFight()
    dlg_create(TALK, "0.5", "")
    -- The legions' bars come up as they set off, just after this begins; the talk is held over a clear field.
    say("wait", "0.1")
    say("hide_HUD_of_all_legions")
    line("False", "portrait_12", "hero_name_14001", "battle_dlg_drill_1")
    line("True", "_player_", "_player_", "battle_dlg_drill_2")
    say("hit_card_anim", "False")
    line("False", "portrait_12", "hero_name_14001", "battle_dlg_drill_3")
    say("text_hide")
    say("card_hide", "True")
    say("card_hide", "False")
    say("display_HUD_of_all_legions")
    dlg_start(TALK, false)
end

local function slainWhenTheLastFalls()
    local standing = 0
    bp_legionsForeach(false, function(legion)
        standing = standing + 1
        bo_addEventListener(legion, EventType.Death, "", function()
            standing = standing - 1
            if standing > 0 then return end
            dlg_create(TALK, "0.5", "")
            say("play_card_anim", "zhansha", "portrait_road_bandit")
            dlg_start(TALK, false)
        end)
    end)
end

return function()
    talkBeforeTheFight()
    slainWhenTheLastFalls()
    -- The battle stands still while they speak; the lesson begins with its first frame after.
    sys_startTimer("lesson", 0.125, 1, function() guide_start(2) end)
end
