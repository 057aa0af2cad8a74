-- Shields lessen all damage during the advance and the first clash.
local REDUCTION, SECONDS = 2000, 15

return function(legion)
    bl_setStatMod(legion, StatID.damage_reduce, REDUCTION, SECONDS, "shield_wall")
end
