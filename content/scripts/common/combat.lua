-- The damage and healing formulas that every legion and skill shares.
local combat = {}

-- Kinds of floating text.
combat.NORMAL, combat.SKILL, combat.HEAL, combat.COUNTER = 0, 1, 2, 5
local NORMAL, COUNTER = combat.NORMAL, combat.COUNTER

local PHYSICAL = 1 -- attack type that meets dfn; the others meet s_dfn
local POINTS = 10000 -- rates and bonuses are counted in ten-thousandths
local BASE_CRITICAL = 500
local CRITICAL_FACTOR = 1.5
local COUNTER_BONUS = 0.25

local stat, stats, statSet, Stat, Prof = bl_getStat, bl_getStats, bl_getStatSet, StatID, E_g_profession
local max = math.max

local ARM = {
    [Prof.infantry] = "foot", [Prof.saboteurs] = "foot",
    [Prof.lancer] = "spear", [Prof.siege] = "spear", [Prof.axe] = "spear",
    [Prof.rider] = "horse", [Prof.cavalry] = "horse",
    [Prof.archer] = "bow", [Prof.trebuchet] = "bow", [Prof.alchemist] = "bow",
    [Prof.medic] = "healer",
}
local BEATS = { foot = "spear", spear = "horse", horse = "bow", bow = "foot" }

-- A table that answers `read(legion)` when indexed by the legion, asking each legion once: what it reads comes from
-- the legion's record, which stays as it is all battle. A blow looks into it without a call.
local function fromRecord(read)
    return setmetatable({}, {
        __index = function(known, legion)
            local value = read(legion)
            if legion ~= nil then known[legion] = value end
            return value
        end,
    })
end

local arms = fromRecord(function(legion) return ARM[bl_getProf(legion)] end)

-- The arm of service of a legion: "foot", "spear", "horse", "bow" or "healer".
function combat.arm(legion) return arms[legion] end

-- True with a chance of `points` ten-thousandths. A chance of nothing draws no number.
local function roll(points)
    return points > 0 and math_rand() * 100 < points
end
combat.roll = roll

-- The stat with which the victim meets the attacker's kind of attack, by the attacker.
local defences = fromRecord(function(attacker)
    return bl_getAtkType(attacker) == PHYSICAL and Stat.dfn or Stat.s_dfn
end)

-- A blow's damage before chance: from the attacker's atk and damage bonus, and the victim's defence and damage
-- reduction.
local function baseDamage(atk, defence, damage, reduce)
    local bonus = (damage - reduce) / POINTS
    return atk * (atk / (atk + defence)) * max(1 + bonus, 0.2)
end

-- Deals `amount`, or more as a critical blow, whose chance grows with the attacker's `critical` and shrinks with the
-- victim's `resist`.
local function deal(attacker, victim, amount, textType, critical, resist)
    local isCritical = roll(BASE_CRITICAL + critical - resist)
    bl_takeDamage(attacker, victim, isCritical and amount * CRITICAL_FACTOR or amount, isCritical, textType)
end

-- The stats that blows read.
local ATK, DAMAGE, CRITICAL, EVADE_RESIST, PROF_DAMAGE =
    Stat.atk, Stat.damage, Stat.critical, Stat.evade_resist, Stat.prof_damage
local EVADE, DAMAGE_REDUCE, CRITICAL_RESIST, PROF_DAMAGE_REDUCE =
    Stat.evade, Stat.damage_reduce, Stat.critical_resist, Stat.prof_damage_reduce

-- A normal attack, the commonest blow, reads all its stats at once, one call for each side, as sets named once a
-- battle. Which defence the victim's set holds depends on the attacker's kind of attack.
local STRIKING = bl_statSet(ATK, DAMAGE, CRITICAL, EVADE_RESIST, PROF_DAMAGE)
local struckBy = {}
for _, defence in ipairs({ Stat.dfn, Stat.s_dfn }) do
    struckBy[defence] = bl_statSet(EVADE, defence, DAMAGE_REDUCE, CRITICAL_RESIST, PROF_DAMAGE_REDUCE)
end
local struckSets = fromRecord(function(attacker) return struckBy[defences[attacker]] end)

-- A normal attack: it can be evaded, and hits harder against the arm that the attacker counters. The commonest blow
-- spells out its two rolls and its dealing, whose calls would cost more than the work they do.
function combat.strike(attacker, victim)
    bl_normalAttackAddFury(attacker)
    local atk, damage, critical, evadeResist, profDamage = statSet(attacker, STRIKING)
    local evade, defence, reduce, resist, profReduce = statSet(victim, struckSets[attacker])
    local points = evade - evadeResist
    if points > 0 and math_rand() * 100 < points then
        bl_evadeDamage(attacker, victim)
        return
    end
    local amount, textType = baseDamage(atk, defence, damage, reduce), NORMAL
    if BEATS[arms[attacker]] == arms[victim] then
        local edge = COUNTER_BONUS + profDamage - profReduce
        amount, textType = amount * (1 + edge), COUNTER
    end
    points = BASE_CRITICAL + critical - resist
    local isCritical = points > 0 and math_rand() * 100 < points
    bl_takeDamage(attacker, victim, isCritical and amount * CRITICAL_FACTOR or amount, isCritical, textType)
end

-- Skill damage of `ratio` normal attacks, lessened by the victim's stat `resistance` when one is named.
function combat.hit(attacker, victim, ratio, resistance)
    if not bl_isAlive(victim) then return end
    local resisted = resistance and stat(victim, resistance) or 0
    local atk, damage, critical = stats(attacker, ATK, DAMAGE, CRITICAL)
    local defence, reduce, resist = stats(victim, defences[attacker], DAMAGE_REDUCE, CRITICAL_RESIST)
    local amount = baseDamage(atk, defence, damage, reduce) * ratio * (1 - resisted)
    deal(attacker, victim, amount, combat.SKILL, critical, resist)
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
