-- Infantry, lancers and riders.
local combat = require("common.combat")

return function(legion)
    bl_setNormalAttackDamageFunc(legion, combat.strike)
end
