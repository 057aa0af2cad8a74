-- The battle editor's first battle: twenty seconds in, a reserve joins the defenders in the middle lane.
local waves = require("common.waves")

return function()
    sys_startTimer("reserves", 20, 1, function()
        waves.announce("battle_scene_reinforcements")
        waves.send(waves.FOOT, 2)
    end)
end
