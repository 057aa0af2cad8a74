-- Turns the description of a skill into the initialiser that its file returns.
local skills = {}

local CLOSE_UP, WIDE_VIEW = 90, 130 -- camera distances

-- How many of an action's parameters the battle's dialogue reads, by the action's name, or false when it does nothing
-- with the action. The answer holds all battle long, so each name is asked once.
local reads = {}
local function learn(action)
    local count = dlg_usesAction(action) and dlg_parametersRead(action)
    reads[action] = count
    return count
end

-- Appends an action to the pending dialogue, whose parameters are all texts. A dialogue that nothing shows carries
-- out only a few actions and reads few of their parameters: the others are not worth putting into words.
function skills.act(action, ...)
    local count = reads[action]
    if count == nil then count = learn(action) end
    if not count then return end
    if count == 0 then return dlg_addAction("skill", action) end
    local params = table.pack(...)
    local n = math.min(params.n, count)
    for i = 1, n do params[i] = tostring(params[i]) end
    dlg_addAction("skill", action, table.unpack(params, 1, n))
end
local act = skills.act

local function describe(value1, value2, legion, id, level, rarity, c1, c2, c3, c4, c5, n1, n2, n3)
    return {
        value1 = value1, value2 = value2, legion = legion, id = id, level = level, rarity = rarity,
        c1 = c1, c2 = c2, c3 = c3, c4 = c4, c5 = c5, n1 = n1, n2 = n2, n3 = n3,
    }
end

-- The actions of a show that are only seen. A dialogue that uses none of them, as one that nothing shows, gets only
-- the show's timing, and the steps that it would not use are not even asked for.
local SEEN = {
    "bl_show_ui_skill_tips", "cam_fade_in", "cam_move_to_legion", "bl_hero_play_action", "play_audio2D",
    "cam_move_to_targets_center", "bl_add_vfx", "bl_clusters_die", "hero_audio", "cam_shake",
}
local isSeen
local function seen()
    if isSeen == nil then
        isSeen = false
        for _, action in ipairs(SEEN) do isSeen = isSeen or (reads[action] or learn(action)) ~= false end
    end
    return isSeen
end

-- Only the end of a dialogue lets the victims die and gives the camera back, so every cast plays one.
local function playShow(kind, skill, targets)
    local caster = skill.legion
    local shows = seen()
    dlg_create("skill", "0.2", "0.4")
    if shows then
        act("bl_show_ui_skill_tips", caster, 0)
        act("cam_fade_in", 0.5, 0.2)
        act("cam_move_to_legion", caster, CLOSE_UP, 0.25)
        act("bl_hero_play_action", caster, "attack", false)
        act("play_audio2D", "battle_YingJi_once")
    end
    act("wait", 0.5)
    if shows then act("cam_move_to_targets_center", WIDE_VIEW, 0.25) end
    if kind.stage then kind.stage(skill, targets) end
    act("wait", kind.flight or 0.3)
    if shows then
        for _, target in ipairs(targets) do
            act("bl_add_vfx", target, kind.vfx, 1, 0, false, "center", "")
            if kind.losses then act("bl_clusters_die", caster, target, kind.losses, false) end
            if kind.landing then kind.landing(skill, target) end
        end
        act("hero_audio", targets[1], kind.sound)
        if kind.losses then act("cam_shake", 0.6, 0.25) end
    end
    act("playOneCache")
    act("wait", 0.5)
    dlg_start("skill", true)
end

-- An active skill.
--   kind.apply(skill, target)   changes the battle, once for each target
--   kind.vfx, kind.sound        the effect on each target, and the sound, when the skill lands
--   kind.losses                 optional: the share of each target's soldiers who are seen to fall
--   kind.stage(skill, targets)  optional: adds dialogue actions between the wind-up and the landing
--   kind.flight                 optional: the seconds from the stage to the landing, 0.3 when not given
--   kind.landing(skill, target) optional: adds dialogue actions where the skill lands on each target
function skills.active(kind)
    return function(...)
        local skill = describe(...)
        sys_loadVFX(kind.vfx)
        sys_loadAudio(kind.sound)
        bo_addEventListener(skill.legion, EventType.CastActiveSkill, "", function(_, _, ...)
            sys_beginCache()
            for _, target in ipairs({ ... }) do kind.apply(skill, target) end
            sys_endCache()
        end)
        bl_setActiveSkillShowLayerFunc(skill.legion, function(_, _, ...) playShow(kind, skill, { ... }) end)
    end
end

-- A lead-in skill: apply(skill) runs once, a second into the battle, for legions of the opening line-up.
function skills.leadIn(apply)
    return function(...)
        local skill = describe(...)
        if bl_isReinforcement(skill.legion) or bl_isMirrorLegion(skill.legion) then return end
        bo_startTimer(skill.legion, "lead_in", 1, 1, function(legion)
            bl_showSkillName(legion, skill.id)
            apply(skill)
        end)
    end
end

-- A passive skill: install(skill) runs when the legion enters the battle.
function skills.passive(install)
    return function(...) install(describe(...)) end
end

-- A stat modifier of this length outlasts any battle.
skills.WHOLE_BATTLE = 100000

return skills
