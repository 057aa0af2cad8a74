-- The drillmaster's lesson: first how to watch the field, then how to loose a hero's skill.
return function()
    guide_start(2)
end
