-- The damage and healing formulas that every legion and skill shares.
local combat = {}

-- Kinds of floating text.
combat.NORMAL, combat.SKILL, combat.HEAL, combat.COUNTER = 0, 1, 2, 5

local PHYSICAL = 1 -- attack type that meets dfn; the others meet s_dfn
local POINTS = 10000 -- rates and bonuses are counted in ten-thousandths
local BASE_CRITICAL = 500
local CRITICAL_FACTOR = 1.5
local COUNTER_BONUS = 0.25

local stat, Stat, Prof = bl_getStat, StatID, E_g_profession

local ARM = {
    [Prof.infantry] = "foot", [Prof.saboteurs] = "foot",
    [Prof.lancer] = "spear", [Prof.siege] = "spear", [Prof.axe] = "spear",
    [Prof.rider] = "horse", [Prof.cavalry] = "horse",
    [Prof.archer] = "bow", [Prof.trebuchet] = "bow", [Prof.alchemist] = "bow",
    [Prof.medic] = "healer",
}
local BEATS = { foot = "spear", spear = "horse", horse = "bow", bow = "foot" }

-- The arm of service of a legion: "foot", "spear", "horse", "bow" or "healer".
function combat.arm(legion)
    return ARM[bl_getProf(legion)]
end

-- True with a chance of `points` ten-thousandths. A chance of nothing draws no number.
function combat.roll(points)
    return points > 0 and math_rand() * 100 < points
end

local function baseDamage(attacker, victim)
    local atk = stat(attacker, Stat.atk)
    local defence = stat(victim, bl_getAtkType(attacker) == PHYSICAL and Stat.dfn or Stat.s_dfn)
    local bonus = (stat(attacker, Stat.damage) - stat(victim, Stat.damage_reduce)) / POINTS
    return atk * (atk / (atk + defence)) * math.max(1 + bonus, 0.2)
end

local function deal(attacker, victim, amount, textType)
    local chance = BASE_CRITICAL + stat(attacker, Stat.critical) - stat(victim, Stat.critical_resist)
    local critical = combat.roll(chance)
    bl_takeDamage(attacker, victim, critical and amount * CRITICAL_FACTOR or amount, critical, textType)
end

-- A normal attack: it can be evaded, and hits harder against the arm that the attacker counters.
function combat.strike(attacker, victim)
    bl_normalAttackAddFury(attacker)
    if combat.roll(stat(victim, Stat.evade) - stat(attacker, Stat.evade_resist)) then
        bl_evadeDamage(attacker, victim)
        return
    end
    local amount = baseDamage(attacker, victim)
    if BEATS[combat.arm(attacker)] == combat.arm(victim) then
        local edge = COUNTER_BONUS + stat(attacker, Stat.prof_damage) - stat(victim, Stat.prof_damage_reduce)
        deal(attacker, victim, amount * (1 + edge), combat.COUNTER)
    else
        deal(attacker, victim, amount, combat.NORMAL)
    end
end

-- Skill damage of `ratio` normal attacks, lessened by the victim's stat `resistance` when one is named.
function combat.hit(attacker, victim, ratio, resistance)
    if not bl_isAlive(victim) then return end
    local resisted = resistance and stat(victim, resistance) or 0
    deal(attacker, victim, baseDamage(attacker, victim) * ratio * (1 - resisted), combat.SKILL)
end

-- Heals by `ratio` times the healer's attack.
function combat.heal(healer, target, ratio)
    local bonus = (stat(healer, Stat.cure_promote) + stat(target, Stat.recover)) / POINTS
    bl_takeHeal(healer, target, stat(healer, Stat.atk) * ratio * math.max(1 + bonus, 0), combat.HEAL, false)
end

local function addState(add, vfx, target, state, sign)
    if not bl_isAlive(target) then return end
    local amount = bl_getStatBase(target, state.stat) * state.share * sign
    add(target, state.class, state.text, state.rarity, state.text, state.time, state.stat, amount,
        "", nil, vfx, true, "hero", "b")
end

-- Raises state.stat by state.share of its base for state.time seconds, as a buff of state.class and
-- state.rarity that is shown under the text key state.text.
function combat.buff(target, state)
    addState(bl_addBuff, "skill_buff", target, state, 1)
end

-- The same, lowering the stat.
function combat.debuff(target, state)
    addState(bl_addDebuff, "skill_debuff", target, state, -1)
end

sys_loadVFX("skill_buff")
sys_loadVFX("skill_debuff")

return combat
