-- Ten seconds in, the defenders get help on both flanks.
local waves = require("common.waves")

return function()
    sys_startTimer("relief", 10, 1, function()
        waves.announce("battle_scene_reinforcements")
        waves.send(waves.RIDERS, 1)
        waves.send(waves.FOOT, 3)
    end)
end
