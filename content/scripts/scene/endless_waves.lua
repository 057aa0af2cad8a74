-- Every fallen defender is replaced, each a little stronger than the last: for battles scored by kills.
local skills = require("common.skills")
local waves = require("common.waves")

local ROSTER = { waves.FOOT, waves.SPEARS, waves.ARCHERS, waves.RIDERS }
local GROWTH = 0.1

return function()
    local sent = 0

    local function replaceOnDeath(legion)
        bo_addEventListener(legion, EventType.Death, "", function()
            waves.send(ROSTER[sent % #ROSTER + 1], math_range_int(1, 3))
        end)
    end

    bp_legionsForeach(false, replaceOnDeath)
    sys_addEventListener(EventType.CreateReinforcement, "", function(legion)
        sent = sent + 1
        local bonus = bl_getStatBase(legion, StatID.atk) * GROWTH * sent
        bl_setStatMod(legion, StatID.atk, bonus, skills.WHOLE_BATTLE, "veteran")
        replaceOnDeath(legion)
    end)
    waves.announce("battle_scene_endless_waves")
end
