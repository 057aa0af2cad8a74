-- Reinforcements for the defenders. The battle record's script legions must hold these heroes.
local waves = {}

waves.FOOT, waves.SPEARS, waves.ARCHERS, waves.RIDERS = 54001, 54002, 54003, 54073

local DEFENDERS, ATTACKERS = false, true

-- Sends a legion of the hero `templateId` into `lane` from the defenders' edge of the field.
function waves.send(templateId, lane)
    local x, y = bli_getBrokethroughPos(lane, ATTACKERS)
    return bp_sendReinforcement(DEFENDERS, templateId, lane, x, y)
end

-- Shows a line about the state of the battle for three seconds.
function waves.announce(textKey)
    sys_showSceneStateText(textKey)
    sys_cancelTimer("announcement")
    sys_startTimer("announcement", 3, 1, sys_hideSceneStateText)
end

return waves
